/*
 * Takes an e-mail address or mobile number, checks it locally and asks the server to start the
 * recovery. The player id in the answer is the link to the next step: the callback of the message
 * that shows the answer hands it to RecoverAccountPanel, which opens in place of this panel.
 * Closing leads back to the manual login.
 */
#include "startup/ForgotPasswordPanel.h"

#include "services/AwaitAnswer.h"
#include "startup/AccountChecks.h"
#include "startup/RecoverAccountPanel.h"

#include "core/Constants.h"
#include "ui/UIManager.h"

#include "net/APIManager.h"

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
    // CheckEmailOrMobile compares for equality, so minMobileLength is the exact length: eleven
    // digits are refused just like nine.
    const QString problem = AccountChecks::CheckEmailOrMobile(inptEmailOrPhone->text(), minMobileLength);
    if (!problem.isEmpty()) {
        ui->DisplayMessagePanel(problem);
        return;
    }
    AwaitAnswer(this, APIManager::Instance()->account().ForgotPassword(inptEmailOrPhone->text()),
                [this](const EventResponse<ForgotPasswordResponse>& answer) {
                    inptEmailOrPhone->SetText(QString());
                    // Copied for the message's callback, which may run after `answer` is gone.
                    const QString playerId = answer.result.playerId;
                    UIManager::Instance()->DisplayMessagePanel(answer.message, [this, playerId] {
                        MyExtension::Close(this);
                        auto* recover = Navigator::Find<RecoverAccountPanel>(PanelId::recoverAccountPanel);
                        // Set before the panel opens, so that it has the id from the start.
                        if (recover)
                            recover->SetPlayerId(playerId);
                        MyExtension::Open(recover);
                    });
                });
}

void ForgotPasswordPanel::OnCloseButtonTap()
{
    MyExtension::Close(this);
    Navigator::Open(PanelId::manualLoginPanel);
}
