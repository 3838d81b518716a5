/*
 * Builds the client's object graph in the constructor and takes it apart in the destructor. The
 * constructor settles settings, credentials and addresses first, then makes the services, handing
 * them callbacks into the objects made before them, and registers the panels last. After that a
 * caller prepares the QML engine with RegisterWithEngine and begins the run with Start. Objects
 * made through Make land in m_objects in creation order, which FindObjects follows in its search
 * and the destructor undoes from the back. Panels are not in that list; the panel manager is asked
 * for them.
 */
#include "shell/AppRoot.h"

#include "art/CardManager.h"
#include "art/GameArt.h"
#include "core/Clock.h"
#include "core/DebugLog.h"
#include "services/FaceBookScript.h"
#include "services/FirebaseManager.h"
#include "services/GlobalBackgroundEventManager.h"
#include "services/GlobalBroadcastManager.h"
#include "services/PurchaseManager.h"
#include "services/SharingManager.h"
#include "services/SoundManager.h"
#include "settings/SettingPanel.h"
#include "social/BuddiesPanel.h"
#include "social/ChoosePicturePanel.h"
#include "social/InviteBuddiesPanel.h"
#include "social/LeaderboardPanel.h"
#include "social/NotificationPanel.h"
#include "social/OtherPlayerProfile.h"
#include "social/PersonalChatPanel.h"
#include "social/PlayerProfile.h"
#include "social/ReportUserPanel.h"
#include "social/SendChipsPanel.h"
#include "state/CredentialStore.h"
#include "state/RequestContextBinding.h"
#include "state/SettingsStore.h"
#include "state/TableManager.h"
#include "state/UserManager.h"
#include "ui/TemplateStore.h"
#include "ui/UIManager.h"
#include "ui/Utility.h"
#include "ui/Widgets.h"

#include "lobby/CreatePrivateTable.h"
#include "lobby/LobbyPanel.h"
#include "lobby/NoLimitTablePanel.h"
#include "lobby/PlayHukumPanel.h"
#include "lobby/PlayOnTablePanel.h"
#include "minigames/HighLowGame.h"
#include "minigames/LuckyDrawBuyCardPanel.h"
#include "minigames/LuckyDrawGame.h"
#include "minigames/ScratchCardGame.h"
#include "net/Addresses.h"
#include "platform/FacebookDesktop.h"
#include "platform/InAppPurchasingDesktop.h"
#include "platform/PicturePickerDesktop.h"
#include "platform/SafeArea.h"
#include "platform/ShareDesktop.h"
#include "shell/ConnectionDialogs.h"
#include "shell/FacebookLoginDialog.h"
#include "shell/LuckyCardPurchases.h"
#include "shell/PictureFileDialog.h"
#include "shell/TestStorePaymentDialog.h"
#include "startup/ChooseServer.h"
#include "startup/ForgotPasswordPanel.h"
#include "startup/LanguageSelectionPanel.h"
#include "startup/LoadingPanel.h"
#include "startup/LoginPanel.h"
#include "startup/ManualLoginPanel.h"
#include "startup/OTPVerificationPanel.h"
#include "startup/RecoverAccountPanel.h"
#include "startup/SignupPanel.h"
#include "store/CustomerCarePanel.h"
#include "store/DailyBonusPanel.h"
#include "store/FlashSalePanel.h"
#include "store/FreeChipsPanel.h"
#include "store/InAppPurchasePanel.h"
#include "store/InAppPurchaseSpecialOfferPanel.h"
#include "store/RateUsPanel.h"
#include "table/ChangeDealerPanel.h"
#include "table/ChatPanel.h"
#include "table/GamePanel.h"
#include "table/GameSettingPanel.h"
#include "table/GiftStorePanel.h"
#include "table/MenuPanel.h"
#include "table/TableHelpPanel.h"
#include "table/TableInfoPanel.h"

#include <QCoreApplication>
#include <QDir>
#include <QMetaProperty>
#include <QQmlEngine>
#include <QSequentialIterable>
#include <QSet>
#include <QSettings>

