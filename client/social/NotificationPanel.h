#pragma once

#include "net/APIManager.h"
#include "ui/Panel.h"

// What other players and the administrators sent the player: buddy requests and their answers,
// blocks, removals, chips received, personal messages, table invitations and notices. The list
// is loaded each time the panel is shown (and again when the counter poll sees new
// notifications meanwhile) and destroyed when it is hidden.
class NotificationPanel : public Panel
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("panels are created by the composition root")
    Q_PROPERTY(TextWidget* txtNoDataAvailable MEMBER txtNoDataAvailable CONSTANT)
    Q_PROPERTY(ButtonWidget* btnClose MEMBER btnClose CONSTANT)
    Q_PROPERTY(RowList* buddyNotificationList MEMBER buddyNotificationList CONSTANT)
public:
    explicit NotificationPanel(QObject* parent = nullptr);

    TextWidget* txtNoDataAvailable;
    ButtonWidget* btnClose;
    RowList* buddyNotificationList;

    // Clears the list and loads it again.
    void CallAPI();
    void GetPlayerNotifications();
    // Shows the no-data text when no row of the list is shown any more.
    void CountNotifications();
    Q_INVOKABLE void ClosePanel();

protected:
    void OnShown() override;
    void OnHidden() override;

private:
    void Clear();
    void RefreshCounters();
};
