/*
 * Turns the connection's signals into a loader or a question to the player. A reconnection shows
 * the loader, a renewed registration hides it, and a failure opens the dialog. The handlers share
 * m_dialogGeneration, which keeps repeated failures of one connection from stacking dialogs.
 */
#include "shell/ConnectionDialogs.h"

#include "core/Constants.h"
#include "net/APIManager.h"
#include "ui/DialogHost.h"

ConnectionDialogs::ConnectionDialogs(APIManager& connection, DialogHost& dialogs, std::function<void()> quitApplication,
                                     QObject* parent)
    : QObject(parent)
    , m_connection(connection)
    , m_dialogs(dialogs)
    , m_quitApplication(std::move(quitApplication))
{
    connect(&m_connection, &ServerConnection::reconnecting, this, &ConnectionDialogs::OnReconnecting);
    connect(&m_connection, &ServerConnection::failed, this, &ConnectionDialogs::OnFailed);
    // Clears the mark, so a later failure of the same connection can ask again.
    connect(&m_connection, &ServerConnection::connected, this, [this] { m_dialogGeneration = 0; });
    connect(&m_connection, &APIManager::registrationRenewed, this, [this] { m_dialogs.HideLoader(); });
}

void ConnectionDialogs::OnReconnecting()
{
    if (!m_dialogs.IsPanelShown(PanelId::loadingPanel))
        m_dialogs.DisplayLoader(Constants::Message::PleaseWait);
}

// The loader of a reconnection stays under the dialog, until the registration is answered.
void ConnectionDialogs::OnFailed()
{
    const quint64 generation = m_connection.ConnectionGeneration();
    // With the dialog for generation 3 open, another failure of generation 3 stops here, while one
    // of generation 4 asks anew.
    if (m_dialogGeneration == generation)
        return;
    m_dialogGeneration = generation;
    m_dialogs.DisplayConfirmationPanel(
        QStringLiteral("Failed to establish connection with server"), QStringLiteral("Re-connect"),
        QStringLiteral("Exit Game"),
        [this, generation] {
            // Cleared before Reconnect, so a new failure is not taken for the one just answered.
            m_dialogGeneration = 0;
            // A connection made since (another server picked) is left alone.
            if (generation == m_connection.ConnectionGeneration())
                m_connection.Reconnect();
        },
        [this] { m_quitApplication(); });
}
