// The seat view: player data and its side effects, the last-action badge, the turn-timer ring
// on the stepped clock, the open-cards sequence, showing and hiding, chat bubbles and taps.
#include "TableFixture.h"

#include <QtTest>

#include <memory>

// Checks single seats of a running table, mostly by calling the seat directly and now and then
// through pushed events. Each case starts with two players already in the middle of a round, the
// own one in slot 0 and another in slot 1, so cards are showing and both seats listen for their
// player leaving.
class TstSeatView : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        // The log is switched on through static calls and is not part of the fixture.
        // aLeaveIsLoggedOnce needs it on, as it reads the lines written.
        DebugLog::SetEnabled(true);
        DebugLog::SetEcho(false);
        f = std::make_unique<TableFixture>();
        f->game->Show();
        f->PushPlayers(
            Json::array({TableFixture::Player("p1", 0, "playing"), TableFixture::Player("p2", 1, "playing")}));
        // Own seat 0 means no shift, so p1 is in slot 0 and p2 in slot 1. Both pointers belong to
        // the current fixture and are set anew for each case.
        own = f->Seat(0);
        other = f->Seat(1);
    }
    void cleanup() { f.reset(); }

    // Two spellings of each action are known, with and without capitals as listed. Full capitals
    // are not, so "CHAAL" is treated like any other word and hides the badge. Only Chaal and Blind
    // show the amount.
    void badge_data()
    {
        QTest::addColumn<QString>("lastAction");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("look");
        QTest::newRow("Chaal") << "Chaal"
                               << "Chaal (1,500)"
                               << "chaal";
        QTest::newRow("chaal") << "chaal"
                               << "Chaal (1,500)"
                               << "chaal";
        QTest::newRow("Blind") << "Blind"
                               << "Blind (1,500)"
                               << "blind";
        QTest::newRow("blind") << "blind"
                               << "Blind (1,500)"
                               << "blind";
        QTest::newRow("Pack") << "Pack"
                              << "Packed"
                              << "pack";
        QTest::newRow("pack") << "pack"
                              << "Packed"
                              << "pack";
        QTest::newRow("timeout") << "timeout"
                                 << "Time Out"
                                 << "timeout";
        QTest::newRow("TimeOut") << "TimeOut"
                                 << "Time Out"
                                 << "timeout";
        QTest::newRow("Seen") << "Seen"
                              << "Card Seen"
                              << "seen";
        QTest::newRow("seen") << "seen"
                              << "Card Seen"
                              << "seen";
        QTest::newRow("capitals") << "CHAAL"
                                  << ""
                                  << "";
        QTest::newRow("empty") << ""
                               << ""
                               << "";
        QTest::newRow("other word") << "show"
                                    << ""
                                    << "";
    }
    void badge()
    {
        QFETCH(QString, lastAction);
        QFETCH(QString, text);
        QFETCH(QString, look);
        const UIManager& ui = f->ui;
        // Maps the short name in the data rows to the expected colour and picture. A time-out has
        // its own colour but shares the picture of a pack.
        const QHash<QString, std::pair<QColor, QString>> looks = {
            {"chaal", {ui.chaalWhiteActionColor, ui.spriteLastActionChaalIcon}},
            {"blind", {ui.blindBlueActionColor, ui.spriteLastActionBlindIcon}},
            {"pack", {ui.packWhiteActionColor, ui.spriteLastActionPackIcon}},
            {"timeout", {ui.timeOutActionColor, ui.spriteLastActionPackIcon}},
            {"seen", {ui.seenGreenActionColor, ui.spriteLastActionSeenIcon}},
        };
        // Puts a badge up first, so the rows with no text prove that an unknown action hides an
        // existing one and not merely that none appeared.
        other->LastAction(QStringLiteral("Chaal"), 10);
        other->LastAction(lastAction, 1500);
        QCOMPARE(other->lastActionBadge->visible(), !text.isEmpty());
        if (text.isEmpty())
            return;
        QCOMPARE(other->txtLastAction->plainText(), text);
        QVERIFY(other->txtLastAction->visible());
        QCOMPARE(other->txtLastAction->color(), looks.value(look).first);
        QCOMPARE(other->imgLastAction->picture(), looks.value(look).second);
    }

    // A name is cut only when it is longer than the limit, which is 8 characters for other seats:
    // 8 stay whole, 9 become 8 and two dots. At the own seat the limit is 16, so 17 characters
    // lose their last one.
    void names_data()
    {
        QTest::addColumn<bool>("ownSeat");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("shown");
        QTest::newRow("8 characters") << false << "Abcdefgh"
                                      << "Abcdefgh";
        QTest::newRow("9 characters") << false << "Abcdefghi"
                                      << "Abcdefgh..";
        QTest::newRow("short") << false << "Asha"
                               << "Asha";
        // The own seat, drawn larger, shows a name whole up to 16 characters.
        QTest::newRow("own, 14 characters") << true << "Asha Deshpande"
                                            << "Asha Deshpande";
        QTest::newRow("own, 17 characters") << true << "Asha Deshpande-Ra"
                                            << "Asha Deshpande-R..";
    }
    void names()
    {
        QFETCH(bool, ownSeat);
        QFETCH(QString, name);
        QFETCH(QString, shown);
        TeenPattiPlayer* seat = ownSeat ? own : other;
        seat->SetPlayerName(name);
        QCOMPARE(seat->txtName->plainText(), shown);
        // Shortening is for display only, and the stored name stays whole.
        QCOMPARE(seat->PlayerName(), name);
    }

    // The expected text comes from the shared formatter, so this test checks that the seat uses
    // it, not what the format looks like.
    void chipsInTheChipFormat()
    {
        other->SetPlayerChips(2500000);
        QCOMPARE(other->txtPlayerChips->plainText(), Utility::GetGameNormalNumberString(qint64(2500000)));
    }

    // An id outside the list of stock avatars falls back to the first one. The count itself is the
    // smallest id that is too large, which makes it the row that catches an off-by-one check.
    void avatarPictures_data()
    {
        QTest::addColumn<int>("avatarId");
        QTest::addColumn<int>("shownAvatar");
        const int count = static_cast<int>(StockPictures::AvatarStoreDataList().size());
        QTest::newRow("in range") << 2 << 2;
        QTest::newRow("equal to the count") << count << 0;
        QTest::newRow("negative") << -1 << 0;
    }
    void avatarPictures()
    {
        QFETCH(int, avatarId);
        QFETCH(int, shownAvatar);
        other->SetPlayerAvatarId(avatarId);
        other->SetPlayerProfilePictureType(ProfilePictureType::avatar);
        QCOMPARE(other->imgProfilePicture->picture(), f->ui.avatarStoreDataList.at(shownAvatar).sprite);
    }

    // A 10 s turn is green up to about 6 s, yellow up to about 8 s and red after that. The checks
    // stand at 5.9, 6.1, 7.9 and 8.1 s, close on both sides of each change.
    void timerColoursOnTheSteppedClock()
    {
        other->DisplayTurnTimerAnimation(10);
        QVERIFY(other->imgPlayerTurnTimer->visible());
        QCOMPARE(other->imgPlayerTurnTimer->color(), f->ui.TimerGreen);
        f->clock.Advance(5.9);
        QCOMPARE(other->imgPlayerTurnTimer->color(), f->ui.TimerGreen);
        f->clock.Advance(0.2);
        QCOMPARE(other->imgPlayerTurnTimer->color(), f->ui.TimerYellow);
        f->clock.Advance(1.8);
        QCOMPARE(other->imgPlayerTurnTimer->color(), f->ui.TimerYellow);
        f->clock.Advance(0.2);
        QCOMPARE(other->imgPlayerTurnTimer->color(), f->ui.TimerRed);

        // Called again for the same turn: the ring keeps running, not restarted.
        const double fill = other->imgPlayerTurnTimer->fillAmount();
        other->DisplayTurnTimerAnimation(10);
        QCOMPARE(other->imgPlayerTurnTimer->fillAmount(), fill);
        QCOMPARE(other->imgPlayerTurnTimer->color(), f->ui.TimerRed);

        // Now 10.2 s have passed, so the turn is over. The ring stays visible and full until
        // someone stops it, but nothing may still be running for this seat on the clock.
        f->clock.Advance(2.1);
        QCOMPARE(other->imgPlayerTurnTimer->fillAmount(), 1.0);
        QVERIFY(other->imgPlayerTurnTimer->visible());
        QCOMPARE(f->clock.ActiveCount(other), 0);

        // Stopping hides the ring and keeps its fill, while ClosePlayerTimer also empties it.
        other->StopTurnTimerAnimation();
        QVERIFY(!other->imgPlayerTurnTimer->visible());
        QCOMPARE(other->imgPlayerTurnTimer->fillAmount(), 1.0);
        other->ClosePlayerTimer();
        QCOMPARE(other->imgPlayerTurnTimer->fillAmount(), 0.0);
    }

    // Stopped after 3 of 10 s, the fill is near 0.3, and the range allows for the clock's steps.
    // Further time must not move it, which shows that the animation has ended and is not just
    // hidden.
    void stoppedTimerStaysWhereItWas()
    {
        other->DisplayTurnTimerAnimation(10);
        f->clock.Advance(3);
        other->StopTurnTimerAnimation();
        const double fill = other->imgPlayerTurnTimer->fillAmount();
        QVERIFY(fill > 0.25 && fill < 0.35);
        f->clock.Advance(3);
        QCOMPARE(other->imgPlayerTurnTimer->fillAmount(), fill);
    }

    // Opening swaps the face-down cards for open ones that first show their backs and turn over
    // together about 0.1 s later. The checks at 0.09 s and 0.11 s enclose that moment.
    void openCardsSequence()
    {
        QVERIFY(own->playerCards.at(0)->visible());
        own->OpenCards({"AS", "KH", "2C"});
        QVERIFY(own->transformOpenCardContainer->visible());
        QVERIFY(!own->playerCards.at(0)->visible());
        QCOMPARE(own->playerOpenCards.at(0)->picture(), f->cards.cardBackSprite);
        f->clock.Advance(0.09);
        QCOMPARE(own->playerOpenCards.at(2)->picture(), f->cards.cardBackSprite);
        f->clock.Advance(0.02);
        QCOMPARE(own->playerOpenCards.at(0)->picture(), QStringLiteral("image://cards/AS"));
        QCOMPARE(own->playerOpenCards.at(2)->picture(), QStringLiteral("image://cards/2C"));

        // A second announcement changes nothing.
        own->OpenCards({"3D", "4D", "5D"});
        // Enough time for a second turn of the cards, had the repeated call started one.
        f->clock.Advance(0.2);
        QCOMPARE(own->playerOpenCards.at(0)->picture(), QStringLiteral("image://cards/AS"));
        QCOMPARE(own->playerOpenCards.at(1)->picture(), QStringLiteral("image://cards/KH"));
    }

    void openCardsHidesSeeCards()
    {
        // Made visible first, otherwise the check below could pass without OpenCards doing
        // anything.
        f->game->btnSeeCards->setVisible(true);
        own->OpenCards();
        QVERIFY(!f->game->btnSeeCards->visible());
    }

    // Packing takes the cards away, stops a running turn timer and puts up the badge.
    // OpenClosedCards then brings back the face-down cards, not the open ones.
    void packedAndClosedCards()
    {
        other->DisplayTurnTimerAnimation(10);
        other->PlayerPacked();
        QVERIFY(!other->transformCardContainer->visible());
        QVERIFY(!other->cardHolder->visible());
        QVERIFY(!other->playerCards.at(1)->visible());
        QVERIFY(!other->imgPlayerTurnTimer->visible());
        QCOMPARE(other->txtLastAction->plainText(), QStringLiteral("Packed"));

        other->OpenClosedCards();
        QVERIFY(other->transformCardContainer->visible());
        QVERIFY(other->playerCards.at(1)->visible());
        QVERIFY(!other->transformOpenCardContainer->visible());
    }

    // A second win restarts the animation by hiding and showing it, which gives three changes of
    // visibility for two calls. The crown has to be hidden by its own call.
    void winnerAndCrown()
    {
        QSignalSpy restarts(other->animationWinner, &WidgetState::visibleChanged);
        other->StartWinnerAnimation();
        other->StartWinnerAnimation();
        QVERIFY(other->animationWinner->visible());
        QVERIFY(other->imgCrown->visible());
        QCOMPARE(restarts.count(), 3);
        other->HideCrown();
        QVERIFY(!other->imgCrown->visible());
    }

    // Chat text is shown exactly as typed, so markup in a message appears as characters and is not
    // applied. The colours tell a public line from a private one, and each new message sets them
    // again.
    void chatBubbles()
    {
        other->GroupChatMessage(QStringLiteral("<b>hello</b>"));
        QVERIFY(other->chatBubble->visible());
        QCOMPARE(other->txtChatMessage->plainText(), QStringLiteral("<b>hello</b>"));
        QCOMPARE(other->chatBubble->color(), f->ui.publicChatPopupColor);
        QCOMPARE(other->txtChatMessage->color(), f->ui.publicChatPopupTextColor);
        other->PrivateChatMessage(QStringLiteral("psst"));
        QCOMPARE(other->chatBubble->color(), f->ui.privateChatPopupColor);
        QCOMPARE(other->txtChatMessage->color(), f->ui.privateChatPopupTextColor);

        f->Push("OnGroupChat", Json{{"roomId", "room9"}, {"playerId", "p1"}, {"message", "hi all"}});
        QCOMPARE(own->txtChatMessage->plainText(), QStringLiteral("hi all"));
        // A private line between two other players reaches no bubble.
        f->Push("OnPrivateChat",
                Json{{"roomId", "room9"}, {"fromPlayerId", "p2"}, {"toPlayerId", "p7"}, {"message", "secret"}});
        QCOMPARE(other->txtChatMessage->plainText(), QStringLiteral("psst"));
    }

    // Fills the seat with everything that could linger: a running timer, cards about to turn, a
    // badge and a chat bubble. Hide has to clear all of it, as the same seat object is used for
    // the next player who sits there.
    void hidingEmptiesTheSeat()
    {
        other->DisplayTurnTimerAnimation(10);
        other->OpenCards({"AS", "KH", "2C"});
        other->LastAction("Chaal", 5);
        other->GroupChatMessage("x");
        other->Hide();
        QVERIFY(!other->IsShown());
        QCOMPARE(other->PlayerId(), QString());
        QCOMPARE(other->PlayerName(), QString());
        QCOMPARE(other->PlayerChips(), 0);
        QCOMPARE(other->imgGift->picture(), f->ui.spriteDefaultGiftIcon);
        QVERIFY(!other->imgPlayerTurnTimer->visible());
        QVERIFY(!other->chatBubble->visible());
        QVERIFY(!other->lastActionBadge->visible());
        QCOMPARE(f->clock.ActiveCount(other), 0);
        // Goes past the moment when the cards would have turned. They still show their backs, so
        // the pending turn was cancelled and cannot reveal old cards at the next player's seat.
        f->clock.Advance(0.5);
        QCOMPARE(other->playerOpenCards.at(0)->picture(), f->cards.cardBackSprite);
    }

    // A seat reacts only when both the room and the player fit. The first push names another room
    // and the second another player, and the third passes because an empty room id is accepted.
    void seatHandlerHearsOnlyItsPlayer()
    {
        f->Push("OnPlayerLeft", Json{{"roomId", "room3"}, {"playerId", "p2"}});
        QVERIFY(other->IsShown());
        f->Push("OnPlayerLeft", Json{{"roomId", "room9"}, {"playerId", "p5"}});
        QVERIFY(other->IsShown());
        f->Push("OnPlayerLeft", Json{{"roomId", ""}, {"playerId", "p2"}});
        QVERIFY(!other->IsShown());
        QVERIFY(f->Slot(1)->btnInvite->visible());
    }

    // The table and every shown seat hear "OnPlayerLeft"; the log tells of it once.
    void aLeaveIsLoggedOnce_data()
    {
        QTest::addColumn<QString>("roomId");
        QTest::addColumn<QStringList>("lines");
        QTest::newRow("this table") << "room9" << QStringList{"[Event] OnPlayerLeft  : "};
        QTest::newRow("another table") << "room3"
                                       << QStringList{
                                              "[Event] OnPlayerLeft  : ",
                                              "[Event] OnPlayerLeft dropped: room room3 is not the current table"};
    }
    void aLeaveIsLoggedOnce()
    {
        QFETCH(QString, roomId);
        QFETCH(QStringList, lines);
        // Four occupied seats and the table all listen to the event, so one log line per listener
        // would give five instead of one.
        f->PushPlayers(
            Json::array({TableFixture::Player("p1", 0, "playing"), TableFixture::Player("p2", 1, "playing"),
                         TableFixture::Player("p3", 2, "playing"), TableFixture::Player("p4", 3, "playing")}));
        // Marks the end of the log before the push, so lines from the setup are not counted.
        const qsizetype from = DebugLog::LineCount();
        f->Push("OnPlayerLeft", Json{{"roomId", roomId.toStdString()}, {"playerId", "p3"}});
        QStringList written;
        for (const QString& line : DebugLog::Lines(from)) {
            if (line.contains(QStringLiteral("OnPlayerLeft")))
                written.append(line);
        }
        QCOMPARE(written.size(), lines.size());
        // Only the start of each line is compared, since more text may follow it.
        for (int i = 0; i < lines.size(); ++i)
            QVERIFY2(written.at(i).startsWith(lines.at(i)), qPrintable(written.at(i)));
        QCOMPARE(f->Seat(2)->IsShown(), roomId != QLatin1String("room9"));
    }

    // The gift button answers with a dialog as long as the player is seated, and does nothing once
    // the player has stood up.
    void taps()
    {
        other->btnOpenGiftPanel->tap();
        QCOMPARE(f->Dialog()->txtMessage->plainText(), QStringLiteral("Currently, this feature is not available."));
        // Closes the first dialog, so the last check can only see one opened by the second tap.
        f->Dialog()->btnOK->tap();

        f->game->SetIsPlayerStandUp(true);
        other->btnOpenGiftPanel->tap();
        QVERIFY(!f->Dialog()->IsShown());
    }

private:
    std::unique_ptr<TableFixture> f;
    TeenPattiPlayer* own = nullptr;
    TeenPattiPlayer* other = nullptr;
};

QTEST_MAIN(TstSeatView)
#include "tst_seat_view.moc"
