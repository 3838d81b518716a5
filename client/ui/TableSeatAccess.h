#pragma once

#include <QString>

// What the social panels ask of the table screen, reached through the navigator: whether the own
// player sits at a seat now.
class OwnSeatQuery
{
public:
    virtual ~OwnSeatQuery() = default;
    virtual bool IsOwnPlayerSeated() const = 0;
};

// The private chat of the table chat with one player.
class PrivateChatOpener
{
public:
    virtual ~PrivateChatOpener() = default;
    virtual void OpenPrivateChatPanel(const QString& senderPlayerId) = 0;
};
