#pragma once

#include "net/JsonRecord.h"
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

inline Json PlayerOnly(const QString& playerId)
{
    return Json{{"playerId", Std(playerId)}};
}

// `playerId` then `roomId`.
inline Json PlayerAndRoom(const QString& playerId, const QString& roomId)
{
    Json payload = Json::object();
    payload["playerId"] = Std(playerId);
    payload["roomId"] = Std(roomId);
    return payload;
}

// The location keys (ip, longitude, latitude, city, region), in that order.
inline void PutLocation(Json& payload, const RequestContext& context)
{
    payload["ip"] = Std(context.ip);
    payload["longitude"] = context.longitude;
    payload["latitude"] = context.latitude;
    payload["city"] = Std(context.city);
    payload["region"] = Std(context.region);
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
