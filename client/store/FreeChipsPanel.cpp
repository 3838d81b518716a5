/*
 * Offers ways to get free chips on two pages, of which one is visible at a time. The longest path
 * is the Facebook share: the tap opens the feed dialog, OnShareResult looks for a post id in the
 * answer, and InAppPurchase reports the reward after a delay and takes over the totals the server
 * returns. The invitations only hand over a text and report nothing to the server.
 */
#include "store/FreeChipsPanel.h"

#include "core/Clock.h"
#include "core/Constants.h"
#include "core/DebugLog.h"
#include "net/APIManager.h"
#include "net/Addresses.h"
#include "net/LobbyRecords.h"
#include "services/FaceBookScript.h"
#include "services/SharingManager.h"
#include "state/UserManager.h"
#include "ui/Navigator.h"
#include "ui/UIManager.h"

#include <QLocale>
#include <QPointer>
#include <QUrl>

namespace {

// Gives null both when the script object does not exist and when it has no service, so callers
// need just one check.
Facebook* FacebookService()
{
    FaceBookScript* script = FaceBookScript::Instance();
    return script ? script->service() : nullptr;
}

} // namespace

FreeChipsPanel::FreeChipsPanel(QObject* parent)
    : Panel(parent)
    , m_report(new QObject(this))
{
    FreeChipSubPanel = MakeNode(QStringLiteral("FreeChipSubPanel"));
    EarnChipSubPanel = MakeNode(QStringLiteral("EarnChipSubPanel"));
    btnFreeChips = MakeButton(QStringLiteral("btnFreeChips"));
    btnEarnChips = MakeButton(QStringLiteral("btnEarnChips"));
    btnShareOnFacebook = MakeButton(QStringLiteral("btnShareOnFacebook"));
    btnInviteFromFacebook = MakeButton(QStringLiteral("btnInviteFromFacebook"));
    btnInviteFromWhatsApp = MakeButton(QStringLiteral("btnInviteFromWhatsApp"));
    btnVerifyMobile = MakeButton(QStringLiteral("btnVerifyMobile"));
    btnClose = MakeButton(QStringLiteral("btnClose"));
    txtShareReward = MakeText(QStringLiteral("txtShareReward"));

    btnFreeChips->setLabel(QStringLiteral("Free Chips"));
    btnEarnChips->setLabel(QStringLiteral("Earn Chips"));
    btnShareOnFacebook->setLabel(QStringLiteral("Share"));
    btnInviteFromFacebook->setLabel(QStringLiteral("Invite"));
    btnInviteFromWhatsApp->setLabel(QStringLiteral("Invite"));
    btnVerifyMobile->setLabel(QStringLiteral("Verify"));
    // The amount comes from the constant that is also reported, so text and reward agree. The
    // English locale fixes the grouping as 10,000 whatever the device's language is.
    txtShareReward->SetText(QStringLiteral("Share Velmora on Facebook and get ") +
                            QLocale(QLocale::English).toString(kShareRewardChips) + QStringLiteral(" chips"));

    btnFreeChips->OnTap(this, &FreeChipsPanel::OnFreeChipsButtonTap);
    btnEarnChips->OnTap(this, &FreeChipsPanel::OnEarnChipsButtonTap);
    btnShareOnFacebook->OnTap(this, &FreeChipsPanel::OnShareOnFacebookButtonTap);
    btnInviteFromFacebook->OnTap(this, &FreeChipsPanel::OnInviteFriendFromFacebookButtonTap);
    btnInviteFromWhatsApp->OnTap(this, &FreeChipsPanel::OnInviteFriendFromWhatsAppButtonTap);
    btnVerifyMobile->OnTap(this, &FreeChipsPanel::OnVerifyMobileButtonTap);
    // Sets the state as it is now; the connection below follows later changes, so the button also
    // disappears when the number gets verified while the panel exists.
    btnVerifyMobile->setVisible(!UserManager::Instance()->IsVerified());
    connect(UserManager::Instance(), &UserManager::verifiedChanged, this,
            [this](bool verified) { btnVerifyMobile->setVisible(!verified); });
    btnClose->OnTap(this, &FreeChipsPanel::OnCloseButtonTap);
}

void FreeChipsPanel::OnShown()
{
    // Each showing starts on the free-chips page, whichever page was open before.
    ShowPage(true);
}

void FreeChipsPanel::ShowPage(bool freeChips)
{
    FreeChipSubPanel->setVisible(freeChips);
    EarnChipSubPanel->setVisible(!freeChips);
}

