/*
 * Looks a panel up by field name and opens it, so lobby buttons can share one fallback notice when
 * the lookup finds nothing.
 */
#include "LobbyNavigation.h"

#include "app/Constants.h"
#include "app/Panel.h"
#include "app/UIManager.h"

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
