// The own and the other player's profile: who opens them and how, the common fields, the XP bar
// and the best hand, the buddy and block offers before and after each answer, the private chat at
// the table, and the report.
#include "Social2Fixture.h"

#include "table/PlayerPanel.h"
#include "table/TeenPattiPlayer.h"

#include <QtTest>

#include <memory>

// Each test opens a panel, checks the request it sent, then plays the server's answer through the
// fixture and looks at the widgets. The order matters: an answer can be given only to a request
// already made, and several checks stand between request and answer to fix what must not have
// happened yet.
class TstProfiles : public QObject
{
    Q_OBJECT

private slots:
    // Also runs before each data row, so toggles, loaded profiles and recorded payloads do not
    // pass from one row to the next.
    void init()
    {
        DebugLog::SetEnabled(true);
        DebugLog::SetEcho(false);
        f = std::make_unique<Social2Fixture>();
    }
    void cleanup() { f.reset(); }

    void lobbyButtonOpensTheOwnProfileWithEditingWhenTheAnswerComes()
    {
        Navigator::Open(PanelId::lobbyPanel);
        f->lobby->OnPlayerProfileButtonTap();
        // The player's own id stands on both sides of the request. The room is read from the table
        // state instead of being written out, so the test holds whatever room the fixture starts
        // with.
        QCOMPARE(f->LastPayload(QStringLiteral("GetPlayerProfile")),
                 (Json{{"myPlayerId", "p1"}, {"playerId", "p1"}, {"roomId", f->net.table.RoomId().toStdString()}}));
        QVERIFY(f->LoaderShows());
        // Until the answer arrives only the loader may be up; the panel appears together with its
        // data.
        QVERIFY(!f->own->IsShown());
        QVERIFY(f->Succeed(QStringLiteral("GetPlayerProfile"), Social2Fixture::Profile("p1")));
        QVERIFY(f->own->IsShown());
        QVERIFY(!f->LoaderShows());
        QVERIFY(f->own->btnEditProfilePicture->visible());

        QCOMPARE(f->own->txtName->text(), QStringLiteral("Name p1"));
        // The shared fields are named by each profile's own class.
        QCOMPARE(f->own->txtName->path(), QStringLiteral("PlayerProfile/txtName"));
        // Both profiles have fields of the same names, so the path must begin with the concrete
        // class. One field is taken from each profile to show that the prefix differs, and the
        // list entry shows that its path carries no index.
        QCOMPARE(f->other->imgBestHands.at(1)->path(), QStringLiteral("OtherPlayerProfile/imgBestHands"));
        QCOMPARE(f->own->txtUserId->text(), QStringLiteral("User ID : Up1"));
        // The expected text comes from the same formatter the app offers, so this checks which
        // value lands in the field and not how numbers are written.
        QCOMPARE(f->own->txtChips->text(), Utility::GetGameNormalNumberString(qint64(1250000)));
        QCOMPARE(f->own->txtDiamonds->text(), QStringLiteral("42"));
        QCOMPARE(f->own->txtFriends->text(), QStringLiteral("Friends : 3"));
        QCOMPARE(f->own->txtLevel->text(), QStringLiteral("LEVEL 12"));
        QCOMPARE(f->own->txtGamesPlayed->text(), QStringLiteral("120"));
        QCOMPARE(f->own->txtGamesWon->text(), QStringLiteral("37"));
        QCOMPARE(f->own->txtBiggestChipsWon->text(), Utility::GetGameNormalNumberString(qint64(250000)));
        QCOMPARE(f->own->txtHighestChipsWon->text(), Utility::GetGameNormalNumberString(qint64(98000)));
        QCOMPARE(f->own->imgBestHands.at(0)->picture(), Utility::GetCard(QStringLiteral("AS")));
        QCOMPARE(f->own->imgBestHands.at(2)->picture(), Utility::GetCard(QStringLiteral("QC")));
    }

