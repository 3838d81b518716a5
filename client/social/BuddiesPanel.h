#pragma once

#include "net/APIManager.h"
#include "ui/Panel.h"

class BuddyRowObject;

// The player's buddies in three tabs (the buddies added in the game, the Facebook friends who
// play, the blocked players), and a search of any player by the id shown on profiles. The list
// is loaded afresh each time the panel is shown and destroyed when it is hidden.
class BuddiesPanel : public Panel
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("panels are created by the composition root")
    Q_PROPERTY(ButtonWidget* btnBuddies MEMBER btnBuddies CONSTANT)
    Q_PROPERTY(ButtonWidget* btnFBFriends MEMBER btnFBFriends CONSTANT)
    Q_PROPERTY(ButtonWidget* btnBlockBuddies MEMBER btnBlockBuddies CONSTANT)
    Q_PROPERTY(ImageWidget* imgBuddiesSelected MEMBER imgBuddiesSelected CONSTANT)
    Q_PROPERTY(ImageWidget* imgFBFriendsSelected MEMBER imgFBFriendsSelected CONSTANT)
    Q_PROPERTY(ImageWidget* imgBlockBuddiesSelected MEMBER imgBlockBuddiesSelected CONSTANT)
    Q_PROPERTY(InputWidget* inputSearchedId MEMBER inputSearchedId CONSTANT)
    Q_PROPERTY(ButtonWidget* btnSearch MEMBER btnSearch CONSTANT)
    Q_PROPERTY(TextWidget* txtNoDataAvailable MEMBER txtNoDataAvailable CONSTANT)
    Q_PROPERTY(TextWidget* txtComingSoon MEMBER txtComingSoon CONSTANT)
    Q_PROPERTY(ButtonWidget* btnClose MEMBER btnClose CONSTANT)
    Q_PROPERTY(RowList* buddyList MEMBER buddyList CONSTANT)
public:
    explicit BuddiesPanel(QObject* parent = nullptr);

    ButtonWidget* btnBuddies;
    ButtonWidget* btnFBFriends;
    ButtonWidget* btnBlockBuddies;
    // The selection highlight of each tab.
    ImageWidget* imgBuddiesSelected;
    ImageWidget* imgFBFriendsSelected;
    ImageWidget* imgBlockBuddiesSelected;
    InputWidget* inputSearchedId;
    ButtonWidget* btnSearch;
    TextWidget* txtNoDataAvailable;
    TextWidget* txtComingSoon;
    ButtonWidget* btnClose;
    // The rows in display order, owned by the list.
    RowList* buddyList;

    // The tab whose list is shown ("normal", "fb", "block"); empty while a search result shows.
    QString currentBuddiesType;

    Q_INVOKABLE void OnBuddiesButtonTap();
    Q_INVOKABLE void OnFBFriendButtonTap();
    Q_INVOKABLE void OnBlockBuddiesButtonTap();
    Q_INVOKABLE void SearchBuddy();
    Q_INVOKABLE void CloseBuddiesPanel();

    void AddBuddy(const BuddyListObject& buddyData, int serialNumber);
    void RemoveAllBuddy();
    void DeselectAllButtons();

protected:
    void OnShown() override;
    void OnHidden() override;

private:
    void LoadTab(const QString& type, ImageWidget* highlight);
    void GetBuddyListResponse(const EventResponse<::GetBuddyListResponse>& answer);
    void SearchBuddyResponse(const EventResponse<::GetBuddyListResponse>& answer);
    void FillList(const EventResponse<::GetBuddyListResponse>& answer);
};
