#pragma once

#include "ui/Widgets.h"

#include <QObject>
#include <QPointer>

// A three-page switcher: the previous / next button shows that page and hides the other two.
class DemoNavigationScript : public QObject
{
    Q_OBJECT
public:
    using QObject::QObject;

    QPointer<WidgetState> prevObject;
    QPointer<WidgetState> currentObject;
    QPointer<WidgetState> nextObject;

    Q_INVOKABLE void OnPrevButtonTap();
    Q_INVOKABLE void OnNextButtonTap();

private:
    void ShowOnly(WidgetState* page);
};
