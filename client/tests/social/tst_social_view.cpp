// The social lists drawn offscreen while they are rebuilt: rows taken away under their drawn
// delegates leave no errors behind.
#include "SocialFixture.h"

#include "art/AppFonts.h"
#include "social/BuddyNotificationRowObject.h"
#include "social/BuddyRowObject.h"
#include "social/InviteBuddyRowObject.h"

#include "support/TableWindow.h"
#include "support/ViewChecks.h"

#include <QQmlExtensionPlugin>
#include <QRegularExpression>
#include <QtTest>

#include <functional>

// A statically linked QML module is registered only when its plugin class is named in the
// executable, so without this line the QML types of that plugin would not be found at run time.
Q_IMPORT_QML_PLUGIN(VelmoraPlugin)

namespace {

// Ids start at "p2" and the status alternates from "online": a count of 3 gives p2 online, p3
// offline and p4 online. The rows share the one buddyType.
Json Buddies(int count, const std::string& buddyType = "normal")
{
    Json list = Json::array();
    for (int i = 0; i < count; ++i)
        list.push_back(SocialFixture::Buddy("p" + std::to_string(i + 2), buddyType, i % 2 ? "offline" : "online"));
    return SocialFixture::Buddies(list);
}

// The "count" field is kept equal to the length of the list, and ids and senders run side by side:
// row 0 is "n0" from "p2", row 1 is "n1" from "p3".
Json Notifications(int count)
{
    Json list = Json::array();
    for (int i = 0; i < count; ++i) {
        list.push_back(Json{{"notificationsId", "n" + std::to_string(i)},
                            {"type", "player_request"},
                            {"name", "Meera"},
                            {"time", "2 min ago"},
                            {"title", "has sent a buddy request."},
                            {"fromPlayerId", "p" + std::to_string(i + 2)},
                            {"fbPlayerId", ""},
                            {"profilePictureType", "avatar"},
                            {"profilePictureUrl", ""},
                            {"avatarId", 2},
                            {"namespaceString", ""},
                            {"roomId", ""},
                            {"tableName", ""},
                            {"bootAmount", 0},
                            {"chips", 0}});
    }
    return Json{{"count", count}, {"list", list}};
}

// One list: opening its panel with three rows, the list as drawn (the visible rows' name),
// and a rebuild with two.
struct ListCase
{
    std::function<void(SocialFixture&)> open;
    // The path of row 0 stands for the whole list: the drawn rows share it, so the number of items
    // found under it is the number of rows on screen.
    std::function<QString(SocialFixture&)> rowPath;
    std::function<void(SocialFixture&)> rebuild;
};

} // namespace

// The data column and QFETCH carry the case through Qt's meta-type system. The macro specialises a
// Qt template, so it has to stand outside the unnamed namespace.
Q_DECLARE_METATYPE(ListCase)

class TstSocialView : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { AppFonts::Apply(); }
    // QML reports a binding that reads a vanished object as a warning, which would not fail a test
    // by itself. The pattern holds for one test function only, so it is set again before each.
    void init() { QTest::failOnWarning(QRegularExpression(QStringLiteral("TypeError|ReferenceError"))); }

    void listRebuiltUnderItsRows_data()
    {
        QTest::addColumn<ListCase>("list");
        QTest::newRow("buddies") << ListCase{
            [](SocialFixture& f) {
                Navigator::Open(PanelId::buddiesPanel);
                QVERIFY(f.Succeed(QStringLiteral("GetBuddiesList"), Buddies(3)));
            },
            [](SocialFixture& f) { return f.buddies->buddyList->AtAs<BuddyRowObject>(0)->objRow->path(); },
            [](SocialFixture& f) {
                // The list goes from three rows to one and then to two. Each tap needs its own
                // answer, and no shot is taken in between, so the window meets both changes at
                // once.
                f.buddies->btnBlockBuddies->tap();
                QVERIFY(f.Succeed(QStringLiteral("GetBuddiesList"), Buddies(1, "block")));
                // Deletes the three first rows before the second answer arrives, so that the two
                // removals are not merged into one.
                RemovedRowsGone();
                f.buddies->btnBuddies->tap();
                QVERIFY(f.Succeed(QStringLiteral("GetBuddiesList"), Buddies(2)));
            }};
        QTest::newRow("buddies to invite") << ListCase{
            [](SocialFixture& f) {
                f.invite->OpenPanel(3);
                QVERIFY(f.Succeed(QStringLiteral("GetBuddiesList"), Buddies(3)));
            },
            [](SocialFixture& f) { return f.invite->buddyList->AtAs<InviteBuddyRowObject>(0)->objRow->path(); },
            [](SocialFixture& f) {
                // The answer still mixes p2 online with p3 offline, and both rows are expected on
                // screen.
                f.invite->btnOffline->tap();
                QVERIFY(f.Succeed(QStringLiteral("GetBuddiesList"), Buddies(2)));
            }};
        QTest::newRow("notifications") << ListCase{
            [](SocialFixture& f) {
                Navigator::Open(PanelId::notificationPanel);
                QVERIFY(f.Succeed(QStringLiteral("GetPlayerNotifications"), Notifications(3)));
            },
            [](SocialFixture& f) {
                return f.notifications->buddyNotificationList->AtAs<BuddyNotificationRowObject>(0)->objRow->path();
            },
            [](SocialFixture& f) {
                // The panel is closed and opened again on the same fixture, so the second answer
                // replaces rows that the window has already drawn.
                f.notifications->ClosePanel();
                Navigator::Open(PanelId::notificationPanel);
                QVERIFY(f.Succeed(QStringLiteral("GetPlayerNotifications"), Notifications(2)));
            }};
    }
    // The panel is filled before the window opens, so the first shot draws three finished rows.
    // The rebuild then happens under live delegates, and the second shot makes them catch up. A
    // fault shows as a failing warning, an empty image or a wrong row count.
    void listRebuiltUnderItsRows()
    {
        QFETCH(ListCase, list);
        // Declared before the window, so it is destroyed after it and the row objects outlive the
        // scene that draws them.
        SocialFixture f;
        list.open(f);
        TableWindow w;
        const QString error = w.Open();
        QVERIFY2(error.isEmpty(), qPrintable(error));
        // The row's tag becomes part of the image name: "buddies to invite" gives
        // "social-buddies-to-invite".
        const QString name = QString::fromLatin1(QTest::currentDataTag()).replace(QLatin1Char(' '), QLatin1Char('-'));
        QVERIFY(!w.Shoot(QStringLiteral("social-") + name).isNull());
        QCOMPARE(ViewChecks::FindItems(w.canvas, list.rowPath(f)).size(), 3);

        list.rebuild(f);
        // Runs the pending deletions before the next shot, while the delegates drawn for the old
        // rows have not yet been laid out again.
        RemovedRowsGone();
        QVERIFY(!w.Shoot(QStringLiteral("social-") + name + QStringLiteral("-rebuilt")).isNull());
        // The path is asked for again, since row 0 may now be another object than before the
        // rebuild.
        QCOMPARE(ViewChecks::FindItems(w.canvas, list.rowPath(f)).size(), 2);
    }

private:
    // The removed rows are deleted before the list is laid out again, as when an answer comes
    // between two frames of the app.
    static void RemovedRowsGone() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }
};

QTEST_MAIN(TstSocialView)
#include "tst_social_view.moc"
