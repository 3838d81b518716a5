#pragma once

#include "core/json/JsonValue.h"
#include "net/JsonRecordFields.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <iterator>
#include <limits>
#include <optional>
#include <string>
#include <string_view>

// Server records are plain structs whose fields carry their initial values; VELMORA_RECORD lists
// the fields that are read from JSON, each under the key spelled like the field. Reading never
// throws and never fails as a whole: an absent key, or a key whose JSON type does not fit the
// field, leaves that field at its initial value and the rest of the record is still read. List
// elements of the wrong type are skipped. A key given twice counts with its last value.
//
//     struct PlayerLeftResponse { QString playerId; QString roomId; };
//     VELMORA_RECORD(PlayerLeftResponse, playerId, roomId)
//
// Records are read straight from the parsed document (JsonValue), one pass over each object.

// A field sent as the text "true" or "false" (any letter case, blanks around allowed) and used as
// a boolean.
struct BoolText
{
    bool value = false;
    operator bool() const { return value; }
};

namespace JsonRecord {

using Element = JsonValue::Element;
using Object = simdjson::dom::object;
using Array = simdjson::dom::array;
using Type = JsonValue::Type;

template <typename T>
concept Record = requires(Object object, T& record)
{
    ReadRecord(object, record);
};

inline std::string_view StringOf(Element element)
{
    return element.get_string().value_unsafe();
}

inline void ReadValue(Element element, QString& out)
{
    if (element.type() == Type::STRING) {
        const std::string_view text = StringOf(element);
        out = QString::fromUtf8(text.data(), qsizetype(text.size()));
    }
}

inline void ReadValue(Element element, bool& out)
{
    if (element.type() == Type::BOOL)
        out = element.get_bool().value_unsafe();
}

inline void ReadValue(Element element, BoolText& out)
{
    if (element.type() != Type::STRING)
        return;
    const std::string_view text = StringOf(element);
    constexpr std::string_view kTrue = "true";
    if (text.size() != kTrue.size()) {
        out.value = QString::fromUtf8(text.data(), qsizetype(text.size()))
                        .trimmed()
                        .compare(QLatin1String("true"), Qt::CaseInsensitive) == 0;
        return;
    }
    bool same = true;
    for (std::size_t i = 0; same && i < text.size(); ++i)
        same = (text[i] | 0x20) == kTrue[i];
    out.value = same;
}

// Whether a JSON value fits a field of type T (a scalar field).
template <typename T>
bool IsOfType(Element element)
{
    const Type type = element.type();
    if constexpr (std::same_as<T, QString>)
        return type == Type::STRING;
    else if constexpr (std::same_as<T, bool>)
        return type == Type::BOOL;
    else if constexpr (std::floating_point<T>) {
        if (type != Type::INT64 && type != Type::UINT64 && type != Type::DOUBLE)
            return false;
        const double value = element.get_double().value_unsafe();
        return !(value > double(std::numeric_limits<T>::max()) || value < -double(std::numeric_limits<T>::max()));
    } else if constexpr (std::signed_integral<T>) {
        if (type == Type::UINT64)
            return element.get_uint64().value_unsafe() <= std::uint64_t(std::numeric_limits<T>::max());
        if (type == Type::INT64) {
            const std::int64_t value = element.get_int64().value_unsafe();
            return value >= std::numeric_limits<T>::min() && value <= std::numeric_limits<T>::max();
        }
        return false;
    } else
        return false;
}

// Whole numbers must be JSON integers that fit the field; floating fields take any JSON number
// that the field can hold.
template <typename T>
requires std::signed_integral<T> || std::floating_point<T>
void ReadValue(Element element, T& out)
{
    if (!IsOfType<T>(element))
        return;
    if constexpr (std::floating_point<T>)
        out = T(element.get_double().value_unsafe());
    else if (element.type() == Type::UINT64)
        out = T(element.get_uint64().value_unsafe());
    else
        out = T(element.get_int64().value_unsafe());
}

inline void ReadValue(Element element, QStringList& out)
{
    if (element.type() != Type::ARRAY)
        return;
    const Array array = element.get_array().value_unsafe();
    out.clear();
    for (const Element item : array) {
        if (item.type() == Type::STRING) {
            const std::string_view text = StringOf(item);
            out.append(QString::fromUtf8(text.data(), qsizetype(text.size())));
        }
    }
}

template <Record T>
void ReadValue(Element element, T& out)
{
    if (element.type() == Type::OBJECT)
        ReadRecord(element.get_object().value_unsafe(), out);
}

template <typename T>
void ReadValue(Element element, QList<T>& out)
{
    if (element.type() != Type::ARRAY)
        return;
    const Array array = element.get_array().value_unsafe();
    out.clear();
    out.reserve(qsizetype(array.size()));
    for (const Element item : array) {
        if constexpr (Record<T>) {
            if (item.type() != Type::OBJECT)
                continue;
            T record{};
            ReadRecord(item.get_object().value_unsafe(), record);
            out.append(std::move(record));
        } else {
            if (!IsOfType<T>(item))
                continue;
            T value{};
            ReadValue(item, value);
            out.append(value);
        }
    }
}

// The value of one field of an object, found while reading the object once.
struct FieldSlot
{
    bool found = false;
    Element value;
};

// Puts each key's value in the slot of its name (the last value of a key given twice). Keys
// usually come in the order of the names, so the one after the last match is tried first.
template <std::size_t N>
void Collect(Object object, const std::string_view (&names)[N], FieldSlot (&values)[N])
{
    std::size_t next = 0;
    for (const simdjson::dom::key_value_pair field : object) {
        std::size_t i = next;
        if (i >= N || names[i] != field.key) {
            i = 0;
            while (i < N && names[i] != field.key)
                ++i;
            if (i == N)
                continue;
        }
        values[i] = FieldSlot{true, field.value};
        next = i + 1;
    }
}

template <typename T>
void ReadSlot(const FieldSlot& slot, T& out)
{
    if (slot.found)
        ReadValue(slot.value, out);
}

// One field read by hand (a record whose reading is written out).
template <typename T>
void ReadField(Object object, std::string_view key, T& out)
{
    std::string_view names[1] = {key};
    FieldSlot values[1];
    Collect(object, names, values);
    ReadSlot(values[0], out);
}

// Parses JSON text; nothing for text that is not JSON.
inline std::optional<JsonValue> Parse(std::string_view text)
{
    return JsonValue::Parse(text);
}
inline std::optional<JsonValue> Parse(const std::string& text)
{
    return JsonValue::Parse(std::string_view(text));
}
inline std::optional<JsonValue> Parse(const QByteArray& text)
{
    return JsonValue::Parse(text);
}
inline std::optional<JsonValue> Parse(const QString& text)
{
    return JsonValue::Parse(text.toUtf8());
}

} // namespace JsonRecord

