// The round on the table screen against a scripted game namespace: the boot, deal, bet and winner
// flights on the stepped clock, the turn message driving the bet, pre-bet and side-show request
// panels, the side-show messages, actions, finish and reset.
#include "RoundFixture.h"

#include "core/Constants.h"
#include "ui/FlyingLayer.h"

#include <QSignalSpy>
#include <QtTest>

#include <memory>

namespace {

// A turn message of the table "room9".
Json Turn(const QString& playerId, Json extra = Json::object())
{
    // Every turn starts from these three fields, so a test names only what matters to it. The 15
    // is the value the side-show panel's timer text is compared with later.
    Json turn{{"roomId", "room9"}, {"playerId", playerId.toStdString()}, {"timer", 15}};
    // Extras are written by key after the defaults, so one with the same key replaces the default
    // instead of adding a second entry. With no extras the loop body never runs and the plain turn
    // goes out.
    for (auto it = extra.begin(); it != extra.end(); ++it)
        turn[it.key()] = it.value();
    return turn;
}

// Builds the extra part of a turn that carries a side-show request. The result is meant for the
// second argument of Turn, which copies the "sideshow" object in beside the room, player and
// timer.
Json SideShow(const char* from, const char* to)
{
    return Json{{"sideshow", {{"fromPlayerId", from}, {"toPlayerId", to}}}};
}

} // namespace

// Each test pushes server messages by name into the fixture, moves the stepped clock by hand and
// reads the widgets, the flying layer or the sound signal. Nothing moves between two Advance
// calls, so a test can look just before and just after a moment. Qt Test calls init and cleanup
// around every test function and every data row, so no pot, flight or open panel carries over. The
// own player is p1 on seat 0; p2 and p3 sit on seats 1 and 2. A slot ending in _data fills the
// table for the slot of the same name without that ending.
class TstRoundFlow : public QObject
{
    Q_OBJECT

private slots:
    // Seats three playing players before each test. The order matters: the fixture must exist
    // before the table is shown and filled, and the panel pointers are taken from that new table.
    void init()
    {
        f = std::make_unique<RoundFixture>();
        f->game->Show();
        f->PushPlayers(Json::array({TableFixture::Player("p1", 0, "playing"), TableFixture::Player("p2", 1, "playing"),
                                    TableFixture::Player("p3", 2, "playing")}));
        // These are shortcuts into the fixture's own table. They hold good only as long as f does,
        // so they are taken anew for every run.
        bet = f->game->betPanel;
        pre = f->game->preBetPanel;
        sideShow = f->game->sideShowRequestPanel;
    }
    // Destroying the fixture here ends the table and its flights before the next run builds its
    // own. The three panel pointers must not be used after this until init has set them again.
    void cleanup() { f.reset(); }

    // Follows one boot collection along the clock: chips start 0.05 s apart, one sound follows the
    // last of them, and the pot is written only about half a second after that sound.
    void bootChipsLeaveApartWithOneSoundAndThePotAfterHalfASecond()
    {
        // Pushes the whole list again with p4 on seat 3, because four chips make the spacing and
        // the single sound easier to tell apart than the three players of init.
        f->PushPlayers(
            Json::array({TableFixture::Player("p1", 0, "playing"), TableFixture::Player("p2", 1, "playing"),
                         TableFixture::Player("p3", 2, "playing"), TableFixture::Player("p4", 3, "playing")}));
        // The spy is set up before the message goes out, so a sound played during the push itself
        // would be counted too.
        QSignalSpy sounds(&f->sound, &SoundManager::soundPlayed);
        Json chips = Json::array();
        for (const char* id : {"p1", "p2", "p3", "p4"})
            chips.push_back(Json{{"id", id}, {"chips", 4900}, {"boot", 100}});
        f->Push("OnBootAmountCollect", Json{{"roomId", "room9"}, {"playerChip", chips}, {"pot", 400}});
        QCOMPARE(f->game->txtPlayerActionNotification->plainText(), QStringLiteral("Collecting boot amount"));
        FlyingLayer* layer = f->ui.flyingLayer();
        // The first chip leaves with the message itself, before the clock has moved.
        QCOMPARE(layer->count(), 1);
        // Each step adds exactly one flight: 2 at 0.05 s, 3 at 0.10 s and 4 at 0.15 s. The count
        // also shows that no earlier chip has ended by then.
        for (int chip = 2; chip <= 4; ++chip) {
            f->clock.Advance(0.05);
            QCOMPARE(layer->count(), chip);
        }
        // All four chips are in the air at 0.15 s and still silent. The sound comes at 0.20 s,
        // once for the whole collection and not once per chip.
        QCOMPARE(sounds.count(), 0);
        f->clock.Advance(0.05);
        QCOMPARE(sounds.count(), 1);
        QCOMPARE(sounds.at(0).at(0).value<SoundManager::Sound>(), SoundManager::Sound::ChipsMove);
        // The clock now stands at 0.68 s and the pot is still untouched; 0.03 s later, at 0.71 s,
        // it holds 400. The two looks enclose the moment instead of hitting it exactly, which
        // leaves room for rounding in the summed steps.
        f->clock.Advance(0.48);
        QCOMPARE(f->game->PotAmount(), 0);
        f->clock.Advance(0.03);
        QCOMPARE(f->game->PotAmount(), 400);
        QCOMPARE(sounds.count(), 1);
        QCOMPARE(f->Seat(3)->txtPlayerChips->plainText(), Utility::GetGameNormalNumberString(qint64(4900)));
    }

