/*
 * Sends a one-time password and a new password for the account whose id was set through
 * SetPlayerId, which has to happen before the submit button is tapped. Both texts are checked for
 * length first, and the message shown after the answer leads back to the user login.
 */
#include "startup/RecoverAccountPanel.h"

#include "core/Constants.h"
#include "services/AwaitAnswer.h"
#include "ui/UIManager.h"

#include "net/APIManager.h"

RecoverAccountPanel::RecoverAccountPanel(QObject* parent)
    : Panel(parent)
{
    inptOTP = MakeInput(QStringLiteral("inptOTP"));
    inptOTP->setPlaceholder(QStringLiteral("OTP"));
    inptOTP->setNumeric(true);
    inptNewPassword = MakeInput(QStringLiteral("inptNewPassword"));
    inptNewPassword->setPlaceholder(QStringLiteral("New password"));
    inptNewPassword->setPassword(true);
    btnSubmit = MakeButton(QStringLiteral("btnSubmit"));
    btnSubmit->setLabel(QStringLiteral("SUBMIT"));
    btnClose = MakeButton(QStringLiteral("btnClose"));
    btnSubmit->OnTap(this, &RecoverAccountPanel::OnSubmitButtonTap);
    btnClose->OnTap(this, &RecoverAccountPanel::OnCloseButtonTap);
}

// Clears what was typed but leaves the player id alone, so the id may be set before the panel is
// shown.
void RecoverAccountPanel::OnShown()
{
    inptOTP->SetText(QString());
    inptNewPassword->SetText(QString());
}

void RecoverAccountPanel::OnSubmitButtonTap()
{
    UIManager* ui = UIManager::Instance();
    // Five digits such as 12345 stop here; six or more go on to the password check.
    if (inptOTP->text().size() < minOtpLength) {
        ui->DisplayMessagePanel(Constants::Message::OTPInvalidLength);
        return;
    }
    if (inptNewPassword->text().size() < minPasswordLength) {
        ui->DisplayMessagePanel(Constants::Message::PasswordInvalidLength);
        return;
    }
    AwaitAnswer(this,
                APIManager::Instance()->account().RecoverAccount(_playerId, inptOTP->text(), inptNewPassword->text()),
                [this](const PlainEventResponse& answer) {
                    inptOTP->SetText(QString());
                    inptNewPassword->SetText(QString());
                    // Closing is handed to the message panel as a callback, so the answer itself
                    // does not close this panel.
                    UIManager::Instance()->DisplayMessagePanel(answer.message, [this] {
                        MyExtension::Close(this);
                        Navigator::Open(PanelId::manualLoginPanel);
                    });
                });
}

void RecoverAccountPanel::OnCloseButtonTap()
{
    MyExtension::Close(this);
    Navigator::Open(PanelId::manualLoginPanel);
}
