/*
 * Shows player rankings in two sub-panels: Friends and Global share a podium and a list, and the
 * weekly contest has its own podium, prizes and a row for the own player. A tab tap switches the
 * sub-panel and the highlight at once and sends a request; OnLeaderboardList or
 * OnWeeklyContestList fills the widgets when a successful answer arrives. Podium places are
 * created once, then hidden and refilled, whereas list rows are built anew for each answer.
 * Nothing is sorted here: the order of the answer is the ranking.
 */
#include "social/LeaderboardPanel.h"

#include "social/LeaderBoardBuddyRowObject.h"

#include "services/AwaitAnswer.h"
#include "state/UserManager.h"
#include "ui/UIManager.h"
#include "ui/Utility.h"

namespace {

// The name completes the widget prefix, so "rank1PlayerObject" becomes
// "LeaderboardPanel/rank1PlayerObject". A place starts hidden because it has no player yet; its
// SetData shows it.
LeaderBoardBuddyRowObject* MakePodiumPlace(LeaderboardPanel* panel, const char* name)
{
    auto* place = new LeaderBoardBuddyRowObject(panel, QStringLiteral("LeaderboardPanel/") + QLatin1String(name));
    place->objRow->setVisible(false);
    return place;
}

} // namespace

LeaderboardPanel::LeaderboardPanel(QObject* parent)
    : Panel(parent)
{
    panelNormalPanel = MakeNode(QStringLiteral("panelNormalPanel"));
    panelWeeklyContestPanel = MakeNode(QStringLiteral("panelWeeklyContestPanel"));
    btnFriends = MakeButton(QStringLiteral("btnFriends"));
    btnGlobal = MakeButton(QStringLiteral("btnGlobal"));
    btnWeeklyContest = MakeButton(QStringLiteral("btnWeeklyContest"));
    btnCurrentWeek = MakeButton(QStringLiteral("btnCurrentWeek"));
    btnLastWeek = MakeButton(QStringLiteral("btnLastWeek"));
    imgFriendsSelected = MakeImage(QStringLiteral("imgFriendsSelected"));
    imgGlobalSelected = MakeImage(QStringLiteral("imgGlobalSelected"));
    imgWeeklyContestSelected = MakeImage(QStringLiteral("imgWeeklyContestSelected"));
    imgCurrentWeekSelected = MakeImage(QStringLiteral("imgCurrentWeekSelected"));
    imgLastWeekSelected = MakeImage(QStringLiteral("imgLastWeekSelected"));
    rank1PlayerObject = MakePodiumPlace(this, "rank1PlayerObject");
    rank2PlayerObject = MakePodiumPlace(this, "rank2PlayerObject");
    rank3PlayerObject = MakePodiumPlace(this, "rank3PlayerObject");
    weeklyRank1PlayerObject = MakePodiumPlace(this, "weeklyRank1PlayerObject");
    weeklyRank2PlayerObject = MakePodiumPlace(this, "weeklyRank2PlayerObject");
    weeklyRank3PlayerObject = MakePodiumPlace(this, "weeklyRank3PlayerObject");
    txtPosition1WinChips = MakeText(QStringLiteral("txtPosition1WinChips"));
    txtPosition2WinChips = MakeText(QStringLiteral("txtPosition2WinChips"));
    txtPosition3WinChips = MakeText(QStringLiteral("txtPosition3WinChips"));
    txtNoDataAvailable = MakeText(QStringLiteral("txtNoDataAvailable"));
    txtWeeklyLeaderboardDataNotAvailable = MakeText(QStringLiteral("txtWeeklyLeaderboardDataNotAvailable"));
    panelOwnPlayer = MakeNode(QStringLiteral("panelOwnPlayer"));
    txtOwnRank = MakeText(QStringLiteral("txtOwnRank"));
    imgOwnProfilePicture = MakeImage(QStringLiteral("imgOwnProfilePicture"));
    txtOwnName = MakeText(QStringLiteral("txtOwnName"));
    txtOwnChips = MakeText(QStringLiteral("txtOwnChips"));
    buddyList = new RowList(this);
    btnClose = MakeButton(QStringLiteral("btnClose"));

    btnFriends->setLabel(QStringLiteral("Friends"));
    btnGlobal->setLabel(QStringLiteral("Global"));
    btnWeeklyContest->setLabel(QStringLiteral("Weekly Contest"));
    btnCurrentWeek->setLabel(QStringLiteral("Current Week"));
    btnLastWeek->setLabel(QStringLiteral("Last Week"));
    txtNoDataAvailable->SetText(QStringLiteral("No players to rank yet."));
    txtWeeklyLeaderboardDataNotAvailable->SetText(QStringLiteral("No one has won chips in this contest yet."));
    // Whether these are needed is known only after an answer or a tap, so they start hidden.
    txtNoDataAvailable->setVisible(false);
    txtWeeklyLeaderboardDataNotAvailable->setVisible(false);
    panelOwnPlayer->setVisible(false);
    panelWeeklyContestPanel->setVisible(false);

    btnFriends->OnTap(this, &LeaderboardPanel::OnFriendsButtonTap);
    btnGlobal->OnTap(this, &LeaderboardPanel::OnGlobalButtonTap);
    btnWeeklyContest->OnTap(this, &LeaderboardPanel::OnWeeklyContestButtonTap);
    btnCurrentWeek->OnTap(this, &LeaderboardPanel::OnCurrentWeekButtonTap);
    btnLastWeek->OnTap(this, &LeaderboardPanel::OnLastWeekButtonTap);
    btnClose->OnTap(this, &LeaderboardPanel::CloseLeaderboardPanel);
}

