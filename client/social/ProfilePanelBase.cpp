/*
 * Builds the widgets shared by the profile panels and fills them from one server record. The
 * constructor creates each widget once under the derived class's name; ShowProfile can then run
 * any number of times, overwriting the values of the profile shown before. The profile picture is
 * created here but left to the derived panels.
 */
#include "social/ProfilePanelBase.h"

#include "ui/Utility.h"

#include <algorithm>

// The widget pointers are published as CONSTANT properties, so they are all set here and must not
// be replaced later.
ProfilePanelBase::ProfilePanelBase(const char* className, QObject* parent)
    : Panel(parent)
{
    // While this constructor runs the object is not yet of its final class: the widgets are
    // named by the class given.
    const QString prefix = QString::fromLatin1(className);
    auto text = [this, &prefix](const char* name) { return new TextWidget(this, QLatin1String(name), prefix); };
    auto image = [this, &prefix](const char* name) { return new ImageWidget(this, QLatin1String(name), prefix); };
    txtName = text("txtName");
    txtUserId = text("txtUserId");
    txtChips = text("txtChips");
    txtDiamonds = text("txtDiamonds");
    txtFriends = text("txtFriends");
    txtLevel = text("txtLevel");
    txtGamesPlayed = text("txtGamesPlayed");
    txtGamesWon = text("txtGamesWon");
    txtBiggestChipsWon = text("txtBiggestChipsWon");
    txtHighestChipsWon = text("txtHighestChipsWon");
    imgXPLevelProgressbar = image("imgXPLevelProgressbar");
    imgXPLevelProgressbar->setFillAmount(0);
    imgXPLevelProgressbar->setColor(QColor(0xe6, 0xb9, 0x4d));
    imgProfilePicture = image("imgProfilePicture");
    // The card images share one name and are told apart by their index. They stay hidden until a
    // record brings a hand.
    for (int i = 0; i < kBestHandCards; ++i) {
        ImageWidget* card = image("imgBestHands");
        card->SetIndex(i);
        card->setVisible(false);
        imgBestHands.append(card);
    }
    btnClose = new ButtonWidget(this, QStringLiteral("btnClose"), prefix);
}

void ProfilePanelBase::ShowProfile(const GetPlayerProfileResponse& profile)
{
    txtName->SetText(profile.name);
    txtUserId->SetText(QStringLiteral("User ID : ") + profile.userId);
    // Chip amounts go through the game's number format, while diamonds and counts are plain
    // digits.
    txtChips->SetText(Utility::GetGameNormalNumberString(profile.chips));
    txtDiamonds->SetText(QString::number(profile.diamonds));
    txtFriends->SetText(QStringLiteral("Friends : ") + QString::number(profile.friendsCount));
    txtLevel->SetText(QStringLiteral("LEVEL ") + QString::number(profile.xpLevel));
    // Dividing by 100.0 keeps the fraction that integer division would lose: level 25 fills 0.25.
    // The clamp holds level 130 at 1 and a negative level at 0.
    imgXPLevelProgressbar->setFillAmount(std::clamp(profile.xpLevel / 100.0, 0.0, 1.0));
    txtGamesPlayed->SetText(QString::number(profile.gamePlayed));
    txtGamesWon->SetText(QString::number(profile.gameWon));
    txtBiggestChipsWon->SetText(Utility::GetGameNormalNumberString(profile.biggestChipsWon));
    txtHighestChipsWon->SetText(Utility::GetGameNormalNumberString(profile.highestChipWon));

    // A hand of more cards than there are images shows its first three.
    for (int i = 0; i < imgBestHands.size(); ++i) {
        ImageWidget* card = imgBestHands.at(i);
        // The size check keeps the index inside a short hand. With two cards the third image gets
        // an empty face and is hidden, which also removes a card left from the previous profile.
        const QString face = i < profile.bestHand.size() ? Utility::GetCard(profile.bestHand.at(i)) : QString();
        card->setPicture(face);
        card->setVisible(!face.isEmpty());
    }
}
