#pragma once

#include "core/json/JsonValue.h"

#include <QByteArray>

#include <cstddef>
#include <string_view>

// The arguments of an event or an acknowledgement: the elements of a JSON array from `first` on
// (the array of an event starts with the event's name). Copies share the parsed frame.
class JsonArguments
{
public:
    // No arguments.
    JsonArguments() = default;
    explicit JsonArguments(JsonValue array, std::size_t first = 0)
        : m_array(std::move(array))
        , m_first(first)
    { }

    // The arguments written as a JSON array (JsonWriter); none when the text is not one.
    static JsonArguments Parse(std::string_view arrayText)
    {
        std::optional<JsonValue> array = JsonValue::Parse(arrayText);
        return array && array->IsArray() ? JsonArguments(std::move(*array)) : JsonArguments();
    }

    std::size_t Size() const
    {
        const std::size_t size = m_array.IsArray() ? m_array.Size() : 0;
        return size > m_first ? size - m_first : 0;
    }
    bool IsEmpty() const { return Size() == 0; }

    // The argument at `index` (null past the last one).
    JsonValue At(std::size_t index) const
    {
        if (index >= Size())
            return {};
        return m_array.At(m_first + index);
    }
    JsonValue Last() const { return IsEmpty() ? JsonValue() : m_array.Last(); }

    // The arguments as a compact JSON array.
    QByteArray Json() const
    {
        QByteArray text("[");
        for (std::size_t i = 0; i < Size(); ++i) {
            if (i > 0)
                text += ',';
            text += At(i).Json();
        }
        return text + ']';
    }

private:
    JsonValue m_array;
    std::size_t m_first = 0;
};
