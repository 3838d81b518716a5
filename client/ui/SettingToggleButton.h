#pragma once

#include "ui/Widgets.h"

// The settings panel's two-picture on/off switch: imgOn shows while it is on, imgOff while it
// is off. A tap reaches its panel, which flips it (OnToggleButtonTap) and the stored switch.
class SettingToggleButton : public ButtonWidget
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("switches belong to their panel")
    Q_PROPERTY(ImageWidget* imgOn MEMBER imgOn CONSTANT)
    Q_PROPERTY(ImageWidget* imgOff MEMBER imgOff CONSTANT)
    Q_PROPERTY(bool isOn READ IsOn NOTIFY isOnChanged)
public:
    SettingToggleButton(QObject* owner, const QString& name);

    ImageWidget* imgOn;
    ImageWidget* imgOff;

    bool IsOn() const { return isOn; }
    // Stores the value and shows the matching picture.
    void SetIsOn(bool on);
    void OnToggleButtonTap();

signals:
    void isOnChanged();

private:
    bool isOn = false;
};
