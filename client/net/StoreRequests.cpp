#include "net/StoreRequests.h"

#include "core/Constants.h"
#include "net/RequestPayload.h"
#include "net/ServerConnection.h"

using Constants::Events;
using namespace RequestPayload;

StoreRequests::StoreRequests(ServerConnection& connection)
    : m_connection(connection)
{ }

const RequestContext& StoreRequests::Context() const
{
    return m_connection.requestContext();
}

PendingAnswer<InAppPurchaseResponse> StoreRequests::InAppPurchase(qint64 chips, qint64 diamonds,
                                                                  const QString& isPurchaseType,
                                                                  const QString& purchaseReceipt)
{
    JsonPayload payload = PlayerOnly(Context().playerId);
    payload["chips"] = chips;
    payload["diamonds"] = diamonds;
    payload["isPurchaseType"] = Std(isPurchaseType);
    payload["purchaseReceipt"] = Std(purchaseReceipt);
    return m_connection.Send<InAppPurchaseResponse>(m_connection.defaultSocket(), Events::InAppPurchase, payload);
}

PendingAnswer<GetSpecialOfferResult> StoreRequests::GetSpecialOffers()
{
    return m_connection.Send<GetSpecialOfferResult>(m_connection.defaultSocket(), Events::GetSpecialOffers,
                                                    PlayerOnly(Context().playerId));
}

PendingAnswer<GetDailyBonusResponse> StoreRequests::GetDailyBonus()
{
    return m_connection.Send<GetDailyBonusResponse>(m_connection.defaultSocket(), Events::GetDailyBonus,
                                                    PlayerOnly(Context().playerId));
}

PendingAnswer<AddDailyBonusResponse> StoreRequests::AddDailyBonus()
{
    return m_connection.Send<AddDailyBonusResponse>(m_connection.defaultSocket(), Events::AddDailyBonus,
                                                    PlayerOnly(Context().playerId));
}

PlainPendingAnswer StoreRequests::Feedback(qint32 rating, const QString& message)
{
    JsonPayload payload = PlayerOnly(Context().playerId);
    payload["rating"] = rating;
    payload["message"] = Std(message);
    return m_connection.Send<QString>(m_connection.defaultSocket(), Events::Feedback, payload);
}

PlainPendingAnswer StoreRequests::AddSupport(const QString& message, const QImage& attachment)
{
    JsonPayload payload = PlayerOnly(Context().playerId);
    payload["message"] = Std(message);
    payload["attachment"] = Std(attachment.isNull() ? QString() : PngBase64(attachment));
    return m_connection.Send<QString>(m_connection.defaultSocket(), Events::AddSupport, payload);
}

PendingAnswer<AdminChatHistoryResponse> StoreRequests::GetSupportList()
{
    return m_connection.Send<AdminChatHistoryResponse>(m_connection.defaultSocket(), Events::GetSupportList,
                                                       PlayerOnly(Context().playerId));
}
