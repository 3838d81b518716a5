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
struct MiniGamesFixture
{
    MiniGamesFixture()
    {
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

    // The payloads of the requests of that name sent on the namespace, oldest first.
    QList<Json> Payloads(const QString& event, const QString& nsp) const
    {
        QList<Json> payloads;
        if (const RecordingSocket* socket = Socket(nsp)) {
            for (const RecordingSocket::Emitted& e : socket->emitted) {
                if (e.event == event)
                    payloads.append(e.args.empty() ? Json() : e.args.front());
            }
        }
        return payloads;
    }
    int Sent(const QString& event, const QString& nsp) const { return static_cast<int>(Payloads(event, nsp).size()); }
    Json LastPayload(const QString& event, const QString& nsp) const
    {
        const QList<Json> all = Payloads(event, nsp);
        return all.isEmpty() ? Json() : all.back();
    }

    // Answers the oldest unanswered request of that name on the namespace; false when there is none.
    bool Answer(const QString& event, const Json& envelope, const QString& nsp)
    {
        RecordingSocket* socket = Socket(nsp);
        if (!socket)
            return false;
        for (RecordingSocket::Emitted& e : socket->emitted) {
            if (e.event == event && e.ack) {
                auto ack = std::move(e.ack);
                e.ack = {};
                ack(Json::array({envelope}));
                return true;
            }
        }
        return false;
    }
    bool Succeed(const QString& event, const Json& result, const QString& nsp, const std::string& message = "")
    {
        return Answer(event, Json{{"status", "success"}, {"message", message}, {"result", result}}, nsp);
    }
    bool Fail(const QString& event, const QString& message, const QString& nsp)
    {
        return Answer(event, Json{{"status", "fail"}, {"message", message.toStdString()}, {"result", ""}}, nsp);
    }

    ConfirmationPopup* Dialog() { return ui.messagePopupPanel(); }
    bool DialogShows(const QString& text) { return Dialog()->IsShown() && Dialog()->txtMessage->text() == text; }
    bool LoaderShown() { return ui.loader()->IsShown(); }
    // The flying objects of that name on the layer.
    int Flying(const QString& name)
    {
        int count = 0;
        for (int i = 0; i < ui.flyingLayer()->count(); ++i) {
            auto* object = ui.flyingLayer()->AtAs<FlyingObject>(i);
            if (object->node->path() == QStringLiteral("FlyingObject/") + name)
                ++count;
        }
        return count;
    }

    Clock clock;
    ApiFixture net;
    CardManager cards;
    SoundManager sound;
    TemplateStore templates;
    UIManager ui;
    LobbyPanel* lobby = nullptr;
    GamePanel* game = nullptr;
    HighLowGame* highLow = nullptr;
    ScratchCardGame* scratch = nullptr;
    LuckyDrawGame* lucky = nullptr;
};
