// The account-wide pushes of the default namespace and the counter poll on the stepped clock.
#include "LobbyFixture.h"

#include <QSignalSpy>
#include <QtTest>

#include <memory>

namespace {

// Drives the counter poll and the account-wide pushes through a scripted server and checks the
// panels, dialogs, sounds and user values that result. Each test gets a new LobbyFixture with p1
// logged in but not yet connected. Poll tests connect, move time with clock.Advance and answer
// requests through Succeed or Fail. Push tests need the broadcast handlers instead, which showing
// the lobby registers, and then fire events at the root socket.
const QStringList kBroadcastEvents = {"OnNewLogin", "OnMessage", "OnPlayerChipsDiamondsUpdate", "OnMaintenance",
                                      "OnNotification"};

Json Counters(int notifications, int buddies)
{
    return Json{{"notificationsCounter", notifications}, {"buddyOnlineCounter", buddies}};
}

} // namespace

class TstBroadcasts : public QObject
{
    Q_OBJECT

private slots:
    // QTest calls this before every test and every data row. The quit callback is replaced by a
    // counter, so a tap that closes the application can be checked.
    void init()
    {
        DebugLog::SetEnabled(true);
        DebugLog::SetEcho(false);
        f = std::make_unique<LobbyFixture>();
        f->broadcasts.quitApplication = [this] { ++quits; };
        quits = 0;
    }
    // Destroys the fixture before the next init. The assignment there builds the new one first, so
    // without this two would exist side by side for a moment.
    void cleanup() { f.reset(); }

    // QTest does not run this as a test although it is a private slot, because it returns a value;
    // Push is passed over because it takes parameters.
    int Polls() const { return f->Sent(QStringLiteral("GetLiveCounter")); }
    // The record is wrapped in a one-element array, which stands for the argument list of the
    // event.
    void Push(const QString& event, const Json& record) { f->Root()->Fire(event, Json::array({record})); }

    // --- Counter poll --------------------------------------------------------------------------

    void pollSendsOnlyWhileLoggedInAndConnected()
    {
        // Logged in but not connected yet.
        f->clock.Advance(30);
        QCOMPARE(Polls(), 0);

        // Connected but logged out.
        f->net.user.SetPlayerId(QString());
        f->Connect();
        f->clock.Advance(30);
        QCOMPARE(Polls(), 0);

        // Both: one request every 6 seconds.
        f->net.user.SetPlayerId(QStringLiteral("p1"));
        // The count goes 1 after 6 s, still 1 after 5.9 s more, 2 with the last 0.1 s, which is
        // one clock step, and 4 after another 12 s. The test answers none of them, so an open
        // request does not hold back the next.
        f->clock.Advance(6);
        QCOMPARE(Polls(), 1);
        COMPARE_JSON(f->LastPayload(QStringLiteral("GetLiveCounter")), (Json{{"playerId", "p1"}}));
        f->clock.Advance(5.9);
        QCOMPARE(Polls(), 1);
        f->clock.Advance(0.1);
        QCOMPARE(Polls(), 2);
        f->clock.Advance(12);
        QCOMPARE(Polls(), 4);

        // A lost connection pauses it without a word.
        f->Root()->Fire(QStringLiteral("disconnect"));
        QVERIFY(!f->net.api->isConnected());
        f->clock.Advance(30);
        QCOMPARE(Polls(), 4);
        QVERIFY(!f->Dialog()->IsShown());
    }

    void successShowsCountersAndRefreshesTheProfile()
    {
        f->Connect();
        // Sends a request at once, so this test needs no clock. An answer must be waiting for a
        // request, which is why each Succeed or Fail follows such a call.
        f->poll->NotificationCounterEvent();
        QVERIFY(f->Succeed(QStringLiteral("GetLiveCounter"), Counters(3, 5)));
        QCOMPARE(f->lobby->txtNotificationCounter->text(), QStringLiteral("3"));
        QCOMPARE(f->lobby->txtOnlinePlayerCounter->text(), QStringLiteral("5"));
        QVERIFY(f->lobby->notificationBadge->visible());
        // The table screen takes the same counts as the lobby, though the test shows neither of
        // them.
        QCOMPARE(f->game->txtNotificationCounter->text(), QStringLiteral("3"));
        QCOMPARE(f->game->txtBuddyOnlineCounter->text(), QStringLiteral("5"));
        QCOMPARE(f->Sent(QStringLiteral("PlayerProfile")), 1);

        // A failed answer zeroes all four counters and refreshes nothing.
        f->poll->NotificationCounterEvent();
        QVERIFY(f->Fail(QStringLiteral("GetLiveCounter"), QStringLiteral("Please log in again.")));
        QCOMPARE(f->lobby->txtNotificationCounter->text(), QStringLiteral("0"));
        QCOMPARE(f->lobby->txtOnlinePlayerCounter->text(), QStringLiteral("0"));
        QVERIFY(!f->lobby->notificationBadge->visible());
        QVERIFY(!f->lobby->onlinePlayerBadge->visible());
        QVERIFY(!f->game->txtNotificationCounter->visible());
        QVERIFY(!f->game->txtBuddyOnlineCounter->visible());
        QCOMPARE(f->Sent(QStringLiteral("PlayerProfile")), 1);
        QVERIFY(!f->Dialog()->IsShown());
    }

