// The lucky draw against a scripted server: the three tabs, choosing a card of a suit, play now
// on a free turn or a quick-play table without one, buying through the store with the card taken
// 5 seconds later, and the winners with their pictures.
#include "MiniGamesFixture.h"

#include "minigames/LuckyCardStore.h"
#include "minigames/LuckyDrawSelectCardRowObject.h"
#include "minigames/LuckyDrawWinnerRowObject.h"

#include <QtTest>

#include <memory>

namespace {

// Passed with the draw's own requests. The quick-play test reads the "/" socket instead, because
// that action leaves the draw.
const QString kNsp = QStringLiteral("/lucky_draw");

// A store that answers as the test tells it.
class FakeStore : public LuckyCardStore
{
public:
    // Calls neither callback. Both are kept so that a test decides when the store becomes ready,
    // by calling onReady with a price, or fails, by calling onInitFailed. Until then the panel is
    // left waiting for the store.
    void Initialize(const QString& productId, std::function<void(const QString&)> ready,
                    std::function<void()> failed) override
    {
        initializedFor = productId;
        onReady = std::move(ready);
        onInitFailed = std::move(failed);
    }
    // Only the product id given to Initialize can be bought, so a panel that asks about another id
    // is refused even while available is true.
    bool CanBuy(const QString& productId) const override { return available && productId == initializedFor; }
    void Buy(const QString& productId, const QString& card,
             std::function<void(const QString&, const QString&)> purchased, std::function<void()> failed) override
    {
        // Product and card are joined into one string, so a single comparison checks both, along
        // with the number of purchases and their order.
        bought.append(productId + QLatin1Char(':') + card);
        // The purchase stays open until the test calls one of these. A second Buy would replace
        // the callbacks of the first.
        onPurchased = std::move(purchased);
        onBuyFailed = std::move(failed);
    }
    // Only records the id, which lets a test check that nothing is completed before the server has
    // accepted the card.
    void Complete(const QString& purchaseId) override { completed.append(purchaseId); }

    QString initializedFor;
    bool available = true;
    QStringList bought;
    QStringList completed;
    // Takes the price text that becomes the label of the buy button. It is empty until Initialize
    // has run, and calling an empty std::function throws, so the tab has to be opened before a
    // test calls it.
    std::function<void(const QString&)> onReady;
    std::function<void()> onInitFailed;
    // Takes the purchase id and then the receipt. The id comes back through Complete, while the
    // receipt goes to the server as purchaseReceipt.
    std::function<void(const QString&, const QString&)> onPurchased;
    std::function<void()> onBuyFailed;
};

// Serves both as the answer to LuckyDrawGame and as the base of the JoinLuckyDrawGame answer,
// since the panel reads the turn and the games count from either one.
Json GameReply(bool freeTurn, bool enableCardsSelection = true, int played = 3, int max = 10)
{
    return Json{{"time", "10:30 PM"},
                {"prize", 500000},
                {"nx", 10},
                {"isFreeTurn", freeTurn},
                {"enableCardsSelection", enableCardsSelection},
                {"gamePlayCount", played},
                {"maxGamePlayCount", max}};
}

Json Winner(const std::string& name, qint64 prize, const std::string& type, int avatarId)
{
    return Json{{"playerId", "w-" + name}, {"playerName", name},         {"prize", prize},
                {"fbPlayerId", "fb1"},     {"profilePictureType", type}, {"profilePictureUrl", "w.png"},
                {"avatarId", avatarId}};
}

} // namespace

// Each test opens a tab, answers its request through the fixture and then checks the panel's
// widgets directly. Time moves only when a test advances f->clock, so the five-second wait costs
// no real time.
class TstLuckyDraw : public QObject
{
    Q_OBJECT
private slots:
    // Qt Test runs this before each test function and each data row, so no panel state or recorded
    // request carries over.
    void init()
    {
        f = std::make_unique<MiniGamesFixture>();
        f->lobby->Show();
    }
    void cleanup()
    {
        // The store is set through a static function, so it would outlast the fixture. Each
        // FakeStore is a local of its test, and the pointer must not reach the next one.
        LuckyDrawBuyCardPanel::SetStore(nullptr);
        f.reset();
    }

