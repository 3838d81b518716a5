#pragma once

#include "ui/Widgets.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>

// One of the seven day tiles of the daily bonus: the day, its chips and diamonds (each in a line
// of its own, hidden for an amount of 0), the gift picture, the dimming of a claimed day and the
// animated mark of today.
class DailyBonusDayObject : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("rows belong to their list")
    Q_PROPERTY(TextWidget* txtDay MEMBER txtDay CONSTANT)
    Q_PROPERTY(TextWidget* txtChips MEMBER txtChips CONSTANT)
    Q_PROPERTY(TextWidget* txtDiamond MEMBER txtDiamond CONSTANT)
    Q_PROPERTY(ImageWidget* dayGiftImage MEMBER dayGiftImage CONSTANT)
    Q_PROPERTY(ImageWidget* imgBlurPanel MEMBER imgBlurPanel CONSTANT)
    Q_PROPERTY(ImageWidget* imgIconAnimation MEMBER imgIconAnimation CONSTANT)
public:
    explicit DailyBonusDayObject(QObject* parent = nullptr);

    TextWidget* txtDay;
    TextWidget* txtChips;
    TextWidget* txtDiamond;
    ImageWidget* dayGiftImage;
    ImageWidget* imgBlurPanel;
    ImageWidget* imgIconAnimation;

    void SetDayNumber(int value);
    void SetChips(qint64 value);
    void SetDiamond(int value);
    // Shows or hides the dimming.
    void SetBlurImage(bool value);
    // True shows the mark; false leaves it as it is.
    void SetAnimation(bool value);
};
