#pragma once

#include "net/JsonRecord.h"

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
void ReadRecord(const Json& json, EventResponse<T>& record)
{
    if (!json.is_object())
        return;
    JsonRecord::ReadField(json, "status", record.status);
    JsonRecord::ReadField(json, "message", record.message);
    JsonRecord::ReadField(json, "result", record.result);
}

namespace Ack {

// The message of an acknowledgement or a pushed event: the last element of the argument array.
// A text element is parsed as JSON; an object or array element is used where it is (never
// copied, however deep it is). Empty when the arguments are empty or the text is not JSON.
class LastElement
{
public:
    explicit LastElement(const Json& args)
    {
        if (!args.is_array() || args.empty())
            return;
        const Json& last = args.back();
        if (!last.is_string()) {
            m_message = &last;
            return;
        }
        m_parsed = Json::parse(last.get_ref<const std::string&>(), nullptr, false);
        if (!m_parsed.is_discarded())
            m_message = &m_parsed;
    }
    LastElement(const LastElement&) = delete;
    LastElement& operator=(const LastElement&) = delete;

    explicit operator bool() const { return m_message != nullptr; }
    const Json& operator*() const { return *m_message; }
    const Json* operator->() const { return m_message; }

private:
    Json m_parsed;
    const Json* m_message = nullptr;
};

// The envelope of an acknowledgement with its `result` read as T.
template <typename T>
std::optional<EventResponse<T>> Decode(const Json& args)
{
    const LastElement message(args);
    if (!message)
        return std::nullopt;
    return FromJson<EventResponse<T>>(*message);
}

// A pushed event's bare record (no envelope).
template <typename T>
std::optional<T> DecodeEvent(const Json& args)
{
    const LastElement message(args);
    if (!message)
        return std::nullopt;
    return FromJson<T>(*message);
}

} // namespace Ack
