/*
 * Works out, without keeping any state, which buttons or pre-bets one turn message gives the own
 * player.
 */
#include "game/TurnOptions.h"

TurnOptions TurnOptions::For(const TurnPlayerResponse& turn, const QString& ownPlayerId)
{
    TurnOptions options;
    const TurnPlayerResponse::SideShow& sideShow = turn.sideshow;
    // Without an own id nobody matches, so an empty turn.playerId cannot open the bet panel.
    if (!ownPlayerId.isEmpty() && turn.playerId == ownPlayerId && sideShow.toPlayerId.isEmpty()) {
        options.betPanel = true;
        options.show = turn.enableShowButton;
        options.sideShow = !turn.enableShowButton && turn.enableSideShowButton;
        options.blind = turn.enableBlindButton;
        options.chaal = !turn.enableBlindButton && turn.enableChaalButton;
    }
    // Bet panel and pre-bets exclude each other, since this branch needs another player's turn.
    if (turn.playerId != ownPlayerId && sideShow.toPlayerId != ownPlayerId && sideShow.fromPlayerId != ownPlayerId) {
        for (const TurnPlayerResponse::PreBet& entry : turn.defaultButtons) {
            if (entry.playerId == ownPlayerId)
                options.preBets.append(entry);
        }
    }
    return options;
}