namespace {

// The stored server choice of the settings file, else Live.
Server PickServer(const AppOptions& options, const SettingsStore& settings)
{
    // A valid --server name wins over the settings file: with --server staging and a stored choice
    // of local, staging is returned before the settings are read.
    Server server = Server::Live;
    if (options.server && ServerFromName(*options.server, &server))
        return server;
    if (options.server)
        DebugLog::Write(QStringLiteral("[AppRoot] unknown server '") + *options.server +
                        QStringLiteral("': using live"));
    if (ServerFromName(settings.GetString(QStringLiteral("Server")), &server))
        return server;
    // The literal is returned instead of `server`, so the result does not depend on what a failed
    // lookup left in that variable.
    return Server::Live;
}

// Walks up the QObject parent chain, beginning with the object itself. An object therefore counts
// as part of itself, which lets CollectParts accept the panel it starts from, and a null object
// gives false.
bool IsPartOf(const QObject* object, const QObject* whole)
{
    for (const QObject* up = object; up; up = up->parent()) {
        if (up == whole)
            return true;
    }
    return false;
}

// The objects that the panel's properties hold (single ones and lists, in their order), then its
// children, each with its own parts; widget states are left out.
void CollectParts(QObject* object, const QObject* panel, QSet<const QObject*>& seen, QList<QObject*>& parts)
{
    // Four things end the descent: a null property, an object already taken, a widget state, and
    // an object whose parent chain does not lead to the panel. The last keeps a property that
    // points at a shared manager or at another panel from pulling that object's whole tree into
    // this one.
    if (!object || seen.contains(object) || qobject_cast<WidgetState*>(object) || !IsPartOf(object, panel))
        return;
    // Marked before its properties are followed, because a part may have a property that leads
    // back to it or to its panel. Marking it afterwards would let such a loop recurse without end.
    seen.insert(object);
    parts.append(object);
    const QMetaObject* meta = object->metaObject();
    // The index runs over inherited properties too, base class first, so those of Panel come
    // before those that the derived class declares.
    for (int i = 0; i < meta->propertyCount(); ++i) {
        const QMetaProperty property = meta->property(i);
        // The flag tells an object pointer from any other value without knowing its class. The
        // value is then read as a plain QObject pointer, whatever class the property declares.
        if (property.metaType().flags().testFlag(QMetaType::PointerToQObject)) {
            CollectParts(property.read(object).value<QObject*>(), panel, seen, parts);
            continue;
        }
        // What remains is a plain value or a list. Strings and string lists hold no objects and
        // are passed over by type, while a list of numbers is walked but none of its elements
        // passes the pointer test below.
        QVariant value = property.read(object);
        if (!value.canView<QSequentialIterable>() || value.typeId() == QMetaType::QString ||
            value.typeId() == QMetaType::QStringList)
            continue;
        const QSequentialIterable list = value.view<QSequentialIterable>();
        for (const QVariant& element : list) {
            if (element.metaType().flags().testFlag(QMetaType::PointerToQObject))
                CollectParts(element.value<QObject*>(), panel, seen, parts);
        }
    }
    // Children come after the properties, and those a property already reached are stopped by
    // `seen`. A panel that creates B, then C, then A, but declares properties A and B, gives the
    // panel, A, B, C, with the parts of A standing between A and B.
    for (QObject* child : object->children())
        CollectParts(child, panel, seen, parts);
}

// The panel itself is the first entry. A panel that an earlier call already put into `seen` gives
// an empty list.
QList<QObject*> PartsOf(Panel* panel, QSet<const QObject*>& seen)
{
    QList<QObject*> parts;
    CollectParts(panel, panel, seen, parts);
    return parts;
}

} // namespace

// The default Overrides leave the credential name empty, so the constructor below derives it from
// the settings folder.
AppRoot::AppRoot(const AppOptions& options)
    : AppRoot(options, Overrides())
{ }

