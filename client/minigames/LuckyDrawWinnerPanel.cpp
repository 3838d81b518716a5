/*
 * Asks the server for the last draw on each showing, then sets the winning card's picture and
 * builds one numbered row for each winner. The other handler given to AwaitAnswer only empties the
 * rows.
 */
#include "minigames/LuckyDrawWinnerPanel.h"

#include "minigames/LuckyDrawWinnerRowObject.h"

#include "net/APIManager.h"
#include "services/AwaitAnswer.h"
#include "ui/Utility.h"

LuckyDrawWinnerPanel::LuckyDrawWinnerPanel(QObject* parent)
    : Panel(parent)
{
    txtDataNotFound = MakeText(QStringLiteral("txtDataNotFound"));
    imgWinnerCard = MakeImage(QStringLiteral("imgWinnerCard"));
    winnerList = new RowList(this);
    txtDataNotFound->SetText(QStringLiteral("No winners yet."));
    txtDataNotFound->setVisible(false);
    // Both stay hidden until an answer says which of them applies.
    imgWinnerCard->setVisible(false);
}

void LuckyDrawWinnerPanel::OnShown()
{
    AwaitAnswer(
        this, APIManager::Instance()->miniGames().LuckyDrawWinner(),
        [this](const EventResponse<LuckyDrawWinnerResponse>& answer) {
            winnerList->Clear();
            const LuckyDrawWinnerResponse& draw = answer.result;
            imgWinnerCard->setVisible(!draw.card.isEmpty());
            // With no card drawn the picture is emptied, so the face from an earlier answer does
            // not remain and GetCard is not asked for an empty code.
            imgWinnerCard->setPicture(draw.card.isEmpty() ? QString() : Utility::GetCard(draw.card));
            txtDataNotFound->setVisible(draw.winners.isEmpty());
            for (int i = 0; i < draw.winners.size(); ++i) {
                auto* row = new LuckyDrawWinnerRowObject(this);
                row->SetData(i + 1, draw.winners.at(i));
                winnerList->Append(row);
            }
        },
        [this](const EventResponse<LuckyDrawWinnerResponse>&) { winnerList->Clear(); });
}
