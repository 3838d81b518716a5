#pragma once

#include "core/SingleInstance.h"

#include <QObject>
#include <QString>

// The values of a successful table join that fill the table state, by their JSON keys.
struct JoinFill
{
    QString roomId;
    qint64 bootAmount = 0;
    qint64 chaalLimit = 0;
    qint64 potLimit = 0;
    qint32 maxBlind = 0;
    qint32 dealerPic = 0;
    qint32 minBlind = 0;
    QString tableSpeed;
    qint32 noOfPlayers = 0;
    QString tableType;
    QString tableLogo;
    QString typeOfTable;
    QString tableNumber;
};

// The settings of the table the player is at (the last one joined; leaving a table keeps them).
// UI thread only.
class TableManager : public QObject, public SingleInstance<TableManager>
{
    Q_OBJECT
public:
    explicit TableManager(QObject* parent = nullptr);

    QString RoomId() const { return _roomId; }
    // Emits roomIdChanged for a new value.
    void SetRoomId(const QString& value);
    qint64 BootAmount() const { return _bootAmount; }
    void SetBootAmount(qint64 value) { _bootAmount = value; }
    qint64 ChaalLimit() const { return _chaalLimit; }
    void SetChaalLimit(qint64 value) { _chaalLimit = value; }
    qint64 PotLimit() const { return _potLimit; }
    void SetPotLimit(qint64 value) { _potLimit = value; }
    qint32 MaxBlind() const { return _maxBlind; }
    void SetMaxBlind(qint32 value) { _maxBlind = value; }
    qint32 DealerId() const { return _dealerId; }
    // The table's dealer picture and the change-dealer panel follow dealerIdChanged.
    void SetDealerId(qint32 value);
    qint32 MinBlind() const { return _minBlind; }
    void SetMinBlind(qint32 value) { _minBlind = value; }
    QString TableSpeed() const { return _tableSpeed; }
    void SetTableSpeed(const QString& value) { _tableSpeed = value; }
    qint32 NoOfPlayer() const { return _noOfPlayer; }
    void SetNoOfPlayer(qint32 value) { _noOfPlayer = value; }
    QString TableType() const { return _tableType; }
    void SetTableType(const QString& value) { _tableType = value; }
    QString TableLogo() const { return _tableLogo; }
    void SetTableLogo(const QString& value) { _tableLogo = value; }
    QString TypeOfTableString() const { return _typeOfTableString; }
    void SetTypeOfTableString(const QString& value) { _typeOfTableString = value; }
    QString TableNumberString() const { return _tableNumber; }
    void SetTableNumberString(const QString& value) { _tableNumber = value; }

    // True for a message without a room id, and for one of the current table.
    bool IsRoomIdSame(const QString& roomId) const;

    // Forgets the room id; the other values stay.
    void ResetData();

    // Fills the table state from a successful join, in the one fixed order.
    void FillFromJoin(const JoinFill& join);

signals:
    void roomIdChanged(const QString& roomId);
    void dealerIdChanged(qint32 dealerId);

private:
    QString _roomId;
    qint64 _bootAmount = 0;
    qint64 _chaalLimit = 0;
    qint64 _potLimit = 0;
    qint32 _maxBlind = 0;
    qint32 _dealerId = 0;
    qint32 _minBlind = 0;
    QString _tableSpeed;
    qint32 _noOfPlayer = 0;
    QString _tableType;
    QString _tableLogo;
    QString _typeOfTableString;
    QString _tableNumber;
};