AppRoot::AppRoot(const AppOptions& options, Overrides overrides)
{
    // Set before any object is made, so that log lines written during construction, such as the
    // one in PickServer, already follow the kind of build.
    DebugLog::SetEnabled(overrides.isTestBuild);

    // The settings come first because the credential name, the addresses, the sharing cache and
    // the purchase manager below all draw on them. Being first in m_objects, they are also
    // destroyed last.
    auto* settings = Make<SettingsStore>(options.configDir);
    // The remembered password belongs to the settings folder that holds its user name: another
    // folder (--config-dir) keeps its own entry in the protected storage.
    if (overrides.credentialService.isEmpty())
        overrides.credentialService = options.configDir.isEmpty() ? CredentialStore::DefaultService
                                                                  : CredentialStore::DefaultService + QLatin1Char('@') +
                                                                        QDir(settings->ConfigDir()).absolutePath();
    // Without --config-dir the entry has the plain default name; with the folder /tmp/a the name
    // gains "@/tmp/a". The path is made absolute so that a relative spelling of a folder gives the
    // same entry as its full path. A name supplied through the overrides is used unchanged.
    Make<CredentialStore>(settings, overrides.credentialService);
    Make<Clock>();

    // Addresses: defaults, then the settings file, then the command line.
    const Server server = PickServer(options, *settings);
    // The addresses live in Constants and not in this object, so they outlast a root. The reset
    // keeps values set by an earlier root of the same process, as in a run of tests, from leaking
    // into this one.
    Constants::ResetAddresses();
    Constants::ApplyAddressSettings(QSettings(settings->FilePath(), QSettings::IniFormat));
    // The address is stored for the server picked above, so the choice of server has to be made
    // before this step.
    if (!options.baseUrl.isEmpty())
        Constants::ServerDetail::SetBaseURL(server, options.baseUrl);
    if (!options.geoUrl.isEmpty())
        Constants::ThirdPartyURL::SetAPIURL(options.geoUrl);

    Make<CardManager>();
    Make<TemplateStore>();
    auto* utility = Make<Utility>();
    // A function is stored instead of a string, so the address is looked up at each call and a
    // later change of it is seen.
    utility->baseUrl = [] { return Constants::ServerDetail::BaseURL(); };
    Make<SoundManager>();
    auto* user = Make<UserManager>();
    auto* table = Make<TableManager>();

    auto* ui = Make<UIManager>();
    // `ui` is also the context object of the connection, which ends with it, so the lambda cannot
    // run on a destroyed panel manager. The signal reaches the player only from this line on.
    QObject::connect(CredentialStore::Instance(), &CredentialStore::unavailable, ui,
                     [ui] { ui->ShowNotification(CredentialStore::UnavailableNotice); });
    // Either source is enough: the option can turn the server choice on in an ordinary build but
    // cannot turn it off in a staging build. The panel manager and the connection get the same
    // value, so they agree on it.
    const bool staging = IsStagingBuildCompiled() || options.stagingBuild;
    ui->SetBuildFlags(overrides.isTestBuild, staging);
    ui->windowFit()->SetSafeArea(std::make_unique<DesktopSafeArea>());

    APIManager::Config api;
    api.isStagingBuild = staging;
    api.server = server;
    // Only this member is moved out of the overrides; credentialService is still needed for the
    // Facebook entry below.
    api.connectionFactory = std::move(overrides.connectionFactory);
    // Made before the connection because the connection's configuration captures it. The token is
    // read whenever the callback runs, so one that arrives after construction is still picked up,
    // and the reverse order of destruction keeps the captured pointer valid for as long as the
    // connection lives.
    auto* firebase = Make<FirebaseManager>();
    api.pushToken = [firebase] { return firebase->FCMToken(); };
    auto* connection = Make<APIManager>(std::move(api));
    connection->requestContext().deviceId = utility->GetDeviceId();
    connection->requestContext().platform = Utility::GetCurrentPlatformName();
    // The connection was made after the user and table managers, so it is destroyed before them
    // and the objects bound here outlast it.
    BindRequestContext(*connection, *user, *table);
    // ConnectionDialogs keeps references to the connection and the panel manager. It must stay
    // below both in this order, so that it is destroyed while they still exist.
    Make<ConnectionDialogs>(*connection, *ui, [] { QCoreApplication::quit(); });
    // The callback reads connection->server at each call and so follows a change of server made
    // while the app runs. The "-facebook" suffix keeps this entry apart from the one that holds
    // the password.
    auto facebook = std::make_unique<FacebookDesktop>(
        connection->Network(), [connection] { return Constants::ServerDetail::BaseURL(connection->server); },
        overrides.credentialService + QStringLiteral("-facebook"));
    // The dialog is a child of the panel manager, not an entry of m_objects. The panel manager was
    // made earlier and is destroyed later than the owner of the callback below, so the captured
    // dialog pointer stays valid.
    auto* facebookDialog = new FacebookLoginDialog(ui);
    ui->AddDialog(facebookDialog, QStringLiteral("shell/FacebookLoginDialogView.qml"));
    // Has to be set before `facebook` is moved into FaceBookScript, since the local pointer is
    // empty after that.
    facebook->askTestUser = [facebookDialog](FacebookDesktop::Answer answer) {
        facebookDialog->Ask(std::move(answer));
    };
    Make<FaceBookScript>(std::move(facebook));

    auto* pictureDialog = new PictureFileDialog(ui);
    ui->AddDialog(pictureDialog, QStringLiteral("shell/PictureFileDialogView.qml"));
    // Make returns a plain pointer while m_objects keeps the ownership, so the picker can be wired
    // after it has been stored.
    auto* picker = Make<PicturePickerDesktop>();
    picker->askFile = [pictureDialog](const QString& title, const QStringList& nameFilters,
                                      PicturePicker::Picked done) {
        pictureDialog->Ask(title, nameFilters, std::move(done));
    };

    // The cache lies inside the settings folder, so a run with its own --config-dir also has its
    // own cache of shared files.
    Make<SharingManager>(std::make_unique<ShareDesktop>([ui](const QString& text) { ui->ShowNotification(text); }),
                         settings->ConfigDir() + QStringLiteral("/cache"));

    auto purchasing = std::make_unique<InAppPurchasingDesktop>(
        connection->Network(), [connection] { return Constants::ServerDetail::BaseURL(connection->server); });
    auto* paymentDialog = new TestStorePaymentDialog(ui);
    ui->AddDialog(paymentDialog, QStringLiteral("shell/TestStorePaymentDialogView.qml"));
    // The payment question is wired while this function still owns `purchasing`; the move into
    // PurchaseManager below hands it over.
    purchasing->askPayment = [paymentDialog](const QString& title, const QString& price,
                                             InAppPurchasingDesktop::PaymentAnswer answer) {
        paymentDialog->Ask(title, price, std::move(answer));
    };
    Make<PurchaseManager>(std::move(purchasing), *settings);

    Make<GlobalBroadcastManager>();
    // The poll announces its answers to the screens, which listen from their start.
    Make<GlobalBackgroundEventManager>();
    // Runs last because it reaches the panel manager through Instance(), and because the lucky
    // draw's store created there works through the PurchaseManager.
    RegisterPanels();
}

