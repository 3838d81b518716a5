#pragma once

#include "core/json/JsonWriter.h"
#include "net/RequestContext.h"

#include <QBuffer>
#include <QImage>
#include <QString>

#include <string>

// The pieces the request sets build their payloads from.
namespace RequestPayload {

inline std::string Std(const QString& text)
{
    return text.toStdString();
}

inline JsonPayload PlayerOnly(const QString& playerId)
{
    JsonPayload payload;
    payload["playerId"] = playerId;
    return payload;
}

// `playerId` then `roomId`.
inline JsonPayload PlayerAndRoom(const QString& playerId, const QString& roomId)
{
    JsonPayload payload;
    payload["playerId"] = playerId;
    payload["roomId"] = roomId;
    return payload;
}

// The location keys (ip, longitude, latitude, city, region), in that order.
inline void PutLocation(JsonPayload& payload, const RequestContext& context)
{
    payload["ip"] = context.ip;
    payload["longitude"] = context.longitude;
    payload["latitude"] = context.latitude;
    payload["city"] = context.city;
    payload["region"] = context.region;
}

// A picture as PNG in standard Base64.
inline QString PngBase64(const QImage& picture)
{
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    picture.save(&buffer, "PNG");
    return QString::fromLatin1(png.toBase64());
}

} // namespace RequestPayload
