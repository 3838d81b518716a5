// The desktop purchase service against a small HTTP server standing in for the test store: the
// product list and its prices, the payment dialog's three answers, and purchases held pending
// until confirmed.
#include "support/TinyHttpServer.h"

#include "platform/InAppPurchasingDesktop.h"

#include <QNetworkAccessManager>
#include <QTest>

#include <memory>

namespace {

// An upper limit, not a delay: the QTRY macros return as soon as their condition holds, so the
// full time is spent only on a failure.
constexpr int kNetTimeoutMs = 20000;

// Records what the service reports; answers the purchases with `answer`.
struct Listener : StoreListener
{
    // A non-null controller is the sign the tests wait for to know that the products have loaded.
    void OnInitialized(StoreController* ready) override { controller = ready; }
    void OnInitializeFailed(const QString& reason) override { failures.append(reason); }
    PurchaseProcessingResult ProcessPurchase(const StoreProduct& purchase) override
    {
        purchases.append(purchase);
        return answer;
    }
    // Written as "id:reason", whereas a failed initialisation adds the bare reason, so one list
    // can tell the two apart.
    void OnPurchaseFailed(const StoreProduct& product, const QString& reason) override
    {
        failures.append(product.id + QLatin1Char(':') + reason);
    }

    StoreController* controller = nullptr;
    QStringList failures;
    QList<StoreProduct> purchases;
    // With Pending a delivered purchase stays open until it is confirmed; a test sets Complete to
    // have it finished on delivery.
    PurchaseProcessingResult answer = PurchaseProcessingResult::Pending;
};

const QByteArray kProducts = R"({"products":[
    {"productId":"com.velmora.chips.starter","title":"50,000 chips","price":"₹80.00","currency":"INR"},
    {"productId":"com.velmora.diamonds.pouch","title":"20 diamonds","price":"₹80.00","currency":"INR"}]})";

} // namespace

