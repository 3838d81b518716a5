/*
 * Keeps a set of toggles exclusive by listening to each one and rewriting the checked state of the
 * whole set. It relies on SetChecked not emitting toggled, or OnToggled would set itself off
 * again.
 */
#include "lobby/ToggleGroup.h"

ToggleGroup::ToggleGroup(QObject* parent, QList<ToggleWidget*> toggles)
    : QObject(parent)
    , m_toggles(std::move(toggles))
{
    for (ToggleWidget* toggle : m_toggles)
        connect(toggle, &ToggleWidget::toggled, this, [this, toggle](bool on) { OnToggled(toggle, on); });
}

void ToggleGroup::Select(ToggleWidget* toggle)
{
    for (ToggleWidget* other : m_toggles)
        other->SetChecked(other == toggle);
}

void ToggleGroup::ClearAll()
{
    for (ToggleWidget* toggle : m_toggles)
        toggle->SetChecked(false);
}

void ToggleGroup::OnToggled(ToggleWidget* toggle, bool on)
{
    // The tapped toggle has already gone off here, so it is put back on and nothing is reported.
    if (!on) {
        toggle->SetChecked(true);
        return;
    }
    Select(toggle);
    emit switchedOn(toggle);
}
