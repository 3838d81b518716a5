#pragma once

#include <QtGlobal>

// The amount of the own blind or chaal within the range a turn message gives, and what the plus
// and minus buttons offer. In the two-step mode (no "no chaal limit") plus jumps to the maximum
// and minus back to the minimum; in the doubling mode plus doubles and minus halves the amount,
// each button going away when its next step would pass the bound. Raised means the amount was
// put above the minimum with plus during this turn; it is sent with the bet as `hasRaised`.
class BetRange
{
public:
    // Stores the range and sets the amount and the two buttons from it. After a raise a new
    // range of the two-step mode keeps the raise: the amount becomes the new maximum.
    void SetRange(qint64 minChaal, qint64 maxChaal, bool noChaalLimit);
    // True when a turn message with this range would change the stored one.
    bool Differs(qint64 minChaal, qint64 maxChaal) const { return minChaal != m_min || maxChaal != m_max; }

    void Plus();
    void Minus();

    // Both buttons shown again (the panel was shown, or a bet was refused).
    void ShowButtons() { SetButtons(true, true); }
    // Both buttons hidden while a bet is on its way.
    void HideButtons() { SetButtons(false, false); }
    // The state of a hidden panel: no range, amount 0, both buttons shown, not raised.
    void Reset();

    qint64 Amount() const { return m_amount; }
    qint64 Min() const { return m_min; }
    qint64 Max() const { return m_max; }
    bool NoChaalLimit() const { return m_noLimit; }
    bool IsRaised() const { return m_raised; }
    bool PlusShown() const { return m_plus; }
    bool MinusShown() const { return m_minus; }

private:
    void SetButtons(bool minus, bool plus)
    {
        m_minus = minus;
        m_plus = plus;
    }

    qint64 m_amount = 0;
    qint64 m_min = 0;
    qint64 m_max = 0;
    bool m_noLimit = false;
    bool m_raised = false;
    bool m_plus = true;
    bool m_minus = true;
};
