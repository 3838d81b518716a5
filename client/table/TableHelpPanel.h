#pragma once

#include "ui/Panel.h"

#include <QObject>
#include <QString>
#include <QStringList>
#include <QtQml/qqmlregistration.h>

// One hand of the rankings in the rules: its name, what it is, and three example cards.
class HandRankRowObject : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("rows belong to their panel")
    Q_PROPERTY(TextWidget* txtHandName MEMBER txtHandName CONSTANT)
    Q_PROPERTY(TextWidget* txtHandDescription MEMBER txtHandDescription CONSTANT)
    Q_PROPERTY(QList<ImageWidget*> imgCards MEMBER imgCards CONSTANT)
public:
    HandRankRowObject(const QString& name, const QString& description, const QStringList& cards);

    TextWidget* txtHandName;
    TextWidget* txtHandDescription;
    QList<ImageWidget*> imgCards;
};

// The rules of Teen Patti: the hand rankings from the best down, each with a picture of an
// example hand, then how a round is played: boot, blind and seen, chaal, side show and show.
class TableHelpPanel : public Panel
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("panels are created by the composition root")
    Q_PROPERTY(RowList* handRows MEMBER handRows CONSTANT)
    Q_PROPERTY(TextWidget* txtRules MEMBER txtRules CONSTANT)
    Q_PROPERTY(ButtonWidget* btnClose MEMBER btnClose CONSTANT)
public:
    explicit TableHelpPanel(QObject* parent = nullptr);

    RowList* handRows;
    TextWidget* txtRules;
    ButtonWidget* btnClose;

    Q_INVOKABLE void OnCloseButtonTap();

protected:
    void OnShown() override;
};
