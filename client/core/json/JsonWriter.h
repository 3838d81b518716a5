#pragma once

#include "core/json/JsonValue.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <concepts>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// JSON text written value by value, in the order given, with no tree in between: compact (no
// spaces), strings escaped as the server's JSON reader expects (quote, backslash and control
// characters; everything else, non-ASCII text too, copied as it is), floating numbers in their
// shortest exact form ("72.5", "100.0", "1e+20"), numbers that are not finite as null. Text is
// UTF-8; a QString is converted (never invalid). Inside an object, Key() comes before each value;
// values written outside any array or object are separated by commas (the arguments of an emit).
class JsonWriter
{
public:
    JsonWriter& BeginObject();
    JsonWriter& EndObject();
    JsonWriter& BeginArray();
    JsonWriter& EndArray();
    JsonWriter& Key(std::string_view key);

    JsonWriter& Null();
    JsonWriter& Bool(bool value);
    JsonWriter& Int(std::int64_t value);
    JsonWriter& Uint(std::uint64_t value);
    JsonWriter& Double(double value);
    JsonWriter& String(std::string_view utf8);
    JsonWriter& String(const char* utf8) { return String(std::string_view(utf8)); }
    JsonWriter& String(const QString& text);
    JsonWriter& Strings(const QStringList& texts);
    // A bool, a whole or floating number, or anything that converts to a text; null otherwise.
    JsonWriter& Variant(const QVariant& value);
    // A value read elsewhere, written again as compact text.
    JsonWriter& Value(const JsonValue& value);
    // JSON text written by another writer, taken as one value.
    JsonWriter& Raw(std::string_view json);

    const std::string& Text() const { return m_text; }
    std::string Take() { return std::move(m_text); }

    // `text` as a JSON string (with its quotes) appended to `out`.
    static void AppendString(std::string& out, std::string_view utf8);
    static void AppendString(QByteArray& out, const QString& text);

private:
    void Separate();

    std::string m_text;
    // Per open array or object: whether a value was written in it already.
    std::vector<bool> m_filled;
    bool m_afterKey = false;
};

// A request's payload: a JSON object whose keys are written in the order they are set, each once.
//
//     JsonPayload payload = PlayerOnly(playerId);
//     payload["seatIndex"] = seatIndex;
class JsonPayload
{
public:
    JsonPayload() = default;

    class Slot
    {
    public:
        template <typename T>
        void operator=(const T& value)
        {
            m_payload.Put(m_key, value);
        }

    private:
        friend class JsonPayload;
        Slot(JsonPayload& payload, std::string_view key)
            : m_payload(payload)
            , m_key(key)
        { }
        JsonPayload& m_payload;
        std::string_view m_key;
    };

    Slot operator[](std::string_view key) { return Slot(*this, key); }

    template <typename T>
    JsonPayload& Put(std::string_view key, const T& value)
    {
        Next(key);
        if constexpr (std::same_as<T, bool>)
            m_writer.Bool(value);
        else if constexpr (std::signed_integral<T>)
            m_writer.Int(value);
        else if constexpr (std::unsigned_integral<T>)
            m_writer.Uint(value);
        else if constexpr (std::floating_point<T>)
            m_writer.Double(double(value));
        else if constexpr (std::same_as<T, QString>)
            m_writer.String(value);
        else if constexpr (std::same_as<T, QStringList>)
            m_writer.Strings(value);
        else if constexpr (std::same_as<T, QVariant>)
            m_writer.Variant(value);
        else if constexpr (std::same_as<T, JsonPayload>)
            m_writer.Raw(value.Text());
        else
            m_writer.String(std::string_view(value));
        return *this;
    }

    // The object's JSON text ("{}" without keys).
    std::string Text() const;
    bool IsEmpty() const { return m_writer.Text().empty(); }

private:
    void Next(std::string_view key);

    JsonWriter m_writer;
};
