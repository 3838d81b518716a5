// The chip store, the special offers and the flash sale over a faked purchase service: filling
// the rows, the tabs, the store's prices, the checks before a purchase, the report after the
// 5-second wait, and the lobby's and table's ways in.
#include "StoreFixture.h"

#include "store/InAppPurchaseCatalogue.h"
#include "ui/ChipStoreEntrance.h"

#include <QtTest>

#include <memory>

// Drives the three store panels through the path a purchase takes: a panel hands its product ids
// to the fake service, the test declares the service ready, a row's buy button starts a purchase,
// and a delivered purchase is reported to the server after a wait. The service, the clock and the
// server's answers move only when a test tells them to, so the state between two steps can be
// checked. Order matters: buying before Ready() is refused, and confirmation follows the server's
// answer. The metatype declaration lets whole packs be columns of a data table.
Q_DECLARE_METATYPE(InAppPurchaseProduct)

namespace {

// Id, title, picture and price are the same for each pack, so rows differ only by their amounts
// and the offer flag. A former amount left at 0 means there is none to show.
InAppPurchaseProduct Pack(qint64 newChips, qint64 newDiamonds, bool special, qint64 oldChips = 0,
                          qint64 oldDiamonds = 0)
{
    InAppPurchaseProduct pack;
    pack.img = QStringLiteral("image://chips/500");
    pack.inAppPurchaseAndroidId = QStringLiteral("com.velmora.test");
    pack.chips = QStringLiteral("Pack title");
    pack.newChips = newChips;
    pack.newDiamonds = newDiamonds;
    pack.oldChips = oldChips;
    pack.oldDiamonds = oldDiamonds;
    pack.price = QStringLiteral("₹ 80");
    pack.isSpecialOffer = special;
    pack.isPurchaseType = QStringLiteral("chips");
    return pack;
}

// Keeps the order and any duplicates, so comparing with the configured list checks the sequence of
// the ids as well as their presence.
QStringList Ids(const QList<InAppPurchaseProduct>& packs)
{
    QStringList ids;
    for (const InAppPurchaseProduct& pack : packs)
        ids.append(pack.inAppPurchaseAndroidId);
    return ids;
}

// One offer in the shape the server's answer carries it. The bonus text is empty and the plus sign
// off, so offers built here differ only in id and amounts.
Json OfferJson(const char* id, qint64 newChips, qint64 newDiamonds, qint64 oldChips, qint64 oldDiamonds)
{
    return Json{{"inAppPurchaseAndroidId", id}, {"chips", "offer"},           {"extraChips", ""},
                {"oldChips", oldChips},         {"oldDiamonds", oldDiamonds}, {"newChips", newChips},
                {"newDiamonds", newDiamonds},   {"price", "₹ 160"},           {"isSpecialOffer", true},
                {"isPlusSign", false},          {"isPurchaseType", "chips"}};
}

} // namespace

