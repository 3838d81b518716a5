#pragma once

#include <QObject>
#include <QString>

#include <functional>

class DialogHost;
class APIManager;

// What the player sees of the connection's life: the loader while it reconnects (not over the
// start-up loading screen) until the server has the socket registered again, and after a failed
// cycle one confirmation dialog, "Re-connect" (a new cycle) or "Exit Game".
class ConnectionDialogs : public QObject
{
    Q_OBJECT
public:
    ConnectionDialogs(APIManager& connection, DialogHost& dialogs, std::function<void()> quitApplication,
                      QObject* parent = nullptr);

private:
    void OnReconnecting();
    void OnFailed();

    APIManager& m_connection;
    DialogHost& m_dialogs;
    std::function<void()> m_quitApplication;
    // The connection generation whose failed cycle the dialog shows; 0 while none is shown.
    quint64 m_dialogGeneration = 0;
};
