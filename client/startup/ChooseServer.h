#pragma once

#include "ui/Panel.h"

#include <QList>

// The server chooser of staging builds: shown first; nothing connects and no request goes out
// until a server is picked.
class ChooseServer : public Panel
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("panels are created by the composition root")
    Q_PROPERTY(NodeWidget* selServer MEMBER selServer CONSTANT)
    Q_PROPERTY(QList<ButtonWidget*> serverButtons MEMBER serverButtons CONSTANT)
public:
    explicit ChooseServer(QObject* parent = nullptr);

    NodeWidget* selServer;
    // One button per server, in the order of their indices (Live, Staging, Local, NewLive).
    QList<ButtonWidget*> serverButtons;

    Q_INVOKABLE void SelectServer(int serverIndex);

protected:
    void OnShown() override;
};
