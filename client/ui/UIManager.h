#pragma once

#include "art/StockPictures.h"
#include "core/LanguageText.h"
#include "core/SingleInstance.h"
#include "ui/DialogHost.h"
#include "ui/Dialogs.h"
#include "ui/FlyingLayer.h"
#include "ui/Navigator.h"
#include "ui/Panel.h"
#include "ui/Widgets.h"
#include "ui/WindowFit.h"

#include <QAbstractListModel>
#include <QColor>
#include <QHash>
#include <QList>
#include <QObject>
#include <QStringList>
#include <QUrl>
#include <QtQml/qqml.h>
#include <QtQml/qqmlregistration.h>

#include <functional>

class QQmlEngine;
class QJSEngine;

// The panels the window draws, each with its view: a model for the window's repeater (roles
// "panel", "view" and "dialog", true for the panel manager's dialogs).
class PanelList : public QAbstractListModel
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("the panel list belongs to the panel manager")
public:
    using QAbstractListModel::QAbstractListModel;

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    void Add(Panel* panel, const QUrl& view, bool dialog = false);

private:
    struct Entry
    {
        Panel* panel;
        QUrl view;
        bool dialog;
    };
    QList<Entry> m_entries;
};

// The panel manager: knows every panel of the registry by its id, sets the app up at start, owns the
// app-wide dialogs (loader, message/confirmation dialog, custom message dialog, auto-hiding
// notice), holds the language setting and the shared pictures, tables and colours.
class UIManager : public QObject, public SingleInstance<UIManager>, public DialogHost
{
    Q_OBJECT
    Q_PROPERTY(PanelList* panels READ panels CONSTANT)
    Q_PROPERTY(Loader* loader READ loader CONSTANT)
    Q_PROPERTY(ConfirmationPopup* messagePopupPanel READ messagePopupPanel CONSTANT)
    Q_PROPERTY(ConfirmationPopup* CustomMessagePopupPanel READ customMessagePopupPanel CONSTANT)
    Q_PROPERTY(
        PopupAutoHideNotificationPanel* popupAutoHideNotificationPanel READ popupAutoHideNotificationPanel CONSTANT)
    Q_PROPERTY(TextWidget* txtCurrentAppVersion MEMBER txtCurrentAppVersion CONSTANT)
    Q_PROPERTY(FlyingLayer* flyingLayer READ flyingLayer CONSTANT)
    Q_PROPERTY(WindowFit* windowFit READ windowFit CONSTANT)
    Q_PROPERTY(bool isTestBuild READ isTestBuild NOTIFY buildFlagsChanged)
    Q_PROPERTY(bool isStagingBuild READ isStagingBuild NOTIFY buildFlagsChanged)
    Q_PROPERTY(bool reporterVisible READ reporterVisible NOTIFY reporterVisibleChanged)
    Q_PROPERTY(bool reporterExpanded READ reporterExpanded NOTIFY reporterChanged)
    Q_PROPERTY(QString reporterText READ reporterText NOTIFY reporterChanged)
public:
    explicit UIManager(QObject* parent = nullptr);
    ~UIManager() override;

    // --- Flags -----------------------------------------------------------------------------
    bool isTestBuild() const { return m_isTestBuild; }
    bool isStagingBuild() const { return m_isStagingBuild; }
    void SetBuildFlags(bool isTestBuild, bool isStagingBuild);

    // --- Panels ----------------------------------------------------------------------------
    // Puts a panel in its place of the registry, with its view, a path of the QML module
    // ("lobby/LobbyPanelView.qml"). The manager takes ownership; a place taken already refuses
    // the panel and destroys it. Screens reach the panels through the Navigator.
    void Register(PanelId id, Panel* panel, const QString& view);
    Panel* GetPanel(PanelId id) const;
    // Every panel and dialog object, registry first.
    QList<Panel*> AllPanels() const;
    // The names of the shown panels and dialogs, front last.
    QStringList ShownPanelNames() const;

    PanelList* panels() { return &m_panelList; }
    Loader* loader() const { return m_loader; }
    ConfirmationPopup* messagePopupPanel() const { return m_messagePopup; }
    ConfirmationPopup* customMessagePopupPanel() const { return m_customMessagePopup; }
    PopupAutoHideNotificationPanel* popupAutoHideNotificationPanel() const { return m_notice; }

    TextWidget* txtCurrentAppVersion;
    // The objects made from templates that fly above the panels.
    FlyingLayer* flyingLayer() { return &m_flyingLayer; }
    // How the design canvas lies in the window, and the window's safe area.
    WindowFit* windowFit() { return &m_windowFit; }

    // The start of the app, steps 1 to 6.
    void Start();

    // --- Dialogs ---------------------------------------------------------------------------
    Q_INVOKABLE void DisplayLoader(const QString& message) override;
    Q_INVOKABLE void HideLoader() override;
    Q_INVOKABLE void DisplayMessagePanel(const QString& message);
    void DisplayMessagePanel(const QString& message, std::function<void()> action) override;
    void DisplayMessagePanel(const QString& message, const QString& okButtonTitle, std::function<void()> action);
    void DisplayConfirmationPanel(const QString& message, std::function<void()> affirmativeAction,
                                  std::function<void()> negativeAction);
    void DisplayConfirmationPanel(const QString& message, const QString& positiveButtonTitle,
                                  const QString& negativeButtonTitle, std::function<void()> affirmativeAction,
                                  std::function<void()> negativeAction) override;
    Q_INVOKABLE void DisplayCustomMessagePanel(const QString& message);
    void DisplayCustomMessagePanel(const QString& message, std::function<void()> action);
    // The auto-hiding notice (an empty text hides it).
    Q_INVOKABLE void ShowNotification(const QString& message);

