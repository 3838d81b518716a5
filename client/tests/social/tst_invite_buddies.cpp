// Inviting buddies to the table: the tabs, the check boxes and invite all, the search among the
// own buddies, rows reused per buddy, and one invitation naming the chosen buddies shown.
#include "SocialFixture.h"

#include "social/InviteBuddyRowObject.h"
#include "table/PlayerPanel.h"

#include <QtTest>

#include <memory>

// Qt Test runs each private slot that takes no arguments and returns void as a test, with init and
// cleanup around it. Open, Row, Online and Invited sit among the slots but take arguments or
// return a value, so they serve only as helpers. A test drives the panel by tapping its widgets,
// answers the waiting request through the fixture, then checks the widgets and the payloads sent.
class TstInviteBuddies : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        DebugLog::SetEnabled(true);
        DebugLog::SetEcho(false);
        // The tests compare absolute numbers of rows and requests, so each one needs a fixture of
        // its own.
        f = std::make_unique<SocialFixture>();
        // The invitation's namespace is expected to be this socket's name, as inviteTheChosen
        // checks.
        f->net.api->SetGameSocket(QStringLiteral("teen_patti_1"));
    }
    void cleanup() { f.reset(); }

    // Opens the panel for seat 3 and answers its list request, so rows exist when it returns. A
    // failed QVERIFY here records the failure but leaves only this helper; the calling test runs
    // on.
    void Open(const Json& online)
    {
        f->invite->OpenPanel(3);
        QVERIFY(f->Succeed(QStringLiteral("GetBuddiesList"), SocialFixture::Buddies(online)));
    }
    InviteBuddyRowObject* Row(int i) const { return f->invite->buddyList->AtAs<InviteBuddyRowObject>(i); }
    Json Online() const
    {
        return Json::array(
            {SocialFixture::Buddy("p2", "normal", "online"), SocialFixture::Buddy("p3", "normal", "online")});
    }
    // The ids are in a JSON text inside the payload, so it takes a second parse to reach them. An
    // invitation must have been sent first, because toInvite is read without a check.
    QStringList Invited() const
    {
        const Json payload = f->LastPayload(QStringLiteral("GamePlayInvitation"));
        const Json invited = Json::parse(payload["toInvite"].get<std::string>());
        QStringList ids;
        for (const auto& id : invited["userId"])
            ids.append(QString::fromStdString(id.get<std::string>()));
        return ids;
    }

    void openedFromAnEmptySeat()
    {
        f->game->Show();
        f->game->InviteBuddies(4);
        QVERIFY(f->invite->IsShown());
        QCOMPARE(f->invite->seatIndex, 4);
        QCOMPARE(f->LastPayload(QStringLiteral("GetBuddiesList")), (Json{{"playerId", "p1"}, {"status", "online"}}));
        QVERIFY(f->invite->imgOnlineSelected->visible());
        QVERIFY(!f->invite->imgOfflineSelected->visible());
        QVERIFY(f->Succeed(QStringLiteral("GetBuddiesList"), SocialFixture::Buddies(Json::array())));
        QVERIFY(f->invite->txtNoDataAvailable->visible());
    }

    void nothingChosenSendsNothing()
    {
        Open(Online());
        f->invite->btnInvite->tap();
        QCOMPARE(f->Sent(QStringLiteral("GamePlayInvitation")), 0);
    }

    void inviteTheChosen()
    {
        Open(Online());
        // Online() lists p2 and then p3, so index 1 is p3.
        Row(1)->toggleSelect->tap();
        f->invite->btnInvite->tap();
        QCOMPARE(Invited(), QStringList{QStringLiteral("p3")});
        const Json payload = f->LastPayload(QStringLiteral("GamePlayInvitation"));
        QCOMPARE(payload["fromInvite"], "p1");
        // Compares the raw text, which pins toInvite as a string rather than a nested object.
        QCOMPARE(payload["toInvite"], R"({"userId":["p3"]})");
        QCOMPARE(payload["roomId"], "room9");
        QCOMPARE(payload["namespace"], "teen_patti_1");
        QVERIFY(f->Fail(QStringLiteral("GamePlayInvitation"), QStringLiteral("You are not at that table")));
        QVERIFY(f->DialogShows(QStringLiteral("You are not at that table")));
        // After a refusal the panel stays open with the choice intact, so the player can try
        // again.
        QVERIFY(f->invite->IsShown());
        QVERIFY(Row(1)->IsSelected());
        f->Dialog()->btnOK->tap();

        // The same choice again is sent again.
        f->invite->toggleInviteAll->tap();
        f->invite->btnInvite->tap();
        QCOMPARE(f->Sent(QStringLiteral("GamePlayInvitation")), 2);
        // p3 was still ticked and invite all adds p2; the ids come in row order. The extra
        // parentheses keep the commas inside the braces from splitting the macro's arguments.
        QCOMPARE(Invited(), (QStringList{QStringLiteral("p2"), QStringLiteral("p3")}));
        QVERIFY(f->Succeed(QStringLiteral("GamePlayInvitation")));
        QVERIFY(!f->invite->IsShown());
    }

    void hiddenRowsAreNeverInvited()
    {
        Open(Online());
        f->invite->toggleInviteAll->tap();
        QVERIFY(Row(0)->IsSelected() && Row(1)->IsSelected());

        // The offline tab: the online rows go, the invite-all switch turns off.
        f->invite->btnOffline->tap();
        QVERIFY(!f->invite->toggleInviteAll->checked());
        QVERIFY(f->Succeed(QStringLiteral("GetBuddiesList"),
                           SocialFixture::Buddies(Json::array({SocialFixture::Buddy("p4", "normal", "offline")}))));
        // Two hidden rows for p2 and p3 plus a new one for p4, which therefore has index 2.
        QCOMPARE(f->invite->buddyList->count(), 3);
        QVERIFY(!Row(0)->objRow->visible());
        // The hidden row is still ticked, so the zero below shows that visibility counts as well
        // as the tick.
        QVERIFY(Row(0)->IsSelected());
        f->invite->btnInvite->tap();
        QCOMPARE(f->Sent(QStringLiteral("GamePlayInvitation")), 0);
        Row(2)->toggleSelect->tap();
        f->invite->btnInvite->tap();
        QCOMPARE(Invited(), QStringList{QStringLiteral("p4")});

        // A search shows only its buddy, reusing his row deselected.
        f->invite->inputSearchedId->edit(QStringLiteral("U3"));
        f->invite->btnSearch->tap();
        QCOMPARE(f->LastPayload(QStringLiteral("SearchBuddy")),
                 (Json{{"playerId", "p1"}, {"searchData", "U3"}, {"onlyMyBuddy", true}}));
        QVERIFY(f->Succeed(QStringLiteral("SearchBuddy"), SocialFixture::Buddy("p3", "normal", "online")));
        QCOMPARE(f->invite->buddyList->count(), 3);
        QVERIFY(Row(1)->objRow->visible());
        QVERIFY(!Row(1)->IsSelected());
        QVERIFY(!Row(2)->objRow->visible());
        // Row 2 was ticked for p4 and is now hidden, so invite all followed by an invitation must
        // name p3 alone.
        f->invite->toggleInviteAll->tap();
        f->invite->btnInvite->tap();
        QCOMPARE(Invited(), QStringList{QStringLiteral("p3")});
    }

    void search_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("sent");
        QTest::newRow("empty") << "" << false;
        QTest::newRow("own id") << "U1" << false;
        QTest::newRow("a buddy's id") << "U2" << true;
    }
    void search()
    {
        QFETCH(QString, text);
        QFETCH(bool, sent);
        Open(Online());
        f->invite->inputSearchedId->edit(text);
        f->invite->btnSearch->tap();
        QCOMPARE(f->Sent(QStringLiteral("SearchBuddy")), sent ? 1 : 0);
        // A search that goes out hides the listed rows before any answer comes; one that is held
        // back leaves them showing.
        QCOMPARE(Row(0)->objRow->visible(), !sent);
        if (!sent)
            return;
        QVERIFY(f->Fail(QStringLiteral("SearchBuddy"), QStringLiteral("Not your buddy")));
        QVERIFY(f->invite->txtNoDataAvailable->visible());
        QVERIFY(f->DialogShows(QStringLiteral("Not your buddy")));
    }

    void rowsKeptAcrossShowings()
    {
        Json changed = SocialFixture::Buddy("p2", "normal", "offline");
        changed["name"] = "New Name";
        changed["avatarId"] = 3;
        Open(Online());
        QCOMPARE(Row(0)->imgStatusOnline->color(), QColor(0x2f, 0xa8, 0x5a));
        f->invite->btnClose->tap();
        QVERIFY(!Row(0)->objRow->visible() && !Row(1)->objRow->visible());
        Open(Json::array({changed}));
        // The second list holds only p2, yet both rows remain: p2's is filled again with the new
        // name, picture and colour, and p3's stays hidden.
        QCOMPARE(f->invite->buddyList->count(), 2);
        QVERIFY(Row(0)->objRow->visible());
        QVERIFY(!Row(1)->objRow->visible());
        QCOMPARE(Row(0)->txtPlayerName->text(), QStringLiteral("New Name"));
        QCOMPARE(Row(0)->imgStatusOnline->color(), QColor(0xc8, 0x37, 0x2d));
        QCOMPARE(Row(0)->imgProfilePicture->picture(), f->ui.avatarStoreDataList.at(3).sprite);
    }

private:
    std::unique_ptr<SocialFixture> f;
};

// The moc include below has to stay, because the Q_OBJECT class is defined in this source file and
// not in a header.
QTEST_MAIN(TstInviteBuddies)
#include "tst_invite_buddies.moc"
