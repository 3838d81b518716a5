/*
 * Lists buddies with a selection each and sends one invitation to the chosen ones. A tab or a
 * search asks the server, hides the rows on show and passes the buddies found to AddBuddy, which
 * reuses a row it already has or appends a new one. Rows are hidden rather than deleted, so the
 * list holds more than the player sees, and visibility decides which rows count for selecting and
 * inviting.
 */
#include "social/InviteBuddiesPanel.h"

#include "social/InviteBuddyRowObject.h"

#include "core/Constants.h"
#include "net/EnumNames.h"
#include "services/AwaitAnswer.h"
#include "state/UserManager.h"
#include "ui/UIManager.h"

InviteBuddiesPanel::InviteBuddiesPanel(QObject* parent)
    : Panel(parent)
{
    btnOnline = MakeButton(QStringLiteral("btnOnline"));
    btnOffline = MakeButton(QStringLiteral("btnOffline"));
    btnOnline->setLabel(QStringLiteral("Online"));
    btnOffline->setLabel(QStringLiteral("Offline"));
    imgOnlineSelected = MakeImage(QStringLiteral("imgOnlineSelected"));
    imgOfflineSelected = MakeImage(QStringLiteral("imgOfflineSelected"));
    inputSearchedId = MakeInput(QStringLiteral("inputSearchedId"));
    inputSearchedId->setPlaceholder(QStringLiteral("Search your buddies by id"));
    btnSearch = MakeButton(QStringLiteral("btnSearch"));
    btnSearch->setLabel(QStringLiteral("Search"));
    txtNoDataAvailable = MakeText(QStringLiteral("txtNoDataAvailable"));
    txtNoDataAvailable->SetText(QStringLiteral("No buddies to invite here."));
    txtNoDataAvailable->setVisible(false);
    toggleInviteAll = MakeToggle(QStringLiteral("toggleInviteAll"));
    toggleInviteAll->setLabel(QStringLiteral("Invite all"));
    btnInvite = MakeButton(QStringLiteral("btnInvite"));
    btnInvite->setLabel(QStringLiteral("Invite"));
    btnClose = MakeButton(QStringLiteral("btnClose"));
    buddyList = new RowList(this);

    btnOnline->OnTap(this, &InviteBuddiesPanel::OnOnlineButtonTap);
    btnOffline->OnTap(this, &InviteBuddiesPanel::OnOfflineButtonTap);
    // The switch and the search field report through signals instead of OnTap; submitting the
    // field does the same as the search button.
    connect(toggleInviteAll, &ToggleWidget::toggled, this, &InviteBuddiesPanel::OnInviteAllButtonTap);
    btnSearch->OnTap(this, &InviteBuddiesPanel::SearchBuddy);
    connect(inputSearchedId, &InputWidget::submitted, this, &InviteBuddiesPanel::SearchBuddy);
    btnInvite->OnTap(this, &InviteBuddiesPanel::OnInviteButtonTap);
    btnClose->OnTap(this, &InviteBuddiesPanel::CloseBuddiesPanel);
}

void InviteBuddiesPanel::OpenPanel(int seat)
{
    // Stored before the panel opens, so the seat is already known when OnShown runs.
    seatIndex = seat;
    MyExtension::Open(this);
}

void InviteBuddiesPanel::OnShown()
{
    inputSearchedId->SetText(QString());
    OnOnlineButtonTap();
    // LoadTab has just switched "Invite all" off, so this call deselects every row kept from the
    // last opening, even if the switch was off already and reported no change.
    OnInviteAllButtonTap();
}

void InviteBuddiesPanel::OnHidden()
{
    HideAllRows();
}

void InviteBuddiesPanel::CloseBuddiesPanel()
{
    MyExtension::Close(this);
}

void InviteBuddiesPanel::OnOnlineButtonTap()
{
    LoadTab(PlayerOnlineStatus::online, imgOnlineSelected);
}

void InviteBuddiesPanel::OnOfflineButtonTap()
{
    LoadTab(PlayerOnlineStatus::offline, imgOfflineSelected);
}

