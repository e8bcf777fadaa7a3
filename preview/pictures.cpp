#include "pictures.h"

#include <QFont>
#include <QPainter>

namespace Tessaro {

namespace {

QImage picture(const char *name, qreal devicePixelRatio)
{
    const bool doubled = devicePixelRatio > 1;
    QImage image(QStringLiteral(":/pictures/%1%2.png")
                     .arg(QLatin1String(name), doubled ? QStringLiteral("@2x") : QString()));
    image.setDevicePixelRatio(doubled ? 2 : 1);
    return image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

} // namespace

QImage televisionPicture(qreal devicePixelRatio)
{
    return picture("tv-rear", devicePixelRatio);
}

QImage arrowPicture(bool clockwise, qreal devicePixelRatio)
{
    return picture(clockwise ? "arrow-clockwise" : "arrow-counterclockwise", devicePixelRatio);
}

QImage createConfigPicture(qreal devicePixelRatio)
{
    return picture("create-config", devicePixelRatio);
}

QIcon applicationIcon()
{
    QIcon icon(QStringLiteral(":/pictures/tessaro.png"));
    icon.addFile(QStringLiteral(":/pictures/tessaro@2x.png"));
    return icon;
}

QImage startMarkerPicture(qreal devicePixelRatio)
{
    const qreal ratio = devicePixelRatio > 1 ? 2 : 1;
    QImage image(StartMarkerSize * ratio, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(ratio);
    image.fill(StartMarkerBackground);
    QPainter painter(&image);
    QFont font(QStringLiteral("Sans"));
    font.setPixelSize(13);
    font.setBold(true);
    painter.setFont(font);
    painter.setPen(QColor::fromRgb(StartMarkerText));
    painter.drawText(QRect(QPoint(0, 0), StartMarkerSize), Qt::AlignCenter, QStringLiteral("START"));
    return image;
}

} // namespace Tessaro
