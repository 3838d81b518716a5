#pragma once

#include "core/Clock.h"
#include "core/DebugLog.h"
#include "net/APIManager.h"
#include "net/NetFakes.h"
#include "services/SoundManager.h"
#include "settings/SettingPanel.h"
#include "state/SettingsStore.h"
#include "state/UserManager.h"
#include "ui/Panel.h"
#include "ui/UIManager.h"

#include "support/RecordingPanel.h"

#include <QStringList>
#include <QTemporaryDir>

#include <memory>

// The shell's own objects, fresh per test: its settings folder, the stepped clock, the session,
// the sounds, the panel manager with a recording panel in every registry slot except the
// settings panel, and the connection over recording sockets.
struct ShellFixture
{
    ShellFixture()
    {
        DebugLog::SetEnabled(true);
        settings = std::make_unique<SettingsStore>(dir.path());
        clockObject = std::make_unique<Clock>();
        user = std::make_unique<UserManager>();
        sound = std::make_unique<SoundManager>();
        manager = std::make_unique<UIManager>();
        manager->SetBuildFlags(true, false);
        APIManager::Config config;
        // The caller owns the connection; the fixture keeps a bare pointer to the latest one made,
        // valid only while that owner keeps it alive.
        config.connectionFactory = [this](const QString&) {
            auto made = std::make_unique<RecordingConnection>();
            connection = made.get();
            return made;
        };
        api = std::make_unique<APIManager>(std::move(config));
        manager->Register(PanelId::settingPanel, new SettingPanel(), QStringLiteral("settings/SettingPanelView.qml"));
        // The settings panel must be registered before this loop, which fills only the places
        // still empty.
        for (const PanelId id : PanelRegistry::Order()) {
            if (!manager->GetPanel(id))
                manager->Register(id, new RecordingPanel(&log, PanelRegistry::FieldName(id)),
                                  QStringLiteral("ui/none.qml"));
        }
    }

    UIManager* ui() const { return manager.get(); }
    Clock* clock() const { return clockObject.get(); }
    // Null until the factory has made a connection.
    RecordingSocket* defaultSocket() const { return connection ? connection->Get(QStringLiteral("/")) : nullptr; }

    // Members are destroyed in reverse order: the connection manager goes first, then the panel
    // manager, while the log the recording panels point to and the settings folder go last.
    QTemporaryDir dir;
    QStringList log;
    RecordingConnection* connection = nullptr;
    std::unique_ptr<SettingsStore> settings;
    std::unique_ptr<Clock> clockObject;
    std::unique_ptr<UserManager> user;
    std::unique_ptr<SoundManager> sound;
    std::unique_ptr<UIManager> manager;
    std::unique_ptr<APIManager> api;
};
