// The JSON text the client writes, byte for byte against the ordered JSON tree it used to print
// (nlohmann::json, compact, invalid UTF-8 replaced), and the reading of numbers that a 64-bit
// integer or a double cannot hold.

#include "core/json/JsonWriter.h"
#include "net/socketio/JsonArguments.h"

#include <QtTest>

#include <nlohmann/json.hpp>

#include <cmath>
#include <functional>
#include <limits>

using Json = nlohmann::ordered_json;
using Write = std::function<void(JsonWriter&)>;
// Both types are columns of the data table below, and QtTest stores and fetches columns through
// the meta-type system.
Q_DECLARE_METATYPE(Write)
Q_DECLARE_METATYPE(Json)

class TestJsonCodec : public QObject
{
    Q_OBJECT
private slots:
    void sameBytesAsTheTree_data();
    void sameBytesAsTheTree();
    void payloadKeysInOrder();
    void outOfRangeNumbers_data();
    void outOfRangeNumbers();
};

// Each row pairs a function that drives the writer with the tree holding the same content. No
// expected text is spelled out: the tree's own dump supplies it when the test runs.
void TestJsonCodec::sameBytesAsTheTree_data()
{
    QTest::addColumn<Write>("write");
    QTest::addColumn<Json>("tree");

    // The value is captured by copy because the function runs later, in the test itself, when this
    // call's argument is gone.
    const auto text = [](const char* name, const std::string& value) {
        QTest::newRow(name) << Write([value](JsonWriter& w) { w.String(value); }) << Json(value);
    };
    text("plain", "Asha");
    text("empty", "");
    text("quote and backslash", "say \"hi\" \\ bye");
    text("control characters", std::string("a\b\f\n\r\t\x01\x1f\x7f z", 13));
    // The length is given because a string built from the bare literal would end at the NUL and
    // test only "a".
    text("nul inside", std::string("a\0b", 3));
    text("slash stays", "a/b");
    text("non-ASCII", "नमस्ते 🂡 é");
    text("long run with one escape at the end", std::string(10000, 'x') + "\n");
    QTest::newRow("QString") << Write([](JsonWriter& w) { w.String(QStringLiteral("Zoë \"7\"")); })
                             << Json("Zoë \"7\"");

    // A double has to stay recognisable as one: 100.0 is printed as "100.0", not "100", and 1e20
    // as "1e+20".
    const auto number = [](const char* name, double value) {
        QTest::newRow(name) << Write([value](JsonWriter& w) { w.Double(value); }) << Json(value);
    };
    number("whole double", 100.0);
    number("fraction", 72.5);
    number("tenth", 0.1);
    number("negative", -23.25);
    number("large", 1e20);
    number("small", 1.5e-7);
    number("largest", std::numeric_limits<double>::max());
    number("negative zero", -0.0);
    number("third", 1.0 / 3.0);
    // JSON has no notation for NaN or infinity, and the tree prints both as null, so the writer
    // must do the same.
    QTest::newRow("not a number") << Write([](JsonWriter& w) { w.Double(std::nan("")); }) << Json(nullptr);
    QTest::newRow("infinity") << Write([](JsonWriter& w) { w.Double(INFINITY); }) << Json(nullptr);
    // The two extremes need separate calls: the smallest signed value does not fit an unsigned
    // 64-bit integer, nor the largest unsigned one a signed integer.
    QTest::newRow("integers") << Write([](JsonWriter& w) {
        w.BeginArray().Int(0).Int(-5).Int(std::numeric_limits<std::int64_t>::min()).Uint(UINT64_MAX).EndArray();
    }) << Json::array({0, -5, std::numeric_limits<std::int64_t>::min(), UINT64_MAX});
    // Checks the commas after closed containers and the escaping of keys. The text is
    // {"a":[true,null,{}],"b\"":["x","y"],"c":[]}.
    QTest::newRow("nested") << Write([](JsonWriter& w) {
        w.BeginObject().Key("a").BeginArray().Bool(true).Null().BeginObject().EndObject().EndArray();
        w.Key("b\"").Strings({"x", "y"}).Key("c").BeginArray().EndArray().EndObject();
    }) << Json{{"a", Json::array({true, nullptr, Json::object()})}, {"b\"", {"x", "y"}}, {"c", Json::array()}};
    QTest::newRow("a value read, written again") << Write([](JsonWriter& w) {
        w.Value(*JsonValue::Parse(std::string_view(R"( {"k" : [1, 2.5, "\u00e9\n"]} )")));
    }) << Json{{"k", {1, 2.5, "é\n"}}};
}

