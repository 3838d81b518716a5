// The table state without a window: the rotation of server seats to slots, placing player lists,
// a player leaving, and applying a deal, a turn, a player's action, a finish, a return of the
// pot and a reset.
#include "game/TableState.h"

#include <QSignalSpy>
#include <QtTest>

namespace {

// Fills server records by hand, applies them to a TableState and compares the slots, signals and
// returned steps with expected values. Each test makes its own TableState, so nothing carries over
// between tests. Clear sets the seat count and the own player's id and comes before any player
// list. The deals, actions and finishes that follow find their players through the slots that list
// gave them. What a view would draw is read from the returned changes and steps.
const QString kOwn = QStringLiteral("p1");

// The fixed 5000 chips let a test tell a seat's first balance from one brought by a later record,
// such as the 1 in playerAction.
PlayerInfoResponse Player(const QString& id, int seat)
{
    PlayerInfoResponse info;
    info.id = id;
    info.playerName = QStringLiteral("Player ") + id;
    info.chips = 5000;
    info.seatIndex = seat;
    return info;
}

PlayerInfoListResponse List(const QList<PlayerInfoResponse>& players)
{
    PlayerInfoListResponse list;
    list.result = players;
    return list;
}

// The slot of each player id after the list, "" for an empty slot.
QStringList Occupants(const TableState& state)
{
    QStringList ids;
    // The walk goes over slots, not server seats, so the result is already rotated. It has one
    // entry per slot, and an expected list must have the same length.
    for (int slot = 0; slot < state.SlotCount(); ++slot)
        ids.append(state.Seat(slot).occupied ? state.Seat(slot).playerId : QString());
    return ids;
}

// A seven-seat table with the own player at seat 0 and p2, p3 at seats 1 and 2.
void SeatThree(TableState& state)
{
    // Clear has to come first, as it names the own player the list is then searched for. With that
    // player at seat 0 nothing is turned, so tests can count on p1, p2 and p3 in slots 0, 1 and 2.
    state.Clear(7, kOwn);
    state.ApplyPlayerList(List({Player(kOwn, 0), Player(QStringLiteral("p2"), 1), Player(QStringLiteral("p3"), 2)}));
}

// Makes one playerCards entry per id, keeping order and repeats, because the slots returned by a
// deal depend on both. The pot of 300 shows whether a call took it over.
PlayerDeckResponse Deck(const QStringList& ids, const QString& dealer, const QString& hukum)
{
    PlayerDeckResponse deck;
    for (const QString& id : ids)
        deck.playerCards.append({id});
    deck.dealerId = dealer;
    deck.hukum = hukum;
    deck.potAmount = 300;
    return deck;
}

} // namespace

