#pragma once

#include "core/NamedEnums.h"
#include "core/Singleton.h"

#include <QObject>
#include <QString>
#include <QStringList>

// The card pictures: five lists of 13 pictures each, indexed by rank index (0 = "2" ... 12 = "A"),
// the card back and the template of a card object. Pictures are image sources that QML shows
// directly; the faces are painted at run time by the "cards" image provider.
class CardManager : public QObject, public Singleton<CardManager>
{
    Q_OBJECT
public:
    CardManager();

    QString cardTemplate;
    QString cardBackSprite;
    QStringList spadesCardsList;
    QStringList diamondsCardsList;
    QStringList clubsCardsList;
    QStringList heartsCardsList;
    QStringList hukamCardList;

    // The list of a suit, or nullptr for a suit outside the five.
    const QStringList* SuitList(PokerCardSuit suit) const;

    static constexpr int kRankCount = 13;
    // The picture source of one face: "image://cards/<rank><suit>", e.g. "image://cards/TS".
    static QString FaceSource(int rankIndex, PokerCardSuit suit);
};
