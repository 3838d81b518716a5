#pragma once

#include <QImage>
#include <QSize>
#include <QString>

// Paints the people of the game: the stock avatars ("0".."11", and "default", the silhouette shown
// where a player's picture cannot be loaded) and the dealers of the dealer gallery ("0".."5": men
// at even numbers, women at odd ones), each in the dealer's uniform.
namespace PortraitPainter {

inline constexpr QSize kDesignSize{200, 200};
inline constexpr int kAvatarCount = 12;
inline constexpr int kDealerCount = 6;

QImage PaintAvatar(const QString& id, const QSize& size);
QImage PaintDealer(const QString& id, const QSize& size);

} // namespace PortraitPainter
