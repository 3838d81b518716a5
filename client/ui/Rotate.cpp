/*
 * Advances an angle on the clock's frames while the node is visible, and stops when it is hidden.
 */
#include "ui/Rotate.h"

#include <cmath>

Rotate::Rotate(QObject* owner, const QString& name, const QString& prefix)
    : NodeWidget(owner, name, prefix)
{
    connect(this, &WidgetState::visibleChanged, this, &Rotate::Follow);
    Follow();
}

void Rotate::SetSpin(double degrees)
{
    if (degrees == m_spin)
        return;
    m_spin = degrees;
    emit spinChanged();
}

void Rotate::Follow()
{
    Clock* clock = Clock::Instance();
    if (!clock)
        return;
    if (!visible()) {
        clock->Stop(m_frames);
        m_frames = 0;
        return;
    }
    if (m_frames && clock->IsActive(m_frames))
        return;
    // The remainder keeps the angle below 360: 350 degrees plus a 0.2 s frame gives 370, stored as
    // 10.
    m_frames =
        clock->EveryFrame(this, [this](double dt) { SetSpin(std::fmod(m_spin + kDegreesPerSecond * dt, 360.0)); });
}
