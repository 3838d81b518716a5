#pragma once

#include "ui/Panel.h"

// The winners tab of the lucky draw: the lucky card of the last draw and one row per winner, in
// the order the server gives, numbered from 1 (or the no-data text).
class LuckyDrawWinnerPanel : public Panel
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("panels are created by the composition root")
    Q_PROPERTY(TextWidget* txtDataNotFound MEMBER txtDataNotFound CONSTANT)
    Q_PROPERTY(ImageWidget* imgWinnerCard MEMBER imgWinnerCard CONSTANT)
    Q_PROPERTY(RowList* winnerList MEMBER winnerList CONSTANT)
public:
    explicit LuckyDrawWinnerPanel(QObject* parent = nullptr);

    TextWidget* txtDataNotFound;
    ImageWidget* imgWinnerCard;
    // LuckyDrawWinnerRowObject, best first.
    RowList* winnerList;

protected:
    void OnShown() override;
};
