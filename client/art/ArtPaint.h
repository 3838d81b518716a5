#pragma once

#include <QColor>
#include <QImage>
#include <QPainterPath>
#include <QRectF>
#include <QSize>
#include <QString>

// Drawing helpers shared by the painters of the game's pictures (cards, chips, portraits,
// emblems, gifts). Everything is drawn as vector shapes at the size asked for, so pictures stay
// crisp at any scale.
namespace ArtPaint {

// The suits of the card faces; Crown is the emblem of the hukum set.
enum class Pip { Spade, Heart, Diamond, Club, Crown };

// A pip filling a unit square centred on the origin (from -0.5 to 0.5 on both axes).
QPainterPath PipPath(Pip pip);
QColor PipColor(Pip pip);

// A transparent picture of `size` (or `fallback` when `size` is empty) ready to paint on.
QImage Canvas(const QSize& size, const QSize& fallback);

QColor Mix(const QColor& a, const QColor& b, qreal t);

// The palette of the game: felt greens, wood, gold.
namespace Palette {
inline const QColor Gold{0xE8, 0xB9, 0x4A};
inline const QColor GoldLight{0xFF, 0xE3, 0x8C};
inline const QColor GoldDark{0x9A, 0x6B, 0x12};
inline const QColor Felt{0x0F, 0x6B, 0x3A};
inline const QColor FeltDark{0x06, 0x3A, 0x1F};
inline const QColor Ink{0x1B, 0x1B, 0x22};
inline const QColor CardRed{0xC6, 0x16, 0x2C};
inline const QColor Royal{0x4B, 0x1F, 0x7A};
inline const QColor Ivory{0xFD, 0xFB, 0xF4};
} // namespace Palette

} // namespace ArtPaint