    void showingOpensMyCards()
    {
        g()->Show();
        QVERIFY(g()->imgMyCardsHighlight->visible());
        QVERIFY(!g()->imgBuyCardsHighlight->visible());
        QVERIFY(!g()->imgWinnerHighlight->visible());
        QVERIFY(myCards()->IsShown());
        QVERIFY(!buy()->IsShown());
        // The loader has to be up between the request and its reply, and line by line the test
        // checks both sides of that reply.
        QVERIFY(f->LoaderShown());
        QVERIFY(f->Succeed(QStringLiteral("LuckyDrawMyCards"),
                           Json{{"time", "10:30 PM"}, {"prize", 500000}, {"nx", 10}, {"yourCards", {"AD", "7S"}}},
                           kNsp));
        QVERIFY(!f->LoaderShown());
        // The prize goes through the same formatter as the panel's text, so this checks the
        // sentence and the value but not how the number is grouped.
        QCOMPARE(myCards()->txtGameDescription->text(),
                 QStringLiteral("If your card matches with the Lucky Card, you will be awarded ") +
                     Utility::GetGameNormalNumberString(qint64(500000)) +
                     QStringLiteral(" Chips.\nWinners will be declared at 10:30 PM."));
        QVERIFY(!myCards()->txtYouDontHaveCardLable->visible());
        QCOMPARE(myCards()->cardList->count(), 2);
        QCOMPARE(myCards()->cardList->AtAs<ImageWidget>(1)->picture(), Utility::GetCard(QStringLiteral("7S")));
    }

    void noCardsShowTheNoCardsText()
    {
        g()->Show();
        QVERIFY(f->Succeed(QStringLiteral("LuckyDrawMyCards"), Json{{"time", "1 PM"}, {"prize", 1}, {"yourCards", {}}},
                           kNsp));
        QVERIFY(myCards()->txtYouDontHaveCardLable->visible());
        QCOMPARE(myCards()->cardList->count(), 0);
    }

    // The first reply puts a card in the list, and tapping the tab again sends a second request.
    // Without that first card the final count of 0 would prove nothing about clearing.
    void aRefusedMyCardsLeavesTheListEmpty()
    {
        g()->Show();
        QVERIFY(f->Succeed(QStringLiteral("LuckyDrawMyCards"), Json{{"yourCards", {"AD"}}}, kNsp));
        g()->btnMyCards->tap();
        QVERIFY(f->Fail(QStringLiteral("LuckyDrawMyCards"), QStringLiteral("Draw closed"), kNsp));
        QVERIFY(f->DialogShows(QStringLiteral("Draw closed")));
        QCOMPARE(myCards()->cardList->count(), 0);
    }

    // Leaves a spade chosen, goes to the other tab and comes back. The second opening is not
    // answered before the checks, so the reset has to happen on opening and not when the reply
    // arrives.
    void takeACardStartsOnDiamondsWithNothingChosen()
    {
        OpenBuy(GameReply(true));
        buy()->OnSpadeButtonTap();
        buy()->Card(4)->btnCard->tap();
        QCOMPARE(buy()->SelectedCard(), QStringLiteral("5S"));
        g()->btnMyCards->tap();
        g()->btnBuyCards->tap();
        QVERIFY(buy()->SelectedCard().isEmpty());
        QVERIFY(buy()->imgCardSuitDiamondHighlight->visible());
        QVERIFY(!buy()->imgCardSuitSpadeHighlight->visible());
        QStringList codes;
        for (int i = 0; i < buy()->cardList->count(); ++i) {
            codes << buy()->Card(i)->CardString();
            QVERIFY(!buy()->Card(i)->CardSelected());
        }
        // Ten is written T, which keeps each code at two characters, rank and then suit. The ace
        // comes first and the king last.
        QCOMPARE(codes, QStringList({"AD", "2D", "3D", "4D", "5D", "6D", "7D", "8D", "9D", "TD", "JD", "QD", "KD"}));
        QCOMPARE(buy()->Card(0)->imgCard->picture(), Utility::GetCard(QStringLiteral("AD")));
    }

