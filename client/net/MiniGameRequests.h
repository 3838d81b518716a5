#pragma once

#include "net/MiniGameRecords.h"
#include "net/PendingAnswer.h"
#include "net/RequestContext.h"

#include <QString>

class ServerConnection;

// Mini-game requests, each game on its own namespace.
class MiniGameRequests
{
public:
    explicit MiniGameRequests(ServerConnection& connection);

    PendingAnswer<HighLowGameResponse> HighLowGame();
    PendingAnswer<JoinHighLowGameResponse> JoinHighLowGame(qint64 betAmount);
    PendingAnswer<HighLowGameWinnerResponse> HighLowGameWinner(qint64 betAmount);
    PendingAnswer<ScratchCardGameResponse> ScratchCardGame(qint32 scratchCardCount);
    PendingAnswer<JoinScratchCardGameResponse> JoinScratchCardGame(qint32 daimonds);
    PendingAnswer<ScratchCardWinnerResponse> ScratchCardWinner(qint32 daimonds, qint32 scratchCardCount, qint64 amount);
    PendingAnswer<LuckyDrawGameResponse> LuckyDrawGame();
    PendingAnswer<LuckyDrawMyCardResponse> LuckyDrawMyCards();
    // `purchaseReceipt`: the store's receipt of the bought card it takes; none for a free turn.
    PendingAnswer<JoinLuckyDrawGameResponse> JoinLuckyDrawGame(const QString& card,
                                                               const QString& purchaseReceipt = {});
    PendingAnswer<LuckyDrawWinnerResponse> LuckyDrawWinner();

private:
    const RequestContext& Context() const;
    ServerConnection& m_connection;
};
