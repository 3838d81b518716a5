#pragma once

#include <QString>

namespace LobbyNavigation {

// Shows the registered panel of that field name and returns true; when the panel is not part of
// this build yet, shows "Currently, this feature is not available." and returns false.
bool OpenOrNotice(const QString& fieldName);

} // namespace LobbyNavigation
