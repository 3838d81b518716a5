/*
 * Loads the player's notifications into a list of rows whenever the panel is shown, and again when
 * the background poll reports new ones while it is open. Each load empties the list, shows the
 * loader and rebuilds the rows from the answer. Showing and hiding the panel also ask the poll to
 * refresh its counters.
 */
#include "social/NotificationPanel.h"

#include "social/BuddyNotificationRowObject.h"

#include "core/Constants.h"
#include "services/GlobalBackgroundEventManager.h"
#include "ui/UIManager.h"

NotificationPanel::NotificationPanel(QObject* parent)
    : Panel(parent)
{
    txtNoDataAvailable = MakeText(QStringLiteral("txtNoDataAvailable"));
    txtNoDataAvailable->SetText(QStringLiteral("You have no notifications."));
    txtNoDataAvailable->setVisible(false);
    btnClose = MakeButton(QStringLiteral("btnClose"));
    buddyNotificationList = new RowList(this);
    btnClose->OnTap(this, &NotificationPanel::ClosePanel);

    // Without a poll the panel still loads when shown. A hidden panel ignores the signal, since
    // OnShown loads the list anyway.
    if (GlobalBackgroundEventManager* poll = GlobalBackgroundEventManager::Instance()) {
        connect(poll, &GlobalBackgroundEventManager::notificationsArrived, this, [this] {
            if (IsShown())
                CallAPI();
        });
    }
}

void NotificationPanel::OnShown()
{
    CallAPI();
    RefreshCounters();
}

void NotificationPanel::OnHidden()
{
    Clear();
    RefreshCounters();
}

void NotificationPanel::CallAPI()
{
    Clear();
    GetPlayerNotifications();
}

void NotificationPanel::Clear()
{
    txtNoDataAvailable->setVisible(false);
    buddyNotificationList->Clear();
}

void NotificationPanel::RefreshCounters()
{
    if (GlobalBackgroundEventManager* poll = GlobalBackgroundEventManager::Instance())
        poll->NotificationCounterEvent();
}

void NotificationPanel::GetPlayerNotifications()
{
    UIManager::Instance()->DisplayLoader(Constants::Message::PleaseWait);
    APIManager::Instance()->social().GetPlayerNotifications().OnAnswer(
        this, [this](const EventResponse<PlayerNotificationsListResponse>& answer) {
            UIManager* ui = UIManager::Instance();
            // The loader goes before the checks below, as both can return early and would leave it
            // on screen.
            ui->HideLoader();
            // An answer that arrives after closing is dropped; otherwise it would refill the list
            // that OnHidden has emptied.
            if (!IsShown())
                return;
            if (!answer.IsSuccess()) {
                ui->DisplayMessagePanel(answer.message);
                return;
            }
            // A reload that overlapped another one fills the list once.
            buddyNotificationList->Clear();
            txtNoDataAvailable->setVisible(answer.result.count == 0);
            for (const BuddyNotificationObject& notification : answer.result.list) {
                auto* row = new BuddyNotificationRowObject(this);
                row->SetData(notification);
                buddyNotificationList->Append(row);
            }
        });
}

// Rows can be hidden while still in the list, so visibility is tested instead of the count. The
// loop stops at the first visible row; an empty list shows the text.
void NotificationPanel::CountNotifications()
{
    bool anyShown = false;
    for (int i = 0; i < buddyNotificationList->count() && !anyShown; ++i)
        anyShown = buddyNotificationList->AtAs<BuddyNotificationRowObject>(i)->objRow->visible();
    txtNoDataAvailable->setVisible(!anyShown);
}

void NotificationPanel::ClosePanel()
{
    MyExtension::Close(this);
}