    // The action line tells what just happened: it goes 4 s after it was written, a newer line
    // starts the 4 s again, and the turns that follow the boot do not keep it up.
    void actionLineGoesWhenTheTableMovesOn()
    {
        TextWidget* line = f->game->txtPlayerActionNotification;
        // An empty chip list is enough here: the line is written without any chip having to fly.
        f->Push("OnBootAmountCollect", Json{{"roomId", "room9"}, {"playerChip", Json::array()}, {"pot", 300}});
        QVERIFY(line->visible());
        f->clock.Advance(3.9);
        // This turn comes at 3.9 s. If it restarted the line's time, the line would still be up at
        // 4.1 s, where the test expects it gone.
        f->Push("OnTurnPlayer", Turn("p2"));
        QVERIFY(line->visible());
        f->clock.Advance(0.2);
        QVERIFY(!line->visible());
        f->Push("OnTurnPlayer", Turn("p3"));
        QVERIFY(!line->visible());

        f->Push("OnPlayerAction", Json{{"roomId", "room9"},
                                       {"playerId", "p2"},
                                       {"action", "pack"},
                                       {"betAmount", 0},
                                       {"playerChips", 4800},
                                       {"potAmount", 300},
                                       {"lastAction", "Pack"}});
        // The pack line is 2 s old when the pot limit line replaces it. After 3 s more, 5 s from
        // the first line but 3 s from the second, the text must still stand; at 4.1 s from the
        // second it must be gone.
        f->clock.Advance(2);
        f->Push("OnPotLimitReached", Json{{"roomId", "room9"}});
        QCOMPARE(line->plainText(), QStringLiteral("Pot limit reached"));
        f->clock.Advance(3);
        QVERIFY(line->visible());
        f->clock.Advance(1.1);
        QVERIFY(!line->visible());
    }

    // Records the seat of each card as it becomes visible and compares the sequence with the order
    // of the playerCards list: one card to every player, then the next round, not three cards to
    // one player at a time.
    void dealLandsCardByCardInListOrder()
    {
        QStringList landed;
        for (int slot = 0; slot < 3; ++slot) {
            for (int card = 0; card < 3; ++card) {
                ImageWidget* place = f->Seat(slot)->playerCards.at(card);
                // The card is hidden before the connection is made, so this change is not recorded
                // and the later landing is a real change that emits the signal.
                place->setVisible(false);
                connect(place, &WidgetState::visibleChanged, this, [place, slot, &landed] {
                    // visibleChanged fires for hiding as well as showing, so only the change to
                    // visible counts as a landing. Seats are noted from 1, so slot 0 is written as
                    // "1".
                    if (place->visible())
                        landed.append(QString::number(slot + 1));
                });
            }
        }
        QSignalSpy sounds(&f->sound, &SoundManager::soundPlayed);
        f->Push("OnPlayerDeck", Json{{"roomId", "room9"},
                                     {"dealerId", "p2"},
                                     {"hukum", ""},
                                     {"playerCards", Json::array({Json{{"playerId", "p1"}}, Json{{"playerId", "p2"}},
                                                                  Json{{"playerId", "p3"}}})}});
        // Three players with three cards each make nine landings. Eight are down at 1.34 s and the
        // ninth by 1.36 s, so a change to the spacing or flight time of the deal shows up here.
        f->clock.Advance(1.34);
        QCOMPARE(landed.size(), 8);
        f->clock.Advance(0.02);
        QCOMPARE(landed.join(' '), QStringLiteral("1 2 3 1 2 3 1 2 3"));
        // Unlike the boot with its one sound, the deal plays a sound for every card.
        QCOMPARE(sounds.count(), 9);
        // The dealerId of the deck message marks the seat: p2 sits on slot 1.
        QVERIFY(f->Seat(1)->iconDealer->visible());
        // A flight may stay in the layer briefly after its card has landed, so the layer is
        // checked 0.1 s later.
        f->clock.Advance(0.1);
        QCOMPARE(f->ui.flyingLayer()->count(), 0);
    }

