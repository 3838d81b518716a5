/*
 * Fills one row of the running-tables list and joins its table when tapped. SetData has to run
 * before a tap is useful, since the join sends the stored record and not the label texts.
 */
#include "lobby/PlayOnTableGameRowButton.h"

#include "lobby/PlayOnTablePanel.h"
#include "lobby/TableJoin.h"

#include "ui/Utility.h"

PlayOnTableGameRowButton::PlayOnTableGameRowButton(PlayOnTablePanel* panel)
    : m_panel(panel)
{
    txtTableNumber = new TextWidget(this, QStringLiteral("txtTableNumber"));
    txtInitialBootPrice = new TextWidget(this, QStringLiteral("txtInitialBootPrice"));
    txtMaxBetValue = new TextWidget(this, QStringLiteral("txtMaxBetValue"));
    txtPlayers = new TextWidget(this, QStringLiteral("txtPlayers"));
    btnRow = new ButtonWidget(this, QStringLiteral("btnRow"));
    btnRow->OnTap(this, &PlayOnTableGameRowButton::OnButtonTap);
}

void PlayOnTableGameRowButton::SetData(const TableList& data)
{
    // The whole record is kept because JoinRoom takes it as it came, while the labels hold only
    // formatted text.
    tableData = data;
    SetInitialBootPrice(data.bootAmount);
    SetMaxBetValue(data.maxBet);
    SetPlayers(data.players);
    SetTableNumber(data.tableNumber);
}

void PlayOnTableGameRowButton::SetInitialBootPrice(double value)
{
    txtInitialBootPrice->SetText(Utility::GetGameNormalNumberString(value));
}

void PlayOnTableGameRowButton::SetMaxBetValue(double value)
{
    txtMaxBetValue->SetText(Utility::GetGameNormalNumberString(value));
}

void PlayOnTableGameRowButton::SetPlayers(const QString& value)
{
    txtPlayers->SetText(value);
}

void PlayOnTableGameRowButton::SetTableNumber(const QString& value)
{
    txtTableNumber->SetText(value);
}

void PlayOnTableGameRowButton::OnButtonTap()
{
    // The record and the game type are copied, and the panel is passed instead of the row, so the
    // join does not lean on this row still existing if the list is rebuilt meanwhile.
    const TableList table = tableData;
    const QString gameTypeName = m_panel->gameTypeName;
    TableJoin::Enter(
        m_panel, QStringLiteral("play_on"),
        [table, gameTypeName] { return APIManager::Instance()->table().JoinRoom(table, gameTypeName); },
        [] { TableJoin::ShowTable(PanelId::playOnTablePanel); });
}
