#include "shell/AppRoot.h"

#include "art/CardManager.h"
#include "art/GameArt.h"
#include "core/Clock.h"
#include "core/DebugLog.h"
#include "services/FaceBookScript.h"
#include "services/FirebaseManager.h"
#include "services/GlobalBackgroundEventManager.h"
#include "services/GlobalBroadcastManager.h"
#include "services/SharingManager.h"
#include "services/SoundManager.h"
#include "settings/SettingPanel.h"
#include "state/CredentialStore.h"
#include "state/RequestContextBinding.h"
#include "state/SettingsStore.h"
#include "state/TableManager.h"
#include "state/UserManager.h"
#include "ui/TemplateStore.h"
#include "ui/UIManager.h"
#include "ui/Utility.h"

#include "lobby/CreatePrivateTable.h"
#include "lobby/LobbyPanel.h"
#include "lobby/NoLimitTablePanel.h"
#include "lobby/PlayHukumPanel.h"
#include "lobby/PlayOnTablePanel.h"
#include "net/Addresses.h"
#include "platform/FacebookDesktop.h"
#include "platform/ShareDesktop.h"
#include "shell/ConnectionDialogs.h"
#include "shell/FacebookLoginDialog.h"
#include "startup/ChooseServer.h"
#include "startup/ForgotPasswordPanel.h"
#include "startup/LanguageSelectionPanel.h"
#include "startup/LoadingPanel.h"
#include "startup/LoginPanel.h"
#include "startup/ManualLoginPanel.h"
#include "startup/OTPVerificationPanel.h"
#include "startup/RecoverAccountPanel.h"
#include "startup/SignupPanel.h"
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
#include <QQmlEngine>
#include <QSettings>

namespace {

// The stored server choice of the settings file, else Live.
Server PickServer(const AppOptions& options, const SettingsStore& settings)
{
    Server server = Server::Live;
    if (options.server && ServerFromName(*options.server, &server))
        return server;
    if (options.server)
        DebugLog::Write(QStringLiteral("[AppRoot] unknown server '") + *options.server +
                        QStringLiteral("': using live"));
    if (ServerFromName(settings.GetString(QStringLiteral("Server")), &server))
        return server;
    return Server::Live;
}

} // namespace

AppRoot::AppRoot(const AppOptions& options)
    : AppRoot(options, Overrides())
{ }

AppRoot::AppRoot(const AppOptions& options, Overrides overrides)
{
    DebugLog::SetEnabled(overrides.isTestBuild);

    auto* settings = Make<SettingsStore>(options.configDir);
    // The remembered password belongs to the settings folder that holds its user name: another
    // folder (--config-dir) keeps its own entry in the protected storage.
    if (overrides.credentialService.isEmpty())
        overrides.credentialService = options.configDir.isEmpty() ? CredentialStore::DefaultService
                                                                  : CredentialStore::DefaultService + QLatin1Char('@') +
                                                                        QDir(settings->ConfigDir()).absolutePath();
    Make<CredentialStore>(settings, overrides.credentialService);
    Make<Clock>();

    // Addresses: defaults, then the settings file, then the command line.
    const Server server = PickServer(options, *settings);
    Constants::ResetAddresses();
    Constants::ApplyAddressSettings(QSettings(settings->FilePath(), QSettings::IniFormat));
    if (!options.baseUrl.isEmpty())
        Constants::ServerDetail::SetBaseURL(server, options.baseUrl);
    if (!options.geoUrl.isEmpty())
        Constants::ThirdPartyURL::SetAPIURL(options.geoUrl);

    Make<CardManager>();
    Make<TemplateStore>();
    auto* utility = Make<Utility>();
    utility->baseUrl = [] { return Constants::ServerDetail::BaseURL(); };
    Make<SoundManager>();
    auto* user = Make<UserManager>();
    auto* table = Make<TableManager>();

    auto* ui = Make<UIManager>();
    QObject::connect(CredentialStore::Instance(), &CredentialStore::unavailable, ui,
                     [ui] { ui->ShowNotification(CredentialStore::UnavailableNotice); });
    const bool staging = IsStagingBuildCompiled() || options.stagingBuild;
    ui->SetBuildFlags(overrides.isTestBuild, staging);

    APIManager::Config api;
    api.isStagingBuild = staging;
    api.server = server;
    api.connectionFactory = std::move(overrides.connectionFactory);
    auto* firebase = Make<FirebaseManager>();
    api.pushToken = [firebase] { return firebase->FCMToken(); };
    auto* connection = Make<APIManager>(std::move(api));
    connection->requestContext().deviceId = utility->GetDeviceId();
    connection->requestContext().platform = Utility::GetCurrentPlatformName();
    BindRequestContext(*connection, *user, *table);
    Make<ConnectionDialogs>(*connection, *ui, [] { QCoreApplication::quit(); });
    auto facebook = std::make_unique<FacebookDesktop>(
        connection->Network(), [connection] { return Constants::ServerDetail::BaseURL(connection->server); },
        overrides.credentialService + QStringLiteral("-facebook"));
    auto* facebookDialog = new FacebookLoginDialog(ui);
    ui->AddDialog(facebookDialog, QStringLiteral("shell/FacebookLoginDialogView.qml"));
    facebook->askTestUser = [facebookDialog](FacebookDesktop::Answer answer) {
        facebookDialog->Ask(std::move(answer));
    };
    Make<FaceBookScript>(std::move(facebook));

    Make<SharingManager>(std::make_unique<ShareDesktop>([ui](const QString& text) { ui->ShowNotification(text); }),
                         settings->ConfigDir() + QStringLiteral("/cache"));

    Make<GlobalBroadcastManager>();
    RegisterPanels();
    Make<GlobalBackgroundEventManager>();
}

