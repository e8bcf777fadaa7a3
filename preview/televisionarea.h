#pragma once

#include "expected.h"
#include "previewplan.h"
#include "settings.h"

#include <QImage>

namespace Tessaro {

// Places of the pictures in the window, which the television area shares.
inline constexpr QPoint TelevisionOrigin{202, 56};
inline constexpr QSize TelevisionSize{776, 504};
inline constexpr QPoint ClockwiseArrowOrigin{452, 146};
inline constexpr QPoint CounterClockwiseArrowOrigin{449, 146};

// The television area as the window shows it: the picture, the capture regions, the direction
// arrow and the START marker, 776 x 504 pixels. Fails with the message of a field that is not a
// number, as the window's redraw does.
Expected<QImage> renderTelevisionArea(const Settings &settings, QChar separator);

// Writes a PNG file in one atomic step.
Status writePng(const QString &path, const QImage &image);

} // namespace Tessaro