// The dump arguments mean no indentation and no ASCII-only escaping, so "é" is expected as its raw
// UTF-8 bytes.
void TestJsonCodec::sameBytesAsTheTree()
{
    QFETCH(Write, write);
    QFETCH(Json, tree);
    JsonWriter writer;
    write(writer);
    QCOMPARE(QByteArray::fromStdString(writer.Text()),
             QByteArray::fromStdString(tree.dump(-1, ' ', false, Json::error_handler_t::replace)));
}

// Keys must leave in the order they were assigned, not sorted. The chips value exceeds 32 bits and
// must come out whole, and a payload can be the value of another.
void TestJsonCodec::payloadKeysInOrder()
{
    JsonPayload inner;
    inner["userId"] = QStringList{"p2", "p3"};
    JsonPayload payload;
    payload["playerId"] = QStringLiteral("p1");
    payload["chips"] = qint64(5'000'000'000LL);
    payload["seatIndex"] = 3;
    payload["blind"] = false;
    payload["bootAmount"] = 100.0;
    payload["gameType"] = "hukum";
    payload["ids"] = inner;
    QCOMPARE(QByteArray::fromStdString(payload.Text()),
             QByteArray(R"({"playerId":"p1","chips":5000000000,"seatIndex":3,"blind":false,"bootAmount":100.0,)"
                        R"("gameType":"hukum","ids":{"userId":["p2","p3"]}})"));
    QCOMPARE(QByteArray::fromStdString(JsonPayload().Text()), QByteArray("{}"));

    // Values written outside a container are still separated by commas. This is the bare argument
    // list, without brackets, that an emit takes.
    JsonWriter arguments;
    arguments.String("a").Int(1).BeginObject().EndObject();
    QCOMPARE(QByteArray::fromStdString(arguments.Text()), QByteArray(R"("a",1,{})"));
}

void TestJsonCodec::outOfRangeNumbers_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<QByteArray>("read"); // compact text of what is read; empty: not JSON

    // 10^20 lies above the 64-bit maximum of about 1.8 * 10^19, so it is read as a double, while
    // the 1 beside it stays a whole number.
    QTest::newRow("whole number beyond 64 bits") << QByteArray("[100000000000000000000,1]") << QByteArray("[1e+20,1]");
    QTest::newRow("negative beyond 64 bits")
        << QByteArray(R"({"a":-9223372036854775809})") << QByteArray(R"({"a":-9.223372036854776e+18})");
    QTest::newRow("largest unsigned stays whole")
        << QByteArray("[18446744073709551615]") << QByteArray("[18446744073709551615]");
    // The largest double is about 1.8e308. Numbers beyond it are read as null, and the rest of the
    // array is kept.
    QTest::newRow("beyond a double") << QByteArray("[1e400,-1e999,2]") << QByteArray("[null,null,2]");
    QTest::newRow("digits inside a text untouched") << QByteArray(R"(["100000000000000000000",100000000000000000000])")
                                                    << QByteArray(R"(["100000000000000000000",1e+20])");
    QTest::newRow("malformed number") << QByteArray("[01]") << QByteArray();
    // Reading a large number leniently must not excuse the bad syntax of its neighbour: "1." still
    // makes the whole text invalid.
    QTest::newRow("malformed beside a large one") << QByteArray("[100000000000000000000,1.]") << QByteArray();
}

// An empty expected text means that the parse has to fail, so the comparison of the printed value
// is made only when there is one.
void TestJsonCodec::outOfRangeNumbers()
{
    QFETCH(QByteArray, text);
    QFETCH(QByteArray, read);
    const std::optional<JsonValue> value = JsonValue::Parse(text);
    QCOMPARE(value.has_value(), !read.isEmpty());
    if (value)
        QCOMPARE(value->Json(), read);
}

QTEST_GUILESS_MAIN(TestJsonCodec)
#include "tst_json_codec.moc"