    void aFailedAnswerShowsTheMessageAndKeepsTheFields()
    {
        // The first load puts "Name p1" in the fields. Without it there would be nothing for the
        // failed second load to keep.
        f->own->OpenPlayerProfile(true);
        QVERIFY(f->Succeed(QStringLiteral("GetPlayerProfile"), Social2Fixture::Profile("p1")));
        f->own->ClosePlayerProfile();
        f->own->OpenPlayerProfile(false);
        // Checked before the answer, so the edit button follows the argument of the opening call
        // and not the profile that is loaded.
        QVERIFY(!f->own->btnEditProfilePicture->visible());
        QVERIFY(f->Fail(QStringLiteral("GetPlayerProfile"), QStringLiteral("Profile not found")));
        // A failed load still shows the panel, with the fields of the earlier load behind the
        // dialog.
        QVERIFY(f->own->IsShown());
        QVERIFY(f->DialogShows(QStringLiteral("Profile not found")));
        QCOMPARE(f->own->txtName->text(), QStringLiteral("Name p1"));
    }

    // The fill is the level divided by 100 and held at 1: 37 gives 0.37, while 250 would give 2.5
    // and stays at 1.0.
    void xpBarIsTheLevelOverAHundred_data()
    {
        QTest::addColumn<int>("level");
        QTest::addColumn<double>("fill");
        QTest::newRow("level 0: empty") << 0 << 0.0;
        QTest::newRow("level 37") << 37 << 0.37;
        QTest::newRow("level 100: full") << 100 << 1.0;
        QTest::newRow("level 250: still full") << 250 << 1.0;
    }
    void xpBarIsTheLevelOverAHundred()
    {
        QFETCH(int, level);
        QFETCH(double, fill);
        f->own->OpenPlayerProfile(true);
        QVERIFY(f->Succeed(QStringLiteral("GetPlayerProfile"), Social2Fixture::Profile("p1", level)));
        QCOMPARE(f->own->imgXPLevelProgressbar->fillAmount(), fill);
    }

    void anEmptyBestHandHidesTheCardsAndALaterOneShowsThem()
    {
        f->other->OpenOtherPlayerProfile(QStringLiteral("p2"));
        // The empty array is the best hand. The cards have to be hidden here, or they would show
        // pictures that do not belong to this player.
        QVERIFY(f->Succeed(QStringLiteral("GetPlayerProfile"), Social2Fixture::Profile("p2", 5, Json::array())));
        for (ImageWidget* card : f->other->imgBestHands)
            QVERIFY(!card->visible());

        // The second profile is opened without closing the first, so the same card widgets must
        // come back from hidden and not merely start out visible.
        f->other->OpenOtherPlayerProfile(QStringLiteral("p3"));
        QVERIFY(f->Succeed(QStringLiteral("GetPlayerProfile"),
                           Social2Fixture::Profile("p3", 5, Json::array({"TH", "TS", "TD"}))));
        for (int i = 0; i < 3; ++i) {
            QVERIFY(f->other->imgBestHands.at(i)->visible());
            QCOMPARE(f->other->imgBestHands.at(i)->picture(), Utility::GetCard(QStringList{"TH", "TS", "TD"}.at(i)));
        }
    }

