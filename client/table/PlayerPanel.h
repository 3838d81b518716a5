#pragma once

#include "table/TeenPattiPlayer.h"

#include "ui/Widgets.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>

class GamePanel;

// One place on the table screen: the sit-here button (an empty place while the own player is
// not seated), the invite button (an empty place while the own player is seated) and the seat
// view. Its node places it on the canvas (TableLayout) and carries its scale. The buttons carry
// the server seat that the place shows; the table turns the slot into that seat index.
class PlayerPanel : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("slots belong to the table")
    Q_PROPERTY(int slot READ SlotNumber CONSTANT)
    Q_PROPERTY(NodeWidget* transformPlayerPanel MEMBER transformPlayerPanel CONSTANT)
    Q_PROPERTY(ButtonWidget* btnSitHere MEMBER btnSitHere CONSTANT)
    Q_PROPERTY(ButtonWidget* btnInvite MEMBER btnInvite CONSTANT)
    Q_PROPERTY(TeenPattiPlayer* teenPattiPlayer MEMBER teenPattiPlayer CONSTANT)
public:
    // Slot `slot` of the layout of `slotCount` places.
    PlayerPanel(GamePanel* table, int slotCount, int slot);

    NodeWidget* transformPlayerPanel;
    ButtonWidget* btnSitHere;
    ButtonWidget* btnInvite;
    TeenPattiPlayer* teenPattiPlayer;

    int SlotNumber() const { return m_slot; }

    // The place itself, with whatever it shows.
    void SetShown(bool shown) { transformPlayerPanel->setVisible(shown); }
    bool IsShown() const { return transformPlayerPanel->visible(); }
    // An empty place: the sit-here button, or the invite button while the own player is seated.
    void ShowSitButton();
    void ShowInviteButton();
    void HideButtons();

private:
    int m_slot;
};
