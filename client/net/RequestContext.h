#pragma once

#include <QString>

// The values of the session and the device that the requests carry. The session sets them as it
// learns them: the device when the app starts, the location from the IP lookup, the own player at
// login (cleared at logout), the room at a join; the requests and the room filter of the table's
// pushed events only read them.
struct RequestContext
{
    QString playerId;
    // The current table's room id; it keeps the last table's id after the player has left it.
    QString roomId;
    QString deviceId;
    // The runtime platform's name ("Android" on phones).
    QString platform;
    QString ip;
    double longitude = 0;
    double latitude = 0;
    QString city;
    QString region;

    // True for a record without a room id, and for one of the current table.
    bool IsCurrentRoom(const QString& recordRoomId) const { return recordRoomId.isEmpty() || recordRoomId == roomId; }
};
