/*
 * Declares the panel that holds the three tabs and the buttons and highlights that choose between
 * them. The view reads the widgets and tabs through constant properties, so the pointers are set
 * in the constructor and must not be replaced later: no signal would tell the view.
 */
#pragma once

#include "minigames/LuckyDrawBuyCardPanel.h"
#include "minigames/LuckyDrawMyCardsPanel.h"
#include "minigames/LuckyDrawWinnerPanel.h"
#include "ui/Panel.h"

// The lucky draw over the lobby: three tabs, my cards, take a card and winners; each tab loads
// from the server every time it is opened. Showing the panel opens my cards.
class LuckyDrawGame : public Panel
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("panels are created by the composition root")
    Q_PROPERTY(ButtonWidget* btnMyCards MEMBER btnMyCards CONSTANT)
    Q_PROPERTY(ButtonWidget* btnBuyCards MEMBER btnBuyCards CONSTANT)
    Q_PROPERTY(ButtonWidget* btnWinner MEMBER btnWinner CONSTANT)
    Q_PROPERTY(ImageWidget* imgMyCardsHighlight MEMBER imgMyCardsHighlight CONSTANT)
    Q_PROPERTY(ImageWidget* imgBuyCardsHighlight MEMBER imgBuyCardsHighlight CONSTANT)
    Q_PROPERTY(ImageWidget* imgWinnerHighlight MEMBER imgWinnerHighlight CONSTANT)
    Q_PROPERTY(ButtonWidget* btnClose MEMBER btnClose CONSTANT)
    Q_PROPERTY(LuckyDrawMyCardsPanel* luckyDrawMyCardsPanel MEMBER luckyDrawMyCardsPanel CONSTANT)
    Q_PROPERTY(LuckyDrawBuyCardPanel* luckyDrawBuyCardPanel MEMBER luckyDrawBuyCardPanel CONSTANT)
    Q_PROPERTY(LuckyDrawWinnerPanel* luckyDrawWinnerPanel MEMBER luckyDrawWinnerPanel CONSTANT)
public:
    explicit LuckyDrawGame(QObject* parent = nullptr);

    ButtonWidget* btnMyCards;
    ButtonWidget* btnBuyCards;
    ButtonWidget* btnWinner;
    ImageWidget* imgMyCardsHighlight;
    ImageWidget* imgBuyCardsHighlight;
    ImageWidget* imgWinnerHighlight;
    ButtonWidget* btnClose;
    // Created with this panel as their parent, and used by OpenTab and HideTabs without a null
    // check.
    LuckyDrawMyCardsPanel* luckyDrawMyCardsPanel;
    LuckyDrawBuyCardPanel* luckyDrawBuyCardPanel;
    LuckyDrawWinnerPanel* luckyDrawWinnerPanel;

    Q_INVOKABLE void OnMyCardsButtonTap();
    Q_INVOKABLE void OnBuyCardsButtonTap();
    Q_INVOKABLE void OnWinnerButtonTap();
    Q_INVOKABLE void ClosePanel();

protected:
    void OnShown() override;
    void OnHidden() override;

private:
    // The tab and the highlight must belong together, since nothing checks the pair; the three tap
    // handlers are where they are matched.
    void OpenTab(Panel* tab, ImageWidget* highlight);
    // Leaves no tab shown and no highlight lit, which is also the state the constructor gives the
    // highlights.
    void HideTabs();
};
