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

    SetPreBetPack(0);
    SetPreBetBlind(0);
    SetPreBetChaal(0);
}

void PreBetPanel::SetPreBetPack(qint32 value)
{
    const bool on = value != 0;
    togglePack->SetChecked(on);
    imgPack->setPicture(on ? spritePackClicked : spritePackNormal);
}

void PreBetPanel::SetPreBetBlind(qint32 value)
{
    ApplyBetState(value, btnBlind, toggleBlind, imgBlind, txtBtnBlindSubLine);
}

void PreBetPanel::SetPreBetChaal(qint32 value)
{
    ApplyBetState(value, btnChaal, toggleChaal, imgChaal, txtBtnChaalSubLine);
}

void PreBetPanel::ApplyBetState(qint32 value, ButtonWidget* button, ToggleWidget* toggle, ImageWidget* image,
                                TextWidget* subLine)
{
    if (value != 0 && value != 1 && value != 2) {
        button->setVisible(false);
        return;
    }
    button->setVisible(true);
    toggle->SetChecked(value != 0);
    image->setPicture(value != 0 ? spriteBetClicked : spriteBetNormal);
    subLine->SetText(value == 2 ? kTapToStop : kHoldAndSave);
}

void PreBetPanel::OnPackButtonTap()
{
    if (togglePack->checked()) {
        ResetDefaultAction();
        return;
    }
    SendDefaultAction(QStringLiteral("pack"), false, [this] { togglePack->SetChecked(true); });
}

void PreBetPanel::OnBlindButtonShortTap()
{
    if (toggleBlind->checked()) {
        ResetDefaultAction();
        return;
    }
    SendDefaultAction(QStringLiteral("blind"), false, [this] {
        SetPreBetBlind(1);
        SetPreBetChaal(kHidden);
    });
}

void PreBetPanel::OnBlindButtonLongTap()
{
    SendDefaultAction(QStringLiteral("blind"), true, [this] {
        SetPreBetBlind(2);
        SetPreBetChaal(kHidden);
    });
}

void PreBetPanel::OnChaalButtonShortTap()
{
    if (toggleChaal->checked()) {
        ResetDefaultAction();
        return;
    }
    SendDefaultAction(QStringLiteral("chaal"), false, [this] {
        SetPreBetChaal(1);
        SetPreBetBlind(kHidden);
    });
}

void PreBetPanel::OnChaalButtonLongTap()
{
    SendDefaultAction(QStringLiteral("chaal"), true, [this] {
        SetPreBetChaal(2);
        SetPreBetBlind(kHidden);
    });
}

// Clears the three choices; pictures, second lines and hidden buttons stay until the next turn
// message sets them.
void PreBetPanel::ResetDefaultAction()
{
    SendDefaultAction(QStringLiteral("reset"), false, [this] {
        togglePack->SetChecked(false);
        toggleBlind->SetChecked(false);
        toggleChaal->SetChecked(false);
    });
}

void PreBetPanel::SendDefaultAction(const QString& action, bool isPermanent, std::function<void()> onSuccess)
{
    APIManager* api = APIManager::Instance();
    if (!api)
        return;
    api->table()
        .PlayerDefaultAction(action, isPermanent)
        .OnAnswer(this, [action, onSuccess = std::move(onSuccess)](const PlainEventResponse& answer) {
            if (!answer.IsSuccess()) {
                DebugLog::Write(QStringLiteral("[PreBetPanel] ") + action + QStringLiteral(" was refused"));
                return;
            }
            onSuccess();
        });
}
