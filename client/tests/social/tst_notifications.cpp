// The notification panel: the list and its no-data text, every type's text and buttons, the
// answers, the reload when the counter poll sees new notifications, and joining a table from an
// invitation.
#include "SocialFixture.h"

#include "social/BuddyNotificationRowObject.h"

#include <QtTest>

#include <memory>

namespace {

// A notification from Meera, player p2. Only a game_play_request gets a table to join,
// teen_patti_3 and room7; for other types both fields are empty. Avatar 2, the 2500 chips and the
// title are values that the tests look for again in the rows.
Json Notification(const std::string& id, const std::string& type)
{
    return Json{{"notificationsId", id},
                {"type", type},
                {"name", "Meera"},
                {"time", "2 min ago"},
                {"title", "Join my table!"},
                {"fromPlayerId", "p2"},
                {"fbPlayerId", ""},
                {"profilePictureType", "avatar"},
                {"profilePictureUrl", ""},
                {"avatarId", 2},
                {"namespaceString", type == "game_play_request" ? "teen_patti_3" : ""},
                {"roomId", type == "game_play_request" ? "room7" : ""},
                {"tableName", ""},
                {"bootAmount", 0},
                {"chips", 2500}};
}

// Wraps the notifications in the answer's shape and takes count from the list itself, so the two
// cannot disagree.
Json List(const Json& list)
{
    return Json{{"count", static_cast<int>(list.size())}, {"list", list}};
}

} // namespace

