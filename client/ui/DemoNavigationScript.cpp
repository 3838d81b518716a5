/*
 * Each tap shows its own page and hides the other two; if that page is null, the remaining ones
 * are all hidden.
 */
#include "ui/DemoNavigationScript.h"

void DemoNavigationScript::OnPrevButtonTap()
{
    ShowOnly(prevObject);
}

void DemoNavigationScript::OnNextButtonTap()
{
    ShowOnly(nextObject);
}

void DemoNavigationScript::ShowOnly(WidgetState* page)
{
    for (WidgetState* each : {prevObject.data(), currentObject.data(), nextObject.data()}) {
        if (each)
            each->setVisible(each == page);
    }
}
