/*
 * Turns the server's state values into what the three pre-bet buttons show; pack returns before
 * the range check, so it is never hidden.
 */
#include "game/PreBetState.h"

PreBetState::PreBetState()
{
    Set(Choice::Pack, 0);
    Set(Choice::Blind, 0);
    Set(Choice::Chaal, 0);
}

void PreBetState::Set(Choice choice, qint32 value)
{
    Look& look = At(choice);
    if (choice == Choice::Pack) {
        look.on = value != 0;
        look.clicked = look.on;
        return;
    }
    if (value != 0 && value != 1 && value != 2) {
        // Only the visibility changes here; toggle, picture and second line stay as they were.
        look.shown = false;
        return;
    }
    // Value 2 sets on, clicked and permanent; value 1 sets the first two only.
    look.shown = true;
    look.on = value != 0;
    look.clicked = value != 0;
    look.permanent = value == 2;
}

void PreBetState::ClearToggles()
{
    for (Look& look : m_looks)
        look.on = false;
}

QString PreBetState::ActionName(Choice choice)
{
    switch (choice) {
    case Choice::Pack: return QStringLiteral("pack");
    case Choice::Blind: return QStringLiteral("blind");
    case Choice::Chaal: return QStringLiteral("chaal");
    }
    return {};
}