// Each test opens the panel, answers its list request and taps the buttons of a row. An answer to
// a notification goes out as an action request, and its row is hidden once that succeeds. The live
// counter runs beside this: its answers can make an open panel fetch its list again. Since
// requests wait until a test answers them, the order of the Succeed and Fail calls is the order in
// which the server is seen to reply.
class TstNotifications : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        DebugLog::SetEnabled(true);
        DebugLog::SetEcho(false);
        f = std::make_unique<SocialFixture>();
    }
    void cleanup() { f.reset(); }

    // Opening also sends a live counter request, which this helper leaves waiting;
    // reloadWhenTheCounterGrows answers it later.
    void Open(const Json& list)
    {
        Navigator::Open(PanelId::notificationPanel);
        QVERIFY(f->Succeed(QStringLiteral("GetPlayerNotifications"), List(list)));
    }
    // The index counts hidden rows too, so a row keeps its number after the ones before it have
    // been answered.
    BuddyNotificationRowObject* Row(int i) const
    {
        return f->notifications->buddyNotificationList->AtAs<BuddyNotificationRowObject>(i);
    }

    void listAndNoDataText()
    {
        Navigator::Open(PanelId::notificationPanel);
        QCOMPARE(f->LastPayload(QStringLiteral("GetPlayerNotifications")), (Json{{"playerId", "p1"}}));
        QVERIFY(f->LoaderShows());
        // Opening the panel asks for the counter once, and closing it asks again, hence 2 further
        // down.
        QCOMPARE(f->Sent(QStringLiteral("GetLiveCounter")), 1);
        QVERIFY(f->Succeed(QStringLiteral("GetPlayerNotifications"), List(Json::array())));
        QVERIFY(!f->LoaderShows());
        QVERIFY(f->notifications->txtNoDataAvailable->visible());

        f->notifications->btnClose->tap();
        QCOMPARE(f->Sent(QStringLiteral("GetLiveCounter")), 2);
        QVERIFY(!f->notifications->txtNoDataAvailable->visible());

        // A refused list shows the server's message, not the no-data text.
        Navigator::Open(PanelId::notificationPanel);
        QVERIFY(f->Fail(QStringLiteral("GetPlayerNotifications"), QStringLiteral("Try later")));
        QVERIFY(f->DialogShows(QStringLiteral("Try later")));
        QVERIFY(!f->notifications->txtNoDataAvailable->visible());
        // No rows and yet no text: the no-data text belongs to an empty list that did arrive, not
        // to a refusal.
        QCOMPARE(f->notifications->buddyNotificationList->count(), 0);
    }

    // One case per type. The last column names the visible buttons in the order of the test's own
    // button list, not by their place on the screen, so a new case has to follow that order.
    void textAndButtonsByType_data()
    {
        QTest::addColumn<QString>("type");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("buttons");
        QTest::newRow("admin notice") << "player_notification"
                                      << "Admin"
                                      << "sent an notification."
                                      << "read";
        QTest::newRow("invitation") << "game_play_request"
                                    << "Meera"
                                    << "Join my table!"
                                    << "decline join";
        QTest::newRow("buddy request") << "player_request"
                                       << "Meera"
                                       << "has sent a buddy request."
                                       << "accept block decline";
        QTest::newRow("blocked") << "player_block"
                                 << "Meera"
                                 << "has block you."
                                 << "ok";
        QTest::newRow("unblocked") << "player_unblock"
                                   << "Meera"
                                   << "has unblock you."
                                   << "ok";
        QTest::newRow("removed") << "player_unfriend"
                                 << "Meera"
                                 << "has removed you from buddies."
                                 << "ok";
        // The amount is 2500 from Notification(), formatted by the same helper that the game uses,
        // so the case does not fix a number format.
        QTest::newRow("chips") << "send_chips"
                               << "Meera"
                               << "has send " + Utility::GetGameNormalNumberString(qint64(2500)) + " chips to you."
                               << "ok";
        QTest::newRow("accepted") << "player_request_accept"
                                  << "Meera"
                                  << "has accept your buddy request"
                                  << "ok";
        QTest::newRow("declined") << "player_request_decline"
                                  << "Meera"
                                  << "has decline your buddy request"
                                  << "ok";
        QTest::newRow("message") << "personal_message"
                                 << "Meera"
                                 << "has send you the message"
                                 << "block reply";
        // A type the panel does not know still gets a row with the sender's name, but without a
        // message or buttons.
        QTest::newRow("unknown type") << "gift_received"
                                      << "Meera"
                                      << ""
                                      << "";
    }
    void textAndButtonsByType()
    {
        QFETCH(QString, type);
        QFETCH(QString, name);
        QFETCH(QString, message);
        QFETCH(QString, buttons);
        Open(Json::array({Notification("n1", type.toStdString())}));
        BuddyNotificationRowObject* row = Row(0);
        QVERIFY(row->objRow->visible());
        QCOMPARE(row->txtName->text(), name);
        QCOMPARE(row->txtMessage->text(), message);
        QCOMPARE(row->txtTime->text(), QStringLiteral("2 min ago"));
        QStringList shown;
        // The order here decides the order of the words compared below. For an invitation, decline
        // and join are visible, which gives "decline join".
        const QList<std::pair<ButtonWidget*, QString>> all = {
            {row->btnRead, "read"},       {row->btnAccept, "accept"},  {row->btnBlockUser, "block"},
            {row->btnDecline, "decline"}, {row->btnJoinTable, "join"}, {row->btnReply, "reply"}};
        for (const auto& [button, label] : all) {
            // The decline button also serves as the plain OK button. It is recorded as "ok" when
            // it carries that label, so send_chips gives "ok" and player_request gives "accept
            // block decline".
            if (button->visible())
                shown.append(button == row->btnDecline && button->label() == QStringLiteral("OK") ? "ok" : label);
        }
        QCOMPARE(shown.join(QLatin1Char(' ')), buttons);
        // An admin notice shows the default picture even though its data also names avatar 2.
        const QString expectedPicture = type == QStringLiteral("player_notification")
                                            ? StockPictures::spriteDefaultProfilePicture
                                            : f->ui.avatarStoreDataList.at(2).sprite;
        QCOMPARE(row->imgProfilePicture->picture(), expectedPicture);
    }

    void answers()
    {
        Open(Json::array({Notification("n1", "player_request"), Notification("n2", "send_chips")}));
        Row(0)->btnAccept->tap();
        QCOMPARE(f->LastPayload(QStringLiteral("PlayerNotificationsAction")),
                 (Json{{"notificationId", "n1"}, {"action", "accept"}}));
        QVERIFY(f->LoaderShows());
        QVERIFY(f->Fail(QStringLiteral("PlayerNotificationsAction"), QStringLiteral("Already buddies")));
        QVERIFY(!f->LoaderShows());
        QVERIFY(f->DialogShows(QStringLiteral("Already buddies")));
        // A refused answer leaves the row in place, so another answer can be given, as the block
        // tap below does.
        QVERIFY(Row(0)->objRow->visible());
        f->Dialog()->btnOK->tap();

        Row(0)->btnBlockUser->tap();
        QCOMPARE(f->LastPayload(QStringLiteral("PlayerNotificationsAction"))["action"], "block");
        QVERIFY(f->Succeed(QStringLiteral("PlayerNotificationsAction"), List(Json::array())));
        QVERIFY(!Row(0)->objRow->visible());
        // The empty list in the reply does not clear the panel: n2 is still waiting, so the
        // no-data text must stay off.
        QVERIFY(!f->notifications->txtNoDataAvailable->visible());

        // n2 is still at index 1, because n1's row was hidden and not taken out.
        Row(1)->btnDecline->tap();
        // This row's button is labelled OK, but it sends "decline" like any other use of that
        // button.
        QCOMPARE(f->LastPayload(QStringLiteral("PlayerNotificationsAction")),
                 (Json{{"notificationId", "n2"}, {"action", "decline"}}));
        QVERIFY(f->Succeed(QStringLiteral("PlayerNotificationsAction"), List(Json::array())));
        // With the last visible row answered, the text appears although two hidden rows remain.
        QVERIFY(f->notifications->txtNoDataAvailable->visible());
    }

    void readAndReply()
    {
        Json notice = Notification("n1", "player_notification");
        // Gives the notice another sender name, so the "Admin" expected below can only come from
        // the notification's type.
        notice["name"] = "Somebody Else";
        notice["title"] = "Weekend bonus!";
        Open(Json::array({notice, Notification("n2", "personal_message")}));
        QCOMPARE(Row(0)->txtName->text(), QStringLiteral("Admin"));
        Row(0)->btnRead->tap();
        // Reading a notice uses it up: "decline" is sent, the panel closes and the title moves to
        // a dialog.
        QCOMPARE(f->LastPayload(QStringLiteral("PlayerNotificationsAction")),
                 (Json{{"notificationId", "n1"}, {"action", "decline"}}));
        QVERIFY(!f->notifications->IsShown());
        QVERIFY(f->DialogShows(QStringLiteral("Notification from Admin: Weekend bonus!")));
        f->Dialog()->btnOK->tap();

        Open(Json::array({Notification("n2", "personal_message")}));
        Row(0)->btnReply->tap();
        QVERIFY(!f->notifications->IsShown());
        QVERIFY(f->chat->IsShown());
        QCOMPARE(f->chat->FriendsId(), QStringLiteral("p2"));
        // Reply opens the chat with the sender, p2, and removes the notification by a request of
        // its own instead of the action request used by the other buttons.
        QCOMPARE(f->LastPayload(QStringLiteral("RemoveNotification")), (Json{{"notificationId", "n2"}}));
        QVERIFY(f->Fail(QStringLiteral("RemoveNotification"), QStringLiteral("No such notification")));
        // The panel is closed by now, but a refused removal must still reach the player.
        QVERIFY(f->DialogShows(QStringLiteral("No such notification")));
    }

    void reloadWhenTheCounterGrows()
    {
        Open(Json::array({Notification("n1", "player_request")}));
        // Answers the counter request left by Open. The count grows from nothing to 1, so the list
        // is requested a second time.
        QVERIFY(
            f->Succeed(QStringLiteral("GetLiveCounter"), Json{{"notificationsCounter", 1}, {"buddyOnlineCounter", 0}}));
        QCOMPARE(f->Sent(QStringLiteral("GetPlayerNotifications")), 2);
        // The old rows go as soon as the reload starts, before its answer arrives.
        QCOMPARE(f->notifications->buddyNotificationList->count(), 0);
        QVERIFY(
            f->Succeed(QStringLiteral("GetPlayerNotifications"),
                       List(Json::array({Notification("n1", "player_request"), Notification("n3", "send_chips")}))));
        QCOMPARE(f->notifications->buddyNotificationList->count(), 2);

        // A count that stays the same, or grows while the panel is closed, reloads nothing.
        f->notifications->CountNotifications();
        f->poll->NotificationCounterEvent();
        // The counter says 1 again. Only growth counts, so the list requests stay at 2.
        QVERIFY(
            f->Succeed(QStringLiteral("GetLiveCounter"), Json{{"notificationsCounter", 1}, {"buddyOnlineCounter", 0}}));
        QCOMPARE(f->Sent(QStringLiteral("GetPlayerNotifications")), 2);
        f->notifications->btnClose->tap();
        // Closing the panel asked for the counter once more. The answer grows from 1 to 4, but a
        // closed panel has no list to refresh.
        QVERIFY(
            f->Succeed(QStringLiteral("GetLiveCounter"), Json{{"notificationsCounter", 4}, {"buddyOnlineCounter", 0}}));
        QCOMPARE(f->Sent(QStringLiteral("GetPlayerNotifications")), 2);
    }

    // Joining while seated has to run in steps: confirm, leave the old table on its own socket,
    // then join on the invitation's socket. Each check pins one step before the next answer is
    // given.
    void joinFromAnInvitationWhileSeated()
    {
        f->net.api->SetGameSocket(QStringLiteral("teen_patti_1"));
        f->game->Show();
        Open(Json::array({Notification("n1", "game_play_request")}));
        Row(0)->btnJoinTable->tap();
        QVERIFY(f->Confirm(QStringLiteral("Are you sure you want to leave the table?")));
        // Confirming alone must not send the join; it waits until the server has accepted the
        // leave.
        QCOMPARE(f->Sent(QStringLiteral("JoinRoom"), QStringLiteral("/teen_patti_3")), 0);
        QVERIFY(f->Succeed(QStringLiteral("LeaveTable"), Json::object(), QStringLiteral("/teen_patti_1")));
        QVERIFY(!f->game->IsShown());
        QCOMPARE(f->LastPayload(QStringLiteral("JoinRoom"), QStringLiteral("/teen_patti_3")),
                 (Json{{"playerId", "p1"}, {"roomId", "room7"}}));
        QVERIFY(f->Succeed(QStringLiteral("JoinRoom"), SocialFixture::JoinResult(QStringLiteral("room7")),
                           QStringLiteral("/teen_patti_3")));
        QCOMPARE(f->net.table.RoomId(), QStringLiteral("room7"));
        // Once the player is at the new table the invitation is used up, so it is withdrawn with
        // "decline".
        QCOMPARE(f->LastPayload(QStringLiteral("PlayerNotificationsAction")),
                 (Json{{"notificationId", "n1"}, {"action", "decline"}}));
        QVERIFY(!f->notifications->IsShown());
        QVERIFY(!f->lobby->IsShown());
        QVERIFY(f->game->IsShown());
    }

    void failedJoinDeclinesAndReturnsToTheLobby()
    {
        Open(Json::array({Notification("n1", "game_play_request")}));
        Row(0)->btnJoinTable->tap();
        // No table has been opened, so there is nothing to leave: no question is asked and the
        // join goes out at once.
        QVERIFY(!f->Dialog()->IsShown());
        QCOMPARE(f->Sent(QStringLiteral("LeaveTable"), QStringLiteral("/teen_patti_3")), 0);
        QVERIFY(f->Fail(QStringLiteral("JoinRoom"), QStringLiteral("Table closed"), QStringLiteral("/teen_patti_3")));
        QVERIFY(f->DialogShows(QStringLiteral("Table closed")));
        // A failed join uses up the invitation too, with the same "decline" as a successful one.
        QCOMPARE(f->LastPayload(QStringLiteral("PlayerNotificationsAction")),
                 (Json{{"notificationId", "n1"}, {"action", "decline"}}));
        QVERIFY(f->lobby->IsShown());
        QVERIFY(f->Succeed(QStringLiteral("PlayerNotificationsAction"), List(Json::array())));
        // The row is gone after the decline is accepted, so the dead invitation cannot be tapped
        // again.
        QVERIFY(!Row(0)->objRow->visible());
        QVERIFY(!f->game->IsShown());
    }

private:
    std::unique_ptr<SocialFixture> f;
};

QTEST_MAIN(TstNotifications)
#include "tst_notifications.moc"
