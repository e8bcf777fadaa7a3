#include "previewrender.h"

#include <QFontMetrics>
#include <QPainter>

#include <algorithm>
#include <cmath>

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
    case CellKind::Dark:
        return ColumnOutline;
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
        QRgb *row = m_bits + qsizetype(top) * m_stride + left;
        const int width = right - left + 1;
        if (width <= 2) { // the sides of outlines, the cells of the densest sides: a column or two
            for (int y = top; y <= bottom; ++y, row += m_stride) {
                row[0] = colour;
                row[width - 1] = colour;
            }
            return;
        }
        for (int y = top; y <= bottom; ++y, row += m_stride)
            std::fill_n(row, width, colour);
    }

private:
    QRgb *m_bits;
    int m_stride;
    int m_width;
    int m_height;
};

// How the overlay's own pixels map to device pixels: ratio of them across, any ratio a screen
// has (1.5 too); an outline is as thick as the ratio rounds to. Cells reaching beyond the overlay
// are cut one pixel outside it, so that no coordinate can overflow.
struct DeviceGrid
{
    QSize size;
    qreal ratio;
    int thickness;

    explicit DeviceGrid(const QImage &overlay)
        : size(overlay.deviceIndependentSize().toSize()), ratio(std::max<qreal>(1, overlay.devicePixelRatio())),
          thickness(std::max(1, qRound(ratio)))
    {
    }
};

// The device pixels of a cell's outline, and how thick its lines are.
struct DeviceBox
{
    int left, top, right, bottom, scale;
};

DeviceBox deviceBox(const DeviceGrid &grid, const PreviewCell &cell)
{
    // An overlay pixel x covers the device pixels from x · ratio up to (x + 1) · ratio.
    auto deviceX = [&](int x) { return int(std::floor(std::clamp(x, -1, grid.size.width() + 1) * grid.ratio)); };
    auto deviceY = [&](int y) { return int(std::floor(std::clamp(y, -1, grid.size.height() + 1) * grid.ratio)); };
    return {deviceX(std::min(cell.x1, cell.x2)), deviceY(std::min(cell.y1, cell.y2)),
            deviceX(std::max(cell.x1, cell.x2) + 1) - 1, deviceY(std::max(cell.y1, cell.y2) + 1) - 1, grid.thickness};
}

void outline(Pixels &pixels, const DeviceBox &box, QRgb colour)
{
    // A box no wider or taller than its two lines is all outline: one fill, not four.
    if (box.right - box.left + 1 <= 2 * box.scale || box.bottom - box.top + 1 <= 2 * box.scale) {
        pixels.fill(box.left, box.top, box.right, box.bottom, colour);
        return;
    }
    pixels.fill(box.left, box.top, box.right, box.top + box.scale - 1, colour);
    pixels.fill(box.left, box.bottom - box.scale + 1, box.right, box.bottom, colour);
    pixels.fill(box.left, box.top, box.left + box.scale - 1, box.bottom, colour);
    pixels.fill(box.right - box.scale + 1, box.top, box.right, box.bottom, colour);
}

// Both diagonals of a square box, as thick as its outline.
void cross(Pixels &pixels, const DeviceBox &box, QRgb colour)
{
    const int side = std::min(box.right - box.left, box.bottom - box.top);
    for (int i = 0; i + box.scale <= side + 1; ++i) {
        pixels.fill(box.left + i, box.top + i, box.left + i + box.scale - 1, box.top + i, colour);
        pixels.fill(box.right - i - box.scale + 1, box.top + i, box.right - i, box.top + i, colour);
    }
}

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

    Pixels pixels(overlay);
    const DeviceGrid grid(overlay);
    // The start cell last: where two sides meet in a corner without padding their cells overlap,
    // and the strip's start stays in sight over the other side's.
    for (const bool start : {false, true}) {
        for (const PreviewCell &cell : plan.cells) {
            if ((cell.kind == CellKind::Start) != start)
                continue;
            const DeviceBox box = deviceBox(grid, cell);
            if (cell.kind == CellKind::Gap || cell.kind == CellKind::Dark)
                pixels.fill(box.left + box.scale, box.top + box.scale, box.right - box.scale, box.bottom - box.scale,
                            GapFill);
            outline(pixels, box, outlineOf(cell.kind));
            if (cell.kind == CellKind::Dark)
                cross(pixels, box, ColumnOutline);
        }
    }
}

QFont labelFont()
{
    QFont font;
    font.setPixelSize(9);
    return font;
}

LabelMetrics labelMetrics()
{
    const QFontMetrics metrics(labelFont());
    return {metrics.horizontalAdvance(QLatin1Char('0')), metrics.ascent()};
}

void paintLedLabels(QImage &overlay, const PreviewPlan &plan, const std::vector<LedLabel> &labels)
{
    if (labels.empty())
        return;
    QPainter painter(&overlay);
    painter.setFont(labelFont());
    painter.setPen(QColor::fromRgba(LabelText));
    const QFontMetrics metrics(painter.font());
    for (const LedLabel &label : labels) {
        if (label.cell < 0 || size_t(label.cell) >= plan.cells.size())
            continue;
        const PreviewCell &cell = plan.cells[size_t(label.cell)];
        const QString text = QString::number(label.number);
        const QPointF centre((cell.x1 + cell.x2) / 2.0, (cell.y1 + cell.y2) / 2.0);
        const QSizeF size(metrics.horizontalAdvance(text) + 2, metrics.ascent() + 2);
        const QRectF box(centre - QPointF(size.width() / 2, size.height() / 2), size);
        painter.fillRect(box, QColor::fromRgba(LabelBox));
        painter.drawText(box, Qt::AlignCenter, text);
    }
}

void paintSelection(QImage &overlay, const PreviewCell &cell)
{
    Pixels pixels(overlay);
    const DeviceBox inner = deviceBox(DeviceGrid(overlay), cell);
    outline(pixels, inner, SelectionOutline);
    const int s = inner.scale;
    outline(pixels, {inner.left - s, inner.top - s, inner.right + s, inner.bottom + s, s}, SelectionOutline);
}

} // namespace Tessaro
