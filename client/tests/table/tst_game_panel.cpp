// The table screen: handlers on show and hide, the room check, seat rotation, placing players,
// sitting, standing up, leaving, the re-join sequence and the table's displays.
#include "TableFixture.h"

#include <QSignalSpy>
#include <QtTest>

#include <memory>

namespace {

// Compared as a whole list, so both the names and their order count. A handler added to the table
// needs an entry here at the position where it is registered. The leaving test also uses the size
// of this list as the expected number of handlers.
const QStringList kTableEvents = {
    "OnPlayerInfoList",      "OnGameStartWait",
    "OnGameStarted",         "OnBootAmountCollect",
    "OnPlayerDeck",          "OnJoinPlayerDeck",
    "OnTurnPlayer",          "OnCardSeen",
    "OnPlayerLeft",          "OnGameReset",
    "OnPlayerAction",        "LowChipsAction",
    "OnGameFinished",        "OnPlayerisWinLossPlayerUpdate",
    "OnSideShowRequest",     "OnTipToDealer",
    "OnRevertChips",         "OnOpenCards",
    "OnOpenOpponentCards",   "OnSideShowPlayerPack",
    "OnSideShowWinnerCards", "OnPotLimitReached",
    "OnAllCardSeen",         "OnSideShowActionNotification",
    "OnSideShowWinner",      "OnGroupChat",
    "OnPrivateChat",         "OnChangeDealer",
    "OnPlayerSuspended",     "OnGiftSend",
    "OnGiftSendToAll",       "OnEnableSeenButton",
    "OnPlayerCards",         "OnPlayerChipsDiamondsUpdate",
};

// Keeps registration order and repeated names, so a handler registered twice makes the comparison
// with kTableEvents fail.
QStringList HandlerEvents(const RecordingSocket* socket)
{
    QStringList events;
    for (const RecordingSocket::Handler& handler : socket->handlers)
        events.append(handler.event);
    return events;
}

// The slot each listed player id is drawn in, "" for an empty slot.
QStringList Occupants(const TableFixture& f)
{
    QStringList ids;
    for (int slot = 0; slot < f.game->SlotCount(); ++slot)
        ids.append(f.Seat(slot)->IsShown() ? f.Seat(slot)->PlayerId() : QString());
    return ids;
}

} // namespace