// The order counts: index 0 is the first place and is paired with the first player of the answer.
QList<LeaderBoardBuddyRowObject*> LeaderboardPanel::Podium() const
{
    return {rank1PlayerObject, rank2PlayerObject, rank3PlayerObject};
}

QList<LeaderBoardBuddyRowObject*> LeaderboardPanel::WeeklyPodium() const
{
    return {weeklyRank1PlayerObject, weeklyRank2PlayerObject, weeklyRank3PlayerObject};
}

void LeaderboardPanel::OnShown()
{
    // Each showing starts on Friends with a new request, whichever tab was open before.
    OnFriendsButtonTap();
}

void LeaderboardPanel::SelectTab(ImageWidget* highlight)
{
    // The highlight is compared by pointer, so passing one of these three shows it and hides the
    // other two.
    for (ImageWidget* tab : {imgFriendsSelected, imgGlobalSelected, imgWeeklyContestSelected})
        tab->setVisible(tab == highlight);
}

void LeaderboardPanel::ShowNormalPanel(bool normal)
{
    panelNormalPanel->setVisible(normal);
    panelWeeklyContestPanel->setVisible(!normal);
}

void LeaderboardPanel::HidePodium()
{
    for (LeaderBoardBuddyRowObject* place : Podium())
        place->objRow->setVisible(false);
}

// A linear search through the rows built so far. Null tells OnLeaderboardList that the player
// needs a new row.
LeaderBoardBuddyRowObject* LeaderboardPanel::RowOf(const QString& playerId) const
{
    for (int i = 0; i < buddyList->count(); ++i) {
        auto* row = buddyList->AtAs<LeaderBoardBuddyRowObject>(i);
        if (row->IsAvailable(playerId))
            return row;
    }
    return nullptr;
}

void LeaderboardPanel::OnFriendsButtonTap()
{
    ShowNormalPanel(true);
    SelectTab(imgFriendsSelected);
    LoadList(QStringLiteral("buddies"));
    // The list and the podium are shared with Global, so its players are removed here instead of
    // staying under the Friends highlight while the answer is awaited.
    buddyList->Clear();
    HidePodium();
}

void LeaderboardPanel::OnGlobalButtonTap()
{
    ShowNormalPanel(true);
    SelectTab(imgGlobalSelected);
    LoadList(QStringLiteral("normal"));
}

// Friends and Global differ only in the type they request. The no-data text is hidden while
// waiting, since it may remain from an earlier empty answer; only a successful answer without
// players brings it back.
void LeaderboardPanel::LoadList(const QString& type)
{
    AwaitAnswer(
        this, APIManager::Instance()->social().GetLeaderboardList(type),
        [this](const EventResponse<LeaderboardListResponse>& answer) { OnLeaderboardList(answer); },
        [this](const EventResponse<LeaderboardListResponse>&) { buddyList->Clear(); });
    txtNoDataAvailable->setVisible(false);
}

void LeaderboardPanel::OnLeaderboardList(const EventResponse<LeaderboardListResponse>& answer)
{
    // Everything is reset before filling, because the widgets may hold another tab's players. An
    // answer with two players fills two places, and the third stays hidden from this loop.
    buddyList->Clear();
    for (LeaderBoardBuddyRowObject* place : Podium()) {
        place->objRow->setVisible(false);
        place->ShowDefaultPicture();
    }
    const QList<BuddyListObject>& players = answer.result.leaderboard;
    for (int i = 0; i < players.size(); ++i) {
        const BuddyListObject& entry = players.at(i);
        // One row per player: a player listed twice keeps the first row and its number.
        if (LeaderBoardBuddyRowObject* row = RowOf(entry.playerId)) {
            row->UpdateData(entry);
            row->objRow->setVisible(true);
            continue;
        }
        auto* row = new LeaderBoardBuddyRowObject(buddyList);
        row->SetData(entry, FacebookPictureQuality::small);
        // The number is the position in the answer, not the count of rows. For players A, B, A, C
        // the third entry only updates A's row, and C gets #4.
        row->SetSerialNumber(i + 1);
        buddyList->Append(row);
    }
    const QList<LeaderBoardBuddyRowObject*> podium = Podium();
    // Both bounds are needed: the podium has three places, and the answer may hold fewer players.
    // SetData also makes the place visible again.
    for (int i = 0; i < podium.size() && i < players.size(); ++i)
        podium.at(i)->SetData(players.at(i), FacebookPictureQuality::large);
    txtNoDataAvailable->setVisible(players.isEmpty());
    if (Utility* utility = Utility::Instance())
        utility->ScrollToTop(buddyList);
}

