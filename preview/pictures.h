#pragma once

#include <QIcon>
#include <QImage>
#include <QPixmap>

namespace Tessaro {

inline constexpr QSize StartMarkerSize{58, 24};
inline constexpr QRgb StartMarkerBackground = 0xFFFFDC6D;
inline constexpr QRgb StartMarkerText = 0xFFD80808;

// The pictures the window and the command-line preview share, rendered for the given device
// pixel ratio (1 or 2) so that they stay sharp on scaled screens.
QImage televisionPicture(qreal devicePixelRatio = 1);
QImage arrowPicture(bool clockwise, qreal devicePixelRatio = 1);
QImage createConfigPicture(qreal devicePixelRatio = 1);
QIcon applicationIcon();

// The "START" marker: a small panel with its caption centred.
QImage startMarkerPicture(qreal devicePixelRatio = 1);

} // namespace Tessaro
