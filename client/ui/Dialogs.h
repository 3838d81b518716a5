#pragma once

#include "ui/Panel.h"

#include <functional>

// The app's message and confirmation dialog. The panel manager holds two instances,
// messagePopupPanel (messages and confirmations share it, the last call wins) and
// CustomMessagePopupPanel (independent of it). Each of the three buttons hides the dialog and
// then runs the action attached to it last, if any.
class ConfirmationPopup : public Panel
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("dialogs belong to the panel manager")
    Q_PROPERTY(TextWidget* txtMessage MEMBER txtMessage CONSTANT)
    Q_PROPERTY(ButtonWidget* btnPositiveAction MEMBER btnPositiveAction CONSTANT)
    Q_PROPERTY(ButtonWidget* btnNegativeAction MEMBER btnNegativeAction CONSTANT)
    Q_PROPERTY(ButtonWidget* btnOK MEMBER btnOK CONSTANT)
    Q_PROPERTY(TextWidget* txtPositiveButton MEMBER txtPositiveButton CONSTANT)
    Q_PROPERTY(TextWidget* txtNegativeButton MEMBER txtNegativeButton CONSTANT)
    Q_PROPERTY(TextWidget* txtOKButton MEMBER txtOKButton CONSTANT)
public:
    ConfirmationPopup(const QString& instanceName, QObject* parent = nullptr);

    TextWidget* txtMessage;
    ButtonWidget* btnPositiveAction;
    ButtonWidget* btnNegativeAction;
    ButtonWidget* btnOK;
    TextWidget* txtPositiveButton;
    TextWidget* txtNegativeButton;
    TextWidget* txtOKButton;

    // Replaces the action of a button (an empty function removes it). Each new action is new
    // content of the dialog.
    void SetPositiveAction(std::function<void()> action)
    {
        m_positive = std::move(action);
        ++m_content;
    }
    void SetNegativeAction(std::function<void()> action)
    {
        m_negative = std::move(action);
        ++m_content;
    }
    void SetOkAction(std::function<void()> action)
    {
        m_ok = std::move(action);
        ++m_content;
    }

    // A number that changes whenever the dialog is given a new message or question: whoever
    // showed one can later tell whether the dialog still holds it.
    quint64 Content() const { return m_content; }
    // Hides the dialog if it is shown and still holds `content`.
    void CloseContent(quint64 content);

    Q_INVOKABLE void OnCloseButtonTap();

protected:
    QString PathPrefix() const override { return m_instanceName; }

private:
    void Press(const std::function<void()>& action);

    QString m_instanceName;
    std::function<void()> m_positive;
    std::function<void()> m_negative;
    std::function<void()> m_ok;
    quint64 m_content = 0;
};

// The full-screen busy indicator with one text.
class Loader : public Panel
{
    Q_OBJECT
    QML_NAMED_ELEMENT(BusyLoader)
    QML_UNCREATABLE("the loader belongs to the panel manager")
    Q_PROPERTY(TextWidget* txtMessage MEMBER txtMessage CONSTANT)
public:
    explicit Loader(QObject* parent = nullptr);

    TextWidget* txtMessage;

protected:
    QString PathPrefix() const override { return QStringLiteral("loader"); }
};

// A notice that hides itself 6 seconds after it is shown.
class PopupAutoHideNotificationPanel : public Panel
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("the notice belongs to the panel manager")
    Q_PROPERTY(TextWidget* txtMessage MEMBER txtMessage CONSTANT)
public:
    static constexpr double kShowSeconds = 6.0;

    explicit PopupAutoHideNotificationPanel(QObject* parent = nullptr);

    TextWidget* txtMessage;

    // An empty text clears the notice and hides it; any other text hides the notice, sets the
    // text and shows it again (so the 6 seconds start over).
    Q_INVOKABLE void SetMessage(const QString& message);
    Q_INVOKABLE void ClosePanel();

protected:
    QString PathPrefix() const override { return QStringLiteral("popupAutoHideNotificationPanel"); }
    void OnShown() override;
};
