/*
 * Fills one day tile: the constructor builds its widgets in their plain state, then the owning
 * panel sets the number, the amounts, the dimming and the mark. The setters write to separate
 * widgets, so their order does not matter.
 */
#include "store/DailyBonusDayObject.h"

#include "ui/Utility.h"

DailyBonusDayObject::DailyBonusDayObject(QObject* parent)
    : QObject(parent)
{
    txtDay = new TextWidget(this, QStringLiteral("txtDay"));
    txtChips = new TextWidget(this, QStringLiteral("txtChips"));
    txtDiamond = new TextWidget(this, QStringLiteral("txtDiamond"));
    dayGiftImage = new ImageWidget(this, QStringLiteral("dayGiftImage"));
    imgBlurPanel = new ImageWidget(this, QStringLiteral("imgBlurPanel"));
    imgIconAnimation = new ImageWidget(this, QStringLiteral("imgIconAnimation"));
    dayGiftImage->setPicture(QStringLiteral("image://badges/gift"));
    // A tile starts plain: neither claimed nor today.
    imgBlurPanel->setVisible(false);
    imgIconAnimation->setVisible(false);
}

void DailyBonusDayObject::SetDayNumber(int value)
{
    txtDay->SetText(QStringLiteral("Day ") + QString::number(value));
}

void DailyBonusDayObject::SetChips(qint64 value)
{
    // The text is written for 0 too and the line then hidden; a later amount other than 0 shows it
    // again, so a tile can be refilled.
    txtChips->SetText(Utility::GetGameNormalNumberString(value));
    txtChips->setVisible(value != 0);
}

void DailyBonusDayObject::SetDiamond(int value)
{
    txtDiamond->SetText(QString::number(value));
    txtDiamond->setVisible(value != 0);
}

void DailyBonusDayObject::SetBlurImage(bool value)
{
    imgBlurPanel->setVisible(value);
}

void DailyBonusDayObject::SetAnimation(bool value)
{
    if (value)
        imgIconAnimation->setVisible(true);
}
