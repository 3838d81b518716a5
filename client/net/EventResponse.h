#pragma once

#include "net/JsonRecord.h"
#include "net/socketio/JsonArguments.h"

#include <optional>

// The acknowledgement envelope: `status` ("success" or "fail"), `message` for the player, and the
// request's `result` record. EventResponse<QString> is the plain envelope, whose result is text.
template <typename T>
struct EventResponse
{
    QString status;
    QString message;
    T result{};

    // Exactly "success"; anything else is a failure.
    bool IsSuccess() const { return status == QLatin1String("success"); }
};

using PlainEventResponse = EventResponse<QString>;

template <typename T>
void ReadRecord(JsonRecord::Object object, EventResponse<T>& record)
{
    static constexpr std::string_view names[] = {"status", "message", "result"};
    JsonRecord::FieldSlot values[std::size(names)];
    JsonRecord::Collect(object, names, values);
    JsonRecord::ReadSlot(values[0], record.status);
    JsonRecord::ReadSlot(values[1], record.message);
    JsonRecord::ReadSlot(values[2], record.result);
}

namespace Ack {

// The message of an acknowledgement or a pushed event: the last element of the argument array.
// A text element is parsed as JSON; an object or array element is used where it is (never
// copied, however deep it is). Empty when the arguments are empty or the text is not JSON.
class LastElement
{
public:
    explicit LastElement(const JsonArguments& args)
    {
        if (args.IsEmpty())
            return;
        JsonValue last = args.Last();
        if (!last.IsString()) {
            m_message = std::move(last);
            return;
        }
        m_message = JsonValue::Parse(last.String());
    }

    explicit operator bool() const { return m_message.has_value(); }
    const JsonValue& operator*() const { return *m_message; }
    const JsonValue* operator->() const { return &*m_message; }

private:
    std::optional<JsonValue> m_message;
};

// The envelope of an acknowledgement with its `result` read as T.
template <typename T>
std::optional<EventResponse<T>> Decode(const JsonArguments& args)
{
    const LastElement message(args);
    if (!message)
        return std::nullopt;
    return FromJson<EventResponse<T>>(*message);
}

// A pushed event's bare record (no envelope).
template <typename T>
std::optional<T> DecodeEvent(const JsonArguments& args)
{
    const LastElement message(args);
    if (!message)
        return std::nullopt;
    return FromJson<T>(*message);
}

} // namespace Ack
