/*
 * Builds the suit shapes, blank images and blended colours that card painting starts from. PipPath
 * returns geometry in unit coordinates with no colour, so a caller has to translate and scale its
 * painter before filling the path, and can take a matching colour from PipColor. Canvas settles
 * the final pixel size before anything is drawn. The functions keep no state between calls.
 */
#include "art/ArtPaint.h"

#include <QtMath>

namespace ArtPaint {

QPainterPath PipPath(Pip pip)
{
    QPainterPath path;
    switch (pip) {
    case Pip::Heart:
        path.moveTo(0, 0.46);
        path.cubicTo(-0.18, 0.26, -0.5, 0.06, -0.5, -0.17);
        path.cubicTo(-0.5, -0.38, -0.34, -0.48, -0.22, -0.48);
        path.cubicTo(-0.1, -0.48, -0.02, -0.4, 0, -0.3);
        path.cubicTo(0.02, -0.4, 0.1, -0.48, 0.22, -0.48);
        path.cubicTo(0.34, -0.48, 0.5, -0.38, 0.5, -0.17);
        path.cubicTo(0.5, 0.06, 0.18, 0.26, 0, 0.46);
        path.closeSubpath();
        break;
    case Pip::Diamond:
        path.moveTo(0, -0.5);
        path.quadTo(0.16, -0.2, 0.4, 0);
        path.quadTo(0.16, 0.2, 0, 0.5);
        path.quadTo(-0.16, 0.2, -0.4, 0);
        path.quadTo(-0.16, -0.2, 0, -0.5);
        path.closeSubpath();
        break;
    case Pip::Spade:
        path.moveTo(0, -0.5);
        path.cubicTo(0.16, -0.28, 0.5, -0.1, 0.5, 0.13);
        path.cubicTo(0.5, 0.32, 0.34, 0.4, 0.22, 0.4);
        path.cubicTo(0.12, 0.4, 0.05, 0.35, 0.03, 0.3);
        path.quadTo(0.06, 0.44, 0.2, 0.5);
        path.lineTo(-0.2, 0.5);
        path.quadTo(-0.06, 0.44, -0.03, 0.3);
        path.cubicTo(-0.05, 0.35, -0.12, 0.4, -0.22, 0.4);
        path.cubicTo(-0.34, 0.4, -0.5, 0.32, -0.5, 0.13);
        path.cubicTo(-0.5, -0.1, -0.16, -0.28, 0, -0.5);
        path.closeSubpath();
        break;
    case Pip::Club: {
        const qreal r = 0.215;
        path.addEllipse(QPointF(0, -0.25), r, r);
        path.addEllipse(QPointF(-0.26, 0.09), r, r);
        path.addEllipse(QPointF(0.26, 0.09), r, r);
        path.addEllipse(QPointF(0, 0.02), 0.12, 0.12);
        QPainterPath stem;
        stem.moveTo(-0.035, 0.05);
        stem.lineTo(0.035, 0.05);
        stem.quadTo(0.06, 0.42, 0.2, 0.5);
        stem.lineTo(-0.2, 0.5);
        stem.quadTo(-0.06, 0.42, -0.035, 0.05);
        stem.closeSubpath();
        path = path.united(stem);
        break;
    }
    case Pip::Crown: {
        path.moveTo(-0.46, -0.2);
        path.lineTo(-0.24, 0.04);
        path.lineTo(0, -0.36);
        path.lineTo(0.24, 0.04);
        path.lineTo(0.46, -0.2);
        path.lineTo(0.38, 0.3);
        path.lineTo(-0.38, 0.3);
        path.closeSubpath();
        path.addRoundedRect(QRectF(-0.4, 0.34, 0.8, 0.13), 0.04, 0.04);
        // The jewels overlap the tips of the crown, so they are merged with united; added as plain
        // subpaths, the shared areas would cancel out under the default odd-even fill.
        QPainterPath jewels;
        jewels.addEllipse(QPointF(-0.46, -0.24), 0.07, 0.07);
        jewels.addEllipse(QPointF(0, -0.41), 0.08, 0.08);
        jewels.addEllipse(QPointF(0.46, -0.24), 0.07, 0.07);
        path = path.united(jewels);
        break;
    }
    }
    return path;
}

QColor PipColor(Pip pip)
{
    switch (pip) {
    case Pip::Heart:
    case Pip::Diamond: return Palette::CardRed;
    case Pip::Crown: return Palette::Royal;
    default: return Palette::Ink;
    }
}

// With one side given, the other follows the fallback's proportions: 100 x 0 with a fallback of
// 250 x 350 gives 100 x 140. The fallback needs two positive sides, since they are used as
// divisors.
QImage Canvas(const QSize& size, const QSize& fallback)
{
    QSize use = size.isValid() && !size.isEmpty() ? size : fallback;
    if (use.width() <= 0 || use.height() <= 0)
        use = fallback;
    // Keep the painters' aspect when only one side is asked for.
    if (size.width() > 0 && size.height() <= 0)
        use = QSize(size.width(), qRound(size.width() * qreal(fallback.height()) / fallback.width()));
    else if (size.height() > 0 && size.width() <= 0)
        use = QSize(qRound(size.height() * qreal(fallback.width()) / fallback.height()), size.height());
    // Bounds the allocation: 4096 x 4096 pixels at 4 bytes take 64 MiB.
    use = use.boundedTo(QSize(4096, 4096));
    QImage image(use, QImage::Format_ARGB32_Premultiplied);
    // A new QImage holds uninitialised pixels, so it must be cleared before painting.
    image.fill(Qt::transparent);
    return image;
}

// Blends linearly, alpha included: t = 0 gives a, t = 1 gives b.
QColor Mix(const QColor& a, const QColor& b, qreal t)
{
    return QColor::fromRgbF(a.redF() + (b.redF() - a.redF()) * t, a.greenF() + (b.greenF() - a.greenF()) * t,
                            a.blueF() + (b.blueF() - a.blueF()) * t, a.alphaF() + (b.alphaF() - a.alphaF()) * t);
}

} // namespace ArtPaint
