#pragma once

#include "core/Constants.h"

#include <QString>

class QSettings;

// Which game server the client talks to.
enum class Server { Live = 0, Staging = 1, Local = 2, NewLive = 3 };

// The Server value of a number; every number other than 1, 2 or 3 is Live.
Server ServerFromIndex(int index);
// The Server named "live", "staging", "local" or "newlive" (any letter case); nothing otherwise.
bool ServerFromName(const QString& name, Server* server);

// The web addresses of the client. Host names are deployment settings: each address has a default
// and can be replaced by the settings file or the command line before the connection is made.
namespace Constants {

class ServerDetail
{
public:
    // The base address (scheme, host, port; no trailing slash) of the server that
    // APIManager::server selects (Live when there is no APIManager).
    static QString BaseURL();
    static QString BaseURL(Server server);
    // Replaces the base address of one server; a trailing slash is dropped.
    static void SetBaseURL(Server server, const QString& url);
};

class ThirdPartyURL
{
public:
    // The JSON endpoint of the IP-geolocation service.
    static QString APIURL();
    static void SetAPIURL(const QString& url);
};

class SubDomains
{
public:
    static QString privacyPolicyFullLink();
    static QString termsOfServiceFullLink();
    static void SetPrivacyPolicyFullLink(const QString& url);
    static void SetTermsOfServiceFullLink(const QString& url);
    // The app's page in the platform's store (shared, and rated there).
    static QString storePageLink();
    static void SetStorePageLink(const QString& url);
};

// Every address back at its default.
void ResetAddresses();

// Reads the address overrides of the settings file, group "Addresses": LiveBaseURL,
// StagingBaseURL, LocalBaseURL, NewLiveBaseURL, GeoURL, PrivacyPolicyURL, TermsOfServiceURL,
// StorePageURL.
// Absent or empty keys keep the current address.
void ApplyAddressSettings(const QSettings& settings);

} // namespace Constants
