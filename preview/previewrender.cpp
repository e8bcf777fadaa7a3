#include "previewrender.h"

#include <QPainter>

#include <algorithm>

namespace Tessaro {

namespace {

QRgb outlineOf(CellKind kind)
{
    switch (kind) {
    case CellKind::Column:
        return ColumnOutline;
    case CellKind::RowLED:
        return RowOutline;
    case CellKind::Start:
        return StartOutline;
    case CellKind::Gap:
        return GapOutline;
    }
    return RowOutline;
}

// Writes opaque pixels straight into the overlay's scanlines. The largest layouts have six
// thousand cells; QPainter's rectangle calls cost several milliseconds for them, while a filled
// span here is a plain fill of memory. Coordinates are device pixels, clipped to the image.
class Pixels
{
public:
    explicit Pixels(QImage &image)
        : m_bits(reinterpret_cast<QRgb *>(image.bits())), m_stride(image.bytesPerLine() / int(sizeof(QRgb))),
          m_width(image.width()), m_height(image.height())
    {
    }

    void fill(int left, int top, int right, int bottom, QRgb colour)
    {
        left = std::max(left, 0);
        top = std::max(top, 0);
        right = std::min(right, m_width - 1);
        bottom = std::min(bottom, m_height - 1);
        if (left > right)
            return;
        for (int y = top; y <= bottom; ++y)
            std::fill_n(m_bits + qsizetype(y) * m_stride + left, right - left + 1, colour);
    }

private:
    QRgb *m_bits;
    int m_stride;
    int m_width;
    int m_height;
};

} // namespace

void paintPreview(QImage &overlay, const QImage &background, const PreviewPlan &plan)
{
    // Sizes are the overlay's own pixels; on a scaled screen both images carry more device pixels.
    const QSize size = overlay.deviceIndependentSize().toSize();
    {
        QPainter painter(&overlay);
        painter.setCompositionMode(QPainter::CompositionMode_Source);
        painter.drawImage(QRectF(QPointF(0, 0), size), background,
                          QRectF(QPointF(0, 0), QSizeF(size) * background.devicePixelRatio()));
    }

    // One pixel of the overlay is scale x scale device pixels. Cells reaching beyond the overlay
    // are cut one pixel outside it, so that no coordinate can overflow.
    const int scale = std::max(1, qRound(overlay.devicePixelRatio()));
    auto deviceX = [&](int x) { return std::clamp(x, -1, size.width()) * scale; };
    auto deviceY = [&](int y) { return std::clamp(y, -1, size.height()) * scale; };

    Pixels pixels(overlay);
    for (const PreviewCell &cell : plan.cells) {
        const int left = deviceX(std::min(cell.x1, cell.x2));
        const int right = deviceX(std::max(cell.x1, cell.x2)) + scale - 1;
        const int top = deviceY(std::min(cell.y1, cell.y2));
        const int bottom = deviceY(std::max(cell.y1, cell.y2)) + scale - 1;
        const QRgb outline = outlineOf(cell.kind);
        if (cell.kind == CellKind::Gap)
            pixels.fill(left + scale, top + scale, right - scale, bottom - scale, GapFill);
        pixels.fill(left, top, right, top + scale - 1, outline);
        pixels.fill(left, bottom - scale + 1, right, bottom, outline);
        pixels.fill(left, top, left + scale - 1, bottom, outline);
        pixels.fill(right - scale + 1, top, right, bottom, outline);
    }
}

} // namespace Tessaro
