/*
 * Keeps the values of the last table join and announces the room id and the dealer. FillFromJoin
 * sets the room id first, so a directly connected roomIdChanged listener still reads the previous
 * boot amount and limits. SetRoomId is silent for an equal value, whereas SetDealerId emits on
 * every call.
 */
#include "state/TableManager.h"

TableManager::TableManager(QObject* parent)
    : QObject(parent)
{ }

void TableManager::SetRoomId(const QString& value)
{
    if (value == _roomId)
        return;
    _roomId = value;
    emit roomIdChanged(value);
}

void TableManager::SetDealerId(qint32 value)
{
    _dealerId = value;
    emit dealerIdChanged(value);
}

bool TableManager::IsRoomIdSame(const QString& roomId) const
{
    return roomId.isEmpty() || roomId == _roomId;
}

void TableManager::ResetData()
{
    SetRoomId(QString());
}

void TableManager::FillFromJoin(const JoinFill& join)
{
    SetRoomId(join.roomId);
    SetBootAmount(join.bootAmount);
    SetChaalLimit(join.chaalLimit);
    SetPotLimit(join.potLimit);
    SetMaxBlind(join.maxBlind);
    SetDealerId(join.dealerPic);
    SetTableType(join.tableType);
    SetMinBlind(join.minBlind);
    SetTableSpeed(join.tableSpeed);
    SetNoOfPlayer(join.noOfPlayers);
    SetTableLogo(join.tableLogo);
    SetTypeOfTableString(join.typeOfTable);
    SetTableNumberString(join.tableNumber);
}
