#pragma once

#include <QImage>
#include <QPointF>
#include <QRect>
#include <QRectF>
#include <QSize>

// The square selection of the crop view over a picture, in the picture's pixels: it starts as the
// largest square at the centre, moves by drags and grows or shrinks about its centre by zooms,
// and always stays inside the picture. The cropped result is half as wide and high as the
// selection.
class SquareCrop
{
public:
    // The smallest side of the selection (or the picture's shorter side, when that is smaller).
    static constexpr double kMinSide = 64;

    SquareCrop() = default;
    explicit SquareCrop(const QSize& picture) { Reset(picture); }

    void Reset(const QSize& picture);
    QSize PictureSize() const { return m_picture; }
    QRectF Selection() const { return m_selection; }
    bool IsEmpty() const { return m_selection.isEmpty(); }

    // Moves the selection by `delta` picture pixels, as far as the picture allows.
    void Move(const QPointF& delta);
    // Zooms in (`factor` above 1: a smaller selection) or out, about the selection's centre,
    // between kMinSide and the picture's shorter side.
    void Zoom(double factor);

    // The selection in whole pixels, inside the picture.
    QRect PixelSelection() const;
    // The cropped picture's size: half the selection's width and height (at least one pixel).
    QSize ResultSize() const;
    // The selected square of `picture`, scaled to ResultSize().
    QImage Apply(const QImage& picture) const;

private:
    void KeepInside();
    double MaxSide() const;
    double MinSide() const;

    QSize m_picture;
    QRectF m_selection;
};
