#pragma once

#include "net/APIManager.h"
#include "ui/Panel.h"
#include "ui/SeatInvitation.h"

class InviteBuddyRowObject;

// Invites buddies to the table the player sits at: the online and the offline buddies in two
// tabs, each with a check box, an invite-all switch and a search among the own buddies. One
// invitation names every chosen buddy of the shown list. Rows are kept for the panel's life and
// reused for the same buddy; hidden rows are never invited.
class InviteBuddiesPanel : public Panel, public SeatInvitation
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("panels are created by the composition root")
    Q_PROPERTY(ButtonWidget* btnOnline MEMBER btnOnline CONSTANT)
    Q_PROPERTY(ButtonWidget* btnOffline MEMBER btnOffline CONSTANT)
    Q_PROPERTY(ImageWidget* imgOnlineSelected MEMBER imgOnlineSelected CONSTANT)
    Q_PROPERTY(ImageWidget* imgOfflineSelected MEMBER imgOfflineSelected CONSTANT)
    Q_PROPERTY(InputWidget* inputSearchedId MEMBER inputSearchedId CONSTANT)
    Q_PROPERTY(ButtonWidget* btnSearch MEMBER btnSearch CONSTANT)
    Q_PROPERTY(TextWidget* txtNoDataAvailable MEMBER txtNoDataAvailable CONSTANT)
    Q_PROPERTY(ToggleWidget* toggleInviteAll MEMBER toggleInviteAll CONSTANT)
    Q_PROPERTY(ButtonWidget* btnInvite MEMBER btnInvite CONSTANT)
    Q_PROPERTY(ButtonWidget* btnClose MEMBER btnClose CONSTANT)
    Q_PROPERTY(RowList* buddyList MEMBER buddyList CONSTANT)
public:
    explicit InviteBuddiesPanel(QObject* parent = nullptr);

    ButtonWidget* btnOnline;
    ButtonWidget* btnOffline;
    ImageWidget* imgOnlineSelected;
    ImageWidget* imgOfflineSelected;
    InputWidget* inputSearchedId;
    ButtonWidget* btnSearch;
    TextWidget* txtNoDataAvailable;
    ToggleWidget* toggleInviteAll;
    ButtonWidget* btnInvite;
    ButtonWidget* btnClose;
    // Every row the panel made, shown or hidden.
    RowList* buddyList;

    // The seat the panel was opened for.
    int seatIndex = -1;

    void OpenPanel(int seatIndex) override;
    Q_INVOKABLE void CloseBuddiesPanel();
    Q_INVOKABLE void OnOnlineButtonTap();
    Q_INVOKABLE void OnOfflineButtonTap();
    void OnInviteAllButtonTap();
    Q_INVOKABLE void SearchBuddy();
    Q_INVOKABLE void OnInviteButtonTap();

    void AddBuddy(const BuddyListObject& buddy);

protected:
    void OnShown() override;
    void OnHidden() override;

private:
    void LoadTab(PlayerOnlineStatus status, ImageWidget* highlight);
    void HideAllRows();
    InviteBuddyRowObject* Row(int index) const;
};
