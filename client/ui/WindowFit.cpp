/*
 * Derives the canvas's fit from the window size and safe area; no result is cached, so each getter
 * computes afresh and `changed` prompts bindings to reread.
 */
#include "ui/WindowFit.h"

#include <algorithm>

WindowFit::WindowFit(const QSizeF& canvas, QObject* parent)
    : QObject(parent)
    , m_canvas(canvas)
    , m_window(canvas)
{ }

WindowFit::~WindowFit() = default;

void WindowFit::SetSafeArea(std::unique_ptr<SafeArea> safeArea)
{
    m_safeArea = std::move(safeArea);
    emit changed();
}

void WindowFit::SetWindowSize(const QSizeF& size)
{
    // An empty size keeps the last fit, as OnCanvas would otherwise divide by a scale of zero or
    // less.
    if (size == m_window || size.isEmpty())
        return;
    m_window = size;
    emit changed();
}

QRectF WindowFit::SafeInWindow() const
{
    const QMarginsF insets = m_safeArea ? m_safeArea->Insets(m_window) : QMarginsF();
    return QRectF(QPointF(), m_window).marginsRemoved(insets);
}

double WindowFit::Scale() const
{
    const QRectF safe = SafeInWindow();
    // The smaller ratio lets both dimensions fit.
    return std::min(safe.width() / m_canvas.width(), safe.height() / m_canvas.height());
}

QPointF WindowFit::CanvasOrigin() const
{
    const QRectF safe = SafeInWindow();
    const double scale = Scale();
    // A 2340x1080 window with a 100 left inset and a 1920x1080 canvas gives scale 1 and x = 100 +
    // (2240 - 1920) / 2 = 260.
    return safe.topLeft() +
           QPointF((safe.width() - m_canvas.width() * scale) / 2, (safe.height() - m_canvas.height() * scale) / 2);
}

QRectF WindowFit::OnCanvas(const QRectF& inWindow) const
{
    const double scale = Scale();
    const QPointF origin = CanvasOrigin();
    return {(inWindow.topLeft() - origin) / scale, inWindow.size() / scale};
}

QRectF WindowFit::WindowArea() const
{
    // Starts at negative coordinates where the window extends beyond the canvas.
    return OnCanvas(QRectF(QPointF(), m_window));
}

QRectF WindowFit::SafeAreaRect() const
{
    return OnCanvas(SafeInWindow());
}
