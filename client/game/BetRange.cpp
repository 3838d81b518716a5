/*
 * Keeps the bet amount, the raised flag and the two button flags in step as ranges arrive and the
 * buttons are pressed.
 */
#include "game/BetRange.h"

void BetRange::SetRange(qint64 minChaal, qint64 maxChaal, bool noChaalLimit)
{
    m_min = minChaal;
    m_max = maxChaal;
    m_noLimit = noChaalLimit;
    if (noChaalLimit) {
        SetButtons(false, true);
        m_amount = minChaal;
    } else if (maxChaal == 0) {
        SetButtons(false, false);
        m_amount = minChaal;
    } else if (m_raised) {
        // The raise outlives the old range, so only minus is left to offer.
        SetButtons(true, false);
        m_amount = maxChaal;
    } else {
        SetButtons(false, true);
        m_amount = minChaal;
    }
}

void BetRange::Plus()
{
    if (!m_noLimit) {
        m_amount = m_max;
        m_raised = true;
        SetButtons(true, false);
        return;
    }
    // With a range of 10 to 50, plus goes from 10 to 20 and then 40, where it disappears because
    // 80 exceeds 50.
    m_amount *= 2;
    // The next doubling would pass the maximum.
    if (m_amount * 2 > m_max)
        m_plus = false;
    m_minus = true;
    m_raised = true;
}

void BetRange::Minus()
{
    if (!m_noLimit) {
        m_amount = m_min;
        m_raised = false;
        m_minus = false;
    } else {
        // From 40 with minimum 10: 20 keeps minus, 10 hides it and ends the raise.
        m_amount /= 2;
        // The next halving would pass the minimum.
        if (m_amount / 2 < m_min) {
            m_minus = false;
            m_raised = false;
        }
    }
    m_plus = true;
}

void BetRange::Reset()
{
    m_min = 0;
    m_max = 0;
    m_amount = 0;
    SetButtons(true, true);
    m_raised = false;
}
