/*
 * Shows one card that can be tapped and hands the tap to its panel, which decides what is selected
 * and sets the tint back through SetCardSelected. The row keeps no selected flag of its own.
 */
#include "minigames/LuckyDrawSelectCardRowObject.h"

#include "minigames/LuckyDrawBuyCardPanel.h"

#include "ui/Utility.h"

#include <QColor>

namespace {

const QColor kSelectedTint(0xff, 0xd7, 0x40);

} // namespace

LuckyDrawSelectCardRowObject::LuckyDrawSelectCardRowObject(LuckyDrawBuyCardPanel* panel)
    : m_panel(panel)
{
    imgCard = new ImageWidget(this, QStringLiteral("imgCard"));
    btnCard = new ButtonWidget(this, QStringLiteral("btnCard"));
    btnCard->OnTap(this, &LuckyDrawSelectCardRowObject::OnCardSelect);
}

void LuckyDrawSelectCardRowObject::SetCardSprite(const QString& cardString)
{
    _cardString = cardString;
    imgCard->setPicture(Utility::GetCard(cardString));
}

void LuckyDrawSelectCardRowObject::SetCardSelected(bool selected)
{
    imgCard->setColor(selected ? kSelectedTint : QColor(Qt::white));
}

bool LuckyDrawSelectCardRowObject::CardSelected() const
{
    // The tint is the state: any colour but white counts as selected, so imgCard must not be
    // tinted for another purpose.
    return imgCard->color() != QColor(Qt::white);
}

void LuckyDrawSelectCardRowObject::OnCardSelect()
{
    m_panel->SelectCard(this);
}
