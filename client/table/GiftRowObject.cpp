/*
 * Keeps one gift entry and hands itself to the GiftStorePanel when tapped; the panel, not the row,
 * turns selection marks on and off.
 */
#include "table/GiftRowObject.h"

#include "table/GiftStorePanel.h"

GiftRowObject::GiftRowObject(GiftStorePanel* panel)
    : m_panel(panel)
{
    imgGift = new ImageWidget(this, QStringLiteral("imgGift"));
    imgSelection = new ImageWidget(this, QStringLiteral("imgSelection"));
    btnSendGift = new ButtonWidget(this, QStringLiteral("btnSendGift"));
    imgSelection->setVisible(false);
    btnSendGift->OnTap(this, &GiftRowObject::SendGift);
}

void GiftRowObject::SetData(const GiftAndRate& entry)
{
    giftData = entry;
    imgGift->setPicture(entry.sprite);
}

void GiftRowObject::SendGift()
{
    m_panel->SelectedGift(this);
}
