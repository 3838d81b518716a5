// The lobby: the steps of showing it, the profile reply, the displays, quick play, the mini-games
// chooser, the buttons of panels built elsewhere and the back key.
#include "LobbyFixture.h"

#include <QSignalSpy>
#include <QtTest>

#include <memory>

namespace {

// Builds the answer to a PlayerProfile request. isVerify and flashpopup are strings rather than
// JSON booleans, so a test can send any spelling. xpLevelProgress stays at 55 whatever the level,
// which makes a bar driven by it stand out from one driven by the level.
Json Profile(const QString& isVerify = QStringLiteral("true"), const QString& flashpopup = QStringLiteral("false"),
             qint64 chips = 250000, qint32 diamonds = 12, qint32 level = 7)
{
    return Json{{"chips", chips},     {"diamonds", diamonds},
                {"xpLevel", level},   {"xpLevelProgress", 55},
                {"username", "asha"}, {"isVerify", isVerify.toStdString()},
                {"fbPlayerId", ""},   {"flashpopup", flashpopup.toStdString()}};
}

} // namespace

// Qt Test runs the private slots as tests and wraps init and cleanup around every one, and around
// every row of a _data table. A test plays the server by hand: it shows the lobby, answers a named
// request with Succeed or Fail, then reads the widgets and the session.
class TstLobby : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        DebugLog::SetEnabled(true);
        DebugLog::SetEcho(false);
        // A new fixture per row keeps request counts, registered panels and session values from
        // leaking into the next check.
        f = std::make_unique<LobbyFixture>();
    }
    // Destroys the fixture as soon as a test ends, so a pointer taken from it must not be kept
    // beyond the test.
    void cleanup() { f.reset(); }

    // Seeds a room id, a diamond text and a cached picture as if left from earlier play, then
    // checks that Show clears them while the chips of the session survive.
    void showingResetsSendsAndTurnsBroadcastsOnOnce()
    {
        f->net.table.SetRoomId(QStringLiteral("room9"));
        f->net.user.SetChips(1234567);
        f->lobby->txtDiamondValue->SetText(QStringLiteral("99"));
        f->net.utility.SaveProfilePictureInList(QStringLiteral("http://x/p.png"), QImage(4, 4, QImage::Format_ARGB32));

        f->lobby->Show();
        QVERIFY(f->net.utility.savedProfilePictureList.isEmpty());
        QCOMPARE(f->net.table.RoomId(), QString());
        // These are placeholders, not formatted zeros: a real balance of 0 is drawn as "00" and a
        // real level 0 as "Level 00", without the "XP" prefix.
        QCOMPARE(f->lobby->txtDiamondValue->text(), QStringLiteral("0"));
        QCOMPARE(f->lobby->txtXPLevelValue->text(), QStringLiteral("XP Level 00"));
        // The chips come from the session at once, with no profile reply needed.
        QCOMPARE(f->lobby->txtChipsValue->text(), Utility::GetGameNormalNumberString(qint64(1234567)));
        QVERIFY(f->broadcasts.isBroadcastEnable);
        QCOMPARE(f->Root()->HandlerCount(QStringLiteral("OnNewLogin")), 1);
        // The whole list is compared, so the order counts and an extra request would fail here
        // too.
        QCOMPARE(f->Requests(), (QStringList{QStringLiteral("PlayerProfile"), QStringLiteral("GetDailyBonus")}));
        COMPARE_JSON(f->LastPayload(QStringLiteral("PlayerProfile")), (Json{{"playerId", "p1"}}));
        COMPARE_JSON(f->LastPayload(QStringLiteral("GetDailyBonus")), (Json{{"playerId", "p1"}}));

        // Shown again: the same requests again, the broadcasts not registered twice.
        f->lobby->Hide();
        f->lobby->Show();
        QCOMPARE(f->Sent(QStringLiteral("PlayerProfile")), 2);
        QCOMPARE(f->Sent(QStringLiteral("GetDailyBonus")), 2);
        // A second handler for an event would make one push from the server act twice, so the
        // count must stay at 1 however often the lobby is shown.
        for (const char* event :
             {"OnNewLogin", "OnMessage", "OnPlayerChipsDiamondsUpdate", "OnMaintenance", "OnNotification"})
            QCOMPARE(f->Root()->HandlerCount(QString::fromLatin1(event)), 1);
    }

    // Follows one reply through both places it must reach: the values held by the user session and
    // the widgets drawn from them.
    void profileReplyFillsTheSessionAndDisplays()
    {
        QSignalSpy chips(&f->net.user, &UserManager::chipsChanged);
        f->lobby->Show();
        // The last three arguments are chips, diamonds and level, so 7 is the diamond count and 12
        // the level.
        QVERIFY(f->Succeed(QStringLiteral("PlayerProfile"),
                           Profile(QStringLiteral("false"), QStringLiteral("false"), 987654, 7, 12)));
        QCOMPARE(f->net.user.Chips(), qint64(987654));
        QCOMPARE(f->net.user.Diamonds(), 7);
        QCOMPARE(f->net.user.XPLevel(), 12);
        // At least one signal is required, not an exact number, so a harmless extra notification
        // does not break the test.
        QVERIFY(chips.count() >= 1);
        QCOMPARE(f->lobby->txtChipsValue->text(), Utility::GetGameNormalNumberString(qint64(987654)));
        QCOMPARE(f->lobby->txtDiamondValue->text(), QStringLiteral("07"));
        QCOMPARE(f->lobby->txtXPLevelValue->text(), QStringLiteral("Level 12"));
        // The bar follows the level, not xpLevelProgress.
        QCOMPARE(f->lobby->imgLevelProgressbar->fillAmount(), 0.12);
        // The reply carried isVerify "false", the value that shows this mark.
        QVERIFY(f->lobby->free1crChips->visible());
    }

    // After a refusal the texts must still be the ones Show wrote, since no profile values arrived
    // to replace them.
    void profileRefusedShowsTheMessageAndKeepsPlaceholders()
    {
        f->lobby->Show();
        QVERIFY(f->Fail(QStringLiteral("PlayerProfile"), QStringLiteral("Player not found.")));
        QVERIFY(f->DialogShows(QStringLiteral("Player not found.")));
        QCOMPARE(f->lobby->txtDiamondValue->text(), QStringLiteral("0"));
        QCOMPARE(f->lobby->txtXPLevelValue->text(), QStringLiteral("XP Level 00"));
    }

    // The two flags are read by different rules. The mark appears for exactly "false" in lower
    // case, while the sale is set by "true" in any mix of cases. Other words, and the empty
    // string, give no mark and no sale.
    void verifyMarkAndFlashFlag_data()
    {
        QTest::addColumn<QString>("isVerify");
        QTest::addColumn<QString>("flashpopup");
        QTest::addColumn<bool>("markShown");
        QTest::addColumn<bool>("flashSale");
        QTest::newRow("unverified, no sale") << "false"
                                             << "false" << true << false;
        QTest::newRow("verified, sale") << "true"
                                        << "true" << false << true;
        // "False" differs from "false" only in its first letter and already hides the mark, while
        // "TRUE" still sets the sale.
        QTest::newRow("capital F is not false") << "False"
                                                << "TRUE" << false << true;
        QTest::newRow("mixed case sale") << "FALSE"
                                         << "tRuE" << false << true;
        QTest::newRow("other words") << "no"
                                     << "yes" << false << false;
        QTest::newRow("empty") << ""
                               << "" << false << false;
    }
    void verifyMarkAndFlashFlag()
    {
        QFETCH(QString, isVerify);
        QFETCH(QString, flashpopup);
        QFETCH(bool, markShown);
        QFETCH(bool, flashSale);
        // Both values start as the opposite of what the row expects, so the reply has to write
        // them; a flag left untouched would fail.
        f->lobby->free1crChips->setVisible(!markShown);
        f->lobby->isFlashSale = !flashSale;
        f->lobby->Show();
        QVERIFY(f->Succeed(QStringLiteral("PlayerProfile"), Profile(isVerify, flashpopup)));
        QCOMPARE(f->lobby->free1crChips->visible(), markShown);
        QCOMPARE(f->lobby->isFlashSale, flashSale);
    }

    // The reply arrives after Show has run, so it can only store the sale flag. The next Show
    // finds the flag set and opens the panel.
    void flashSaleOpensFromTheSecondShowing()
    {
        auto* flash = new StandInPanel();
        f->ui.Register(PanelId::flashSalePanel, flash, QStringLiteral("store/none.qml"));
        f->lobby->Show();
        QVERIFY(f->Succeed(QStringLiteral("PlayerProfile"), Profile(QStringLiteral("true"), QStringLiteral("true"))));
        // The flag is set by now, but the reply itself must not open the panel over the lobby.
        QVERIFY(!flash->IsShown());

        f->lobby->Hide();
        // No second profile reply is given here, so the opening rests on the flag kept from the
        // first showing.
        f->lobby->Show();
        QVERIFY(flash->IsShown());
    }

    // The text pads the level to two digits and the bar is level / 100 held between 0 and 1: 7
    // gives "Level 07" and 0.07, 150 keeps its text but fills to 1.0, and -3 keeps its sign but
    // fills to 0.0.
    void levelDisplay_data()
    {
        QTest::addColumn<int>("level");
        QTest::addColumn<QString>("text");
        QTest::addColumn<double>("fill");
        QTest::newRow("0") << 0 << "Level 00" << 0.0;
        QTest::newRow("7") << 7 << "Level 07" << 0.07;
        QTest::newRow("100") << 100 << "Level 100" << 1.0;
        QTest::newRow("150") << 150 << "Level 150" << 1.0;
        QTest::newRow("negative") << -3 << "Level -3" << 0.0;
    }
    void levelDisplay()
    {
        QFETCH(int, level);
        QFETCH(QString, text);
        QFETCH(double, fill);
        // Starting from half full proves that levels 0 and -3 really write 0.0 instead of leaving
        // the bar alone.
        f->lobby->imgLevelProgressbar->setFillAmount(0.5);
        f->lobby->Show();
        QVERIFY(f->Succeed(QStringLiteral("PlayerProfile"),
                           Profile(QStringLiteral("true"), QStringLiteral("false"), 100, 0, level)));
        QCOMPARE(f->lobby->txtXPLevelValue->text(), text);
        QCOMPARE(f->lobby->imgLevelProgressbar->fillAmount(), fill);
    }

    // The progress setter treats zero differently from the level setter: level 0 empties the bar,
    // but progress 0 is ignored.
    void progressOfZeroOrLessChangesNothing()
    {
        // 40 / 100 gives the 0.4 that the two ignored calls below must preserve.
        f->lobby->SetXPLevel(40);
        f->lobby->SetXPLevelProgress(0);
        QCOMPARE(f->lobby->imgLevelProgressbar->fillAmount(), 0.4);
        f->lobby->SetXPLevelProgress(-5);
        QCOMPARE(f->lobby->imgLevelProgressbar->fillAmount(), 0.4);
        // 250 / 100 would be 2.5, so the fill is cut to a full bar.
        f->lobby->SetXPLevelProgress(250);
        QCOMPARE(f->lobby->imgLevelProgressbar->fillAmount(), 1.0);
    }

    // Two digits is a minimum, not a limit: 7 becomes "07" and 125 stays as it is.
    void diamondDigits_data()
    {
        QTest::addColumn<int>("diamonds");
        QTest::addColumn<QString>("text");
        QTest::newRow("0") << 0 << "00";
        QTest::newRow("7") << 7 << "07";
        QTest::newRow("125") << 125 << "125";
    }
    void diamondDigits()
    {
        QFETCH(int, diamonds);
        QFETCH(QString, text);
        // Setting the session value is enough to redraw the text; neither Show nor a profile reply
        // takes part.
        f->net.user.SetDiamonds(diamonds);
        QCOMPARE(f->lobby->txtDiamondValue->text(), text);
    }

    // A count of zero hides the badge. Larger counts are written in full, so 250 is not shortened.
    void badges_data()
    {
        QTest::addColumn<int>("count");
        QTest::addColumn<bool>("shown");
        QTest::newRow("0 hides") << 0 << false;
        QTest::newRow("1 shows") << 1 << true;
        QTest::newRow("250 shows") << 250 << true;
    }
    void badges()
    {
        QFETCH(int, count);
        QFETCH(bool, shown);
        // Both badges start in the wrong state, so the setters must change visibility in either
        // direction.
        f->lobby->notificationBadge->setVisible(!shown);
        f->lobby->onlinePlayerBadge->setVisible(!shown);
        f->lobby->SetNotificationCounter(count);
        f->lobby->SetBuddyOnlineCounter(count);
        QCOMPARE(f->lobby->notificationBadge->visible(), shown);
        QCOMPARE(f->lobby->onlinePlayerBadge->visible(), shown);
        // For a count of 0 the badge is hidden, and the text left inside it is not part of the
        // contract.
        if (shown) {
            QCOMPARE(f->lobby->txtNotificationCounter->text(), QString::number(count));
            QCOMPARE(f->lobby->txtOnlinePlayerCounter->text(), QString::number(count));
        }
    }

    // The lobby must follow the session after it has been shown, including a reset of the session,
    // which has to draw as zero rather than leave the old 5000 standing.
    void balancePushesRedrawTheLobby()
    {
        f->lobby->Show();
        f->net.user.SetChips(5000);
        QCOMPARE(f->lobby->txtChipsValue->text(), Utility::GetGameNormalNumberString(qint64(5000)));
        f->net.user.ResetData();
        QCOMPARE(f->lobby->txtChipsValue->text(), Utility::GetGameNormalNumberString(qint64(0)));
    }

    // Quick play takes two requests. LobbyAction returns a namespace, the table socket moves to
    // it, and JoinRoom then goes out on that socket. Only the join reply fills the table data and
    // swaps the lobby for the game.
    void quickPlayJoinsTheServersTable()
    {
        f->lobby->Show();
        f->lobby->btnQuickPlay->tap();
        QVERIFY(f->ui.loader()->IsShown());
        QCOMPARE(f->ui.loader()->txtMessage->text(), QStringLiteral("Please wait."));
        COMPARE_JSON(f->LastPayload(QStringLiteral("LobbyAction")), (Json{{"type", "quick_play"}}));

        QVERIFY(f->Succeed(QStringLiteral("LobbyAction"), Json{{"namespaceText", "teenpatti"}}));
        // The reply names "teenpatti" without a slash; the socket adds it, so later lookups in
        // this test use "/teenpatti".
        QCOMPARE(f->net.api->teenPattiSocket()->Namespace(), QStringLiteral("/teenpatti"));
        COMPARE_JSON(f->LastPayload(QStringLiteral("JoinRoom"), QStringLiteral("/teenpatti")),
                     (Json{{"playerId", "p1"}}));
        // One loader covers both requests; dropping it between them would let the player tap
        // during the join.
        QVERIFY(f->ui.loader()->IsShown());

        QVERIFY(f->Succeed(QStringLiteral("JoinRoom"), LobbyFixture::JoinResult(QStringLiteral("room42")),
                           QStringLiteral("/teenpatti")));
        QVERIFY(!f->ui.loader()->IsShown());
        QCOMPARE(f->net.table.RoomId(), QStringLiteral("room42"));
        // The player count 5 and table number 17 come from the fixture's join result, which is
        // given just the room id here.
        QCOMPARE(f->net.table.NoOfPlayer(), 5);
        QCOMPARE(f->net.table.TableNumberString(), QStringLiteral("17"));
        QVERIFY(!f->lobby->IsShown());
        QVERIFY(f->game->IsShown());
    }

    // A refusal at the first step must leave no trace: the socket keeps its earlier namespace and
    // no join is sent through it.
    void quickPlayRefusedByLobbyActionLeavesTheTableSocket()
    {
        // Gives the socket a known earlier namespace, so that an unwanted move could be seen.
        f->net.api->SetGameSocket(QStringLiteral("old_table"));
        f->lobby->Show();
        f->lobby->OnQuickPlayButtonTap();
        QVERIFY(f->Fail(QStringLiteral("LobbyAction"), QStringLiteral("No table is free.")));
        QVERIFY(!f->ui.loader()->IsShown());
        QVERIFY(f->DialogShows(QStringLiteral("No table is free.")));
        QCOMPARE(f->net.api->teenPattiSocket()->Namespace(), QStringLiteral("/old_table"));
        QCOMPARE(f->Sent(QStringLiteral("JoinRoom"), QStringLiteral("/old_table")), 0);
        QVERIFY(f->lobby->IsShown());
        QVERIFY(!f->game->IsShown());

        // Usable again once the message is closed.
        f->Dialog()->btnOK->tap();
        f->lobby->btnQuickPlay->tap();
        // The count includes the refused request, so 2 means that the second tap was sent.
        QCOMPARE(f->Sent(QStringLiteral("LobbyAction")), 2);
    }

    // Here the refusal comes at the second step, when the socket has already moved to the new
    // namespace. The room id must stay empty and the lobby must stay open.
    void quickPlayRefusedByJoinRoomStaysInTheLobby()
    {
        f->lobby->Show();
        f->lobby->OnQuickPlayButtonTap();
        QVERIFY(f->Succeed(QStringLiteral("LobbyAction"), Json{{"namespaceText", "teenpatti"}}));
        QVERIFY(f->Fail(QStringLiteral("JoinRoom"), QStringLiteral("Not enough chips."), QStringLiteral("/teenpatti")));
        QVERIFY(!f->ui.loader()->IsShown());
        QVERIFY(f->DialogShows(QStringLiteral("Not enough chips.")));
        QCOMPARE(f->net.table.RoomId(), QString());
        QVERIFY(f->lobby->IsShown());
        QVERIFY(!f->game->IsShown());
    }

    // The chooser belongs to the lobby, so it has to close along with it; otherwise it would
    // reappear open at the next showing.
    void hidingTheLobbyClosesTheMiniGamesChooser()
    {
        f->lobby->Show();
        f->lobby->btnMiniGame->tap();
        QVERIFY(f->lobby->miniGamesPanel->IsShown());
        f->lobby->Hide();
        QVERIFY(!f->lobby->miniGamesPanel->IsShown());
        f->lobby->Show();
        QVERIFY(!f->lobby->miniGamesPanel->IsShown());
    }

    // The chooser closes only when the chosen game could be opened. The lobby itself stays shown
    // in both cases.
    void miniGameChoiceShowsTheGameThenClosesTheChooser()
    {
        auto* highLow = new StandInPanel();
        f->ui.Register(PanelId::highLowGame, highLow, QStringLiteral("minigames/none.qml"));
        f->lobby->Show();
        f->lobby->OnMiniGameButtonTap();
        f->lobby->miniGamesPanel->btnMiniGameHighLow->tap();
        QVERIFY(highLow->IsShown());
        QVERIFY(!f->lobby->miniGamesPanel->IsShown());
        QVERIFY(f->lobby->IsShown());

        // A game not in this build: the notice, the chooser stays.
        f->lobby->OnMiniGameButtonTap();
        // No panel is registered for this game, unlike the one above.
        f->lobby->miniGamesPanel->btnMiniGameLuckyDraw->tap();
        QVERIFY(f->DialogShows(Constants::Message::FeatureNotAvailable));
        QVERIFY(f->lobby->miniGamesPanel->IsShown());
    }

    // A row pairs the name of a button property on the lobby with the field name the panel
    // registry knows. Both are looked up at run time, so renaming either one breaks its row rather
    // than the build.
    void buttonsOfPanelsBuiltElsewhere_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("panel");
        QTest::newRow("profile") << "btnPlayerProfile"
                                 << "playerProfile";
        QTest::newRow("free chips") << "btnFreeChips"
                                    << "freeChipsPanel";
        QTest::newRow("free chips mark") << "free1crChips"
                                         << "otpVerificationPanel";
        QTest::newRow("special offer") << "btnSpecialOffer"
                                       << "inAppPurchaseSpecialOfferPanel";
        QTest::newRow("buddies") << "btnBuddies"
                                 << "buddiesPanel";
        QTest::newRow("rate us") << "btnLikeButton"
                                 << "rateUsPanel";
        QTest::newRow("settings") << "btnSetting"
                                  << "settingPanel";
        QTest::newRow("leaderboard") << "btnLeaderboard"
                                     << "leaderboardPanel";
        QTest::newRow("notifications") << "btnOpenNotificationPanel"
                                       << "notificationPanel";
        QTest::newRow("flash sale") << "btnFlashSale"
                                    << "flashSalePanel";
        QTest::newRow("hukum") << "btnPlayHukum"
                               << "playHukumPanel";
        QTest::newRow("no limit") << "btnNoLimitTable"
                                  << "noLimitTablePanel";
    }
    void buttonsOfPanelsBuiltElsewhere()
    {
        QFETCH(QString, button);
        QFETCH(QString, panel);
        f->lobby->Show();
        // The mark is one of the buttons tapped by the rows, and no profile reply is given here to
        // decide whether it shows.
        f->lobby->free1crChips->setVisible(true);
        // An unknown property or one of another type yields a null pointer, which the next check
        // reports before anything is tapped.
        auto* widget = f->lobby->property(button.toLatin1()).value<ButtonWidget*>();
        QVERIFY(widget);
        const std::optional<PanelId> id = PanelRegistry::FromFieldName(panel);
        QVERIFY(id);
        Panel* target = f->ui.GetPanel(*id);
        // Panels the fixture already registers skip this branch. For the others the button must
        // answer with the notice instead of failing on the missing panel.
        if (!target) {
            widget->tap();
            QVERIFY(f->DialogShows(Constants::Message::FeatureNotAvailable));
            // Once the panel exists the same button opens it.
            f->Dialog()->btnOK->tap();
            f->ui.Register(*id, target = new StandInPanel(), QStringLiteral("ui/none.qml"));
        }
        widget->tap();
        QVERIFY(target->IsShown());
        // Also rules out that the panel opened together with the notice.
        QVERIFY(!f->Dialog()->IsShown());
    }

    // Covers the request the lobby sends by itself when shown. A bonus is passed on through the
    // signal, and a refusal stays silent because the player did not ask for anything.
    void dailyBonusIsHandedOnOrIgnored()
    {
        QSignalSpy due(f->lobby, &LobbyPanel::dailyBonusDue);
        f->lobby->Show();
        QVERIFY(f->Succeed(QStringLiteral("GetDailyBonus"), Json{{"bonusDayNumber", 3},
                                                                 {"bonusChips", 5000},
                                                                 {"bonusDiamonds", 2},
                                                                 {"isSurprise", false},
                                                                 {"dayList", Json::array()}}));
        QCOMPARE(due.count(), 1);
        // The first index picks the emission and the second its argument, which carries the parsed
        // reply.
        QCOMPARE(due.at(0).at(0).value<GetDailyBonusResponse>().bonusChips, qint64(5000));

        f->lobby->Hide();
        f->lobby->Show();
        QVERIFY(f->Fail(QStringLiteral("GetDailyBonus"), QStringLiteral("You have already collected today's bonus.")));
        // The count is still the one from the first showing, so the refusal emitted nothing.
        QCOMPARE(due.count(), 1);
        QVERIFY(!f->Dialog()->IsShown());
    }

    // The button asks again: a bonus that is due is handed on, a refusal says why.
    void dailyBonusButtonAsksTheServer()
    {
        QSignalSpy due(f->lobby, &LobbyPanel::dailyBonusDue);
        f->lobby->Show();
        // Settles the request sent by Show, so that the next reply belongs to the button.
        QVERIFY(f->Fail(QStringLiteral("GetDailyBonus"), QStringLiteral("not yet")));
        f->lobby->btnDailyBonus->tap();
        QVERIFY(f->ui.loader()->IsShown());
        // Same request and same kind of refusal as above, but now the player asked, so a loader
        // and the message are expected.
        QVERIFY(f->Fail(QStringLiteral("GetDailyBonus"), QStringLiteral("Come back tomorrow for your next bonus.")));
        QVERIFY(!f->ui.loader()->IsShown());
        QVERIFY(f->DialogShows(QStringLiteral("Come back tomorrow for your next bonus.")));
        QCOMPARE(due.count(), 0);
        f->Dialog()->btnOK->tap();

        f->lobby->btnDailyBonus->tap();
        // The surprise flag, diamonds and day list are left out; a reply with just these two
        // fields must still be accepted.
        QVERIFY(f->Succeed(QStringLiteral("GetDailyBonus"), Json{{"bonusDayNumber", 1}, {"bonusChips", 1000}}));
        QCOMPARE(due.count(), 1);
        QCOMPARE(due.at(0).at(0).value<GetDailyBonusResponse>().bonusChips, qint64(1000));
    }

    // The question depends on the lobby being shown: the same key on a hidden lobby must bring up
    // no dialog.
    void backKeyAsksToQuit()
    {
        f->lobby->Show();
        f->ui.BackKeyPressed();
        QVERIFY(f->DialogShows(QStringLiteral("Do you want to Exit?")));
        QCOMPARE(f->Dialog()->txtPositiveButton->text(), QStringLiteral("Exit"));
        QCOMPARE(f->Dialog()->txtNegativeButton->text(), QStringLiteral("Cancel"));
        // Cancel must close the dialog, or the check after hiding the lobby would find it still
        // open.
        f->Dialog()->btnNegativeAction->tap();
        QVERIFY(!f->Dialog()->IsShown());

        f->lobby->Hide();
        f->ui.BackKeyPressed();
        QVERIFY(!f->Dialog()->IsShown());
    }

private:
    // Empty between tests: init fills it and cleanup empties it.
    std::unique_ptr<LobbyFixture> f;
};

// Supplies main. The generated moc file has to be included after it because the Q_OBJECT class is
// declared in this source file, not in a header.
QTEST_MAIN(TstLobby)
#include "tst_lobby.moc"
