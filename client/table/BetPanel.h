#pragma once

#include "ui/Panel.h"

#include <QtQml/qqmlregistration.h>

// The own player's controls on the own turn: pack, blind or chaal with an amount that plus and
// minus raise and lower within the turn's range, and side show or show when the server allows
// them. The turn handler of the table decides which buttons show and passes the range; the panel
// only doubles, halves or switches between the two ends of that range.
class BetPanel : public Panel
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("panels are created by the composition root")
    Q_PROPERTY(ButtonWidget* btnPack MEMBER btnPack CONSTANT)
    Q_PROPERTY(ButtonWidget* btnShow MEMBER btnShow CONSTANT)
    Q_PROPERTY(ButtonWidget* btnSideShow MEMBER btnSideShow CONSTANT)
    Q_PROPERTY(ButtonWidget* btnChaal MEMBER btnChaal CONSTANT)
    Q_PROPERTY(ButtonWidget* btnBlind MEMBER btnBlind CONSTANT)
    Q_PROPERTY(ButtonWidget* btnMinusChaal MEMBER btnMinusChaal CONSTANT)
    Q_PROPERTY(ButtonWidget* btnPlusChaal MEMBER btnPlusChaal CONSTANT)
    Q_PROPERTY(TextWidget* txtChaalValue MEMBER txtChaalValue CONSTANT)
public:
    explicit BetPanel(QObject* parent = nullptr);

    ButtonWidget* btnPack;
    ButtonWidget* btnShow;
    ButtonWidget* btnSideShow;
    ButtonWidget* btnChaal;
    ButtonWidget* btnBlind;
    ButtonWidget* btnMinusChaal;
    ButtonWidget* btnPlusChaal;
    TextWidget* txtChaalValue;

    // The amount a blind or chaal bets.
    qint64 ChaalAmount() const { return _chaalAmount; }
    void SetChaalAmount(qint64 value);
    qint64 MinChaal() const { return _minChaal; }
    qint64 MaxChaal() const { return _maxChaal; }
    bool NoChaalLimit() const { return _isNoChaalLimit; }
    // Raised above the minimum with plus during this turn; sent as `hasRaised`.
    bool IsRaised() const { return isMinChaalBtnAvailable; }

    void SetMinMaxChaalValue(qint64 minChaal, qint64 maxChaal, bool noChaalLimit);

    Q_INVOKABLE void OnPackButtonTap();
    Q_INVOKABLE void OnShowButtonTap();
    Q_INVOKABLE void OnSideShowButtonTap();
    Q_INVOKABLE void OnChaalButtonTap();
    Q_INVOKABLE void OnBlindButtonTap();
    Q_INVOKABLE void OnPlusButtonTap();
    Q_INVOKABLE void OnMinusButtonTap();

protected:
    void OnShown() override;
    void OnHidden() override;

private:
    void SetActionButtonsInteractable(bool interactable);
    void SetPlusMinusVisible(bool visible);
    // Locks the buttons until the answer: "success" hides the panel, anything else unlocks.
    void BeginAction();
    void OnActionAnswered(bool success);

    qint64 _chaalAmount = 0;
    qint64 _minChaal = 0;
    qint64 _maxChaal = 0;
    bool _isNoChaalLimit = false;
    bool isMinChaalBtnAvailable = false;
};