// Each test and data row gets its own StoreFixture, so the counts of requests, initializations and
// started purchases begin at zero.
class TstChipStore : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        // The log is shared by the whole process and not owned by the fixture. It is cleared
        // before the fixture is built, so a line left by an earlier test cannot satisfy a check
        // here.
        DebugLog::SetEnabled(true);
        DebugLog::SetEcho(false);
        DebugLog::Clear();
        f = std::make_unique<StoreFixture>();
    }
    void cleanup() { f.reset(); }

    // The offer flag decides the title: an ordinary pack shows its own text, an offer shows its
    // new amount. Diamonds take precedence over chips for the picture, and in an offer for the
    // amounts too.
    void rowFilling_data()
    {
        QTest::addColumn<InAppPurchaseProduct>("pack");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("picture");
        QTest::addColumn<QString>("oldQuantity");

        const QString chip = QStringLiteral("image://chips/500");
        const QString diamond = StockPictures::spriteDiamond;
        QTest::newRow("chips pack: its text") << Pack(250000, 0, false) << "Pack title" << chip << "";
        QTest::newRow("diamond-only pack: the diamond picture, its text")
            << Pack(0, 70, false) << "Pack title" << diamond << "";
        // Amounts from one lakh (100,000) are shortened: 500,000 / 100,000 gives "5 L" and the
        // former 200,000 gives "2 L".
        QTest::newRow("offer of chips: the amount, former chips")
            << Pack(500000, 0, true, 200000) << "5 L" << chip << "2 L";
        // The million chips and the former 400,000 appear nowhere in the labels: with 50 new and
        // 20 former diamonds, the row shows "50" and "20".
        QTest::newRow("offer with both former amounts: the diamonds")
            << Pack(1000000, 50, true, 400000, 20) << "50" << diamond << "20";
        // 75,000 is below a lakh and is written out in full; the former amount of 0 leaves an
        // empty label instead of "0".
        QTest::newRow("offer with no former amount") << Pack(75000, 0, true) << "75,000" << chip << "";
    }
    void rowFilling()
    {
        QFETCH(InAppPurchaseProduct, pack);
        InAppPurchaseItemRowObject row;
        row.SetData(pack);
        QFETCH(QString, title);
        QFETCH(QString, picture);
        QFETCH(QString, oldQuantity);
        QCOMPARE(row.txtTitle->text(), title);
        QCOMPARE(row.Title(), title);
        QCOMPARE(row.imgItem->picture(), picture);
        QCOMPARE(row.txtOldQuantity->text(), oldQuantity);
        QCOMPARE(row.txtPrice->text(), QStringLiteral("₹ 80"));
        // The accessors keep the plain numbers even where the label is shortened, as in 500000
        // beside "5 L". The purchase report needs these numbers.
        QCOMPARE(row.Chips(), pack.newChips);
        QCOMPARE(row.Diamonds(), pack.newDiamonds);
        QCOMPARE(row.PurchaseType(), QStringLiteral("chips"));
    }

    // The "free" and plus labels appear together, and only when the pack has a bonus text and also
    // asks for the plus sign. The first case shows that the flag alone is not enough, the second
    // that the text alone is not.
    void bonusLabels()
    {
        struct Case
        {
            const char* extra;
            bool plus;
            bool free;
            bool plusShown;
        };
        for (const Case& c : {Case{"", true, false, false}, Case{"25% EXTRA", false, false, false},
                              Case{"25% EXTRA", true, true, true}}) {
            InAppPurchaseProduct pack = Pack(50000, 0, false);
            pack.extraChips = QString::fromUtf8(c.extra);
            pack.isPlusSign = c.plus;
            InAppPurchaseItemRowObject row;
            row.SetData(pack);
            QCOMPARE(row.txtExtraChips->text(), pack.extraChips);
            QCOMPARE(row.txtFree->visible(), c.free);
            QCOMPARE(row.txtPlus->visible(), c.plusShown);
        }
    }

    // Changing between chips and diamonds replaces the rows and configures the service again with
    // the new tab's ids, which drops the earlier ready state.
    void tabsRebuildTheRowsAndTheService()
    {
        f->store->OpenChipsPanel();
        QVERIFY(f->store->IsShown());
        QCOMPARE(f->store->IAPObjectList->count(), f->store->IAPChipsJSONList.size());
        // The fake keeps its records by listener, so this reads what this panel asked for and not
        // what another panel did.
        QCOMPARE(f->purchasing->configured[&f->store->Store()], Ids(f->store->IAPChipsJSONList));
        QVERIFY(f->store->imgChipsIAPHighlight->visible());

        // A QPointer turns null when its object is destroyed, which lets the test see that the old
        // row is really gone after the tab changes.
        QPointer<InAppPurchaseItemRowObject> chipRow = f->Row(f->store->IAPObjectList, 0);
        f->store->btnDiamondIAP->tap();
        QCOMPARE(f->store->IAPObjectList->count(), f->store->IAPDiamondsJSONList.size());
        for (int i = 0; i < f->store->IAPObjectList->count(); ++i) {
            QVERIFY(f->Row(f->store->IAPObjectList, i)->data.newDiamonds > 0);
            QCOMPARE(f->Row(f->store->IAPObjectList, i)->imgItem->picture(), StockPictures::spriteDiamond);
        }
        // Objects released with deleteLater() wait for the event loop, and none is running inside
        // a test function. Sending the deferred deletions by hand destroys the old rows now.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!chipRow);
        QCOMPARE(f->purchasing->configured[&f->store->Store()], Ids(f->store->IAPDiamondsJSONList));
        // One initialization came from opening the panel and one from the diamonds tab.
        QCOMPARE(f->purchasing->initializations[&f->store->Store()], 2);
        QVERIFY(!f->store->IsInitialized());
        QVERIFY(f->store->imgDiamondIAPHighlight->visible() && !f->store->imgChipsIAPHighlight->visible());

        // The bundles tab moves the highlight only.
        f->store->btnBundleIAP->tap();
        QVERIFY(f->store->imgBundleIAPHighlight->visible() && !f->store->imgDiamondIAPHighlight->visible());
        // The rows are still the diamond packs and the count of initializations stays at 2, so
        // this tab neither rebuilds nor reconnects.
        QCOMPARE(f->store->IAPObjectList->count(), f->store->IAPDiamondsJSONList.size());
        QCOMPARE(f->purchasing->initializations[&f->store->Store()], 2);
    }

    // Rows start with the catalogue's price and take the store's localized one when the service
    // answers, but only for products it can sell.
    void pricesFromTheStoreOnceItAnswers()
    {
        f->store->OpenChipsPanel();
        for (int i = 0; i < f->store->IAPObjectList->count(); ++i)
            QCOMPARE(f->Row(f->store->IAPObjectList, i)->txtPrice->text(), f->store->IAPChipsJSONList.at(i).price);
        const QString unavailable = f->store->IAPChipsJSONList.at(1).inAppPurchaseAndroidId;
        // Ready() prices by position and counts the unavailable product too: index 0 gets ₹100.00,
        // index 1 would be ₹200.00 but keeps its catalogue price, and index 2 gets ₹300.00.
        f->purchasing->Ready(&f->store->Store(), {unavailable});
        QVERIFY(DebugLog::Lines().contains(QStringLiteral("OnInitialized: PASS")));
        QCOMPARE(f->Row(f->store->IAPObjectList, 0)->txtPrice->text(), QStringLiteral("₹100.00"));
        QCOMPARE(f->Row(f->store->IAPObjectList, 1)->txtPrice->text(), f->store->IAPChipsJSONList.at(1).price);
        QCOMPARE(f->Row(f->store->IAPObjectList, 2)->txtPrice->text(), QStringLiteral("₹300.00"));
        // The accessor has to follow the label, so the row does not go on reporting the
        // catalogue's price.
        QCOMPARE(f->Row(f->store->IAPObjectList, 2)->Price(), QStringLiteral("₹300.00"));

        // The failure is handed straight to the listener, since the fake's Ready() only ever
        // reports success.
        f->store->Store().OnInitializeFailed(QStringLiteral("NoProductsAvailable"));
        QVERIFY(DebugLog::Lines().contains(
            QStringLiteral("OnInitializeFailed InitializationFailureReason:NoProductsAvailable")));
    }

    // Goes through the refusals in the order the code meets them: service not ready, product not
    // purchasable, then a purchase that starts and is cancelled.
    void buyingChecksAndLogs()
    {
        f->store->OpenChipsPanel();
        const QString first = f->store->IAPChipsJSONList.at(0).inAppPurchaseAndroidId;
        f->Row(f->store->IAPObjectList, 0)->btnBuy->tap();
        QVERIFY(DebugLog::Lines().contains(QStringLiteral("BuyProductID FAIL. Not initialized.")));
        QVERIFY(f->purchasing->started.isEmpty());

        f->purchasing->Ready(&f->store->Store(), {f->store->IAPChipsJSONList.at(1).inAppPurchaseAndroidId});
        // Clearing here makes the count of 2 below cover just the next two attempts.
        DebugLog::Clear();
        f->Row(f->store->IAPObjectList, 1)->btnBuy->tap();
        // An id the service never heard of is refused with the same log line as the known but
        // unavailable product at index 1.
        f->store->BuyConsumable(QStringLiteral("com.velmora.unknown"));
        QCOMPARE(DebugLog::Lines().count(QStringLiteral("BuyProductID: FAIL. Not purchasing product, either is not "
                                                        "found or is not available for purchase")),
                 2);
        QVERIFY(f->purchasing->started.isEmpty());

        f->Row(f->store->IAPObjectList, 0)->btnBuy->tap();
        // Only the product at index 0 reached the service, which shows that both refusals stopped
        // before InitiatePurchase().
        QCOMPARE(f->purchasing->started, QStringList{first});
        QVERIFY(DebugLog::Lines().contains(QStringLiteral("Purchasing product asychronously: '%1'").arg(first)));

        StoreProduct product;
        // Only the store-specific id is set, and the log line must quote it, so the failure
        // message is built from that field and not from the product's own id.
        product.storeSpecificId = QStringLiteral("store.x");
        f->store->Store().OnPurchaseFailed(product, QStringLiteral("UserCancelled"));
        QVERIFY(DebugLog::Lines().contains(
            QStringLiteral("OnPurchaseFailed: FAIL. Product: 'store.x', PurchaseFailureReason: UserCancelled")));
        // A cancelled purchase leaves nothing behind: no report goes to the server and no loader
        // blocks the screen.
        QCOMPARE(f->Sent(QStringLiteral("InAppPurchase")), 0);
        QVERIFY(!f->ui.loader()->IsShown());
    }

    // Follows one paid purchase to its end: it is answered as Pending, reported after five
    // seconds, credited by the server and only then confirmed to the service.
    void reportAfterTheFiveSecondWaitWithTheLoader()
    {
        f->OpenReadyChipStore();
        const InAppPurchaseProduct pack = f->store->IAPChipsJSONList.at(2);
        // Pending tells the service that the purchase is not finished yet; the confirmation comes
        // separately, once the server has answered.
        QCOMPARE(f->purchasing->Deliver(&f->store->Store(), pack.inAppPurchaseAndroidId, QStringLiteral("t1")),
                 PurchaseProcessingResult::Pending);
        QVERIFY(DebugLog::Lines().contains(QStringLiteral("purchase is successful")));
        QVERIFY(f->ui.loader()->IsShown());
        QCOMPARE(f->ui.loader()->txtMessage->text(), Constants::Message::PleaseWait);
        // The fixture's clock is moved by hand, so nothing really waits. At 4.9 seconds the report
        // must still be held back, and the last 0.1 completes the five.
        f->clock.Advance(4.9);
        QCOMPARE(f->Sent(QStringLiteral("InAppPurchase")), 0);
        QVERIFY(f->ui.loader()->IsShown());
        f->clock.Advance(0.1);
        QCOMPARE(f->Sent(QStringLiteral("InAppPurchase")), 1);
        // The amounts come from the pack whose id was delivered, and the receipt is the one the
        // fake made from the transaction: "receipt-" plus "t1".
        COMPARE_JSON(f->LastPayload(QStringLiteral("InAppPurchase")), (Json{{"playerId", "p1"},
                                                                            {"chips", pack.newChips},
                                                                            {"diamonds", 0},
                                                                            {"isPurchaseType", "chips"},
                                                                            {"purchaseReceipt", "receipt-t1"}}));
        // Sending the report is not the end: until the server answers, the loader stays up and the
        // purchase stays unconfirmed.
        QVERIFY(f->ui.loader()->IsShown());
        QVERIFY(f->purchasing->confirmed.isEmpty());

        // The answer carries totals, not additions, so the user's balance becomes exactly
        // 1,600,000 chips and 12 diamonds whatever it was before.
        QVERIFY(f->Credit(1600000, 12, QStringLiteral("Thank you! Your purchase was successful.")));
        QVERIFY(!f->ui.loader()->IsShown());
        QCOMPARE(f->net.user.Chips(), 1600000);
        QCOMPARE(f->net.user.Diamonds(), 12);
        QVERIFY(f->DialogShows(QStringLiteral("Thank you! Your purchase was successful.")));
        // The service is given the transaction id from the delivery, not the product id.
        QCOMPARE(f->purchasing->confirmed, QStringList{QStringLiteral("t1")});
    }

    // This report starts without a purchase from the service but takes the same route and the same
    // five-second wait. The null QString must arrive as an empty string in the payload.
    void theShareRewardIsReportedWithAnEmptyReceipt()
    {
        f->store->InAppPurchase(10000, 0, QStringLiteral("chips"), QString());
        f->clock.Advance(5.0);
        COMPARE_JSON(f->LastPayload(QStringLiteral("InAppPurchase")), (Json{{"playerId", "p1"},
                                                                            {"chips", 10000},
                                                                            {"diamonds", 0},
                                                                            {"isPurchaseType", "chips"},
                                                                            {"purchaseReceipt", ""}}));
        QVERIFY(f->Fail(QStringLiteral("InAppPurchase"), QStringLiteral("Share again tomorrow!")));
        QVERIFY(f->DialogShows(QStringLiteral("Share again tomorrow!")));
        // After the server's refusal nothing may stay in the pending list, even though the reward
        // was not granted.
        QVERIFY(f->purchases->Pending().All().isEmpty());
    }

    // The offers come from the server, unlike the chip store's packs, and are asked for again at
    // each showing. The test shows the panel three times: with two offers, with a refusal and with
    // an empty list.
    void specialOffersEachShowing()
    {
        f->offers->Show();
        QVERIFY(f->ui.loader()->IsShown());
        QCOMPARE(f->Sent(QStringLiteral("GetSpecialOffers")), 1);
        COMPARE_JSON(f->LastPayload(QStringLiteral("GetSpecialOffers")), (Json{{"playerId", "p1"}}));
        QVERIFY(f->Succeed(
            QStringLiteral("GetSpecialOffers"),
            Json{{"specialOffers", Json::array({OfferJson("com.velmora.offer.chips", 500000, 0, 200000, 0),
                                                OfferJson("com.velmora.offer.combo", 1000000, 50, 400000, 20)})}}));
        QVERIFY(!f->ui.loader()->IsShown());
        QCOMPARE(f->offers->IAPObjectList->count(), 2);
        // The first offer has only chips, so its former 200,000 reads "2 L"; the second also has
        // diamonds, so its former 20 is shown rather than its chips.
        QCOMPARE(f->Row(f->offers->IAPObjectList, 0)->txtOldQuantity->text(), QStringLiteral("2 L"));
        QCOMPARE(f->Row(f->offers->IAPObjectList, 0)->txtTitle->text(), QStringLiteral("5 L"));
        QCOMPARE(f->Row(f->offers->IAPObjectList, 1)->txtOldQuantity->text(), QStringLiteral("20"));
        QCOMPARE(f->Row(f->offers->IAPObjectList, 1)->txtPrice->text(), QStringLiteral("₹ 160"));
        QVERIFY(!f->offers->txtEmpty->visible());
        // The service can be configured only after the server's list has arrived, because the ids
        // are in that list, and they keep its order.
        QCOMPARE(f->purchasing->configured[&f->offers->Store()],
                 (QStringList{QStringLiteral("com.velmora.offer.chips"), QStringLiteral("com.velmora.offer.combo")}));

        // An offer row buys through this panel's own connection.
        f->purchasing->Ready(&f->offers->Store());
        f->Row(f->offers->IAPObjectList, 1)->btnBuy->tap();
        QCOMPARE(f->purchasing->started, QStringList{QStringLiteral("com.velmora.offer.combo")});
        f->purchasing->Deliver(&f->offers->Store(), QStringLiteral("com.velmora.offer.combo"), QStringLiteral("o1"));
        f->clock.Advance(5.0);
        // The 50 diamonds belong to the second offer, so the delivered id was matched against the
        // server's list and not against the built-in packs.
        COMPARE_JSON(f->LastPayload(QStringLiteral("InAppPurchase"))["diamonds"], Json(50));

        // A refused list leaves the rows and shows nothing; an empty one empties the panel.
        f->offers->Hide();
        f->offers->Show();
        QVERIFY(f->Fail(QStringLiteral("GetSpecialOffers"), QStringLiteral("down")));
        // Passes if no dialog is open, or if one is open with some other text; only the refusal's
        // own message is ruled out.
        QVERIFY(!f->Dialog()->IsShown() || !f->DialogShows(QStringLiteral("down")));
        QCOMPARE(f->offers->IAPObjectList->count(), 2);
        f->offers->Hide();
        f->offers->Show();
        QVERIFY(f->Succeed(QStringLiteral("GetSpecialOffers"), Json{{"specialOffers", Json::array()}}));
        QCOMPARE(f->offers->IAPObjectList->count(), 0);
        QVERIFY(f->offers->txtEmpty->visible());
        // The empty list is passed on as well, so the ids of the earlier offers do not stay
        // configured.
        QCOMPARE(f->purchasing->configured[&f->offers->Store()], QStringList());
    }

    // The flash sale has one offer from the built-in catalogue, so it is filled on showing without
    // asking the server.
    void flashSaleFilledAndStartedOnce()
    {
        const InAppPurchaseProduct offer = InAppPurchaseCatalogue::FlashSaleOffer();
        f->flashSale->Show();
        QCOMPARE(f->flashSale->flashSaleOfferItem->txtPrice->text(), offer.price);
        QCOMPARE(f->flashSale->flashSaleOfferItem->txtOldQuantity->text(),
                 Utility::GetGameNormalNumberString(offer.oldChips));
        // Taking the first entry relies on the flash sale being the only connected panel in this
        // test. The map is ordered by address, so opening another store panel first could put a
        // different listener here.
        StoreListener* listener = f->purchasing->controllers.begin()->first;
        QCOMPARE(f->purchasing->configured[listener], QStringList{offer.inAppPurchaseAndroidId});
        // The service has not answered yet, so this tap must start nothing; the same tap after
        // Ready() starts the purchase.
        f->flashSale->btnBuyFlashOffer->tap();
        QVERIFY(f->purchasing->started.isEmpty());
        f->purchasing->Ready(listener);
        QCOMPARE(f->flashSale->flashSaleOfferItem->txtPrice->text(), QStringLiteral("₹100.00"));
        f->flashSale->btnBuyFlashOffer->tap();
        QCOMPARE(f->purchasing->started, QStringList{offer.inAppPurchaseAndroidId});

        f->flashSale->Hide();
        f->flashSale->Show();
        // Showing the panel again keeps the existing connection, where a change of tab in the chip
        // store makes a new one.
        QCOMPARE(f->purchasing->initializations[listener], 1);
        QVERIFY(f->flashSale->IsShown());
    }

    void otherScreensOpenTheStoreOnATab()
    {
        f->lobby->Show();
        f->lobby->btnDiamondStore->tap();
        QVERIFY(f->store->IsShown());
        QVERIFY(f->store->imgDiamondIAPHighlight->visible());
        QCOMPARE(f->Row(f->store->IAPObjectList, 0)->data.inAppPurchaseAndroidId,
                 f->store->IAPDiamondsJSONList.at(0).inAppPurchaseAndroidId);
        // Closing the store in between makes the next IsShown() check prove that the chip button
        // opened it.
        f->store->ClosePanel();
        f->lobby->btnChipStore->tap();
        QVERIFY(f->store->IsShown());
        QVERIFY(f->store->imgChipsIAPHighlight->visible());
        f->store->ClosePanel();

        // The table's low-chips prompt: "Yes" opens the chips tab.
        f->net.api->SetGameSocket(QStringLiteral("teen_patti_1"));
        // The game panel is shown on its socket before the event is fired, so that it is there to
        // receive the prompt.
        f->game->Show();
        f->Socket(QStringLiteral("/teen_patti_1"))
            ->Fire(QStringLiteral("LowChipsAction"),
                   Json::array({Json{{"roomID", "room9"}, {"playerID", "p1"}, {"message", "You are low on chips"}}}));
        QVERIFY(f->DialogShows(QStringLiteral("You are low on chips")));
        // The prompt alone does not open the store; the positive button does, and the rows must
        // then be the chip packs.
        f->Dialog()->btnPositiveAction->tap();
        QVERIFY(f->store->IsShown());
        QVERIFY(f->store->imgChipsIAPHighlight->visible());
        QCOMPARE(f->store->IAPObjectList->count(), f->store->IAPChipsJSONList.size());
    }

private:
    std::unique_ptr<StoreFixture> f;
};

// Supplies main() with an application object, and the generated moc file is included below because
// the class with Q_OBJECT is declared in this source file and not in a header.
QTEST_MAIN(TstChipStore)
#include "tst_chip_store.moc"
