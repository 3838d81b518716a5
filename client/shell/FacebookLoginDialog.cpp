/*
 * Asks for a test user's name and e-mail and reports the outcome through the callback given to
 * Ask. Both buttons lead to Finish, which hides the dialog and uses up that callback.
 */
#include "shell/FacebookLoginDialog.h"

FacebookLoginDialog::FacebookLoginDialog(QObject* parent)
    : Panel(parent)
{
    inptName = MakeInput(QStringLiteral("inptName"));
    inptName->setPlaceholder(QStringLiteral("Test user's name"));
    inptEmail = MakeInput(QStringLiteral("inptEmail"));
    inptEmail->setPlaceholder(QStringLiteral("Test user's e-mail"));
    txtError = MakeText(QStringLiteral("txtError"));
    btnLogin = MakeButton(QStringLiteral("btnLogin"));
    btnLogin->setLabel(QStringLiteral("Log In"));
    btnCancel = MakeButton(QStringLiteral("btnCancel"));
    btnCancel->setLabel(QStringLiteral("Cancel"));
    btnLogin->OnTap(this, &FacebookLoginDialog::OnLoginButtonTap);
    btnCancel->OnTap(this, &FacebookLoginDialog::OnCancelButtonTap);
}

void FacebookLoginDialog::Ask(Answer answer)
{
    // A request still open is answered with false first, so its caller is not left waiting.
    if (m_answer)
        Finish(false);
    m_answer = std::move(answer);
    inptName->SetText(QString());
    inptEmail->SetText(QString());
    txtError->SetText(QString());
    SetZ(kFrontmostZ);
    Show();
}

void FacebookLoginDialog::OnLoginButtonTap()
{
    // A name of spaces alone counts as empty. On a refusal the dialog stays open and keeps its
    // callback.
    if (inptName->text().trimmed().isEmpty() || !inptEmail->text().contains(QLatin1Char('@'))) {
        txtError->SetText(QStringLiteral("Enter a name and an e-mail address."));
        return;
    }
    Finish(true);
}

void FacebookLoginDialog::OnCancelButtonTap()
{
    Finish(false);
}

void FacebookLoginDialog::Finish(bool ok)
{
    Hide();
    // Emptied before the call, so a callback that calls Ask again does not meet its own old
    // request.
    Answer answer = std::exchange(m_answer, {});
    if (answer)
        answer(ok, inptName->text().trimmed(), inptEmail->text().trimmed());
}
