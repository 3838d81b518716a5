/*
 * Carries store purchases to the game server and completes them at the store once the server has
 * credited them. KeepPending or KeepPendingCard records a purchase first; InAppPurchase then
 * reports it after a delay, while a login or a renewed registration lets SendPendingPurchases
 * report what is still recorded. A successful answer ends in Credited or Settle, which drop the
 * record and confirm the transaction. m_waiting holds the receipts whose delayed report is still
 * to come, so that both routes do not send the same one meanwhile.
 */
#include "services/PurchaseManager.h"

#include "core/Clock.h"
#include "core/Constants.h"
#include "core/DebugLog.h"
#include "net/APIManager.h"
#include "services/AwaitAnswer.h"
#include "state/UserManager.h"
#include "ui/UIManager.h"

namespace {

void Log(const QString& line)
{
    DebugLog::Write(QStringLiteral("[PurchaseManager] ") + line);
}

} // namespace

PurchaseManager::PurchaseManager(std::unique_ptr<InAppPurchasing> purchasing, SettingsStore& settings, QObject* parent)
    : QObject(parent)
    , m_purchasing(std::move(purchasing))
    , m_pending(settings)
{
    UserManager* user = UserManager::Instance();
    // An empty id means that nobody is logged in, so there is no player whose purchases could be
    // sent.
    connect(user, &UserManager::playerIdChanged, this, [this](const QString& playerId) {
        if (!playerId.isEmpty())
            SendPendingPurchases();
    });
    // A renewed registration does not by itself mean that a player is logged in, hence the check
    // of the id.
    connect(APIManager::Instance(), &APIManager::registrationRenewed, this, [this] {
        if (!UserManager::Instance()->PlayerId().isEmpty())
            SendPendingPurchases();
    });
}

PurchaseManager::~PurchaseManager() = default;

// Binds the record to the player logged in at this moment, because SendPendingPurchases picks
// records by player id. The card stays empty, which later routes the record to Send instead of
// SendCard.
void PurchaseManager::KeepPending(const StoreProduct& purchase, qint64 chips, qint64 diamonds,
                                  const QString& purchaseType)
{
    PendingPurchase pending;
    pending.playerId = UserManager::Instance()->PlayerId();
    pending.productId = purchase.id;
    pending.transactionId = purchase.transactionID;
    pending.receipt = purchase.receipt;
    pending.chips = chips;
    pending.diamonds = diamonds;
    pending.purchaseType = purchaseType;
    m_pending.Keep(pending);
    Log(QStringLiteral("kept pending: ") + purchase.id + QStringLiteral(" transaction ") + purchase.transactionID);
}

// The filled card routes a resend to SendCard. Chips, diamonds and purchase type are left unset,
// since the lucky draw request takes just the card and the receipt.
void PurchaseManager::KeepPendingCard(const StoreProduct& purchase, const QString& card)
{
    PendingPurchase pending;
    pending.playerId = UserManager::Instance()->PlayerId();
    pending.productId = purchase.id;
    pending.transactionId = purchase.transactionID;
    pending.receipt = purchase.receipt;
    pending.card = card;
    m_pending.Keep(pending);
    Log(QStringLiteral("kept pending: ") + purchase.id + QStringLiteral(" for card ") + card +
        QStringLiteral(" transaction ") + purchase.transactionID);
}

// Finds records by transaction but removes them by receipt. The confirmation does not depend on a
// record having been found; an empty transaction id confirms nothing.
void PurchaseManager::Settle(const QString& transactionId)
{
    for (const PendingPurchase& purchase : m_pending.All()) {
        if (purchase.transactionId != transactionId)
            continue;
        m_pending.Remove(purchase.receipt);
        Log(QStringLiteral("settled: transaction ") + transactionId);
    }
    if (!transactionId.isEmpty())
        m_purchasing->ConfirmPendingPurchase(transactionId);
}

