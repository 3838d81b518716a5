#pragma once

#include <QImage>
#include <QSize>
#include <QString>
#include <QStringList>

class QQmlEngine;

// The game's pictures reach QML as image sources of painted providers:
//   image://cards/<code> or image://cards/back   (CardPainter)
//   image://chips/<value>                        (ChipPainter)
//   image://avatars/<n> or image://avatars/default, image://dealers/<n>   (PortraitPainter)
//   image://gifts/<category>/<n>                 (GiftPainter)
//   image://logos/<kind>, image://badges/<name>  (EmblemPainter)
//   image://table/<kind>                         (TablePainter: the table scene)
//   image://pictures/<n>                         (downloaded pictures, PictureStore)
// Giving an Image a sourceSize paints the picture at that size.
namespace GameArt {

QStringList ProviderIds();
// The picture of one provider id, painted at `size` (the painter's design size when empty);
// an empty picture for an unknown id.
QImage Paint(const QString& providerId, const QString& id, const QSize& size = {});
// Splits "image://cards/AS" into its provider and id and paints it.
QImage PaintSource(const QString& source, const QSize& size = {});

// Adds every provider to the engine (the engine owns them).
void RegisterImageProviders(QQmlEngine& engine);

} // namespace GameArt
