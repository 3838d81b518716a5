/*
 * Builds the test world for the buddy, notification, invite and personal chat tests on top of the
 * lobby's. The constructor sets the own user id, registers the panels and connects last, when they
 * are all in place. The static builders shape the server's buddy answers, which tests feed back
 * through the fixture.
 */
#pragma once

#include "lobby/LobbyFixture.h"

#include "social/BuddiesPanel.h"
#include "social/InviteBuddiesPanel.h"
#include "social/NotificationPanel.h"
#include "social/PersonalChatPanel.h"

// The lobby's world (scripted server, own player "p1" at "room9", the table screen) with the
// social panels registered as the app registers them. The own id shown on profiles is "U1".
struct SocialFixture : LobbyFixture
{
    SocialFixture()
    {
        // Differs from the player id "p1": requests carry "p1", while the buddy search compares
        // its text with "U1".
        net.user.SetUserId(QStringLiteral("U1"));
        ui.Register(PanelId::buddiesPanel, buddies = new BuddiesPanel(), QStringLiteral("social/BuddiesPanelView.qml"));
        ui.Register(PanelId::notificationPanel, notifications = new NotificationPanel(),
                    QStringLiteral("social/NotificationPanelView.qml"));
        ui.Register(PanelId::inviteBuddiesPanel, invite = new InviteBuddiesPanel(),
                    QStringLiteral("social/InviteBuddiesPanelView.qml"));
        ui.Register(PanelId::personalChatPanel, chat = new PersonalChatPanel(),
                    QStringLiteral("social/PersonalChatPanelView.qml"));
        Connect();
    }

    // One player of a buddy list.
    static Json Buddy(const std::string& id, const std::string& buddyType, const std::string& status,
                      const std::string& roomId = "", const std::string& isAlreadyBuddy = "false")
    {
        // isAlreadyBuddy is sent as text, not as a boolean, so tests can try spellings such as
        // "True". The namespace follows the room: with "room5" it is "teen_patti_2", and without a
        // room both are empty, which stands for a buddy at no table.
        return Json{{"playerId", id},
                    {"name", "Name " + id},
                    {"xpLevel", 7},
                    {"chips", 125000},
                    {"buddyType", buddyType},
                    {"status", status},
                    {"fbPlayerId", ""},
                    {"profilePictureType", "avatar"},
                    {"profilePictureUrl", ""},
                    {"avatarId", 1},
                    {"isAlreadyBuddy", isAlreadyBuddy},
                    {"room", {{"roomId", roomId}, {"namespaceString", roomId.empty() ? "" : "teen_patti_2"}}}};
    }
    // A search is answered in this same shape, so the wrapper serves both the lists and the
    // search.
    static Json Buddies(const Json& list) { return Json{{"buddies", list}}; }

    // Null until the constructor body fills them, since these initialisers run before it.
    BuddiesPanel* buddies = nullptr;
    NotificationPanel* notifications = nullptr;
    InviteBuddiesPanel* invite = nullptr;
    PersonalChatPanel* chat = nullptr;
};
