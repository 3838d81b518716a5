/*
 * Sends an amount of chips to one player and then refreshes the own balance. Opening stores the
 * recipient and puts the minimum amount in the field. Each edit is reduced to digits and mirrored
 * in a formatted text, and Send checks the amount before requesting the transfer. When the reply
 * is handled, the panel closes and a second request brings the session's chips, diamonds and level
 * up to date.
 */
#include "social/SendChipsPanel.h"

#include "core/NumberFormater.h"
#include "net/APIManager.h"
#include "services/AwaitAnswer.h"
#include "state/UserManager.h"
#include "ui/UIManager.h"

SendChipsPanel::SendChipsPanel(QObject* parent)
    : Panel(parent)
{
    inputChips = MakeInput(QStringLiteral("inputChips"));
    formattedText = MakeText(QStringLiteral("formattedText"));
    btnSend = MakeButton(QStringLiteral("btnSend"));
    btnClose = MakeButton(QStringLiteral("btnClose"));
    inputChips->setNumeric(true);
    inputChips->setMaxLength(kMaxDigits);
    inputChips->setPlaceholder(QStringLiteral("Enter chips"));
    btnSend->setLabel(QStringLiteral("Send"));

    connect(inputChips, &InputWidget::edited, this, &SendChipsPanel::SetCurrnecy);
    btnSend->OnTap(this, &SendChipsPanel::OnSendButtonTap);
    btnClose->OnTap(this, &SendChipsPanel::ClosePanel);
}

void SendChipsPanel::ResetAmount()
{
    inputChips->SetText(QString::number(minChipsValue));
    // Called directly so that the formatted text follows the new amount without relying on the
    // edited signal.
    SetCurrnecy();
}

void SendChipsPanel::OpenSendChipsPanel(const QString& playerId)
{
    toPlayerId = playerId;
    ResetAmount();
    MyExtension::Open(this);
}

void SendChipsPanel::SetCurrnecy()
{
    QString digits;
    // Keeps only the digits 0 to 9, so "1,2a3" becomes "123". QChar::isDigit would also let digits
    // of other scripts through.
    for (const QChar c : inputChips->text()) {
        if (c >= QLatin1Char('0') && c <= QLatin1Char('9'))
            digits.append(c);
    }
    // Applied after filtering, so that dropped characters do not count towards the limit.
    digits.truncate(kMaxDigits);
    // Written back only when something was removed; ordinary typing leaves the field untouched.
    if (digits != inputChips->text())
        inputChips->SetText(digits);
    formattedText->SetText(NumberFormater::FormatNumberString(digits));
}

void SendChipsPanel::OnSendButtonTap()
{
    bool ok = false;
    const qint64 chips = inputChips->text().toLongLong(&ok);
    // An empty field fails the conversion and is treated like an amount below the minimum: nothing
    // is sent and the field returns to the minimum.
    if (!ok || chips < minChipsValue) {
        ResetAmount();
        return;
    }
    AwaitAnswer(this, APIManager::Instance()->social().SendChips(toPlayerId, chips),
                [this](const PlainEventResponse& reply) {
                    MyExtension::Close(this);
                    UIManager::Instance()->DisplayMessagePanel(reply.message);
                    // The new own balance, for the lobby's display.
                    APIManager::Instance()->account().PlayerProfile().OnAnswer(
                        nullptr, [](const EventResponse<PlayerProfileResponse>& profile) {
                            // This handler captures nothing from the panel, so the refresh does
                            // not need the panel to be open. If it fails, the session keeps its
                            // old values.
                            if (!profile.IsSuccess()) {
                                UIManager::Instance()->DisplayMessagePanel(profile.message);
                                return;
                            }
                            UserManager* user = UserManager::Instance();
                            user->SetChips(profile.result.chips);
                            user->SetDiamonds(profile.result.diamonds);
                            user->SetXPLevel(profile.result.xpLevel);
                        });
                });
}

void SendChipsPanel::ClosePanel()
{
    MyExtension::Close(this);
}
