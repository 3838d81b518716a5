/*
 * Keeps a square selection in picture pixels as doubles, so that small drags and zooms add up, and
 * rounds it only when whole pixels are asked for. Reset sets the picture and its selection
 * together; Move and Zoom then end in KeepInside. Apply cuts by PixelSelection and scales to
 * ResultSize.
 */
#include "social/SquareCrop.h"

#include <algorithm>
#include <cmath>

void SquareCrop::Reset(const QSize& picture)
{
    m_picture = picture.isValid() ? picture : QSize();
    const double side = MaxSide();
    m_selection = QRectF((m_picture.width() - side) / 2.0, (m_picture.height() - side) / 2.0, side, side);
}

double SquareCrop::MaxSide() const
{
    return std::max(0, std::min(m_picture.width(), m_picture.height()));
}

double SquareCrop::MinSide() const
{
    // Capped by MaxSide so that Zoom's clamp has ordered bounds: a 40 x 100 picture gives 40 for
    // both, and its selection keeps that size.
    return std::min(kMinSide, MaxSide());
}

void SquareCrop::KeepInside()
{
    const double x = std::clamp(m_selection.x(), 0.0, m_picture.width() - m_selection.width());
    const double y = std::clamp(m_selection.y(), 0.0, m_picture.height() - m_selection.height());
    m_selection.moveTo(x, y);
}

void SquareCrop::Move(const QPointF& delta)
{
    if (IsEmpty() || !std::isfinite(delta.x()) || !std::isfinite(delta.y()))
        return;
    m_selection.translate(delta);
    KeepInside();
}

void SquareCrop::Zoom(double factor)
{
    if (IsEmpty() || !std::isfinite(factor) || factor <= 0)
        return;
    const QPointF centre = m_selection.center();
    const double side = std::clamp(m_selection.width() / factor, MinSide(), MaxSide());
    m_selection = QRectF(centre.x() - side / 2.0, centre.y() - side / 2.0, side, side);
    KeepInside();
}

QRect SquareCrop::PixelSelection() const
{
    if (IsEmpty())
        return {};
    const int side = std::max(1, static_cast<int>(std::lround(m_selection.width())));
    // The side is rounded first and the corner clamped against it: at x 699.5 with side 100.5 in a
    // picture 800 wide, rounding gives 700 and 101, and the clamp pulls x back to 699.
    const int x = std::clamp(static_cast<int>(std::lround(m_selection.x())), 0, m_picture.width() - side);
    const int y = std::clamp(static_cast<int>(std::lround(m_selection.y())), 0, m_picture.height() - side);
    return QRect(x, y, side, side);
}

QSize SquareCrop::ResultSize() const
{
    const QRect selection = PixelSelection();
    if (selection.isEmpty())
        return {};
    return QSize(std::max(1, selection.width() / 2), std::max(1, selection.height() / 2));
}

QImage SquareCrop::Apply(const QImage& picture) const
{
    if (picture.isNull() || picture.size() != m_picture || IsEmpty())
        return {};
    return picture.copy(PixelSelection()).scaled(ResultSize(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}