// Shared by both tabs. The highlight and the switch change at once, but the old rows stay under
// the loader until the answer comes.
void InviteBuddiesPanel::LoadTab(PlayerOnlineStatus status, ImageWidget* highlight)
{
    txtNoDataAvailable->setVisible(false);
    toggleInviteAll->SetChecked(false);
    imgOnlineSelected->setVisible(false);
    imgOfflineSelected->setVisible(false);
    highlight->setVisible(true);
    UIManager::Instance()->DisplayLoader(Constants::Message::PleaseWait);
    APIManager::Instance()
        ->social()
        .GetBuddiesList(NameOf(status))
        .OnAnswer(this, [this](const EventResponse<GetBuddyListResponse>& answer) {
            UIManager* ui = UIManager::Instance();
            ui->HideLoader();
            // Done before the result is checked, so a refused request leaves an empty list and the
            // server's message, not the buddies of the other tab.
            HideAllRows();
            if (!answer.IsSuccess()) {
                ui->DisplayMessagePanel(answer.message);
                return;
            }
            txtNoDataAvailable->setVisible(answer.result.buddies.isEmpty());
            for (const BuddyListObject& buddy : answer.result.buddies)
                AddBuddy(buddy);
        });
}

// Keeps one row for each player id. If A and B have hidden rows and the answer holds B and C, B's
// row is refreshed and shown, C gets a new row and A stays hidden.
void InviteBuddiesPanel::AddBuddy(const BuddyListObject& buddy)
{
    for (int i = 0; i < buddyList->count(); ++i) {
        InviteBuddyRowObject* row = Row(i);
        if (row->IsAvailable(buddy.playerId)) {
            row->UpdateData(buddy);
            // UpdateData leaves visibility and selection alone, so both are set here; otherwise a
            // reused row would stay hidden or keep an old tick.
            row->objRow->setVisible(true);
            row->SetIsSelected(false);
            return;
        }
    }
    auto* row = new InviteBuddyRowObject();
    row->SetData(buddy);
    buddyList->Append(row);
}

void InviteBuddiesPanel::OnInviteAllButtonTap()
{
    const bool all = toggleInviteAll->checked();
    for (int i = 0; i < buddyList->count(); ++i) {
        InviteBuddyRowObject* row = Row(i);
        // Hidden rows are deselected even when the switch is on: with three rows and one hidden,
        // two end up selected.
        row->SetIsSelected(all && row->objRow->visible());
    }
}

// Looks up a buddy by the exact text typed. An empty field or the player's own id sends nothing
// and leaves the list as it is.
void InviteBuddiesPanel::SearchBuddy()
{
    const QString text = inputSearchedId->text();
    const UserManager* user = UserManager::Instance();
    if (text.isEmpty() || (user && text == user->UserId()))
        return;
    UIManager::Instance()->DisplayLoader(Constants::Message::PleaseWait);
    // Unlike LoadTab, the rows go before the request is sent, so a failed search also ends with an
    // empty list.
    HideAllRows();
    APIManager::Instance()->social().SearchBuddy<BuddyListObject>(text).OnAnswer(
        this, [this](const EventResponse<BuddyListObject>& answer) {
            UIManager* ui = UIManager::Instance();
            ui->HideLoader();
            if (answer.IsSuccess()) {
                txtNoDataAvailable->setVisible(false);
                // Goes through AddBuddy as well, so finding a buddy who already has a row brings
                // that row back.
                AddBuddy(answer.result);
                return;
            }
            txtNoDataAvailable->setVisible(true);
            ui->DisplayMessagePanel(answer.message);
        });
}

void InviteBuddiesPanel::OnInviteButtonTap()
{
    QStringList chosen;
    for (int i = 0; i < buddyList->count(); ++i) {
        const InviteBuddyRowObject* row = Row(i);
        // Both tests are needed, because HideAllRows does not clear the selection: a buddy ticked
        // in one tab may still be selected while hidden.
        if (row->objRow->visible() && row->IsSelected())
            chosen.append(row->PlayerId());
    }
    // With nobody chosen no request is sent, and the panel stays open.
    if (chosen.isEmpty())
        return;
    // All ids go out in a single request, and the panel closes only once it succeeds.
    AwaitAnswer(this, APIManager::Instance()->social().GamePlayInvitation(chosen),
                [this](const PlainEventResponse&) { CloseBuddiesPanel(); });
}

// Hiding keeps the row objects and their loaded pictures for AddBuddy to reuse.
void InviteBuddiesPanel::HideAllRows()
{
    for (int i = 0; i < buddyList->count(); ++i)
        Row(i)->objRow->setVisible(false);
}

InviteBuddyRowObject* InviteBuddiesPanel::Row(int index) const
{
    return buddyList->AtAs<InviteBuddyRowObject>(index);
}
