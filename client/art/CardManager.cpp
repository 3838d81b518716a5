/*
 * Builds the image source strings for the card faces once, at construction, by running FaceSource
 * over the 13 ranks of a suit, and hands out the finished lists by suit.
 */
#include "art/CardManager.h"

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

// The pointer refers to a member list, so it must not outlive this object.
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

QString CardManager::FaceSource(int rankIndex, PokerCardSuit suit)
{
    // Indexed by the enum's numeric value, so the letters must stay in the order of the
    // PokerCardSuit values.
    static const char suitLetters[] = "SDCHJ";
    return QStringLiteral("image://cards/") + CardRankText(rankIndex) +
           QLatin1Char(suitLetters[static_cast<int>(suit)]);
}
