#pragma once

#include "ui/Panel.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>

// The table menu: back to the lobby, stand up, stand up in the next round and the rules.
// Leaving and standing up are the table's own, confirmation included.
class MenuPanel : public Panel
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("panels are created by the composition root")
    Q_PROPERTY(ButtonWidget* btnBackToLobby MEMBER btnBackToLobby CONSTANT)
    Q_PROPERTY(ButtonWidget* btnStandUp MEMBER btnStandUp CONSTANT)
    Q_PROPERTY(ButtonWidget* btnStandUpInNextRound MEMBER btnStandUpInNextRound CONSTANT)
    Q_PROPERTY(ButtonWidget* btnTableHelp MEMBER btnTableHelp CONSTANT)
    Q_PROPERTY(ButtonWidget* btnClose MEMBER btnClose CONSTANT)
public:
    explicit MenuPanel(QObject* parent = nullptr);

    ButtonWidget* btnBackToLobby;
    ButtonWidget* btnStandUp;
    ButtonWidget* btnStandUpInNextRound;
    ButtonWidget* btnTableHelp;
    ButtonWidget* btnClose;

    Q_INVOKABLE void OnBackToLobbyButtonTap();
    Q_INVOKABLE void OnStandUpButtonTap();
    Q_INVOKABLE void OnStandUpInNextRoundButtonTap();
    Q_INVOKABLE void OnTableHelpButtonTap();
    Q_INVOKABLE void OnCloseButtonTap();

protected:
    void OnShown() override;

private:
    // Follows the table: the menu's stand-up shows with the table's, and stand-up-in-next-round
    // stays non-interactable once the server accepted it. Done once, as soon as the table exists.
    void AttachToTable();

    bool m_attached = false;
};
