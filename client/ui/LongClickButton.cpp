/*
 * Counts a press down frame by frame and lets Finish choose one of the two actions, whether the
 * release or the countdown ends it.
 */
#include "ui/LongClickButton.h"

LongClickButton::LongClickButton(QObject* owner, const QString& name, const QString& prefix)
    : ButtonWidget(owner, name, prefix)
    , m_remaining(longPressTime)
{
    connect(this, &ButtonWidget::pressed, this, &LongClickButton::OnPointerDown);
    connect(this, &ButtonWidget::released, this, &LongClickButton::OnPointerUp);
}

void LongClickButton::OnPointerDown()
{
    m_pending = true;
    m_remaining = longPressTime;
    Clock* clock = Clock::Instance();
    if (!clock)
        return;
    clock->Stop(m_frames);
    m_frames = clock->EveryFrame(this, [this](double dt) { Step(dt); });
}

void LongClickButton::OnPointerUp()
{
    Finish(false);
}

void LongClickButton::Step(double dt)
{
    if (!m_pending)
        return;
    // A frame either counts or finishes: with 1.0 s and frames of 0.25 s, four bring it to 0 and
    // the fifth runs the long action.
    if (m_remaining > 0)
        m_remaining -= dt;
    else
        Finish(true);
}

void LongClickButton::Finish(bool heldPast)
{
    if (Clock* clock = Clock::Instance())
        clock->Stop(m_frames);
    m_frames = 0;
    if (!m_pending)
        return;
    // Cleared before the action runs, so the release after a long press finds nothing pending.
    m_pending = false;
    // Held through the whole time (the frame step found none left), or released after it ran out.
    const bool isLong = heldPast || m_remaining < 0;
    m_remaining = longPressTime;
    if (isLong) {
        if (onLongClick)
            onLongClick();
    } else if (onShortClick) {
        onShortClick();
    }
}
