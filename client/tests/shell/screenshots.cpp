// Writes offscreen screenshots of the app's look into a folder, so that anyone can regenerate
// them and judge it: the message and confirmation dialogs, the loader, the notice, the settings
// panel, the social panels with sample rows, the daily bonus, free chips, rating and customer-care
// panels (the real window, at a desktop and a phone size), and a gallery of card faces with the
// hukum set, chips, avatars and dealers.
//
//   velmora_screenshots OUT_DIR

#include "art/PortraitPainter.h"
#include "core/Clock.h"
#include "platform/PicturePicker.h"
#include "shell/AppRoot.h"
#include "shell/PictureFileDialog.h"
#include "social/BuddiesPanel.h"
#include "social/BuddyNotificationRowObject.h"
#include "social/ChoosePicturePanel.h"
#include "social/InviteBuddiesPanel.h"
#include "social/InviteBuddyRowObject.h"
#include "social/LeaderboardPanel.h"
#include "social/NotificationPanel.h"
#include "social/OtherPlayerProfile.h"
#include "social/PersonalChatPanel.h"
#include "social/PlayerProfile.h"
#include "social/ReportUserPanel.h"
#include "social/SendChipsPanel.h"
#include "store/CustomerCarePanel.h"
#include "store/DailyBonusPanel.h"
#include "store/FreeChipsPanel.h"
#include "ui/UIManager.h"

#include <QDir>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QPainter>
#include <QQmlApplicationEngine>
#include <QQmlComponent>
#include <QQuickWindow>
#include <QTemporaryDir>
#include <QtQml/qqmlextensionplugin.h>

#include <cstdio>
#include <memory>

// Starts the real application root and QML window without a connection, puts one panel after
// another into a chosen state, and saves a picture of each. main() runs the whole set at two
// window sizes, handing groups of panels to the Shoot functions, which feed made-up answers
// straight to the panels. Each picture goes through Shoot(), which lets the event loop run before
// grabbing. A panel is closed again before the next is shown, since all of them share one window.
// The card and portrait gallery comes last, in a window of its own.
Q_IMPORT_QML_PLUGIN(VelmoraPlugin)

