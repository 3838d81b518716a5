/*
 * Listens for account-wide pushes on the default socket and turns them into dialogs, notices or
 * new balances. EnableBroadcasts registers the handlers and DisableBroadcasts drops them, with the
 * flag following along. A login elsewhere and maintenance both end in a dialog whose button quits
 * the application.
 */
#include "services/GlobalBroadcastManager.h"

#include "core/Constants.h"
#include "state/UserManager.h"
#include "ui/UIManager.h"

#include <QCoreApplication>

GlobalBroadcastManager::GlobalBroadcastManager(QObject* parent)
    : QObject(parent)
    , quitApplication([] { QCoreApplication::quit(); })
{ }

void GlobalBroadcastManager::EnableBroadcasts()
{
    using Constants::Events;
    isBroadcastEnable = true;
    // Clearing first keeps a repeated call from registering the handlers twice, which would show
    // each notice twice.
    m_handlers.Clear();
    NamespaceSocket* socket = APIManager::Instance()->defaultSocket();
    m_handlers.On(socket, Events::OnNewLogin, [this] { OnNewLoginReceived(); });
    m_handlers.On<MessageBroadcast>(socket, Events::OnMessage,
                                    [this](const MessageBroadcast& message) { OnMessage(message); });
    // The leading :: picks the record type, since inside this class the plain name means the
    // method.
    m_handlers.On<::OnPlayerChipsDiamondsUpdate>(
        socket, Events::OnPlayerChipsDiamondsUpdate,
        [this](const ::OnPlayerChipsDiamondsUpdate& update) { OnPlayerChipsDiamondsUpdate(update); });
    m_handlers.On(socket, Events::OnMaintenance, [this] { OnMaintenance(); });
    m_handlers.On<MessageBroadcast>(socket, Events::OnNotification,
                                    [this](const MessageBroadcast& message) { OnNotification(message); });
}

void GlobalBroadcastManager::DisableBroadcasts()
{
    isBroadcastEnable = false;
    m_handlers.Clear();
}

void GlobalBroadcastManager::OnNewLoginReceived()
{
    // The handlers go first, so that no later push acts while the closing dialog is up.
    DisableBroadcasts();
    UIManager* ui = UIManager::Instance();
    ui->DisableAllPanel();
    // The member is read when the button is pressed, so a replacement set in the meantime is the
    // one that runs.
    ui->DisplayMessagePanel(OtherDeviceLoginText, [this] { quitApplication(); });
}

void GlobalBroadcastManager::OnMaintenance()
{
    // Unlike a login elsewhere, this leaves the panels and the handlers in place.
    UIManager::Instance()->DisplayCustomMessagePanel(MaintenanceText, [this] { quitApplication(); });
}

void GlobalBroadcastManager::OnMessage(const MessageBroadcast& message)
{
    UIManager::Instance()->ShowNotification(message.message);
}

void GlobalBroadcastManager::OnNotification(const MessageBroadcast& message)
{
    OnMessage(message);
}

void GlobalBroadcastManager::OnPlayerChipsDiamondsUpdate(const ::OnPlayerChipsDiamondsUpdate& update)
{
    UserManager* user = UserManager::Instance();
    // An update for another player is ignored. For this one the amounts are passed on as the new
    // balances, not added to the old.
    if (update.playerId != user->PlayerId())
        return;
    user->SetChips(update.chips);
    user->SetDiamonds(update.diamonds);
}
