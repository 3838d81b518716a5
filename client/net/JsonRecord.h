#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

#include <cmath>
#include <concepts>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

// Server records are plain structs whose fields carry their initial values; VELMORA_RECORD lists
// the fields that are read from JSON, each under the key spelled like the field. Reading never
// throws and never fails as a whole: an absent key, or a key whose JSON type does not fit the
// field, leaves that field at its initial value and the rest of the record is still read. List
// elements of the wrong type are skipped.
//
//     struct PlayerLeftResponse { QString playerId; QString roomId; };
//     VELMORA_RECORD(PlayerLeftResponse, playerId, roomId)

using Json = nlohmann::ordered_json;

// A field sent as the text "true" or "false" (any letter case, blanks around allowed) and used as
// a boolean.
struct BoolText
{
    bool value = false;
    operator bool() const { return value; }
};

namespace JsonRecord {

template <typename T>
concept Record = requires(const Json& json, T& record)
{
    ReadRecord(json, record);
};

inline void ReadValue(const Json& json, QString& out)
{
    if (json.is_string())
        out = QString::fromStdString(json.get_ref<const std::string&>());
}

inline void ReadValue(const Json& json, bool& out)
{
    if (json.is_boolean())
        out = json.get<bool>();
}

inline void ReadValue(const Json& json, BoolText& out)
{
    if (json.is_string())
        out.value = QString::fromStdString(json.get_ref<const std::string&>())
                        .trimmed()
                        .compare(QLatin1String("true"), Qt::CaseInsensitive) == 0;
}

// Whole numbers must be JSON integers that fit the field.
template <std::signed_integral T>
void ReadValue(const Json& json, T& out)
{
    if (json.is_number_unsigned()) {
        const auto value = json.get<std::uint64_t>();
        if (value <= static_cast<std::uint64_t>(std::numeric_limits<T>::max()))
            out = static_cast<T>(value);
    } else if (json.is_number_integer()) {
        const auto value = json.get<std::int64_t>();
        if (value >= std::numeric_limits<T>::min() && value <= std::numeric_limits<T>::max())
            out = static_cast<T>(value);
    }
}

// Floating fields take any JSON number that the field can hold.
template <std::floating_point T>
void ReadValue(const Json& json, T& out)
{
    if (!json.is_number())
        return;
    const double value = json.get<double>();
    if (std::isfinite(value) && std::fabs(value) > static_cast<double>(std::numeric_limits<T>::max()))
        return;
    out = static_cast<T>(value);
}

inline void ReadValue(const Json& json, QStringList& out)
{
    if (!json.is_array())
        return;
    out.clear();
    for (const Json& element : json) {
        if (element.is_string())
            out.append(QString::fromStdString(element.get_ref<const std::string&>()));
    }
}

template <Record T>
void ReadValue(const Json& json, T& out)
{
    if (json.is_object())
        ReadRecord(json, out);
}

// Whether a scalar JSON value fits a field of type T.
template <typename T>
bool IsOfType(const Json& json)
{
    if constexpr (std::same_as<T, QString>)
        return json.is_string();
    else if constexpr (std::same_as<T, bool>)
        return json.is_boolean();
    else if constexpr (std::floating_point<T>)
        return json.is_number() &&
               !(std::isfinite(json.get<double>()) &&
                 std::fabs(json.get<double>()) > static_cast<double>(std::numeric_limits<T>::max()));
    else if constexpr (std::signed_integral<T>) {
        if (json.is_number_unsigned())
            return json.get<std::uint64_t>() <= static_cast<std::uint64_t>(std::numeric_limits<T>::max());
        if (json.is_number_integer()) {
            const auto value = json.get<std::int64_t>();
            return value >= std::numeric_limits<T>::min() && value <= std::numeric_limits<T>::max();
        }
        return false;
    } else
        return false;
}

template <typename T>
void ReadValue(const Json& json, QList<T>& out)
{
    if (!json.is_array())
        return;
    out.clear();
    for (const Json& element : json) {
        if constexpr (Record<T>) {
            if (!element.is_object())
                continue;
            T item{};
            ReadRecord(element, item);
            out.append(std::move(item));
        } else {
            if (!IsOfType<T>(element))
                continue;
            T item{};
            ReadValue(element, item);
            out.append(item);
        }
    }
}

template <typename T>
void ReadField(const Json& json, const char* key, T& out)
{
    const auto found = json.find(key);
    if (found != json.end())
        ReadValue(*found, out);
}

// Parses JSON text without throwing; nothing for text that is not JSON.
inline std::optional<Json> Parse(const std::string& text)
{
    Json json = Json::parse(text, nullptr, false);
    if (json.is_discarded())
        return std::nullopt;
    return json;
}

inline std::optional<Json> Parse(const QByteArray& text)
{
    return Parse(text.toStdString());
}
inline std::optional<Json> Parse(const QString& text)
{
    return Parse(text.toStdString());
}

// JSON text of a value, never throwing (text that is not UTF-8 is replaced).
inline QString Text(const Json& json)
{
    return QString::fromStdString(json.dump(-1, ' ', false, Json::error_handler_t::replace));
}

} // namespace JsonRecord

// A record read from a JSON value; a value that is not an object gives the initial values.
template <JsonRecord::Record T>
T FromJson(const Json& json)
{
    T record{};
    JsonRecord::ReadValue(json, record);
    return record;
}

// A record read from JSON text; nothing when the text is not JSON.
template <JsonRecord::Record T, typename Text>
std::optional<T> FromJsonText(const Text& text)
{
    const std::optional<Json> json = JsonRecord::Parse(text);
    if (!json)
        return std::nullopt;
    return FromJson<T>(*json);
}

#define VELMORA_RECORD_FIELD(field) ::JsonRecord::ReadField(velmora_json, #field, velmora_record.field);

#define VELMORA_RECORD(Type, ...)                                                                                      \
    inline void ReadRecord(const ::Json& velmora_json, Type& velmora_record)                                           \
    {                                                                                                                  \
        if (!velmora_json.is_object())                                                                                 \
            return;                                                                                                    \
        NLOHMANN_JSON_EXPAND(NLOHMANN_JSON_PASTE(VELMORA_RECORD_FIELD, __VA_ARGS__))                                   \
    }