    void theTabShowsTheDrawAndTheGamesCount()
    {
        OpenBuy(GameReply(true, true, 3, 10));
        QCOMPARE(buy()->txtGameDescription->text(),
                 QStringLiteral("Select your card and wait for the 10:30 PM Lucky Card announcement.\nTake more cards "
                                "to increase your Winning Chances."));
        QCOMPARE(buy()->txtPlayNowButtonSubLine->text(), QStringLiteral("Games : 3/10"));
        // No store is set in this test, so there is no price or other store text to show under the
        // buy button.
        QVERIFY(buy()->txtBuyButtonSubLine->text().isEmpty());
        QVERIFY(buy()->buttonContainer->visible());
        QVERIFY(buy()->IsFreeTurn());
        QVERIFY(g()->imgBuyCardsHighlight->visible());
        QVERIFY(!g()->imgMyCardsHighlight->visible());
    }

    // The replies are kept as JSON text so that a row can leave a key out altogether, which is
    // different from sending it as false or 0.
    void theCardsSelectionFlagAndItsDefaults_data()
    {
        QTest::addColumn<QString>("reply");
        QTest::addColumn<bool>("buttons");
        QTest::addColumn<QString>("subLine");
        QTest::newRow("selection off") << R"({"enableCardsSelection":false,"gamePlayCount":1,"maxGamePlayCount":5})"
                                       << false << "Games : 1/5";
        // Without enableCardsSelection the buttons are shown, and without maxGamePlayCount the
        // limit is 100, so a count of 4 reads "Games : 4/100".
        QTest::newRow("both missing") << R"({"gamePlayCount":4})" << true << "Games : 4/100";
    }
    void theCardsSelectionFlagAndItsDefaults()
    {
        QFETCH(QString, reply);
        QFETCH(bool, buttons);
        QFETCH(QString, subLine);
        OpenBuy(Json::parse(reply.toStdString()));
        QCOMPARE(buy()->buttonContainer->visible(), buttons);
        QCOMPARE(buy()->txtPlayNowButtonSubLine->text(), subLine);
    }

    // Changing suit rebuilds the row of cards and drops the choice, so a card of the old suit
    // can't be sent by mistake. Index 0 is the ace, 9 the ten and 12 the king, as in AH, TC and
    // KH.
    void aSuitShowsItsThirteenCardsAndForgetsTheChoice()
    {
        OpenBuy(GameReply(true));
        buy()->Card(0)->btnCard->tap();
        buy()->btnCardSuitHeart->tap();
        QVERIFY(buy()->SelectedCard().isEmpty());
        QVERIFY(buy()->imgCardSuitHeartHighlight->visible());
        QVERIFY(!buy()->imgCardSuitDiamondHighlight->visible());
        QCOMPARE(buy()->cardList->count(), 13);
        QCOMPARE(buy()->Card(0)->CardString(), QStringLiteral("AH"));
        QCOMPARE(buy()->Card(12)->CardString(), QStringLiteral("KH"));
        buy()->btnCardSuitClub->tap();
        QCOMPARE(buy()->Card(9)->CardString(), QStringLiteral("TC"));
    }

