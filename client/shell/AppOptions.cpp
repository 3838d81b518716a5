/*
 * Turns the command line into an AppOptions value. Parsing stops at the first problem, writes its
 * text to *error and returns the options as filled so far, so a caller has to look at the error
 * before using them. On success *error is not touched, which means it should be empty beforehand.
 * The error pointer must not be null.
 */
#include "shell/AppOptions.h"

#include <QCommandLineParser>
#include <QUrl>

AppOptions AppOptions::Parse(const QStringList& arguments, QString* error)
{
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Velmora, a Teen Patti game"));
    parser.addHelpOption();
    const QCommandLineOption server(QStringLiteral("server"), QStringLiteral("live, staging, local or newlive"),
                                    QStringLiteral("name"));
    const QCommandLineOption baseUrl(QStringLiteral("base-url"), QStringLiteral("base address of the chosen server"),
                                     QStringLiteral("url"));
    const QCommandLineOption geoUrl(QStringLiteral("geo-url"), QStringLiteral("address of the geolocation service"),
                                    QStringLiteral("url"));
    const QCommandLineOption configDir(QStringLiteral("config-dir"),
                                       QStringLiteral("folder of the settings file and caches"), QStringLiteral("dir"));
    const QCommandLineOption automationPort(QStringLiteral("automation-port"),
                                            QStringLiteral("test builds: the automation channel's port on 127.0.0.1"),
                                            QStringLiteral("port"));
    const QCommandLineOption staging(QStringLiteral("staging-build"),
                                     QStringLiteral("show the server choice at start (staging build)"));
    parser.addOptions({server, baseUrl, geoUrl, configDir, automationPort, staging});

    AppOptions options;
    // Unlike process(), parse() does not end the program on a bad option or on help, so both come
    // back to the caller as text. The first argument is taken as the program name and skipped.
    if (!parser.parse(arguments)) {
        *error = parser.errorText();
        return options;
    }
    // Help uses the error text as well, although nothing is wrong; it comes before the value
    // checks, so a bad port beside it is not reported.
    if (parser.isSet(QStringLiteral("help"))) {
        *error = parser.helpText();
        return options;
    }
    // Assigned only when given, so the default in AppOptions survives. The name is not checked
    // against the listed servers here.
    if (parser.isSet(server))
        options.server = parser.value(server);
    // An option that was not given yields an empty string, which the address check below accepts
    // as not set.
    options.baseUrl = parser.value(baseUrl);
    options.geoUrl = parser.value(geoUrl);
    options.configDir = parser.value(configDir);
    options.stagingBuild = parser.isSet(staging);
    for (const QString& url : {options.baseUrl, options.geoUrl}) {
        const QUrl parsed(url, QUrl::StrictMode);
        if (!url.isEmpty() && (!parsed.isValid() || (parsed.scheme() != QLatin1String("http") &&
                                                     parsed.scheme() != QLatin1String("https")))) {
            *error = QStringLiteral("not an http(s) address: ") + url;
            return options;
        }
    }
    if (parser.isSet(automationPort)) {
        bool ok = false;
        const int port = parser.value(automationPort).toInt(&ok);
        // Accepts 1 to 65535: "0", "70000" and "abc" all fail, the last through ok. Without the
        // option, automationPort keeps its default.
        if (!ok || port <= 0 || port > 65535) {
            *error = QStringLiteral("bad automation port: ") + parser.value(automationPort);
            return options;
        }
        options.automationPort = port;
    }
    return options;
}
