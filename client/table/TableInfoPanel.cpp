/*
 * Turns the table's settings into the texts of the information panel. Each setter stores the raw
 * value and rewrites its text widget in the same call, so a getter and the screen agree.
 * FillFromTable sends TableManager's values through those same setters, first from the constructor
 * and again on later calls. The player count is shown or hidden by the table type stored at that
 * moment, which ties the two setters to an order.
 */
#include "table/TableInfoPanel.h"

#include "core/MyExtension.h"
#include "state/TableManager.h"
#include "ui/UIManager.h"
#include "ui/Utility.h"

namespace {

QString LimitText(qint64 value)
{
    // Zero stands for an unlimited table here, so it must not reach the number formatter.
    return value == 0 ? QStringLiteral("No Limit") : Utility::GetGameNormalNumberString(value);
}

void ShowCount(TextWidget* text, qint32 value)
{
    // A zero count hides the text and empties it too: 0 gives a hidden empty text, 4 a visible
    // "4".
    text->setVisible(value != 0);
    text->SetText(value != 0 ? QString::number(value) : QString());
}

void ShowWords(TextWidget* text, const QString& value)
{
    text->setVisible(!value.isEmpty());
    text->SetText(value.isEmpty() ? QString() : MyExtension::ToPascalCase(value).trimmed());
}

} // namespace

TableInfoPanel::TableInfoPanel(QObject* parent)
    : Panel(parent)
{
    txtBootAmount = MakeText(QStringLiteral("txtBootAmount"));
    txtChaalLimit = MakeText(QStringLiteral("txtChaalLimit"));
    txtPotLimit = MakeText(QStringLiteral("txtPotLimit"));
    txtMaxBlind = MakeText(QStringLiteral("txtMaxBlind"));
    txtMinBlind = MakeText(QStringLiteral("txtMinBlind"));
    txtTableSpeed = MakeText(QStringLiteral("txtTableSpeed"));
    txtNoOfPlayer = MakeText(QStringLiteral("txtNoOfPlayer"));
    txtTableType = MakeText(QStringLiteral("txtTableType"));
    txtTypeOfTableString = MakeText(QStringLiteral("txtTypeOfTableString"));
    btnClose = MakeButton(QStringLiteral("btnClose"));
    btnTableHelp = MakeButton(QStringLiteral("btnTableHelp"));
    btnTableHelp->setLabel(QStringLiteral("How to Play"));
    btnClose->OnTap(this, &TableInfoPanel::OnCloseButtonTap);
    btnTableHelp->OnTap(this, &TableInfoPanel::OnTableHelpButtonTap);
    // Comes last because the setters write to the widgets created above.
    FillFromTable();
}

void TableInfoPanel::SetBootAmount(qint64 value)
{
    _bootAmount = value;
    txtBootAmount->SetText(Utility::GetGameNormalNumberString(value));
}

void TableInfoPanel::SetChaalLimit(qint64 value)
{
    _chaalLimit = value;
    txtChaalLimit->SetText(LimitText(value));
}

void TableInfoPanel::SetPotLimit(qint64 value)
{
    _potLimit = value;
    txtPotLimit->SetText(LimitText(value));
}

void TableInfoPanel::SetMaxBlind(qint32 value)
{
    _maxBlind = value;
    ShowCount(txtMaxBlind, value);
}

void TableInfoPanel::SetMinBlind(qint32 value)
{
    _minBlind = value;
    ShowCount(txtMinBlind, value);
}

void TableInfoPanel::SetTableSpeed(const QString& value)
{
    _tableSpeed = value;
    ShowWords(txtTableSpeed, value);
}

void TableInfoPanel::SetNoOfPlayer(qint32 value)
{
    _noOfPlayer = value;
    // The comparison is exact, so these two spellings alone show the count; another type, the
    // empty one included, hides it.
    const bool privateTable = _tableType == QLatin1String("private") || _tableType == QLatin1String("Private");
    txtNoOfPlayer->setVisible(privateTable);
    txtNoOfPlayer->SetText(privateTable ? QString::number(value) : QString());
}

void TableInfoPanel::SetTableType(const QString& value)
{
    // The player count is not refreshed here; after a change of type SetNoOfPlayer has to run
    // again.
    _tableType = value;
    ShowWords(txtTableType, value);
}

void TableInfoPanel::SetTypeOfTableString(const QString& value)
{
    _typeOfTableString = value;
    ShowWords(txtTypeOfTableString, value);
}

void TableInfoPanel::FillFromTable()
{
    const TableManager* table = TableManager::Instance();
    // Without a manager the fields and texts stay as they were.
    if (!table)
        return;
    SetTableType(table->TableType());
    SetBootAmount(table->BootAmount());
    SetChaalLimit(table->ChaalLimit());
    SetPotLimit(table->PotLimit());
    SetMaxBlind(table->MaxBlind());
    SetMinBlind(table->MinBlind());
    SetTableSpeed(table->TableSpeed());
    SetNoOfPlayer(table->NoOfPlayer());
    SetTypeOfTableString(table->TypeOfTableString());
}

void TableInfoPanel::OnCloseButtonTap()
{
    MyExtension::Close(this);
}

void TableInfoPanel::OnTableHelpButtonTap()
{
    if (const UIManager* ui = UIManager::Instance())
        MyExtension::Open(ui->GetPanel(QStringLiteral("tableHelpPanel")));
    // Runs even when there is no UIManager, so the tap closes this panel in either case.
    MyExtension::Close(this);
}
