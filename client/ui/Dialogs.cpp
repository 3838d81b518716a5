/*
 * Wires the dialogs' buttons to replaceable actions and times the self-hiding notice. A tap passes
 * the stored action to Press, which hides the dialog and then runs it. The notice relies on Panel:
 * Show calls OnShown, which starts the countdown, and Hide stops the clock work held for the
 * panel.
 */
#include "ui/Dialogs.h"

#include "core/Clock.h"
#include "core/DebugLog.h"

// --- ConfirmationPopup ---------------------------------------------------------------------

ConfirmationPopup::ConfirmationPopup(const QString& instanceName, QObject* parent)
    : Panel(parent)
    , m_instanceName(instanceName)
{
    txtMessage = MakeText(QStringLiteral("txtMessage"));
    btnPositiveAction = MakeButton(QStringLiteral("btnPositiveAction"));
    btnNegativeAction = MakeButton(QStringLiteral("btnNegativeAction"));
    btnOK = MakeButton(QStringLiteral("btnOK"));
    txtPositiveButton = MakeText(QStringLiteral("txtPositiveButton"));
    txtNegativeButton = MakeText(QStringLiteral("txtNegativeButton"));
    txtOKButton = MakeText(QStringLiteral("txtOKButton"));

    btnPositiveAction->OnTap(this, [this] { Press(m_positive); });
    btnNegativeAction->OnTap(this, [this] { Press(m_negative); });
    btnOK->OnTap(this, [this] { Press(m_ok); });
}

void ConfirmationPopup::OnCloseButtonTap()
{
    Hide();
}

void ConfirmationPopup::CloseContent(quint64 content)
{
    // The count starts at 0, so 0 means no action was ever set. A caller that noted 3 closes
    // nothing once a further action has made it 4.
    if (content != 0 && content == m_content && IsShown())
        Hide();
}

void ConfirmationPopup::Press(const std::function<void()>& action)
{
    // The action may show this dialog again with new actions: run a copy.
    const std::function<void()> run = action;
    // Hiding comes first, so that a dialog the action itself shows stays open.
    OnCloseButtonTap();
    if (run)
        run();
}

// --- Loader --------------------------------------------------------------------------------

Loader::Loader(QObject* parent)
    : Panel(parent)
{
    txtMessage = MakeText(QStringLiteral("txtMessage"));
}

// --- PopupAutoHideNotificationPanel --------------------------------------------------------

PopupAutoHideNotificationPanel::PopupAutoHideNotificationPanel(QObject* parent)
    : Panel(parent)
{
    txtMessage = MakeText(QStringLiteral("txtMessage"));
}

void PopupAutoHideNotificationPanel::SetMessage(const QString& message)
{
    if (message.isEmpty()) {
        txtMessage->SetText(QString());
        Hide();
        return;
    }
    // Show does nothing on a shown panel, so without this OnShown would not run and the old
    // countdown would close the new text early.
    Hide();
    txtMessage->SetText(message);
    Show();
}

void PopupAutoHideNotificationPanel::ClosePanel()
{
    Hide();
}

void PopupAutoHideNotificationPanel::OnShown()
{
    Clock* clock = Clock::Instance();
    if (!clock) {
        DebugLog::Write(QStringLiteral("[PopupAutoHideNotificationPanel] no clock: the notice stays"));
        return;
    }
    // Held for this panel, so an earlier Hide cancels it through StopAll.
    clock->After(kShowSeconds, this, [this] { ClosePanel(); });
}
