/*
 * Keeps the switch's value and its two pictures in step through SetIsOn.
 */
#include "ui/SettingToggleButton.h"

SettingToggleButton::SettingToggleButton(QObject* owner, const QString& name)
    : ButtonWidget(owner, name)
{
    imgOn = new ImageWidget(this, QStringLiteral("imgOn"), path());
    imgOff = new ImageWidget(this, QStringLiteral("imgOff"), path());
    imgOn->setColor(QColor(0x2f, 0xa8, 0x5a));
    imgOff->setColor(QColor(0x08, 0x14, 0x30));
    SetIsOn(false);
}

void SettingToggleButton::SetIsOn(bool on)
{
    // Only the signal depends on a change; the constructor passes the initial false and still
    // needs the pictures set.
    const bool changed = isOn != on;
    isOn = on;
    imgOn->setVisible(on);
    imgOff->setVisible(!on);
    if (changed)
        emit isOnChanged();
}

void SettingToggleButton::OnToggleButtonTap()
{
    SetIsOn(!isOn);
}