// QTest runs a private slot once, or once per row when a slot of the same name ending in _data
// exists. QFETCH finds a column by its name, so the two must be renamed together.
class TstTableState : public QObject
{
    Q_OBJECT

private slots:
    // A row gives the slot of seats 0 to 6, which is (seat - ownSeat) modulo the number of places,
    // or -1 for a seat the table lacks. rotation reads the list by seat index, so no entry may be
    // left out.
    void rotation_data()
    {
        QTest::addColumn<int>("seats");
        QTest::addColumn<int>("ownSeat");
        QTest::addColumn<QList<int>>("slotOfSeat");
        QTest::newRow("7 seats, own 0") << 7 << 0 << QList<int>{0, 1, 2, 3, 4, 5, 6};
        QTest::newRow("7 seats, own 3") << 7 << 3 << QList<int>{4, 5, 6, 0, 1, 2, 3};
        QTest::newRow("7 seats, own 6") << 7 << 6 << QList<int>{1, 2, 3, 4, 5, 6, 0};
        // Six seats still turn modulo 7: seat 0 goes to (0 - 2 + 7) % 7 = 5 and seat 6 to slot 4.
        QTest::newRow("6 seats use seven places") << 6 << 2 << QList<int>{5, 6, 0, 1, 2, 3, 4};
        QTest::newRow("5 seats, own 0") << 5 << 0 << QList<int>{0, 1, 2, 3, 4, -1, -1};
        // Five seats turn modulo 5: seat 0 goes to (0 - 2 + 5) % 5 = 3. Modulo 7 would give slot
        // 5, which this table does not have.
        QTest::newRow("5 seats, own 2") << 5 << 2 << QList<int>{3, 4, 0, 1, 2, -1, -1};
        QTest::newRow("5 seats, own 4") << 5 << 4 << QList<int>{1, 2, 3, 4, 0, -1, -1};
    }
    void rotation()
    {
        QFETCH(int, seats);
        QFETCH(int, ownSeat);
        QFETCH(QList<int>, slotOfSeat);
        TableState state;
        state.Clear(seats, kOwn);
        for (int seat = 0; seat < TableState::kRotationSize; ++seat)
            QCOMPARE(state.SlotOfSeat(seat), seat < state.SlotCount() ? seat : -1);

        // The own player alone is enough to turn the table, since the rotation depends on that
        // seat and the seat count and on nobody else.
        state.ApplyPlayerList(List({Player(kOwn, ownSeat)}));
        QVERIFY(state.IsOwnPlayerSeated());
        QCOMPARE(state.OwnPlayerSeatIndex(), ownSeat);
        for (int seat = 0; seat < TableState::kRotationSize; ++seat) {
            QCOMPARE(state.SlotOfSeat(seat), slotOfSeat.at(seat));
            // The sit-here button of a slot names the server seat it shows.
            if (slotOfSeat.at(seat) >= 0)
                QCOMPARE(state.SeatIndexOfSlot(slotOfSeat.at(seat)), seat);
        }
        QCOMPARE(state.SlotOf(kOwn), 0);
        // A seat outside the range gives -1 at either end, so a caller must check the result
        // before using it as a slot.
        QCOMPARE(state.SlotOfSeat(-1), -1);
        QCOMPARE(state.SlotOfSeat(7), -1);

        // Clearing the table undoes the rotation.
        state.Clear(seats, kOwn);
        QCOMPARE(state.SlotOfSeat(1), 1);
        QVERIFY(!state.IsOwnPlayerSeated());
    }

    // A row holds lists that are applied one after another to the same table, and the occupants
    // expected after the last one.
    void playerLists_data()
    {
        QTest::addColumn<QList<QList<PlayerInfoResponse>>>("lists");
        QTest::addColumn<QStringList>("occupants");
        QTest::addColumn<bool>("ownSeated");

        QTest::newRow("watching: seat k in slot k")
            << QList<QList<PlayerInfoResponse>>{{Player("p2", 1), Player("p3", 4)}}
            << QStringList{"", "p2", "", "", "p3", "", ""} << false;
        QTest::newRow("a player changing seats is drawn once")
            << QList<QList<PlayerInfoResponse>>{{Player("p2", 1), Player("p3", 2)}, {Player("p2", 5), Player("p3", 2)}}
            << QStringList{"", "", "p3", "", "", "p2", ""} << false;
        // Absence from a list does not mean that a player has left; a list only adds or moves the
        // players it names.
        QTest::newRow("players missing from a later list stay")
            << QList<QList<PlayerInfoResponse>>{{Player("p2", 1)}, {Player("p3", 2)}}
            << QStringList{"", "p2", "p3", "", "", "", ""} << false;
        // The own player at seat 3 puts p2 from seat 4 into slot 1. Later p3 at seat 1 lands in (1
        // - 3 + 7) % 7 = 5; had the rotation been dropped, p3 would take slot 1 from p2.
        QTest::newRow("a list without the own player keeps the rotation")
            << QList<QList<PlayerInfoResponse>>{{Player("p1", 3), Player("p2", 4)}, {Player("p3", 1)}}
            << QStringList{"p1", "p2", "", "", "", "p3", ""} << true;
    }
    void playerLists()
    {
        QFETCH(QList<QList<PlayerInfoResponse>>, lists);
        QFETCH(QStringList, occupants);
        QFETCH(bool, ownSeated);
        TableState state;
        state.Clear(7, kOwn);
        for (const QList<PlayerInfoResponse>& list : lists)
            state.ApplyPlayerList(List(list));
        QCOMPARE(Occupants(state), occupants);
        QCOMPARE(state.IsOwnPlayerSeated(), ownSeated);
    }

