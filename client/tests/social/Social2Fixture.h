/*
 * Builds the test world for the profile, report and send-chips tests on top of the lobby's. The
 * constructor creates each panel, registers it under its id with its view, and connects last, when
 * the panels are already in place. Tests then reach the panels through the stored pointers and
 * answer requests with the profile builder.
 */
#pragma once

#include "lobby/LobbyFixture.h"

#include "social/OtherPlayerProfile.h"
#include "social/PlayerProfile.h"
#include "social/ReportUserPanel.h"
#include "social/SendChipsPanel.h"
#include "table/ChatPanel.h"

// The lobby's world (scripted server, own player "p1" at "room9", the table screen and its chat)
// with the profile, report and send-chips panels registered as the app registers them.
struct Social2Fixture : LobbyFixture
{
    Social2Fixture()
    {
        // The assignment inside the call creates the panel and keeps its pointer in one step. The
        // fixture has no delete for these panels.
        ui.Register(PanelId::chatPanel, chat = new ChatPanel(), QStringLiteral("table/ChatPanelView.qml"));
        ui.Register(PanelId::playerProfile, own = new PlayerProfile(), QStringLiteral("social/PlayerProfileView.qml"));
        ui.Register(PanelId::otherPlayerProfile, other = new OtherPlayerProfile(),
                    QStringLiteral("social/OtherPlayerProfileView.qml"));
        ui.Register(PanelId::reportUserPanel, report = new ReportUserPanel(),
                    QStringLiteral("social/ReportUserPanelView.qml"));
        ui.Register(PanelId::sendChipsPanel, sendChips = new SendChipsPanel(),
                    QStringLiteral("social/SendChipsPanelView.qml"));
        Connect();
    }

    // A "GetPlayerProfile" result of the player `id`.
    static Json Profile(const std::string& id, int xpLevel = 12, const Json& bestHand = Json::array({"AS", "KD", "QC"}),
                        bool isBlock = true, bool addBuddy = true)
    {
        // The texts follow the id: "p2" gives "userp2", "Name p2" and "Up2". The amounts are
        // fixed, so tests can compare with known numbers, and bestHand is plain Json so that a
        // test can pass something other than a card list.
        return Json{{"username", "user" + id}, {"name", "Name " + id}, {"playerId", id},
                    {"userId", "U" + id},      {"chips", 1250000},     {"diamonds", 42},
                    {"friendsCount", 3},       {"xpLevel", xpLevel},   {"bestHand", bestHand},
                    {"gamePlayed", 120},       {"gameWon", 37},        {"biggestChipsWon", 250000},
                    {"highestChipWon", 98000}, {"isBlock", isBlock},   {"addBuddy", addBuddy},
                    {"buddyType", ""},         {"fbPlayerId", ""},     {"profilePictureType", "avatar"},
                    {"profilePictureUrl", ""}, {"avatarId", 2}};
    }

    ChatPanel* chat = nullptr;
    PlayerProfile* own = nullptr;
    OtherPlayerProfile* other = nullptr;
    ReportUserPanel* report = nullptr;
    SendChipsPanel* sendChips = nullptr;
};