    // A list that names one player again and again (a faulty server) deals that seat its three
    // cards once and takes its boot once: the flights end as soon as for a list naming it once.
    void aPlayerNamedAgainAndAgainIsDealtAndBootedOnce()
    {
        Json cards = Json::array();
        Json chips = Json::array();
        // The 500 entries name p1 and p2 in turn for the cards and p1 alone for the boot. The
        // chips value falls with every entry, from 4900 down to 4401, so the seat's text tells
        // which entry was used.
        for (int i = 0; i < 500; ++i) {
            cards.push_back(Json{{"playerId", i % 2 == 0 ? "p1" : "p2"}});
            chips.push_back(Json{{"id", "p1"}, {"chips", 4900 - i}, {"boot", 100}});
        }
        QSignalSpy sounds(&f->sound, &SoundManager::soundPlayed);
        f->Push("OnPlayerDeck", Json{{"roomId", "room9"}, {"dealerId", "p1"}, {"hukum", ""}, {"playerCards", cards}});
        f->clock.Advance(1);
        // Two different players with three cards each give 6 sounds. Ten more seconds must add
        // none, which rules out repeated entries that are merely dealt later.
        QCOMPARE(sounds.count(), 6);
        f->clock.Advance(10);
        QCOMPARE(sounds.count(), 6);
        QCOMPARE(f->ui.flyingLayer()->count(), 0);

        f->Push("OnBootAmountCollect", Json{{"roomId", "room9"}, {"playerChip", chips}, {"pot", 100}});
        f->clock.Advance(0.6);
        QCOMPARE(f->game->PotAmount(), 100);
        // 4900 is the value of the first entry, so the first mention of a player counts and the
        // later ones are dropped.
        QCOMPARE(f->Seat(0)->txtPlayerChips->plainText(), Utility::GetGameNormalNumberString(qint64(4900)));
        f->clock.Advance(2);
        QCOMPARE(f->ui.flyingLayer()->count(), 0);
    }

    // Leaving the table takes its flights and seat marks (a bet's chip, a pack's ribbon) off the
    // screen at once: nothing of the table stays drawn over the lobby.
    void hidingTheTableTakesItsFlightsAway()
    {
        // A bet and a pack are pushed for different players so that both kinds of flight are in
        // the layer, one chip and one mark, when the table is hidden.
        f->Push("OnPlayerAction", Json{{"roomId", "room9"},
                                       {"playerId", "p2"},
                                       {"action", "chaal"},
                                       {"betAmount", 200},
                                       {"playerChips", 4800},
                                       {"potAmount", 500},
                                       {"lastAction", "Chaal"}});
        f->Push("OnPlayerAction", Json{{"roomId", "room9"},
                                       {"playerId", "p3"},
                                       {"action", "pack"},
                                       {"betAmount", 0},
                                       {"playerChips", 4800},
                                       {"potAmount", 500},
                                       {"lastAction", "Pack"}});
        f->clock.Advance(0.1);
        QCOMPARE(f->ui.flyingLayer()->count(), 2);
        f->game->Hide();
        // The clock is not moved after Hide, so the layer has to be emptied by the call itself and
        // not by the flights running out.
        QCOMPARE(f->ui.flyingLayer()->count(), 0);
    }

    // A bet updates two numbers at different times: the seat's chips change with the message, the
    // pot only when the chip arrives. The flight therefore has to carry its pot value to the end
    // by itself, even if the seat it came from is emptied on the way.
    void betFlightSetsThePotWhenItLandsAndOutlivesAClearedSeat()
    {
        f->Push("OnPlayerAction", Json{{"roomId", "room9"},
                                       {"playerId", "p2"},
                                       {"action", "chaal"},
                                       {"betAmount", 200},
                                       {"playerChips", 4800},
                                       {"potAmount", 700},
                                       {"lastAction", "Chaal"}});
        QCOMPARE(f->Seat(1)->txtPlayerChips->plainText(), Utility::GetGameNormalNumberString(qint64(4800)));
        QCOMPARE(f->ui.flyingLayer()->count(), 1);
        // The new list holds only p1, which clears the seat of p2 while its chip is still in the
        // air.
        f->PushPlayers(Json::array({TableFixture::Player("p1", 0, "playing")}));
        f->clock.Advance(0.54);
        // The landing lies between 0.54 s and 0.56 s. The pot reads 0 before it and 700 after it.
        QCOMPARE(f->game->PotAmount(), 0);
        f->clock.Advance(0.02);
        QCOMPARE(f->game->PotAmount(), 700);
        // The chip is still drawn when the pot changes and leaves the layer within the next 0.05
        // s.
        QCOMPARE(f->ui.flyingLayer()->count(), 1);
        f->clock.Advance(0.05);
        QCOMPARE(f->ui.flyingLayer()->count(), 0);
    }

    // Here the flight goes from the pot to a seat. Its label shows the amount won, 600, while the
    // seat ends on the player's new total, 5600, taken from playerChips.
    void winnerChipsFlyFromThePot()
    {
        f->Push("OnGameFinished", Json{{"roomId", "room9"},
                                       {"winners", Json::array({Json{{"playerId", "p2"},
                                                                     {"playerName", "Player p2"},
                                                                     {"playerChips", 5600},
                                                                     {"winingChips", 600},
                                                                     {"winingType", "Pair"}}})}});
        QCOMPARE(f->ui.flyingLayer()->count(), 1);
        QCOMPARE(f->ui.flyingLayer()->AtAs<FlyingObject>(0)->label(), Utility::GetGameNormalNumberString(qint64(600)));
        f->clock.Advance(0.56);
        QCOMPARE(f->Seat(1)->txtPlayerChips->plainText(), Utility::GetGameNormalNumberString(qint64(5600)));
        f->clock.Advance(2);
        QCOMPARE(f->ui.flyingLayer()->count(), 0);
    }

