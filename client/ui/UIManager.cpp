/*
 * Keeps registry panels and dialogs in two lists, feeds both into the PanelList model that the
 * window draws, and stacks them by z. Start looks its panels up in the registry, so they are
 * registered before it runs. The Display methods fill a shared dialog, raise it above the other
 * dialogs and show it, so a second message in the same dialog replaces the first. The language is
 * kept twice, in LanguageText for the running app and in the settings store for the next start.
 */
#include "ui/UIManager.h"

#include "core/Clock.h"
#include "core/Constants.h"
#include "core/DebugLog.h"
#include "state/SettingsStore.h"

#include <QCoreApplication>
#include <QJSEngine>
#include <QMetaEnum>

#include <algorithm>

namespace {

// Registry panels stack by their place in the registry; dialogs stack above every panel.
constexpr int kDialogBaseZ = 1000;

// The path is relative and has no leading slash: "ui/LoaderView.qml" becomes
// "qrc:/Velmora/ui/LoaderView.qml".
QUrl ViewUrl(const QString& view)
{
    return QUrl(QStringLiteral("qrc:/Velmora/") + view);
}

// These texts are what SetCurrentLanguage stores and CurrentLanguage compares with, so both places
// must change together. English and a value outside the enum both end at the last return.
QString LanguageName(Language language)
{
    switch (language) {
    case Language::Hindi: return QStringLiteral("Hindi");
    case Language::Gujarati: return QStringLiteral("Gujarati");
    case Language::Marathi: return QStringLiteral("Marathi");
    case Language::English: break;
    }
    return QStringLiteral("English");
}

} // namespace

// --- PanelList -----------------------------------------------------------------------------

int PanelList::rowCount(const QModelIndex& parent) const
{
    // A flat list has rows only under the invalid root index; a count for a valid parent would
    // turn it into a tree.
    return parent.isValid() ? 0 : static_cast<int>(m_entries.size());
}

QVariant PanelList::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() >= m_entries.size())
        return {};
    const Entry& entry = m_entries.at(index.row());
    // The role numbers must match those in roleNames, through which QML finds them by name.
    if (role == Qt::UserRole)
        return QVariant::fromValue(entry.panel);
    if (role == Qt::UserRole + 1)
        return entry.view;
    if (role == Qt::UserRole + 2)
        return entry.dialog;
    return {};
}

QHash<int, QByteArray> PanelList::roleNames() const
{
    return {{Qt::UserRole, QByteArrayLiteral("panel")},
            {Qt::UserRole + 1, QByteArrayLiteral("view")},
            {Qt::UserRole + 2, QByteArrayLiteral("dialog")}};
}

void PanelList::Add(Panel* panel, const QUrl& view, bool dialog)
{
    // The new row goes to the end, so the first and last inserted row are both the old size: with
    // three entries, row 3. The append has to stand between the begin and end calls, or attached
    // views would miss the row.
    const int row = static_cast<int>(m_entries.size());
    beginInsertRows({}, row, row);
    m_entries.append({panel, view, dialog});
    endInsertRows();
}

// --- UIManager -----------------------------------------------------------------------------

UIManager::UIManager(QObject* parent)
    : QObject(parent)
    , m_registry(PanelRegistry::Order().size(), nullptr)
    , m_frontZ(kDialogBaseZ)
{
    txtCurrentAppVersion = new TextWidget(this, QStringLiteral("txtCurrentAppVersion"));

    // Made without a parent, because Register sets one. As a registry panel the notice gets its z
    // from its place in the order, not from BringToFront.
    m_notice = new PopupAutoHideNotificationPanel();
    Register(PanelId::popupAutoHideNotificationPanel, m_notice,
             QStringLiteral("ui/PopupAutoHideNotificationPanelView.qml"));

    m_loader = new Loader(this);
    m_messagePopup = new ConfirmationPopup(QStringLiteral("messagePopupPanel"), this);
    m_customMessagePopup = new ConfirmationPopup(QStringLiteral("CustomMessagePopupPanel"), this);
    AddDialog(m_messagePopup, QStringLiteral("ui/ConfirmationPopupView.qml"));
    AddDialog(m_customMessagePopup, QStringLiteral("ui/ConfirmationPopupView.qml"));
    AddDialog(m_loader, QStringLiteral("ui/LoaderView.qml"));
}

