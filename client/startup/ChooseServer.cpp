/*
 * Offers one button per server; a tap stores the chosen server in APIManager, brings up the
 * loading panel and starts the socket connection.
 */
#include "startup/ChooseServer.h"

#include "ui/UIManager.h"

#include "net/APIManager.h"
#include "net/Addresses.h"

ChooseServer::ChooseServer(QObject* parent)
    : Panel(parent)
{
    selServer = MakeNode(QStringLiteral("selServer"));
    // A label's position is the index handed to ServerFromIndex, so the order here must match it.
    const QStringList labels = {QStringLiteral("Live"), QStringLiteral("Staging"), QStringLiteral("Local"),
                                QStringLiteral("New Live")};
    for (int index = 0; index < labels.size(); ++index) {
        ButtonWidget* button = MakeButton(QStringLiteral("btnSelectServer"));
        button->SetIndex(index);
        button->setLabel(labels.at(index));
        button->OnTap(this, [this, index] { SelectServer(index); });
        serverButtons.append(button);
    }
}

void ChooseServer::OnShown()
{
    selServer->setVisible(true);
}

void ChooseServer::SelectServer(int serverIndex)
{
    APIManager* api = APIManager::Instance();
    // Set before OnConnectSocket, so that the connection starts with the picked server.
    api->server = ServerFromIndex(serverIndex);
    selServer->setVisible(false);
    MyExtension::Open(UIManager::Instance()->GetPanel(QStringLiteral("loadingPanel")));
    api->OnConnectSocket();
}
