#pragma once

#include "net/MiniGameRecords.h"
#include "ui/Widgets.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>

// One winner of the last lucky draw: rank, name, prize and picture.
class LuckyDrawWinnerRowObject : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("rows belong to their panel")
    Q_PROPERTY(ImageWidget* imgProfilePicture MEMBER imgProfilePicture CONSTANT)
    Q_PROPERTY(TextWidget* txtRank MEMBER txtRank CONSTANT)
    Q_PROPERTY(TextWidget* txtPlayerName MEMBER txtPlayerName CONSTANT)
    Q_PROPERTY(TextWidget* txtWinningChips MEMBER txtWinningChips CONSTANT)
public:
    explicit LuckyDrawWinnerRowObject(QObject* parent = nullptr);

    ImageWidget* imgProfilePicture;
    TextWidget* txtRank;
    TextWidget* txtPlayerName;
    TextWidget* txtWinningChips;
    LuckyDrawWinnerPlayer data;

    void SetData(int rank, const LuckyDrawWinnerPlayer& winner);

private:
    QString _fbPlayerId;
    QString _profilePictureUrl;
    qint32 _playerAvatarId = 0;
};
