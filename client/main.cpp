/*
 * Starts the client: reads the options, builds the root object, loads the QML scene, hands its
 * window to those who need it and runs the event loop. The root is registered with the engine
 * before the scene loads, and the clock is running before the root starts. The process ends with 2
 * for bad options or a port it cannot listen on, and with 1 when the scene does not load.
 */
#include "automation/Automation.h"
#include "core/Clock.h"
#include "core/DebugLog.h"
#include "services/SharingManager.h"
#include "shell/AppOptions.h"
#include "shell/AppRoot.h"

#include <QGuiApplication>
#include <QQmlApplicationEngine>
#include <QQuickWindow>
#include <QtQml/qqmlextensionplugin.h>

#include <cstdio>
#include <memory>

// Refers to the statically linked QML module, so that the linker does not drop its plugin.
Q_IMPORT_QML_PLUGIN(VelmoraPlugin)

int main(int argc, char* argv[])
{
    QGuiApplication app(argc, argv);
    QGuiApplication::setApplicationName(QStringLiteral("Velmora"));
    QGuiApplication::setOrganizationName(QStringLiteral("Velmora"));
    QGuiApplication::setApplicationVersion(QStringLiteral(VELMORA_VERSION));

    QString error;
    const AppOptions options = AppOptions::Parse(QCoreApplication::arguments(), &error);
    if (!error.isEmpty()) {
        std::fprintf(stderr, "%s\n", qPrintable(error));
        return 2;
    }
    if (options.automationPort != 0 && !AppRoot::IsTestBuildCompiled()) {
        std::fprintf(stderr, "--automation-port exists in test builds only\n");
        return 2;
    }

    // Declared before the engine and therefore destroyed after it, so the QML objects go before
    // the root they were registered with.
    AppRoot root(options);

    QQmlApplicationEngine engine;
    root.RegisterWithEngine(engine);
    // Queued because exit() has no effect until the event loop runs. A failure during load()
    // itself is caught by the check for root objects below.
    QObject::connect(
        &engine, &QQmlApplicationEngine::objectCreationFailed, &app, [] { QCoreApplication::exit(1); },
        Qt::QueuedConnection);
    engine.load(QUrl(QStringLiteral("qrc:/Velmora/Main.qml")));
    if (engine.rootObjects().isEmpty())
        return 1;
    auto* window = qobject_cast<QQuickWindow*>(engine.rootObjects().constFirst());
    if (SharingManager* sharing = SharingManager::Instance())
        sharing->SetWindow(window);

#ifdef VELMORA_TEST_BUILD
    std::unique_ptr<Automation> automation;
    if (options.automationPort != 0) {
        automation = std::make_unique<Automation>(window, &root);
        if (!automation->Listen(static_cast<quint16>(options.automationPort))) {
            std::fprintf(stderr, "cannot listen on 127.0.0.1:%d\n", options.automationPort);
            return 2;
        }
    }
#endif

#ifdef VELMORA_TEST_BUILD
    // The start-up benchmark times the first frame the window shows by this line.
    QObject::connect(
        window, &QQuickWindow::frameSwapped, window,
        [] { DebugLog::Write(QStringLiteral("[Window] first frame shown")); }, Qt::SingleShotConnection);
#endif

    Clock::Instance()->RunInRealTime(window);
    root.Start();
    const int status = app.exec();
#ifdef VELMORA_TEST_BUILD
    // Ends automation while the window and the root it points to still exist.
    automation.reset();
#endif
    return status;
}
