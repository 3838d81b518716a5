// Every panel of the app, as the app composes them, drawn alone in the app's window at every
// window shape: no element that a player reads or taps covers another (the overlap check of the
// view tests), and every shown text fits its box. The lists of the social panels are filled with
// rows of long names as their answers would fill them. The pictures of the phone shape go to
// <build>/art/panel-<name>-2400x1080.png, those of every shape with VELMORA_SHOTS_ALL_SHAPES=1.

#include "TestPaths.h"

#include "art/AppFonts.h"
#include "net/NetFakes.h"
#include "shell/AppRoot.h"
#include "social/BuddiesPanel.h"
#include "social/BuddyNotificationRowObject.h"
#include "social/LeaderboardPanel.h"
#include "social/NotificationPanel.h"
#include "ui/UIManager.h"

#include "support/ViewChecks.h"

#include <QDir>
#include <QQmlApplicationEngine>
#include <QQuickWindow>
#include <QTemporaryDir>
#include <QtQml/qqmlextensionplugin.h>
#include <QtTest>

#include <memory>

Q_IMPORT_QML_PLUGIN(VelmoraPlugin)

namespace {

// What the panels draw over each other on purpose: inside a row, its picture and texts on the
// row's own button, a selection's frame round it, the fanned cards of a hand and a scratch card's
// cover over its face; a tab's highlight behind its button or label; a player's online dot on the
// corner of the picture.
const ViewChecks::OverlapRules kPanelRules{
    {QStringLiteral("DealerRowObject"), QStringLiteral("GiftRowObject"), QStringLiteral("HandRankRowObject"),
     QStringLiteral("ScratchCardRowObject")},
    {
        {QStringLiteral("DealerRowObject/*"), QStringLiteral("DealerRowObject/btnSetAsCurrentDealer")},
        {QStringLiteral("GiftRowObject/*"), QStringLiteral("GiftRowObject/btnSendGift")},
        {QStringLiteral("GiftRowObject/*"), QStringLiteral("GiftRowObject/imgSelection")},
        {QStringLiteral("HandRankRowObject/imgCard"), QStringLiteral("HandRankRowObject/imgCard")},
        {QStringLiteral("ScratchCardRowObject/*"), QStringLiteral("ScratchCardRowObject/spriteRendererCard")},
        {QStringLiteral("*/img*Highlight"), QStringLiteral("*/btn*")},
        {QStringLiteral("PlayOnTablePanel/imgNormal"), QStringLiteral("PlayOnTablePanel/txtNormal")},
        {QStringLiteral("PlayOnTablePanel/imgHukum"), QStringLiteral("PlayOnTablePanel/txtHukum")},
        {QStringLiteral("*/imgStatusOnline"), QStringLiteral("*/imgProfilePicture")},
    },
    {QStringLiteral("FlyingObject/*")},
};

BuddyListObject Buddy(int index, const char* name, const char* buddyType, const char* status, const char* roomId)
{
    BuddyListObject buddy;
    buddy.playerId = QStringLiteral("p%1").arg(index);
    buddy.name = QString::fromUtf8(name);
    buddy.xpLevel = 12 + index * 9;
    buddy.chips = 987654321LL * (index + 1);
    buddy.buddyType = QString::fromUtf8(buddyType);
    buddy.status = QString::fromUtf8(status);
    buddy.profilePictureType = QStringLiteral("avatar");
    buddy.avatarId = index % 6;
    buddy.room.roomId = QString::fromUtf8(roomId);
    buddy.room.namespaceString = buddy.room.roomId.isEmpty() ? QString() : QStringLiteral("teen_patti");
    return buddy;
}

// Fills the lists of the panel just opened, as the server's answers would.
void FillRows(PanelId id)
{
    if (id == PanelId::buddiesPanel) {
        auto* buddies = Navigator::Find<BuddiesPanel>(id);
        buddies->AddBuddy(Buddy(2, "Kavya Venkataraman Iyer", "normal", "online", "room5"), 0);
        buddies->AddBuddy(Buddy(3, "Arjun", "normal", "offline", ""), 1);
        buddies->AddBuddy(Buddy(4, "Rohan Mehta", "fb", "online", "room6"), 2);
        buddies->AddBuddy(Buddy(5, "Blocked Player", "block", "offline", ""), 3);
        buddies->AddBuddy(Buddy(6, "Search Result", "", "online", ""), 4);
    } else if (id == PanelId::notificationPanel) {
        auto* notifications = Navigator::Find<NotificationPanel>(id);
        const QList<std::pair<const char*, const char*>> kinds = {
            {"player_request", ""},
            {"game_play_request", "Kavya Venkataraman Iyer invites you to her table"},
            {"personal_message", ""},
            {"send_chips", ""},
            {"player_notification", "Weekend bonus: double chips on every table"},
        };
        for (const auto& [type, title] : kinds) {
            BuddyNotificationObject notification;
            notification.notificationsId = QString::fromUtf8(type);
            notification.type = QString::fromUtf8(type);
            notification.name = QStringLiteral("Kavya Venkataraman Iyer");
            notification.time = QStringLiteral("25 minutes ago");
            notification.title = QString::fromUtf8(title);
            notification.profilePictureType = QStringLiteral("avatar");
            notification.avatarId = 3;
            notification.chips = 123456789;
            auto* row = new BuddyNotificationRowObject(notifications);
            row->SetData(notification);
            notifications->buddyNotificationList->Append(row);
        }
    } else if (id == PanelId::leaderboardPanel) {
        EventResponse<LeaderboardListResponse> list;
        list.status = QStringLiteral("success");
        for (int i = 0; i < 6; ++i)
            list.result.leaderboard.append(Buddy(i + 2, "Kavya Venkataraman Iyer", "normal", "online", ""));
        Navigator::Find<LeaderboardPanel>(id)->OnLeaderboardList(list);
    }
}

} // namespace