void LeaderboardPanel::OnWeeklyContestButtonTap()
{
    OnCurrentWeekButtonTap();
    // This text belongs to Friends and Global and could still be showing from an empty list there.
    txtNoDataAvailable->setVisible(false);
}

void LeaderboardPanel::OnCurrentWeekButtonTap()
{
    LoadWeek(true);
}

void LeaderboardPanel::OnLastWeekButtonTap()
{
    LoadWeek(false);
}

void LeaderboardPanel::LoadWeek(bool currentWeek)
{
    imgCurrentWeekSelected->setVisible(currentWeek);
    imgLastWeekSelected->setVisible(!currentWeek);
    // The answer handler reads this flag to decide on the own player's row, so it is set before
    // the request goes out.
    isCurrentWeekContest = currentWeek;
    ShowNormalPanel(false);
    SelectTab(imgWeeklyContestSelected);
    // On failure the places are hidden, so the winners of one week do not stay under the highlight
    // of the other.
    AwaitAnswer(
        this,
        APIManager::Instance()->social().GetweeklyContestList(currentWeek ? QStringLiteral("current_week")
                                                                          : QStringLiteral("last_week")),
        [this](const EventResponse<WeeklyContestLeaderboardResponse>& reply) { OnWeeklyContestList(reply); },
        [this](const EventResponse<WeeklyContestLeaderboardResponse>&) { HideWeeklyPodium(); });
}

void LeaderboardPanel::HideWeeklyPodium()
{
    for (LeaderBoardBuddyRowObject* place : WeeklyPodium())
        place->objRow->setVisible(false);
}

void LeaderboardPanel::OnWeeklyContestList(const EventResponse<WeeklyContestLeaderboardResponse>& answer)
{
    // Hidden first because SetData below shows only the places that have a player: with one entry,
    // places two and three stay hidden.
    HideWeeklyPodium();
    const WeeklyContestLeaderboardResponse& contest = answer.result;
    txtPosition1WinChips->SetText(Utility::GetGameNormalNumberString(contest.position1WinChipsAmount));
    txtPosition2WinChips->SetText(Utility::GetGameNormalNumberString(contest.position2WinChipsAmount));
    txtPosition3WinChips->SetText(Utility::GetGameNormalNumberString(contest.position3WinChipsAmount));
    txtWeeklyLeaderboardDataNotAvailable->setVisible(contest.weeklyContest.isEmpty());

    // Only the first three places of the week are shown.
    const QList<LeaderBoardBuddyRowObject*> podium = WeeklyPodium();
    // The default picture is set before SetData, which may then replace it with the player's own.
    // A place without an entry gets the default too, but stays hidden.
    for (int i = 0; i < podium.size(); ++i) {
        podium.at(i)->ShowDefaultPicture();
        if (i < contest.weeklyContest.size())
            podium.at(i)->SetData(contest.weeklyContest.at(i), FacebookPictureQuality::large);
    }

    // The own rank is shown for the current week only. For the last week the row is hidden and its
    // texts are left untouched.
    if (!isCurrentWeekContest) {
        panelOwnPlayer->setVisible(false);
        return;
    }
    const UserManager* user = UserManager::Instance();
    // The row mixes two sources: the rank comes from this answer, while name, chips and picture
    // come from the local user.
    txtOwnRank->SetText(QLatin1Char('#') + QString::number(contest.rank));
    txtOwnName->SetText(user->Name());
    txtOwnChips->SetText(Utility::GetGameNormalNumberString(user->Chips()));
    const QString picture = user->PlayerProfilePictureSprite();
    // An empty sprite name means that there is no own picture to show, so the default one is used.
    imgOwnProfilePicture->setPicture(picture.isEmpty() ? UIManager::Instance()->spriteDefaultProfilePicture : picture);
    panelOwnPlayer->setVisible(true);
}

void LeaderboardPanel::CloseLeaderboardPanel()
{
    MyExtension::Close(this);
}
