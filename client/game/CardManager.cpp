/*
 * Builds the image addresses of the card faces, one list per suit filled at construction, and
 * looks the lists up by suit. The position in a list is the rank index.
 */
#include "game/CardManager.h"

namespace {

QStringList FacesOf(PokerCardSuit suit)
{
    QStringList list;
    for (int rank = 0; rank < CardManager::kRankCount; ++rank)
        list << CardManager::FaceSource(rank, suit);
    return list;
}

} // namespace

CardManager::CardManager()
    : cardTemplate(QStringLiteral("qrc:/Velmora/ui/CardObjectView.qml"))
    , cardBackSprite(QStringLiteral("image://cards/back"))
    , spadesCardsList(FacesOf(PokerCardSuit::S))
    , diamondsCardsList(FacesOf(PokerCardSuit::D))
    , clubsCardsList(FacesOf(PokerCardSuit::C))
    , heartsCardsList(FacesOf(PokerCardSuit::H))
    , hukamCardList(FacesOf(PokerCardSuit::J))
{ }

// The pointer refers to a member, so it is valid only while this manager lives; a value outside
// the listed suits gives null.
const QStringList* CardManager::SuitList(PokerCardSuit suit) const
{
    switch (suit) {
    case PokerCardSuit::S: return &spadesCardsList;
    case PokerCardSuit::D: return &diamondsCardsList;
    case PokerCardSuit::C: return &clubsCardsList;
    case PokerCardSuit::H: return &heartsCardsList;
    case PokerCardSuit::J: return &hukamCardList;
    }
    return nullptr;
}

// Index 0 gives "2" and 7 gives "9"; from 8 on, letters keep the code to one character.
QString CardManager::RankCode(int rankIndex)
{
    switch (rankIndex) {
    case 8: return QStringLiteral("T");
    case 9: return QStringLiteral("J");
    case 10: return QStringLiteral("Q");
    case 11: return QStringLiteral("K");
    case 12: return QStringLiteral("A");
    default: return QString::number(rankIndex + 2);
    }
}

QString CardManager::FaceSource(int rankIndex, PokerCardSuit suit)
{
    // Indexed by the suit's numeric value, so the letters must stay in the order of the enum.
    static const char suitLetters[] = "SDCHJ";
    return QStringLiteral("image://cards/") + RankCode(rankIndex) + QLatin1Char(suitLetters[static_cast<int>(suit)]);
}
