#pragma once

#include "ui/Panel.h"

#include <functional>

// The login pop-up of the desktop Facebook stand-in: the name and e-mail of the test user to log
// in as. It stands in front of everything, the loader included, as Facebook's own login would.
class FacebookLoginDialog : public Panel
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("the dialog belongs to the Facebook stand-in")
    Q_PROPERTY(InputWidget* inptName MEMBER inptName CONSTANT)
    Q_PROPERTY(InputWidget* inptEmail MEMBER inptEmail CONSTANT)
    Q_PROPERTY(TextWidget* txtError MEMBER txtError CONSTANT)
    Q_PROPERTY(ButtonWidget* btnLogin MEMBER btnLogin CONSTANT)
    Q_PROPERTY(ButtonWidget* btnCancel MEMBER btnCancel CONSTANT)
public:
    using Answer = std::function<void(bool ok, const QString& name, const QString& email)>;

    explicit FacebookLoginDialog(QObject* parent = nullptr);

    InputWidget* inptName;
    InputWidget* inptEmail;
    TextWidget* txtError;
    ButtonWidget* btnLogin;
    ButtonWidget* btnCancel;

    // Shows the dialog; `answer` gets the typed values, or `ok` false on cancel.
    void Ask(Answer answer);

    Q_INVOKABLE void OnLoginButtonTap();
    Q_INVOKABLE void OnCancelButtonTap();

private:
    void Finish(bool ok);

    Answer m_answer;
};
