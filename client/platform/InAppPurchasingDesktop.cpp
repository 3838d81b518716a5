/*
 * Runs purchases against the game server's test store: fetch the products, ask the person to pay,
 * post the purchase and deliver the receipt. Each Initialize makes a Controller, through which the
 * listener looks up products and starts purchases; m_controllers maps a listener to its latest
 * one. Reply handlers hold the controller by shared pointer and check it against that map again,
 * since a listener may initialise again or be forgotten during a round trip. A delivered
 * transaction sits in m_pending until ProcessPurchase answers Complete or ConfirmPendingPurchase
 * is called.
 */
#include "platform/InAppPurchasingDesktop.h"

#include "core/DebugLog.h"
#include "core/json/JsonValue.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QUrl>
#include <QUrlQuery>

namespace {

QString Text(const JsonValue& object, std::string_view key)
{
    const std::optional<JsonValue> found = object.Find(key);
    return found ? found->Text() : QString();
}

void Log(const QString& line)
{
    DebugLog::Write(QStringLiteral("[TestStore] ") + line);
}

} // namespace

// One connection of a listener to the store. It must be owned by a shared_ptr, since
// InitiatePurchase uses shared_from_this to keep it alive while a payment runs, even if the map
// drops it meanwhile. Once the store is destroyed, InitiatePurchase does nothing.
class InAppPurchasingDesktop::Controller : public StoreController,
                                           public std::enable_shared_from_this<InAppPurchasingDesktop::Controller>
{
public:
    Controller(InAppPurchasingDesktop* store, StoreListener* listener)
        : store(store)
        , listener(listener)
    { }

    QList<StoreProduct> AllProducts() const override { return products; }
    std::optional<StoreProduct> WithID(const QString& id) const override
    {
        for (const StoreProduct& product : products) {
            if (product.id == id)
                return product;
        }
        return std::nullopt;
    }
    void InitiatePurchase(const QString& productId) override
    {
        if (store)
            store->Purchase(shared_from_this(), productId);
    }

    QPointer<InAppPurchasingDesktop> store;
    StoreListener* listener;
    QList<StoreProduct> products;
};

InAppPurchasingDesktop::InAppPurchasingDesktop(QNetworkAccessManager* network, std::function<QString()> baseUrl,
                                               QObject* parent)
    : QObject(parent)
    , m_network(network)
    , m_baseUrl(std::move(baseUrl))
{ }

InAppPurchasingDesktop::~InAppPurchasingDesktop() = default;

// A forgotten listener looks up a null pointer, which never equals a non-null controller, so late
// replies for it are dropped.
bool InAppPurchasingDesktop::IsCurrent(const std::shared_ptr<Controller>& controller) const
{
    return controller && m_controllers.value(controller->listener) == controller;
}

StoreListener* InAppPurchasingDesktop::ListenerOf(const std::shared_ptr<Controller>& controller) const
{
    return controller && m_controllers.contains(controller->listener) ? controller->listener : nullptr;
}

void InAppPurchasingDesktop::Initialize(StoreListener* listener, const ConfigurationBuilder& builder)
{
    if (!listener)
        return;
    auto controller = std::make_shared<Controller>(this, listener);
    // Replacing the entry before the request is sent makes the reply to an earlier Initialize fail
    // IsCurrent and end silently.
    m_controllers.insert(listener, controller);
    if (!m_network) {
        listener->OnInitializeFailed(PurchasingUnavailable);
        return;
    }
    QNetworkReply* reply =
        m_network->get(QNetworkRequest(QUrl(m_baseUrl() + QStringLiteral("/stand-in/store/products"))));
    // Copied because the builder is only a reference and the reply arrives after this call
    // returns.
    const QStringList ids = builder.ProductIds();
    connect(reply, &QNetworkReply::finished, this, [this, reply, controller, ids] {
        reply->deleteLater();
        if (!IsCurrent(controller))
            return;
        const std::optional<JsonValue> answer = JsonValue::Parse(reply->readAll());
        const std::optional<JsonValue> list = answer ? answer->Find("products") : std::nullopt;
        if (reply->error() != QNetworkReply::NoError || !list || !list->IsArray()) {
            Log(QStringLiteral("the product list could not be read: ") + reply->errorString());
            controller->listener->OnInitializeFailed(PurchasingUnavailable);
            return;
        }
        QHash<QString, StoreProduct> known;
        for (std::size_t i = 0; i < list->Size(); ++i) {
            const JsonValue entry = list->At(i);
            if (!entry.IsObject())
                continue;
            StoreProduct product;
            product.id = Text(entry, "productId");
            product.storeSpecificId = product.id;
            product.availableToPurchase = true;
            product.localizedPriceString = Text(entry, "price");
            product.localizedTitle = Text(entry, "title");
            known.insert(product.id, product);
        }
        bool anyAvailable = false;
        for (const QString& id : ids) {
            // An id the server did not list gets a default product, which is not available, so it
            // stays in the list but cannot be bought. With "a" and "b" configured and only "b"
            // listed, "a" is unavailable, "b" is available and initialisation succeeds.
            StoreProduct product = known.value(id);
            product.id = id;
            product.storeSpecificId = id;
            anyAvailable = anyAvailable || product.availableToPurchase;
            controller->products.append(product);
        }
        if (!anyAvailable) {
            controller->listener->OnInitializeFailed(NoProductsAvailable);
            return;
        }
        controller->listener->OnInitialized(controller.get());
    });
}

