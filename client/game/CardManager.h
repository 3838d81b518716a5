#pragma once

#include "core/EnumNames.h"
#include "core/Singleton.h"

#include <QObject>
#include <QString>
#include <QStringList>

// Card codes are a rank character ("2".."9", "T", "J", "Q", "K", "A") followed by a suit letter
// ("S", "D", "C", "H", or "J" for the hukum set; the suit is matched ignoring case).
enum class PokerCardSuit { S = 0, D = 1, C = 2, H = 3, J = 4 };
enum class PokerCardRank { two = 0, three, four, five, six, seven, eight, nine, ten, jack, queen, king, ace };

template <>
struct EnumNames<PokerCardSuit>
{
    static constexpr std::array<std::string_view, 5> names{"S", "D", "C", "H", "J"};
};
template <>
struct EnumNames<PokerCardRank>
{
    static constexpr std::array<std::string_view, 13> names{"two",  "three", "four", "five",  "six",  "seven", "eight",
                                                            "nine", "ten",   "jack", "queen", "king", "ace"};
};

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
