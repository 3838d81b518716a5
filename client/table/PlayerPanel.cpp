/*
 * Builds one place of the table from a node, two buttons and a seat view, and switches between its
 * sit, invite and bare looks. The slot is fixed for life, while the server seat behind it is asked
 * of the table on each tap.
 */
#include "table/PlayerPanel.h"

#include "table/GamePanel.h"
#include "table/TableLayout.h"
#include "table/TeenPattiPlayer.h"

PlayerPanel::PlayerPanel(GamePanel* table, int slotCount, int slot)
    : QObject(table)
    , m_slot(slot)
{
    transformPlayerPanel = new NodeWidget(this, QStringLiteral("transformPlayerPanel"));
    btnSitHere = new ButtonWidget(this, QStringLiteral("btnSitHere"));
    btnInvite = new ButtonWidget(this, QStringLiteral("btnInvite"));
    btnSitHere->setLabel(QStringLiteral("Sit Here"));
    btnInvite->setLabel(QStringLiteral("Invite"));
    btnInvite->setVisible(false);
    transformPlayerPanel->setPosition(TableLayout::slotPosition(slotCount, slot));
    // The casts give the braced list one element type; pointers of different types would not
    // deduce.
    for (WidgetState* widget : {static_cast<WidgetState*>(transformPlayerPanel), static_cast<WidgetState*>(btnSitHere),
                                static_cast<WidgetState*>(btnInvite)})
        widget->SetIndex(slot);

    teenPattiPlayer = new TeenPattiPlayer(table, this);
    teenPattiPlayer->SetSlotIndex(slot);

    // Looked up at the tap, not at construction, so the button follows the table's current
    // slot-to-seat mapping.
    btnSitHere->OnTap(this, [this, table] { table->ManualJoinRoom(table->SeatIndexOfSlot(m_slot)); });
    btnInvite->OnTap(this, [this, table] { table->InviteBuddies(table->SeatIndexOfSlot(m_slot)); });
}

void PlayerPanel::ShowSitButton()
{
    btnSitHere->setVisible(true);
    btnInvite->setVisible(false);
}

void PlayerPanel::ShowInviteButton()
{
    btnSitHere->setVisible(false);
    btnInvite->setVisible(true);
}

void PlayerPanel::HideButtons()
{
    btnSitHere->setVisible(false);
    btnInvite->setVisible(false);
}