AppRoot::~AppRoot()
{
    // The panel class holds a plain pointer to the store, so it is cleared before the store is
    // destroyed. The store in turn goes before m_objects is emptied, because its destructor asks a
    // living PurchaseManager to forget it.
    LuckyDrawBuyCardPanel::SetStore(nullptr);
    m_luckyCards.reset();
    // Popped one by one because a vector's own destructor promises no last-to-first order.
    // ConnectionDialogs, for example, must go before the APIManager and UIManager it refers to.
    while (!m_objects.empty())
        m_objects.pop_back();
}

// The panels of this build, each in its place of the registry, with its view.
void AppRoot::RegisterPanels()
{
    UIManager* ui = UIManager::Instance();
    // A new panel needs its id, its instance and the path of its view here. The path is text that
    // the compiler does not check, so it must match the QML file's folder and name exactly.
    ui->Register(PanelId::chooseServer, new ChooseServer(), QStringLiteral("startup/ChooseServerView.qml"));
    ui->Register(PanelId::loadingPanel, new LoadingPanel(), QStringLiteral("startup/LoadingPanelView.qml"));
    ui->Register(PanelId::languageSelectionPanel, new LanguageSelectionPanel(),
                 QStringLiteral("startup/LanguageSelectionPanelView.qml"));
    ui->Register(PanelId::loginPanel, new LoginPanel(), QStringLiteral("startup/LoginPanelView.qml"));
    ui->Register(PanelId::signupPanel, new SignupPanel(), QStringLiteral("startup/SignupPanelView.qml"));
    ui->Register(PanelId::manualLoginPanel, new ManualLoginPanel(), QStringLiteral("startup/ManualLoginPanelView.qml"));
    ui->Register(PanelId::otpVerificationPanel, new OTPVerificationPanel(),
                 QStringLiteral("startup/OTPVerificationPanelView.qml"));
    ui->Register(PanelId::forgotPasswordPanel, new ForgotPasswordPanel(),
                 QStringLiteral("startup/ForgotPasswordPanelView.qml"));
    ui->Register(PanelId::recoverAccountPanel, new RecoverAccountPanel(),
                 QStringLiteral("startup/RecoverAccountPanelView.qml"));
    ui->Register(PanelId::lobbyPanel, new LobbyPanel(), QStringLiteral("lobby/LobbyPanelView.qml"));
    ui->Register(PanelId::noLimitTablePanel, new NoLimitTablePanel(),
                 QStringLiteral("lobby/NoLimitTablePanelView.qml"));
    ui->Register(PanelId::createPrivateTable, new CreatePrivateTable(),
                 QStringLiteral("lobby/CreatePrivateTableView.qml"));
    ui->Register(PanelId::playOnTablePanel, new PlayOnTablePanel(), QStringLiteral("lobby/PlayOnTablePanelView.qml"));
    ui->Register(PanelId::playHukumPanel, new PlayHukumPanel(), QStringLiteral("lobby/PlayHukumPanelView.qml"));
    ui->Register(PanelId::gamePanel, new GamePanel(), QStringLiteral("table/GamePanelView.qml"));
    ui->Register(PanelId::changeDealerPanel, new ChangeDealerPanel(),
                 QStringLiteral("table/ChangeDealerPanelView.qml"));
    ui->Register(PanelId::chatPanel, new ChatPanel(), QStringLiteral("table/ChatPanelView.qml"));
    ui->Register(PanelId::tableInfoPanel, new TableInfoPanel(), QStringLiteral("table/TableInfoPanelView.qml"));
    ui->Register(PanelId::gameSettingPanel, new GameSettingPanel(), QStringLiteral("table/GameSettingPanelView.qml"));
    ui->Register(PanelId::menuPanel, new MenuPanel(), QStringLiteral("table/MenuPanelView.qml"));
    ui->Register(PanelId::tableHelpPanel, new TableHelpPanel(), QStringLiteral("table/TableHelpPanelView.qml"));
    ui->Register(PanelId::giftStorePanel, new GiftStorePanel(), QStringLiteral("table/GiftStorePanelView.qml"));
    ui->Register(PanelId::settingPanel, new SettingPanel(), QStringLiteral("settings/SettingPanelView.qml"));
    ui->Register(PanelId::buddiesPanel, new BuddiesPanel(), QStringLiteral("social/BuddiesPanelView.qml"));
    ui->Register(PanelId::inviteBuddiesPanel, new InviteBuddiesPanel(),
                 QStringLiteral("social/InviteBuddiesPanelView.qml"));
    ui->Register(PanelId::notificationPanel, new NotificationPanel(),
                 QStringLiteral("social/NotificationPanelView.qml"));
    ui->Register(PanelId::personalChatPanel, new PersonalChatPanel(),
                 QStringLiteral("social/PersonalChatPanelView.qml"));

    // Kept in a variable because it has to be connected after registration. The lobby is looked up
    // in the registry, so LobbyPanel must be registered above this point.
    auto* dailyBonus = new DailyBonusPanel();
    ui->Register(PanelId::dailyBonusPanel, dailyBonus, QStringLiteral("store/DailyBonusPanelView.qml"));
    QObject::connect(Navigator::Find<LobbyPanel>(PanelId::lobbyPanel), &LobbyPanel::dailyBonusDue, dailyBonus,
                     &DailyBonusPanel::SetData);
    ui->Register(PanelId::freeChipsPanel, new FreeChipsPanel(), QStringLiteral("store/FreeChipsPanelView.qml"));
    ui->Register(PanelId::rateUsPanel, new RateUsPanel(), QStringLiteral("store/RateUsPanelView.qml"));
    ui->Register(PanelId::customerCarePanel, new CustomerCarePanel(),
                 QStringLiteral("store/CustomerCarePanelView.qml"));

    ui->Register(PanelId::highLowGame, new HighLowGame(), QStringLiteral("minigames/HighLowGameView.qml"));
    ui->Register(PanelId::scratchCardGame, new ScratchCardGame(), QStringLiteral("minigames/ScratchCardGameView.qml"));
    ui->Register(PanelId::luckyDrawGame, new LuckyDrawGame(), QStringLiteral("minigames/LuckyDrawGameView.qml"));
    // SetStore receives a plain pointer and the ownership stays in m_luckyCards. The destructor
    // therefore has to clear that pointer itself.
    m_luckyCards = std::make_unique<LuckyCardPurchases>();
    LuckyDrawBuyCardPanel::SetStore(m_luckyCards.get());

    ui->Register(PanelId::inAppPurchasePanel, new InAppPurchasePanel(),
                 QStringLiteral("store/InAppPurchasePanelView.qml"));
    ui->Register(PanelId::inAppPurchaseSpecialOfferPanel, new InAppPurchaseSpecialOfferPanel(),
                 QStringLiteral("store/InAppPurchaseSpecialOfferPanelView.qml"));
    ui->Register(PanelId::flashSalePanel, new FlashSalePanel(), QStringLiteral("store/FlashSalePanelView.qml"));

    ui->Register(PanelId::playerProfile, new PlayerProfile(), QStringLiteral("social/PlayerProfileView.qml"));
    ui->Register(PanelId::otherPlayerProfile, new OtherPlayerProfile(),
                 QStringLiteral("social/OtherPlayerProfileView.qml"));
    ui->Register(PanelId::reportUserPanel, new ReportUserPanel(), QStringLiteral("social/ReportUserPanelView.qml"));
    ui->Register(PanelId::sendChipsPanel, new SendChipsPanel(), QStringLiteral("social/SendChipsPanelView.qml"));
    ui->Register(PanelId::choosePicturePanel, new ChoosePicturePanel(),
                 QStringLiteral("social/ChoosePicturePanelView.qml"));
    ui->Register(PanelId::leaderboardPanel, new LeaderboardPanel(), QStringLiteral("social/LeaderboardPanelView.qml"));
}

