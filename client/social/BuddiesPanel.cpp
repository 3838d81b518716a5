/*
 * Shows lists of players fetched from the server, one list at a time, in a single RowList. The tab
 * buttons go through LoadTab and the search through SearchBuddy; both raise the loader and send a
 * request whose answer ends in FillList. FillList lowers the loader and builds the rows anew.
 * Showing the panel opens the buddies tab, and hiding it empties the list.
 */
#include "social/BuddiesPanel.h"

#include "social/BuddyRowObject.h"

#include "core/Constants.h"
#include "net/EnumNames.h"
#include "state/UserManager.h"
#include "ui/UIManager.h"

BuddiesPanel::BuddiesPanel(QObject* parent)
    : Panel(parent)
{
    btnBuddies = MakeButton(QStringLiteral("btnBuddies"));
    btnFBFriends = MakeButton(QStringLiteral("btnFBFriends"));
    btnBlockBuddies = MakeButton(QStringLiteral("btnBlockBuddies"));
    btnBuddies->setLabel(QStringLiteral("Buddies"));
    btnFBFriends->setLabel(QStringLiteral("Facebook Friends"));
    btnBlockBuddies->setLabel(QStringLiteral("Blocked"));
    imgBuddiesSelected = MakeImage(QStringLiteral("imgBuddiesSelected"));
    imgFBFriendsSelected = MakeImage(QStringLiteral("imgFBFriendsSelected"));
    imgBlockBuddiesSelected = MakeImage(QStringLiteral("imgBlockBuddiesSelected"));
    inputSearchedId = MakeInput(QStringLiteral("inputSearchedId"));
    inputSearchedId->setPlaceholder(QStringLiteral("Search by player id"));
    btnSearch = MakeButton(QStringLiteral("btnSearch"));
    btnSearch->setLabel(QStringLiteral("Search"));
    txtNoDataAvailable = MakeText(QStringLiteral("txtNoDataAvailable"));
    txtNoDataAvailable->SetText(QStringLiteral("No players to show here yet."));
    txtNoDataAvailable->setVisible(false);
    txtComingSoon = MakeText(QStringLiteral("txtComingSoon"));
    txtComingSoon->SetText(QStringLiteral("Coming soon"));
    txtComingSoon->setVisible(false);
    btnClose = MakeButton(QStringLiteral("btnClose"));
    buddyList = new RowList(this);
    // Needs the three highlight images made above; none is lit until LoadTab picks one.
    DeselectAllButtons();

    btnBuddies->OnTap(this, &BuddiesPanel::OnBuddiesButtonTap);
    btnFBFriends->OnTap(this, &BuddiesPanel::OnFBFriendButtonTap);
    btnBlockBuddies->OnTap(this, &BuddiesPanel::OnBlockBuddiesButtonTap);
    btnSearch->OnTap(this, &BuddiesPanel::SearchBuddy);
    connect(inputSearchedId, &InputWidget::submitted, this, &BuddiesPanel::SearchBuddy);
    btnClose->OnTap(this, &BuddiesPanel::CloseBuddiesPanel);
}

void BuddiesPanel::OnShown()
{
    inputSearchedId->SetText(QString());
    // Runs the tap handler itself, so that showing the panel sets the highlight and sends the
    // request just as a tap would.
    OnBuddiesButtonTap();
}

void BuddiesPanel::OnHidden()
{
    // The rows go away with the panel, so a row's handler that closes the panel must not use the
    // row afterwards.
    RemoveAllBuddy();
}

void BuddiesPanel::OnBuddiesButtonTap()
{
    LoadTab(NameOf(BuddyTypeData::normal), imgBuddiesSelected);
}

void BuddiesPanel::OnFBFriendButtonTap()
{
    LoadTab(NameOf(BuddyTypeData::fb), imgFBFriendsSelected);
}

void BuddiesPanel::OnBlockBuddiesButtonTap()
{
    LoadTab(NameOf(BuddyTypeData::block), imgBlockBuddiesSelected);
}