class TstPurchasingDesktop : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls this before every test function and every data row, so server bodies, recorded
    // requests and pending purchases do not carry over.
    void init()
    {
        server = std::make_unique<TinyHttpServer>();
        server->bodies.insert("/stand-in/store/products", kProducts);
        server->bodies.insert(
            "/stand-in/store/purchase",
            R"({"productId":"com.velmora.chips.starter","transactionId":"VT-1","receipt":"signed.receipt"})");
        network = std::make_unique<QNetworkAccessManager>();
        // The address is fetched through a callback into the server, and the network manager is
        // passed as a bare pointer, so both have to outlive the store.
        store = std::make_unique<InAppPurchasingDesktop>(network.get(), [this] { return server->Url(); });
        // Takes the place of the payment dialog: notes what the user would be shown, then gives
        // the answer held in choice.
        store->askPayment = [this](const QString& title, const QString& price,
                                   InAppPurchasingDesktop::PaymentAnswer answer) {
            asked.append(title + QLatin1Char(' ') + price);
            // The answer is queued, so it arrives only once the event loop runs, after
            // InitiatePurchase has returned. Until then the dialog counts as open. The choice is
            // copied at the moment of asking, and with the store as context the call is dropped if
            // the store is destroyed first.
            QMetaObject::invokeMethod(
                store.get(), [answer, choice = choice] { answer(choice); }, Qt::QueuedConnection);
        };
        asked.clear();
        choice = InAppPurchasingDesktop::PaymentChoice::Pay;
    }
    void cleanup()
    {
        // The store goes first because it uses the other two.
        store.reset();
        network.reset();
        server.reset();
    }

    void productsWithTheStoresPrices()
    {
        Listener listener;
        store->Initialize(&listener,
                          ConfigurationBuilder()
                              .AddProduct(QStringLiteral("com.velmora.chips.starter"), ProductType::Consumable)
                              .AddProduct(QStringLiteral("com.velmora.unknown"), ProductType::Consumable));
        QTRY_VERIFY_WITH_TIMEOUT(listener.controller, kNetTimeoutMs);
        const QList<StoreProduct> products = listener.controller->AllProducts();
        // Both requested products are listed, although the server knows only the first; the other
        // one is merely marked as not available.
        QCOMPARE(products.size(), 2);
        QCOMPARE(products.at(0).id, QStringLiteral("com.velmora.chips.starter"));
        QVERIFY(products.at(0).availableToPurchase);
        QCOMPARE(products.at(0).localizedPriceString, QStringLiteral("₹80.00"));
        QVERIFY(!products.at(1).availableToPurchase);
        // An id that was never requested gives null, unlike a requested one that the server does
        // not know.
        QVERIFY(!listener.controller->WithID(QStringLiteral("com.velmora.other")));
    }

    void initialisationFailures()
    {
        Listener none;
        // The server answers properly, but its list contains none of the requested ids.
        store->Initialize(
            &none, ConfigurationBuilder().AddProduct(QStringLiteral("com.velmora.unknown"), ProductType::Consumable));
        QTRY_COMPARE_WITH_TIMEOUT(none.failures, QStringList{InAppPurchasingDesktop::NoProductsAvailable},
                                  kNetTimeoutMs);
        // Replaces the product list set in init() with a body that is not JSON, which must be
        // reported with the other reason.
        server->bodies.insert("/stand-in/store/products", "not json");
        Listener down;
        store->Initialize(&down, ConfigurationBuilder().AddProduct(QStringLiteral("com.velmora.chips.starter"),
                                                                   ProductType::Consumable));
        QTRY_COMPARE_WITH_TIMEOUT(down.failures, QStringList{InAppPurchasingDesktop::PurchasingUnavailable},
                                  kNetTimeoutMs);
        QVERIFY(!down.controller);
    }

    void thePaymentDialogsAnswers_data()
    {
        // The choice travels as an int, so the enumeration needs no meta-type registration, and it
        // is cast back in the test.
        QTest::addColumn<int>("choice");
        QTest::addColumn<QString>("failure");
        QTest::newRow("cancel") << int(InAppPurchasingDesktop::PaymentChoice::Cancel)
                                << InAppPurchasingDesktop::UserCancelled;
        QTest::newRow("the failure switch")
            << int(InAppPurchasingDesktop::PaymentChoice::Fail) << InAppPurchasingDesktop::PaymentDeclined;
    }
    void thePaymentDialogsAnswers()
    {
        QFETCH(int, choice);
        QFETCH(QString, failure);
        this->choice = InAppPurchasingDesktop::PaymentChoice(choice);
        Listener listener;
        Ready(listener);
        listener.controller->InitiatePurchase(QStringLiteral("com.velmora.chips.starter"));
        QTRY_COMPARE_WITH_TIMEOUT(listener.failures,
                                  QStringList{QStringLiteral("com.velmora.chips.starter:") + failure}, kNetTimeoutMs);
        QCOMPARE(asked, QStringList{QStringLiteral("50,000 chips ₹80.00")});
        QVERIFY(listener.purchases.isEmpty());
        // Without payment the server must not see a purchase request at all; the product request
        // from Ready() is expected.
        for (const TinyHttpServer::Request& request : server->requests)
            QVERIFY(!request.path.startsWith("/stand-in/store/purchase"));
    }

    void aPaymentIsDeliveredAndHeldUntilConfirmed()
    {
        Listener listener;
        Ready(listener);
        listener.controller->InitiatePurchase(QStringLiteral("com.velmora.chips.starter"));
        // A second purchase while the dialog is open is refused.
        listener.controller->InitiatePurchase(QStringLiteral("com.velmora.chips.starter"));
        // Compared without waiting: the refusal is reported during the second call, while the
        // queued answer to the first is still outstanding.
        QCOMPARE(listener.failures, QStringList{QStringLiteral("com.velmora.chips.starter:") +
                                                InAppPurchasingDesktop::ExistingPurchasePending});
        // Waiting runs the event loop, which delivers the queued Pay answer and then the server's
        // reply.
        QTRY_COMPARE_WITH_TIMEOUT(listener.purchases.size(), 1, kNetTimeoutMs);
        QCOMPARE(listener.purchases.front().receipt, QStringLiteral("signed.receipt"));
        QCOMPARE(listener.purchases.front().transactionID, QStringLiteral("VT-1"));
        // The product list was fetched earlier, so the last request is the purchase. The reference
        // is used only before the next purchase adds another request.
        const TinyHttpServer::Request& paid = server->requests.back();
        QCOMPARE(paid.method, QByteArray("POST"));
        QCOMPARE(paid.body, QByteArray("productId=com.velmora.chips.starter"));
        // The listener answered Pending, so the transaction is held under the id the server gave.
        QCOMPARE(store->PendingTransactions(), QSet<QString>{QStringLiteral("VT-1")});
        QCOMPARE(listener.controller->WithID(QStringLiteral("com.velmora.chips.starter"))->receipt,
                 QStringLiteral("signed.receipt"));
        // Confirming takes the id of the transaction, not that of the product.
        store->ConfirmPendingPurchase(QStringLiteral("VT-1"));
        QVERIFY(store->PendingTransactions().isEmpty());

        // Answered "complete", a purchase is consumed at once.
        listener.answer = PurchaseProcessingResult::Complete;
        listener.controller->InitiatePurchase(QStringLiteral("com.velmora.chips.starter"));
        // The count includes the first purchase, so 2 means one new delivery. The server sends
        // VT-1 again, and this time nothing may be held.
        QTRY_COMPARE_WITH_TIMEOUT(listener.purchases.size(), 2, kNetTimeoutMs);
        QVERIFY(store->PendingTransactions().isEmpty());
    }

    void aForgottenListenerHearsNothing()
    {
        Listener listener;
        store->Initialize(&listener, ConfigurationBuilder().AddProduct(QStringLiteral("com.velmora.chips.starter"),
                                                                       ProductType::Consumable));
        // Called before the event loop has run, so the reply cannot have been handled yet.
        store->Forget(&listener);
        // The request still goes out. Waiting for it shows that the silence checked below is not
        // simply due to nothing having been sent.
        QTRY_COMPARE_WITH_TIMEOUT(server->requests.size(), 1, kNetTimeoutMs);
        // Leaves time for the reply to come back, since a call that must not happen can only be
        // checked after a pause.
        QTest::qWait(50);
        QVERIFY(!listener.controller);
        QVERIFY(listener.failures.isEmpty());
    }

private:
    // Brings the store to the point where purchases are possible, with the starter pack as its
    // only product.
    void Ready(Listener& listener)
    {
        store->Initialize(&listener, ConfigurationBuilder().AddProduct(QStringLiteral("com.velmora.chips.starter"),
                                                                       ProductType::Consumable));
        QTRY_VERIFY_WITH_TIMEOUT(listener.controller, kNetTimeoutMs);
    }

    std::unique_ptr<TinyHttpServer> server;
    std::unique_ptr<QNetworkAccessManager> network;
    std::unique_ptr<InAppPurchasingDesktop> store;
    QStringList asked;
    // Set back to Pay by init(), so a test changes it only to cancel or fail.
    InAppPurchasingDesktop::PaymentChoice choice = InAppPurchasingDesktop::PaymentChoice::Pay;
};

// Unlike a guiless main, this creates a GUI or widgets application when those modules are linked.
QTEST_MAIN(TstPurchasingDesktop)
#include "tst_purchasing_desktop.moc"