void InAppPurchasingDesktop::Forget(StoreListener* listener)
{
    m_controllers.remove(listener);
}

void InAppPurchasingDesktop::Purchase(const std::shared_ptr<Controller>& controller, const QString& productId)
{
    if (!IsCurrent(controller))
        return;
    std::optional<StoreProduct> product = controller->WithID(productId);
    // For an unknown id both id fields are filled and the rest keeps its defaults, so the failure
    // still names what was asked for.
    StoreProduct asked = product.value_or(StoreProduct{productId, productId});
    if (!product || !product->availableToPurchase) {
        controller->listener->OnPurchaseFailed(asked, ProductUnavailable);
        return;
    }
    if (m_paying || !askPayment) {
        controller->listener->OnPurchaseFailed(asked, m_paying ? ExistingPurchasePending : PurchasingUnavailable);
        return;
    }
    // Set before asking, so that an answer given inside askPayment can clear it. The flag covers
    // the whole store: a purchase by another listener is also turned down meanwhile.
    m_paying = true;
    QPointer<InAppPurchasingDesktop> self(this);
    askPayment(asked.localizedTitle, asked.localizedPriceString, [self, controller, asked](PaymentChoice choice) {
        if (!self)
            return;
        if (choice != PaymentChoice::Pay) {
            // Cleared before the listener is told, so it can start another purchase from
            // OnPurchaseFailed.
            self->m_paying = false;
            if (StoreListener* listener = self->ListenerOf(controller))
                listener->OnPurchaseFailed(asked, choice == PaymentChoice::Cancel ? UserCancelled : PaymentDeclined);
            return;
        }
        QUrlQuery form;
        form.addQueryItem(QStringLiteral("productId"), asked.id);
        QNetworkRequest request(QUrl(self->m_baseUrl() + QStringLiteral("/stand-in/store/purchase")));
        request.setHeader(QNetworkRequest::ContentTypeHeader, QStringLiteral("application/x-www-form-urlencoded"));
        QNetworkReply* reply = self->m_network->post(request, form.toString(QUrl::FullyEncoded).toUtf8());
        connect(reply, &QNetworkReply::finished, self, [self, reply, controller, asked] {
            reply->deleteLater();
            self->m_paying = false;
            const std::optional<JsonValue> answer = JsonValue::Parse(reply->readAll());
            StoreProduct bought = asked;
            if (answer) {
                bought.receipt = Text(*answer, "receipt");
                bought.transactionID = Text(*answer, "transactionId");
            }
            // A payment counts only with no network error and both a receipt and a transaction id.
            if (reply->error() != QNetworkReply::NoError || bought.receipt.isEmpty() ||
                bought.transactionID.isEmpty()) {
                Log(QStringLiteral("the payment was not taken: ") + reply->errorString());
                if (StoreListener* listener = self->ListenerOf(controller))
                    listener->OnPurchaseFailed(asked, PurchasingUnavailable);
                return;
            }
            self->Deliver(controller, bought);
        });
    });
}

void InAppPurchasingDesktop::Deliver(const std::shared_ptr<Controller>& controller, StoreProduct product)
{
    Log(QStringLiteral("paid: ") + product.id + QStringLiteral(" transaction ") + product.transactionID);
    // The paid purchase stays unconsumed until its listener says it is complete.
    m_pending.insert(product.transactionID);
    // When the listener was forgotten during the payment, the transaction stays in m_pending and
    // nobody is told.
    StoreListener* listener = ListenerOf(controller);
    if (!listener)
        return;
    // This is the listener's latest connection, perhaps newer than the one that started the
    // purchase; its list is empty until its own product reply arrives.
    for (StoreProduct& known : m_controllers.value(listener)->products) {
        if (known.id == product.id) {
            known.receipt = product.receipt;
            known.transactionID = product.transactionID;
        }
    }
    // The transaction is already in m_pending, so the listener may confirm it inside
    // ProcessPurchase; a Complete answer then finds nothing left to remove.
    if (listener->ProcessPurchase(product) == PurchaseProcessingResult::Complete)
        ConfirmPendingPurchase(product.transactionID);
}

void InAppPurchasingDesktop::ConfirmPendingPurchase(const QString& transactionId)
{
    // remove tells whether the id was present, so a repeated confirmation logs nothing.
    if (m_pending.remove(transactionId))
        Log(QStringLiteral("consumed: transaction ") + transactionId);
}
