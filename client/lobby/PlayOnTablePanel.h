#pragma once

#include "lobby/ToggleGroup.h"

#include "net/APIManager.h"
#include "ui/Panel.h"

#include <QColor>

// The running tables the player may sit at, filtered by game type (normal or hukum), by the
// player's class (the server says which classes are open) and by mode (normal or blind).
class PlayOnTablePanel : public Panel
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("panels are created by the composition root")
    Q_PROPERTY(ToggleWidget* toggleUserTypeNewbie MEMBER toggleUserTypeNewbie CONSTANT)
    Q_PROPERTY(ToggleWidget* toggleUserTypeJunior MEMBER toggleUserTypeJunior CONSTANT)
    Q_PROPERTY(ToggleWidget* toggleUserTypeAmateur MEMBER toggleUserTypeAmateur CONSTANT)
    Q_PROPERTY(ToggleWidget* toggleUserTypeSenior MEMBER toggleUserTypeSenior CONSTANT)
    Q_PROPERTY(ToggleWidget* toggleModeNormal MEMBER toggleModeNormal CONSTANT)
    Q_PROPERTY(ToggleWidget* toggleModeBlind MEMBER toggleModeBlind CONSTANT)
    Q_PROPERTY(ButtonWidget* btnNormal MEMBER btnNormal CONSTANT)
    Q_PROPERTY(ButtonWidget* btnHukum MEMBER btnHukum CONSTANT)
    Q_PROPERTY(ImageWidget* imgNormal MEMBER imgNormal CONSTANT)
    Q_PROPERTY(ImageWidget* imgHukum MEMBER imgHukum CONSTANT)
    Q_PROPERTY(TextWidget* txtNormal MEMBER txtNormal CONSTANT)
    Q_PROPERTY(TextWidget* txtHukum MEMBER txtHukum CONSTANT)
    Q_PROPERTY(ButtonWidget* btnRefresh MEMBER btnRefresh CONSTANT)
    Q_PROPERTY(ButtonWidget* btnClosePanel MEMBER btnClosePanel CONSTANT)
    Q_PROPERTY(RowList* listPlayOnTableGameButton MEMBER listPlayOnTableGameButton CONSTANT)
public:
    explicit PlayOnTablePanel(QObject* parent = nullptr);

    ToggleWidget* toggleUserTypeNewbie;
    ToggleWidget* toggleUserTypeJunior;
    ToggleWidget* toggleUserTypeAmateur;
    ToggleWidget* toggleUserTypeSenior;
    ToggleWidget* toggleModeNormal;
    ToggleWidget* toggleModeBlind;
    // The game type tabs: the button, its face and its label.
    ButtonWidget* btnNormal;
    ButtonWidget* btnHukum;
    ImageWidget* imgNormal;
    ImageWidget* imgHukum;
    TextWidget* txtNormal;
    TextWidget* txtHukum;
    ButtonWidget* btnRefresh;
    ButtonWidget* btnClosePanel;
    RowList* listPlayOnTableGameButton;

    const QColor colorButtonSelected = QColor(0xe6, 0xb9, 0x4d);
    const QColor colorButtonNormal = QColor(0x1b, 0x37, 0x67);
    const QColor colorTextSelected = QColor(0x2b, 0x1b, 0x08);
    const QColor colorTextNormal = QColor(0xff, 0xf8, 0xe6);

    QString userType;
    QString gameMode;
    QString gameTypeName;

    // Loads the open classes, then shows the panel with the normal tables.
    Q_INVOKABLE void GetPlayOnData();
    Q_INVOKABLE void TapOnNormalGameButton();
    Q_INVOKABLE void TapOnHukumGameButton();
    void OnToggleClick(ToggleWidget* toggle);
    Q_INVOKABLE void OnRefreshButtonTap();
    Q_INVOKABLE void ClosePanel();

private:
    void PaintTabs(bool hukumChosen);
    void FillList(const GetPlayOnTableListResponse& list);

    ToggleGroup* m_classGroup;
    ToggleGroup* m_modeGroup;
    // Only the answer of the latest list request fills the list.
    PendingAnswer<GetPlayOnTableListResponse> m_listAnswer;
};
