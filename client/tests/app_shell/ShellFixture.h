#pragma once

#include "app/AppRoot.h"
#include "app/Clock.h"
#include "app/Panel.h"
#include "app/UIManager.h"
#include "net/NetFakes.h"

#include <QStringList>
#include <QTemporaryDir>

#include <memory>

// A panel that only records when it is shown and hidden.
class RecordingPanel : public Panel
{
    Q_OBJECT
public:
    explicit RecordingPanel(QStringList* log, QString name)
        : m_log(log)
        , m_name(std::move(name))
    {
    }

protected:
    void OnShown() override { m_log->append(QStringLiteral("show ") + m_name); }
    void OnHidden() override { m_log->append(QStringLiteral("hide ") + m_name); }

private:
    QStringList* m_log;
    QString m_name;
};

// A fresh app per test: its own settings folder, a recording connection, the stepped clock.
struct ShellFixture
{
    ShellFixture()
    {
        AppOptions options;
        options.configDir = dir.path();
        AppRoot::Overrides overrides;
        overrides.credentialService = QStringLiteral("velmora-shell-test");
        overrides.isTestBuild = true;
        overrides.connectionFactory = [this](const QString&) {
            auto made = std::make_unique<RecordingConnection>();
            connection = made.get();
            return made;
        };
        root = std::make_unique<AppRoot>(options, std::move(overrides));
    }

    UIManager* ui() const { return UIManager::Instance(); }
    Clock* clock() const { return Clock::Instance(); }
    RecordingSocket* defaultSocket() const { return connection ? connection->Get(QStringLiteral("/")) : nullptr; }

    // Registers a recording panel under every registry name still free.
    void RegisterRecordingPanels()
    {
        for (const QString& name : UIManager::RegistryNames()) {
            if (!ui()->GetPanel(name))
                ui()->Register(name, new RecordingPanel(&log, name), QStringLiteral("app/none.qml"));
        }
    }

    QTemporaryDir dir;
    RecordingConnection* connection = nullptr;
    std::unique_ptr<AppRoot> root;
    QStringList log;
};
