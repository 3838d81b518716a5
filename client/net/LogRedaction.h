#pragma once

#include "core/json/JsonWriter.h"
#include "net/JsonRecord.h"

#include <string_view>

// The debug-log text of a payload or an answer. Passwords, session tokens, Facebook access
// tokens and purchase receipts (each credits its purchase to whoever shows it first) are replaced
// wherever they appear, unless empty (an empty receipt is the share reward's, and says so);
// nesting deeper than a log line needs is cut, so that no answer of the server, however deep, can
// exhaust the stack.
namespace LogRedaction {

inline bool IsSecretKey(std::string_view key)
{
    return key == "password" || key == "sessionToken" || key == "fbAccessToken" || key == "purchaseReceipt";
}

inline void Write(JsonWriter& writer, JsonRecord::Element element, int depth)
{
    constexpr int kMaxDepth = 32;
    using Type = JsonRecord::Type;
    switch (element.type()) {
    case Type::OBJECT: {
        if (depth >= kMaxDepth) {
            writer.String("...");
            return;
        }
        writer.BeginObject();
        const JsonRecord::Object object = element.get_object().value_unsafe();
        for (const simdjson::dom::key_value_pair field : object) {
            writer.Key(field.key);
            if (IsSecretKey(field.key))
                writer.String(field.value.type() == JsonRecord::Type::STRING &&
                                      JsonRecord::StringOf(field.value).empty()
                                  ? ""
                                  : "********");
            else
                Write(writer, field.value, depth + 1);
        }
        writer.EndObject();
        return;
    }
    case Type::ARRAY: {
        if (depth >= kMaxDepth) {
            writer.String("...");
            return;
        }
        writer.BeginArray();
        const JsonRecord::Array array = element.get_array().value_unsafe();
        for (const JsonRecord::Element item : array)
            Write(writer, item, depth + 1);
        writer.EndArray();
        return;
    }
    case Type::STRING: writer.String(JsonRecord::StringOf(element)); return;
    case Type::INT64: writer.Int(element.get_int64().value_unsafe()); return;
    case Type::UINT64: writer.Uint(element.get_uint64().value_unsafe()); return;
    case Type::DOUBLE: writer.Double(element.get_double().value_unsafe()); return;
    case Type::BOOL: writer.Bool(element.get_bool().value_unsafe()); return;
    case Type::NULL_VALUE: writer.Null(); return;
    }
}

inline QString Of(const JsonValue& json)
{
    JsonWriter writer;
    Write(writer, json.element(), 0);
    return QString::fromStdString(writer.Text());
}

inline QString Of(const JsonPayload& payload)
{
    const std::optional<JsonValue> json = JsonValue::Parse(payload.Text());
    return json ? Of(*json) : QString();
}

} // namespace LogRedaction
