// Purchases are never lost: each one stays pending in the settings folder from the store's
// report until the server answers "success"; only then does the store hear "complete". A refused
// answer, a lost connection or a killed app leaves it pending, and it is credited once after the
// next login or connection; several wait side by side.
#include "StoreFixture.h"

#include "shell/LuckyCardPurchases.h"

#include <QtTest>

#include <memory>

class TstPendingPurchases : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        DebugLog::SetEnabled(true);
        DebugLog::SetEcho(false);
        f = std::make_unique<StoreFixture>();
        f->OpenReadyChipStore();
        pack = f->store->IAPChipsJSONList.at(1);
    }
    void cleanup() { f.reset(); }

    void keptPendingUntilSuccessOnly()
    {
        Buy(QStringLiteral("t1"));
        QCOMPARE(f->purchases->Pending().All().size(), 1);
        const PendingPurchase kept = f->purchases->Pending().All().front();
        QCOMPARE(kept.playerId, QStringLiteral("p1"));
        QCOMPARE(kept.productId, pack.inAppPurchaseAndroidId);
        QCOMPARE(kept.transactionId, QStringLiteral("t1"));
        QCOMPARE(kept.receipt, QStringLiteral("receipt-t1"));
        QCOMPARE(kept.chips, pack.newChips);
        f->clock.Advance(5.0);
        QVERIFY(f->purchasing->confirmed.isEmpty());
        QVERIFY(f->Credit(500, 1));
        QVERIFY(f->purchases->Pending().All().isEmpty());
        QCOMPARE(f->purchasing->confirmed, QStringList{QStringLiteral("t1")});
        QVERIFY(!f->settings->HasKey(Constants::SettingsKeys::PendingPurchases));
    }

    void aRefusalStaysPendingAndIsCreditedAfterTheNextLogin()
    {
        Buy(QStringLiteral("t1"));
        f->clock.Advance(5.0);
        QVERIFY(f->Fail(QStringLiteral("InAppPurchase"), QStringLiteral("Something went wrong. Please try again.")));
        QVERIFY(f->DialogShows(QStringLiteral("Something went wrong. Please try again.")));
        QCOMPARE(f->purchases->Pending().All().size(), 1);
        QVERIFY(f->purchasing->confirmed.isEmpty());

        LogInAgain();
        QCOMPARE(f->Sent(QStringLiteral("InAppPurchase")), 2);
        COMPARE_JSON(f->LastPayload(QStringLiteral("InAppPurchase"))["purchaseReceipt"], Json("receipt-t1"));
        QVERIFY(f->Credit(900, 3, QStringLiteral("Thank you!")));
        QCOMPARE(f->net.user.Chips(), 900);
        QVERIFY(f->purchases->Pending().All().isEmpty());
        QCOMPARE(f->purchasing->confirmed, QStringList{QStringLiteral("t1")});
        LogInAgain();
        QCOMPARE(f->Sent(QStringLiteral("InAppPurchase")), 2);
    }

    void aLostConnectionIsSentAgainOnceConnected()
    {
        Buy(QStringLiteral("t1"));
        f->clock.Advance(5.0);
        // No answer: the connection went down; on the renewed registration it is sent again.
        f->Connect();
        QVERIFY(f->Succeed(QStringLiteral("UpdatePlayerSocket")));
        QVERIFY(f->Succeed(QStringLiteral("ReconnectCommon")));
        QCOMPARE(f->Sent(QStringLiteral("InAppPurchase")), 2);
        // Both answers come: the purchase is credited and announced once.
        QVERIFY(f->Credit(700, 0, QStringLiteral("Thank you!")));
        QVERIFY(f->Credit(700, 0, QStringLiteral("This purchase has already been credited.")));
        QVERIFY(f->purchases->Pending().All().isEmpty());
        QCOMPARE(f->purchasing->confirmed.count(QStringLiteral("t1")), 1);
        QVERIFY(f->DialogShows(QStringLiteral("Thank you!")));
    }

    void aKilledAppSendsItAfterTheNextLogin()
    {
        Buy(QStringLiteral("t1"));
        f->clock.Advance(2.0);
        // The app dies in the wait; a new run over the same settings folder logs in.
        f->purchases.reset();
        f->MakePurchases();
        f->clock.Advance(5.0);
        QCOMPARE(f->Sent(QStringLiteral("InAppPurchase")), 0);
        LogInAgain();
        QCOMPARE(f->Sent(QStringLiteral("InAppPurchase")), 1);
        QVERIFY(f->Credit(1200, 0));
        QVERIFY(f->purchases->Pending().All().isEmpty());
        QCOMPARE(f->purchasing->confirmed, QStringList{QStringLiteral("t1")});
    }

    void twoPurchasesInOneWaitAreBothCredited()
    {
        Buy(QStringLiteral("t1"));
        f->clock.Advance(2.0);
        Buy(QStringLiteral("t2"));
        QCOMPARE(f->purchases->Pending().All().size(), 2);
        f->clock.Advance(3.0);
        QCOMPARE(f->Sent(QStringLiteral("InAppPurchase")), 1);
        f->clock.Advance(2.0);
        const QList<Json> sent = StoreFixture::Payloads(f->Root(), QStringLiteral("InAppPurchase"));
        QCOMPARE(sent.size(), 2);
        COMPARE_JSON(sent.at(0)["purchaseReceipt"], Json("receipt-t1"));
        COMPARE_JSON(sent.at(1)["purchaseReceipt"], Json("receipt-t2"));
        QVERIFY(f->Credit(100, 0));
        QVERIFY(f->Credit(200, 0));
        QCOMPARE(f->net.user.Chips(), 200);
        QVERIFY(f->purchases->Pending().All().isEmpty());
        QCOMPARE(f->purchasing->confirmed, (QStringList{QStringLiteral("t1"), QStringLiteral("t2")}));
    }

    void anotherPlayersPurchaseWaitsForItsOwner()
    {
        Buy(QStringLiteral("t1"));
        f->clock.Advance(5.0);
        QVERIFY(f->Fail(QStringLiteral("InAppPurchase"), QStringLiteral("down")));
        f->net.user.SetPlayerId(QString());
        f->net.user.SetPlayerId(QStringLiteral("p2"));
        QCOMPARE(f->Sent(QStringLiteral("InAppPurchase")), 1);
        f->net.user.SetPlayerId(QStringLiteral("p1"));
        QCOMPARE(f->Sent(QStringLiteral("InAppPurchase")), 2);
    }

    void aPurchaseOfAPackNoLongerShownIsStillReported()
    {
        f->purchasing->Deliver(&f->store->Store(), QStringLiteral("com.velmora.diamonds.box"), QStringLiteral("t9"));
        QCOMPARE(f->purchases->Pending().All().size(), 1);
        f->clock.Advance(5.0);
        COMPARE_JSON(f->LastPayload(QStringLiteral("InAppPurchase"))["purchaseReceipt"], Json("receipt-t9"));
    }

    // A bought lucky card waits with its card: sent again as "JoinLuckyDrawGame" after the next
    // login until the server takes it, and only then confirmed to the store.
    void aBoughtLuckyCardIsTakenAfterTheNextLoginAndOnlyThenCompleted()
    {
        const QString product = QStringLiteral("com.velmora.luckycardgame");
        const QString nsp = QStringLiteral("/lucky_draw");
        LuckyCardPurchases cards;
        QString price;
        cards.Initialize(product, [&](const QString& shown) { price = shown; }, [] {});
        f->purchasing->Ready(&cards);
        QCOMPARE(price, QStringLiteral("₹100.00"));
        QString delivered;
        cards.Buy(product, QStringLiteral("KH"), [&](const QString& id, const QString&) { delivered = id; }, [] {});
        QCOMPARE(f->purchasing->started, QStringList{product});
        QCOMPARE(f->purchasing->Deliver(&cards, product, QStringLiteral("t7")), PurchaseProcessingResult::Pending);
        QCOMPARE(delivered, QStringLiteral("t7"));
        QCOMPARE(f->purchases->Pending().All().front().card, QStringLiteral("KH"));

        // The run ends before the card was taken; the next one takes it after the login.
        f->purchases.reset();
        f->MakePurchases();
        LogInAgain();
        QCOMPARE(f->Sent(QStringLiteral("JoinLuckyDrawGame"), nsp), 1);
        const Json join = f->LastPayload(QStringLiteral("JoinLuckyDrawGame"), nsp);
        COMPARE_JSON(join["card"], Json("KH"));
        COMPARE_JSON(join["purchaseReceipt"], Json("receipt-t7"));
        QCOMPARE(f->Sent(QStringLiteral("InAppPurchase")), 0);
        QVERIFY(f->Fail(QStringLiteral("JoinLuckyDrawGame"), QStringLiteral("Please try again."), nsp));
        QVERIFY(f->purchasing->confirmed.isEmpty());
        QCOMPARE(f->purchases->Pending().All().size(), 1);

        LogInAgain();
        QVERIFY(f->Succeed(QStringLiteral("JoinLuckyDrawGame"), Json::object(), nsp));
        QVERIFY(f->purchases->Pending().All().isEmpty());
        QCOMPARE(f->purchasing->confirmed, QStringList{QStringLiteral("t7")});
    }

private:
    void Buy(const QString& transaction)
    {
        QCOMPARE(f->purchasing->Deliver(&f->store->Store(), pack.inAppPurchaseAndroidId, transaction),
                 PurchaseProcessingResult::Pending);
    }
    // A login of the same player again (the session gets its id anew).
    void LogInAgain()
    {
        f->net.user.SetPlayerId(QString());
        f->net.user.SetPlayerId(QStringLiteral("p1"));
    }

    std::unique_ptr<StoreFixture> f;
    InAppPurchaseProduct pack;
};

QTEST_MAIN(TstPendingPurchases)
#include "tst_pending_purchases.moc"