    // Taps index 2 (3D) and then index 7 (8D). The second tap must also put out the first, so the
    // loop checks all the cards and not only the chosen one.
    void choosingACardLightsItAlone()
    {
        OpenBuy(GameReply(true));
        buy()->Card(2)->btnCard->tap();
        buy()->Card(7)->btnCard->tap();
        QCOMPARE(buy()->SelectedCard(), QStringLiteral("8D"));
        for (int i = 0; i < buy()->cardList->count(); ++i)
            QCOMPARE(buy()->Card(i)->CardSelected(), i == 7);
    }

    // Both buttons need a chosen card, and the same dialog must come up for either.
    void playNowOrBuyWithoutACardAsksForOne_data()
    {
        QTest::addColumn<bool>("playNow");
        QTest::newRow("play now") << true;
        QTest::newRow("buy") << false;
    }
    void playNowOrBuyWithoutACardAsksForOne()
    {
        QFETCH(bool, playNow);
        FakeStore store;
        LuckyDrawBuyCardPanel::SetStore(&store);
        OpenBuy(GameReply(true));
        // The store is made ready and the turn is free, so the missing card is the only thing left
        // that can stop either button.
        store.onReady(QStringLiteral("₹ 80.00"));
        (playNow ? buy()->btnPlayNow : buy()->btnBuyCard)->tap();
        QVERIFY(f->DialogShows(QStringLiteral("You have to select the card first.")));
        QCOMPARE(f->Sent(QStringLiteral("JoinLuckyDrawGame"), kNsp), 0);
        QVERIFY(store.bought.isEmpty());
    }

    void playNowOnAFreeTurnTakesTheCard()
    {
        OpenBuy(GameReply(true, true, 3, 10));
        buy()->Card(12)->btnCard->tap();
        buy()->btnPlayNow->tap();
        QVERIFY(f->LoaderShown());
        const Json sent = f->LastPayload(QStringLiteral("JoinLuckyDrawGame"), kNsp);
        QCOMPARE(QString::fromStdString(sent.value("card", "")), QStringLiteral("KD"));
        // A free turn sends no receipt key at all. Its presence is what tells a bought card from a
        // free one in these requests.
        QVERIFY(!sent.contains("purchaseReceipt"));
        // The answer ends the free turn and raises the count from 3 to 4. The checks below show
        // that the panel takes both from this reply, without asking for LuckyDrawGame again.
        Json joined = GameReply(false, true, 4, 10);
        joined["yourCards"] = {"KD"};
        QVERIFY(f->Succeed(QStringLiteral("JoinLuckyDrawGame"), joined, kNsp, "Your card is in the draw."));
        QVERIFY(!f->LoaderShown());
        QVERIFY(f->DialogShows(QStringLiteral("Your card is in the draw.")));
        QVERIFY(!buy()->IsFreeTurn());
        QCOMPARE(buy()->txtPlayNowButtonSubLine->text(), QStringLiteral("Games : 4/10"));
        // Success clears the choice, so the next tap on play now needs a new card. A refused join
        // keeps it, as aBoughtCardTheServerRefusesStaysPending checks.
        QVERIFY(buy()->SelectedCard().isEmpty());
        QVERIFY(!buy()->Card(12)->CardSelected());
    }

    // A card is chosen first, so the missing-card dialog can't be what stops the join. With no
    // free turn the card is not sent; the game closes and the lobby asks for a quick-play table.
    void playNowWithoutAFreeTurnLeavesForQuickPlay()
    {
        OpenBuy(GameReply(false));
        buy()->Card(3)->btnCard->tap();
        buy()->btnPlayNow->tap();
        QCOMPARE(f->Sent(QStringLiteral("JoinLuckyDrawGame"), kNsp), 0);
        QVERIFY(!g()->IsShown());
        // Gathers the LobbyAction messages sent on the "/" socket, skipping whatever else the
        // lobby sent there.
        const QList<Json> actions = [this] {
            QList<Json> found;
            for (const RecordingSocket::Emitted& e : f->Socket(QStringLiteral("/"))->emitted) {
                if (e.event == QLatin1String("LobbyAction"))
                    found.append(e.args.front());
            }
            return found;
        }();
        // Checked before front() is read, because front() on an empty list is undefined. It also
        // catches an action sent twice.
        QCOMPARE(actions.size(), 1);
        QCOMPARE(QString::fromStdString(actions.front().value("type", "")), QStringLiteral("quick_play"));
    }

