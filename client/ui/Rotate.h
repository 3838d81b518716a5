#pragma once

#include "core/Clock.h"
#include "ui/Widgets.h"

// A spinning decoration: while shown, its object turns about the vertical axis at 100 degrees per
// second, starting from the angle it has when it is first shown. The view binds `spin` to a
// rotation about the y axis.
class Rotate : public NodeWidget
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("widget states belong to their panel")
    Q_PROPERTY(double spin READ spin NOTIFY spinChanged)
public:
    Rotate(QObject* owner, const QString& name, const QString& prefix = {});

    static constexpr double kDegreesPerSecond = 100.0;

    double spin() const { return m_spin; }
    void SetSpin(double degrees);

signals:
    void spinChanged();

private:
    void Follow();

    double m_spin = 0;
    Clock::Id m_frames = 0;
};
