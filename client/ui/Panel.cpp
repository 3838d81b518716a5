/*
 * Keeps a panel's shown state and runs the hooks and signals around each change, so that repeated
 * calls to Show or Hide have no effect.
 */
#include "ui/Panel.h"

#include "core/Clock.h"

Panel::Panel(QObject* parent)
    : QObject(parent)
{ }

void Panel::Show()
{
    if (m_shown)
        return;
    emit aboutToShow();
    m_shown = true;
    emit shownChanged();
    OnShown();
}

void Panel::Hide()
{
    if (!m_shown)
        return;
    m_shown = false;
    // Stopped before OnHidden, so clock work that OnHidden starts for this panel is not cancelled
    // here.
    if (Clock* clock = Clock::Instance())
        clock->StopAll(this);
    emit shownChanged();
    OnHidden();
}

void Panel::SetZ(int z)
{
    if (m_z == z)
        return;
    m_z = z;
    emit zChanged();
}

QString Panel::ClassName() const
{
    const QString prefix = PathPrefix();
    return prefix.isEmpty() ? QString::fromLatin1(metaObject()->className()) : prefix;
}

namespace MyExtension {

void Open(Panel* panel)
{
    if (panel)
        panel->Show();
}

void Close(Panel* panel)
{
    if (panel)
        panel->Hide();
}

bool isOpen(const Panel* panel)
{
    return panel && panel->IsShown();
}

} // namespace MyExtension
