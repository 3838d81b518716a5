/*
 * Switches between three child panels, of which at most one is shown with its highlight. Each tab
 * button goes through OpenTab, which first hides everything with HideTabs and then shows its own
 * pair. Showing the panel opens the first tab, and hiding it hides the tabs too.
 */
#include "minigames/LuckyDrawGame.h"

LuckyDrawGame::LuckyDrawGame(QObject* parent)
    : Panel(parent)
{
    btnMyCards = MakeButton(QStringLiteral("btnMyCards"));
    btnBuyCards = MakeButton(QStringLiteral("btnBuyCards"));
    btnWinner = MakeButton(QStringLiteral("btnWinner"));
    imgMyCardsHighlight = MakeImage(QStringLiteral("imgMyCardsHighlight"));
    imgBuyCardsHighlight = MakeImage(QStringLiteral("imgBuyCardsHighlight"));
    imgWinnerHighlight = MakeImage(QStringLiteral("imgWinnerHighlight"));
    btnClose = MakeButton(QStringLiteral("btnClose"));
    // The tabs are built here once and then only shown and hidden, so they keep their widgets
    // between openings.
    luckyDrawMyCardsPanel = new LuckyDrawMyCardsPanel(this);
    luckyDrawBuyCardPanel = new LuckyDrawBuyCardPanel(this);
    luckyDrawWinnerPanel = new LuckyDrawWinnerPanel(this);

    btnMyCards->setLabel(QStringLiteral("My Cards"));
    btnBuyCards->setLabel(QStringLiteral("Take a Card"));
    btnWinner->setLabel(QStringLiteral("Winners"));
    for (ImageWidget* highlight : {imgMyCardsHighlight, imgBuyCardsHighlight, imgWinnerHighlight})
        highlight->setVisible(false);

    btnMyCards->OnTap(this, &LuckyDrawGame::OnMyCardsButtonTap);
    btnBuyCards->OnTap(this, &LuckyDrawGame::OnBuyCardsButtonTap);
    btnWinner->OnTap(this, &LuckyDrawGame::OnWinnerButtonTap);
    btnClose->OnTap(this, &LuckyDrawGame::ClosePanel);
}

void LuckyDrawGame::OnShown()
{
    OnMyCardsButtonTap();
}

void LuckyDrawGame::OnHidden()
{
    // The tabs are panels of their own, so they are hidden along with this one, and the next
    // showing starts from a clean state.
    HideTabs();
}

void LuckyDrawGame::HideTabs()
{
    luckyDrawMyCardsPanel->Hide();
    luckyDrawBuyCardPanel->Hide();
    luckyDrawWinnerPanel->Hide();
    for (ImageWidget* highlight : {imgMyCardsHighlight, imgBuyCardsHighlight, imgWinnerHighlight})
        highlight->setVisible(false);
}

void LuckyDrawGame::OpenTab(Panel* tab, ImageWidget* highlight)
{
    // Hiding comes first so that two tabs are never open together. A tap on the tab already open
    // hides it and shows it again.
    HideTabs();
    highlight->setVisible(true);
    tab->Show();
}

void LuckyDrawGame::OnMyCardsButtonTap()
{
    OpenTab(luckyDrawMyCardsPanel, imgMyCardsHighlight);
}

void LuckyDrawGame::OnBuyCardsButtonTap()
{
    OpenTab(luckyDrawBuyCardPanel, imgBuyCardsHighlight);
}

void LuckyDrawGame::OnWinnerButtonTap()
{
    OpenTab(luckyDrawWinnerPanel, imgWinnerHighlight);
}

void LuckyDrawGame::ClosePanel()
{
    MyExtension::Close(this);
}
