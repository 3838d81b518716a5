/*
 * Declares the calls that ask the server about purchases, offers, daily bonuses, feedback and
 * support. Each returns a pending answer, typed by a record or plain, so the caller gets the
 * result later. All of them go through one shared connection.
 */
#pragma once

#include "net/PendingAnswer.h"
#include "net/RequestContext.h"
#include "net/StoreRecords.h"

#include <QImage>
#include <QString>

class ServerConnection;

// Store, reward and customer-care requests on the default namespace.
class StoreRequests
{
public:
    explicit StoreRequests(ServerConnection& connection);

    PendingAnswer<InAppPurchaseResponse> InAppPurchase(qint64 chips, qint64 diamonds, const QString& isPurchaseType,
                                                       const QString& purchaseReceipt);
    PendingAnswer<GetSpecialOfferResult> GetSpecialOffers();
    PendingAnswer<GetDailyBonusResponse> GetDailyBonus();
    PendingAnswer<AddDailyBonusResponse> AddDailyBonus();
    PlainPendingAnswer Feedback(qint32 rating, const QString& message);
    // A null attachment sends `attachment` as the empty string.
    PlainPendingAnswer AddSupport(const QString& message, const QImage& attachment);
    PendingAnswer<AdminChatHistoryResponse> GetSupportList();

private:
    const RequestContext& Context() const;
    // Borrowed, not owned: the connection must outlive this object.
    ServerConnection& m_connection;
};
