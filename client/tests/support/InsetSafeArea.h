#pragma once

// The test stand-in of a phone's safe area: fixed insets, whatever the window (a notch on one
// side, a system bar at the bottom).

#include "platform/SafeArea.h"

class InsetSafeArea : public SafeArea
{
public:
    explicit InsetSafeArea(const QMarginsF& insets)
        : m_insets(insets)
    { }
    QMarginsF Insets(const QSizeF&) const override { return m_insets; }

private:
    QMarginsF m_insets;
};
