#pragma once

#include "platform/SafeArea.h"

#include <QObject>
#include <QPointF>
#include <QRectF>
#include <QSizeF>
#include <QtQml/qqmlregistration.h>

#include <memory>

// How the design canvas lies in the window: scaled to fit whole inside the part of the window the
// platform's safe area leaves (never under a notch), and centred there. The window's parts
// beside it (to the sides of a phone, above and below on a tablet) are still drawn by the
// screens' backgrounds, which reach to `windowArea`; the controls anchored to the window's edges
// keep inside `safeArea`, the window less the platform's safe-area insets. Both are given in
// canvas units, as the views lay out on the canvas.
class WindowFit : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("the window's fit belongs to the panel manager")
    Q_PROPERTY(QSizeF windowSize READ WindowSize WRITE SetWindowSize NOTIFY changed)
    Q_PROPERTY(double scale READ Scale NOTIFY changed)
    Q_PROPERTY(QPointF canvasOrigin READ CanvasOrigin NOTIFY changed)
    Q_PROPERTY(QRectF windowArea READ WindowArea NOTIFY changed)
    Q_PROPERTY(QRectF safeArea READ SafeAreaRect NOTIFY changed)
public:
    // The design canvas every panel is laid out on (Theme.canvasWidth x Theme.canvasHeight).
    static constexpr double kCanvasWidth = 1920;
    static constexpr double kCanvasHeight = 1080;

    explicit WindowFit(const QSizeF& canvas, QObject* parent = nullptr);
    ~WindowFit() override;

    // The platform's safe area (none when not given); the fit follows it at once.
    void SetSafeArea(std::unique_ptr<SafeArea> safeArea);

    QSizeF WindowSize() const { return m_window; }
    void SetWindowSize(const QSizeF& size);

    // Window pixels per canvas unit.
    double Scale() const;
    // Where the canvas's top left corner lies in the window, in window pixels.
    QPointF CanvasOrigin() const;
    // The whole window, and the part of it the safe area leaves, in canvas units.
    QRectF WindowArea() const;
    QRectF SafeAreaRect() const;

signals:
    void changed();

private:
    QRectF SafeInWindow() const;
    QRectF OnCanvas(const QRectF& inWindow) const;

    QSizeF m_canvas;
    QSizeF m_window;
    std::unique_ptr<SafeArea> m_safeArea;
};