    Q_INVOKABLE void DisableAllPanel();
    // Adds a pop-up of a platform stand-in that stacks like the dialogs (its view a path of the
    // QML module). The manager takes ownership.
    void AddDialog(Panel* dialog, const QString& view);

    // The back key (Escape on the desktop): told to every shown panel.
    Q_INVOKABLE void BackKeyPressed();
    Q_INVOKABLE void BackKeyReleased();

    bool IsPanelShown(PanelId id) const override;

    // --- Language --------------------------------------------------------------------------
    Language CurrentLanguage() const;
    void SetCurrentLanguage(Language language);

    // --- Shared pictures, tables and colours -----------------------------------------------
    QString GetGiftSprite(int giftId) const;

    const QString spriteDefaultProfilePicture = StockPictures::spriteDefaultProfilePicture;
    const QString spriteDefaultGiftIcon = StockPictures::spriteDefaultGiftIcon;
    const QString spriteHukumGame = StockPictures::spriteHukumGame;
    const QString spriteBlindGame = StockPictures::spriteBlindGame;
    const QString spriteNoLimitGame = StockPictures::spriteNoLimitGame;
    const QString spriteNormalGame = StockPictures::spriteNormalGame;
    const QString spritePrivateGame = StockPictures::spritePrivateGame;
    const QString spriteDiamond = StockPictures::spriteDiamond;
    const QString spriteLastActionChaalIcon = StockPictures::spriteLastActionChaalIcon;
    const QString spriteLastActionBlindIcon = StockPictures::spriteLastActionBlindIcon;
    const QString spriteLastActionPackIcon = StockPictures::spriteLastActionPackIcon;
    const QString spriteLastActionSeenIcon = StockPictures::spriteLastActionSeenIcon;

    const QList<DealerStoreData> dealerStoreDataList = StockPictures::DealerStoreDataList();
    const QList<AvatarStoreData> avatarStoreDataList = StockPictures::AvatarStoreDataList();
    QList<GiftAndRate> listGiftAnimal = StockPictures::ListGiftAnimal();
    QList<GiftAndRate> listGiftCar = StockPictures::ListGiftCar();
    QList<GiftAndRate> listGiftChristmas = StockPictures::ListGiftChristmas();
    QList<GiftAndRate> listGiftFlag = StockPictures::ListGiftFlag();
    QList<GiftAndRate> listGiftDrink = StockPictures::ListGiftDrink();
    QList<GiftAndRate> listGiftFlower = StockPictures::ListGiftFlower();
    QList<GiftAndRate> listGiftFood = StockPictures::ListGiftFood();
    QList<GiftAndRate> listGiftEmojis = StockPictures::ListGiftEmojis();
    QList<GiftAndRate> listGiftHeartAndLove = StockPictures::ListGiftHeartAndLove();

    const QColor TimerGreen = QColor(0x3c, 0xd0, 0x6a);
    const QColor TimerYellow = QColor(0xf4, 0xc4, 0x30);
    const QColor TimerRed = QColor(0xe2, 0x3b, 0x3b);
    const QColor publicChatPopupColor = QColor(0xff, 0xf6, 0xdc);
    const QColor privateChatPopupColor = QColor(0x1d, 0x3b, 0x6e);
    const QColor publicChatPopupTextColor = QColor(0x2b, 0x1d, 0x0e);
    const QColor privateChatPopupTextColor = QColor(0xff, 0xff, 0xff);
    const QColor blindBlueActionColor = QColor(0x5a, 0xb4, 0xff);
    const QColor seenGreenActionColor = QColor(0x5d, 0xe0, 0x7f);
    const QColor packWhiteActionColor = QColor(0xe8, 0xe8, 0xe8);
    const QColor timeOutActionColor = QColor(0xff, 0x8a, 0x5c);
    const QColor chaalWhiteActionColor = QColor(0xff, 0xff, 0xff);
    QStringList playerChatColor;

    // --- Log viewer of test builds ---------------------------------------------------------
    bool reporterVisible() const { return m_reporterVisible; }
    bool reporterExpanded() const { return m_reporterExpanded; }
    // The last lines of the debug log while the viewer is open.
    QString reporterText() const { return m_reporterText; }
    Q_INVOKABLE void ToggleReporter();

signals:
    void buildFlagsChanged();
    void reporterVisibleChanged();
    void reporterChanged();

private:
    void BringToFront(Panel* dialog);
    void RefreshReporter();

    bool m_isTestBuild = false;
    bool m_isStagingBuild = false;
    bool m_reporterVisible = false;
    bool m_reporterExpanded = false;
    QString m_reporterText;

    // By PanelId; nullptr where no panel is registered.
    QList<Panel*> m_registry;
    QList<Panel*> m_dialogs;
    PanelList m_panelList;
    FlyingLayer m_flyingLayer;
    WindowFit m_windowFit{QSizeF(WindowFit::kCanvasWidth, WindowFit::kCanvasHeight)};
    Loader* m_loader;
    ConfirmationPopup* m_messagePopup;
    ConfirmationPopup* m_customMessagePopup;
    PopupAutoHideNotificationPanel* m_notice;
    int m_frontZ;
};

// UIManager in QML: the singleton is the one instance (UIManager::Instance()); QML never makes
// its own, although the class has a default constructor.
struct UIManagerForeign
{
    Q_GADGET
    QML_FOREIGN(UIManager)
    QML_NAMED_ELEMENT(UIManager)
    QML_SINGLETON
public:
    static UIManager* create(QQmlEngine*, QJSEngine*);
};