UIManager::~UIManager()
{
    // Panels may reach the manager while they are destroyed: destroy them while it still exists.
    const QList<Panel*> registered = m_registry;
    // The registry is emptied before the deletion, so a panel that calls GetPanel from its
    // destructor gets nullptr and not a panel already destroyed. Deleting the panels here also
    // takes them out of the manager's QObject children, so they are not deleted twice.
    m_registry.fill(nullptr);
    qDeleteAll(registered);
}

UIManager* UIManagerForeign::create(QQmlEngine*, QJSEngine*)
{
    UIManager* manager = UIManager::Instance();
    // QML would otherwise take ownership of the object returned here and delete it with the
    // engine.
    QJSEngine::setObjectOwnership(manager, QJSEngine::CppOwnership);
    return manager;
}

void UIManager::SetBuildFlags(bool isTestBuild, bool isStagingBuild)
{
    // Signals only a real change. Start reads both flags once, so they have to be set before it; a
    // later change reaches the bound properties but neither the log nor the choice of the first
    // panel.
    if (m_isTestBuild == isTestBuild && m_isStagingBuild == isStagingBuild)
        return;
    m_isTestBuild = isTestBuild;
    m_isStagingBuild = isStagingBuild;
    emit buildFlagsChanged();
}

void UIManager::Register(PanelId id, Panel* panel, const QString& view)
{
    if (!panel || GetPanel(id)) {
        DebugLog::Write(QStringLiteral("[UIManager] error: cannot register panel '") + PanelRegistry::FieldName(id) +
                        QLatin1Char('\''));
        // A refused panel is gone after this call, so the caller must not use its pointer again.
        // Deleting a null panel does nothing.
        delete panel;
        return;
    }
    panel->setParent(this);
    // The z is the place in the order plus one: the first panel gets 1, the twelfth 12. This stays
    // under the dialogs as long as the order has fewer than 1000 entries.
    panel->SetZ(static_cast<int>(PanelRegistry::Order().indexOf(id)) + 1);
    // The slot is the enum value, not the place in the order, so the ids have to run from 0 to one
    // less than the size of the order.
    m_registry[static_cast<qsizetype>(id)] = panel;
    m_panelList.Add(panel, ViewUrl(view));
}

Panel* UIManager::GetPanel(PanelId id) const
{
    // An empty slot and an id outside the list both give nullptr.
    return m_registry.value(static_cast<qsizetype>(id), nullptr);
}

QList<Panel*> UIManager::AllPanels() const
{
    QList<Panel*> all;
    // Walks the drawing order instead of the slots and leaves out ids without a panel; the dialogs
    // follow in the order they were added.
    for (const PanelId id : PanelRegistry::Order()) {
        if (Panel* panel = GetPanel(id))
            all.append(panel);
    }
    all.append(m_dialogs);
    return all;
}

QStringList UIManager::ShownPanelNames() const
{
    QList<Panel*> shown;
    for (Panel* panel : AllPanels()) {
        if (panel->IsShown())
            shown.append(panel);
    }
    // The stable sort keeps the AllPanels order for equal z, as with dialogs not yet raised, which
    // all start at 1000.
    std::stable_sort(shown.begin(), shown.end(), [](Panel* a, Panel* b) { return a->z() < b->z(); });
    QStringList names;
    for (Panel* panel : shown)
        names.append(panel->ClassName());
    return names;
}

void UIManager::AddDialog(Panel* dialog, const QString& view)
{
    dialog->SetZ(kDialogBaseZ);
    m_dialogs.append(dialog);
    m_panelList.Add(dialog, ViewUrl(view), true);
}

void UIManager::BringToFront(Panel* dialog)
{
    // The counter only grows: the first raise gives 1001, the next 1002, so the dialog raised last
    // lies on top.
    dialog->SetZ(++m_frontZ);
}

