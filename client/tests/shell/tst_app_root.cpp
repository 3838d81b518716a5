// The composition root: every registry place it fills, the objects the automation channel finds
// by class (managers, panels, dialogs, and the parts of a panel in the order its views show
// them), and the counter poll's announcements reaching the screens it made.

#include "lobby/LobbyPanel.h"
#include "net/NetFakes.h"
#include "services/GlobalBackgroundEventManager.h"
#include "shell/AppRoot.h"
#include "table/GamePanel.h"
#include "table/PlayerPanel.h"
#include "ui/UIManager.h"

#include <QTemporaryDir>
#include <QtTest>

#include <memory>

class TestAppRoot : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        AppOptions options;
        options.configDir = m_dir.path();
        AppRoot::Overrides overrides;
        overrides.credentialService = QStringLiteral("velmora-app-root-test");
        overrides.isTestBuild = true;
        overrides.connectionFactory = [](const QString&) { return std::make_unique<RecordingConnection>(); };
        m_root = std::make_unique<AppRoot>(options, std::move(overrides));
    }
    void cleanup() { m_root.reset(); }

    void registersTheScreensOfThisBuild()
    {
        UIManager* ui = UIManager::Instance();
        for (const PanelId id :
             {PanelId::chooseServer, PanelId::loadingPanel, PanelId::loginPanel, PanelId::manualLoginPanel,
              PanelId::lobbyPanel, PanelId::gamePanel, PanelId::settingPanel, PanelId::popupAutoHideNotificationPanel})
            QVERIFY2(ui->GetPanel(id), qPrintable(PanelRegistry::FieldName(id)));
        // Each place holds the panel of its name: the field name is the class name in camel case.
        for (const PanelId id : PanelRegistry::Order()) {
            if (const Panel* panel = ui->GetPanel(id))
                QCOMPARE(QString::fromLatin1(panel->metaObject()->className()).toLower(),
                         PanelRegistry::FieldName(id).toLower());
        }
        QVERIFY(Navigator::Find<LobbyPanel>(PanelId::lobbyPanel));
        QVERIFY(Navigator::Find<GamePanel>(PanelId::gamePanel));
        // A place holds the panel of its own class only.
        QVERIFY(!Navigator::Find<GamePanel>(PanelId::lobbyPanel));
    }

    void findsObjectsByClass()
    {
        UIManager* ui = UIManager::Instance();
        QCOMPARE(m_root->FindObjects(QStringLiteral("UIManager")), QList<QObject*>{ui});
        QCOMPARE(m_root->FindObjects(QStringLiteral("LobbyPanel")), QList<QObject*>{ui->GetPanel(PanelId::lobbyPanel)});
        // The dialogs by their class, in the manager's order, and each by its field name.
        QCOMPARE(m_root->FindObjects(QStringLiteral("ConfirmationPopup")),
                 (QList<QObject*>{ui->messagePopupPanel(), ui->customMessagePopupPanel()}));
        QCOMPARE(m_root->FindObjects(QStringLiteral("CustomMessagePopupPanel")),
                 QList<QObject*>{ui->customMessagePopupPanel()});
        // Widget states are not handlers' objects.
        QVERIFY(m_root->FindObjects(QStringLiteral("ButtonWidget")).isEmpty());
        QVERIFY(m_root->FindObjects(QStringLiteral("NoSuchPanel")).isEmpty());
    }

    void findsThePartsOfThePanelsInTheirViewsOrder()
    {
        auto* table = Navigator::Find<GamePanel>(PanelId::gamePanel);
        QCOMPARE(m_root->FindObjects(QStringLiteral("BetPanel")), QList<QObject*>{table->betPanel});
        QCOMPARE(m_root->FindObjects(QStringLiteral("PreBetPanel")), QList<QObject*>{table->preBetPanel});
        QCOMPARE(m_root->FindObjects(QStringLiteral("SideShowRequestPanel")),
                 QList<QObject*>{table->sideShowRequestPanel});
        auto* lobby = Navigator::Find<LobbyPanel>(PanelId::lobbyPanel);
        QCOMPARE(m_root->FindObjects(QStringLiteral("MiniGamesPanel")), QList<QObject*>{lobby->miniGamesPanel});

        // The places of the current layout first, by slot number, each with its seat view; the
        // places of the other layout after them.
        const QList<QObject*> places = m_root->FindObjects(QStringLiteral("PlayerPanel"));
        const QList<QObject*> seats = m_root->FindObjects(QStringLiteral("TeenPattiPlayer"));
        const QList<PlayerPanel*> shown = table->playerPanel;
        QVERIFY(!shown.isEmpty());
        QCOMPARE(places.size(), table->playerPanelFor5.size() + table->playerPanelFor7.size());
        QCOMPARE(seats.size(), places.size());
        for (int slot = 0; slot < shown.size(); ++slot) {
            QCOMPARE(places.at(slot), shown.at(slot));
            QCOMPARE(seats.at(slot), shown.at(slot)->teenPattiPlayer);
        }
    }

    void thePollsAnnouncementsReachTheScreens()
    {
        auto* lobby = Navigator::Find<LobbyPanel>(PanelId::lobbyPanel);
        auto* table = Navigator::Find<GamePanel>(PanelId::gamePanel);
        emit GlobalBackgroundEventManager::Instance()->countersChanged(3, 5);
        QCOMPARE(lobby->txtNotificationCounter->text(), QStringLiteral("3"));
        QCOMPARE(lobby->txtOnlinePlayerCounter->text(), QStringLiteral("5"));
        QCOMPARE(table->txtNotificationCounter->text(), QStringLiteral("3"));
        QCOMPARE(table->txtBuddyOnlineCounter->text(), QStringLiteral("5"));
    }

private:
    QTemporaryDir m_dir;
    std::unique_ptr<AppRoot> m_root;
};

QTEST_MAIN(TestAppRoot)
#include "tst_app_root.moc"
