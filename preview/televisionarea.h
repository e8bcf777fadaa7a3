#pragma once

#include "expected.h"
#include "pictures.h"
#include "previewplan.h"
#include "simulation.h"
#include "settings.h"

#include <QImage>
#include <QPoint>
#include <QRect>

namespace Tessaro {

// The television area: the picture of the TV's rear, the preview drawn over it, the direction
// arrow and the START marker. Places are relative to the picture's top-left corner. The window
// puts its widgets where this says, wherever the picture itself stands in the form, and
// tessaro-cli preview composes the same image from it.
struct TelevisionLayout
{
    QSize pictureSize;
    QRect overlay;
    QPoint clockwiseArrow;
    QPoint counterClockwiseArrow;
    // How far the START marker stands above a bottom-row start LED's lower edge: the picture's
    // distance from the top of the window as first designed, kept so the marker sits over the
    // picture, clear of the bottom row, as it always has.
    int rowMarkerLift;

    PreviewGeometry previewGeometry() const
    {
        return {overlay.size(), StartMarkerSize.width(), rowMarkerLift, StartMarkerSize.height()};
    }
};

inline constexpr TelevisionLayout Television{
    {776, 504}, {0, 0, 774, 464}, {250, 90}, {247, 90}, 56,
};

// The television area as the window shows it, Television.pictureSize pixels. Fails with the
// message of a field that is not a number, as the window's redraw does.
Expected<QImage> renderTelevisionArea(const Settings &settings);
// The same with a picture on the TV and every LED's cell in its computed colour (in strip order).
Expected<QImage> renderTelevisionArea(const Settings &settings, const QImage &picture,
                                      const std::vector<SimulatedLed> &leds);

// The television area around a painted overlay: the picture, the overlay in its place, the arrow
// of the direction and the START marker.
QImage composeTelevisionArea(const QImage &overlay, bool clockwise, const MarkerState &marker);

// Writes a PNG file in one atomic step.
MaybeFailure writePng(const QString &path, const QImage &image);

} // namespace Tessaro