    // The rows set the four enable flags of an own turn and list the buttons that must be visible,
    // in the fixed order show, sideshow, blind, chaal in which the test collects them.
    void ownTurnSetsTheBetButtons_data()
    {
        QTest::addColumn<bool>("show");
        QTest::addColumn<bool>("sideShow");
        QTest::addColumn<bool>("blind");
        QTest::addColumn<bool>("chaal");
        QTest::addColumn<QString>("shownButtons");

        // Where flags compete, one button wins: show hides side show, and in the third row blind
        // hides chaal although chaal is enabled.
        QTest::newRow("show and side show: only show") << true << true << false << true << "show chaal";
        QTest::newRow("side show") << false << true << false << true << "sideshow chaal";
        QTest::newRow("blind") << false << false << true << true << "blind";
        QTest::newRow("chaal not enabled") << false << false << false << false << "";
        QTest::newRow("blind, chaal not enabled") << false << false << true << false << "blind";
    }
    void ownTurnSetsTheBetButtons()
    {
        QFETCH(bool, show);
        QFETCH(bool, sideShow);
        QFETCH(bool, blind);
        QFETCH(bool, chaal);
        QFETCH(QString, shownButtons);
        f->Push("OnTurnPlayer", Turn("p1", {{"enableShowButton", show},
                                            {"enableSideShowButton", sideShow},
                                            {"enableBlindButton", blind},
                                            {"enableChaalButton", chaal},
                                            {"minChaal", 100},
                                            {"maxChaal", 200}}));
        QVERIFY(bet->IsShown());
        QStringList shown;
        if (bet->btnShow->visible())
            shown << "show";
        if (bet->btnSideShow->visible())
            shown << "sideshow";
        if (bet->btnBlind->visible())
            shown << "blind";
        if (bet->btnChaal->visible())
            shown << "chaal";
        QCOMPARE(shown.join(' '), shownButtons);
        // The amount starts at minChaal in every row, also in those where the chaal button is
        // hidden.
        QCOMPARE(bet->ChaalAmount(), 100);
        QVERIFY(!pre->IsShown());
    }

    // The server may send the same turn again while the player is choosing, and that must not
    // throw the choice away. A turn of another player does end it.
    void repeatedRangeKeepsTheChosenAmountAndAnotherTurnHides()
    {
        const Json range{{"enableChaalButton", true}, {"minChaal", 100}, {"maxChaal", 800}, {"noChaalLimit", true}};
        f->Push("OnTurnPlayer", Turn("p1", range));
        // Two taps raise the amount from 100 to 400, inside the range of 100 to 800. The same
        // range arriving again must leave 400 and not go back to 100.
        bet->btnPlusChaal->tap();
        bet->btnPlusChaal->tap();
        f->Push("OnTurnPlayer", Turn("p1", range));
        QCOMPARE(bet->ChaalAmount(), 400);

        // The range is unchanged and only the player differs, so it is the player id that hides
        // the panel and sets the amount to 0.
        f->Push("OnTurnPlayer", Turn("p2", range));
        QVERIFY(!bet->IsShown());
        QCOMPARE(bet->ChaalAmount(), 0);
    }

    // The pre-bet panel is for a player who waits. It is shown on another player's turn, also
    // during a side show between others, but not on the own turn or when p1 is the one asked for a
    // side show.
    void preBetsForAnotherPlayersTurn_data()
    {
        QTest::addColumn<QString>("turn");
        QTest::addColumn<QString>("from");
        QTest::addColumn<QString>("to");
        QTest::addColumn<bool>("shown");

        QTest::newRow("another player's turn") << "p2"
                                               << ""
                                               << "" << true;
        QTest::newRow("own turn") << "p1"
                                  << ""
                                  << "" << false;
        QTest::newRow("own side show asked") << "p2"
                                             << "p2"
                                             << "p1" << false;
        QTest::newRow("others' side show") << "p2"
                                           << "p2"
                                           << "p3" << true;
    }
    void preBetsForAnotherPlayersTurn()
    {
        QFETCH(QString, turn);
        QFETCH(QString, from);
        QFETCH(QString, to);
        QFETCH(bool, shown);
        f->Push(
            "OnTurnPlayer",
            Turn(turn, {{"sideshow", {{"fromPlayerId", from.toStdString()}, {"toPlayerId", to.toStdString()}}},
                        {"defaultButtons",
                         Json::array({Json{{"playerId", "p3"}, {"isPack", 0}, {"isChaal", 0}, {"isBlind", 0}},
                                      Json{{"playerId", "p1"}, {"isPack", 1}, {"isChaal", 2}, {"isBlind", -1}}})}}));
        QCOMPARE(pre->IsShown(), shown);
        // The toggles are compared only where the panel is shown; the rows that expect it hidden
        // end here.
        if (!shown)
            return;
        // These follow from the entry of p1: isPack 1 checks the pack toggle, isBlind -1 hides the
        // blind button, and isChaal 2 checks the chaal toggle and gives it the stop text.
        QVERIFY(pre->togglePack->checked());
        QVERIFY(!pre->btnBlind->visible());
        QVERIFY(pre->toggleChaal->checked());
        QCOMPARE(pre->txtBtnChaalSubLine->plainText(), QStringLiteral("Tap To Stop"));
    }

