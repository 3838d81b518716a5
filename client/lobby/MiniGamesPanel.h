/*
 * Declares a small panel whose buttons are constant properties for QML and whose tap handlers all
 * funnel into one private method.
 */
#pragma once

#include "ui/Panel.h"

// The mini-games chooser shown over the lobby: each choice shows its game and closes the chooser.
class MiniGamesPanel : public Panel
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("panels are created by the composition root")
    Q_PROPERTY(ButtonWidget* btnMiniGameHighLow MEMBER btnMiniGameHighLow CONSTANT)
    Q_PROPERTY(ButtonWidget* btnMiniGameScratchCard MEMBER btnMiniGameScratchCard CONSTANT)
    Q_PROPERTY(ButtonWidget* btnMiniGameLuckyDraw MEMBER btnMiniGameLuckyDraw CONSTANT)
    Q_PROPERTY(ButtonWidget* btnClosePanel MEMBER btnClosePanel CONSTANT)
public:
    // Creates the buttons and binds their taps; LobbyPanel passes itself as the parent.
    explicit MiniGamesPanel(QObject* parent = nullptr);

    ButtonWidget* btnMiniGameHighLow;
    ButtonWidget* btnMiniGameScratchCard;
    ButtonWidget* btnMiniGameLuckyDraw;
    ButtonWidget* btnClosePanel;

    Q_INVOKABLE void OnMiniGameHighLowButtonTap();
    Q_INVOKABLE void OnMiniGameScratchCardButtonTap();
    Q_INVOKABLE void OnMiniGameLuckyDrawButtonTap();
    // Used both by the close button and by OpenGame after a game has opened.
    Q_INVOKABLE void ClosePanel();

private:
    // Takes the registered field name of a game's panel, and closes the chooser only if that panel
    // exists.
    void OpenGame(const QString& fieldName);
};
