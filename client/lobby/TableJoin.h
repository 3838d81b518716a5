#pragma once

#include "net/APIManager.h"
#include "ui/Navigator.h"

#include <QObject>
#include <QString>

#include <functional>
#include <optional>

// Entering a table in two steps: "LobbyAction" of a kind of table ("quick_play", "no_limit",
// "hukum", "play_on", "private") names the game namespace; the table socket is pointed at it and
// the join (or create) request goes there. The loader covers both steps; a refusal at either
// step hides it and shows the server's message, and nothing else changes (a refused
// "LobbyAction" leaves the table socket as it was). A successful join fills the table state and
// then calls `joined`, which hides the panels that led there and shows the table.
namespace TableJoin {

// Sends the join request of the chosen kind on the table socket.
using JoinRequest = std::function<PendingAnswer<JoinRoomResponse>()>;

// Nothing is done with an answer that arrives after `owner` is gone.
void Enter(QObject* owner, const QString& type, JoinRequest join, std::function<void()> joined);

// Hides the lobby and `panelToHide` (when given) and shows the table screen.
void ShowTable(std::optional<PanelId> panelToHide = std::nullopt);

} // namespace TableJoin