    // Covers the three views of one request: the asker sees the panel without buttons, the asked
    // player sees it with buttons, and a third player gets only the line of text.
    void sideShowTurnOpensThePanelAndWritesTheLineOnce_data()
    {
        QTest::addColumn<QString>("from");
        QTest::addColumn<QString>("to");
        QTest::addColumn<bool>("panel");
        QTest::addColumn<bool>("buttons");
        QTest::addColumn<QString>("line");

        QTest::newRow("own request") << "p1"
                                     << "p2" << true << false << "You have send sideshow request to Player p2";
        QTest::newRow("asked") << "p2"
                               << "p1" << true << true << "Player p2 has send sideshow request to Player p1";
        QTest::newRow("others") << "p2"
                                << "p3" << false << false << "Player p2 has send sideshow request to Player p3";
    }
    void sideShowTurnOpensThePanelAndWritesTheLineOnce()
    {
        QFETCH(QString, from);
        QFETCH(QString, to);
        QFETCH(bool, panel);
        QFETCH(bool, buttons);
        QFETCH(QString, line);
        const Json turn =
            Turn(from, {{"enableChaalButton", true},
                        {"minChaal", 100},
                        {"sideshow", {{"fromPlayerId", from.toStdString()}, {"toPlayerId", to.toStdString()}}}});
        f->Push("OnTurnPlayer", turn);
        // The message enables chaal, yet the bet panel stays closed: a running side show takes
        // precedence over the bet buttons.
        QVERIFY(!bet->IsShown());
        QCOMPARE(sideShow->IsShown(), panel);
        QCOMPARE(sideShow->panelButtons->visible(), buttons);
        // The timer text and the side-show state are set in every row, also in the one where the
        // panel itself stays hidden.
        QCOMPARE(sideShow->txtTimer->plainText(), QStringLiteral("15"));
        QCOMPARE(f->game->txtPlayerActionNotification->plainText(), line);
        QVERIFY(sideShow->IsSideShow());

        // Another text is put into the line before the same turn is pushed again. If the repeat
        // wrote its line anew, this text would be lost, so finding it unchanged proves that the
        // line is written once per request.
        f->game->SetPlayerActionNotification(QStringLiteral("Player p3 has packed"));
        f->Push("OnTurnPlayer", turn);
        QCOMPARE(f->game->txtPlayerActionNotification->plainText(), QStringLiteral("Player p3 has packed"));

        // A turn without a "sideshow" object ends the request: the panel closes and the side-show
        // state is cleared.
        f->Push("OnTurnPlayer", Turn("p3"));
        QVERIFY(!sideShow->IsShown());
        QVERIFY(!sideShow->IsSideShow());
    }

    void sideShowRequestDialogForTheAskedPlayer_data()
    {
        QTest::addColumn<bool>("accept");
        QTest::newRow("Accept") << true;
        QTest::newRow("Denied") << false;
    }
    // Both answers take the same path through the dialog and differ only in the button tapped and
    // the boolean sent.
    void sideShowRequestDialogForTheAskedPlayer()
    {
        QFETCH(bool, accept);
        f->Push("OnSideShowRequest",
                Json{{"roomId", "room9"}, {"fromPlayerId", "p2"}, {"toPlayerId", "p1"}, {"timer", 10}});
        QVERIFY(f->Dialog()->IsShown());
        QCOMPARE(f->Dialog()->txtMessage->plainText(), QStringLiteral("Side show request from Player p2"));
        QCOMPARE(f->Dialog()->txtPositiveButton->plainText(), QStringLiteral("Accept"));
        QCOMPARE(f->Dialog()->txtNegativeButton->plainText(), QStringLiteral("Denied"));
        (accept ? f->Dialog()->btnPositiveAction : f->Dialog()->btnNegativeAction)->tap();
        const Json payload = f->LastSent(QStringLiteral("SideShowResponce")).at(0);
        // The ids swap roles in the answer: the request came from p2 to p1, so the reply goes to
        // p2 and names p1 as its sender. The key spellings "formPlayerId" and "responce" are part
        // of the message and have to match exactly.
        QCOMPARE(payload.at("toPlayerId").get<std::string>(), "p2");
        QCOMPARE(payload.at("formPlayerId").get<std::string>(), "p1");
        QCOMPARE(payload.at("responce").get<bool>(), accept);
    }

