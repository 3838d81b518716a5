#pragma once

#include "net/SessionRecords.h"
#include "ui/Panel.h"

#include <QList>

// What the own and the other player's profile show alike: name, id, chips, diamonds, friends,
// level with its XP bar, games played and won, the biggest and the highest win, and the best
// hand's cards.
class ProfilePanelBase : public Panel
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("panels are created by the composition root")
    Q_PROPERTY(TextWidget* txtName MEMBER txtName CONSTANT)
    Q_PROPERTY(TextWidget* txtUserId MEMBER txtUserId CONSTANT)
    Q_PROPERTY(TextWidget* txtChips MEMBER txtChips CONSTANT)
    Q_PROPERTY(TextWidget* txtDiamonds MEMBER txtDiamonds CONSTANT)
    Q_PROPERTY(TextWidget* txtFriends MEMBER txtFriends CONSTANT)
    Q_PROPERTY(TextWidget* txtLevel MEMBER txtLevel CONSTANT)
    Q_PROPERTY(TextWidget* txtGamesPlayed MEMBER txtGamesPlayed CONSTANT)
    Q_PROPERTY(TextWidget* txtGamesWon MEMBER txtGamesWon CONSTANT)
    Q_PROPERTY(TextWidget* txtBiggestChipsWon MEMBER txtBiggestChipsWon CONSTANT)
    Q_PROPERTY(TextWidget* txtHighestChipsWon MEMBER txtHighestChipsWon CONSTANT)
    Q_PROPERTY(ImageWidget* imgXPLevelProgressbar MEMBER imgXPLevelProgressbar CONSTANT)
    Q_PROPERTY(ImageWidget* imgProfilePicture MEMBER imgProfilePicture CONSTANT)
    Q_PROPERTY(QList<ImageWidget*> imgBestHands MEMBER imgBestHands CONSTANT)
    Q_PROPERTY(ButtonWidget* btnClose MEMBER btnClose CONSTANT)
public:
    // The card images of the best hand: a Teen Patti hand has three cards.
    static constexpr int kBestHandCards = 3;

    // `className`: the profile's class, which names the widgets' paths ("PlayerProfile/txtName").
    ProfilePanelBase(const char* className, QObject* parent);

    TextWidget* txtName;
    TextWidget* txtUserId;
    TextWidget* txtChips;
    TextWidget* txtDiamonds;
    TextWidget* txtFriends;
    TextWidget* txtLevel;
    TextWidget* txtGamesPlayed;
    TextWidget* txtGamesWon;
    TextWidget* txtBiggestChipsWon;
    TextWidget* txtHighestChipsWon;
    // Filled by the level over 100: full from level 100.
    ImageWidget* imgXPLevelProgressbar;
    ImageWidget* imgProfilePicture;
    QList<ImageWidget*> imgBestHands;
    ButtonWidget* btnClose;

    // Fills every field of the record; the picture is each profile's own.
    void ShowProfile(const GetPlayerProfileResponse& profile);
};
