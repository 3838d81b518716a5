/*
 * Applies a macro to each argument of a list at preprocessing time. VELMORA_FOR_EACH counts its
 * arguments by letting them push a descending list of macro names to the right, and VELMORA_PICK
 * returns the name that lands in a fixed slot. That numbered macro handles the first argument and
 * passes the rest to the macro numbered one lower, down to VELMORA_FOR_EACH_1. The results stand
 * side by side without a separator, so `what` has to bring its own semicolon or comma.
 */
#pragma once

// VELMORA_FOR_EACH(what, a, b, ...) expands to what(a) what(b) ..., for up to 64 arguments: the
// fields of a VELMORA_RECORD line.

#define VELMORA_EXPAND(x) x
// Returns its 65th argument and ignores the others. The 64 numbered parameters only take up
// places: whatever stands in front of the candidate names decides which of them falls on NAME. The
// number of places has to equal the number of candidates that VELMORA_FOR_EACH passes, or each
// count would select the wrong macro.
#define VELMORA_PICK(_1, _2, _3, _4, _5, _6, _7, _8, _9, _10, _11, _12, _13, _14, _15, _16, _17, _18, _19, _20, _21,   \
                     _22, _23, _24, _25, _26, _27, _28, _29, _30, _31, _32, _33, _34, _35, _36, _37, _38, _39, _40,    \
                     _41, _42, _43, _44, _45, _46, _47, _48, _49, _50, _51, _52, _53, _54, _55, _56, _57, _58, _59,    \
                     _60, _61, _62, _63, _64, NAME, ...)                                                               \
    NAME
