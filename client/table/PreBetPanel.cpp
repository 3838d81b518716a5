/*
 * Lets the player pick pack, blind or chaal ahead of the turn and draws the result from m_choices.
 * A tap does not change m_choices directly: it goes through SendDefaultAction, and only a
 * successful answer updates the state and redraws. The SetPreBet setters write to the same state
 * without asking the server, so the latest write of either kind is what shows. A new way of
 * changing m_choices has to end in Draw as well, or the widgets go stale.
 */
#include "table/PreBetPanel.h"

#include "core/DebugLog.h"
#include "net/APIManager.h"

#include <QPointer>

namespace {

const QString kHoldAndSave = QStringLiteral("Hold & Save");
const QString kTapToStop = QStringLiteral("Tap To Stop");

} // namespace

PreBetPanel::PreBetPanel(QObject* parent)
    : Panel(parent)
{
    btnPack = MakeButton(QStringLiteral("btnPack"));
    btnBlind = new LongClickButton(this, QStringLiteral("btnBlind"));
    btnChaal = new LongClickButton(this, QStringLiteral("btnChaal"));
    togglePack = MakeToggle(QStringLiteral("togglePack"));
    toggleBlind = MakeToggle(QStringLiteral("toggleBlind"));
    toggleChaal = MakeToggle(QStringLiteral("toggleChaal"));
    imgPack = MakeImage(QStringLiteral("imgPack"));
    imgBlind = MakeImage(QStringLiteral("imgBlind"));
    imgChaal = MakeImage(QStringLiteral("imgChaal"));
    txtBtnBlindSubLine = MakeText(QStringLiteral("txtBtnBlindSubLine"));
    txtBtnChaalSubLine = MakeText(QStringLiteral("txtBtnChaalSubLine"));

    btnPack->setLabel(QStringLiteral("Pack"));
    btnBlind->setLabel(QStringLiteral("Blind"));
    btnChaal->setLabel(QStringLiteral("Chaal"));
    btnBlind->longPressTime = 1.0;
    btnChaal->longPressTime = 1.0;

    btnPack->OnTap(this, &PreBetPanel::OnPackButtonTap);
    btnBlind->onShortClick = [this] { OnBlindButtonShortTap(); };
    btnBlind->onLongClick = [this] { OnBlindButtonLongTap(); };
    btnChaal->onShortClick = [this] { OnChaalButtonShortTap(); };
    btnChaal->onLongClick = [this] { OnChaalButtonLongTap(); };

    // Has to come last: Draw uses the widgets created above, which are uninitialised pointers
    // until then.
    Draw();
}

void PreBetPanel::SetPreBetPack(qint32 value)
{
    m_choices.Set(Choice::Pack, value);
    Draw();
}

void PreBetPanel::SetPreBetBlind(qint32 value)
{
    m_choices.Set(Choice::Blind, value);
    Draw();
}

void PreBetPanel::SetPreBetChaal(qint32 value)
{
    m_choices.Set(Choice::Chaal, value);
    Draw();
}

void PreBetPanel::Draw()
{
    const PreBetState::Look& pack = m_choices.Of(Choice::Pack);
    // Pack sets only a toggle and a picture; unlike the two bets, its button is not hidden or
    // shown here.
    togglePack->SetChecked(pack.on);
    imgPack->setPicture(pack.clicked ? spritePackClicked : spritePackNormal);
    DrawBetChoice(Choice::Blind, btnBlind, toggleBlind, imgBlind, txtBtnBlindSubLine);
    DrawBetChoice(Choice::Chaal, btnChaal, toggleChaal, imgChaal, txtBtnChaalSubLine);
}

void PreBetPanel::DrawBetChoice(Choice choice, ButtonWidget* button, ToggleWidget* toggle, ImageWidget* image,
                                TextWidget* subLine)
{
    const PreBetState::Look& look = m_choices.Of(choice);
    button->setVisible(look.shown);
    toggle->SetChecked(look.on);
    image->setPicture(look.clicked ? spriteBetClicked : spriteBetNormal);
    subLine->SetText(look.permanent ? kTapToStop : kHoldAndSave);
}

void PreBetPanel::OnPackButtonTap()
{
    ShortTap(Choice::Pack);
}

void PreBetPanel::OnBlindButtonShortTap()
{
    ShortTap(Choice::Blind);
}

void PreBetPanel::OnBlindButtonLongTap()
{
    ChooseBet(Choice::Blind, true);
}

void PreBetPanel::OnChaalButtonShortTap()
{
    ShortTap(Choice::Chaal);
}

void PreBetPanel::OnChaalButtonLongTap()
{
    ChooseBet(Choice::Chaal, true);
}

// Two taps on the same choice switch it on and off: the first chooses it and, once that is
// accepted, the second sends a reset. Pack takes its own path because ChooseBet handles the blind
// and chaal pair only.
void PreBetPanel::ShortTap(Choice choice)
{
    if (m_choices.IsOn(choice)) {
        ResetDefaultAction();
        return;
    }
    if (choice != Choice::Pack) {
        ChooseBet(choice, false);
        return;
    }
    SendDefaultAction(PreBetState::ActionName(choice), false, [this] {
        m_choices.TurnOn(Choice::Pack);
        Draw();
    });
}

void PreBetPanel::ChooseBet(Choice choice, bool isPermanent)
{
    SendDefaultAction(PreBetState::ActionName(choice), isPermanent, [this, choice, isPermanent] {
        // An accepted long tap on chaal stores 2 for chaal and kHidden for blind, so the blind
        // button goes; an accepted short tap on blind stores 1 for blind and hides chaal.
        m_choices.Set(choice, isPermanent ? 2 : 1);
        m_choices.Set(choice == Choice::Blind ? Choice::Chaal : Choice::Blind, kHidden);
        Draw();
    });
}

// Clears the three choices; pictures, second lines and hidden buttons stay until the next turn
// message sets them.
void PreBetPanel::ResetDefaultAction()
{
    SendDefaultAction(QStringLiteral("reset"), false, [this] {
        m_choices.ClearToggles();
        Draw();
    });
}

void PreBetPanel::SendDefaultAction(const QString& action, bool isPermanent, std::function<void()> onSuccess)
{
    APIManager* api = APIManager::Instance();
    // Without an API manager the tap has no effect, since onSuccess is not run.
    if (!api)
        return;
    // The answer can arrive after this call has returned, so the lambda holds its own copy of the
    // action and owns the callback instead of referring to the parameters.
    api->table()
        .PlayerDefaultAction(action, isPermanent)
        .OnAnswer(this, [action, onSuccess = std::move(onSuccess)](const PlainEventResponse& answer) {
            // A refusal leaves m_choices as it was, so the panel keeps its last state.
            if (!answer.IsSuccess()) {
                DebugLog::Write(QStringLiteral("[PreBetPanel] ") + action + QStringLiteral(" was refused"));
                return;
            }
            onSuccess();
        });
}