void BuddiesPanel::LoadTab(const QString& type, ImageWidget* highlight)
{
    inputSearchedId->SetText(QString());
    txtNoDataAvailable->setVisible(false);
    txtComingSoon->setVisible(false);
    // All highlights go out before the tab's own is lit, so just one is visible after a switch.
    DeselectAllButtons();
    highlight->setVisible(true);
    // The loader stays up until FillList hides it, whether the request succeeds or fails.
    UIManager::Instance()->DisplayLoader(Constants::Message::PleaseWait);
    currentBuddiesType = type;
    // The leading :: is needed here: inside this class the plain name GetBuddyListResponse means
    // the method, which hides the global type.
    APIManager::Instance()->social().GetBuddiesList(type).OnAnswer(
        this, [this](const EventResponse<::GetBuddyListResponse>& answer) { GetBuddyListResponse(answer); });
}

void BuddiesPanel::SearchBuddy()
{
    const QString text = inputSearchedId->text();
    const UserManager* user = UserManager::Instance();
    // An empty field or the player's own id ends the search silently, before the loader is raised.
    // Without a UserManager only the empty check applies.
    if (text.isEmpty() || (user && text == user->UserId()))
        return;
    currentBuddiesType.clear();
    txtNoDataAvailable->setVisible(false);
    UIManager::Instance()->DisplayLoader(Constants::Message::PleaseWait);
    APIManager::Instance()->social().SearchBuddy<::GetBuddyListResponse>(text).OnAnswer(
        this, [this](const EventResponse<::GetBuddyListResponse>& answer) { SearchBuddyResponse(answer); });
}

void BuddiesPanel::GetBuddyListResponse(const EventResponse<::GetBuddyListResponse>& answer)
{
    FillList(answer);
}

void BuddiesPanel::SearchBuddyResponse(const EventResponse<::GetBuddyListResponse>& answer)
{
    FillList(answer);
}

void BuddiesPanel::FillList(const EventResponse<::GetBuddyListResponse>& answer)
{
    UIManager::Instance()->HideLoader();
    // The old rows are removed before the result is checked, so a failed request leaves an empty
    // list with the "no players" text and not the rows of another tab.
    RemoveAllBuddy();
    if (!answer.IsSuccess()) {
        txtNoDataAvailable->setVisible(true);
        return;
    }
    txtNoDataAvailable->setVisible(answer.result.buddies.isEmpty());
    // Numbers follow the order of the answer and start at 1: three entries become #1, #2 and #3.
    int serial = 1;
    for (const BuddyListObject& entry : answer.result.buddies)
        AddBuddy(entry, serial++);
}

void BuddiesPanel::AddBuddy(const BuddyListObject& buddyData, int serialNumber)
{
    // A player who already has a row is updated in place, so there is one row for each id.
    // FillList clears the list first, so there a match means that the answer named the player
    // twice: for ids A, B, A the first row ends with the later data and number 3.
    for (int i = 0; i < buddyList->count(); ++i) {
        auto* row = buddyList->AtAs<BuddyRowObject>(i);
        if (row->IsAvailable(buddyData.playerId)) {
            row->UpdateData(buddyData);
            row->SetSerialNumber(serialNumber);
            // The row's own actions, such as removing or unblocking the player, may have hidden
            // it.
            row->objRow->setVisible(true);
            return;
        }
    }
    auto* row = new BuddyRowObject(this);
    row->SetData(buddyData);
    row->SetSerialNumber(serialNumber);
    buddyList->Append(row);
}

void BuddiesPanel::RemoveAllBuddy()
{
    buddyList->Clear();
}

void BuddiesPanel::DeselectAllButtons()
{
    for (ImageWidget* highlight : {imgBuddiesSelected, imgFBFriendsSelected, imgBlockBuddiesSelected})
        highlight->setVisible(false);
}

void BuddiesPanel::CloseBuddiesPanel()
{
    MyExtension::Close(this);
}
