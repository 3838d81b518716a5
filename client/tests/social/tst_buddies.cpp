// The buddies panel: the tabs and the search, the rows' rendering and buttons by relation, one
// row per player, remove, unblock, add, chat, send chips, and joining a buddy's table.
#include "SocialFixture.h"

#include "social/BuddyRowObject.h"

#include <QtTest>

#include <memory>

// QtTest runs init() and cleanup() around each test and each data row, so every case starts with a
// new fixture. It calls only slots without parameters as tests, which is why Open() and Row() can
// stand among the slots without being run.
class TstBuddies : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        // Set before the fixture is built, so that its construction already runs with these log
        // settings.
        DebugLog::SetEnabled(true);
        DebugLog::SetEcho(false);
        f = std::make_unique<SocialFixture>();
    }
    // Drops the old world before the next init(). Without this, make_unique would build the new
    // fixture while the old one was still alive.
    void cleanup() { f.reset(); }

    // Opens the panel and answers its first list with `buddies`.
    void Open(const Json& buddies)
    {
        // Opening the panel is what sends the list request, so it must come before the answer. A
        // failed check returns only from this helper, and the calling test runs on.
        Navigator::Open(PanelId::buddiesPanel);
        QVERIFY(f->Succeed(QStringLiteral("GetBuddiesList"), SocialFixture::Buddies(buddies)));
    }
    // Counts from 0 in the order of the panel's list, while the serial numbers on the rows start
    // at #1.
    BuddyRowObject* Row(int i) const { return f->buddies->buddyList->AtAs<BuddyRowObject>(i); }

    void showingLoadsTheBuddiesTab()
    {
        // Leaves text behind before opening, to show that opening the panel clears the search
        // field.
        f->buddies->inputSearchedId->SetText(QStringLiteral("old"));
        Navigator::Open(PanelId::buddiesPanel);
        QCOMPARE(f->LastPayload(QStringLiteral("GetBuddiesList")), (Json{{"playerId", "p1"}, {"status", "normal"}}));
        QVERIFY(f->LoaderShows());
        QVERIFY(f->buddies->inputSearchedId->text().isEmpty());
        QVERIFY(f->buddies->imgBuddiesSelected->visible());
        QVERIFY(!f->buddies->imgFBFriendsSelected->visible());
        // An empty list is a valid answer: the loader goes away and the "no data" text appears.
        QVERIFY(f->Succeed(QStringLiteral("GetBuddiesList"), SocialFixture::Buddies(Json::array())));
        QVERIFY(!f->LoaderShows());
        QVERIFY(f->buddies->txtNoDataAvailable->visible());
        QCOMPARE(f->buddies->buddyList->count(), 0);

        f->buddies->btnBlockBuddies->tap();
        QCOMPARE(f->LastPayload(QStringLiteral("GetBuddiesList"))["status"], "block");
        QCOMPARE(f->buddies->currentBuddiesType, QStringLiteral("block"));
        // The text from the empty first tab must not stay while the new tab's answer is still
        // awaited.
        QVERIFY(!f->buddies->txtNoDataAvailable->visible());
        QVERIFY(f->buddies->imgBlockBuddiesSelected->visible());
        QVERIFY(!f->buddies->imgBuddiesSelected->visible());
        // A failed request ends like an empty list, with the "no data" text.
        QVERIFY(f->Fail(QStringLiteral("GetBuddiesList"), QStringLiteral("nope")));
        QVERIFY(f->buddies->txtNoDataAvailable->visible());
        QVERIFY(!f->buddies->txtComingSoon->visible());
    }

    void search_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("sent");
        // QtTest stores these plain literals as QString, which matches the column type.
        QTest::newRow("empty field") << "" << false;
        // This is the user id set by the fixture, not the player id "p1" that requests carry.
        QTest::newRow("own id") << "U1" << false;
        QTest::newRow("another id") << "U2" << true;
    }
    void search()
    {
        QFETCH(QString, text);
        QFETCH(bool, sent);
        // Starts with one row, so that the later count of 1 shows the search result replacing the
        // list and not adding to it.
        Open(Json::array({SocialFixture::Buddy("p2", "normal", "online")}));
        f->buddies->inputSearchedId->edit(text);
        f->buddies->btnSearch->tap();
        QCOMPARE(f->Sent(QStringLiteral("SearchBuddy")), sent ? 1 : 0);
        // With nothing sent there is no request to answer, and the checks below would fail.
        if (!sent)
            return;
        QCOMPARE(f->LastPayload(QStringLiteral("SearchBuddy")),
                 (Json{{"playerId", "p1"}, {"searchData", "U2"}, {"onlyMyBuddy", false}}));
        // A search belongs to no tab, so the current type is empty.
        QVERIFY(f->buddies->currentBuddiesType.isEmpty());
        QVERIFY(f->Succeed(QStringLiteral("SearchBuddy"),
                           SocialFixture::Buddies(Json::array({SocialFixture::Buddy("p7", "", "offline")}))));
        QCOMPARE(f->buddies->buddyList->count(), 1);
        QCOMPARE(Row(0)->PlayerId(), QStringLiteral("p7"));
        // The found player has an empty buddy type and is not yet a buddy, so the row treats them
        // as a stranger who can be added.
        QVERIFY(Row(0)->btnAddBuddy->visible());
    }

    void buttonsByRelation_data()
    {
        QTest::addColumn<QString>("buddyType");
        QTest::addColumn<QString>("status");
        QTest::addColumn<QString>("roomId");
        QTest::addColumn<QString>("isAlreadyBuddy");
        // The visible buttons by short name, in the order in which the test below lists them. An
        // empty text means that no button shows.
        QTest::addColumn<QString>("shown");
        QTest::newRow("buddy online at another table") << "normal"
                                                       << "online"
                                                       << "room5"
                                                       << "false"
                                                       << "remove chips chat join";
        // "room9" is the own room, so there is nothing to join.
        QTest::newRow("buddy online at the own table") << "normal"
                                                       << "online"
                                                       << "room9"
                                                       << "false"
                                                       << "remove chips chat";
        QTest::newRow("buddy online at no table") << "normal"
                                                  << "online"
                                                  << ""
                                                  << "false"
                                                  << "remove chips chat";
        // Being offline takes away both chat and join, even though a room is given.
        QTest::newRow("buddy offline, a room given") << "normal"
                                                     << "offline"
                                                     << "room5"
                                                     << "false"
                                                     << "remove chips";
        // A Facebook friend has the same buttons as a buddy except remove.
        QTest::newRow("facebook friend online elsewhere") << "fb"
                                                          << "online"
                                                          << "room5"
                                                          << "false"
                                                          << "chips chat join";
        QTest::newRow("facebook friend offline") << "fb"
                                                 << "offline"
                                                 << ""
                                                 << "false"
                                                 << "chips";
        // Blocking outweighs the rest: neither the online status nor the room adds a button.
        QTest::newRow("blocked") << "block"
                                 << "online"
                                 << "room5"
                                 << "false"
                                 << "unblock";
        // "True" counts as true whatever its case, and as a buddy already the player cannot be
        // added again.
        QTest::newRow("stranger already a buddy") << "other"
                                                  << "online"
                                                  << ""
                                                  << "True"
                                                  << "";
        // Blanks around the text are ignored. The empty buddy type acts like "other" here.
        QTest::newRow("stranger, blanks around true") << ""
                                                      << "online"
                                                      << ""
                                                      << " true "
                                                      << "";
        QTest::newRow("stranger not a buddy") << "other"
                                              << "online"
                                              << ""
                                              << "false"
                                              << "add";
        // Text that is neither true nor false counts as not a buddy, so adding stays possible.
        QTest::newRow("stranger, unreadable text") << "other"
                                                   << "online"
                                                   << ""
                                                   << "maybe"
                                                   << "add";
        // Unlike isAlreadyBuddy, the type is compared with its case: "Normal" is not "normal" and
        // falls through to stranger.
        QTest::newRow("type in capitals is not a buddy type") << "Normal"
                                                              << "online"
                                                              << ""
                                                              << "false"
                                                              << "add";
    }
    void buttonsByRelation()
    {
        QFETCH(QString, buddyType);
        QFETCH(QString, status);
        QFETCH(QString, roomId);
        QFETCH(QString, isAlreadyBuddy);
        QFETCH(QString, shown);
        Open(Json::array({SocialFixture::Buddy("p2", buddyType.toStdString(), status.toStdString(),
                                               roomId.toStdString(), isAlreadyBuddy.toStdString())}));
        BuddyRowObject* row = Row(0);
        QStringList visible;
        // The order here fixes the order of the names in the result, so the "shown" texts in the
        // data must follow it.
        const QList<std::pair<ButtonWidget*, QString>> buttons = {
            {row->btnRemoveButton, "remove"}, {row->btnSendChipsButton, "chips"}, {row->btnChat, "chat"},
            {row->btnJoin, "join"},           {row->btnUnblock, "unblock"},       {row->btnAddBuddy, "add"}};
        for (const auto& [button, name] : buttons) {
            if (button->visible())
                visible.append(name);
        }
        // Comparing the whole text also catches a button that shows when it should not. An offline
        // buddy gives "remove" and "chips", joined as "remove chips".
        QCOMPARE(visible.join(QLatin1Char(' ')), shown);
    }

    void rowRendering()
    {
        // The odd row of the three: its status is neither online nor offline, and its avatar id
        // lies outside the avatar list.
        Json far = SocialFixture::Buddy("p3", "normal", "away");
        far["avatarId"] = 999;
        Open(Json::array(
            {SocialFixture::Buddy("p2", "normal", "online"), SocialFixture::Buddy("p4", "fb", "offline"), far}));
        QCOMPARE(f->buddies->buddyList->count(), 3);
        QVERIFY(!f->buddies->txtNoDataAvailable->visible());
        QCOMPARE(Row(0)->txtSerialNumber->text(), QStringLiteral("#1"));
        QCOMPARE(Row(2)->txtSerialNumber->text(), QStringLiteral("#3"));
        QCOMPARE(Row(0)->txtPlayerName->text(), QStringLiteral("Name p2"));
        QCOMPARE(Row(0)->txtPlayerLevel->text(), QStringLiteral("Level 7"));
        // Compares with the shared number formatter, so the check is that the row uses it,
        // whatever the format looks like.
        QCOMPARE(Row(0)->txtPlayerChips->text(), Utility::GetGameNormalNumberString(qint64(125000)));
        // Green for online, red for offline, and white for a status the row does not know, such as
        // "away".
        QCOMPARE(Row(0)->imgStatusOnline->color(), QColor(0x2f, 0xa8, 0x5a));
        QCOMPARE(Row(1)->imgStatusOnline->color(), QColor(0xc8, 0x37, 0x2d));
        QCOMPARE(Row(2)->imgStatusOnline->color(), QColor(Qt::white));
        const QList<AvatarStoreData>& avatars = f->ui.avatarStoreDataList;
        // The builder gives each buddy avatar 1. The id 999 is out of range and falls back to
        // avatar 0.
        QCOMPARE(Row(0)->imgProfilePicture->picture(), avatars.at(1).sprite);
        QCOMPARE(Row(2)->imgProfilePicture->picture(), avatars.at(0).sprite);
    }

    void onePlayerOneRow()
    {
        // A second entry for p2, placed third in the answer, with a new name and status.
        Json later = SocialFixture::Buddy("p2", "normal", "offline");
        later["name"] = "Renamed";
        Open(Json::array(
            {SocialFixture::Buddy("p2", "normal", "online"), SocialFixture::Buddy("p3", "normal", "online"), later}));
        // Three entries make two rows: the third finds p2's row and updates it in place instead of
        // adding one.
        QCOMPARE(f->buddies->buddyList->count(), 2);
        QCOMPARE(Row(0)->txtPlayerName->text(), QStringLiteral("Renamed"));
        // The updated row keeps its first place but takes the number of the entry that was applied
        // last, the third. p3 keeps #2, so the numbers read #3, #2.
        QCOMPARE(Row(0)->txtSerialNumber->text(), QStringLiteral("#3"));
        // The later entry says offline, so the chat button that the first one allowed is gone
        // again.
        QVERIFY(!Row(0)->btnChat->visible());
        QCOMPARE(Row(1)->txtSerialNumber->text(), QStringLiteral("#2"));

        // A later answer replaces the list; hiding destroys it.
        f->buddies->btnFBFriends->tap();
        QVERIFY(f->Succeed(QStringLiteral("GetBuddiesList"),
                           SocialFixture::Buddies(Json::array({SocialFixture::Buddy("p9", "fb", "online")}))));
        QCOMPARE(f->buddies->buddyList->count(), 1);
        // Watches the row itself, to tell a destroyed row from one merely taken out of the list.
        QPointer<BuddyRowObject> row = Row(0);
        f->buddies->btnClose->tap();
        QCOMPARE(f->buddies->buddyList->count(), 0);
        // The row is deleted through the event queue. No loop runs here, so the deletion has to be
        // delivered by hand.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(row.isNull());
    }

    void removeUnblockAndAdd()
    {
        // Row 0 is p2 and row 1 is p3, both buddies. Row 2 is the blocked p4, and row 3 is p5,
        // whose unknown type "x" makes them a stranger.
        Open(
            Json::array({SocialFixture::Buddy("p2", "normal", "online"), SocialFixture::Buddy("p3", "normal", "online"),
                         SocialFixture::Buddy("p4", "block", "offline"), SocialFixture::Buddy("p5", "x", "online")}));
        Row(0)->btnRemoveButton->tap();
        // Removing asks first. Neither the tap nor the "no" below may send anything.
        QCOMPARE(f->Sent(QStringLiteral("BuddyAction")), 0);
        f->Dialog()->btnNegativeAction->tap();
        QCOMPARE(f->Sent(QStringLiteral("BuddyAction")), 0);

        Row(0)->btnRemoveButton->tap();
        QVERIFY(f->Confirm(QStringLiteral("Are you sure you want to remove friend?")));
        QCOMPARE(f->LastPayload(QStringLiteral("BuddyAction")),
                 (Json{{"playerId", "p1"}, {"action", "delete"}, {"buddyId", "p2"}}));
        QVERIFY(f->LoaderShows());
        QVERIFY(f->Fail(QStringLiteral("BuddyAction"), QStringLiteral("Not your buddy")));
        QVERIFY(f->DialogShows(QStringLiteral("Not your buddy")));
        // A refused removal keeps the row, so the player can try again, as happens next.
        QVERIFY(Row(0)->objRow->visible());
        // Closes the message first, because the next question is asked in the same dialog.
        f->Dialog()->btnOK->tap();

        Row(0)->btnRemoveButton->tap();
        QVERIFY(f->Confirm(QStringLiteral("Are you sure you want to remove friend?")));
        // A success without a message closes the loader and opens no further step.
        QVERIFY(f->Succeed(QStringLiteral("BuddyAction")));
        QVERIFY(!f->LoaderShows());
        // The row is hidden, not taken out of the list. The others keep their index and number,
        // which is why p3 is still row 1 with #2 and the rows below are reached as 2 and 3.
        QVERIFY(!Row(0)->objRow->visible());
        QCOMPARE(Row(1)->txtSerialNumber->text(), QStringLiteral("#2"));

        Row(2)->btnUnblock->tap();
        // Unblocking asks no question: the request is out right after the tap, with "active" as
        // its action.
        QCOMPARE(f->LastPayload(QStringLiteral("BuddyAction"))["action"], "active");
        // Gives the whole answer instead of only a result, because the message of a success must
        // reach the dialog.
        QVERIFY(f->Answer(QStringLiteral("BuddyAction"),
                          Json{{"status", "success"}, {"message", "Player unblocked"}, {"result", ""}}));
        QVERIFY(!Row(2)->objRow->visible());
        QVERIFY(f->DialogShows(QStringLiteral("Player unblocked")));
        f->Dialog()->btnOK->tap();

        Row(3)->btnAddBuddy->tap();
        // Adding uses its own request with its own field names, not BuddyAction.
        QCOMPARE(f->LastPayload(QStringLiteral("InviteBuddy")), (Json{{"fromInvite", "p1"}, {"toInvite", "p5"}}));
        QVERIFY(f->LoaderShows());
        QVERIFY(f->Answer(QStringLiteral("InviteBuddy"),
                          Json{{"status", "success"}, {"message", "Buddy request sent"}, {"result", ""}}));
        // After an invitation only the add button is checked to be gone, while a removal or an
        // unblock hides the whole row.
        QVERIFY(!Row(3)->btnAddBuddy->visible());
        QVERIFY(f->DialogShows(QStringLiteral("Buddy request sent")));
    }

    void chatAndSendChips()
    {
        Open(Json::array({SocialFixture::Buddy("p2", "normal", "online")}));
        // Sending chips from a buddy row ends in a message, and the buddies panel stays open for
        // the next tap.
        Row(0)->btnSendChipsButton->tap();
        QVERIFY(f->DialogShows(Constants::Message::FeatureNotAvailable));
        f->Dialog()->btnOK->tap();
        Row(0)->btnChat->tap();
        // Chat replaces the buddies panel, and the friend's id travels with it, so that the
        // messages between the two players can be asked for at once.
        QVERIFY(!f->buddies->IsShown());
        QVERIFY(f->chat->IsShown());
        QCOMPARE(f->chat->FriendsId(), QStringLiteral("p2"));
        QCOMPARE(f->LastPayload(QStringLiteral("GetPersonalMessage")),
                 (Json{{"fromPlayerId", "p1"}, {"toPlayerId", "p2"}}));
    }

    void joinFromTheLobby()
    {
        f->lobby->Show();
        Open(Json::array({SocialFixture::Buddy("p2", "normal", "online", "room5")}));
        Row(0)->btnJoin->tap();
        // No table is running, so there is nothing to confirm and nothing to leave.
        QVERIFY(!f->Dialog()->IsShown());
        QCOMPARE(f->Sent(QStringLiteral("LeaveTable"), QStringLiteral("/teen_patti_2")), 0);
        // The join goes to the namespace given with the buddy's room, "/teen_patti_2".
        QCOMPARE(f->LastPayload(QStringLiteral("JoinRoom"), QStringLiteral("/teen_patti_2")),
                 (Json{{"playerId", "p1"}, {"roomId", "room5"}}));
        QVERIFY(f->LoaderShows());
        QVERIFY(f->Succeed(QStringLiteral("JoinRoom"), SocialFixture::JoinResult(QStringLiteral("room5")),
                           QStringLiteral("/teen_patti_2")));
        QCOMPARE(f->net.table.RoomId(), QStringLiteral("room5"));
        QCOMPARE(f->net.table.BootAmount(), 100);
        // The panels change only after the server accepts: the table opens, and both the buddies
        // and the lobby close.
        QVERIFY(f->game->IsShown());
        QVERIFY(!f->buddies->IsShown());
        QVERIFY(!f->lobby->IsShown());
    }

    void joinFromATable()
    {
        // The own table lives in another namespace than the buddy's, so a leave sent to
        // teen_patti_1 cannot be mistaken for the join sent to teen_patti_2.
        f->net.api->SetGameSocket(QStringLiteral("teen_patti_1"));
        f->game->Show();
        Open(Json::array({SocialFixture::Buddy("p2", "normal", "online", "room5")}));
        Row(0)->btnJoin->tap();
        // The tap only asks. The leave must wait for the answer, and "no" sends nothing.
        QCOMPARE(f->Sent(QStringLiteral("LeaveTable"), QStringLiteral("/teen_patti_1")), 0);
        f->Dialog()->btnNegativeAction->tap();
        QCOMPARE(f->Sent(QStringLiteral("LeaveTable"), QStringLiteral("/teen_patti_1")), 0);
        QVERIFY(f->game->IsShown());

        // A refused leave keeps the table.
        Row(0)->btnJoin->tap();
        QVERIFY(f->Confirm(QStringLiteral("Are you sure you want to leave the running table?")));
        QVERIFY(
            f->Fail(QStringLiteral("LeaveTable"), QStringLiteral("Round running"), QStringLiteral("/teen_patti_1")));
        QVERIFY(f->DialogShows(QStringLiteral("Round running")));
        QVERIFY(f->game->IsShown());
        // The join depends on the leave: as long as the own table refuses, the buddy's table is
        // not asked.
        QCOMPARE(f->Sent(QStringLiteral("JoinRoom"), QStringLiteral("/teen_patti_2")), 0);
        f->Dialog()->btnOK->tap();

        Row(0)->btnJoin->tap();
        QVERIFY(f->Confirm(QStringLiteral("Are you sure you want to leave the running table?")));
        QVERIFY(f->Succeed(QStringLiteral("LeaveTable"), Json::object(), QStringLiteral("/teen_patti_1")));
        QVERIFY(!f->game->IsShown());
        // The accepted leave sends the join without another tap. The count is 1 because the two
        // earlier attempts sent none.
        QCOMPARE(f->Sent(QStringLiteral("JoinRoom"), QStringLiteral("/teen_patti_2")), 1);
        // The buddy's table refuses: the left table stays left, the buddies stay open over the lobby.
        QVERIFY(f->Fail(QStringLiteral("JoinRoom"), QStringLiteral("Table is full"), QStringLiteral("/teen_patti_2")));
        QVERIFY(f->DialogShows(QStringLiteral("Table is full")));
        QVERIFY(!f->game->IsShown());
        QVERIFY(f->buddies->IsShown());
        // The test never showed the lobby itself, so it was opened by leaving the table.
        QVERIFY(f->lobby->IsShown());
    }

private:
    // Set by init() and empty again after cleanup(), so it can be used only while a test runs.
    std::unique_ptr<SocialFixture> f;
};

QTEST_MAIN(TstBuddies)
#include "tst_buddies.moc"