    // The sound depends on the last successful count and not on the number displayed. Here 2 after
    // 0 and 4 after 1 play it, two times in all. A failure zeroes the display but keeps the count,
    // as otherwise the 1 that follows it would sound like a new notification.
    void soundOnlyWhenTheCountRises()
    {
        QSignalSpy sounds(&f->sound, &SoundManager::soundPlayed);
        QSignalSpy arrived(f->poll.get(), &GlobalBackgroundEventManager::notificationsArrived);
        struct Step
        {
            int count; // -1: a failed answer
            bool sound;
            int last;
        };
        const std::vector<Step> steps = {
            {2, true, 2}, // rises from 0
            {2, false, 2}, // stays
            {1, false, 1}, // falls
            {-1, false, 1}, // fails: the last count stays
            {1, false, 1}, // equal to the count before the failure
            {4, true, 4}, // rises again
            {0, false, 0},
        };
        f->Connect();
        int played = 0;
        for (const Step& step : steps) {
            // One full period sends exactly the request that the next line answers.
            f->clock.Advance(GlobalBackgroundEventManager::kPollSeconds);
            QVERIFY(step.count < 0 ? f->Fail(QStringLiteral("GetLiveCounter"), QStringLiteral("busy"))
                                   : f->Succeed(QStringLiteral("GetLiveCounter"), Counters(step.count, 0)));
            if (step.sound)
                ++played;
            QCOMPARE(sounds.count(), played);
            QCOMPARE(arrived.count(), played);
            QCOMPARE(f->poll->lastNotificationCounter, step.last);
        }
        QCOMPARE(sounds.at(0).at(0).value<SoundManager::Sound>(), SoundManager::Sound::GeneralNotification);
    }

    // Two requests are open at once. The second answer overwrites the first, so 6 remains, and
    // each success fetches the profile.
    void answersAreHandledInArrivalOrder()
    {
        f->Connect();
        f->poll->NotificationCounterEvent();
        f->poll->NotificationCounterEvent();
        QVERIFY(f->Succeed(QStringLiteral("GetLiveCounter"), Counters(1, 1)));
        QVERIFY(f->Succeed(QStringLiteral("GetLiveCounter"), Counters(6, 2)));
        QCOMPARE(f->lobby->txtNotificationCounter->text(), QStringLiteral("6"));
        QCOMPARE(f->poll->lastNotificationCounter, 6);
        QCOMPARE(f->Sent(QStringLiteral("PlayerProfile")), 2);
    }

    // --- Broadcasts ----------------------------------------------------------------------------

    void enablingRegistersTheFiveHandlersOnce()
    {
        f->broadcasts.EnableBroadcasts();
        // A second call must add nothing, or one push would be handled twice.
        f->broadcasts.EnableBroadcasts();
        for (const QString& event : kBroadcastEvents)
            QCOMPARE(f->Root()->HandlerCount(event), 1);
        f->broadcasts.DisableBroadcasts();
        QVERIFY(!f->broadcasts.isBroadcastEnable);
        for (const QString& event : kBroadcastEvents)
            QCOMPARE(f->Root()->HandlerCount(event), 0);
    }

