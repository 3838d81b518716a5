/*
 * Reads the blind toggle and joins a hukum table accordingly. The toggle itself holds the choice,
 * and nothing here resets it.
 */
#include "lobby/PlayHukumPanel.h"

#include "lobby/TableJoin.h"

PlayHukumPanel::PlayHukumPanel(QObject* parent)
    : Panel(parent)
{
    toggleBlind = MakeToggle(QStringLiteral("toggleBlind"));
    toggleBlind->setLabel(QStringLiteral("Blind table"));
    btnPlay = MakeButton(QStringLiteral("btnPlay"));
    btnPlay->setLabel(QStringLiteral("Play"));
    btnClosePanel = MakeButton(QStringLiteral("btnClosePanel"));
    btnPlay->OnTap(this, &PlayHukumPanel::OnPlayButtonTap);
    btnClosePanel->OnTap(this, &PlayHukumPanel::ClosePanel);
}

void PlayHukumPanel::OnPlayButtonTap()
{
    // Read once at the tap and captured by value, so moving the toggle while the join is under way
    // does not change the request.
    const bool blind = toggleBlind->checked();
    TableJoin::Enter(
        this, QStringLiteral("hukum"),
        [blind] { return APIManager::Instance()->table().JoinRoom(QStringLiteral("hukum"), blind); },
        [] { TableJoin::ShowTable(PanelId::playHukumPanel); });
}

void PlayHukumPanel::ClosePanel()
{
    MyExtension::Close(this);
}