void FreeChipsPanel::OnFreeChipsButtonTap()
{
    ShowPage(true);
}

void FreeChipsPanel::OnEarnChipsButtonTap()
{
    ShowPage(false);
}

void FreeChipsPanel::OnVerifyMobileButtonTap()
{
    Navigator::OpenOrNotice(PanelId::otpVerificationPanel);
}

void FreeChipsPanel::OnShareOnFacebookButtonTap()
{
    Facebook* facebook = FacebookService();
    if (!facebook) {
        UIManager::Instance()->DisplayMessagePanel(Constants::Message::FeatureNotAvailable);
        return;
    }
    // The share dialog may answer after the panel has been destroyed. The guarded pointer is then
    // null and the result is dropped.
    QPointer<FreeChipsPanel> self(this);
    facebook->FeedShare(QUrl(Constants::SubDomains::storePageLink()), ShareLinkName,
                        ShareCaption + UserManager::Instance()->UserId(), ShareDescription,
                        [self](const QString& rawResult) {
                            if (self)
                                self->OnShareResult(rawResult);
                        });
}

void FreeChipsPanel::OnShareResult(const QString& rawResult)
{
    DebugLog::Write(QStringLiteral("callback.RawResult: ") + rawResult);
    // Text that cannot be parsed becomes an empty record, so it ends like a share without a post
    // id: no reward is reported and no message is shown.
    const FBShareFeedResponse result = FromJsonText<FBShareFeedResponse>(rawResult).value_or(FBShareFeedResponse{});
    if (result.postId.isEmpty())
        return;
    // Reported as 10,000 chips and 0 diamonds with an empty receipt, as no purchase stands behind
    // it.
    InAppPurchase(kShareRewardChips, 0, QStringLiteral("chips"), QString());
}

// The share reward is reported as the chip store reports a purchase: the loader, the report 5
// seconds later, then the totals and the server's message. The server decides whether it grants
// it (once a day).
void FreeChipsPanel::InAppPurchase(qint64 chips, qint64 diamonds, const QString& purchaseType,
                                   const QString& purchaseReceipt)
{
    UIManager::Instance()->DisplayLoader(Constants::Message::PleaseWait);
    // m_report is the context of both the delay and the answer. It is a child of the panel, so it
    // outlasts a closing but not the panel's destruction.
    Clock::Instance()->After(kReportDelay, m_report, [this, chips, diamonds, purchaseType, purchaseReceipt] {
        // Asked for again because the loader may have been hidden by something else during the
        // delay.
        UIManager::Instance()->DisplayLoader(Constants::Message::PleaseWait);
        APIManager::Instance()
            ->store()
            .InAppPurchase(chips, diamonds, purchaseType, purchaseReceipt)
            .OnAnswer(m_report, [](const EventResponse<InAppPurchaseResponse>& answer) {
                UIManager* ui = UIManager::Instance();
                // Hidden before the result is looked at, so that a failed report does not leave
                // the loader up. The server's message follows in both cases, while the totals
                // change only on success.
                ui->HideLoader();
                if (answer.IsSuccess()) {
                    UserManager* user = UserManager::Instance();
                    user->SetChips(answer.result.chips);
                    user->SetDiamonds(static_cast<qint32>(answer.result.diamonds));
                }
                ui->DisplayMessagePanel(answer.message);
            });
    });
}

void FreeChipsPanel::OnInviteFriendFromFacebookButtonTap()
{
    Facebook* facebook = FacebookService();
    if (!facebook) {
        UIManager::Instance()->DisplayMessagePanel(Constants::Message::FeatureNotAvailable);
        return;
    }
    // The result is only logged. The callback uses nothing of the panel, so unlike the share it
    // needs no guarded pointer.
    facebook->AppRequest(InviteMessage, InviteTitle, kMaxInvitees, [](const QString& rawResult) {
        DebugLog::Write(QStringLiteral("callback.RawResult: ") + rawResult);
    });
}

void FreeChipsPanel::OnInviteFriendFromWhatsAppButtonTap()
{
    // Without a sharing service the tap does nothing, whereas the Facebook buttons show a notice.
    // The user id completes the last line of the text as the referral code, and the store link
    // goes on a line of its own.
    if (SharingManager* sharing = SharingManager::Instance())
        sharing->ShareOnWhatsApp(WhatsAppText + UserManager::Instance()->UserId() + QLatin1Char('\n') +
                                 Constants::SubDomains::storePageLink());
}

void FreeChipsPanel::OnCloseButtonTap()
{
    MyExtension::Close(this);
}
