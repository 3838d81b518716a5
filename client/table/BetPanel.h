#pragma once

#include "game/BetRange.h"
#include "game/TurnOptions.h"
#include "ui/Panel.h"

#include <QtQml/qqmlregistration.h>

// The own player's controls on the own turn: pack, blind or chaal with an amount that plus and
// minus raise and lower within the turn's range, and side show or show when the server allows
// them. The turn's options (TurnOptions) say which buttons show and the turn's range goes to the
// panel's BetRange, which doubles, halves or switches between the two ends of that range; the
// panel draws both.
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
    qint64 ChaalAmount() const { return m_range.Amount(); }
    qint64 MinChaal() const { return m_range.Min(); }
    qint64 MaxChaal() const { return m_range.Max(); }
    bool NoChaalLimit() const { return m_range.NoChaalLimit(); }
    // Raised above the minimum with plus during this turn; sent as `hasRaised`.
    bool IsRaised() const { return m_range.IsRaised(); }
    const BetRange& Range() const { return m_range; }

    void SetMinMaxChaalValue(qint64 minChaal, qint64 maxChaal, bool noChaalLimit);
    // Shows the buttons the own turn offers.
    void SetTurnButtons(const TurnOptions& options);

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
    // Draws the amount and the plus and minus buttons from the range.
    void DrawRange();
    // Locks the buttons until the answer: "success" hides the panel, anything else unlocks.
    void BeginAction();
    void OnActionAnswered(bool success);

    BetRange m_range;
};