// Fills just the four fields that Send reads and stores nothing itself, so a purchase that must
// survive a restart has to go through KeepPending first.
void PurchaseManager::InAppPurchase(qint64 chips, qint64 diamonds, const QString& purchaseType,
                                    const QString& purchaseReceipt)
{
    PendingPurchase purchase;
    purchase.chips = chips;
    purchase.diamonds = diamonds;
    purchase.purchaseType = purchaseType;
    purchase.receipt = purchaseReceipt;
    if (!purchaseReceipt.isEmpty())
        m_waiting.insert(purchaseReceipt);
    UIManager::Instance()->DisplayLoader(Constants::Message::PleaseWait);
    // A login at second 3 of the 5 finds the receipt in m_waiting and skips it. The mark is taken
    // off before sending, so that a report that fails can be picked up by SendPendingPurchases
    // again.
    Clock::Instance()->After(kReportDelaySeconds, this, [this, purchase] {
        m_waiting.remove(purchase.receipt);
        Send(purchase, true);
    });
}

void PurchaseManager::SendPendingPurchases()
{
    for (const PendingPurchase& purchase : m_pending.Of(UserManager::Instance()->PlayerId())) {
        if (m_waiting.contains(purchase.receipt))
            continue;
        Log(QStringLiteral("sending again: ") + purchase.productId + QStringLiteral(" transaction ") +
            purchase.transactionId);
        if (purchase.card.isEmpty())
            Send(purchase, false);
        else
            SendCard(purchase);
    }
}

// Both branches send the same request and differ in how the answer is handled. The callbacks keep
// just the receipt, from which Credited finds the transaction.
void PurchaseManager::Send(const PendingPurchase& purchase, bool playerWaits)
{
    const PendingAnswer<InAppPurchaseResponse> answer = APIManager::Instance()->store().InAppPurchase(
        purchase.chips, purchase.diamonds, purchase.purchaseType, purchase.receipt);
    const QString receipt = purchase.receipt;
    if (playerWaits) {
        AwaitAnswer(this, answer, [this, receipt](const EventResponse<InAppPurchaseResponse>& reply) {
            Credited(receipt, reply.result.chips, reply.result.diamonds);
            UIManager::Instance()->DisplayMessagePanel(reply.message);
        });
        return;
    }
    // Sent again without the player waiting: a refusal stays pending for the next time; a credit
    // is announced once, by the first answer that finds the purchase still pending.
    answer.OnAnswer(this, [this, receipt](const EventResponse<InAppPurchaseResponse>& reply) {
        if (!reply.IsSuccess()) {
            Log(QStringLiteral("still pending: ") + reply.message);
            return;
        }
        // Read before Credited removes the record. If two sends of one receipt both succeed, the
        // first answer reads true and shows the message, the second reads false and stays silent.
        const bool wasPending = m_pending.Contains(receipt);
        Credited(receipt, reply.result.chips, reply.result.diamonds);
        if (wasPending)
            UIManager::Instance()->DisplayMessagePanel(reply.message);
    });
}

void PurchaseManager::SendCard(const PendingPurchase& purchase)
{
    const QString transactionId = purchase.transactionId;
    const QString receipt = purchase.receipt;
    APIManager::Instance()
        ->miniGames()
        .JoinLuckyDrawGame(purchase.card, receipt)
        .OnAnswer(this, [this, transactionId, receipt](const EventResponse<JoinLuckyDrawGameResponse>& reply) {
            if (!reply.IsSuccess()) {
                Log(QStringLiteral("still pending: ") + reply.message);
                return;
            }
            // Must be read before Settle removes the record, or the message would not be shown.
            const bool wasPending = m_pending.Contains(receipt);
            Settle(transactionId);
            if (wasPending)
                UIManager::Instance()->DisplayMessagePanel(reply.message);
        });
}

// Takes the new totals, not amounts to add: with a balance of 1000 and an answer of 1500 the
// player has 1500, so a repeated answer does not add twice.
void PurchaseManager::Credited(const QString& receipt, qint64 chips, qint64 diamonds)
{
    UserManager* user = UserManager::Instance();
    user->SetChips(chips);
    user->SetDiamonds(static_cast<qint32>(diamonds));
    if (receipt.isEmpty())
        return;
    // Looked up before the removal, since the record links the receipt to its transaction. If an
    // earlier answer already removed it, the id stays empty and the store is not told again.
    QString transactionId;
    for (const PendingPurchase& purchase : m_pending.All()) {
        if (purchase.receipt == receipt)
            transactionId = purchase.transactionId;
    }
    if (m_pending.Remove(receipt))
        Log(QStringLiteral("credited: transaction ") + transactionId);
    if (!transactionId.isEmpty())
        m_purchasing->ConfirmPendingPurchase(transactionId);
}
