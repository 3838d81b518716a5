/*
 * Turns a panel's field name into an opened panel or a notice, and its result tells the caller
 * which of the two happened.
 */
#include "lobby/LobbyNavigation.h"

#include "core/Constants.h"
#include "ui/Panel.h"
#include "ui/UIManager.h"

namespace LobbyNavigation {

bool OpenOrNotice(const QString& fieldName)
{
    UIManager* ui = UIManager::Instance();
    if (Panel* panel = ui->GetPanel(fieldName)) {
        MyExtension::Open(panel);
        return true;
    }
    ui->DisplayMessagePanel(Constants::Message::FeatureNotAvailable);
    return false;
}

} // namespace LobbyNavigation
