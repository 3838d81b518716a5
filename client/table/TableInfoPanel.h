#pragma once

#include "ui/Panel.h"

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

// The information panel of the table: boot, chaal and pot limits, blind counts, speed, table
// type and the number of players of a private table. Each value sits in a row that hides when
// the value says nothing; the table refills it every time it is cleared.
class TableInfoPanel : public Panel
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("panels are created by the composition root")
    Q_PROPERTY(TextWidget* txtBootAmount MEMBER txtBootAmount CONSTANT)
    Q_PROPERTY(TextWidget* txtChaalLimit MEMBER txtChaalLimit CONSTANT)
    Q_PROPERTY(TextWidget* txtPotLimit MEMBER txtPotLimit CONSTANT)
    Q_PROPERTY(TextWidget* txtMaxBlind MEMBER txtMaxBlind CONSTANT)
    Q_PROPERTY(TextWidget* txtMinBlind MEMBER txtMinBlind CONSTANT)
    Q_PROPERTY(TextWidget* txtTableSpeed MEMBER txtTableSpeed CONSTANT)
    Q_PROPERTY(TextWidget* txtNoOfPlayer MEMBER txtNoOfPlayer CONSTANT)
    Q_PROPERTY(TextWidget* txtTableType MEMBER txtTableType CONSTANT)
    Q_PROPERTY(TextWidget* txtTypeOfTableString MEMBER txtTypeOfTableString CONSTANT)
    Q_PROPERTY(ButtonWidget* btnClose MEMBER btnClose CONSTANT)
    Q_PROPERTY(ButtonWidget* btnTableHelp MEMBER btnTableHelp CONSTANT)
public:
    explicit TableInfoPanel(QObject* parent = nullptr);

    // Each value's row is drawn around its text and shows while the text is visible.
    TextWidget* txtBootAmount;
    TextWidget* txtChaalLimit;
    TextWidget* txtPotLimit;
    TextWidget* txtMaxBlind;
    TextWidget* txtMinBlind;
    TextWidget* txtTableSpeed;
    TextWidget* txtNoOfPlayer;
    TextWidget* txtTableType;
    TextWidget* txtTypeOfTableString;
    ButtonWidget* btnClose;
    ButtonWidget* btnTableHelp;

    qint64 BootAmount() const { return _bootAmount; }
    void SetBootAmount(qint64 value);
    qint64 ChaalLimit() const { return _chaalLimit; }
    void SetChaalLimit(qint64 value);
    qint64 PotLimit() const { return _potLimit; }
    void SetPotLimit(qint64 value);
    qint32 MaxBlind() const { return _maxBlind; }
    void SetMaxBlind(qint32 value);
    qint32 MinBlind() const { return _minBlind; }
    void SetMinBlind(qint32 value);
    QString TableSpeed() const { return _tableSpeed; }
    void SetTableSpeed(const QString& value);
    qint32 NoOfPlayer() const { return _noOfPlayer; }
    void SetNoOfPlayer(qint32 value);
    QString TableType() const { return _tableType; }
    void SetTableType(const QString& value);
    QString TypeOfTableString() const { return _typeOfTableString; }
    void SetTypeOfTableString(const QString& value);

    // Fills every row from TableManager, the table type before the player count.
    void FillFromTable();

    Q_INVOKABLE void OnCloseButtonTap();
    Q_INVOKABLE void OnTableHelpButtonTap();

private:
    qint64 _bootAmount = 0;
    qint64 _chaalLimit = 0;
    qint64 _potLimit = 0;
    qint32 _maxBlind = 0;
    qint32 _minBlind = 0;
    QString _tableSpeed;
    qint32 _noOfPlayer = 0;
    QString _tableType;
    QString _typeOfTableString;
};
