#include "startup/ForgotPasswordPanel.h"

#include "startup/AccountChecks.h"
#include "startup/RecoverAccountPanel.h"

#include "core/Constants.h"
#include "ui/UIManager.h"

#include "net/APIManager.h"

#include <QPointer>

ForgotPasswordPanel::ForgotPasswordPanel(QObject* parent)
    : Panel(parent)
{
    inptEmailOrPhone = MakeInput(QStringLiteral("inptEmailOrPhone"));
    inptEmailOrPhone->setPlaceholder(QStringLiteral("Email or mobile number"));
    btnSubmit = MakeButton(QStringLiteral("btnSubmit"));
    btnSubmit->setLabel(QStringLiteral("SUBMIT"));
    btnClose = MakeButton(QStringLiteral("btnClose"));
    btnSubmit->OnTap(this, &ForgotPasswordPanel::OnSubmitButtonTap);
    btnClose->OnTap(this, &ForgotPasswordPanel::OnCloseButtonTap);
}

void ForgotPasswordPanel::OnShown()
{
    inptEmailOrPhone->SetText(QString());
}

void ForgotPasswordPanel::OnSubmitButtonTap()
{
    UIManager* ui = UIManager::Instance();
    const QString problem = AccountChecks::CheckEmailOrMobile(inptEmailOrPhone->text(), minMobileLength);
    if (!problem.isEmpty()) {
        ui->DisplayMessagePanel(problem);
        return;
    }
    ui->DisplayLoader(Constants::Message::PleaseWait);
    QPointer<ForgotPasswordPanel> self(this);
    APIManager::Instance()->ForgotPassword(
        inptEmailOrPhone->text(), [self](const EventResponse<ForgotPasswordResponse>& answer) {
            UIManager* ui = UIManager::Instance();
            if (!self || !ui)
                return;
            ui->HideLoader();
            if (!answer.IsSuccess()) {
                ui->DisplayMessagePanel(answer.message);
                return;
            }
            self->inptEmailOrPhone->SetText(QString());
            const QString playerId = answer.result.playerId;
            ui->DisplayMessagePanel(answer.message, [self, playerId] {
                UIManager* ui = UIManager::Instance();
                if (!self || !ui)
                    return;
                MyExtension::Close(self);
                auto* recover = ui->GetPanelAs<RecoverAccountPanel>(QStringLiteral("recoverAccountPanel"));
                if (recover)
                    recover->SetPlayerId(playerId);
                MyExtension::Open(recover);
            });
        });
}

void ForgotPasswordPanel::OnCloseButtonTap()
{
    MyExtension::Close(this);
    MyExtension::Open(UIManager::Instance()->GetPanel(QStringLiteral("manualLoginPanel")));
}
