/*
 * Renders the rear of the TV with a layout preview on it, and encodes images as PNG files. A
 * render plans the preview from the settings, paints it on an overlay of its own, then has
 * composeTelevisionArea lay overlay, arrow and marker over the television picture.
 */
#include "televisionarea.h"

#include "fileio.h"
#include "ledcells.h"
#include "pictures.h"
#include "previewrender.h"

#include <QCoreApplication>
#include <QBuffer>
#include <QPainter>

namespace Tessaro {

Expected<QImage> renderTelevisionArea(const Settings &settings)
{
    // The null picture selects the plain paintPreview branch, so the empty LED list is not read.
    return renderTelevisionArea(settings, QImage(), {});
}

Expected<QImage> renderTelevisionArea(const Settings &settings, const QImage &picture,
                                      const std::vector<SimulatedLed> &leds)
{
    const PreviewPlan plan = planPreview(settings, Television.previewGeometry());
    if (plan.error)
        return Failure{*plan.error};

    const QImage television = televisionPicture();
    QImage overlay(Television.overlay.size(), QImage::Format_ARGB32_Premultiplied);
    if (picture.isNull()) {
        paintPreview(overlay, television, plan);
    } else {
        QImage background = television.copy();
        paintMirroredPicture(background, picture, Television.overlay.size());
        paintPreview(overlay, background, plan);
        fillLedCells(overlay, plan, ledsOfCells(settings, plan), leds);
    }

    return composeTelevisionArea(overlay, settings.clockwise, plan.marker);
}

QImage composeTelevisionArea(const QImage &overlay, bool clockwise, const MarkerState &marker)
{
    QImage area = televisionPicture();
    QPainter painter(&area);
    painter.drawImage(Television.overlay, overlay);
    // Drawn after the overlay, whose 774 by 464 pixels from (0, 0) take in the arrow's corner at
    // (250, 90) or (247, 90).
    painter.drawImage(clockwise ? Television.clockwiseArrow : Television.counterClockwiseArrow,
                      arrowPicture(clockwise));
    // The position counts from the overlay's corner, not the picture's.
    if (marker.visible)
        painter.drawImage(Television.overlay.topLeft() + marker.position, startMarkerPicture());
    return area;
}

MaybeFailure writePng(const QString &path, const QImage &image)
{
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    // Encoded in memory first, so a failed encoding returns before path is touched.
    if (!image.save(&buffer, "PNG"))
        return Failure{QCoreApplication::translate("Tessaro::TelevisionArea", "Cannot encode the picture as PNG")};
    return writeFileSafely(path, png);
}

} // namespace Tessaro