    void theSeatsOpenTheProfilesAndTheChatOnlyWhileSeated()
    {
        // The name given here is the one, with a leading slash, on which the seat list is fired
        // below. It is set before the game panel is shown.
        f->net.api->SetGameSocket(QStringLiteral("teen_patti_1"));
        f->game->Show();
        auto player = [](const char* id, int seat) {
            return Json{{"id", id},      {"status", "waiting"}, {"playerName", id},
                        {"chips", 5000}, {"seatIndex", seat},   {"profilePictureType", "avatar"},
                        {"avatarId", 1}};
        };
        // This event seats the two players and also brings the room id. "room9" from here is what
        // the profile request further down must carry.
        f->Socket(QStringLiteral("/teen_patti_1"))
            ->Fire(
                QStringLiteral("OnPlayerInfoList"),
                Json::array({Json{{"roomId", "room9"}, {"result", Json::array({player("p1", 0), player("p2", 2)})}}}));
        TeenPattiPlayer* ownSeat = f->game->GetTeenPattiPlayerObject(QStringLiteral("p1"));
        TeenPattiPlayer* otherSeat = f->game->GetTeenPattiPlayerObject(QStringLiteral("p2"));
        // Both seats are looked up by player id; the check ends the test before a null pointer
        // would be used.
        QVERIFY(ownSeat && otherSeat);

        ownSeat->TapOnPlayerProfile();
        QCOMPARE(f->LastPayload(QStringLiteral("GetPlayerProfile"))["playerId"], "p1");
        QVERIFY(f->Succeed(QStringLiteral("GetPlayerProfile"), Social2Fixture::Profile("p1")));
        QVERIFY(f->own->IsShown());
        // The own profile opened from a seat offers no editing, unlike the same panel opened from
        // the lobby.
        QVERIFY(!f->own->btnEditProfilePicture->visible());
        f->own->ClosePlayerProfile();

        otherSeat->TapOnPlayerProfile();
        QCOMPARE(f->LastPayload(QStringLiteral("GetPlayerProfile")),
                 (Json{{"myPlayerId", "p1"}, {"playerId", "p2"}, {"roomId", "room9"}}));
        QVERIFY(f->Succeed(QStringLiteral("GetPlayerProfile"), Social2Fixture::Profile("p2")));
        QVERIFY(f->other->IsShown());
        QVERIFY(f->other->btnPrivateChat->visible());
        // One tap has to close the profile and open the chat in private mode, aimed at the player
        // whose profile it was.
        f->other->btnPrivateChat->tap();
        QVERIFY(!f->other->IsShown());
        QVERIFY(f->chat->IsShown());
        QVERIFY(f->chat->IsPrivateChat());
        QCOMPARE(f->chat->SenderPlayerId(), QStringLiteral("p2"));
    }

    // The game panel is not shown and nobody is seated here, so a successful load must still leave
    // the chat button hidden.
    void theChatIsHiddenAwayFromATable()
    {
        f->other->OpenOtherPlayerProfile(QStringLiteral("p2"));
        QVERIFY(f->Succeed(QStringLiteral("GetPlayerProfile"), Social2Fixture::Profile("p2")));
        QVERIFY(!f->other->btnPrivateChat->visible());
    }