    // The same message takes two other routes when p1 is not the one asked: p1's own request is
    // written to the action line, a request between others to the notification message. Neither
    // opens the dialog.
    void sideShowRequestLinesForTheOthers()
    {
        f->Push("OnSideShowRequest", Json{{"roomId", "room9"}, {"fromPlayerId", "p1"}, {"toPlayerId", "p3"}});
        QCOMPARE(f->game->txtPlayerActionNotification->plainText(),
                 QStringLiteral("You have send sideshow request to Player p3"));
        f->Push("OnSideShowRequest", Json{{"roomId", "room9"}, {"fromPlayerId", "p2"}, {"toPlayerId", "p3"}});
        QCOMPARE(f->game->txtNotificationMessage->plainText(),
                 QStringLiteral("Player p2 has send sideshow request to Player p3"));
        QVERIFY(!f->Dialog()->IsShown());
    }

    // The player who answered is read from formPlayerId, here p3. An accepted request is reported
    // as accepted even if isTimeOut is set as well, so the timeout text needs action to be false.
    void answerLines_data()
    {
        QTest::addColumn<bool>("action");
        QTest::addColumn<bool>("isTimeOut");
        QTest::addColumn<QString>("line");
        QTest::newRow("accept") << true << false << "Player p3 has accept the side show request";
        QTest::newRow("denied") << false << false << "Player p3 has denied the side show request";
        QTest::newRow("timed out") << false << true << "Player p3 has not accepted the side show request";
        QTest::newRow("timed out but accepted") << true << true << "Player p3 has accept the side show request";
    }
    void answerLines()
    {
        QFETCH(bool, action);
        QFETCH(bool, isTimeOut);
        QFETCH(QString, line);
        // Opens the panel as p1's own request first, so that its closing by the answer below can
        // be seen.
        f->Push("OnTurnPlayer", Turn("p1", SideShow("p1", "p3")));
        QVERIFY(sideShow->IsShown());
        f->Push("OnSideShowActionNotification", Json{{"roomId", "room9"},
                                                     {"toPlayerId", "p1"},
                                                     {"formPlayerId", "p3"},
                                                     {"action", action},
                                                     {"isTimeOut", isTimeOut}});
        QCOMPARE(f->game->txtPlayerActionNotification->plainText(), line);
        QVERIFY(!sideShow->IsShown());
    }

    void loserPacksAndOnlyAnotherWinnerShowsClosedCardsAgain_data()
    {
        QTest::addColumn<QString>("winner");
        QTest::addColumn<int>("winnerSlot");
        QTest::addColumn<QString>("loser");
        QTest::addColumn<int>("loserSlot");
        QTest::newRow("own seat wins") << "p1" << 0 << "p2" << 1;
        QTest::newRow("another seat wins") << "p3" << 2 << "p1" << 0;
    }
    // Starts from a running hand with p1's cards already open and a side show pending, then lets
    // the message name the loser and the winner.
    void loserPacksAndOnlyAnotherWinnerShowsClosedCardsAgain()
    {
        QFETCH(QString, winner);
        QFETCH(int, winnerSlot);
        QFETCH(QString, loser);
        QFETCH(int, loserSlot);
        f->Push("OnJoinPlayerDeck",
                Json{{"roomId", "room9"},
                     {"dealerId", "p2"},
                     {"potAmount", 300},
                     {"playerCards",
                      Json::array({Json{{"playerId", "p1"}}, Json{{"playerId", "p2"}}, Json{{"playerId", "p3"}}})}});
        // Only p1's cards are sent face up, and the 2 s on the clock let them open before the
        // result arrives.
        f->Push("OnPlayerCards", Json{{"roomId", "room9"}, {"playerId", "p1"}, {"playerCards", {"AS", "KD", "2C"}}});
        f->clock.Advance(2);
        QVERIFY(f->Seat(0)->transformOpenCardContainer->visible());
        f->Push("OnTurnPlayer", Turn("p1", SideShow("p1", "p3")));

        f->Push("OnSideShowPlayerPack", Json{{"roomId", "room9"},
                                             {"sideShowLoserId", loser.toStdString()},
                                             {"sideShowWinnerId", winner.toStdString()}});
        QCOMPARE(f->Seat(loserSlot)->txtLastAction->plainText(), QStringLiteral("Packed"));
        // When the own seat wins, its cards were already open and must remain so.
        if (winner == "p1")
            QVERIFY(f->Seat(winnerSlot)->transformOpenCardContainer->visible());
        // The result names p1 like any other player, as "Player p1", and not as "You" as the line
        // for an own request does.
        QCOMPARE(f->game->txtPlayerActionNotification->plainText(),
                 QStringLiteral("Player ") + winner + QStringLiteral(" won side show request against Player ") + loser);
        QVERIFY(!sideShow->IsShown());
    }

