#pragma once

#include <QImage>
#include <QSize>
#include <QString>

// Paints playing cards: the 52 faces, the 13 faces of the hukum set (suit letter "J") and the
// card back. Card codes are those of Utility::GetCard ("AS", "TD", "5J"); "back" is the back.
namespace CardPainter {

inline constexpr QSize kDesignSize{250, 350};

// An empty picture for anything that is not a card code or "back".
QImage Paint(const QString& id, const QSize& size);

} // namespace CardPainter
