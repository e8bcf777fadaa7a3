#include "televisionarea.h"

#include "fileio.h"
#include "pictures.h"
#include "previewrender.h"

#include <QBuffer>
#include <QPainter>

namespace Tessaro {

Expected<QImage> renderTelevisionArea(const Settings &settings, QChar separator)
{
    const PreviewGeometry geometry;
    const PreviewPlan plan = planPreview(settings, separator, geometry);
    if (plan.error)
        return Failure{*plan.error};

    const QImage television = televisionPicture();
    QImage overlay(geometry.overlaySize, QImage::Format_ARGB32_Premultiplied);
    paintPreview(overlay, television, plan);

    QImage area = television.copy();
    QPainter painter(&area);
    const QPoint overlayAt = geometry.overlayOrigin - TelevisionOrigin;
    painter.drawImage(overlayAt, overlay);
    const bool clockwise = settings.rbClockwise;
    painter.drawImage((clockwise ? ClockwiseArrowOrigin : CounterClockwiseArrowOrigin) - TelevisionOrigin,
                      arrowPicture(clockwise));
    if (plan.marker.visible)
        painter.drawImage(plan.marker.position - TelevisionOrigin, startMarkerPicture());
    return area;
}

Status writePng(const QString &path, const QImage &image)
{
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    if (!image.save(&buffer, "PNG"))
        return Failure{QStringLiteral("Cannot encode the picture as PNG")};
    return writeFileSafely(path, png);
}

} // namespace Tessaro
