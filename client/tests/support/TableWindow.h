#pragma once

// The app's own window (Main.qml) drawn offscreen for view tests: the panels the test's UIManager
// holds, each shown while its panel is, the flying-object layer and the version label, on the
// design canvas scaled into a window of the size asked for. Pictures go to <build>/art/<name>.png.
// The test links the QML module (Q_IMPORT_QML_PLUGIN(VelmoraPlugin)) and applies the app's fonts.

#include "TestPaths.h"

#include "art/GameArt.h"

#include "support/ViewChecks.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QImage>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSize>
#include <QString>
#include <QtTest>

#include <memory>

class TableWindow
{
public:
    // Opens the window; an empty answer when it is shown, else what went wrong.
    QString Open(const QSize& size = {1920, 1080})
    {
        m_engine.addImportPath(QStringLiteral("qrc:/"));
        GameArt::RegisterImageProviders(m_engine);
        QQmlComponent component(&m_engine, QUrl(QStringLiteral("qrc:/Velmora/Main.qml")));
        if (!component.isReady())
            return component.errorString();
        m_root.reset(component.createWithInitialProperties({{"width", size.width()}, {"height", size.height()}}));
        window = qobject_cast<QQuickWindow*>(m_root.get());
        if (!window)
            return component.errorString();
        if (!QTest::qWaitForWindowExposed(window))
            return QStringLiteral("the window was not exposed");
        canvas = window->findChild<QQuickItem*>(QStringLiteral("canvas"));
        return canvas ? QString() : QStringLiteral("the window has no canvas");
    }

    // A new window size, as when the player turns the phone or drags the window's edge.
    void Resize(const QSize& size) { QVERIFY(ViewChecks::ResizeWindow(window, size)); }

    // The window as drawn now, also written to art/<name>.png; a null picture when it fails.
    QImage Shoot(const QString& name)
    {
        QImage shot;
        const QDeadlineTimer deadline(10000);
        while (shot.isNull() && !deadline.hasExpired()) {
            QCoreApplication::processEvents();
            shot = window->grabWindow();
        }
        QDir().mkpath(QStringLiteral(VELMORA_BUILD_DIR "/art"));
        if (!shot.isNull() && !shot.save(QStringLiteral(VELMORA_BUILD_DIR "/art/%1.png").arg(name)))
            return {};
        return shot;
    }

    // Where the centre of a drawn item lies on the design canvas.
    QPointF OnCanvas(const QQuickItem* item) const
    {
        return item->mapToItem(canvas, QPointF(item->width() / 2, item->height() / 2));
    }

    QQuickWindow* window = nullptr;
    QQuickItem* canvas = nullptr;

private:
    QQmlEngine m_engine;
    std::unique_ptr<QObject> m_root;
};