namespace {

// Keeps handling events until ms milliseconds have passed, so bindings, timers and animations can
// move on. A call to processEvents returns early when the queue is empty, so the loop repeats it
// until the time is up instead of relying on one call.
void Settle(int ms = 150)
{
    QElapsedTimer timer;
    timer.start();
    while (timer.elapsed() < ms)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
}

// Saves the window as name.png in the folder and prints the outcome. The result is that of the
// save, so a folder that cannot be written shows up as false and the caller can go on with the
// next picture.
bool Shoot(QQuickWindow* window, const QDir& out, const QString& name)
{
    // Changes made just before the call reach the screen only through the event loop; grabbing at
    // once could show the previous state.
    Settle();
    const QString file = out.filePath(name + QStringLiteral(".png"));
    const bool ok = window->grabWindow().save(file, "PNG");
    std::printf("%s %s\n", ok ? "wrote" : "FAILED", qPrintable(file));
    return ok;
}

QString GalleryQml()
{
    // The comma after each code is kept, because the template puts "back" after this list: "AS",
    // ... "2C", "back".
    QString cards;
    for (const char* code : {"AS", "KH", "QD", "JC", "TS", "9H", "5D", "2C"})
        cards += QStringLiteral("\"%1\",").arg(QLatin1String(code));
    // This list fills its model alone, so its last comma is cut off with chopped(1) below.
    QString hukum;
    for (const char* code : {"AJ", "KJ", "QJ", "JJ", "TJ", "7J", "3J"})
        hukum += QStringLiteral("\"%1\",").arg(QLatin1String(code));
    // The two lists are put in by one arg() call, which replaces %1 and %2 together. The two calls
    // after it each take the lowest marker left, so the avatar count lands in %3 and the dealer
    // count in %4; swapping them would swap the rows' lengths. Any new percent sign followed by a
    // digit in this text would be taken for a marker.
    return QStringLiteral(R"(
import QtQuick
import QtQuick.Window
import Velmora

Window {
    width: 1920; height: 1080; visible: true
    color: Theme.woodDark
    Rectangle {
        anchors.fill: parent; anchors.margins: 40; radius: 200
        border.color: Theme.woodLight; border.width: 24
        gradient: Gradient {
            GradientStop { position: 0; color: Theme.feltLight }
            GradientStop { position: 1; color: Theme.feltDark }
        }
    }
    Column {
        anchors.centerIn: parent; spacing: 28
        Row { spacing: 18; anchors.horizontalCenter: parent.horizontalCenter
            Repeater { model: [%1 "back"]
                Image { source: "image://cards/" + modelData; width: 150; height: 210; sourceSize: Qt.size(width, height) } } }
        Row { spacing: 18; anchors.horizontalCenter: parent.horizontalCenter
            Repeater { model: [%2]
                Image { source: "image://cards/" + modelData; width: 150; height: 210; sourceSize: Qt.size(width, height) } } }
        Row { spacing: 24; anchors.horizontalCenter: parent.horizontalCenter
            Repeater { model: [10, 50, 100, 500, 1000, 5000, 25000, 100000, 1000000, 10000000]
                Image { source: "image://chips/" + modelData; width: 120; height: 120; sourceSize: Qt.size(width, height) } } }
        Row { spacing: 16; anchors.horizontalCenter: parent.horizontalCenter
            Repeater { model: %3
                Image { source: "image://avatars/" + index; width: 110; height: 110; sourceSize: Qt.size(width, height) } } }
        Row { spacing: 24; anchors.horizontalCenter: parent.horizontalCenter
            Repeater { model: %4
                Image { source: "image://dealers/" + index; width: 150; height: 170; sourceSize: Qt.size(width, height) } } }
    }
}
)")
        .arg(cards, hukum.chopped(1))
        .arg(PortraitPainter::kAvatarCount)
        .arg(PortraitPainter::kDealerCount);
}

// Level and chips follow from avatarId, so that rows differ without more arguments: avatar 3 gives
// level 15 and 5,000,000 chips, avatar 0 gives level 12 and 1,250,000.
BuddyListObject SampleBuddy(const char* id, const char* name, const char* buddyType, const char* status,
                            const char* roomId, int avatarId)
{
    BuddyListObject buddy;
    buddy.playerId = QString::fromUtf8(id);
    buddy.name = QString::fromUtf8(name);
    buddy.xpLevel = 12 + avatarId;
    buddy.chips = 1250000LL * (avatarId + 1);
    buddy.buddyType = QString::fromUtf8(buddyType);
    buddy.status = QString::fromUtf8(status);
    buddy.profilePictureType = QStringLiteral("avatar");
    buddy.avatarId = avatarId;
    buddy.room.roomId = QString::fromUtf8(roomId);
    // A buddy has a namespace only together with a room: "room5" gets "teen_patti", an empty room
    // id leaves both empty.
    buddy.room.namespaceString = buddy.room.roomId.isEmpty() ? QString() : QStringLiteral("teen_patti");
    return buddy;
}

// The type doubles as the id, so ids stay distinct only while each sample in a list has a type of
// its own.
BuddyNotificationObject SampleNotification(const QString& type, const QString& name, const QString& title, int avatarId)
{
    BuddyNotificationObject notification;
    notification.notificationsId = type;
    notification.type = type;
    notification.name = name;
    notification.time = QStringLiteral("5 minutes ago");
    notification.title = title;
    notification.profilePictureType = QStringLiteral("avatar");
    notification.avatarId = avatarId;
    notification.chips = 50000;
    return notification;
}

// The social panels over the lobby's place, filled with sample rows as their answers would.
bool ShootSocial(QQuickWindow* window, const QDir& out, const QString& suffix)
{
    UIManager* ui = UIManager::Instance();
    // The results are joined with &=, which still runs the right-hand side after a failure; &&
    // with the flag first would skip the remaining pictures.
    bool ok = true;

    auto* buddies = Navigator::Find<BuddiesPanel>(PanelId::buddiesPanel);
    MyExtension::Open(buddies);
    // A loader left up would cover the panel in the picture, and without a connection no answer
    // arrives to take it down.
    ui->HideLoader();
    // The rows mix buddy types, online and offline, with and without a room, so one picture shows
    // the different looks of a row.
    buddies->AddBuddy(SampleBuddy("p2", "Priya Sharma", "normal", "online", "room5", 1), 1);
    buddies->AddBuddy(SampleBuddy("p3", "Arjun", "normal", "online", "", 2), 2);
    buddies->AddBuddy(SampleBuddy("p4", "Kavya Venkataraman", "normal", "offline", "", 3), 3);
    buddies->AddBuddy(SampleBuddy("p5", "Rohan", "fb", "online", "room6", 4), 4);
    buddies->AddBuddy(SampleBuddy("p6", "Blocked Player", "block", "offline", "", 5), 5);
    buddies->AddBuddy(SampleBuddy("p7", "Search Result", "", "online", "", 6), 6);
    ok &= Shoot(window, out, QStringLiteral("buddies") + suffix);
    MyExtension::Close(buddies);

    auto* notifications = Navigator::Find<NotificationPanel>(PanelId::notificationPanel);
    MyExtension::Open(notifications);
    ui->HideLoader();
    const QList<BuddyNotificationObject> samples = {
        SampleNotification(QStringLiteral("player_request"), QStringLiteral("Priya Sharma"), {}, 1),
        SampleNotification(QStringLiteral("game_play_request"), QStringLiteral("Arjun"),
                           QStringLiteral("Arjun invites you to his table"), 2),
        SampleNotification(QStringLiteral("personal_message"), QStringLiteral("Kavya Venkataraman"), {}, 3),
        SampleNotification(QStringLiteral("send_chips"), QStringLiteral("Rohan"), {}, 4),
        SampleNotification(QStringLiteral("player_notification"), QStringLiteral("-"), QStringLiteral("Weekend bonus"),
                           0),
        SampleNotification(QStringLiteral("player_request_accept"), QStringLiteral("Meera"), {}, 5),
    };
    for (const BuddyNotificationObject& sample : samples) {
        // The row gets its data before it joins the list, so the list does not take in a blank
        // row.
        auto* row = new BuddyNotificationRowObject(notifications);
        row->SetData(sample);
        notifications->buddyNotificationList->Append(row);
    }
    ok &= Shoot(window, out, QStringLiteral("notifications") + suffix);
    MyExtension::Close(notifications);
    // The panel is opened afresh for its empty state. No answer comes to say that there is
    // nothing, so the label is switched on by hand.
    MyExtension::Open(notifications);
    ui->HideLoader();
    notifications->txtNoDataAvailable->setVisible(true);
    ok &= Shoot(window, out, QStringLiteral("notifications-empty") + suffix);
    MyExtension::Close(notifications);

    auto* invite = Navigator::Find<InviteBuddiesPanel>(PanelId::inviteBuddiesPanel);
    invite->OpenPanel(2);
    ui->HideLoader();
    invite->AddBuddy(SampleBuddy("p2", "Priya Sharma", "normal", "online", "", 1));
    invite->AddBuddy(SampleBuddy("p3", "Arjun", "normal", "online", "", 2));
    invite->AddBuddy(SampleBuddy("p4", "Kavya Venkataraman", "normal", "online", "", 3));
    // Only one of the three rows is selected, so the picture holds both looks.
    invite->buddyList->AtAs<InviteBuddyRowObject>(1)->SetIsSelected(true);
    ok &= Shoot(window, out, QStringLiteral("invite-buddies") + suffix);
    MyExtension::Close(invite);

    auto* chat = Navigator::Find<PersonalChatPanel>(PanelId::personalChatPanel);
    chat->OpenPersonalChatPanel(QStringLiteral("p2"));
    chat->WriteMessageOnHistoryPanel(QStringLiteral("Priya Sharma"), QStringLiteral("Hi! Are you playing tonight?"));
    chat->WriteMessageOnHistoryPanel(QStringLiteral("Me"), QStringLiteral("Yes, join my table in ten minutes."));
    // Name and message carry markup on purpose: the picture shows whether the tags appear as plain
    // text or are acted on.
    chat->WriteMessageOnHistoryPanel(QStringLiteral("<b>Boss</b>"),
                                     QStringLiteral("<color=red>free chips</color> shown as typed"));
    ok &= Shoot(window, out, QStringLiteral("personal-chat") + suffix);
    MyExtension::Close(chat);
    return ok;
}

// Only the name, level and best hand vary between the profiles; the rest is fixed. An empty
// bestHand gives the look of a player who has none yet.
GetPlayerProfileResponse SampleProfile(const char* name, qint32 xpLevel, const QStringList& bestHand)
{
    GetPlayerProfileResponse profile;
    profile.name = QString::fromUtf8(name);
    profile.playerId = QStringLiteral("p2");
    profile.userId = QStringLiteral("VL204518");
    profile.chips = 12500000;
    profile.diamonds = 340;
    profile.friendsCount = 18;
    profile.xpLevel = xpLevel;
    profile.bestHand = bestHand;
    profile.gamePlayed = 1284;
    profile.gameWon = 377;
    profile.biggestChipsWon = 4250000;
    profile.highestChipWon = 980000;
    profile.profilePictureType = QStringLiteral("avatar");
    profile.avatarId = 3;
    return profile;
}

// The profiles, the report and the send-chips panel, filled as their answers would.
bool ShootProfiles(QQuickWindow* window, const QDir& out, const QString& suffix)
{
    UIManager* ui = UIManager::Instance();
    bool ok = true;

    auto* own = Navigator::Find<PlayerProfile>(PanelId::playerProfile);
    // Set by hand, as no request is made here that could decide it.
    own->btnEditProfilePicture->setVisible(true);
    own->ShowProfile(
        SampleProfile("Priya Sharma", 64, {QStringLiteral("AS"), QStringLiteral("AH"), QStringLiteral("AD")}));
    MyExtension::Open(own);
    ok &= Shoot(window, out, QStringLiteral("player-profile") + suffix);
    MyExtension::Close(own);

    auto* other = Navigator::Find<OtherPlayerProfile>(PanelId::otherPlayerProfile);
    other->ShowProfile(SampleProfile("Kavya Venkataraman Iyer", 120, {}));
    // Index 3 matches the avatarId in SampleProfile. at() requires the index to exist, so the
    // avatar list must hold at least four entries.
    other->imgProfilePicture->setPicture(ui->avatarStoreDataList.at(3).sprite);
    other->btnPrivateChat->setVisible(true);
    other->SetIsBlock(false);
    other->SetAddBuddy(true);
    MyExtension::Open(other);
    ok &= Shoot(window, out, QStringLiteral("other-player-profile") + suffix);
    MyExtension::Close(other);

    auto* report = Navigator::Find<ReportUserPanel>(PanelId::reportUserPanel);
    report->OpenReportUserPanel(QStringLiteral("p2"));
    ok &= Shoot(window, out, QStringLiteral("report-user") + suffix);
    // The second picture goes on from the same open panel: first the "other" reason is chosen,
    // then its message view opened and filled.
    report->toggleOther->tap();
    report->OpenCustomMessagePanel();
    report->inputOtherReport->SetText(QStringLiteral("Keeps insulting other players in the table chat."));
    ok &= Shoot(window, out, QStringLiteral("report-user-message") + suffix);
    MyExtension::Close(report);

    auto* sendChips = Navigator::Find<SendChipsPanel>(PanelId::sendChipsPanel);
    sendChips->OpenSendChipsPanel(QStringLiteral("p2"));
    sendChips->inputChips->edit(QStringLiteral("2500000"));
    ok &= Shoot(window, out, QStringLiteral("send-chips") + suffix);
    MyExtension::Close(sendChips);
    return ok;
}

// The leaderboard's tabs, filled as their answers would.
bool ShootLeaderboard(QQuickWindow* window, const QDir& out, const QString& suffix)
{
    UIManager* ui = UIManager::Instance();
    bool ok = true;
    // The loop below indexes this array up to 9, so its bound and the ten names must change
    // together.
    const char* names[] = {
        "Priya Sharma", "Arjun", "Kavya Venkataraman Iyer", "Rohan", "Meera", "Vikram Singh", "Ananya", "Siddharth",
        "Isha",         "Karan"};
    EventResponse<LeaderboardListResponse> list;
    list.status = QStringLiteral("success");
    for (int i = 0; i < 10; ++i) {
        // The temporary byte array behind constData() lives until the end of this statement, and
        // SampleBuddy copies the text into a QString before that. Keeping the pointer in a
        // variable of its own would leave it dangling. The ids run from p2 to p11, and places 1, 4
        // and 7 are offline.
        BuddyListObject player = SampleBuddy(QStringLiteral("p%1").arg(i + 2).toLatin1().constData(), names[i],
                                             "normal", i % 3 == 1 ? "offline" : "online", "", i % 6);
        // Replaces the chips from SampleBuddy so that the list falls from the top: 98,000,000,
        // then 49,000,000, then 32,666,666 by whole-number division, down to 9,800,000.
        player.chips = 98000000 / (i + 1);
        // Falls by 7 a place, from 90 to 27; a much longer list would drive it below zero.
        player.xpLevel = 90 - i * 7;
        list.result.leaderboard.append(player);
    }

    auto* board = Navigator::Find<LeaderboardPanel>(PanelId::leaderboardPanel);
    MyExtension::Open(board);
    ui->HideLoader();
    // The answer handler is called directly with the made-up list, the same way for each tab
    // below.
    board->OnLeaderboardList(list);
    ok &= Shoot(window, out, QStringLiteral("leaderboard-friends") + suffix);

    // The tab is changed before its answer is handed over, so that the answer meets the tab it is
    // meant for.
    board->OnGlobalButtonTap();
    ui->HideLoader();
    EventResponse<LeaderboardListResponse> empty;
    empty.status = QStringLiteral("success");
    board->OnLeaderboardList(empty);
    ok &= Shoot(window, out, QStringLiteral("leaderboard-empty") + suffix);

    EventResponse<WeeklyContestLeaderboardResponse> week;
    week.status = QStringLiteral("success");
    week.result.weeklyContest = list.result.leaderboard.mid(0, 5);
    // The rank lies far outside the five rows, so the picture covers a player who is not in the
    // list.
    week.result.rank = 128;
    week.result.position1WinChipsAmount = 5000000;
    week.result.position2WinChipsAmount = 2500000;
    week.result.position3WinChipsAmount = 1000000;
    board->OnCurrentWeekButtonTap();
    ui->HideLoader();
    board->OnWeeklyContestList(week);
    ok &= Shoot(window, out, QStringLiteral("leaderboard-current-week") + suffix);

    board->OnLastWeekButtonTap();
    ui->HideLoader();
    // Only the rows are replaced: mid(3, 2) leaves Rohan and Meera, while the rank and the prize
    // amounts stay those of the current week.
    week.result.weeklyContest = list.result.leaderboard.mid(3, 2);
    board->OnWeeklyContestList(week);
    ok &= Shoot(window, out, QStringLiteral("leaderboard-last-week") + suffix);
    MyExtension::Close(board);
    return ok;
}

// The picture chooser, its crop view over a sample picture, and the desktop picker's file dialog.
bool ShootPictureChooser(QQuickWindow* window, const QDir& out, const QString& suffix)
{
    UIManager* ui = UIManager::Instance();
    bool ok = true;
    auto* chooser = Navigator::Find<ChoosePicturePanel>(PanelId::choosePicturePanel);
    MyExtension::Open(chooser);
    ok &= Shoot(window, out, QStringLiteral("choose-picture") + suffix);

    // A new QImage holds undefined pixels; the gradient fill below covers the whole rectangle, so
    // none of them show.
    QImage sample(QSize(960, 640), QImage::Format_RGB32);
    QPainter painter(&sample);
    QLinearGradient sky(0, 0, 0, 640);
    sky.setColorAt(0, QColor(0x2f, 0x6f, 0xd0));
    sky.setColorAt(1, QColor(0xe6, 0xb9, 0x4d));
    painter.fillRect(sample.rect(), sky);
    painter.setBrush(QColor(0x13, 0x6b, 0x3a));
    painter.setPen(Qt::NoPen);
    // The centre lies below the 640-pixel edge, so only the top of the ellipse shows, as a hill:
    // 700 less the radius of 260 puts its crest at 440.
    painter.drawEllipse(QPointF(480, 700), 600, 260);
    painter.setBrush(QColor(0xff, 0xf8, 0xe6));
    painter.drawEllipse(QPointF(700, 170), 80, 80);
    // The painter is ended before the image is handed on, so that it is no longer active on a
    // picture others use.
    painter.end();
    chooser->Crop(sample);
    // Zoom and drag move the view away from its starting place, so the picture shows a crop in
    // use.
    chooser->ZoomCrop(1.5);
    chooser->DragCrop(0.12, -0.05);
    ok &= Shoot(window, out, QStringLiteral("choose-picture-crop") + suffix);
    chooser->OnCropCancelButtonTap();
    MyExtension::Close(chooser);

    // Without a picker this picture is left out and does not count as a failure.
    if (PicturePicker* picker = PicturePicker::Instance()) {
        // The callback does nothing, since the dialog is cancelled below and no file is chosen.
        picker->PickImage(QStringLiteral("Select a image"), QStringLiteral("image/*"), 1024, [](const QString&) {});
        ok &= Shoot(window, out, QStringLiteral("picture-file-dialog") + suffix);
        // The dialog is found as a child of the panel manager and cancelled, so that it does not
        // stay over later pictures.
        if (auto* dialog = ui->findChild<PictureFileDialog*>())
            dialog->OnCancelButtonTap();
    }
    return ok;
}

} // namespace

