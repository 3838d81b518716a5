#pragma once

#include "net/ApiFixture.h"

#include "art/CardManager.h"
#include "core/Clock.h"
#include "core/Constants.h"
#include "lobby/CreatePrivateTable.h"
#include "lobby/LobbyPanel.h"
#include "lobby/NoLimitTablePanel.h"
#include "lobby/PlayHukumPanel.h"
#include "lobby/PlayOnTablePanel.h"
#include "services/GlobalBackgroundEventManager.h"
#include "services/GlobalBroadcastManager.h"
#include "services/SoundManager.h"
#include "table/GamePanel.h"
#include "ui/UIManager.h"

#include <QStringList>

#include <optional>

// A panel that stands for one built elsewhere (the flash sale, the buddies, ...). Its moc output is
// compiled once for all the suites that list this header (velmora_moc_lobby_LobbyFixture_h).
class StandInPanel : public Panel
{
    Q_OBJECT
public:
    using Panel::Panel;
};

// The lobby and its table-choice panels over a scripted server: the own player "p1", the stepped
// clock, the table screen, the broadcasts and the counter poll.
struct LobbyFixture : ScriptedServer<LobbyFixture>
{
    LobbyFixture()
    {
        clock.SetStepSeconds(0.1);
        // The poll first: the lobby and the table listen to it from their start.
        poll = std::make_unique<GlobalBackgroundEventManager>();
        ui.Register(PanelId::lobbyPanel, lobby = new LobbyPanel(), QStringLiteral("lobby/LobbyPanelView.qml"));
        ui.Register(PanelId::noLimitTablePanel, noLimit = new NoLimitTablePanel(),
                    QStringLiteral("lobby/NoLimitTablePanelView.qml"));
        ui.Register(PanelId::createPrivateTable, privateTable = new CreatePrivateTable(),
                    QStringLiteral("lobby/CreatePrivateTableView.qml"));
        ui.Register(PanelId::playOnTablePanel, playOn = new PlayOnTablePanel(),
                    QStringLiteral("lobby/PlayOnTablePanelView.qml"));
        ui.Register(PanelId::playHukumPanel, hukum = new PlayHukumPanel(),
                    QStringLiteral("lobby/PlayHukumPanelView.qml"));
        ui.Register(PanelId::gamePanel, game = new GamePanel(), QStringLiteral("table/GamePanelView.qml"));
    }
    ~LobbyFixture() { poll.reset(); }

    RecordingSocket* Root() const { return net.Root(); }
    RecordingSocket* Socket(const QString& nsp) const { return net.Socket(nsp); }

    static Json JoinResult(const QString& roomId)
    {
        return Json{{"roomId", roomId.toStdString()},
                    {"bootAmount", 100},
                    {"chaalLimit", 12800},
                    {"potLimit", 102400},
                    {"maxBlind", 4},
                    {"dealerPic", 2},
                    {"minBlind", 1},
                    {"tableSpeed", "slow"},
                    {"noOfPlayers", 5},
                    {"tableType", "hukum"},
                    {"tableLogo", "private"},
                    {"typeOfTable", "Private Table"},
                    {"tableNumber", "17"}};
    }

    // The connection is up (the root namespace reported "connect").
    void Connect() { Root()->Fire(QStringLiteral("connect")); }

    ConfirmationPopup* Dialog() { return ui.messagePopupPanel(); }
    bool DialogShows(const QString& text) { return Dialog()->IsShown() && Dialog()->txtMessage->text() == text; }
    // Taps "Yes" of the confirmation dialog shown; false when none asks.
    bool Confirm(const QString& question)
    {
        if (!DialogShows(question))
            return false;
        Dialog()->btnPositiveAction->tap();
        return true;
    }
    bool LoaderShows() const { return ui.loader()->IsShown(); }

    Clock clock;
    ApiFixture net;
    CardManager cards;
    SoundManager sound;
    UIManager ui;
    GlobalBroadcastManager broadcasts;
    LobbyPanel* lobby = nullptr;
    NoLimitTablePanel* noLimit = nullptr;
    CreatePrivateTable* privateTable = nullptr;
    PlayOnTablePanel* playOn = nullptr;
    PlayHukumPanel* hukum = nullptr;
    GamePanel* game = nullptr;
    std::unique_ptr<GlobalBackgroundEventManager> poll;
};