    // The flags name the offer and not the state: isBlock true means Block is offered, so the
    // player is not blocked, and addBuddy true means Add is offered, so the player is no buddy.
    // The first row, a blocked player who is no buddy, therefore has false and true.
    void offersBeforeAndAfterEachAnswer_data()
    {
        QTest::addColumn<bool>("isBlock");
        QTest::addColumn<bool>("addBuddy");
        QTest::addColumn<QString>("action");
        // Before: Block, Unblock, Add, Add enabled, Remove. After the same five.
        QTest::addColumn<QList<bool>>("before");
        QTest::addColumn<QList<bool>>("after");
        // While a player is blocked, Add stays visible but disabled, which is why Add takes two
        // places in the list. Unblocking swaps the Block and Unblock buttons and enables Add.
        QTest::newRow("blocked non-buddy, unblocked")
            << false << true << "unblock" << QList<bool>{false, true, true, false, false}
            << QList<bool>{true, false, true, true, false};
        QTest::newRow("non-buddy, blocked") << true << true << "block" << QList<bool>{true, false, true, true, false}
                                            << QList<bool>{false, true, true, false, false};
        QTest::newRow("buddy, removed") << true << false << "remove" << QList<bool>{true, false, false, false, true}
                                        << QList<bool>{true, false, true, true, false};
        // Ends with the player still blocked and no longer a buddy, the same state the first row
        // loads, yet Add is enabled here. Disabling it comes with the load and with the block
        // answer, not with the removal.
        QTest::newRow("blocked buddy, removed: Add enabled all the same")
            << false << false << "remove" << QList<bool>{false, true, false, false, true}
            << QList<bool>{false, true, true, true, false};
        QTest::newRow("non-buddy, added") << true << true << "add" << QList<bool>{true, false, true, true, false}
                                          << QList<bool>{true, false, false, false, true};
    }
    void offersBeforeAndAfterEachAnswer()
    {
        QFETCH(bool, isBlock);
        QFETCH(bool, addBuddy);
        QFETCH(QString, action);
        QFETCH(QList<bool>, before);
        QFETCH(QList<bool>, after);
        OtherPlayerProfile* p = f->other;
        // Read afresh at each call, so one lambda serves before the action, after the refusal and
        // after the success. Add is reported twice, as visible and as usable; Remove counts only
        // when it is both.
        auto offers = [p] {
            return QList<bool>{p->btnBlockUser->visible(), p->btnUnBlockUser->visible(), p->btnAddBuddy->visible(),
                               p->btnAddBuddy->visible() && p->btnAddBuddy->interactable(),
                               p->btnRemoveBuddy->visible() && p->btnRemoveBuddy->interactable()};
        };
        p->OpenOtherPlayerProfile(QStringLiteral("p2"));
        QVERIFY(f->Succeed(QStringLiteral("GetPlayerProfile"),
                           Social2Fixture::Profile("p2", 5, Json::array(), isBlock, addBuddy)));
        QCOMPARE(offers(), before);

        // Block, unblock and remove share BuddyAction and differ in its "action" value. Adding has
        // an event of its own with other keys, so the name is changed in that branch for the
        // answers given later.
        QString event = QStringLiteral("BuddyAction");
        if (action == QLatin1String("add")) {
            p->btnAddBuddy->tap();
            event = QStringLiteral("InviteBuddy");
            QCOMPARE(f->LastPayload(event), (Json{{"fromInvite", "p1"}, {"toInvite", "p2"}}));
        } else if (action == QLatin1String("remove")) {
            p->btnRemoveBuddy->tap();
            // The tap on Remove may only ask; nothing goes out before the question is confirmed.
            QVERIFY(f->Sent(event) == 0);
            QVERIFY(f->Confirm(QStringLiteral("Are you sure you want to remove friend?")));
            QCOMPARE(f->LastPayload(event)["action"], "delete");
        } else if (action == QLatin1String("block")) {
            p->btnBlockUser->tap();
            QCOMPARE(f->LastPayload(event)["action"], "block");
        } else {
            p->btnUnBlockUser->tap();
            // Unblocking is sent without the loader.
            QVERIFY(!f->LoaderShows());
            QCOMPARE(f->LastPayload(event)["action"], "active");
        }
        const Json sent = f->LastPayload(event);
        // An invitation has no buddyId, so the target is read from toInvite in that case.
        QCOMPARE(sent.contains("buddyId") ? sent["buddyId"] : sent["toInvite"], "p2");

        // A refusal changes nothing but shows the server's word.
        QVERIFY(f->Fail(event, QStringLiteral("Try later")));
        QVERIFY(f->DialogShows(QStringLiteral("Try later")));
        QCOMPARE(offers(), before);

        // The same action is done a second time to show that the buttons still work after a
        // refusal. Removing has to ask again, since the first confirmation is used up.
        if (action == QLatin1String("add"))
            p->btnAddBuddy->tap();
        else if (action == QLatin1String("remove")) {
            p->btnRemoveBuddy->tap();
            QVERIFY(f->Confirm(QStringLiteral("Are you sure you want to remove friend?")));
        } else if (action == QLatin1String("block"))
            p->btnBlockUser->tap();
        else
            p->btnUnBlockUser->tap();
        // The whole answer is written out because its message, "Done", has to appear in the
        // dialog; the new offers follow from the action and not from the result, which holds no
        // state.
        QVERIFY(f->Answer(event, Json{{"status", "success"}, {"message", "Done"}, {"result", ""}}));
        QVERIFY(!f->LoaderShows());
        QVERIFY(f->DialogShows(QStringLiteral("Done")));
        QCOMPARE(offers(), after);
    }

