#pragma once

#include <QString>
#include <QtGlobal>

#include <array>

// The own player's choices for the next turn while another player has the turn: pack, blind and
// chaal. The server sends a state value for each (0 not chosen, 1 chosen for the next turn, 2
// chosen for good, anything else: blind or chaal not offered; pack is always offered and counts
// any value but 0 as chosen). A short tap on a choice that is on clears every choice; the clear
// leaves pictures, second lines and hidden buttons as they are until the next turn message.
class PreBetState
{
public:
    enum class Choice { Pack = 0, Blind = 1, Chaal = 2 };
    // The value that takes blind or chaal out of view.
    static constexpr qint32 kHidden = -1;

    struct Look
    {
        bool shown = true;
        // The toggle.
        bool on = false;
        // The clicked picture in place of the normal one.
        bool clicked = false;
        // The second line "Tap To Stop" in place of "Hold & Save".
        bool permanent = false;
    };

    PreBetState();

    // Applies a state value of the server (or of an accepted choice).
    void Set(Choice choice, qint32 value);
    // Turns the toggle on without touching the rest (an accepted pre-bet pack).
    void TurnOn(Choice choice) { At(choice).on = true; }
    // Every toggle off (an accepted reset).
    void ClearToggles();

    const Look& Of(Choice choice) const { return m_looks.at(static_cast<size_t>(choice)); }
    bool IsOn(Choice choice) const { return Of(choice).on; }

    // The "defaultAction" of the choice.
    static QString ActionName(Choice choice);

private:
    Look& At(Choice choice) { return m_looks.at(static_cast<size_t>(choice)); }

    std::array<Look, 3> m_looks;
};