// To be called before the engine loads a view, since the imports and picture addresses in the QML
// are resolved through what is set here.
void AppRoot::RegisterWithEngine(QQmlEngine& engine)
{
    // "import Velmora" finds the module's qmldir (its QML components and the Theme singleton)
    // from a view in any folder.
    engine.addImportPath(QStringLiteral("qrc:/"));
    GameArt::RegisterImageProviders(engine);
}

void AppRoot::Start()
{
    // Firebase is started ahead of the panel manager's start-up steps, because the connection's
    // pushToken callback reads its token from there.
    FirebaseManager::Instance()->Start();
    UIManager::Instance()->Start();
}

QList<QObject*> AppRoot::FindObjects(const QString& className) const
{
    QList<QObject*> found;
    // The name must match exactly and inheritance does not count, so asking for "Panel" does not
    // return a LobbyPanel by its base class. A panel may match by its meta-object name or by its
    // own ClassName(), yet is added once even when both fit.
    const auto take = [&](QObject* object) {
        const auto* panel = qobject_cast<const Panel*>(object);
        if (QString::fromLatin1(object->metaObject()->className()) == className ||
            (panel && panel->ClassName() == className))
            found.append(object);
    };
    // Only the objects in m_objects themselves are tested here, not their children.
    for (const auto& object : m_objects)
        take(object.get());
    // One set serves all panels, so a part reached from two of them is listed only with the first.
    // A name that nothing matches gives an empty list.
    QSet<const QObject*> seen;
    for (Panel* panel : UIManager::Instance()->AllPanels()) {
        for (QObject* part : PartsOf(panel, seen))
            take(part);
    }
    return found;
}