// The order of the steps counts. The panels are closed before the first one is opened, or the
// closing could hit that one too, and the language is set before it appears. Setting the language
// to its own current value copies the stored choice into LanguageText.
void UIManager::Start()
{
    // 1. The debug log and its viewer exist in test builds only.
    DebugLog::SetEnabled(m_isTestBuild);
    if (m_reporterVisible != m_isTestBuild) {
        m_reporterVisible = m_isTestBuild;
        emit reporterVisibleChanged();
    }
    // 2. A desktop keeps running in the background and has no screen-sleep lock to take; a
    // phone build takes the platform's wake lock here.
    DebugLog::Write(QStringLiteral("[UIManager] running on ") + QCoreApplication::applicationName());
    // 3.
    txtCurrentAppVersion->SetText(QStringLiteral("v") + QCoreApplication::applicationVersion());
    // 4.
    DisableAllPanel();
    // 5.
    SetCurrentLanguage(CurrentLanguage());
    // 6.
    MyExtension::Open(GetPanel(m_isStagingBuild ? PanelId::chooseServer : PanelId::loadingPanel));
}

void UIManager::DisplayLoader(const QString& message)
{
    // No count of calls is kept here: a second call replaces the text, and a single HideLoader
    // answers both.
    m_loader->txtMessage->SetText(message);
    BringToFront(m_loader);
    m_loader->Show();
}

void UIManager::HideLoader()
{
    m_loader->Hide();
}

void UIManager::DisplayMessagePanel(const QString& message)
{
    DisplayMessagePanel(message, Constants::Text::Ok, {});
}

void UIManager::DisplayMessagePanel(const QString& message, std::function<void()> action)
{
    DisplayMessagePanel(message, Constants::Text::Ok, std::move(action));
}

void UIManager::DisplayMessagePanel(const QString& message, const QString& okButtonTitle, std::function<void()> action)
{
    ConfirmationPopup* popup = m_messagePopup;
    popup->txtMessage->SetText(message);
    popup->SetOkAction(std::move(action));
    // Messages and confirmations share this popup, so each call sets all three buttons; otherwise
    // a message after a question would still show the two answer buttons.
    popup->btnPositiveAction->setVisible(false);
    popup->btnNegativeAction->setVisible(false);
    popup->btnOK->setVisible(true);
    popup->txtOKButton->SetText(okButtonTitle);
    popup->btnOK->setLabel(okButtonTitle);
    BringToFront(popup);
    popup->Show();
}

void UIManager::DisplayConfirmationPanel(const QString& message, std::function<void()> affirmativeAction,
                                         std::function<void()> negativeAction)
{
    DisplayConfirmationPanel(message, Constants::Text::Yes, Constants::Text::No, std::move(affirmativeAction),
                             std::move(negativeAction));
}

void UIManager::DisplayConfirmationPanel(const QString& message, const QString& positiveButtonTitle,
                                         const QString& negativeButtonTitle, std::function<void()> affirmativeAction,
                                         std::function<void()> negativeAction)
{
    // This is the same popup as for plain messages, so a question takes the place of a message
    // that is still open.
    ConfirmationPopup* popup = m_messagePopup;
    popup->txtMessage->SetText(message);
    popup->txtPositiveButton->SetText(positiveButtonTitle);
    popup->btnPositiveAction->setLabel(positiveButtonTitle);
    popup->txtNegativeButton->SetText(negativeButtonTitle);
    popup->btnNegativeAction->setLabel(negativeButtonTitle);
    popup->SetPositiveAction(std::move(affirmativeAction));
    popup->SetNegativeAction(std::move(negativeAction));
    popup->btnPositiveAction->setVisible(true);
    popup->btnNegativeAction->setVisible(true);
    popup->btnOK->setVisible(false);
    BringToFront(popup);
    popup->Show();
}

void UIManager::DisplayCustomMessagePanel(const QString& message)
{
    DisplayCustomMessagePanel(message, {});
}

