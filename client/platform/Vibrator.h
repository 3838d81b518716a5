#pragma once

// The phone's vibration motor.
class Vibrator
{
public:
    virtual ~Vibrator() = default;
    // One vibration with the platform's default pattern.
    virtual void Vibrate() = 0;
};

// The desktop stand-in: a desktop has no motor, so it writes the request to the debug log.
class DesktopVibrator : public Vibrator
{
public:
    void Vibrate() override;
    int count = 0;
};