    void aReportSendsTheReasonAndAnyLeftoverMessage()
    {
        f->other->OpenOtherPlayerProfile(QStringLiteral("p2"));
        QVERIFY(f->Succeed(QStringLiteral("GetPlayerProfile"), Social2Fixture::Profile("p2")));
        // The report panel takes over the id of the profile it was opened from, checked just
        // below.
        f->other->btnReportUser->tap();
        ReportUserPanel* r = f->report;
        QVERIFY(r->IsShown());
        QCOMPARE(r->playerId, QStringLiteral("p2"));
        QVERIFY(r->panelTogglePopup->visible());
        QVERIFY(!r->panelOtherPopup->visible());
        QVERIFY(r->toggleAbusing->checked());

        // Next leads on only from the Other reason.
        r->btnNext->tap();
        QVERIFY(r->panelTogglePopup->visible());
        // The reasons exclude each other: checking Other has to uncheck Abusing without a second
        // tap.
        r->toggleOther->tap();
        QVERIFY(r->toggleOther->checked());
        QVERIFY(!r->toggleAbusing->checked());
        r->btnNext->tap();
        QVERIFY(r->panelOtherPopup->visible());
        r->inputOtherReport->edit(QStringLiteral("rude in chat"));
        // Going back and choosing another reason does not clear what was typed, so "rude in chat"
        // is sent along with "Abusing".
        r->btnBack->tap();
        r->toggleAbusing->tap();
        r->btnReport->tap();
        QCOMPARE(f->LastPayload(QStringLiteral("ReportPlayer")), (Json{{"myPlayerId", "p1"},
                                                                       {"playerId", "p2"},
                                                                       {"reportType", "Abusing"},
                                                                       {"reportMessage", "rude in chat"}}));
        QVERIFY(f->Fail(QStringLiteral("ReportPlayer"), QStringLiteral("Already reported")));
        // A refusal leaves the panel open, and the steps that follow rely on it to report again
        // without reopening.
        QVERIFY(r->IsShown());
        QVERIFY(f->DialogShows(QStringLiteral("Already reported")));

        r->toggleOther->tap();
        r->btnNext->tap();
        // The second page has its own send button. It must send under the same event as btnReport,
        // with the reason now "Other".
        r->btnSendReport->tap();
        QCOMPARE(f->LastPayload(QStringLiteral("ReportPlayer"))["reportType"], "Other");
        QVERIFY(f->Answer(QStringLiteral("ReportPlayer"),
                          Json{{"status", "success"}, {"message", "Player reported"}, {"result", ""}}));
        QVERIFY(!r->IsShown());
        QVERIFY(f->DialogShows(QStringLiteral("Player reported")));

        // Opened again: the first reason and an empty message.
        r->OpenReportUserPanel(QStringLiteral("p3"));
        QVERIFY(r->toggleAbusing->checked());
        QVERIFY(!r->toggleOther->checked());
        QVERIFY(r->inputOtherReport->text().isEmpty());
        QVERIFY(r->panelTogglePopup->visible());
    }

    // Each row checks one toggle at most, and the last checks none, which must give an empty
    // reason instead of falling back to the first.
    void theReasonPrecedence_data()
    {
        QTest::addColumn<bool>("abusing");
        QTest::addColumn<bool>("picture");
        QTest::addColumn<bool>("other");
        QTest::addColumn<QString>("type");
        QTest::newRow("abusing") << true << false << false << "Abusing";
        // The spelling and capitals are part of the expected value, because ReportType() is
        // compared as an exact string.
        QTest::newRow("picture") << false << true << false << "In Appropriate Profile Picture";
        QTest::newRow("other") << false << false << true << "Other";
        QTest::newRow("none") << false << false << false << "";
    }
    void theReasonPrecedence()
    {
        QFETCH(bool, abusing);
        QFETCH(bool, picture);
        QFETCH(bool, other);
        QFETCH(QString, type);
        // The three toggles are set directly on a panel that was never opened, so the reason has
        // to come from the toggles alone and not from anything the opening sets up.
        f->report->toggleAbusing->SetChecked(abusing);
        f->report->toggleInAppropriateProfilePicture->SetChecked(picture);
        f->report->toggleOther->SetChecked(other);
        QCOMPARE(f->report->ReportType(), type);
    }

private:
    // Owns the panels, the game and the network state used above. The raw pointers the tests copy
    // from it, such as p, r and the seats, end with it in cleanup.
    std::unique_ptr<Social2Fixture> f;
};

QTEST_MAIN(TstProfiles)
#include "tst_profiles.moc"
