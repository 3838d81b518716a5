#include "lobby/MiniGamesPanel.h"

#include "ui/Navigator.h"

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

void MiniGamesPanel::OpenGame(PanelId game)
{
    if (Navigator::OpenOrNotice(game))
        ClosePanel();
}

void MiniGamesPanel::OnMiniGameHighLowButtonTap()
{
    OpenGame(PanelId::highLowGame);
}
void MiniGamesPanel::OnMiniGameScratchCardButtonTap()
{
    OpenGame(PanelId::scratchCardGame);
}
void MiniGamesPanel::OnMiniGameLuckyDrawButtonTap()
{
    OpenGame(PanelId::luckyDrawGame);
}

void MiniGamesPanel::ClosePanel()
{
    MyExtension::Close(this);
}
