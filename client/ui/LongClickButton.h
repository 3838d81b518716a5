#pragma once

#include "core/Clock.h"
#include "ui/Widgets.h"

#include <functional>

// A button with a short and a long action. A press held for longer than `longPressTime` runs
// `onLongClick` while the finger is still down and nothing on release; a shorter press runs
// `onShortClick` on release. The hold is measured on the clock, frame by frame. The view forwards
// the pointer's press and release (ButtonWidget::press / release).
class LongClickButton : public ButtonWidget
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("widget states belong to their panel")
public:
    LongClickButton(QObject* owner, const QString& name, const QString& prefix = {});

    std::function<void()> onShortClick;
    std::function<void()> onLongClick;
    double longPressTime = 1.0;

    void OnPointerDown();
    void OnPointerUp();

    bool IsPressPending() const { return m_pending; }

private:
    void Finish(bool heldPast);
    void Step(double dt);

    bool m_pending = false;
    double m_remaining = 1.0;
    Clock::Id m_frames = 0;
};
