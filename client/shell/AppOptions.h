#pragma once

#include <QString>
#include <QStringList>

#include <optional>

// The command-line options every build understands (the automation port only acts in test
// builds).
struct AppOptions
{
    std::optional<QString> server; // --server live|staging|local|newlive
    QString baseUrl; // --base-url URL
    QString geoUrl; // --geo-url URL
    QString configDir; // --config-dir DIR
    int automationPort = 0; // --automation-port N
    bool stagingBuild = false; // --staging-build: show the server choice at start

    // Reads the options from the program's arguments; on a bad option fills `error`.
    static AppOptions Parse(const QStringList& arguments, QString* error);
};
