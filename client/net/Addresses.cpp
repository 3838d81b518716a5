/*
 * Keeps the client's web addresses in one in-memory table that every getter reads and every setter
 * changes. The table starts from built-in defaults; ApplyAddressSettings lays non-empty settings
 * values over it, and ResetAddresses discards all changes. Getters return what is current at the
 * time of the call, so an address must be replaced before the code that uses it asks for it.
 */
#include "net/Addresses.h"

#include "net/APIManager.h"

#include <QSettings>

#include <array>

namespace {

struct AddressBook
{
    // Indexed by the numeric value of Server, so the size must grow with that enumeration.
    std::array<QString, 4> baseUrls;
    QString geoUrl;
    QString privacyPolicy;
    QString termsOfService;
    QString storePage;
};

AddressBook Defaults()
{
    AddressBook book;
    book.baseUrls[static_cast<int>(Server::Live)] = QStringLiteral("https://live.velmora.example.com:5141");
    book.baseUrls[static_cast<int>(Server::Staging)] = QStringLiteral("http://staging.velmora.example.com");
    book.baseUrls[static_cast<int>(Server::Local)] = QStringLiteral("http://127.0.0.1:5141");
    // A documentation address (TEST-NET-1) standing in for the second production server's IP.
    book.baseUrls[static_cast<int>(Server::NewLive)] = QStringLiteral("https://192.0.2.10:5141");
    book.geoUrl = QStringLiteral("https://geo.example.com/json");
    book.privacyPolicy = QStringLiteral("https://www.velmora.example.com/privacy-policy/");
    book.termsOfService = QStringLiteral("https://www.velmora.example.com/terms-of-service/");
    book.storePage = QStringLiteral("https://play.google.com/store/apps/details?id=com.velmora.teenpatti");
    return book;
}

AddressBook& Book()
{
    // Built from the defaults on the first call, so it does not depend on the initialisation order
    // of globals in other source files.
    static AddressBook book = Defaults();
    return book;
}

QString WithoutTrailingSlash(QString url)
{
    while (url.endsWith(QLatin1Char('/')))
        url.chop(1);
    return url;
}

void ReadSetting(const QSettings& settings, const QString& key, QString& target, bool trim)
{
    // Trimming comes first, so a value of blanks alone counts as empty and leaves the target
    // untouched.
    const QString value = settings.value(QStringLiteral("Addresses/") + key).toString().trimmed();
    if (!value.isEmpty())
        target = trim ? WithoutTrailingSlash(value) : value;
}

} // namespace

Server ServerFromIndex(int index)
{
    switch (index) {
    case 1: return Server::Staging;
    case 2: return Server::Local;
    case 3: return Server::NewLive;
    default: return Server::Live;
    }
}

// `*server` is written only on a match, so the caller's earlier value survives an unknown name.
bool ServerFromName(const QString& name, Server* server)
{
    static const std::array<std::pair<const char*, Server>, 4> names{
        {{"live", Server::Live}, {"staging", Server::Staging}, {"local", Server::Local}, {"newlive", Server::NewLive}}};
    for (const auto& [text, value] : names) {
        if (name.compare(QLatin1String(text), Qt::CaseInsensitive) == 0) {
            *server = value;
            return true;
        }
    }
    return false;
}

namespace Constants {

QString ServerDetail::BaseURL()
{
    // Read anew at each call, so a change of APIManager::server shows in the next result.
    const APIManager* api = APIManager::Instance();
    return BaseURL(api ? api->server : Server::Live);
}

QString ServerDetail::BaseURL(Server server)
{
    // The round trip through ServerFromIndex keeps the index within 0..3: a Server holding 7
    // becomes Live, index 0.
    const int index = static_cast<int>(ServerFromIndex(static_cast<int>(server)));
    return Book().baseUrls[index];
}

void ServerDetail::SetBaseURL(Server server, const QString& url)
{
    const int index = static_cast<int>(ServerFromIndex(static_cast<int>(server)));
    Book().baseUrls[index] = WithoutTrailingSlash(url);
}

QString ThirdPartyURL::APIURL()
{
    return Book().geoUrl;
}
void ThirdPartyURL::SetAPIURL(const QString& url)
{
    // Stored as given, unlike the base addresses, whose trailing slashes are dropped.
    Book().geoUrl = url;
}

QString SubDomains::privacyPolicyFullLink()
{
    return Book().privacyPolicy;
}
QString SubDomains::termsOfServiceFullLink()
{
    return Book().termsOfService;
}
void SubDomains::SetPrivacyPolicyFullLink(const QString& url)
{
    Book().privacyPolicy = url;
}
void SubDomains::SetTermsOfServiceFullLink(const QString& url)
{
    Book().termsOfService = url;
}
QString SubDomains::storePageLink()
{
    return Book().storePage;
}
void SubDomains::SetStorePageLink(const QString& url)
{
    Book().storePage = url;
}

void ResetAddresses()
{
    // Overwrites the one shared table, so overrides from the settings file must be applied again
    // afterwards.
    Book() = Defaults();
}

void ApplyAddressSettings(const QSettings& settings)
{
    // The last argument is true only for the base addresses; the other links keep a trailing
    // slash, as the default privacy policy address does.
    AddressBook& book = Book();
    ReadSetting(settings, QStringLiteral("LiveBaseURL"), book.baseUrls[static_cast<int>(Server::Live)], true);
    ReadSetting(settings, QStringLiteral("StagingBaseURL"), book.baseUrls[static_cast<int>(Server::Staging)], true);
    ReadSetting(settings, QStringLiteral("LocalBaseURL"), book.baseUrls[static_cast<int>(Server::Local)], true);
    ReadSetting(settings, QStringLiteral("NewLiveBaseURL"), book.baseUrls[static_cast<int>(Server::NewLive)], true);
    ReadSetting(settings, QStringLiteral("GeoURL"), book.geoUrl, false);
    ReadSetting(settings, QStringLiteral("PrivacyPolicyURL"), book.privacyPolicy, false);
    ReadSetting(settings, QStringLiteral("TermsOfServiceURL"), book.termsOfService, false);
    ReadSetting(settings, QStringLiteral("StorePageURL"), book.storePage, false);
}

} // namespace Constants
