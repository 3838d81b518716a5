/*
 * Declares a list row that pairs display widgets with the table record behind them and a link back
 * to its panel.
 */
#pragma once

#include "net/LobbyRecords.h"
#include "ui/Widgets.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>

// A forward declaration is enough for the pointer; the panel's header is needed only where
// gameTypeName is read.
class PlayOnTablePanel;

// One running table of the play-on list: its number, boot, maximum bet and players; tapping it
// joins that table.
class PlayOnTableGameRowButton : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("rows belong to their list")
    Q_PROPERTY(TextWidget* txtTableNumber MEMBER txtTableNumber CONSTANT)
    Q_PROPERTY(TextWidget* txtInitialBootPrice MEMBER txtInitialBootPrice CONSTANT)
    Q_PROPERTY(TextWidget* txtMaxBetValue MEMBER txtMaxBetValue CONSTANT)
    Q_PROPERTY(TextWidget* txtPlayers MEMBER txtPlayers CONSTANT)
    Q_PROPERTY(ButtonWidget* btnRow MEMBER btnRow CONSTANT)
public:
    explicit PlayOnTableGameRowButton(PlayOnTablePanel* panel);

    TextWidget* txtTableNumber;
    TextWidget* txtInitialBootPrice;
    TextWidget* txtMaxBetValue;
    TextWidget* txtPlayers;
    ButtonWidget* btnRow;
    // Replaced as a whole by SetData, and the source of the join request.
    TableList tableData;

    void SetData(const TableList& data);
    Q_INVOKABLE void OnButtonTap();

    void SetInitialBootPrice(double value);
    void SetMaxBetValue(double value);
    void SetPlayers(const QString& value);
    void SetTableNumber(const QString& value);

private:
    // Not owned, and not the row's QObject parent, so the panel must outlive its rows.
    PlayOnTablePanel* m_panel;
};
