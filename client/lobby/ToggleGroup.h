#pragma once

#include "ui/Widgets.h"

#include <QList>
#include <QObject>

// Toggles of which one is on: tapping a toggle that is off switches it on and the others off
// (silently), tapping the one that is on leaves it on. Each change is reported once, for the
// toggle switched on.
class ToggleGroup : public QObject
{
    Q_OBJECT
public:
    ToggleGroup(QObject* parent, QList<ToggleWidget*> toggles);

    // Switches `toggle` on and the others off, silently.
    void Select(ToggleWidget* toggle);
    // Switches every toggle off, silently.
    void ClearAll();

signals:
    void switchedOn(ToggleWidget* toggle);

private:
    void OnToggled(ToggleWidget* toggle, bool on);

    QList<ToggleWidget*> m_toggles;
};
