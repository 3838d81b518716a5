#pragma once

#include "ui/Panel.h"

// The my-cards tab of the lucky draw: the prize and the time of the draw, and the faces of the
// cards the player holds for it (or the no-cards text).
class LuckyDrawMyCardsPanel : public Panel
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("panels are created by the composition root")
    Q_PROPERTY(TextWidget* txtYouDontHaveCardLable MEMBER txtYouDontHaveCardLable CONSTANT)
    Q_PROPERTY(TextWidget* txtGameDescription MEMBER txtGameDescription CONSTANT)
    Q_PROPERTY(RowList* cardList MEMBER cardList CONSTANT)
public:
    explicit LuckyDrawMyCardsPanel(QObject* parent = nullptr);

    TextWidget* txtYouDontHaveCardLable;
    TextWidget* txtGameDescription;
    // The card faces shown, each an ImageWidget "LuckyDrawMyCardsPanel/imgCard".
    RowList* cardList;

protected:
    void OnShown() override;
};