AppRoot::~AppRoot()
{
    while (!m_objects.empty())
        m_objects.pop_back();
}

// One line per panel of the registry: its field name, the panel, its view.
void AppRoot::RegisterPanels()
{
    UIManager* ui = UIManager::Instance();
    ui->Register(QStringLiteral("chooseServer"), new ChooseServer(), QStringLiteral("startup/ChooseServerView.qml"));
    ui->Register(QStringLiteral("loadingPanel"), new LoadingPanel(), QStringLiteral("startup/LoadingPanelView.qml"));
    ui->Register(QStringLiteral("languageSelectionPanel"), new LanguageSelectionPanel(),
                 QStringLiteral("startup/LanguageSelectionPanelView.qml"));
    ui->Register(QStringLiteral("loginPanel"), new LoginPanel(), QStringLiteral("startup/LoginPanelView.qml"));
    ui->Register(QStringLiteral("signupPanel"), new SignupPanel(), QStringLiteral("startup/SignupPanelView.qml"));
    ui->Register(QStringLiteral("manualLoginPanel"), new ManualLoginPanel(),
                 QStringLiteral("startup/ManualLoginPanelView.qml"));
    ui->Register(QStringLiteral("otpVerificationPanel"), new OTPVerificationPanel(),
                 QStringLiteral("startup/OTPVerificationPanelView.qml"));
    ui->Register(QStringLiteral("forgotPasswordPanel"), new ForgotPasswordPanel(),
                 QStringLiteral("startup/ForgotPasswordPanelView.qml"));
    ui->Register(QStringLiteral("recoverAccountPanel"), new RecoverAccountPanel(),
                 QStringLiteral("startup/RecoverAccountPanelView.qml"));
    ui->Register(QStringLiteral("lobbyPanel"), new LobbyPanel(), QStringLiteral("lobby/LobbyPanelView.qml"));
    ui->Register(QStringLiteral("noLimitTablePanel"), new NoLimitTablePanel(),
                 QStringLiteral("lobby/NoLimitTablePanelView.qml"));
    ui->Register(QStringLiteral("createPrivateTable"), new CreatePrivateTable(),
                 QStringLiteral("lobby/CreatePrivateTableView.qml"));
    ui->Register(QStringLiteral("playOnTablePanel"), new PlayOnTablePanel(),
                 QStringLiteral("lobby/PlayOnTablePanelView.qml"));
    ui->Register(QStringLiteral("playHukumPanel"), new PlayHukumPanel(),
                 QStringLiteral("lobby/PlayHukumPanelView.qml"));
    ui->Register(QStringLiteral("gamePanel"), new GamePanel(), QStringLiteral("table/GamePanelView.qml"));
    ui->Register(QStringLiteral("changeDealerPanel"), new ChangeDealerPanel(),
                 QStringLiteral("table/ChangeDealerPanelView.qml"));
    ui->Register(QStringLiteral("chatPanel"), new ChatPanel(), QStringLiteral("table/ChatPanelView.qml"));
    ui->Register(QStringLiteral("tableInfoPanel"), new TableInfoPanel(),
                 QStringLiteral("table/TableInfoPanelView.qml"));
    ui->Register(QStringLiteral("gameSettingPanel"), new GameSettingPanel(),
                 QStringLiteral("table/GameSettingPanelView.qml"));
    ui->Register(QStringLiteral("menuPanel"), new MenuPanel(), QStringLiteral("table/MenuPanelView.qml"));
    ui->Register(QStringLiteral("tableHelpPanel"), new TableHelpPanel(),
                 QStringLiteral("table/TableHelpPanelView.qml"));
    ui->Register(QStringLiteral("giftStorePanel"), new GiftStorePanel(),
                 QStringLiteral("table/GiftStorePanelView.qml"));
    ui->Register(QStringLiteral("settingPanel"), new SettingPanel(), QStringLiteral("settings/SettingPanelView.qml"));
}

void AppRoot::RegisterWithEngine(QQmlEngine& engine)
{
    // "import Velmora" finds the module's qmldir (its QML components and the Theme singleton)
    // from a view in any folder.
    engine.addImportPath(QStringLiteral("qrc:/"));
    GameArt::RegisterImageProviders(engine);
}

void AppRoot::Start()
{
    FirebaseManager::Instance()->Start();
    UIManager::Instance()->Start();
}

QObject* AppRoot::FindObject(const QString& className) const
{
    for (const auto& object : m_objects) {
        if (QString::fromLatin1(object->metaObject()->className()) == className)
            return object.get();
    }
    for (Panel* panel : UIManager::Instance()->AllPanels()) {
        if (QString::fromLatin1(panel->metaObject()->className()) == className || panel->ClassName() == className)
            return panel;
    }
    return nullptr;
}
