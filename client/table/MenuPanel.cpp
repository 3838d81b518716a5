/*
 * Builds the in-table menu and hands leaving and standing up over to the registered GamePanel. The
 * constructor and each showing both try to attach to the table, so the menu works whether the
 * table is registered before it or later. Once attached, the table's signals decide whether
 * standing up is offered and whether the next-round request can still be tapped.
 */
#include "table/MenuPanel.h"

#include "table/GamePanel.h"

#include "ui/Navigator.h"

MenuPanel::MenuPanel(QObject* parent)
    : Panel(parent)
{
    btnBackToLobby = MakeButton(QStringLiteral("btnBackToLobby"));
    btnStandUp = MakeButton(QStringLiteral("btnStandUp"));
    btnStandUpInNextRound = MakeButton(QStringLiteral("btnStandUpInNextRound"));
    btnTableHelp = MakeButton(QStringLiteral("btnTableHelp"));
    btnClose = MakeButton(QStringLiteral("btnClose"));

    btnBackToLobby->setLabel(QStringLiteral("Back to Lobby"));
    btnStandUp->setLabel(QStringLiteral("Stand Up"));
    btnStandUpInNextRound->setLabel(QStringLiteral("Stand Up in Next Round"));
    btnTableHelp->setLabel(QStringLiteral("How to Play"));
    btnStandUp->setVisible(false);

    btnBackToLobby->OnTap(this, &MenuPanel::OnBackToLobbyButtonTap);
    btnStandUp->OnTap(this, &MenuPanel::OnStandUpButtonTap);
    btnStandUpInNextRound->OnTap(this, &MenuPanel::OnStandUpInNextRoundButtonTap);
    btnTableHelp->OnTap(this, &MenuPanel::OnTableHelpButtonTap);
    btnClose->OnTap(this, &MenuPanel::OnCloseButtonTap);
    AttachToTable();
}

void MenuPanel::OnShown()
{
    AttachToTable();
}

void MenuPanel::AttachToTable()
{
    GamePanel* table = GamePanel::Registered();
    // Both attempts can find a table, so the flag keeps the signals from being connected twice.
    if (!table || m_attached)
        return;
    m_attached = true;
    auto follow = [this, table] {
        const bool offered = table->State().IsStandUpOffered();
        btnStandUp->setVisible(offered);
        // A new seat can ask again.
        if (!offered)
            btnStandUpInNextRound->setInteractable(true);
    };
    connect(&table->State(), &TableState::standUpOfferedChanged, this, follow);
    // The tap only passes the request on. The button is locked and the menu closed here, once the
    // acceptance arrives, so a request that is not accepted leaves the menu open.
    connect(table, &GamePanel::standUpInNextRoundAccepted, this, [this] {
        btnStandUpInNextRound->setInteractable(false);
        MyExtension::Close(this);
    });
    // The signal reports changes only, so the current state is applied once by hand.
    follow();
}

void MenuPanel::OnBackToLobbyButtonTap()
{
    MyExtension::Close(this);
    if (GamePanel* table = GamePanel::Registered())
        table->OnBackToLobbyButtonTap();
}

void MenuPanel::OnStandUpButtonTap()
{
    MyExtension::Close(this);
    if (GamePanel* table = GamePanel::Registered())
        table->OnStandUpButtonTap();
}

void MenuPanel::OnStandUpInNextRoundButtonTap()
{
    if (GamePanel* table = GamePanel::Registered())
        table->OnStandUpInNextRoundButtonTap();
}

void MenuPanel::OnTableHelpButtonTap()
{
    Navigator::Open(PanelId::tableHelpPanel);
    MyExtension::Close(this);
}

void MenuPanel::OnCloseButtonTap()
{
    MyExtension::Close(this);
}
