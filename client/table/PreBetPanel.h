#pragma once

#include "game/PreBetState.h"
#include "ui/LongClickButton.h"
#include "ui/Panel.h"

#include <QtQml/qqmlregistration.h>

// Shown while another player has the turn: the own player picks in advance what to do on the
// own next turn. A short tap on blind or chaal chooses it for the next turn, a long tap for good;
// a short tap on a choice that is on already clears every choice. The server confirms each
// choice, and the next turn message brings the server's states back, which always win. The
// choices are a PreBetState; the panel draws it.
class PreBetPanel : public Panel
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("panels are created by the composition root")
    Q_PROPERTY(ButtonWidget* btnPack MEMBER btnPack CONSTANT)
    Q_PROPERTY(LongClickButton* btnBlind MEMBER btnBlind CONSTANT)
    Q_PROPERTY(LongClickButton* btnChaal MEMBER btnChaal CONSTANT)
    Q_PROPERTY(ToggleWidget* togglePack MEMBER togglePack CONSTANT)
    Q_PROPERTY(ToggleWidget* toggleBlind MEMBER toggleBlind CONSTANT)
    Q_PROPERTY(ToggleWidget* toggleChaal MEMBER toggleChaal CONSTANT)
    Q_PROPERTY(ImageWidget* imgPack MEMBER imgPack CONSTANT)
    Q_PROPERTY(ImageWidget* imgBlind MEMBER imgBlind CONSTANT)
    Q_PROPERTY(ImageWidget* imgChaal MEMBER imgChaal CONSTANT)
    Q_PROPERTY(TextWidget* txtBtnBlindSubLine MEMBER txtBtnBlindSubLine CONSTANT)
    Q_PROPERTY(TextWidget* txtBtnChaalSubLine MEMBER txtBtnChaalSubLine CONSTANT)
public:
    // The state a choice has when the panel clears it from view (its button hidden).
    static constexpr qint32 kHidden = PreBetState::kHidden;

    inline static const QString spritePackNormal = QStringLiteral("image://badges/prebet-pack-normal");
    inline static const QString spritePackClicked = QStringLiteral("image://badges/prebet-pack-clicked");
    inline static const QString spriteBetNormal = QStringLiteral("image://badges/prebet-bet-normal");
    inline static const QString spriteBetClicked = QStringLiteral("image://badges/prebet-bet-clicked");

    explicit PreBetPanel(QObject* parent = nullptr);

    ButtonWidget* btnPack;
    LongClickButton* btnBlind;
    LongClickButton* btnChaal;
    ToggleWidget* togglePack;
    ToggleWidget* toggleBlind;
    ToggleWidget* toggleChaal;
    ImageWidget* imgPack;
    ImageWidget* imgBlind;
    ImageWidget* imgChaal;
    TextWidget* txtBtnBlindSubLine;
    TextWidget* txtBtnChaalSubLine;

    // 0: not chosen; 1: chosen for the next turn; 2: chosen for good; any other value: the
    // button is hidden (pack is never hidden, other values only show it on).
    void SetPreBetPack(qint32 value);
    void SetPreBetBlind(qint32 value);
    void SetPreBetChaal(qint32 value);
    const PreBetState& Choices() const { return m_choices; }

    Q_INVOKABLE void OnPackButtonTap();
    Q_INVOKABLE void OnBlindButtonShortTap();
    Q_INVOKABLE void OnBlindButtonLongTap();
    Q_INVOKABLE void OnChaalButtonShortTap();
    Q_INVOKABLE void OnChaalButtonLongTap();
    Q_INVOKABLE void ResetDefaultAction();

private:
    using Choice = PreBetState::Choice;

    void Draw();
    void DrawBetChoice(Choice choice, ButtonWidget* button, ToggleWidget* toggle, ImageWidget* image,
                       TextWidget* subLine);
    // A short tap: clears every choice when this one is on, chooses it for the next turn otherwise.
    void ShortTap(Choice choice);
    // Chooses blind or chaal (`value` 1 for the next turn, 2 for good); the other one goes.
    void ChooseBet(Choice choice, bool isPermanent);
    // Sends the choice; `onSuccess` runs only when the server accepts it.
    void SendDefaultAction(const QString& action, bool isPermanent, std::function<void()> onSuccess);

    PreBetState m_choices;
};
