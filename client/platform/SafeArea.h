#pragma once

#include <QMarginsF>
#include <QSizeF>

// The part of a phone's screen that its notch, rounded corners and system bars leave free: how
// far in from each edge of the window the app's controls keep.
class SafeArea
{
public:
    virtual ~SafeArea() = default;
    // The insets in window pixels for a window of `window` (they follow the phone as it turns).
    virtual QMarginsF Insets(const QSizeF& window) const = 0;
};

// The desktop stand-in: a desktop window has no notch nor system bars over it.
class DesktopSafeArea : public SafeArea
{
public:
    QMarginsF Insets(const QSizeF&) const override { return {}; }
};