    void placingSaysWhatToDraw()
    {
        TableState state;
        state.Clear(5, kOwn);
        using Kind = TableState::SeatChange::Kind;
        // The changes come in list order. The own player is not in the list, so seat 1 is simply
        // slot 1.
        QList<TableState::SeatChange> changes = state.ApplyPlayerList(List({Player("p2", 1), Player("p3", 6)}));
        QCOMPARE(changes.size(), 2);
        QCOMPARE(changes.at(0).kind, Kind::Place);
        QCOMPARE(changes.at(0).slot, 1);
        QCOMPARE(state.Seat(1).playerName, QStringLiteral("Player p2"));
        QCOMPARE(state.Seat(1).playerChips, 5000);
        // Seat 6 has no place on a five-seat table.
        QCOMPARE(changes.at(1).kind, Kind::NoPlace);

        // The same player on the same slot is not drawn again; a move empties the old slot.
        changes = state.ApplyPlayerList(List({Player("p2", 1)}));
        QVERIFY(changes.isEmpty());
        // The new place is reported before the old one is emptied: Place for slot 3, then Vacate
        // for slot 1. Code that draws the changes should go by the slot of each, since the player
        // of the vacated slot is already shown elsewhere.
        changes = state.ApplyPlayerList(List({Player("p2", 3)}));
        QCOMPARE(changes.size(), 2);
        QCOMPARE(changes.at(0).kind, Kind::Place);
        QCOMPARE(changes.at(0).slot, 3);
        QCOMPARE(changes.at(1).kind, Kind::Vacate);
        QCOMPARE(changes.at(1).slot, 1);
        QVERIFY(!state.Seat(1).occupied);
        QCOMPARE(state.Seat(1).playerId, QString());
    }

    void ownPlayerLeaving()
    {
        TableState state;
        // The spy must exist before SeatThree, because the signal is sent while the list is
        // applied. A count of one also shows that the Clear in there sent none.
        QSignalSpy seated(&state, &TableState::ownSeatChanged);
        SeatThree(state);
        QCOMPARE(seated.count(), 1);
        QVERIFY(seated.at(0).at(0).toBool());

        PlayerLeftResponse left;
        left.playerId = QStringLiteral("p2");
        // The return value tells whether it was the own player who left, so p2 leaving gives false
        // and sends no seat signal.
        QVERIFY(!state.ApplyPlayerLeft(left));
        QVERIFY(state.IsOwnPlayerSeated());
        left.playerId = kOwn;
        QVERIFY(state.ApplyPlayerLeft(left));
        QVERIFY(!state.IsOwnPlayerSeated());
        QCOMPARE(seated.count(), 2);
        // The rotation and the stand-up offer stay until the next list with the own player or a
        // clear.
        QCOMPARE(state.SlotOf(kOwn), 0);
        QVERIFY(state.IsStandUpOffered());
        state.Clear(7, kOwn);
        QVERIFY(!state.IsStandUpOffered());
    }

    void deal_data()
    {
        QTest::addColumn<QStringList>("players");
        QTest::addColumn<QString>("hukum");
        QTest::addColumn<QList<int>>("dealt");
        QTest::addColumn<QString>("hukumAfter");
        // The slots follow the deck and not the table: p3, p1, p2 sit in slots 2, 0, 1, and the
        // deal runs in that order.
        QTest::newRow("list order") << QStringList{"p3", "p1", "p2"} << "" << QList<int>{2, 0, 1} << "";
        // p9 has no seat and gets no entry at all, so the result can be shorter than the deck and
        // must not be matched to it by index.
        QTest::newRow("players without a seat are skipped") << QStringList{"p9", "p2"} << "AS" << QList<int>{1} << "AS";
        QTest::newRow("a player named again is dealt once")
            << QStringList{"p1", "p2", "p1", "p2", "p1"} << "" << QList<int>{0, 1} << "";
    }
    void deal()
    {
        QFETCH(QStringList, players);
        QFETCH(QString, hukum);
        QFETCH(QList<int>, dealt);
        QFETCH(QString, hukumAfter);
        TableState state;
        SeatThree(state);
        // Created after seating and read before the join deck, so the count covers ApplyDeal
        // alone.
        QSignalSpy hukumChanges(&state, &TableState::hukumCardChanged);
        QCOMPARE(state.ApplyDeal(Deck(players, QStringLiteral("p2"), hukum)), dealt);
        QCOMPARE(state.DealerPlayerId(), QStringLiteral("p2"));
        QCOMPARE(state.HukumCard(), hukumAfter);
        QCOMPARE(hukumChanges.count(), hukum.isEmpty() ? 0 : 1);
        // The deal's pot is not used; the pot comes with the boot.
        QCOMPARE(state.PotAmount(), 0);

        // A deck of a running round brings its pot; an empty hukum keeps the card shown.
        QCOMPARE(state.ApplyJoinDeck(Deck(players, QStringLiteral("p3"), {})), dealt);
        // The join deck named the same players and returned the same slots, so the rule of one
        // deal per player holds within a deck and is not carried over to the next.
        QCOMPARE(state.PotAmount(), 300);
        QCOMPARE(state.HukumCard(), hukumAfter);
        QCOMPARE(state.DealerPlayerId(), QStringLiteral("p3"));
    }

