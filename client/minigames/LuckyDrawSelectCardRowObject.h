#pragma once

#include "ui/Widgets.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>

class LuckyDrawBuyCardPanel;

// One of the 13 cards of the take-a-card tab: its face, yellow while it is the chosen one.
class LuckyDrawSelectCardRowObject : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("rows belong to their panel")
    Q_PROPERTY(ImageWidget* imgCard MEMBER imgCard CONSTANT)
    Q_PROPERTY(ButtonWidget* btnCard MEMBER btnCard CONSTANT)
public:
    explicit LuckyDrawSelectCardRowObject(LuckyDrawBuyCardPanel* panel);

    ImageWidget* imgCard;
    // The tap on the card.
    ButtonWidget* btnCard;

    QString CardString() const { return _cardString; }
    // Remembers the code and shows its face.
    void SetCardSprite(const QString& cardString);
    void SetCardSelected(bool selected);
    bool CardSelected() const;

    Q_INVOKABLE void OnCardSelect();

private:
    LuckyDrawBuyCardPanel* m_panel;
    QString _cardString;
};
