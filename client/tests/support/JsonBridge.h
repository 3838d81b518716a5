#pragma once

// Tests write their JSON as nlohmann::ordered_json literals; these turn it into what the client
// reads (the parsed frames of core/json/JsonValue.h), and what the client wrote back into
// values a test can look into.

#include "net/EventResponse.h"
#include "net/LogRedaction.h"
#include "net/socketio/JsonArguments.h"

#include <nlohmann/json.hpp>

#include <string>

using Json = nlohmann::ordered_json;

inline std::string TextOf(const Json& json)
{
    return json.dump(-1, ' ', false, Json::error_handler_t::replace);
}

inline JsonValue ToValue(const Json& json)
{
    return JsonValue::Parse(TextOf(json)).value();
}

inline JsonArguments ToArgs(const Json& args)
{
    return JsonArguments(ToValue(args));
}

inline Json ToJson(const JsonValue& value)
{
    return Json::parse(value.Json().toStdString());
}

inline Json ToJson(const JsonArguments& args)
{
    return Json::parse(args.Json().toStdString());
}

template <JsonRecord::Record T>
T FromJson(const Json& json)
{
    return FromJson<T>(ToValue(json));
}

namespace Ack {

template <typename T>
std::optional<EventResponse<T>> Decode(const Json& args)
{
    return Decode<T>(ToArgs(args));
}

template <typename T>
std::optional<T> DecodeEvent(const Json& args)
{
    return DecodeEvent<T>(ToArgs(args));
}

} // namespace Ack

namespace LogRedaction {

inline QString Of(const Json& json)
{
    return Of(ToValue(json));
}

} // namespace LogRedaction
