/*
 * Asks the server for the player's cards on each showing and rebuilds the list from the answer,
 * together with the prize and time text. The other handler given to AwaitAnswer only empties the
 * list.
 */
#include "minigames/LuckyDrawMyCardsPanel.h"

#include "net/APIManager.h"
#include "services/AwaitAnswer.h"
#include "ui/Utility.h"

LuckyDrawMyCardsPanel::LuckyDrawMyCardsPanel(QObject* parent)
    : Panel(parent)
{
    txtYouDontHaveCardLable = MakeText(QStringLiteral("txtYouDontHaveCardLable"));
    txtGameDescription = MakeText(QStringLiteral("txtGameDescription"));
    cardList = new RowList(this);
    txtYouDontHaveCardLable->SetText(QStringLiteral("You don't have any cards yet.\nTake a card to join the draw."));
    // Hidden until an answer shows that there are no cards, so that the text does not appear while
    // the request is still running.
    txtYouDontHaveCardLable->setVisible(false);
}

void LuckyDrawMyCardsPanel::OnShown()
{
    AwaitAnswer(
        this, APIManager::Instance()->miniGames().LuckyDrawMyCards(),
        [this](const EventResponse<LuckyDrawMyCardResponse>& answer) {
            // Cleared when the answer arrives rather than when the request is sent, so repeated
            // openings do not add the same cards twice.
            cardList->Clear();
            const LuckyDrawMyCardResponse& mine = answer.result;
            txtGameDescription->SetText(
                QStringLiteral("If your card matches with the Lucky Card, you will be awarded ") +
                Utility::GetGameNormalNumberString(mine.prize) +
                QStringLiteral(" Chips.\nWinners will be declared at ") + mine.time + QStringLiteral("."));
            txtYouDontHaveCardLable->setVisible(mine.yourCards.isEmpty());
            for (const QString& card : mine.yourCards) {
                auto* face = MakeImage(QStringLiteral("imgCard"));
                face->setPicture(Utility::GetCard(card));
                cardList->Append(face);
            }
        },
        [this](const EventResponse<LuckyDrawMyCardResponse>&) { cardList->Clear(); });
}