    void newLoginElsewhereClosesEverythingAndRemovesTheHandlers()
    {
        f->lobby->Show();
        QVERIFY(f->broadcasts.isBroadcastEnable);
        // A second open panel shows that the push closes more than the lobby.
        f->hukum->Show();
        Push(QStringLiteral("OnNewLogin"), Json{{"message", "Your account has been logged in on another device."}});
        QVERIFY(!f->broadcasts.isBroadcastEnable);
        for (const QString& event : kBroadcastEvents)
            QCOMPARE(f->Root()->HandlerCount(event), 0);
        QVERIFY(!f->lobby->IsShown());
        QVERIFY(!f->hukum->IsShown());
        // The dialog shows the fixed text and not the message of the push. The comparison below
        // pins that text itself, since this check would pass with any wording.
        QVERIFY(f->DialogShows(GlobalBroadcastManager::OtherDeviceLoginText));
        QCOMPARE(GlobalBroadcastManager::OtherDeviceLoginText,
                 QStringLiteral("Try to connect it again or Try restarting Teen Patti."));

        // Later pushes show nothing.
        Push(QStringLiteral("OnMessage"), Json{{"message", "Happy hour!"}});
        QVERIFY(!f->ui.popupAutoHideNotificationPanel()->IsShown());

        // Showing the dialog does not quit yet; that waits for the tap on OK.
        QCOMPARE(quits, 0);
        f->Dialog()->btnOK->tap();
        QCOMPARE(quits, 1);
    }

    void maintenanceShowsTheClosingDialogAndKeepsTheScreens()
    {
        f->lobby->Show();
        // The message of the push is dropped in favour of a fixed text in a separate popup. Unlike
        // a login elsewhere, this leaves the handlers registered.
        Push(QStringLiteral("OnMaintenance"), Json{{"message", "ignored"}});
        ConfirmationPopup* custom = f->ui.customMessagePopupPanel();
        QVERIFY(custom->IsShown());
        QCOMPARE(custom->txtMessage->text(), QStringLiteral("Game is under maintenance"));
        QVERIFY(f->lobby->IsShown());
        QVERIFY(f->broadcasts.isBroadcastEnable);
        custom->btnOK->tap();
        QCOMPARE(quits, 1);
    }

    void messagesAndNotificationsShowTheNotice_data()
    {
        QTest::addColumn<QString>("event");
        QTest::newRow("message") << "OnMessage";
        QTest::newRow("notification") << "OnNotification";
    }
    void messagesAndNotificationsShowTheNotice()
    {
        QFETCH(QString, event);
        f->lobby->Show();
        PopupAutoHideNotificationPanel* notice = f->ui.popupAutoHideNotificationPanel();
        Push(event, Json{{"message", "Tournament at <b>8 pm</b>"}});
        QVERIFY(notice->IsShown());
        // The tags come back as ordinary characters, so text from the server is displayed as it is
        // and not as markup.
        QCOMPARE(notice->txtMessage->plainText(), QStringLiteral("Tournament at <b>8 pm</b>"));
        Push(event, Json{{"message", ""}});
        QVERIFY(!notice->IsShown());
    }

    void ownBalanceUpdates_data()
    {
        QTest::addColumn<QString>("playerId");
        QTest::addColumn<bool>("applied");
        QTest::newRow("own") << "p1" << true;
        QTest::newRow("another player") << "p2" << false;
        QTest::newRow("no player") << "" << false;
    }
    void ownBalanceUpdates()
    {
        QFETCH(QString, playerId);
        QFETCH(bool, applied);
        f->net.user.SetChips(100);
        f->net.user.SetDiamonds(1);
        f->lobby->Show();
        // The update is chosen by playerId alone: the room differs from any the test has joined,
        // and the own row is still applied.
        Push(QStringLiteral("OnPlayerChipsDiamondsUpdate"),
             Json{{"roomId", "elsewhere"}, {"playerId", playerId.toStdString()}, {"chips", 777777}, {"diamonds", 42}});
        QCOMPARE(f->net.user.Chips(), applied ? qint64(777777) : qint64(100));
        QCOMPARE(f->net.user.Diamonds(), applied ? 42 : 1);
        // The label stays at 0 in the other rows although the user has 1 diamond, because neither
        // SetDiamonds nor showing the lobby writes it here; the applied push does.
        QCOMPARE(f->lobby->txtDiamondValue->text(), applied ? QStringLiteral("42") : QStringLiteral("0"));
    }

private:
    // Holds a fixture only between init and cleanup.
    std::unique_ptr<LobbyFixture> f;
    int quits = 0;
};

// The panels need more than a core application, so this is the full main, which picks the
// application class by the Qt modules linked in.
QTEST_MAIN(TstBroadcasts)
#include "tst_broadcasts.moc"