    // The chips of 1 and the pot of 999 in the message are deliberately far from the table's 5000
    // and 300, so using either would show at once. A pack moves no chips, and both values have to
    // be ignored.
    void packChangesNeitherPotNorChips()
    {
        f->game->SetPotAmount(300);
        f->Push("OnPlayerAction", Json{{"roomId", "room9"},
                                       {"playerId", "p2"},
                                       {"action", "pack"},
                                       {"betAmount", 0},
                                       {"playerChips", 1},
                                       {"potAmount", 999},
                                       {"lastAction", "Packed"}});
        QCOMPARE(f->game->PotAmount(), 300);
        QCOMPARE(f->Seat(1)->txtPlayerChips->plainText(), Utility::GetGameNormalNumberString(qint64(5000)));
        QCOMPARE(f->game->txtPlayerActionNotification->plainText(), QStringLiteral("Player p2 has packed"));
    }

    void packAndTimeOutFlashTheirMarkForTwoSeconds_data()
    {
        QTest::addColumn<QString>("action");
        QTest::addColumn<QString>("mark");
        QTest::addColumn<QString>("line");
        QTest::newRow("pack") << "pack"
                              << "Packed"
                              << "Player p2 has packed";
        QTest::newRow("timeout") << "timeout"
                                 << "Time Out"
                                 << "Player p2 timeout";
    }
    // Both actions play the pack sound once and put one mark in the flying layer. Each has its own
    // mark text and its own line.
    void packAndTimeOutFlashTheirMarkForTwoSeconds()
    {
        QFETCH(QString, action);
        QFETCH(QString, mark);
        QFETCH(QString, line);
        QSignalSpy sounds(&f->sound, &SoundManager::soundPlayed);
        f->Push("OnPlayerAction", Json{{"roomId", "room9"},
                                       {"playerId", "p2"},
                                       {"action", action.toStdString()},
                                       {"betAmount", 0},
                                       {"playerChips", 5000},
                                       {"potAmount", 0},
                                       {"lastAction", "Packed"}});
        QCOMPARE(f->game->txtPlayerActionNotification->plainText(), line);
        QCOMPARE(sounds.count(), 1);
        QCOMPARE(sounds.at(0).at(0).value<SoundManager::Sound>(), SoundManager::Sound::Pack);
        FlyingLayer* layer = f->ui.flyingLayer();
        QCOMPARE(layer->count(), 1);
        QCOMPARE(layer->AtAs<FlyingObject>(0)->label(), mark);
        // The mark is still there at 1.98 s and gone at 2.02 s.
        f->clock.Advance(1.98);
        QCOMPARE(layer->count(), 1);
        f->clock.Advance(0.04);
        QCOMPARE(layer->count(), 0);
    }

    // Leaving mid-round packs the player: the mark and the chips still in flight go with the
    // table instead of showing over the lobby.
    void finishWithTwoWinnersTheSecondKeepsTheCrownAndResetKeepsIt()
    {
        QSignalSpy sounds(&f->sound, &SoundManager::soundPlayed);
        f->game->SetPotAmount(600);
        f->Push("OnGameFinished", Json{{"roomId", "room9"},
                                       {"winners", Json::array({Json{{"playerId", "p2"},
                                                                     {"playerName", "Player p2"},
                                                                     {"playerChips", 5300},
                                                                     {"winingChips", 300},
                                                                     {"winingType", "Pair"}},
                                                                Json{{"playerId", "p3"},
                                                                     {"playerName", "Player p3"},
                                                                     {"playerChips", 5300},
                                                                     {"winingChips", 300},
                                                                     {"winingType", "Pair"}}})}});
        QVERIFY(f->Seat(1)->animationWinner->visible());
        QVERIFY(f->Seat(2)->animationWinner->visible());
        // Both winners play their animation, but there is one crown, and it ends on the last
        // winner in the list. The action line names that same winner.
        QVERIFY(f->Seat(2)->imgCrown->visible());
        QVERIFY(!f->Seat(1)->imgCrown->visible());
        // The pot is emptied by the message itself, without the clock moving, and the two winners
        // share a single sound.
        QCOMPARE(f->game->PotAmount(), 0);
        QCOMPARE(f->game->txtPlayerActionNotification->plainText(), QStringLiteral("Player p3 won by Pair!"));
        QCOMPARE(sounds.count(), 1);

        // A reset clears the table for the next round, but the crown has to stay on the winner's
        // seat.
        f->Push("OnGameReset", Json{{"roomId", "room9"}});
        QVERIFY(f->Seat(2)->imgCrown->visible());
    }

    // The winner p9 has no seat and the record carries no chip amounts. The finish must still play
    // the winner sound and empty the pot, although there is no seat to pay.
    void finishForADepartedWinner()
    {
        QSignalSpy sounds(&f->sound, &SoundManager::soundPlayed);
        f->game->SetPotAmount(600);
        f->Push(
            "OnGameFinished",
            Json{{"roomId", "room9"},
                 {"winners", Json::array({Json{{"playerId", "p9"}, {"playerName", "Gone"}, {"winingType", "Pair"}}})}});
        QCOMPARE(sounds.count(), 1);
        QCOMPARE(sounds.at(0).at(0).value<SoundManager::Sound>(), SoundManager::Sound::Winner);
        QCOMPARE(f->game->PotAmount(), 0);
    }