// Drives the whole table through button taps, direct calls and pushed events, then checks widgets
// and recorded requests. Qt Test calls init and cleanup around every test function and every data
// row, so no table state passes from one case to the next. Most tests first call Show, since
// without it the table has no handlers and pushed events reach nobody.
class TstGamePanel : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        DebugLog::SetEnabled(true);
        DebugLog::SetEcho(false);
        f = std::make_unique<TableFixture>();
    }
    void cleanup() { f.reset(); }

    // Show registers the handlers and asks for the room's state with ResubscribeRoom, and Hide
    // takes all handlers away again. The version text is black over the table and goes back to
    // white afterwards.
    void showRegistersHandlersInOrderAndHideRemovesThem()
    {
        f->game->Show();
        QCOMPARE(HandlerEvents(f->Socket()), kTableEvents);
        QCOMPARE(f->Sent("ResubscribeRoom"), 1);
        QCOMPARE(f->ui.txtCurrentAppVersion->color(), QColor(Qt::black));

        f->game->Hide();
        QVERIFY(f->Socket()->handlers.empty());
        QCOMPARE(f->ui.txtCurrentAppVersion->color(), QColor(Qt::white));
        // With no handlers left, this list must not seat anyone, even though the panel object
        // still exists.
        f->PushPlayers(Json::array({TableFixture::Player("p1", 0), TableFixture::Player("p2", 1)}));
        QVERIFY(!f->Seat(0)->IsShown());
        QVERIFY(!f->Seat(1)->IsShown());
        QVERIFY(!f->game->isOwnPlayerSeated);

        // Shown again: one set of handlers, not two.
        f->game->Show();
        QCOMPARE(HandlerEvents(f->Socket()), kTableEvents);
        QCOMPARE(f->Sent("ResubscribeRoom"), 2);
    }

    // An event counts when its room id is the current table's or is empty, and is dropped when it
    // names another room.
    void roomCheck_data()
    {
        QTest::addColumn<QString>("roomId");
        QTest::addColumn<bool>("accepted");
        QTest::newRow("this table") << "room9" << true;
        QTest::newRow("no room id") << "" << true;
        QTest::newRow("another table") << "room3" << false;
    }
    void roomCheck()
    {
        QFETCH(QString, roomId);
        QFETCH(bool, accepted);
        f->game->Show();
        // The own player is not in the list, so no rotation applies and server seat 2 is drawn in
        // slot 2.
        f->PushPlayers(Json::array({TableFixture::Player("p2", 2)}), roomId);
        QCOMPARE(f->Seat(2)->IsShown(), accepted);
        // A second, unrelated event shows that the room check is not special to the player list.
        f->Push("OnGameStartWait", Json{{"roomId", roomId.toStdString()}, {"timer", 5}});
        QCOMPARE(f->game->txtNotificationMessage->visible(), accepted);
    }

    // The own player is always drawn in slot 0 and the others keep their order around the table:
    // slot = (seat - own seat + places) % places. With 7 places and own seat 3, seat 0 gives (0 -
    // 3 + 7) % 7 = 4. Places are 5 for a five-seat table and 7 otherwise, so with 6 seats and own
    // seat 2, seat 0 goes to slot 5 and slot 4 stays empty.
    void rotation_data()
    {
        QTest::addColumn<int>("seats");
        QTest::addColumn<int>("ownSeat");
        QTest::addColumn<QList<int>>("slotOfSeat");
        QTest::newRow("7 seats, own 0") << 7 << 0 << QList<int>{0, 1, 2, 3, 4, 5, 6};
        QTest::newRow("7 seats, own 3") << 7 << 3 << QList<int>{4, 5, 6, 0, 1, 2, 3};
        QTest::newRow("7 seats, own 6") << 7 << 6 << QList<int>{1, 2, 3, 4, 5, 6, 0};
        QTest::newRow("6 seats use seven places, own 2") << 6 << 2 << QList<int>{5, 6, 0, 1, 2, 3};
        QTest::newRow("5 seats, own 0") << 5 << 0 << QList<int>{0, 1, 2, 3, 4};
        QTest::newRow("5 seats, own 1") << 5 << 1 << QList<int>{4, 0, 1, 2, 3};
        QTest::newRow("5 seats, own 2") << 5 << 2 << QList<int>{3, 4, 0, 1, 2};
        QTest::newRow("5 seats, own 3") << 5 << 3 << QList<int>{2, 3, 4, 0, 1};
        QTest::newRow("5 seats, own 4") << 5 << 4 << QList<int>{1, 2, 3, 4, 0};
    }
    void rotation()
    {
        QFETCH(int, seats);
        QFETCH(int, ownSeat);
        QFETCH(QList<int>, slotOfSeat);
        // The fixture built the panel for 7 players, so the new number has to take effect by the
        // time Show has run.
        f->net.table.SetNoOfPlayer(seats);
        f->game->Show();
        QCOMPARE(f->game->SlotCount(), seats == 5 ? 5 : 7);

        Json players = Json::array();
        // Fills every server seat, with "p1" at the own seat and "s0", "s1" and so on elsewhere,
        // so each slot can be traced back to the seat it came from.
        for (int seat = 0; seat < seats; ++seat)
            players.push_back(TableFixture::Player(seat == ownSeat ? "p1" : QStringLiteral("s%1").arg(seat), seat));
        f->PushPlayers(players);

        for (int seat = 0; seat < seats; ++seat) {
            const QString id = seat == ownSeat ? QStringLiteral("p1") : QStringLiteral("s%1").arg(seat);
            QCOMPARE(f->game->GetTeenPattiPlayerIndex(id), slotOfSeat.at(seat));
            QVERIFY(f->Seat(slotOfSeat.at(seat))->IsShown());
        }
        QCOMPARE(f->Seat(0)->PlayerId(), QStringLiteral("p1"));
        // The own slot is drawn larger than the others, while its open cards get a slightly
        // smaller factor of their own, 1.7 against 1.75.
        QCOMPARE(f->Slot(0)->transformPlayerPanel->scale(), 1.25);
        QCOMPARE(f->Seat(0)->transformOpenCardContainer->scale(), 1.7);
        QCOMPARE(f->Slot(1)->transformPlayerPanel->scale(), 1.15);
        QCOMPARE(f->Seat(1)->transformOpenCardContainer->scale(), 1.75);
    }

    // A list that leaves out the own player neither unseats them nor resets the rotation. With own
    // seat 3 kept from the first list, p3 at seat 1 lands in slot (1 - 3 + 7) % 7 = 5, not in slot
    // 1.
    void listWithoutOwnPlayerKeepsRotationAndInvites()
    {
        f->game->Show();
        f->PushPlayers(Json::array({TableFixture::Player("p1", 3), TableFixture::Player("p2", 4)}));
        QCOMPARE(f->game->GetTeenPattiPlayerIndex("p2"), 1);

        f->PushPlayers(Json::array({TableFixture::Player("p3", 1)}));
        QCOMPARE(f->game->GetTeenPattiPlayerIndex("p3"), 5);
        QCOMPARE(f->game->GetTeenPattiPlayerIndex("p1"), 0);
        QVERIFY(f->game->isOwnPlayerSeated);
        // These slots were empty in both lists. A seated player sees invite buttons there, because
        // sit buttons are for someone who has no seat yet.
        for (int slot : {2, 3, 4, 6}) {
            QVERIFY2(f->Slot(slot)->btnInvite->visible(), qPrintable(QString::number(slot)));
            QVERIFY(!f->Slot(slot)->btnSitHere->visible());
        }
        QVERIFY(!f->Slot(0)->btnInvite->visible());
        QVERIFY(f->game->btnStandUp->visible());
        QVERIFY(f->game->btnChat->visible());
        QVERIFY(f->game->btnTip->visible());
        QVERIFY(f->game->btnDealer->interactable());
    }

    // Someone without a seat sees sit buttons on the empty slots and cannot use the dealer button.
    // No rotation is in force, so tapping slot 4 asks for server seat 4.
    void watchingShowsSitButtonsWithTheirSeats()
    {
        f->game->Show();
        f->PushPlayers(Json::array({TableFixture::Player("p2", 2)}));
        QVERIFY(!f->game->isOwnPlayerSeated);
        QVERIFY(f->Slot(0)->btnSitHere->visible());
        QVERIFY(!f->Slot(2)->btnSitHere->visible());
        QVERIFY(!f->game->btnDealer->interactable());

        f->Slot(4)->btnSitHere->tap();
        QVERIFY(f->ui.loader()->IsShown());
        // Read at once, before another request can be appended behind it.
        const RecordingSocket::Emitted& sent = f->Socket()->emitted.back();
        QCOMPARE(sent.event, QStringLiteral("ManualJoinRoom"));
        QCOMPARE(sent.args.front()["seatIndex"].get<int>(), 4);
        QCOMPARE(sent.args.front()["roomId"].get<std::string>(), "room9");
        // The seats are cleared until the next player list.
        QVERIFY(!f->Seat(2)->IsShown());

        // A refusal closes the loader and shows the server's own message in the dialog.
        QVERIFY(f->Answer("ManualJoinRoom", "fail", "Seat is taken"));
        QVERIFY(!f->ui.loader()->IsShown());
        QVERIFY(f->Dialog()->IsShown());
        QCOMPARE(f->Dialog()->txtMessage->plainText(), QStringLiteral("Seat is taken"));
    }

    // The request must carry the server's seat number, not the slot on screen. Going back from
    // slot to seat undoes the rotation: slot 1 with own seat 3 is (1 + 3) % 7 = 4.
    void sitHereAfterRotationNamesTheServerSeat()
    {
        f->game->Show();
        f->PushPlayers(Json::array({TableFixture::Player("p1", 3)}));
        // Set by hand, so that the checks after the successful answer can see the join clear it
        // and enable the dealer button again.
        f->game->SetIsPlayerStandUp(true);
        // Slot 1 shows server seat 4 while the own player is at seat 3.
        f->game->ManualJoinRoom(f->game->SeatIndexOfSlot(1));
        QCOMPARE(f->Socket()->emitted.back().args.front()["seatIndex"].get<int>(), 4);
        QVERIFY(f->Answer("ManualJoinRoom", "success"));
        QVERIFY(!f->game->IsPlayerStandUp());
        QVERIFY(f->game->btnDealer->interactable());
    }

    // When a player turns up at another seat, the old slot has to be emptied as well as the new
    // one filled. Otherwise p2 would be drawn in slots 1 and 5 at the same time. Comparing every
    // slot catches such a leftover.
    void playerChangingSeatsIsDrawnOnce()
    {
        f->game->Show();
        f->PushPlayers(Json::array({TableFixture::Player("p2", 1), TableFixture::Player("p3", 2)}));
        f->PushPlayers(Json::array({TableFixture::Player("p2", 5), TableFixture::Player("p3", 2)}));
        QCOMPARE(Occupants(*f), (QStringList{"", "", "p3", "", "", "p2", ""}));
        QVERIFY(f->Slot(1)->btnSitHere->visible());
    }

    // The server may repeat its list during a round, and an unchanged player must keep what the
    // seat shows. The badge set between the two lists serves as the mark: it is not part of the
    // list, so it must still be there afterwards.
    void samePlayerOnSameSeatIsNotRedrawn()
    {
        f->game->Show();
        f->PushPlayers(Json::array({TableFixture::Player("p2", 1, "playing")}));
        f->Seat(1)->LastAction("Chaal", 100);
        f->PushPlayers(Json::array({TableFixture::Player("p2", 1, "playing")}));
        QVERIFY(f->Seat(1)->lastActionBadge->visible());
        QCOMPARE(f->Seat(1)->txtLastAction->plainText(), QStringLiteral("Chaal (100)"));
    }

    // Face-down cards appear only for a player who is "playing" and has not packed. Someone who
    // joins mid-round and meets a packed player sees the "Packed" badge at once, without having
    // received the action itself.
    void placingAPlayingPlayer_data()
    {
        QTest::addColumn<QString>("status");
        QTest::addColumn<bool>("packed");
        QTest::addColumn<bool>("cardsShown");
        QTest::addColumn<QString>("badge");
        QTest::newRow("playing") << "playing" << false << true << "";
        QTest::newRow("playing, packed") << "playing" << true << false << "Packed";
        QTest::newRow("waiting") << "waiting" << false << false << "";
    }
    void placingAPlayingPlayer()
    {
        QFETCH(QString, status);
        QFETCH(bool, packed);
        QFETCH(bool, cardsShown);
        QFETCH(QString, badge);
        f->game->Show();
        Json player = TableFixture::Player("p2", 2, status);
        // The fixture's player entry has no "packed" field, so the test adds it and replaces the
        // name with one too long for the seat.
        player["packed"] = packed;
        player["playerName"] = "Rameshwari Patel";
        f->PushPlayers(Json::array({player}));
        TeenPattiPlayer* seat = f->Seat(2);
        // The name has 16 characters and this is not the own seat, so the text is cut to 8
        // characters and two dots. PlayerName still gives the whole name, so code that needs the
        // real name must not read it from the text.
        QCOMPARE(seat->txtName->plainText(), QStringLiteral("Rameshwa.."));
        QCOMPARE(seat->PlayerName(), QStringLiteral("Rameshwari Patel"));
        QCOMPARE(seat->transformCardContainer->visible(), cardsShown);
        QCOMPARE(seat->playerCards.at(2)->visible(), cardsShown);
        QCOMPARE(seat->lastActionBadge->visible(), !badge.isEmpty());
        if (!badge.isEmpty())
            QCOMPARE(seat->txtLastAction->plainText(), badge);
    }

    // Standing up takes a confirmation and then a successful answer. Declining sends nothing, and
    // only success marks the player as standing, which switches off dealer, chat and tip.
    void standUpDialogIsShownOnce()
    {
        f->game->Show();
        f->PushPlayers(Json::array({TableFixture::Player("p1", 0)}));
        f->game->btnStandUp->tap();
        QVERIFY(f->Dialog()->IsShown());
        QCOMPARE(f->Dialog()->txtMessage->plainText(),
                 QStringLiteral("Are you sure you want to stand-up from the table?"));

        f->Dialog()->btnNegativeAction->tap();
        QCOMPARE(f->Sent("StandUp"), 0);

        f->game->btnStandUp->tap();
        f->Dialog()->btnPositiveAction->tap();
        QCOMPARE(f->Sent("StandUp"), 1);
        QVERIFY(f->ui.loader()->IsShown());
        QVERIFY(f->Answer("StandUp", "success"));
        QVERIFY(!f->ui.loader()->IsShown());
        QVERIFY(f->game->IsPlayerStandUp());
        QVERIFY(!f->game->btnDealer->interactable());
        QVERIFY(!f->game->btnChat->visible());
        QVERIFY(!f->game->btnTip->visible());
        QVERIFY(f->game->btnStandUp->visible());

        // The button stays visible after standing up, so the tap itself has to be ignored: no
        // second dialog and no second request.
        f->game->btnStandUp->tap();
        QVERIFY(!f->Dialog()->IsShown());
        QCOMPARE(f->Sent("StandUp"), 1);
    }

    // The player counts as standing only after the server agrees. After a refusal the flag stays
    // false and the dialog that asked the question now shows the reason.
    void failedStandUpShowsTheMessage()
    {
        f->game->Show();
        f->PushPlayers(Json::array({TableFixture::Player("p1", 0)}));
        f->game->btnStandUp->tap();
        f->Dialog()->btnPositiveAction->tap();
        QVERIFY(f->Answer("StandUp", "fail", "Round is running"));
        QVERIFY(!f->game->IsPlayerStandUp());
        QCOMPARE(f->Dialog()->txtMessage->plainText(), QStringLiteral("Round is running"));
    }

    // The signal is tied to the server's agreement, not to the tap, so anything listening to it is
    // not told about a refused request. The second answer reaches the second request, because
    // Answer looks from the newest one back.
    void standUpInNextRound()
    {
        f->game->Show();
        QSignalSpy accepted(f->game, &GamePanel::standUpInNextRoundAccepted);
        f->game->OnStandUpInNextRoundButtonTap();
        const RecordingSocket::Emitted& sent = f->Socket()->emitted.back();
        QCOMPARE(sent.event, QStringLiteral("StandUpInNextRound"));
        QVERIFY(f->Answer("StandUpInNextRound", "fail", "Not seated"));
        QCOMPARE(accepted.count(), 0);
        QCOMPARE(f->Dialog()->txtMessage->plainText(), QStringLiteral("Not seated"));
        f->game->OnStandUpInNextRoundButtonTap();
        QVERIFY(f->Answer("StandUpInNextRound", "success"));
        QCOMPARE(accepted.count(), 1);
    }

    // The same tap and confirmation lead to opposite ends: a refusal keeps the table with its
    // handlers and shows a message, while success hides the table and removes the handlers.
    void leaving_data()
    {
        QTest::addColumn<QString>("status");
        QTest::addColumn<bool>("staysAtTable");
        QTest::newRow("refused") << "fail" << true;
        QTest::newRow("accepted") << "success" << false;
    }
    void leaving()
    {
        QFETCH(QString, status);
        QFETCH(bool, staysAtTable);
        f->game->Show();
        f->game->btnBackToLobby->tap();
        QCOMPARE(f->Dialog()->txtMessage->plainText(), QStringLiteral("Are you sure you want to leave the table?"));
        f->Dialog()->btnPositiveAction->tap();
        QCOMPARE(f->Sent("LeaveTable"), 1);
        // The message is sent with both answers. On success it must not be shown, which the dialog
        // check at the end covers.
        QVERIFY(f->Answer("LeaveTable", status, "Cannot leave now"));
        QVERIFY(!f->ui.loader()->IsShown());
        QCOMPARE(f->game->IsShown(), staysAtTable);
        // No player list is pushed here, so no occupied seat adds a handler of its own to the
        // count.
        QCOMPARE(static_cast<int>(f->Socket()->handlers.size()), staysAtTable ? kTableEvents.size() : 0);
        QCOMPARE(f->Dialog()->IsShown(), staysAtTable);
    }

    // When the own player leaves, the empty slots change from invite to sit buttons and the table
    // goes back to watching. The rotation stays, so p2 is still drawn in slot 1. Two subscribers
    // to "OnPlayerLeft" remain at the end: the table and p2's seat.
    void ownPlayerLeftTurnsEmptySlotsToSitButtons()
    {
        f->game->Show();
        f->PushPlayers(Json::array({TableFixture::Player("p1", 2), TableFixture::Player("p2", 3)}));
        QVERIFY(f->Slot(3)->btnInvite->visible());
        f->Push("OnPlayerLeft", Json{{"roomId", "room9"}, {"playerId", "p1"}});
        QVERIFY(!f->game->isOwnPlayerSeated);
        QVERIFY(!f->Seat(0)->IsShown());
        QVERIFY(f->Seat(1)->IsShown());
        // Slot 1 is left out because p2 still sits there.
        for (int slot : {0, 2, 3, 4, 5, 6}) {
            QVERIFY2(f->Slot(slot)->btnSitHere->visible(), qPrintable(QString::number(slot)));
            QVERIFY(!f->Slot(slot)->btnInvite->visible());
        }
        QVERIFY(!f->game->btnDealer->interactable());
        QVERIFY(!f->game->btnChat->visible());
        // The seat's own handler went with it.
        QCOMPARE(f->net.api->SubscriberCount(f->Socket(), "OnPlayerLeft"), 2);
    }

    // The counterpart of the own player leaving: the own seat is still taken, so the freed slot
    // offers an invitation instead of a seat.
    void otherPlayerLeftLeavesAnInviteButton()
    {
        f->game->Show();
        f->PushPlayers(Json::array({TableFixture::Player("p1", 0), TableFixture::Player("p2", 1)}));
        f->Push("OnPlayerLeft", Json{{"roomId", "room9"}, {"playerId", "p2"}});
        QVERIFY(!f->Seat(1)->IsShown());
        QVERIFY(f->Slot(1)->btnInvite->visible());
        QVERIFY(f->game->isOwnPlayerSeated);
    }

    // A re-join shows the loader, waits five seconds, then clears the seats and sends
    // ReconnectGame. The checks stand at 4.9 s and 5.1 s, so a shorter wait or an early clearing
    // of the seats fails.
    void rejoinSendsReconnectAfterFiveSeconds()
    {
        f->game->Show();
        f->PushPlayers(Json::array({TableFixture::Player("p1", 0)}));
        f->game->CallReconnectGame();
        QVERIFY(f->ui.loader()->IsShown());
        f->clock.Advance(4.9);
        QCOMPARE(f->Sent("ReconnectGame"), 0);
        QVERIFY(f->Seat(0)->IsShown());
        f->clock.Advance(0.2);
        QCOMPARE(f->Sent("ReconnectGame"), 1);
        QVERIFY(!f->Seat(0)->IsShown());

        QVERIFY(f->Answer("ReconnectGame", "fail", "Table closed"));
        QVERIFY(!f->ui.loader()->IsShown());
        QCOMPARE(f->Dialog()->txtMessage->plainText(), QStringLiteral("Table closed"));
        // A failed re-join does not close the table by itself. The player first reads the message,
        // and confirming it hides the table.
        QVERIFY(f->game->IsShown());
        f->Dialog()->btnOK->tap();
        QVERIFY(!f->game->IsShown());
    }

    // Hiding the table during the wait must cancel it and close the loader. By the last check 8 s
    // have passed since the call, well beyond the wait, and nothing may have been sent.
    void rejoinEndsWhenTheTableIsHidden()
    {
        f->game->Show();
        f->game->CallReconnectGame();
        f->clock.Advance(3);
        f->game->Hide();
        QVERIFY(!f->ui.loader()->IsShown());
        f->clock.Advance(5);
        QCOMPARE(f->Sent("ReconnectGame"), 0);
    }

    // Two waits must not run side by side. The second call comes at 3 s, so at 6 s the first wait
    // would have ended but the new one is only 3 s old. The request goes out by 8.1 s, and the
    // further 10 s show that no second one follows.
    void secondReconnectStartsTheWaitOver()
    {
        f->game->Show();
        f->game->CallReconnectGame();
        f->clock.Advance(3);
        f->game->CallReconnectGame();
        f->clock.Advance(3);
        QCOMPARE(f->Sent("ReconnectGame"), 0);
        f->clock.Advance(2.1);
        QCOMPARE(f->Sent("ReconnectGame"), 1);
        f->clock.Advance(10);
        QCOMPARE(f->Sent("ReconnectGame"), 1);
    }

    // The connection's signal may come while no table is open, and then it must not start a
    // re-join. Six seconds is longer than the wait, so a re-join started by mistake would show up
    // as a request.
    void reconnectOfTheConnectionStartsTheRejoin()
    {
        emit f->net.api->reconnectGameRequested();
        f->clock.Advance(6);
        QCOMPARE(f->Sent("ReconnectGame"), 0);
        f->game->Show();
        emit f->net.api->reconnectGameRequested();
        f->clock.Advance(6);
        QCOMPARE(f->Sent("ReconnectGame"), 1);
    }

    // Logo names match regardless of capitals, and "NO_LIMIT" leads to the picture "nolimit". An
    // unknown name hides the logo instead of leaving an old picture, and a missing number hides
    // the whole "Table #" text.
    void tableNumberAndLogo_data()
    {
        QTest::addColumn<QString>("number");
        QTest::addColumn<QString>("logo");
        QTest::addColumn<QString>("numberText");
        QTest::addColumn<QString>("logoPicture");
        QTest::newRow("normal") << "17"
                                << "normal"
                                << "Table #17"
                                << "image://logos/normal";
        QTest::newRow("no number, capitals") << ""
                                             << "NO_LIMIT"
                                             << ""
                                             << "image://logos/nolimit";
        QTest::newRow("hukum") << "3"
                               << "Hukum"
                               << "Table #3"
                               << "image://logos/hukum";
        QTest::newRow("private") << "3"
                                 << "private"
                                 << "Table #3"
                                 << "image://logos/private";
        QTest::newRow("unknown logo") << "3"
                                      << "blind"
                                      << "Table #3"
                                      << "";
    }
    void tableNumberAndLogo()
    {
        QFETCH(QString, number);
        QFETCH(QString, logo);
        QFETCH(QString, numberText);
        QFETCH(QString, logoPicture);
        // Replaces the fixture's values before Show, so the texts checked below must come from the
        // table data as it is when the screen opens.
        f->net.table.SetTableNumberString(number);
        f->net.table.SetTableLogo(logo);
        f->game->Show();
        QCOMPARE(f->game->txtTableNumber->visible(), !numberText.isEmpty());
        QCOMPARE(f->game->txtTableNumber->plainText(), numberText);
        QCOMPARE(f->game->imgTableLogo->visible(), !logoPicture.isEmpty());
        if (!logoPicture.isEmpty())
            QCOMPARE(f->game->imgTableLogo->picture(), logoPicture);
    }

    // Goes through the setters whose empty or zero value also hides the widget, so a caller clears
    // a display by passing nothing and needs no separate hide call.
    void displaySetters()
    {
        f->game->Show();
        f->game->SetHukumCard("AS");
        QVERIFY(f->game->imgHukumCard->visible());
        QCOMPARE(f->game->imgHukumCard->picture(), QStringLiteral("image://cards/AS"));
        f->game->SetHukumCard({});
        QVERIFY(!f->game->imgHukumCard->visible());

        // Counts changes of visibility. The first call only shows the text, which is one change,
        // and the second hides and shows it, which is two more, so three in all. Setting the same
        // text without hiding it would leave the count at one.
        QSignalSpy restarts(f->game->txtPlayerActionNotification, &WidgetState::visibleChanged);
        f->game->SetPlayerActionNotification("Asha has packed");
        f->game->SetPlayerActionNotification("Asha has packed");
        QVERIFY(f->game->txtPlayerActionNotification->visible());
        // Hidden and shown again each time, so its appearance starts over.
        QCOMPARE(restarts.count(), 3);
        f->game->SetPlayerActionNotification({});
        QVERIFY(!f->game->txtPlayerActionNotification->visible());

        f->game->SetNotificationCounter(4);
        QVERIFY(f->game->btnNotification->visible());
        QCOMPARE(f->game->txtNotificationCounter->plainText(), QStringLiteral("4"));
        f->game->SetNotificationCounter(0);
        QVERIFY(!f->game->btnNotification->visible());
        QVERIFY(!f->game->txtNotificationCounter->visible());
        f->game->SetBuddyOnlineCounter(2);
        QCOMPARE(f->game->txtBuddyOnlineCounter->plainText(), QStringLiteral("2"));
        QVERIFY(f->game->txtBuddyOnlineCounter->visible());

        f->game->SetPotAmount(2500);
        QVERIFY(f->game->txtPotAmount->visible());
        // Zero clears the text as well as hiding it, so no old amount is left behind in the
        // widget.
        f->game->SetPotAmount(0);
        QVERIFY(!f->game->txtPotAmount->visible());
        QCOMPARE(f->game->txtPotAmount->plainText(), QString());
    }

    void laterPanelsTellTheFeatureIsMissing()
    {
        f->game->Show();
        f->game->btnBuddies->tap();
        QVERIFY(f->Dialog()->IsShown());
        QCOMPARE(f->Dialog()->txtMessage->plainText(), QStringLiteral("Currently, this feature is not available."));
    }

    // A deck event gives face-down cards only to the players it lists: p2 sits at the table but is
    // left out, so that seat shows none. The same event moves the dealer icon.
    void dealerIconFollowsTheDeck()
    {
        f->game->Show();
        f->PushPlayers(
            Json::array({TableFixture::Player("p1", 0), TableFixture::Player("p2", 1), TableFixture::Player("p3", 2)}));
        f->Push("OnPlayerDeck", Json{{"roomId", "room9"},
                                     {"playerCards", Json::array({Json{{"playerId", "p1"}}, Json{{"playerId", "p3"}}})},
                                     {"dealerId", "p3"},
                                     {"hukum", ""}});
        QVERIFY(f->Seat(2)->iconDealer->visible());
        QVERIFY(!f->Seat(0)->iconDealer->visible());
        QVERIFY(f->Seat(0)->transformCardContainer->visible());
        QVERIFY(!f->Seat(1)->transformCardContainer->visible());
        // An id that nobody at the table has removes the icon everywhere, so the previous dealer
        // does not keep it.
        f->game->SetDealerIcon("nobody");
        QVERIFY(!f->Seat(2)->iconDealer->visible());
    }

    // Only one ring may run at a time. The turn passes after 2 of 10 seconds, while p2's ring is
    // still going, so the ring has to be stopped by the new turn and not by its own end.
    void turnTimerMovesWithTheTurn()
    {
        f->game->Show();
        f->PushPlayers(Json::array({TableFixture::Player("p1", 0), TableFixture::Player("p2", 1)}));
        f->Push("OnTurnPlayer", Json{{"roomId", "room9"}, {"playerId", "p2"}, {"timer", 10}});
        f->clock.Advance(2);
        QVERIFY(f->Seat(1)->imgPlayerTurnTimer->visible());
        f->Push("OnTurnPlayer", Json{{"roomId", "room9"}, {"playerId", "p1"}, {"timer", 10}});
        QVERIFY(!f->Seat(1)->imgPlayerTurnTimer->visible());
        QVERIFY(f->Seat(0)->imgPlayerTurnTimer->visible());
    }

    // Both events matter only when they name the own player. Cards sent for p2 must not open the
    // own cards, and a balance for p2 leaves that seat at the 5000 chips of the player list.
    void ownCardsAndBalance()
    {
        f->game->Show();
        f->PushPlayers(Json::array({TableFixture::Player("p1", 0), TableFixture::Player("p2", 1)}));
        f->Push("OnPlayerCards", Json{{"roomId", "room9"}, {"playerId", "p2"}, {"playerCards", {"AS", "KS", "QS"}}});
        QVERIFY(!f->Seat(0)->transformOpenCardContainer->visible());
        f->Push("OnPlayerCards", Json{{"roomId", "room9"}, {"playerId", "p1"}, {"playerCards", {"AS", "KS", "QS"}}});
        // Long enough for the opened cards to turn from their backs to their faces.
        f->clock.Advance(0.2);
        QCOMPARE(f->Seat(0)->playerOpenCards.at(1)->picture(), QStringLiteral("image://cards/KS"));

        f->Push("OnPlayerChipsDiamondsUpdate", Json{{"roomId", "room9"}, {"playerId", "p1"}, {"chips", 12345}});
        QCOMPARE(f->Seat(0)->PlayerChips(), 12345);
        f->Push("OnPlayerChipsDiamondsUpdate", Json{{"roomId", "room9"}, {"playerId", "p2"}, {"chips", 1}});
        QCOMPARE(f->Seat(1)->PlayerChips(), 5000);
    }

private:
    std::unique_ptr<TableFixture> f;
};

// Supplies main, which runs the private slots as tests. The generated .moc is included after the
// class because a Q_OBJECT class declared in a .cpp file needs its meta-object code in the same
// file.
QTEST_MAIN(TstGamePanel)
#include "tst_game_panel.moc"