    // The kind travels as an int, and the pots are written as qint64 because QTest checks the type
    // of each streamed value against its column.
    void playerAction_data()
    {
        QTest::addColumn<QString>("playerId");
        QTest::addColumn<QString>("action");
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("slot");
        QTest::addColumn<qint64>("pot");
        QTest::newRow("chaal") << "p2"
                               << "chaal" << int(TableState::ActionKind::Bet) << 1 << qint64(100);
        QTest::newRow("side show") << "p2"
                                   << "sideshow" << int(TableState::ActionKind::Bet) << 1 << qint64(100);
        QTest::newRow("show") << "p3"
                              << "show" << int(TableState::ActionKind::Show) << 2 << qint64(100);
        QTest::newRow("pack") << "p2"
                              << "pack" << int(TableState::ActionKind::Pack) << 1 << qint64(100);
        QTest::newRow("timeout") << "p1"
                                 << "timeout" << int(TableState::ActionKind::TimeOut) << 0 << qint64(100);
        // The action word is matched with its case, so "Chaal" is not a bet. The player's slot is
        // still found and the pot still waits.
        QTest::newRow("other word") << "p2"
                                    << "Chaal" << int(TableState::ActionKind::Other) << 1 << qint64(100);
        // A player without a seat only moves the pot, at once.
        QTest::newRow("no seat") << "p9"
                                 << "chaal" << int(TableState::ActionKind::Other) << -1 << qint64(900);
    }
    void playerAction()
    {
        QFETCH(QString, playerId);
        QFETCH(QString, action);
        QFETCH(int, kind);
        QFETCH(int, slot);
        QFETCH(qint64, pot);
        TableState state;
        SeatThree(state);
        // The amounts differ so that a wrong result explains itself: 300 would mean the bet of 200
        // was added to the 100, and 900 that the record's pot was taken at once.
        state.SetPotAmount(100);
        PlayerActionResponse record;
        record.playerId = playerId;
        record.action = action;
        record.betAmount = 200;
        record.playerChips = 1;
        record.potAmount = 900;
        const TableState::ActionStep step = state.ApplyPlayerAction(record);
        QCOMPARE(int(step.kind), kind);
        QCOMPARE(step.slot, slot);
        // A seated player's bet reaches the pot when its flight lands, not now.
        QCOMPARE(state.PotAmount(), pot);
        // The check skips the row with slot -1, which has no seat to read. For the others the
        // record's balance of 1 must not have replaced the 5000 yet.
        if (slot >= 0)
            QCOMPARE(state.Seat(slot).playerChips, 5000);
    }