// Returns 2 when the folder argument is missing, 1 when the folder, the QML or any picture fails,
// and 0 when all pictures were written. A failed picture does not stop the run.
int main(int argc, char* argv[])
{
    // Both variables must be set before the application object, which picks its platform when it
    // is built. A platform given from outside is kept; the software renderer is forced, so no
    // graphics hardware is needed.
    qputenv("QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").isEmpty() ? "offscreen" : qgetenv("QT_QPA_PLATFORM"));
    qputenv("QT_QUICK_BACKEND", "software");
    QGuiApplication app(argc, argv);
    QGuiApplication::setApplicationName(QStringLiteral("Velmora"));
    QGuiApplication::setApplicationVersion(QStringLiteral(VELMORA_VERSION));
    // Checked after the application object is built, because Qt removes the options it knows, such
    // as -platform with its value, from argc and argv. What is left at index 1 is the folder.
    if (argc < 2) {
        std::fprintf(stderr, "usage: velmora_screenshots OUT_DIR\n");
        return 2;
    }
    QDir out(QString::fromLocal8Bit(argv[1]));
    // The path "." makes the folder itself with any missing parents, and succeeds when it is
    // already there.
    if (!out.mkpath(QStringLiteral("."))) {
        std::fprintf(stderr, "cannot make %s\n", argv[1]);
        return 1;
    }

    // A staging start: no connection is made, so nothing but the shown dialogs covers the screen.
    QTemporaryDir config;
    // The settings live in a temporary folder, so a run neither reads nor changes the user's own.
    // The folder is declared before the root and so outlives it.
    AppOptions options;
    options.configDir = config.path();
    options.stagingBuild = true;
    AppRoot root(options);

    // Declared after the root, so the engine and its QML objects are destroyed first, while the
    // root they were registered with still exists.
    QQmlApplicationEngine engine;
    // Must come before load(), which already evaluates Main.qml.
    root.RegisterWithEngine(engine);
    engine.load(QUrl(QStringLiteral("qrc:/Velmora/Main.qml")));
    // load() returns nothing; an empty list of root objects is how a failure shows.
    if (engine.rootObjects().isEmpty())
        return 1;
    auto* window = qobject_cast<QQuickWindow*>(engine.rootObjects().constFirst());
    Clock::Instance()->RunInRealTime(window);
    root.Start();
    UIManager* ui = UIManager::Instance();

    bool ok = true;
    // The second size uses the same panels again, so each step must leave its panel closed for the
    // next round.
    for (const QSize size : {QSize(1920, 1080), QSize(960, 444)}) {
        window->resize(size);
        // The suffix keeps the two rounds from overwriting each other: 1920 gives "loader.png",
        // 960 gives "loader-phone.png".
        const QString suffix = size.width() < 1280 ? QStringLiteral("-phone") : QString();

        ui->DisplayMessagePanel(
            QStringLiteral("You do not have enough chips to join this table. Visit the store to buy more chips."));
        ok &= Shoot(window, out, QStringLiteral("message-dialog") + suffix);
        ui->messagePopupPanel()->OnCloseButtonTap();

        // The two empty arguments stand where the buttons' actions would go; nothing is tapped but
        // close.
        ui->DisplayConfirmationPanel(QStringLiteral("Do you want to Exit?"), QStringLiteral("Exit"),
                                     QStringLiteral("Cancel"), {}, {});
        ok &= Shoot(window, out, QStringLiteral("confirmation-dialog") + suffix);
        ui->messagePopupPanel()->OnCloseButtonTap();

        ui->DisplayLoader(QStringLiteral("Please wait."));
        ok &= Shoot(window, out, QStringLiteral("loader") + suffix);
        ui->HideLoader();

        ui->ShowNotification(QStringLiteral("Your buddy request has been sent to Priya."));
        ok &= Shoot(window, out, QStringLiteral("notice") + suffix);
        // An empty text takes the place of a call to hide the notice.
        ui->ShowNotification(QString());

        MyExtension::Open(ui->GetPanel(PanelId::settingPanel));
        ok &= Shoot(window, out, QStringLiteral("settings") + suffix);
        MyExtension::Close(ui->GetPanel(PanelId::settingPanel));

        ok &= ShootSocial(window, out, suffix);
        // The store's rewards, with the fourth day of the bonus cycle due.
        GetDailyBonusResponse bonus;
        bonus.bonusDayNumber = 4;
        bonus.bonusChips = 5000;
        // Sample rows for seven days: day 3 gives 7500 with 3 as the third value, day 4 gives
        // 10000 with 0, and only day 7 has the last value true.
        for (int day = 1; day <= 7; ++day)
            bonus.dayList.append({day, qint64(day) * 2500, day % 3 == 0 ? day : 0, day == 7});
        auto* dailyBonus = qobject_cast<DailyBonusPanel*>(ui->GetPanel(PanelId::dailyBonusPanel));
        dailyBonus->SetData(bonus);
        ok &= Shoot(window, out, QStringLiteral("daily-bonus") + suffix);
        dailyBonus->ClosePanle();

        auto* freeChips = qobject_cast<FreeChipsPanel*>(ui->GetPanel(PanelId::freeChipsPanel));
        MyExtension::Open(freeChips);
        ok &= Shoot(window, out, QStringLiteral("free-chips") + suffix);
        // Switches the panel that is already open to its other view, so it is closed only after
        // the second picture.
        freeChips->OnEarnChipsButtonTap();
        ok &= Shoot(window, out, QStringLiteral("earn-chips") + suffix);
        freeChips->OnCloseButtonTap();

        MyExtension::Open(ui->GetPanel(PanelId::rateUsPanel));
        ok &= Shoot(window, out, QStringLiteral("rate-us") + suffix);
        MyExtension::Close(ui->GetPanel(PanelId::rateUsPanel));

        auto* customerCare = qobject_cast<CustomerCarePanel*>(ui->GetPanel(PanelId::customerCarePanel));
        MyExtension::Open(customerCare);
        // The history is built from the panel's own markup constants, so the sample follows a
        // change to them: two entries of the player, the second an attachment, then the reply.
        customerCare->txtChatHistory->SetMarkup(
            CustomerCarePanel::OwnName + QStringLiteral("I bought 50,000 chips but my balance did not change.") +
            CustomerCarePanel::OwnName + CustomerCarePanel::AttachmentSent + CustomerCarePanel::AdminName +
            QStringLiteral("Thank you for the receipt. The chips are in your account now."));
        ok &= Shoot(window, out, QStringLiteral("customer-care") + suffix);
        MyExtension::Close(customerCare);

        ok &= ShootProfiles(window, out, suffix);
        ok &= ShootLeaderboard(window, out, suffix);
        ok &= ShootPictureChooser(window, out, suffix);
    }

    // Made once after both rounds, since the gallery window has a fixed size of its own and does
    // not follow the resizing.
    QQmlComponent gallery(&engine);
    // The QML comes from memory; the address serves as the base for relative names and appears in
    // error messages.
    gallery.setData(GalleryQml().toUtf8(), QUrl(QStringLiteral("qrc:/Velmora/Gallery.qml")));
    // create() hands ownership to the caller. The pointer is declared after the engine, so the
    // window is gone before the engine is.
    std::unique_ptr<QObject> galleryWindow(gallery.create());
    auto* galleryView = qobject_cast<QQuickWindow*>(galleryWindow.get());
    // Covers both a component that failed to build, where create() gives null, and a root object
    // that is not a window, since the cast gives null for each.
    if (!galleryView) {
        std::fprintf(stderr, "%s\n", qPrintable(gallery.errorString()));
        return 1;
    }
    ok &= Shoot(galleryView, out, QStringLiteral("gallery"));
    return ok ? 0 : 1;
}