    // Goes through three states in turn: no store set, a store that has not answered yet, and a
    // store that failed to start. Buy must not be reached in any of them.
    void buyingWithoutAReadyStoreDoesNothing()
    {
        OpenBuy(GameReply(true));
        buy()->Card(0)->btnCard->tap();
        buy()->btnBuyCard->tap();
        QVERIFY(!f->Dialog()->IsShown());
        QVERIFY(!f->LoaderShown());

        FakeStore store;
        LuckyDrawBuyCardPanel::SetStore(&store);
        // Reopening the tab after SetStore lets the panel meet the new store, and onInitFailed
        // below can be called only once Initialize has stored it. The reopening also drops the
        // chosen card, so it is tapped again.
        g()->btnMyCards->tap();
        g()->btnBuyCards->tap();
        buy()->Card(0)->btnCard->tap();
        buy()->btnBuyCard->tap();
        QVERIFY(store.bought.isEmpty());
        store.onInitFailed();
        buy()->btnBuyCard->tap();
        QVERIFY(store.bought.isEmpty());
    }

    void aProductTheStoreDoesNotOfferIsNotBought()
    {
        FakeStore store;
        // The store still becomes ready and gives a price, so the refusal has to come from CanBuy
        // and not from a store that is not set up.
        store.available = false;
        LuckyDrawBuyCardPanel::SetStore(&store);
        OpenBuy(GameReply(true));
        QCOMPARE(store.initializedFor, QStringLiteral("com.velmora.luckycardgame"));
        store.onReady(QStringLiteral("₹ 80.00"));
        buy()->Card(0)->btnCard->tap();
        buy()->btnBuyCard->tap();
        QVERIFY(store.bought.isEmpty());
    }

    // Follows a purchase from start to end: price, Buy, receipt, wait, join, and Complete last.
    // The turn is not free, so the card can be taken only through the store.
    void aBoughtCardIsTakenFiveSecondsLaterAndThePurchaseCompleted()
    {
        FakeStore store;
        LuckyDrawBuyCardPanel::SetStore(&store);
        OpenBuy(GameReply(false));
        store.onReady(QStringLiteral("₹ 80.00"));
        QCOMPARE(buy()->btnBuyCard->label(), QStringLiteral("₹ 80.00"));
        buy()->btnCardSuitSpade->tap();
        buy()->Card(0)->btnCard->tap();
        buy()->btnBuyCard->tap();
        QCOMPARE(store.bought, QStringList({"com.velmora.luckycardgame:AS"}));
        store.onPurchased(QStringLiteral("order-1"), QStringLiteral("receipt-1"));
        QVERIFY(f->LoaderShown());
        // Stops just short of the wait and then adds the rest: 4.95 + 0.05 = 5 seconds. A join
        // sent early fails the first check, and one sent late fails the second.
        f->clock.Advance(4.95);
        QCOMPARE(f->Sent(QStringLiteral("JoinLuckyDrawGame"), kNsp), 0);
        f->clock.Advance(0.05);
        const Json joined = f->LastPayload(QStringLiteral("JoinLuckyDrawGame"), kNsp);
        QCOMPARE(QString::fromStdString(joined.value("card", "")), QStringLiteral("AS"));
        QCOMPARE(QString::fromStdString(joined.value("purchaseReceipt", "")), QStringLiteral("receipt-1"));
        // The purchase must still be open while the server looks at the receipt. If it were
        // completed here, a refused card would already be closed in the store.
        QVERIFY(store.completed.isEmpty());
        QVERIFY(f->Succeed(QStringLiteral("JoinLuckyDrawGame"), GameReply(false), kNsp, "Card bought."));
        QCOMPARE(store.completed, QStringList({"order-1"}));
        QVERIFY(f->DialogShows(QStringLiteral("Card bought.")));
        QVERIFY(!f->LoaderShown());
    }

