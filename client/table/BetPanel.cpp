#include "table/BetPanel.h"

#include "core/DebugLog.h"
#include "net/APIManager.h"
#include "services/SoundManager.h"
#include "ui/Utility.h"

#include <QPointer>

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

    SetChaalAmount(0);
}

void BetPanel::SetChaalAmount(qint64 value)
{
    _chaalAmount = value;
    txtChaalValue->SetText(Utility::GetGameNormalNumberString(value));
}

void BetPanel::SetMinMaxChaalValue(qint64 minChaal, qint64 maxChaal, bool noChaalLimit)
{
    _minChaal = minChaal;
    _maxChaal = maxChaal;
    _isNoChaalLimit = noChaalLimit;
    if (noChaalLimit) {
        btnMinusChaal->setVisible(false);
        btnPlusChaal->setVisible(true);
        SetChaalAmount(minChaal);
    } else if (maxChaal == 0) {
        btnMinusChaal->setVisible(false);
        btnPlusChaal->setVisible(false);
        SetChaalAmount(minChaal);
    } else if (isMinChaalBtnAvailable) {
        btnMinusChaal->setVisible(true);
        btnPlusChaal->setVisible(false);
        SetChaalAmount(maxChaal);
    } else {
        btnMinusChaal->setVisible(false);
        btnPlusChaal->setVisible(true);
        SetChaalAmount(minChaal);
    }
}

void BetPanel::OnPlusButtonTap()
{
    if (!_isNoChaalLimit) {
        SetChaalAmount(_maxChaal);
        isMinChaalBtnAvailable = true;
        btnMinusChaal->setVisible(true);
        btnPlusChaal->setVisible(false);
        return;
    }
    SetChaalAmount(_chaalAmount * 2);
    if (_chaalAmount * 2 > _maxChaal)
        btnPlusChaal->setVisible(false);
    btnMinusChaal->setVisible(true);
    isMinChaalBtnAvailable = true;
}

void BetPanel::OnMinusButtonTap()
{
    if (!_isNoChaalLimit) {
        SetChaalAmount(_minChaal);
        isMinChaalBtnAvailable = false;
        btnMinusChaal->setVisible(false);
    } else {
        SetChaalAmount(_chaalAmount / 2);
        if (_chaalAmount / 2 < _minChaal) {
            btnMinusChaal->setVisible(false);
            isMinChaalBtnAvailable = false;
        }
    }
    btnPlusChaal->setVisible(true);
}

void BetPanel::OnPackButtonTap()
{
    APIManager* api = APIManager::Instance();
    if (!api)
        return;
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
    api->table().PlayerActionShow(_minChaal).OnAnswer(
        this, [this](const PlainEventResponse& answer) { OnActionAnswered(answer.IsSuccess()); });
}

void BetPanel::OnSideShowButtonTap()
{
    APIManager* api = APIManager::Instance();
    if (!api)
        return;
    BeginAction();
    api->table().PlayerActionSideShow(_minChaal).OnAnswer(
        this, [this](const PlainEventResponse& answer) { OnActionAnswered(answer.IsSuccess()); });
}

void BetPanel::OnChaalButtonTap()
{
    APIManager* api = APIManager::Instance();
    if (!api)
        return;
    BeginAction();
    api->table()
        .PlayerActionChaal(_chaalAmount, isMinChaalBtnAvailable)
        .OnAnswer(this, [this](const PlainEventResponse& answer) { OnActionAnswered(answer.IsSuccess()); });
}

// A blind bets like a chaal; the server knows which of the two the player may make.
void BetPanel::OnBlindButtonTap()
{
    OnChaalButtonTap();
}

void BetPanel::BeginAction()
{
    SetActionButtonsInteractable(false);
    SetPlusMinusVisible(false);
}

void BetPanel::OnActionAnswered(bool success)
{
    if (success) {
        Hide();
        return;
    }
    DebugLog::Write(QStringLiteral("[BetPanel] the action was refused"));
    SetActionButtonsInteractable(true);
    SetPlusMinusVisible(true);
}

void BetPanel::SetActionButtonsInteractable(bool interactable)
{
    for (ButtonWidget* button : {btnPack, btnShow, btnSideShow, btnChaal, btnBlind})
        button->setInteractable(interactable);
}

void BetPanel::SetPlusMinusVisible(bool visible)
{
    btnPlusChaal->setVisible(visible);
    btnMinusChaal->setVisible(visible);
}

void BetPanel::OnShown()
{
    SetActionButtonsInteractable(true);
    SetPlusMinusVisible(true);
    if (SoundManager* sound = SoundManager::Instance()) {
        sound->PlayTurnNotificationAudio();
        sound->PlayVibration();
    }
}

void BetPanel::OnHidden()
{
    _minChaal = 0;
    _maxChaal = 0;
    SetChaalAmount(0);
    SetPlusMinusVisible(true);
    isMinChaalBtnAvailable = false;
}
