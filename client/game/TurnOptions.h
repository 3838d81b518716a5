#pragma once

#include "net/TableRecords.h"

#include <QList>
#include <QString>

// What one turn message offers the own player: the bet panel with its buttons on the own turn,
// and the pre-bet states while another player has the turn. The show button wins over the side
// show, the blind button over the chaal button, and chaal needs the server's leave. A turn that
// names a side show is the side show's: no bet panel, and no pre-bets for its two players.
struct TurnOptions
{
    bool betPanel = false;
    bool show = false;
    bool sideShow = false;
    bool blind = false;
    bool chaal = false;
    // The own entries of `defaultButtons`, in list order; empty when no pre-bet panel is shown.
    QList<TurnPlayerResponse::PreBet> preBets;

    static TurnOptions For(const TurnPlayerResponse& turn, const QString& ownPlayerId);
};
