/*
 * Loads ready-made pictures from the program's resources and draws the START marker in code, both
 * tagged with their pixel ratio so that they are laid out in the same logical sizes on each
 * screen. The loaded pictures share one helper that chooses the file by scale; the icon is given
 * its files at several scales instead and leaves the choice to Qt.
 */
#include "pictures.h"

#include <QFont>
#include <QPainter>

#include <algorithm>
#include <iterator>

namespace Tessaro {

namespace {

// The scales the pictures are rendered at when built.
constexpr qreal RenderedScales[] = {1, 1.5, 2, 3};

// The picture at the screen's resolution, or at the next finer one rendered, which Qt scales
// down: never a coarser one scaled up.
QImage picture(const char *name, qreal devicePixelRatio)
{
    qreal scale = RenderedScales[std::size(RenderedScales) - 1];
    for (const qreal rendered : RenderedScales) {
        // The 0.01 absorbs rounding in the ratio: 1.005 still takes scale 1, while 1.25 goes on to
        // 1.5. Above 3, the finest scale stays.
        if (rendered >= devicePixelRatio - 0.01) {
            scale = rendered;
            break;
        }
    }
    const QString suffix = scale == 1 ? QString() : QStringLiteral("@%1x").arg(scale);
    QImage image(QStringLiteral(":/pictures/%1%2.png").arg(QLatin1String(name), suffix));
    image.setDevicePixelRatio(scale);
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
    for (const char *scale : {"1.5", "2", "3"})
        icon.addFile(QStringLiteral(":/pictures/tessaro@%1x.png").arg(QLatin1String(scale)));
    return icon;
}

QImage startMarkerPicture(qreal devicePixelRatio)
{
    const qreal ratio = std::max<qreal>(devicePixelRatio, 1);
    // At ratio 1.5 this is 87 × 36 pixels. The ratio is set before the painter opens, so the font
    // and rectangle below stay in 58 × 24 units.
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
