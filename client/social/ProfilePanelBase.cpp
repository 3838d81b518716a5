#include "social/ProfilePanelBase.h"

#include "ui/Utility.h"

#include <algorithm>

ProfilePanelBase::ProfilePanelBase(QObject* parent)
    : Panel(parent)
{
    txtName = MakeText(QStringLiteral("txtName"));
    txtUserId = MakeText(QStringLiteral("txtUserId"));
    txtChips = MakeText(QStringLiteral("txtChips"));
    txtDiamonds = MakeText(QStringLiteral("txtDiamonds"));
    txtFriends = MakeText(QStringLiteral("txtFriends"));
    txtLevel = MakeText(QStringLiteral("txtLevel"));
    txtGamesPlayed = MakeText(QStringLiteral("txtGamesPlayed"));
    txtGamesWon = MakeText(QStringLiteral("txtGamesWon"));
    txtBiggestChipsWon = MakeText(QStringLiteral("txtBiggestChipsWon"));
    txtHighestChipsWon = MakeText(QStringLiteral("txtHighestChipsWon"));
    imgXPLevelProgressbar = MakeImage(QStringLiteral("imgXPLevelProgressbar"));
    imgXPLevelProgressbar->setFillAmount(0);
    imgXPLevelProgressbar->setColor(QColor(0xe6, 0xb9, 0x4d));
    imgProfilePicture = MakeImage(QStringLiteral("imgProfilePicture"));
    for (int i = 0; i < kBestHandCards; ++i) {
        ImageWidget* card = MakeImage(QStringLiteral("imgBestHands"));
        card->SetIndex(i);
        card->setVisible(false);
        imgBestHands.append(card);
    }
    btnClose = MakeButton(QStringLiteral("btnClose"));
}

void ProfilePanelBase::ShowProfile(const GetPlayerProfileResponse& profile)
{
    txtName->SetText(profile.name);
    txtUserId->SetText(QStringLiteral("User ID : ") + profile.userId);
    txtChips->SetText(Utility::GetGameNormalNumberString(profile.chips));
    txtDiamonds->SetText(QString::number(profile.diamonds));
    txtFriends->SetText(QStringLiteral("Friends : ") + QString::number(profile.friendsCount));
    txtLevel->SetText(QStringLiteral("LEVEL ") + QString::number(profile.xpLevel));
    imgXPLevelProgressbar->setFillAmount(std::clamp(profile.xpLevel / 100.0, 0.0, 1.0));
    txtGamesPlayed->SetText(QString::number(profile.gamePlayed));
    txtGamesWon->SetText(QString::number(profile.gameWon));
    txtBiggestChipsWon->SetText(Utility::GetGameNormalNumberString(profile.biggestChipsWon));
    txtHighestChipsWon->SetText(Utility::GetGameNormalNumberString(profile.highestChipWon));

    // A hand of more cards than there are images shows its first three.
    for (int i = 0; i < imgBestHands.size(); ++i) {
        ImageWidget* card = imgBestHands.at(i);
        const QString face = i < profile.bestHand.size() ? Utility::GetCard(profile.bestHand.at(i)) : QString();
        card->setPicture(face);
        card->setVisible(!face.isEmpty());
    }
}