    // A finish for room7 splits in two: the betting panels close whatever room it names, while the
    // pot of room9 stays at 600.
    void finishOfAnotherTableStillHidesTheBetPanels()
    {
        f->Push("OnTurnPlayer", Turn("p1", {{"enableChaalButton", true}, {"minChaal", 100}}));
        QVERIFY(bet->IsShown());
        f->game->SetPotAmount(600);
        f->Push("OnGameFinished", Json{{"roomId", "room7"}, {"winners", Json::array()}});
        QVERIFY(!bet->IsShown());
        QCOMPARE(f->game->PotAmount(), 600);

        // An entry with nothing but the own player id is enough to open the pre-bet panel, which
        // gives the second half something to close.
        f->Push("OnTurnPlayer", Turn("p2", {{"defaultButtons", Json::array({Json{{"playerId", "p1"}}})}}));
        QVERIFY(pre->IsShown());
        f->Push("OnGameFinished", Json{{"roomId", "room7"}, {"winners", Json::array()}});
        QVERIFY(!pre->IsShown());
    }

    // Each row pairs an event with its record kept as JSON text, which the test parses anew for
    // each push.
    void countdownPotLimitReturnAndResetHideThePanels_data()
    {
        QTest::addColumn<QString>("event");
        QTest::addColumn<QByteArray>("record");
        QTest::newRow("countdown") << "OnGameStartWait" << QByteArray(R"({"roomId":"room9","timer":5})");
        QTest::newRow("pot limit") << "OnPotLimitReached" << QByteArray(R"({"roomId":"room9"})");
        QTest::newRow("return") << "OnRevertChips" << QByteArray(R"({"roomId":"room9","playerId":"p2"})");
        QTest::newRow("reset") << "OnGameReset" << QByteArray(R"({"roomId":"room9"})");
    }
    void countdownPotLimitReturnAndResetHideThePanels()
    {
        QFETCH(QString, event);
        QFETCH(QByteArray, record);
        f->Push("OnTurnPlayer", Turn("p1", {{"enableChaalButton", true}, {"minChaal", 100}}));
        QVERIFY(bet->IsShown());
        f->Push(event, Json::parse(record.toStdString()));
        QVERIFY(!bet->IsShown());
        // The event is pushed a second time because the own turn opens the bet panel and another
        // player's turn the pre-bet panel; one push could not check both.
        f->Push("OnTurnPlayer", Turn("p2", {{"defaultButtons", Json::array({Json{{"playerId", "p1"}}})}}));
        QVERIFY(pre->IsShown());
        f->Push(event, Json::parse(record.toStdString()));
        QVERIFY(!pre->IsShown());
    }

    // The seconds are written into the message text, and a timer of 0 hides the message instead of
    // showing a zero.
    void countdownLines()
    {
        f->Push("OnGameStartWait", Json{{"roomId", "room9"}, {"timer", 5}});
        QCOMPARE(f->game->txtNotificationMessage->plainText(), QStringLiteral("Game will start in\n5"));
        f->Push("OnGameStartWait", Json{{"roomId", "room9"}, {"timer", 0}});
        QVERIFY(!f->game->txtNotificationMessage->visible());
    }

    void lowChipsYesTellsTheStoreIsMissing()
    {
        // This message spells its keys roomID and playerID, unlike the roomId and playerId of the
        // others.
        f->Push("LowChipsAction", Json{{"roomID", "room9"}, {"playerID", "p1"}, {"message", "You are low on chips"}});
        QVERIFY(f->Dialog()->IsShown());
        QCOMPARE(f->Dialog()->txtMessage->plainText(), QStringLiteral("You are low on chips"));
        f->Dialog()->btnPositiveAction->tap();
        // The tap answers the first question, and the dialog has to be up again afterwards with
        // the new text, so both its state and its message are checked.
        QVERIFY(f->Dialog()->IsShown());
        QCOMPARE(f->Dialog()->txtMessage->plainText(), Constants::Message::FeatureNotAvailable);
    }

private:
    // Owns the table, clock, sound and flying layer of the current run; init creates it and
    // cleanup releases it.
    std::unique_ptr<RoundFixture> f;
    // The three panels belong to the fixture's table and are only borrowed here, so they are never
    // deleted by this class.
    BetPanel* bet = nullptr;
    PreBetPanel* pre = nullptr;
    SideShowRequestPanel* sideShow = nullptr;
};

// Supplies the main function that runs the private slots in the order they are declared. The moc
// file is included after it because the Q_OBJECT class is defined in this source file and not in a
// header.
QTEST_MAIN(TstRoundFlow)
#include "tst_round_flow.moc"
