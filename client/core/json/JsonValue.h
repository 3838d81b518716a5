#pragma once

#include <QByteArray>
#include <QString>
#include <QVariant>

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string_view>

#include <simdjson.h>

// A JSON value read from text: a read-only view into the parsed document, which every copy keeps
// alive (copies are cheap and share it). Parsing never throws: text that is not JSON (also text
// that is not UTF-8), or that nests arrays and objects deeper than asked, yields nothing. Reading
// a value as the wrong type gives the type's empty value; the record readers of net/JsonRecord.h
// are the way the client reads server data, this is what they stand on.
class JsonValue
{
public:
    using Element = simdjson::dom::element;
    using Type = simdjson::dom::element_type;

    // Nesting as deep as the text goes, up to a million levels.
    static constexpr std::size_t kAnyDepth = 0;

    // The JSON null.
    JsonValue();

    static std::optional<JsonValue> Parse(std::string_view text, std::size_t maxDepth = kAnyDepth);
    static std::optional<JsonValue> Parse(const QByteArray& text, std::size_t maxDepth = kAnyDepth)
    {
        return Parse(std::string_view(text.constData(), std::size_t(text.size())), maxDepth);
    }

    Type type() const { return m_element.type(); }
    bool IsNull() const { return m_element.is_null(); }
    bool IsBool() const { return type() == Type::BOOL; }
    bool IsString() const { return type() == Type::STRING; }
    bool IsNumber() const { return m_element.is_number(); }
    bool IsArray() const { return type() == Type::ARRAY; }
    bool IsObject() const { return type() == Type::OBJECT; }

    bool Bool() const { return IsBool() && bool(m_element); }
    std::string_view String() const { return IsString() ? std::string_view(m_element) : std::string_view(); }
    QString Text() const;
    // A whole number that fits 64 bits signed; nothing for anything else.
    std::optional<qint64> Int() const;
    // Any number as a double; 0 for anything else.
    double Number() const;
    // The value as a QVariant: bool, qlonglong (whole numbers that fit), double, QString,
    // QVariantList, QVariantMap, or an invalid QVariant for null.
    QVariant Variant() const;

    // The array's elements or the object's members; 0 for anything else.
    std::size_t Size() const;
    // The element of an array at `index`, and the last one; null when there is none.
    JsonValue At(std::size_t index) const;
    JsonValue Last() const;
    // The value of a key of an object (its last one, if the key is given twice).
    std::optional<JsonValue> Find(std::string_view key) const;

    // The value as compact JSON text, and equality of that text.
    QByteArray Json() const;
    bool operator==(const JsonValue& other) const { return Json() == other.Json(); }

    // The parsed element, for the record readers; valid while this value lives.
    Element element() const { return m_element; }
    // Another element of the same document, kept alive with it.
    JsonValue Sibling(Element element) const { return JsonValue(m_document, element); }

public:
    struct Document;

private:
    struct Pool;
    JsonValue(std::shared_ptr<const Document> document, Element element);

    std::shared_ptr<const Document> m_document;
    Element m_element;
};
