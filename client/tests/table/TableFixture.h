/*
 * Puts a GamePanel on top of a socket that records what is sent, so a test plays the server by
 * hand. Push hands an event record to the handlers registered on the socket, while Answer calls
 * the reply callback stored with a request the panel has sent. Time moves only when a test
 * advances the clock, so waits and animations are checked without real delays. The panel starts
 * hidden, and a test calls Show on it before pushing events.
 */
#pragma once

#include "net/ApiFixture.h"

#include "art/CardManager.h"
#include "core/Clock.h"
#include "table/GamePanel.h"
#include "table/PlayerPanel.h"
#include "table/TeenPattiPlayer.h"
#include "ui/UIManager.h"

#include <QStringList>

// A table screen over a scripted game namespace "/teen_patti_1": the own player is "p1" at
// table "room9"; the clock is stepped by hand.
struct TableFixture
{
    explicit TableFixture(int noOfPlayer = 7)
    {
        // Fine steps matter to tests that look just before and just after a change, such as 0.09 s
        // and 0.11 s in openCardsSequence.
        clock.SetStepSeconds(0.01);
        net.table.SetNoOfPlayer(noOfPlayer);
        net.table.SetTableNumberString(QStringLiteral("42"));
        net.table.SetTableLogo(QStringLiteral("normal"));
        net.api->SetGameSocket(QStringLiteral("teen_patti_1"));
        game = new GamePanel();
        ui.Register(PanelId::gamePanel, game, QStringLiteral("table/GamePanelView.qml"));
    }

    RecordingSocket* Socket() const { return net.Socket(QStringLiteral("/teen_patti_1")); }

    // A player entry of "OnPlayerInfoList".
    static Json Player(const QString& id, int seat, const QString& status = QStringLiteral("waiting"))
    {
        return Json{{"id", id.toStdString()},
                    {"status", status.toStdString()},
                    {"playerName", ("Player " + id).toStdString()},
                    {"chips", 5000},
                    {"seatIndex", seat},
                    {"profilePictureType", "avatar"},
                    {"avatarId", 1}};
    }
    void PushPlayers(const Json& players, const QString& roomId = QStringLiteral("room9"))
    {
        Push(QStringLiteral("OnPlayerInfoList"), Json{{"roomId", roomId.toStdString()}, {"result", players}});
    }
    void Push(const QString& event, const Json& record) { Socket()->Fire(event, Json::array({record})); }

    // Answers the last request of that name.
    bool Answer(const QString& event, const QString& status, const QString& message = {})
    {
        RecordingSocket* socket = Socket();
        // Searches from the newest request back, so when a name was sent twice the later one is
        // answered. Requests sent without a callback are passed over, and false means none was
        // found.
        for (auto it = socket->emitted.rbegin(); it != socket->emitted.rend(); ++it) {
            if (it->event == event && it->ack) {
                // Copied out before the call, because the callback may send another request and so
                // change the list being walked.
                auto ack = it->ack;
                ack(Json::array({Json{{"status", status.toStdString()}, {"message", message.toStdString()}}}));
                return true;
            }
        }
        return false;
    }
    // Counts over the life of the socket, not since the last Show.
    int Sent(const QString& event) const { return static_cast<int>(Socket()->EmittedEvents().count(event)); }

    PlayerPanel* Slot(int slot) const { return game->playerPanel.at(slot); }
    TeenPattiPlayer* Seat(int slot) const { return Slot(slot)->teenPattiPlayer; }
    ConfirmationPopup* Dialog() { return ui.messagePopupPanel(); }

    Clock clock;
    ApiFixture net;
    CardManager cards;
    UIManager ui;
    GamePanel* game = nullptr;
};