class TstPanelLayouts : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        AppFonts::Apply();
        AppOptions options;
        options.configDir = m_dir.path();
        // A staging start: no connection is made, so only the panel opened is drawn.
        options.stagingBuild = true;
        AppRoot::Overrides overrides;
        overrides.credentialService = QStringLiteral("velmora-panel-layouts-test");
        overrides.isTestBuild = true;
        overrides.connectionFactory = [](const QString&) { return std::make_unique<RecordingConnection>(); };
        m_root = std::make_unique<AppRoot>(options, std::move(overrides));
        m_root->RegisterWithEngine(m_engine);
        m_engine.load(QUrl(QStringLiteral("qrc:/Velmora/Main.qml")));
        QVERIFY(!m_engine.rootObjects().isEmpty());
        m_window = qobject_cast<QQuickWindow*>(m_engine.rootObjects().constFirst());
        QVERIFY(m_window);
        QVERIFY(QTest::qWaitForWindowExposed(m_window));
        m_root->Start();
    }
    void cleanupTestCase()
    {
        m_engine.clearComponentCache();
        m_root.reset();
    }

    void nothingCoversAnother_data()
    {
        QTest::addColumn<PanelId>("id");
        for (const PanelId id : PanelRegistry::Order()) {
            // The table is checked through a round by its own view test.
            if (id != PanelId::gamePanel && UIManager::Instance()->GetPanel(id))
                QTest::newRow(qPrintable(PanelRegistry::FieldName(id))) << id;
        }
    }
    void nothingCoversAnother()
    {
        QFETCH(PanelId, id);
        UIManager* ui = UIManager::Instance();
        for (Panel* panel : ui->AllPanels())
            MyExtension::Close(panel);
        Panel* panel = ui->GetPanel(id);
        MyExtension::Open(panel);
        ui->HideLoader();
        FillRows(id);
        QStringList found;
        for (const QSize& shape : ViewChecks::WindowShapes()) {
            QVERIFY(ViewChecks::ResizeWindow(m_window, shape));
            const QImage shot = m_window->grabWindow();
            QVERIFY(!shot.isNull());
            if (shape == QSize(2400, 1080) || ViewChecks::ShotsAtAllShapes()) {
                QDir().mkpath(QStringLiteral(VELMORA_BUILD_DIR "/art"));
                shot.save(QStringLiteral(VELMORA_BUILD_DIR "/art/panel-%1-%2x%3.png")
                              .arg(PanelRegistry::FieldName(id))
                              .arg(shape.width())
                              .arg(shape.height()));
            }
            found += ViewChecks::Overlaps(m_window, kPanelRules);
            for (const QString& text : ViewChecks::OverflowingTexts(m_window->contentItem()))
                found.append(QStringLiteral("%1 does not fit in the %2x%3 window")
                                 .arg(text)
                                 .arg(shape.width())
                                 .arg(shape.height()));
        }
        QVERIFY2(found.isEmpty(), qPrintable(ViewChecks::Findings(found)));
    }

private:
    QTemporaryDir m_dir;
    std::unique_ptr<AppRoot> m_root;
    QQmlApplicationEngine m_engine;
    QQuickWindow* m_window = nullptr;
};

QTEST_MAIN(TstPanelLayouts)
#include "tst_panel_layouts.moc"
