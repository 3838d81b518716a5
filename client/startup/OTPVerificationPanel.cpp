/*
 * Runs a two-step form: an accepted number switches it to code entry, and the answer to the code
 * switches it back to number entry. Both requests identify the player by the id from UserManager,
 * and both answers lead to ShowResult, which shows the message for a limited time. An accepted
 * code also marks the player as verified and closes the panel when that time is up.
 */
#include "startup/OTPVerificationPanel.h"

#include "core/RichText.h"
#include "state/UserManager.h"

#include "net/APIManager.h"

OTPVerificationPanel::OTPVerificationPanel(QObject* parent)
    : Panel(parent)
{
    inputMobileNumber = MakeInput(QStringLiteral("inputMobileNumber"));
    inputMobileNumber->setPlaceholder(QStringLiteral("Mobile number"));
    inputMobileNumber->setNumeric(true);
    inputOTP = MakeInput(QStringLiteral("inputOTP"));
    inputOTP->setPlaceholder(QStringLiteral("OTP"));
    inputOTP->setNumeric(true);
    btnSend = MakeButton(QStringLiteral("btnSend"));
    btnSend->setLabel(QStringLiteral("SEND OTP"));
    btnVerify = MakeButton(QStringLiteral("btnVerify"));
    btnVerify->setLabel(QStringLiteral("VERIFY"));
    btnClosePanel = MakeButton(QStringLiteral("btnClosePanel"));
    validation = MakeText(QStringLiteral("validation"));
    btnSend->OnTap(this, &OTPVerificationPanel::OnMobileNumber);
    btnVerify->OnTap(this, &OTPVerificationPanel::OnVerifyOTP);
    btnClosePanel->OnTap(this, &OTPVerificationPanel::ClosePanel);
}

void OTPVerificationPanel::OpenPanel()
{
    MyExtension::Open(this);
}

void OTPVerificationPanel::ClosePanel()
{
    MyExtension::Close(this);
}

void OTPVerificationPanel::OnShown()
{
    m_validationTimer = 0;
    validation->setVisible(false);
    ShowNumberEntry(true);
    inputMobileNumber->SetText(QString());
    inputOTP->SetText(QString());
}

// Switches between the two steps; the number field is not touched and stays in view in both.
void OTPVerificationPanel::ShowNumberEntry(bool numberEntry)
{
    btnSend->setVisible(numberEntry);
    inputOTP->setVisible(!numberEntry);
    btnVerify->setVisible(!numberEntry);
}

void OTPVerificationPanel::OnMobileNumber()
{
    APIManager::Instance()
        ->account()
        .GetMobileOTP(UserManager::Instance()->PlayerId(), inputMobileNumber->text())
        .OnAnswer(this, [this](const EventResponse<PlayerProfileResponse>& answer) {
            // The panel may have been closed while the request was under way; a late answer must
            // not change a hidden form.
            if (!IsShown())
                return;
            ShowNumberEntry(!answer.IsSuccess());
            ShowResult(answer.IsSuccess(), answer.message, false);
        });
}

void OTPVerificationPanel::OnVerifyOTP()
{
    APIManager::Instance()
        ->account()
        .VerifyOTP(UserManager::Instance()->PlayerId(), inputOTP->text())
        .OnAnswer(this, [this](const EventResponse<PlayerProfileResponse>& answer) {
            if (!IsShown())
                return;
            ShowNumberEntry(true);
            if (answer.IsSuccess())
                UserManager::Instance()->SetVerified(true);
            ShowResult(answer.IsSuccess(), answer.message, answer.IsSuccess());
        });
}

void OTPVerificationPanel::ShowResult(bool success, const QString& message, bool closeAfter)
{
    if (success) {
        validation->SetText(message);
    } else {
        // The message is escaped before the colour tags go around it, so characters in it are not
        // read as markup.
        validation->SetMarkup(QStringLiteral("<color=red>") + RichText::Escape(message) + QStringLiteral("</color>"));
        inputMobileNumber->SetText(QString());
        inputOTP->SetText(QString());
    }
    validation->setVisible(true);
    Clock* clock = Clock::Instance();
    // An earlier timer would hide the newer message too soon: with answers at 0 and 1.5 seconds,
    // the second would vanish at 2.0 instead of 3.5.
    if (m_validationTimer != 0)
        clock->Stop(m_validationTimer);
    m_validationTimer = clock->After(kValidationSeconds, this, [this, closeAfter] {
        // A timer that has fired is forgotten, so the next result does not try to stop it.
        m_validationTimer = 0;
        validation->setVisible(false);
        if (closeAfter)
            ClosePanel();
    });
}
