#pragma once

#include "ui/Panel.h"

// Free chips: the free-chips page (a Facebook share rewarded with chips, inviting Facebook
// friends, inviting through WhatsApp, and for an unverified account the mobile verification) and
// the earn-chips page (the other ways chips are won).
class FreeChipsPanel : public Panel
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("panels are created by the composition root")
    Q_PROPERTY(NodeWidget* FreeChipSubPanel MEMBER FreeChipSubPanel CONSTANT)
    Q_PROPERTY(NodeWidget* EarnChipSubPanel MEMBER EarnChipSubPanel CONSTANT)
    Q_PROPERTY(ButtonWidget* btnFreeChips MEMBER btnFreeChips CONSTANT)
    Q_PROPERTY(ButtonWidget* btnEarnChips MEMBER btnEarnChips CONSTANT)
    Q_PROPERTY(ButtonWidget* btnShareOnFacebook MEMBER btnShareOnFacebook CONSTANT)
    Q_PROPERTY(ButtonWidget* btnInviteFromFacebook MEMBER btnInviteFromFacebook CONSTANT)
    Q_PROPERTY(ButtonWidget* btnInviteFromWhatsApp MEMBER btnInviteFromWhatsApp CONSTANT)
    Q_PROPERTY(ButtonWidget* btnVerifyMobile MEMBER btnVerifyMobile CONSTANT)
    Q_PROPERTY(ButtonWidget* btnClose MEMBER btnClose CONSTANT)
    Q_PROPERTY(TextWidget* txtShareReward MEMBER txtShareReward CONSTANT)
public:
    static constexpr qint64 kShareRewardChips = 10000;
    // The wait before the reward is reported, as for a purchase.
    static constexpr double kReportDelay = 5.0;
    static constexpr int kMaxInvitees = 50;
    static inline const QString ShareLinkName = QStringLiteral("Velmora - Play Store Link");
    static inline const QString ShareCaption = QStringLiteral("Use my referral code & register: ");
    static inline const QString ShareDescription = QStringLiteral("Let's play Velmora");
    static inline const QString InviteMessage = QStringLiteral("Let's play Velmora");
    static inline const QString InviteTitle = QStringLiteral("Let's Play");
    static inline const QString WhatsAppText = QStringLiteral("Let's play Velmora!\nUse my referral code & register: ");

    explicit FreeChipsPanel(QObject* parent = nullptr);

    NodeWidget* FreeChipSubPanel;
    NodeWidget* EarnChipSubPanel;
    ButtonWidget* btnFreeChips;
    ButtonWidget* btnEarnChips;
    ButtonWidget* btnShareOnFacebook;
    ButtonWidget* btnInviteFromFacebook;
    ButtonWidget* btnInviteFromWhatsApp;
    // Shown while the mobile number is not verified: the way to its reward.
    ButtonWidget* btnVerifyMobile;
    ButtonWidget* btnClose;
    TextWidget* txtShareReward;

    Q_INVOKABLE void OnFreeChipsButtonTap();
    Q_INVOKABLE void OnEarnChipsButtonTap();
    Q_INVOKABLE void OnShareOnFacebookButtonTap();
    Q_INVOKABLE void OnInviteFriendFromFacebookButtonTap();
    Q_INVOKABLE void OnInviteFriendFromWhatsAppButtonTap();
    Q_INVOKABLE void OnVerifyMobileButtonTap();
    Q_INVOKABLE void OnCloseButtonTap();

    // What the feed share reported (its raw result text).
    void OnShareResult(const QString& rawResult);

protected:
    void OnShown() override;

private:
    void InAppPurchase(qint64 chips, qint64 diamonds, const QString& purchaseType, const QString& purchaseReceipt);
    void ShowPage(bool freeChips);

    // Owns the delayed report, which goes on when the panel is closed meanwhile.
    QObject* m_report;
};