// A record read from a JSON value; a value that is not an object gives the initial values.
template <JsonRecord::Record T>
T FromJson(const JsonValue& json)
{
    T record{};
    JsonRecord::ReadValue(json.element(), record);
    return record;
}

// A record read from JSON text; nothing when the text is not JSON.
template <JsonRecord::Record T, typename Text>
std::optional<T> FromJsonText(const Text& text)
{
    const std::optional<JsonValue> json = JsonRecord::Parse(text);
    if (!json)
        return std::nullopt;
    return FromJson<T>(*json);
}

#define VELMORA_RECORD_NAME(field) std::string_view(#field),
#define VELMORA_RECORD_READ(field) ::JsonRecord::ReadSlot(velmora_slots[velmora_index++], velmora_record.field);

#define VELMORA_RECORD(Type, ...)                                                                                      \
    inline void ReadRecord(::JsonRecord::Object velmora_object, Type& velmora_record)                                  \
    {                                                                                                                  \
        static constexpr std::string_view velmora_names[] = {VELMORA_FOR_EACH(VELMORA_RECORD_NAME, __VA_ARGS__)};      \
        ::JsonRecord::FieldSlot velmora_slots[std::size(velmora_names)];                                               \
        ::JsonRecord::Collect(velmora_object, velmora_names, velmora_slots);                                           \
        std::size_t velmora_index = 0;                                                                                 \
        VELMORA_FOR_EACH(VELMORA_RECORD_READ, __VA_ARGS__)                                                             \
    }