    void aBoughtCardTheServerRefusesStaysPending()
    {
        FakeStore store;
        LuckyDrawBuyCardPanel::SetStore(&store);
        OpenBuy(GameReply(false));
        store.onReady(QStringLiteral("₹ 80.00"));
        buy()->Card(5)->btnCard->tap();
        buy()->btnBuyCard->tap();
        store.onPurchased(QStringLiteral("order-2"), QStringLiteral("receipt-2"));
        // Runs out the wait after the purchase; before that there is no join request to refuse.
        f->clock.Advance(5.0);
        QVERIFY(f->Fail(QStringLiteral("JoinLuckyDrawGame"), QStringLiteral("Receipt not found"), kNsp));
        QVERIFY(f->DialogShows(QStringLiteral("Receipt not found")));
        QVERIFY(store.completed.isEmpty());
        // Index 5 is the six, so 6D. The choice survives the refusal, unlike after a successful
        // join.
        QCOMPARE(buy()->SelectedCard(), QStringLiteral("6D"));
    }

    void aFailedPurchaseShowsNothing()
    {
        FakeStore store;
        LuckyDrawBuyCardPanel::SetStore(&store);
        OpenBuy(GameReply(false));
        store.onReady(QStringLiteral("₹ 80.00"));
        buy()->Card(5)->btnCard->tap();
        buy()->btnBuyCard->tap();
        store.onBuyFailed();
        // Goes past the five-second wait, so a join that was wrongly scheduled after the failure
        // would show up in the count below.
        f->clock.Advance(6.0);
        QVERIFY(!f->Dialog()->IsShown());
        QVERIFY(!f->LoaderShown());
        QCOMPARE(f->Sent(QStringLiteral("JoinLuckyDrawGame"), kNsp), 0);
    }

    // The reply has neither a card nor any winners, so the card picture has to be hidden and not
    // left blank or showing an earlier card.
    void anEmptyWinnersReplyShowsNoCardAndTheNoDataText()
    {
        OpenWinners(Json{{"winners", Json::array()}});
        QVERIFY(!winners()->imgWinnerCard->visible());
        QVERIFY(winners()->txtDataNotFound->visible());
        QCOMPARE(winners()->winnerList->count(), 0);
    }

    // The replies carry no rank, so a row's number is its position plus one.
    void theWinnersAreNumberedInTheOrderReceived()
    {
        OpenWinners(Json{{"card", "QH"},
                         {"winners",
                          {Winner("Asha", 500000, "avatar", 3), Winner("Vikram", 250000, "avatar", 12),
                           Winner("Mira", 1000, "avatar", -1)}}});
        QVERIFY(winners()->imgWinnerCard->visible());
        QCOMPARE(winners()->imgWinnerCard->picture(), Utility::GetCard(QStringLiteral("QH")));
        QVERIFY(!winners()->txtDataNotFound->visible());
        QCOMPARE(winners()->winnerList->count(), 3);
        auto* first = winners()->winnerList->AtAs<LuckyDrawWinnerRowObject>(0);
        QCOMPARE(first->txtRank->text(), QStringLiteral("#1"));
        QCOMPARE(first->txtPlayerName->text(), QStringLiteral("Asha"));
        QCOMPARE(first->txtWinningChips->text(), Utility::GetGameNormalNumberString(qint64(500000)));
        QCOMPARE(first->imgProfilePicture->picture(), QStringLiteral("image://avatars/3"));
        // An index equal to the number of avatars, or below 0, shows avatar 0.
        auto* second = winners()->winnerList->AtAs<LuckyDrawWinnerRowObject>(1);
        QCOMPARE(second->txtRank->text(), QStringLiteral("#2"));
        QCOMPARE(second->imgProfilePicture->picture(), QStringLiteral("image://avatars/0"));
        QCOMPARE(winners()->winnerList->AtAs<LuckyDrawWinnerRowObject>(2)->imgProfilePicture->picture(),
                 QStringLiteral("image://avatars/0"));
    }