    // The crown goes to the slot of the last winner, or to -1 if that one has no seat. With no
    // winners it stays at 0, where finish puts it beforehand.
    void finish_data()
    {
        QTest::addColumn<QStringList>("winners");
        QTest::addColumn<QList<int>>("winnerSlots");
        QTest::addColumn<int>("crown");
        QTest::newRow("one winner") << QStringList{"p2"} << QList<int>{1} << 1;
        QTest::newRow("two winners: the second keeps the crown") << QStringList{"p2", "p3"} << QList<int>{1, 2} << 2;
        QTest::newRow("a departed winner is skipped") << QStringList{"p9"} << QList<int>{-1} << -1;
        QTest::newRow("the last winner has left: no crown") << QStringList{"p2", "p9"} << QList<int>{1, -1} << -1;
        QTest::newRow("no winners keep the crown") << QStringList{} << QList<int>{} << 0;
    }
    void finish()
    {
        QFETCH(QStringList, winners);
        QFETCH(QList<int>, winnerSlots);
        QFETCH(int, crown);
        TableState state;
        SeatThree(state);
        RevertChipsResponse revert;
        revert.playerId = kOwn;
        // Returning chips gives the player's slot and moves the crown there. Without this start
        // the row with no winners could not show that the crown is kept.
        QCOMPARE(state.ApplyRevertChips(revert), 0);
        QCOMPARE(state.CrownSlot(), 0);
        state.SetPotAmount(600);
        TurnPlayerResponse turn;
        turn.playerId = QStringLiteral("p3");
        state.ApplyTurn(turn);
        // Created after the pot was set to 600, so the one signal counted is the drop to 0.
        QSignalSpy pot(&state, &TableState::potAmountChanged);

        GameFinishResponse record;
        for (const QString& id : winners) {
            GameFinishResponse::WinnerPlayer winner;
            winner.playerId = id;
            record.winners.append(winner);
        }
        // There is one step per winner in record order, with -1 for a departed one, so steps and
        // winners match by index. ApplyDeal differs, as it leaves such players out.
        const QList<TableState::WinnerStep> steps = state.ApplyFinish(record);
        QList<int> got;
        for (const TableState::WinnerStep& step : steps)
            got.append(step.slot);
        QCOMPARE(got, winnerSlots);
        QCOMPARE(state.CrownSlot(), crown);
        QCOMPARE(state.PotAmount(), 0);
        QCOMPARE(pot.count(), 1);
        QCOMPARE(state.TurnPlayerId(), QString());

        // The reset keeps the crown and the dealer.
        state.SetDealerPlayerId(QStringLiteral("p2"));
        state.ApplyReset();
        QCOMPARE(state.CrownSlot(), crown);
        QCOMPARE(state.DealerPlayerId(), QStringLiteral("p2"));
    }

    // The same side show may arrive in more than one turn record. It stays pending each time here,
    // but only the first may announce it.
    void sideShowIsAnnouncedOnce()
    {
        TableState state;
        SeatThree(state);
        TurnPlayerResponse turn;
        turn.playerId = QStringLiteral("p2");
        turn.sideshow.fromPlayerId = QStringLiteral("p2");
        turn.sideshow.toPlayerId = QStringLiteral("p3");
        TableState::TurnStep step = state.ApplyTurn(turn);
        QVERIFY(step.sideShowPending);
        QVERIFY(step.announceSideShow);
        QVERIFY(state.IsSideShow());
        QCOMPARE(state.SideShowFromPlayerId(), QStringLiteral("p2"));
        QCOMPARE(state.SideShowToPlayerId(), QStringLiteral("p3"));

        step = state.ApplyTurn(turn);
        QVERIFY(step.sideShowPending);
        QVERIFY(!step.announceSideShow);

        // A turn that carries no side show ends the running one; no separate call is needed.
        turn.sideshow = {};
        turn.playerId = QStringLiteral("p3");
        step = state.ApplyTurn(turn);
        QVERIFY(!step.sideShowPending);
        QVERIFY(!state.IsSideShow());
        QCOMPARE(state.TurnPlayerId(), QStringLiteral("p3"));
        QCOMPARE(state.SideShowToPlayerId(), QString());
    }

    void resetAndClear()
    {
        TableState state;
        SeatThree(state);
        // These setters move the state away from its cleared values, so that the reset has
        // something to undo.
        state.SetPotAmount(700);
        state.SetHukumCard(QStringLiteral("AS"));
        state.SetSeeCardsOffered(true);
        state.SetIsPlayerStandUp(true);
        state.ApplyReset();
        QCOMPARE(state.PotAmount(), 0);
        QCOMPARE(state.HukumCard(), QString());
        QVERIFY(!state.IsSeeCardsOffered());
        // The seats and the stand-up stay: the next round has the same players.
        QCOMPARE(Occupants(state), (QStringList{"p1", "p2", "p3", "", "", "", ""}));
        QVERIFY(state.IsPlayerStandUp());

        // Unlike the reset, this takes the players away, the own one included. The seven slots
        // themselves remain.
        state.ClearSeats();
        QCOMPARE(Occupants(state), (QStringList{"", "", "", "", "", "", ""}));
        QVERIFY(!state.IsOwnPlayerSeated());
        QCOMPARE(state.SlotOf(QStringLiteral("p2")), -1);
    }
};

// The guiless main creates only a QCoreApplication, which is enough as no test here opens a
// window. The moc file has to be included because the Q_OBJECT class is defined in a source file.
QTEST_GUILESS_MAIN(TstTableState)
#include "tst_table_state.moc"