void UIManager::DisplayCustomMessagePanel(const QString& message, std::function<void()> action)
{
    // A popup of its own, so a custom message can lie above an open message or question without
    // overwriting its text and actions.
    ConfirmationPopup* popup = m_customMessagePopup;
    popup->txtMessage->SetText(message);
    popup->SetOkAction(std::move(action));
    popup->btnPositiveAction->setVisible(false);
    popup->btnNegativeAction->setVisible(false);
    popup->btnOK->setVisible(true);
    popup->txtOKButton->SetText(Constants::Text::Ok);
    popup->btnOK->setLabel(Constants::Text::Ok);
    BringToFront(popup);
    popup->Show();
}

void UIManager::ShowNotification(const QString& message)
{
    m_notice->SetMessage(message);
}

void UIManager::DisableAllPanel()
{
    // Goes through registry ids only, so an open dialog, which has no id, stays open.
    for (const PanelId id : PanelRegistry::DisableAllPanelOrder())
        MyExtension::Close(GetPanel(id));
}

void UIManager::BackKeyPressed()
{
    // AllPanels returns a copy, so a handler may add a dialog without disturbing the loop. Whether
    // a panel is shown is tested at its turn: one opened by an earlier handler and standing later
    // in the list gets the same key press.
    for (Panel* panel : AllPanels()) {
        if (panel->IsShown())
            panel->OnBackKeyPressed();
    }
}

void UIManager::BackKeyReleased()
{
    for (Panel* panel : AllPanels()) {
        if (panel->IsShown())
            panel->OnBackKeyReleased();
    }
}

void UIManager::ToggleReporter()
{
    // Does nothing until Start has made the viewer visible, which happens in test builds.
    if (!m_reporterVisible)
        return;
    m_reporterExpanded = !m_reporterExpanded;
    RefreshReporter();
}

void UIManager::RefreshReporter()
{
    constexpr qsizetype kLines = 14;
    constexpr double kRefreshSeconds = 0.5;
    // Starts so that the last 14 lines remain: with 20 lines logged it starts at 6, and with 5
    // lines at 0 instead of -9.
    m_reporterText =
        m_reporterExpanded
            ? DebugLog::Lines(std::max<qsizetype>(0, DebugLog::LineCount() - kLines)).join(QLatin1Char('\n'))
            : QString();
    emit reporterChanged();
    // Each refresh of an open viewer books the next one half a second later. A booked refresh that
    // finds the viewer closed books no other.
    if (m_reporterExpanded && Clock::Instance())
        Clock::Instance()->After(kRefreshSeconds, this, [this] { RefreshReporter(); });
}

bool UIManager::IsPanelShown(PanelId id) const
{
    return MyExtension::isOpen(GetPanel(id));
}

Language UIManager::CurrentLanguage() const
{
    // Without a settings store the answer is English. The comparison below is exact, so an unknown
    // text or another spelling, such as "hindi", gives English too.
    const SettingsStore* settings = SettingsStore::Instance();
    const QString stored = settings ? settings->GetString(Constants::SettingsKeys::Language, LanguageText::English)
                                    : LanguageText::English;
    if (stored == QLatin1String("Hindi"))
        return Language::Hindi;
    if (stored == QLatin1String("Gujarati"))
        return Language::Gujarati;
    if (stored == QLatin1String("Marathi"))
        return Language::Marathi;
    return Language::English;
}

void UIManager::SetCurrentLanguage(Language language)
{
    LanguageText::currentLanguage = language;
    // Without a settings store the choice holds for this run only.
    if (SettingsStore* settings = SettingsStore::Instance())
        settings->SetString(Constants::SettingsKeys::Language, LanguageName(language));
}

QString UIManager::GetGiftSprite(int giftId) const
{
    // The lists are searched in this order and the first match wins, so an id present in two lists
    // shows the picture of the earlier one. An unknown id gives the default icon.
    for (const QList<GiftAndRate>* list :
         {&listGiftAnimal, &listGiftCar, &listGiftChristmas, &listGiftFlag, &listGiftDrink, &listGiftFlower,
          &listGiftFood, &listGiftEmojis, &listGiftHeartAndLove}) {
        for (const GiftAndRate& gift : *list) {
            if (gift.id == giftId)
                return gift.sprite;
        }
    }
    return spriteDefaultGiftIcon;
}
