/*
 * Builds compact JSON by appending to one growing string. Each value or key first goes through
 * Separate(), which decides from m_afterKey and the top of m_filled whether a comma is due; the
 * Begin calls push an entry on that stack and the End calls pop it. Callers must pair every Begin
 * with its End and write a Key before each value of an object. JsonPayload drives such a writer
 * for one object and leaves its brace open until the text is asked for.
 */
#include "core/json/JsonWriter.h"

#include <array>
#include <charconv>
#include <cmath>

// The shortest exact form of a floating number, as the client has always written it.
#include <nlohmann/json.hpp>

namespace {

// Whether a byte must be escaped inside a JSON string.
constexpr std::array<bool, 256> kEscaped = [] {
    // Bytes from 0x80 up stay false, so multi-byte UTF-8 sequences are copied unchanged.
    std::array<bool, 256> table{};
    for (int c = 0; c < 0x20; ++c)
        table[std::size_t(c)] = true;
    table['"'] = true;
    table['\\'] = true;
    return table;
}();

template <typename Out>
void Put(Out& out, const char* data, std::size_t size)
{
    // The cast follows the size type of the target: unsigned for std::string, signed for
    // QByteArray.
    out.append(data, decltype(out.size())(size));
}

// Copies unescaped stretches whole and breaks only at bytes marked in kEscaped. For a"b the quote
// at index 1 flushes "a", run moves to 2, and the "b" is written after the loop.
template <typename Out>
void AppendEscaped(Out& out, std::string_view text)
{
    out.push_back('"');
    const char* const begin = text.data();
    const std::size_t size = text.size();
    std::size_t run = 0;
    for (std::size_t i = 0; i < size; ++i) {
        // Where char is signed, a non-ASCII byte would be a negative index into the table without
        // this cast.
        const auto c = static_cast<unsigned char>(begin[i]);
        if (!kEscaped[c])
            continue;
        // The unescaped run before it goes in whole.
        Put(out, begin + run, i - run);
        run = i + 1;
        switch (c) {
        case '"': Put(out, "\\\"", 2); break;
        case '\\': Put(out, "\\\\", 2); break;
        case '\b': Put(out, "\\b", 2); break;
        case '\f': Put(out, "\\f", 2); break;
        case '\n': Put(out, "\\n", 2); break;
        case '\r': Put(out, "\\r", 2); break;
        case '\t': Put(out, "\\t", 2); break;
        default: {
            static constexpr char kHex[] = "0123456789abcdef";
            const char escape[6] = {'\\', 'u', '0', '0', kHex[c >> 4], kHex[c & 0xf]};
            Put(out, escape, 6);
        }
        }
    }
    Put(out, begin + run, size - run);
    out.push_back('"');
}

} // namespace

// In [1,2] the first value finds false on the stack, writes no comma and sets it to true; the
// second then gets its comma.
void JsonWriter::Separate()
{
    // The comma, if due, was written before the key, so the value after the colon takes none.
    if (m_afterKey) {
        m_afterKey = false;
        return;
    }
    if (m_filled.empty()) {
        // Values outside any array or object form a list, as the arguments of an emit.
        if (!m_text.empty())
            m_text.push_back(',');
        return;
    }
    if (m_filled.back())
        m_text.push_back(',');
    m_filled.back() = true;
}

JsonWriter& JsonWriter::BeginObject()
{
    // Runs before the push, so that the comma is judged by the enclosing array or object and not
    // by the new one.
    Separate();
    m_text.push_back('{');
    m_filled.push_back(false);
    return *this;
}

JsonWriter& JsonWriter::EndObject()
{
    m_text.push_back('}');
    m_filled.pop_back();
    return *this;
}

JsonWriter& JsonWriter::BeginArray()
{
    Separate();
    m_text.push_back('[');
    m_filled.push_back(false);
    return *this;
}

