/*
 * Offers the mini games and leads to the chosen one. Each game button passes a fixed field name to
 * OpenGame, which looks the panel up through LobbyNavigation and closes the chooser only when a
 * game was really opened.
 */
#include "lobby/MiniGamesPanel.h"

#include "lobby/LobbyNavigation.h"

MiniGamesPanel::MiniGamesPanel(QObject* parent)
    : Panel(parent)
{
    btnMiniGameHighLow = MakeButton(QStringLiteral("btnMiniGameHighLow"));
    btnMiniGameScratchCard = MakeButton(QStringLiteral("btnMiniGameScratchCard"));
    btnMiniGameLuckyDraw = MakeButton(QStringLiteral("btnMiniGameLuckyDraw"));
    btnClosePanel = MakeButton(QStringLiteral("btnClosePanel"));
    btnMiniGameHighLow->setLabel(QStringLiteral("High - Low"));
    btnMiniGameScratchCard->setLabel(QStringLiteral("Scratch Card"));
    btnMiniGameLuckyDraw->setLabel(QStringLiteral("Lucky Draw"));

    btnMiniGameHighLow->OnTap(this, &MiniGamesPanel::OnMiniGameHighLowButtonTap);
    btnMiniGameScratchCard->OnTap(this, &MiniGamesPanel::OnMiniGameScratchCardButtonTap);
    btnMiniGameLuckyDraw->OnTap(this, &MiniGamesPanel::OnMiniGameLuckyDrawButtonTap);
    btnClosePanel->OnTap(this, &MiniGamesPanel::ClosePanel);
}

// When no panel has that name, the player sees the notice and the chooser stays open for another
// choice.
void MiniGamesPanel::OpenGame(const QString& fieldName)
{
    if (LobbyNavigation::OpenOrNotice(fieldName))
        ClosePanel();
}

void MiniGamesPanel::OnMiniGameHighLowButtonTap()
{
    // The name is a lookup key and must match the registered field name exactly; a misspelling
    // still compiles and ends in the notice.
    OpenGame(QStringLiteral("highLowGame"));
}
void MiniGamesPanel::OnMiniGameScratchCardButtonTap()
{
    OpenGame(QStringLiteral("scratchCardGame"));
}
void MiniGamesPanel::OnMiniGameLuckyDrawButtonTap()
{
    OpenGame(QStringLiteral("luckyDrawGame"));
}

void MiniGamesPanel::ClosePanel()
{
    MyExtension::Close(this);
}
