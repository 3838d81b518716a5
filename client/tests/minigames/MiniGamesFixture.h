/*
 * Sets up a lobby with the mini games registered in a UI manager, so that a test can play both the
 * player and the server. A test taps a panel's widgets, answers the recorded request on the game's
 * namespace, and moves the clock forward to let animations run. The small queries then tell what
 * the dialog, the loader and the flying-object layer show. Nothing is shown by the constructor;
 * the test shows the lobby or a game itself.
 */
#pragma once

#include "net/ApiFixture.h"

#include "art/CardManager.h"
#include "core/Clock.h"
#include "core/Constants.h"
#include "lobby/LobbyPanel.h"
#include "minigames/HighLowGame.h"
#include "minigames/LuckyDrawGame.h"
#include "minigames/ScratchCardGame.h"
#include "services/SoundManager.h"
#include "table/GamePanel.h"
#include "ui/TemplateStore.h"
#include "ui/UIManager.h"

#include <QStringList>

// The three mini games over the lobby, as the app registers them, on a scripted server: the own
// player "p1", the stepped clock, the flying-object layer's templates.
struct MiniGamesFixture : ScriptedServer<MiniGamesFixture>
{
    MiniGamesFixture()
    {
        // Advance moves in steps of 0.05 seconds, so the tests check a little before and a little
        // after a due time.
        clock.SetStepSeconds(0.05);
        ui.Register(PanelId::lobbyPanel, lobby = new LobbyPanel(), QStringLiteral("lobby/LobbyPanelView.qml"));
        ui.Register(PanelId::gamePanel, game = new GamePanel(), QStringLiteral("table/GamePanelView.qml"));
        ui.Register(PanelId::highLowGame, highLow = new HighLowGame(), QStringLiteral("minigames/HighLowGameView.qml"));
        ui.Register(PanelId::scratchCardGame, scratch = new ScratchCardGame(),
                    QStringLiteral("minigames/ScratchCardGameView.qml"));
        ui.Register(PanelId::luckyDrawGame, lucky = new LuckyDrawGame(),
                    QStringLiteral("minigames/LuckyDrawGameView.qml"));
    }

    RecordingSocket* Socket(const QString& nsp) const { return net.Socket(nsp); }

    ConfirmationPopup* Dialog() { return ui.messagePopupPanel(); }
    bool DialogShows(const QString& text) { return Dialog()->IsShown() && Dialog()->txtMessage->text() == text; }
    bool LoaderShown() { return ui.loader()->IsShown(); }
    // The flying objects of that name on the layer.
    int Flying(const QString& name)
    {
        int count = 0;
        for (int i = 0; i < ui.flyingLayer()->count(); ++i) {
            auto* object = ui.flyingLayer()->AtAs<FlyingObject>(i);
            // The node's path carries the template name, which tells bet chips from win chips on
            // the shared layer.
            if (object->node->path() == QStringLiteral("FlyingObject/") + name)
                ++count;
        }
        return count;
    }

    // Members are built in this order and destroyed in reverse, so the clock and the services
    // exist before the UI manager and outlast it.
    Clock clock;
    ApiFixture net;
    CardManager cards;
    SoundManager sound;
    TemplateStore templates;
    UIManager ui;
    // Plain pointers set during registration, for direct access; the fixture itself does not
    // delete them.
    LobbyPanel* lobby = nullptr;
    GamePanel* game = nullptr;
    HighLowGame* highLow = nullptr;
    ScratchCardGame* scratch = nullptr;
    LuckyDrawGame* lucky = nullptr;
};