JsonWriter& JsonWriter::EndArray()
{
    m_text.push_back(']');
    m_filled.pop_back();
    return *this;
}

JsonWriter& JsonWriter::Key(std::string_view key)
{
    Separate();
    AppendEscaped(m_text, key);
    m_text.push_back(':');
    m_afterKey = true;
    return *this;
}

JsonWriter& JsonWriter::Null()
{
    Separate();
    m_text.append("null");
    return *this;
}

JsonWriter& JsonWriter::Bool(bool value)
{
    Separate();
    m_text.append(value ? "true" : "false");
    return *this;
}

JsonWriter& JsonWriter::Int(std::int64_t value)
{
    Separate();
    // The longest 64-bit value takes 20 characters, sign included. No terminator is written, so
    // the returned end sets the length.
    char buffer[24];
    const auto end = std::to_chars(buffer, buffer + sizeof buffer, value).ptr;
    m_text.append(buffer, end);
    return *this;
}

JsonWriter& JsonWriter::Uint(std::uint64_t value)
{
    Separate();
    char buffer[24];
    const auto end = std::to_chars(buffer, buffer + sizeof buffer, value).ptr;
    m_text.append(buffer, end);
    return *this;
}

JsonWriter& JsonWriter::Double(double value)
{
    // Tested before Separate(), because Null() calls it itself and a second call could add a stray
    // comma.
    if (!std::isfinite(value))
        return Null();
    Separate();
    char buffer[64];
    const char* end = nlohmann::detail::to_chars(buffer, buffer + sizeof buffer, value);
    m_text.append(buffer, std::size_t(end - buffer));
    return *this;
}

JsonWriter& JsonWriter::String(std::string_view utf8)
{
    Separate();
    AppendEscaped(m_text, utf8);
    return *this;
}

JsonWriter& JsonWriter::String(const QString& text)
{
    const QByteArray utf8 = text.toUtf8();
    return String(std::string_view(utf8.constData(), std::size_t(utf8.size())));
}

JsonWriter& JsonWriter::Strings(const QStringList& texts)
{
    BeginArray();
    for (const QString& text : texts)
        String(text);
    return EndArray();
}

JsonWriter& JsonWriter::Variant(const QVariant& value)
{
    switch (value.typeId()) {
    case QMetaType::Bool: return Bool(value.toBool());
    case QMetaType::Int:
    case QMetaType::LongLong:
    case QMetaType::UInt:
    case QMetaType::ULongLong: return Int(value.toLongLong());
    case QMetaType::Double:
    case QMetaType::Float: return Double(value.toDouble());
    default: break;
    }
    if (value.canConvert<QString>())
        return String(value.toString());
    return Null();
}

JsonWriter& JsonWriter::Value(const JsonValue& value)
{
    const QByteArray json = value.Json();
    return Raw(std::string_view(json.constData(), std::size_t(json.size())));
}

// The text is not checked, so it must be exactly one complete JSON value.
JsonWriter& JsonWriter::Raw(std::string_view json)
{
    Separate();
    m_text.append(json);
    return *this;
}

// Does not go through Separate(): commas and colons around the string are up to the caller.
void JsonWriter::AppendString(std::string& out, std::string_view utf8)
{
    AppendEscaped(out, utf8);
}

void JsonWriter::AppendString(QByteArray& out, const QString& text)
{
    const QByteArray utf8 = text.toUtf8();
    AppendEscaped(out, std::string_view(utf8.constData(), std::size_t(utf8.size())));
}

void JsonPayload::Next(std::string_view key)
{
    // Empty text means no key has been set yet, so the brace is opened just once.
    if (m_writer.Text().empty())
        m_writer.BeginObject();
    m_writer.Key(key);
}

std::string JsonPayload::Text() const
{
    if (IsEmpty())
        return "{}";
    // The brace is closed on a copy, so more keys can be put after the text was read.
    std::string text = m_writer.Text();
    text.push_back('}');
    return text;
}
