/*
 * Sends the player's choice for the turn and keeps the buttons in step with the request. Each
 * action first locks the panel through BeginAction, then calls the table API, and its answer ends
 * in OnActionAnswered, which hides the panel or unlocks it. The amount and the state of plus and
 * minus live in m_range, so each change to it is followed by DrawRange.
 */
#include "table/BetPanel.h"

#include "core/DebugLog.h"
#include "net/APIManager.h"
#include "services/SoundManager.h"
#include "ui/Utility.h"


BetPanel::BetPanel(QObject* parent)
    : Panel(parent)
{
    btnPack = MakeButton(QStringLiteral("btnPack"));
    btnShow = MakeButton(QStringLiteral("btnShow"));
    btnSideShow = MakeButton(QStringLiteral("btnSideShow"));
    btnChaal = MakeButton(QStringLiteral("btnChaal"));
    btnBlind = MakeButton(QStringLiteral("btnBlind"));
    btnMinusChaal = MakeButton(QStringLiteral("btnMinusChaal"));
    btnPlusChaal = MakeButton(QStringLiteral("btnPlusChaal"));
    txtChaalValue = MakeText(QStringLiteral("txtChaalValue"));

    btnPack->setLabel(QStringLiteral("Pack"));
    btnShow->setLabel(QStringLiteral("Show"));
    btnSideShow->setLabel(QStringLiteral("Side Show"));
    btnChaal->setLabel(QStringLiteral("Chaal"));
    btnBlind->setLabel(QStringLiteral("Blind"));
    btnMinusChaal->setLabel(QStringLiteral("-"));
    btnPlusChaal->setLabel(QStringLiteral("+"));

    btnPack->OnTap(this, &BetPanel::OnPackButtonTap);
    btnShow->OnTap(this, &BetPanel::OnShowButtonTap);
    btnSideShow->OnTap(this, &BetPanel::OnSideShowButtonTap);
    btnChaal->OnTap(this, &BetPanel::OnChaalButtonTap);
    btnBlind->OnTap(this, &BetPanel::OnBlindButtonTap);
    btnPlusChaal->OnTap(this, &BetPanel::OnPlusButtonTap);
    btnMinusChaal->OnTap(this, &BetPanel::OnMinusButtonTap);

    // Draws the range's initial state, so the amount and the plus and minus buttons agree with it
    // before the first turn sets a range.
    DrawRange();
}

void BetPanel::DrawRange()
{
    txtChaalValue->SetText(Utility::GetGameNormalNumberString(m_range.Amount()));
    btnMinusChaal->setVisible(m_range.MinusShown());
    btnPlusChaal->setVisible(m_range.PlusShown());
}

void BetPanel::SetMinMaxChaalValue(qint64 minChaal, qint64 maxChaal, bool noChaalLimit)
{
    m_range.SetRange(minChaal, maxChaal, noChaalLimit);
    DrawRange();
}

void BetPanel::SetTurnButtons(const TurnOptions& options)
{
    // Pack is not among the options, so its visibility is left alone here.
    btnShow->setVisible(options.show);
    btnSideShow->setVisible(options.sideShow);
    btnBlind->setVisible(options.blind);
    btnChaal->setVisible(options.chaal);
}

void BetPanel::OnPlusButtonTap()
{
    m_range.Plus();
    DrawRange();
}

void BetPanel::OnMinusButtonTap()
{
    m_range.Minus();
    DrawRange();
}

void BetPanel::OnPackButtonTap()
{
    APIManager* api = APIManager::Instance();
    if (!api)
        return;
    // Locks only once the API is known to exist; locking earlier would leave the buttons dead, as
    // no answer would come to unlock them.
    BeginAction();
    api->table().PlayerActionPack().OnAnswer(
        this, [this](const PlainEventResponse& answer) { OnActionAnswered(answer.IsSuccess()); });
}

void BetPanel::OnShowButtonTap()
{
    APIManager* api = APIManager::Instance();
    if (!api)
        return;
    BeginAction();
    // A show is sent with the range's minimum, even if the player has raised the amount with plus.
    api->table().PlayerActionShow(m_range.Min()).OnAnswer(this, [this](const PlainEventResponse& answer) {
        OnActionAnswered(answer.IsSuccess());
    });
}

void BetPanel::OnSideShowButtonTap()
{
    APIManager* api = APIManager::Instance();
    if (!api)
        return;
    BeginAction();
    // As with a show, the minimum is sent and not the raised amount.
    api->table().PlayerActionSideShow(m_range.Min()).OnAnswer(this, [this](const PlainEventResponse& answer) {
        OnActionAnswered(answer.IsSuccess());
    });
}

void BetPanel::OnChaalButtonTap()
{
    APIManager* api = APIManager::Instance();
    if (!api)
        return;
    BeginAction();
    api->table()
        .PlayerActionChaal(m_range.Amount(), m_range.IsRaised())
        .OnAnswer(this, [this](const PlainEventResponse& answer) { OnActionAnswered(answer.IsSuccess()); });
}

// A blind bets like a chaal; the server knows which of the two the player may make.
void BetPanel::OnBlindButtonTap()
{
    OnChaalButtonTap();
}

void BetPanel::BeginAction()
{
    // Prevents a second action while the first is unanswered. Plus and minus are hidden through
    // the range instead of disabled, so the amount on screen stays the one that was sent.
    SetActionButtonsInteractable(false);
    m_range.HideButtons();
    DrawRange();
}

void BetPanel::OnActionAnswered(bool success)
{
    if (success) {
        Hide();
        return;
    }
    DebugLog::Write(QStringLiteral("[BetPanel] the action was refused"));
    // After a refusal the turn is still open, so the controls come back and the range is not
    // reset: the player can try again or choose another action.
    SetActionButtonsInteractable(true);
    m_range.ShowButtons();
    DrawRange();
}

void BetPanel::SetActionButtonsInteractable(bool interactable)
{
    // Plus and minus are left out, as their visibility follows m_range.
    for (ButtonWidget* button : {btnPack, btnShow, btnSideShow, btnChaal, btnBlind})
        button->setInteractable(interactable);
}

void BetPanel::OnShown()
{
    // Needed on each showing, because a successful action hides the panel with its buttons still
    // locked.
    SetActionButtonsInteractable(true);
    m_range.ShowButtons();
    DrawRange();
    if (SoundManager* sound = SoundManager::Instance()) {
        sound->PlayTurnNotificationAudio();
        sound->PlayVibration();
    }
}

void BetPanel::OnHidden()
{
    // Clears this turn's range, so a raise does not carry over; the next turn supplies its own
    // through SetMinMaxChaalValue.
    m_range.Reset();
    DrawRange();
}
