#include "net/MiniGameRequests.h"

#include "core/Constants.h"
#include "net/RequestPayload.h"
#include "net/ServerConnection.h"

using Constants::Events;
using namespace RequestPayload;

MiniGameRequests::MiniGameRequests(ServerConnection& connection)
    : m_connection(connection)
{ }

const RequestContext& MiniGameRequests::Context() const
{
    return m_connection.requestContext();
}

PendingAnswer<HighLowGameResponse> MiniGameRequests::HighLowGame()
{
    return m_connection.Send<HighLowGameResponse>(m_connection.miniGameHighLow(), Events::HighLowGame,
                                                  PlayerOnly(Context().playerId));
}

PendingAnswer<JoinHighLowGameResponse> MiniGameRequests::JoinHighLowGame(qint64 betAmount)
{
    JsonPayload payload = PlayerOnly(Context().playerId);
    payload["BetAmount"] = betAmount;
    return m_connection.Send<JoinHighLowGameResponse>(m_connection.miniGameHighLow(), Events::JoinHighLowGame, payload);
}

PendingAnswer<HighLowGameWinnerResponse> MiniGameRequests::HighLowGameWinner(qint64 betAmount)
{
    JsonPayload payload = PlayerOnly(Context().playerId);
    payload["BetAmount"] = betAmount;
    return m_connection.Send<HighLowGameWinnerResponse>(m_connection.miniGameHighLow(), Events::HighLowGameWinner,
                                                        payload);
}

PendingAnswer<ScratchCardGameResponse> MiniGameRequests::ScratchCardGame(qint32 scratchCardCount)
{
    JsonPayload payload = PlayerOnly(Context().playerId);
    payload["scratchCardCount"] = scratchCardCount;
    return m_connection.Send<ScratchCardGameResponse>(m_connection.miniScratchCard(), Events::ScratchCardGame, payload);
}

PendingAnswer<JoinScratchCardGameResponse> MiniGameRequests::JoinScratchCardGame(qint32 daimonds)
{
    JsonPayload payload = PlayerOnly(Context().playerId);
    payload["daimonds"] = daimonds;
    return m_connection.Send<JoinScratchCardGameResponse>(m_connection.miniScratchCard(), Events::JoinScratchCardGame,
                                                          payload);
}

PendingAnswer<ScratchCardWinnerResponse> MiniGameRequests::ScratchCardWinner(qint32 daimonds, qint32 scratchCardCount,
                                                                             qint64 amount)
{
    JsonPayload payload = PlayerOnly(Context().playerId);
    payload["daimonds"] = daimonds;
    payload["scratchCardCount"] = scratchCardCount;
    payload["amount"] = amount;
    return m_connection.Send<ScratchCardWinnerResponse>(m_connection.miniScratchCard(), Events::ScratchCardWinner,
                                                        payload);
}

PendingAnswer<LuckyDrawGameResponse> MiniGameRequests::LuckyDrawGame()
{
    return m_connection.Send<LuckyDrawGameResponse>(m_connection.miniGameLuckyCard(), Events::LuckyDrawGame,
                                                    PlayerOnly(Context().playerId));
}

PendingAnswer<LuckyDrawMyCardResponse> MiniGameRequests::LuckyDrawMyCards()
{
    return m_connection.Send<LuckyDrawMyCardResponse>(m_connection.miniGameLuckyCard(), Events::LuckyDrawMyCards,
                                                      PlayerOnly(Context().playerId));
}

PendingAnswer<JoinLuckyDrawGameResponse> MiniGameRequests::JoinLuckyDrawGame(const QString& card,
                                                                             const QString& purchaseReceipt)
{
    JsonPayload payload = PlayerOnly(Context().playerId);
    payload["card"] = Std(card);
    if (!purchaseReceipt.isEmpty())
        payload["purchaseReceipt"] = Std(purchaseReceipt);
    return m_connection.Send<JoinLuckyDrawGameResponse>(m_connection.miniGameLuckyCard(), Events::JoinLuckyDrawGame,
                                                        payload);
}

PendingAnswer<LuckyDrawWinnerResponse> MiniGameRequests::LuckyDrawWinner()
{
    return m_connection.Send<LuckyDrawWinnerResponse>(m_connection.miniGameLuckyCard(), Events::LuckyDrawWinner,
                                                      PlayerOnly(Context().playerId));
}
