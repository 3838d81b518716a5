#pragma once

#include "ui/Panel.h"

// Joins a hukum table, blind or not; the blind choice is kept between showings.
class PlayHukumPanel : public Panel
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("panels are created by the composition root")
    Q_PROPERTY(ToggleWidget* toggleBlind MEMBER toggleBlind CONSTANT)
    Q_PROPERTY(ButtonWidget* btnPlay MEMBER btnPlay CONSTANT)
    Q_PROPERTY(ButtonWidget* btnClosePanel MEMBER btnClosePanel CONSTANT)
public:
    explicit PlayHukumPanel(QObject* parent = nullptr);

    ToggleWidget* toggleBlind;
    ButtonWidget* btnPlay;
    ButtonWidget* btnClosePanel;

    Q_INVOKABLE void OnPlayButtonTap();
    Q_INVOKABLE void ClosePanel();
};