    // The second reply must replace the rows, leaving one and not two. The refusal that follows
    // must empty the list as well, so old winners don't stay under an error.
    void winnersAreRebuiltOnEveryReply()
    {
        OpenWinners(Json{{"card", "QH"}, {"winners", {Winner("Asha", 5, "avatar", 1)}}});
        g()->btnWinner->tap();
        QVERIFY(f->Succeed(QStringLiteral("LuckyDrawWinner"),
                           Json{{"card", "2C"}, {"winners", {Winner("B", 1, "avatar", 2)}}}, kNsp));
        QCOMPARE(winners()->winnerList->count(), 1);
        QCOMPARE(winners()->winnerList->AtAs<LuckyDrawWinnerRowObject>(0)->txtPlayerName->text(), QStringLiteral("B"));
        g()->btnWinner->tap();
        QVERIFY(f->Fail(QStringLiteral("LuckyDrawWinner"), QStringLiteral("Try later"), kNsp));
        QCOMPARE(winners()->winnerList->count(), 0);
    }

    // Opens the draw through the lobby's own chooser, where the other tests call Show directly. A
    // count of exactly 1 also catches a tab that asks twice on opening.
    void theChooserOpensTheLuckyDraw()
    {
        f->lobby->OnMiniGameButtonTap();
        f->lobby->miniGamesPanel->btnMiniGameLuckyDraw->tap();
        QVERIFY(g()->IsShown());
        QCOMPARE(f->Sent(QStringLiteral("LuckyDrawMyCards"), kNsp), 1);
    }

private:
    // This and the accessors below look the panels up on each call, because init replaces the
    // fixture and a stored pointer would go stale.
    LuckyDrawGame* g() const { return f->lucky; }
    LuckyDrawMyCardsPanel* myCards() const { return g()->luckyDrawMyCardsPanel; }
    LuckyDrawBuyCardPanel* buy() const { return g()->luckyDrawBuyCardPanel; }
    LuckyDrawWinnerPanel* winners() const { return g()->luckyDrawWinnerPanel; }

    // Show opens the my cards tab and sends its request, so that is answered first, with no cards.
    // Only then is the tab changed and the given reply used, and the loader is not left waiting on
    // the first request. A store has to be set before this call if the test needs one.
    void OpenBuy(const Json& reply)
    {
        g()->Show();
        QVERIFY(f->Succeed(QStringLiteral("LuckyDrawMyCards"), Json{{"yourCards", Json::array()}}, kNsp));
        g()->btnBuyCards->tap();
        QVERIFY(buy()->IsShown());
        QVERIFY(!myCards()->IsShown());
        QVERIFY(f->Succeed(QStringLiteral("LuckyDrawGame"), reply, kNsp));
    }

    // Takes the same route as OpenBuy, answering my cards first, but ends on the winners tab with
    // the given reply applied.
    void OpenWinners(const Json& reply)
    {
        g()->Show();
        QVERIFY(f->Succeed(QStringLiteral("LuckyDrawMyCards"), Json{{"yourCards", Json::array()}}, kNsp));
        g()->btnWinner->tap();
        QVERIFY(winners()->IsShown());
        QVERIFY(g()->imgWinnerHighlight->visible());
        QVERIFY(f->Succeed(QStringLiteral("LuckyDrawWinner"), reply, kNsp));
    }

    std::unique_ptr<MiniGamesFixture> f;
};

// The test class is declared in a .cpp file, so the moc output has to be included below it for
// Q_OBJECT to link.
QTEST_MAIN(TstLuckyDraw)
#include "tst_lucky_draw.moc"
