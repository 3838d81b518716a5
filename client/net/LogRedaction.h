#pragma once

#include "net/JsonRecord.h"

#include <string>

// The debug-log text of a payload or an answer. Passwords, session tokens, Facebook access
// tokens and purchase receipts (each credits its purchase to whoever shows it first) are replaced
// wherever they appear, unless empty (an empty receipt is the share reward's, and says so); nesting deeper than a log
// line needs is cut, so that no answer of the server, however deep, can exhaust the stack.
namespace LogRedaction {

inline bool IsSecretKey(const std::string& key)
{
    return key == "password" || key == "sessionToken" || key == "fbAccessToken" || key == "purchaseReceipt";
}

inline Json Redacted(const Json& json, int depth = 0)
{
    constexpr int kMaxDepth = 32;
    if (!json.is_object() && !json.is_array())
        return json;
    if (depth >= kMaxDepth)
        return Json("...");
    if (json.is_object()) {
        Json copy = Json::object();
        for (auto it = json.begin(); it != json.end(); ++it)
            copy[it.key()] = !IsSecretKey(it.key())   ? Redacted(it.value(), depth + 1)
                             : it.value() == Json("") ? Json("")
                                                      : Json("********");
        return copy;
    }
    Json copy = Json::array();
    for (const Json& element : json)
        copy.push_back(Redacted(element, depth + 1));
    return copy;
}

inline QString Of(const Json& json)
{
    return JsonRecord::Text(Redacted(json));
}

} // namespace LogRedaction