// The end of the chain: it takes exactly one element and has no variadic part, so a step that
// arrives here with two elements left fails to compile.
#define VELMORA_FOR_EACH_1(what, x) what(x)
// The steps need separate numbered names because the preprocessor does not expand a macro again
// inside its own expansion, which rules out a single recursive macro. VELMORA_EXPAND adds another
// scan for preprocessors, such as the traditional one of MSVC, that hand __VA_ARGS__ on as a
// single argument; the scan splits it at its commas again. VELMORA_EXPAND itself can nest because
// a macro argument is expanded before it is substituted.
#define VELMORA_FOR_EACH_2(what, x, ...) what(x) VELMORA_EXPAND(VELMORA_FOR_EACH_1(what, __VA_ARGS__))
// With the elements a, b, c this gives what(a), then step 2 gives what(b) and step 1 gives
// what(c), so the order of the list is kept.
#define VELMORA_FOR_EACH_3(what, x, ...) what(x) VELMORA_EXPAND(VELMORA_FOR_EACH_2(what, __VA_ARGS__))
#define VELMORA_FOR_EACH_4(what, x, ...) what(x) VELMORA_EXPAND(VELMORA_FOR_EACH_3(what, __VA_ARGS__))
#define VELMORA_FOR_EACH_5(what, x, ...) what(x) VELMORA_EXPAND(VELMORA_FOR_EACH_4(what, __VA_ARGS__))
#define VELMORA_FOR_EACH_6(what, x, ...) what(x) VELMORA_EXPAND(VELMORA_FOR_EACH_5(what, __VA_ARGS__))
#define VELMORA_FOR_EACH_7(what, x, ...) what(x) VELMORA_EXPAND(VELMORA_FOR_EACH_6(what, __VA_ARGS__))
#define VELMORA_FOR_EACH_8(what, x, ...) what(x) VELMORA_EXPAND(VELMORA_FOR_EACH_7(what, __VA_ARGS__))
#define VELMORA_FOR_EACH_9(what, x, ...) what(x) VELMORA_EXPAND(VELMORA_FOR_EACH_8(what, __VA_ARGS__))
#define VELMORA_FOR_EACH_10(what, x, ...) what(x) VELMORA_EXPAND(VELMORA_FOR_EACH_9(what, __VA_ARGS__))
#define VELMORA_FOR_EACH_11(what, x, ...) what(x) VELMORA_EXPAND(VELMORA_FOR_EACH_10(what, __VA_ARGS__))
#define VELMORA_FOR_EACH_12(what, x, ...) what(x) VELMORA_EXPAND(VELMORA_FOR_EACH_11(what, __VA_ARGS__))
#define VELMORA_FOR_EACH_13(what, x, ...) what(x) VELMORA_EXPAND(VELMORA_FOR_EACH_12(what, __VA_ARGS__))
#define VELMORA_FOR_EACH_14(what, x, ...) what(x) VELMORA_EXPAND(VELMORA_FOR_EACH_13(what, __VA_ARGS__))
#define VELMORA_FOR_EACH_15(what, x, ...) what(x) VELMORA_EXPAND(VELMORA_FOR_EACH_14(what, __VA_ARGS__))
#define VELMORA_FOR_EACH_16(what, x, ...) what(x) VELMORA_EXPAND(VELMORA_FOR_EACH_15(what, __VA_ARGS__))
#define VELMORA_FOR_EACH_17(what, x, ...) what(x) VELMORA_EXPAND(VELMORA_FOR_EACH_16(what, __VA_ARGS__))
#define VELMORA_FOR_EACH_18(what, x, ...) what(x) VELMORA_EXPAND(VELMORA_FOR_EACH_17(what, __VA_ARGS__))
#define VELMORA_FOR_EACH_19(what, x, ...) what(x) VELMORA_EXPAND(VELMORA_FOR_EACH_18(what, __VA_ARGS__))
#define VELMORA_FOR_EACH_20(what, x, ...) what(x) VELMORA_EXPAND(VELMORA_FOR_EACH_19(what, __VA_ARGS__))
#define VELMORA_FOR_EACH_21(what, x, ...) what(x) VELMORA_EXPAND(VELMORA_FOR_EACH_20(what, __VA_ARGS__))
#define VELMORA_FOR_EACH_22(what, x, ...) what(x) VELMORA_EXPAND(VELMORA_FOR_EACH_21(what, __VA_ARGS__))
#define VELMORA_FOR_EACH_23(what, x, ...) what(x) VELMORA_EXPAND(VELMORA_FOR_EACH_22(what, __VA_ARGS__))
#define VELMORA_FOR_EACH_24(what, x, ...) what(x) VELMORA_EXPAND(VELMORA_FOR_EACH_23(what, __VA_ARGS__))
#define VELMORA_FOR_EACH_25(what, x, ...) what(x) VELMORA_EXPAND(VELMORA_FOR_EACH_24(what, __VA_ARGS__))
#define VELMORA_FOR_EACH_26(what, x, ...) what(x) VELMORA_EXPAND(VELMORA_FOR_EACH_25(what, __VA_ARGS__))
#define VELMORA_FOR_EACH_27(what, x, ...) what(x) VELMORA_EXPAND(VELMORA_FOR_EACH_26(what, __VA_ARGS__))
#define VELMORA_FOR_EACH_28(what, x, ...) what(x) VELMORA_EXPAND(VELMORA_FOR_EACH_27(what, __VA_ARGS__))
#define VELMORA_FOR_EACH_29(what, x, ...) what(x) VELMORA_EXPAND(VELMORA_FOR_EACH_28(what, __VA_ARGS__))
#define VELMORA_FOR_EACH_30(what, x, ...) what(x) VELMORA_EXPAND(VELMORA_FOR_EACH_29(what, __VA_ARGS__))
#define VELMORA_FOR_EACH_31(what, x, ...) what(x) VELMORA_EXPAND(VELMORA_FOR_EACH_30(what, __VA_ARGS__))
#define VELMORA_FOR_EACH_32(what, x, ...) what(x) VELMORA_EXPAND(VELMORA_FOR_EACH_31(what, __VA_ARGS__))
// The number of a step has to equal the number of elements it receives. One element too many
// reaches VELMORA_FOR_EACH_1 as a surplus argument; one too few ends the output with a what()
// whose argument is empty.
#define VELMORA_FOR_EACH_33(what, x, ...) what(x) VELMORA_EXPAND(VELMORA_FOR_EACH_32(what, __VA_ARGS__))
#define VELMORA_FOR_EACH_34(what, x, ...) what(x) VELMORA_EXPAND(VELMORA_FOR_EACH_33(what, __VA_ARGS__))
#define VELMORA_FOR_EACH_35(what, x, ...) what(x) VELMORA_EXPAND(VELMORA_FOR_EACH_34(what, __VA_ARGS__))
#define VELMORA_FOR_EACH_36(what, x, ...) what(x) VELMORA_EXPAND(VELMORA_FOR_EACH_35(what, __VA_ARGS__))
#define VELMORA_FOR_EACH_37(what, x, ...) what(x) VELMORA_EXPAND(VELMORA_FOR_EACH_36(what, __VA_ARGS__))
#define VELMORA_FOR_EACH_38(what, x, ...) what(x) VELMORA_EXPAND(VELMORA_FOR_EACH_37(what, __VA_ARGS__))
#define VELMORA_FOR_EACH_39(what, x, ...) what(x) VELMORA_EXPAND(VELMORA_FOR_EACH_38(what, __VA_ARGS__))
#define VELMORA_FOR_EACH_40(what, x, ...) what(x) VELMORA_EXPAND(VELMORA_FOR_EACH_39(what, __VA_ARGS__))
#define VELMORA_FOR_EACH_41(what, x, ...) what(x) VELMORA_EXPAND(VELMORA_FOR_EACH_40(what, __VA_ARGS__))
#define VELMORA_FOR_EACH_42(what, x, ...) what(x) VELMORA_EXPAND(VELMORA_FOR_EACH_41(what, __VA_ARGS__))
#define VELMORA_FOR_EACH_43(what, x, ...) what(x) VELMORA_EXPAND(VELMORA_FOR_EACH_42(what, __VA_ARGS__))
#define VELMORA_FOR_EACH_44(what, x, ...) what(x) VELMORA_EXPAND(VELMORA_FOR_EACH_43(what, __VA_ARGS__))
#define VELMORA_FOR_EACH_45(what, x, ...) what(x) VELMORA_EXPAND(VELMORA_FOR_EACH_44(what, __VA_ARGS__))
#define VELMORA_FOR_EACH_46(what, x, ...) what(x) VELMORA_EXPAND(VELMORA_FOR_EACH_45(what, __VA_ARGS__))
#define VELMORA_FOR_EACH_47(what, x, ...) what(x) VELMORA_EXPAND(VELMORA_FOR_EACH_46(what, __VA_ARGS__))
#define VELMORA_FOR_EACH_48(what, x, ...) what(x) VELMORA_EXPAND(VELMORA_FOR_EACH_47(what, __VA_ARGS__))
#define VELMORA_FOR_EACH_49(what, x, ...) what(x) VELMORA_EXPAND(VELMORA_FOR_EACH_48(what, __VA_ARGS__))
#define VELMORA_FOR_EACH_50(what, x, ...) what(x) VELMORA_EXPAND(VELMORA_FOR_EACH_49(what, __VA_ARGS__))
#define VELMORA_FOR_EACH_51(what, x, ...) what(x) VELMORA_EXPAND(VELMORA_FOR_EACH_50(what, __VA_ARGS__))
#define VELMORA_FOR_EACH_52(what, x, ...) what(x) VELMORA_EXPAND(VELMORA_FOR_EACH_51(what, __VA_ARGS__))
#define VELMORA_FOR_EACH_53(what, x, ...) what(x) VELMORA_EXPAND(VELMORA_FOR_EACH_52(what, __VA_ARGS__))
#define VELMORA_FOR_EACH_54(what, x, ...) what(x) VELMORA_EXPAND(VELMORA_FOR_EACH_53(what, __VA_ARGS__))
#define VELMORA_FOR_EACH_55(what, x, ...) what(x) VELMORA_EXPAND(VELMORA_FOR_EACH_54(what, __VA_ARGS__))
#define VELMORA_FOR_EACH_56(what, x, ...) what(x) VELMORA_EXPAND(VELMORA_FOR_EACH_55(what, __VA_ARGS__))
#define VELMORA_FOR_EACH_57(what, x, ...) what(x) VELMORA_EXPAND(VELMORA_FOR_EACH_56(what, __VA_ARGS__))
#define VELMORA_FOR_EACH_58(what, x, ...) what(x) VELMORA_EXPAND(VELMORA_FOR_EACH_57(what, __VA_ARGS__))
#define VELMORA_FOR_EACH_59(what, x, ...) what(x) VELMORA_EXPAND(VELMORA_FOR_EACH_58(what, __VA_ARGS__))
#define VELMORA_FOR_EACH_60(what, x, ...) what(x) VELMORA_EXPAND(VELMORA_FOR_EACH_59(what, __VA_ARGS__))
#define VELMORA_FOR_EACH_61(what, x, ...) what(x) VELMORA_EXPAND(VELMORA_FOR_EACH_60(what, __VA_ARGS__))
#define VELMORA_FOR_EACH_62(what, x, ...) what(x) VELMORA_EXPAND(VELMORA_FOR_EACH_61(what, __VA_ARGS__))
#define VELMORA_FOR_EACH_63(what, x, ...) what(x) VELMORA_EXPAND(VELMORA_FOR_EACH_62(what, __VA_ARGS__))
// The longest step, which sets the limit. Raising it to 65 takes three changes together: a
// VELMORA_FOR_EACH_65, one more numbered parameter in VELMORA_PICK, and the new name at the head
// of the list in VELMORA_FOR_EACH.
#define VELMORA_FOR_EACH_64(what, x, ...) what(x) VELMORA_EXPAND(VELMORA_FOR_EACH_63(what, __VA_ARGS__))
// With three elements, these fill places 1 to 3 and the names start at place 4, so place 65 holds
// the 62nd name, VELMORA_FOR_EACH_3. The names must stay in descending order for this to work. An
// empty list counts as one empty element and gives what(). A 65th element would land in NAME
// itself and be taken for the macro to call. Elements are split at top-level commas, so a type
// such as std::pair<int, int> counts as two. `what` cannot use VELMORA_FOR_EACH again, since it
// would stay unexpanded there.
#define VELMORA_FOR_EACH(what, ...)                                                                                    \
    VELMORA_EXPAND(VELMORA_PICK(                                                                                       \
        __VA_ARGS__, VELMORA_FOR_EACH_64, VELMORA_FOR_EACH_63, VELMORA_FOR_EACH_62, VELMORA_FOR_EACH_61,               \
        VELMORA_FOR_EACH_60, VELMORA_FOR_EACH_59, VELMORA_FOR_EACH_58, VELMORA_FOR_EACH_57, VELMORA_FOR_EACH_56,       \
        VELMORA_FOR_EACH_55, VELMORA_FOR_EACH_54, VELMORA_FOR_EACH_53, VELMORA_FOR_EACH_52, VELMORA_FOR_EACH_51,       \
        VELMORA_FOR_EACH_50, VELMORA_FOR_EACH_49, VELMORA_FOR_EACH_48, VELMORA_FOR_EACH_47, VELMORA_FOR_EACH_46,       \
        VELMORA_FOR_EACH_45, VELMORA_FOR_EACH_44, VELMORA_FOR_EACH_43, VELMORA_FOR_EACH_42, VELMORA_FOR_EACH_41,       \
        VELMORA_FOR_EACH_40, VELMORA_FOR_EACH_39, VELMORA_FOR_EACH_38, VELMORA_FOR_EACH_37, VELMORA_FOR_EACH_36,       \
        VELMORA_FOR_EACH_35, VELMORA_FOR_EACH_34, VELMORA_FOR_EACH_33, VELMORA_FOR_EACH_32, VELMORA_FOR_EACH_31,       \
        VELMORA_FOR_EACH_30, VELMORA_FOR_EACH_29, VELMORA_FOR_EACH_28, VELMORA_FOR_EACH_27, VELMORA_FOR_EACH_26,       \
        VELMORA_FOR_EACH_25, VELMORA_FOR_EACH_24, VELMORA_FOR_EACH_23, VELMORA_FOR_EACH_22, VELMORA_FOR_EACH_21,       \
        VELMORA_FOR_EACH_20, VELMORA_FOR_EACH_19, VELMORA_FOR_EACH_18, VELMORA_FOR_EACH_17, VELMORA_FOR_EACH_16,       \
        VELMORA_FOR_EACH_15, VELMORA_FOR_EACH_14, VELMORA_FOR_EACH_13, VELMORA_FOR_EACH_12, VELMORA_FOR_EACH_11,       \
        VELMORA_FOR_EACH_10, VELMORA_FOR_EACH_9, VELMORA_FOR_EACH_8, VELMORA_FOR_EACH_7, VELMORA_FOR_EACH_6,           \
        VELMORA_FOR_EACH_5, VELMORA_FOR_EACH_4, VELMORA_FOR_EACH_3, VELMORA_FOR_EACH_2,                                \
        VELMORA_FOR_EACH_1)(what, __VA_ARGS__))
