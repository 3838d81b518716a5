#pragma once

#include "ui/Navigator.h"

#include <QString>

#include <functional>

// What the connection's dialogs (shell/ConnectionDialogs) and the other long-lived services need
// of the panel manager: the app-wide dialogs and the question which panel is shown. UIManager
// implements it; tests give a recording double.
class DialogHost
{
public:
    virtual ~DialogHost() = default;

    virtual void DisplayLoader(const QString& text) = 0;
    virtual void HideLoader() = 0;
    virtual void DisplayMessagePanel(const QString& message, std::function<void()> onOk = {}) = 0;
    virtual void DisplayConfirmationPanel(const QString& message, const QString& positiveText,
                                          const QString& negativeText, std::function<void()> onPositive,
                                          std::function<void()> onNegative) = 0;
    // True while that panel of the registry is shown.
    virtual bool IsPanelShown(PanelId id) const = 0;
};
