#include "startup/RecoverAccountPanel.h"

#include "core/Constants.h"
#include "ui/UIManager.h"

#include "net/APIManager.h"

#include <QPointer>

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

void RecoverAccountPanel::OnShown()
{
    inptOTP->SetText(QString());
    inptNewPassword->SetText(QString());
}

void RecoverAccountPanel::OnSubmitButtonTap()
{
    UIManager* ui = UIManager::Instance();
    if (inptOTP->text().size() < minOtpLength) {
        ui->DisplayMessagePanel(Constants::Message::OTPInvalidLength);
        return;
    }
    if (inptNewPassword->text().size() < minPasswordLength) {
        ui->DisplayMessagePanel(Constants::Message::PasswordInvalidLength);
        return;
    }
    ui->DisplayLoader(Constants::Message::PleaseWait);
    QPointer<RecoverAccountPanel> self(this);
    APIManager::Instance()->RecoverAccount(
        _playerId, inptOTP->text(), inptNewPassword->text(), [self](const PlainEventResponse& answer) {
            UIManager* ui = UIManager::Instance();
            if (!self || !ui)
                return;
            ui->HideLoader();
            if (!answer.IsSuccess()) {
                ui->DisplayMessagePanel(answer.message);
                return;
            }
            self->inptOTP->SetText(QString());
            self->inptNewPassword->SetText(QString());
            ui->DisplayMessagePanel(answer.message, [self] {
                if (!self)
                    return;
                MyExtension::Close(self);
                MyExtension::Open(UIManager::Instance()->GetPanel(QStringLiteral("manualLoginPanel")));
            });
        });
}

void RecoverAccountPanel::OnCloseButtonTap()
{
    MyExtension::Close(this);
    MyExtension::Open(UIManager::Instance()->GetPanel(QStringLiteral("manualLoginPanel")));
}
