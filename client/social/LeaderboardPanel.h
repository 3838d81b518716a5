#pragma once

#include "net/APIManager.h"
#include "ui/Panel.h"

class LeaderBoardBuddyRowObject;

// The players ranked by chips in three tabs: Friends (the own player and the buddies) and Global,
// each a podium of the first three and a numbered list of all, in the server's order; and the
// weekly contest of the current or the last week, a podium with the prize of each place and, for
// the current week, the own rank.
class LeaderboardPanel : public Panel
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("panels are created by the composition root")
    Q_PROPERTY(NodeWidget* panelNormalPanel MEMBER panelNormalPanel CONSTANT)
    Q_PROPERTY(NodeWidget* panelWeeklyContestPanel MEMBER panelWeeklyContestPanel CONSTANT)
    Q_PROPERTY(ButtonWidget* btnFriends MEMBER btnFriends CONSTANT)
    Q_PROPERTY(ButtonWidget* btnGlobal MEMBER btnGlobal CONSTANT)
    Q_PROPERTY(ButtonWidget* btnWeeklyContest MEMBER btnWeeklyContest CONSTANT)
    Q_PROPERTY(ButtonWidget* btnCurrentWeek MEMBER btnCurrentWeek CONSTANT)
    Q_PROPERTY(ButtonWidget* btnLastWeek MEMBER btnLastWeek CONSTANT)
    Q_PROPERTY(ImageWidget* imgFriendsSelected MEMBER imgFriendsSelected CONSTANT)
    Q_PROPERTY(ImageWidget* imgGlobalSelected MEMBER imgGlobalSelected CONSTANT)
    Q_PROPERTY(ImageWidget* imgWeeklyContestSelected MEMBER imgWeeklyContestSelected CONSTANT)
    Q_PROPERTY(ImageWidget* imgCurrentWeekSelected MEMBER imgCurrentWeekSelected CONSTANT)
    Q_PROPERTY(ImageWidget* imgLastWeekSelected MEMBER imgLastWeekSelected CONSTANT)
    Q_PROPERTY(LeaderBoardBuddyRowObject* rank1PlayerObject MEMBER rank1PlayerObject CONSTANT)
    Q_PROPERTY(LeaderBoardBuddyRowObject* rank2PlayerObject MEMBER rank2PlayerObject CONSTANT)
    Q_PROPERTY(LeaderBoardBuddyRowObject* rank3PlayerObject MEMBER rank3PlayerObject CONSTANT)
    Q_PROPERTY(LeaderBoardBuddyRowObject* weeklyRank1PlayerObject MEMBER weeklyRank1PlayerObject CONSTANT)
    Q_PROPERTY(LeaderBoardBuddyRowObject* weeklyRank2PlayerObject MEMBER weeklyRank2PlayerObject CONSTANT)
    Q_PROPERTY(LeaderBoardBuddyRowObject* weeklyRank3PlayerObject MEMBER weeklyRank3PlayerObject CONSTANT)
    Q_PROPERTY(TextWidget* txtPosition1WinChips MEMBER txtPosition1WinChips CONSTANT)
    Q_PROPERTY(TextWidget* txtPosition2WinChips MEMBER txtPosition2WinChips CONSTANT)
    Q_PROPERTY(TextWidget* txtPosition3WinChips MEMBER txtPosition3WinChips CONSTANT)
    Q_PROPERTY(TextWidget* txtNoDataAvailable MEMBER txtNoDataAvailable CONSTANT)
    Q_PROPERTY(TextWidget* txtWeeklyLeaderboardDataNotAvailable MEMBER txtWeeklyLeaderboardDataNotAvailable CONSTANT)
    Q_PROPERTY(NodeWidget* panelOwnPlayer MEMBER panelOwnPlayer CONSTANT)
    Q_PROPERTY(TextWidget* txtOwnRank MEMBER txtOwnRank CONSTANT)
    Q_PROPERTY(ImageWidget* imgOwnProfilePicture MEMBER imgOwnProfilePicture CONSTANT)
    Q_PROPERTY(TextWidget* txtOwnName MEMBER txtOwnName CONSTANT)
    Q_PROPERTY(TextWidget* txtOwnChips MEMBER txtOwnChips CONSTANT)
    Q_PROPERTY(RowList* buddyList MEMBER buddyList CONSTANT)
    Q_PROPERTY(ButtonWidget* btnClose MEMBER btnClose CONSTANT)
public:
    explicit LeaderboardPanel(QObject* parent = nullptr);

    // Friends and Global, and the weekly contest.
    NodeWidget* panelNormalPanel;
    NodeWidget* panelWeeklyContestPanel;
    ButtonWidget* btnFriends;
    ButtonWidget* btnGlobal;
    ButtonWidget* btnWeeklyContest;
    ButtonWidget* btnCurrentWeek;
    ButtonWidget* btnLastWeek;
    // The highlight of the chosen tab and sub-tab.
    ImageWidget* imgFriendsSelected;
    ImageWidget* imgGlobalSelected;
    ImageWidget* imgWeeklyContestSelected;
    ImageWidget* imgCurrentWeekSelected;
    ImageWidget* imgLastWeekSelected;
    LeaderBoardBuddyRowObject* rank1PlayerObject;
    LeaderBoardBuddyRowObject* rank2PlayerObject;
    LeaderBoardBuddyRowObject* rank3PlayerObject;
    LeaderBoardBuddyRowObject* weeklyRank1PlayerObject;
    LeaderBoardBuddyRowObject* weeklyRank2PlayerObject;
    LeaderBoardBuddyRowObject* weeklyRank3PlayerObject;
    // The prize of each podium place of the weekly contest.
    TextWidget* txtPosition1WinChips;
    TextWidget* txtPosition2WinChips;
    TextWidget* txtPosition3WinChips;
    TextWidget* txtNoDataAvailable;
    TextWidget* txtWeeklyLeaderboardDataNotAvailable;
    // The own rank of the current week.
    NodeWidget* panelOwnPlayer;
    TextWidget* txtOwnRank;
    ImageWidget* imgOwnProfilePicture;
    TextWidget* txtOwnName;
    TextWidget* txtOwnChips;
    // The list rows of Friends and Global, owned by the list.
    RowList* buddyList;
    ButtonWidget* btnClose;

    bool isCurrentWeekContest = true;

    Q_INVOKABLE void OnFriendsButtonTap();
    Q_INVOKABLE void OnGlobalButtonTap();
    Q_INVOKABLE void OnWeeklyContestButtonTap();
    Q_INVOKABLE void OnCurrentWeekButtonTap();
    Q_INVOKABLE void OnLastWeekButtonTap();
    Q_INVOKABLE void CloseLeaderboardPanel();

    // The list row of that player; null when there is none.
    LeaderBoardBuddyRowObject* RowOf(const QString& playerId) const;

    // The successful answers of the lists and the weekly contest.
    void OnLeaderboardList(const EventResponse<LeaderboardListResponse>& answer);
    void OnWeeklyContestList(const EventResponse<WeeklyContestLeaderboardResponse>& answer);

protected:
    void OnShown() override;

private:
    QList<LeaderBoardBuddyRowObject*> Podium() const;
    QList<LeaderBoardBuddyRowObject*> WeeklyPodium() const;
    void SelectTab(ImageWidget* highlight);
    void ShowNormalPanel(bool normal);
    void HidePodium();
    void HideWeeklyPodium();
    void LoadList(const QString& type);
    void LoadWeek(bool currentWeek);
};
