/*
 * Sets up the scripted table screen together with seven of its pop-up panels and gives tests short
 * ways to inspect the result. A test seats players with one pushed list, triggers taps or server
 * events, then reads the recorded requests, the flying objects or the panels' widgets. SlotCentre
 * works only for players already seated, so SeatPlayers has to come first.
 */
#pragma once

#include "table/TableFixture.h"

#include "services/SharingManager.h"
#include "services/SoundManager.h"
#include "state/SettingsStore.h"
#include "table/ChangeDealerPanel.h"
#include "table/ChatPanel.h"
#include "table/GameSettingPanel.h"
#include "table/GiftRowObject.h"
#include "table/GiftStorePanel.h"
#include "table/MenuPanel.h"
#include "table/TableHelpPanel.h"
#include "table/TableInfoPanel.h"
#include "ui/TemplateStore.h"

#include <QTemporaryDir>

// The table fixture with the table's pop-ups registered as the app registers them, and the
// objects their flights and switches use.
struct ExtrasFixture : TableFixture
{
    explicit ExtrasFixture(int noOfPlayer = 7)
        : TableFixture(noOfPlayer)
    {
        // The members below are constructed before this body runs, so the settings store, sound
        // manager and template store already exist when the panels are made.
        dealer = new ChangeDealerPanel();
        chat = new ChatPanel();
        gifts = new GiftStorePanel();
        info = new TableInfoPanel();
        settings = new GameSettingPanel();
        menu = new MenuPanel();
        help = new TableHelpPanel();
        ui.Register(QStringLiteral("changeDealerPanel"), dealer, QStringLiteral("table/ChangeDealerPanelView.qml"));
        ui.Register(QStringLiteral("chatPanel"), chat, QStringLiteral("table/ChatPanelView.qml"));
        ui.Register(QStringLiteral("giftStorePanel"), gifts, QStringLiteral("table/GiftStorePanelView.qml"));
        ui.Register(QStringLiteral("tableInfoPanel"), info, QStringLiteral("table/TableInfoPanelView.qml"));
        ui.Register(QStringLiteral("gameSettingPanel"), settings, QStringLiteral("table/GameSettingPanelView.qml"));
        ui.Register(QStringLiteral("menuPanel"), menu, QStringLiteral("table/MenuPanelView.qml"));
        ui.Register(QStringLiteral("tableHelpPanel"), help, QStringLiteral("table/TableHelpPanelView.qml"));
    }

    // The table shown with the own player "p1" at server seat 0 and others at `others` seats
    // ("s<seat>").
    void SeatPlayers(const QList<int>& others)
    {
        game->Show();
        // Seat 0 is taken by the own player, so `others` must not contain 0.
        Json players = Json::array({Player(QStringLiteral("p1"), 0)});
        for (int seat : others)
            players.push_back(Player(QStringLiteral("s%1").arg(seat), seat));
        PushPlayers(players);
    }

    // Searches from the newest emit backwards, so a repeated event gives its latest arguments. An
    // event that was never sent gives an empty Json.
    Json LastSent(const QString& event) const
    {
        const RecordingSocket* socket = Socket();
        for (auto it = socket->emitted.rbegin(); it != socket->emitted.rend(); ++it) {
            if (it->event == event)
                return it->args;
        }
        return {};
    }

    // Keeps the layer's order and skips entries that are not flying objects.
    QList<FlyingObject*> Flying(const QString& name)
    {
        QList<FlyingObject*> found;
        for (int i = 0; i < ui.flyingLayer()->count(); ++i) {
            auto* object = ui.flyingLayer()->AtAs<FlyingObject>(i);
            if (object && object->node->name() == name)
                found.append(object);
        }
        return found;
    }

    // The player must be seated, as the index is used unchecked.
    QPointF SlotCentre(const QString& playerId) const
    {
        return game->playerPanel.at(game->GetTeenPattiPlayerIndex(playerId))->transformPlayerPanel->position();
    }

    // Declared before the store, which takes its path; destruction runs in reverse, so the
    // directory outlasts the store.
    QTemporaryDir configDir;
    SettingsStore store{configDir.path()};
    SoundManager sound;
    TemplateStore templates;
    ChangeDealerPanel* dealer = nullptr;
    ChatPanel* chat = nullptr;
    GiftStorePanel* gifts = nullptr;
    TableInfoPanel* info = nullptr;
    GameSettingPanel* settings = nullptr;
    MenuPanel* menu = nullptr;
    TableHelpPanel* help = nullptr;
};
