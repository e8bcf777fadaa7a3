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

// The outline as four one-pixel strips: exact, aliased, and much cheaper than stroking a path
// when a layout has thousands of cells.
void outlineCell(QPainter &painter, int left, int top, int right, int bottom, const QColor &colour)
{
    const int width = right - left + 1;
    const int height = bottom - top + 1;
    painter.fillRect(left, top, width, 1, colour);
    painter.fillRect(left, bottom, width, 1, colour);
    painter.fillRect(left, top, 1, height, colour);
    painter.fillRect(right, top, 1, height, colour);
}

} // namespace

void paintPreview(QImage &overlay, const QImage &background, const PreviewPlan &plan)
{
    QPainter painter(&overlay);
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    // Sizes are the overlay's own pixels; on a scaled screen both images carry more device pixels.
    const QSize size = overlay.deviceIndependentSize().toSize();
    painter.drawImage(QRectF(QPointF(0, 0), size), background,
                      QRectF(QPointF(0, 0), QSizeF(size) * background.devicePixelRatio()));

    // Cells reaching beyond the overlay are cut one pixel outside it, so that their visible part
    // stays exact and no width can overflow.
    const int maxX = size.width();
    const int maxY = size.height();
    auto clampX = [maxX](int x) { return std::clamp(x, -1, maxX); };
    auto clampY = [maxY](int y) { return std::clamp(y, -1, maxY); };

    const QColor gapFill = QColor::fromRgb(GapFill);
    for (const PreviewCell &cell : plan.cells) {
        const int left = clampX(std::min(cell.x1, cell.x2));
        const int right = clampX(std::max(cell.x1, cell.x2));
        const int top = clampY(std::min(cell.y1, cell.y2));
        const int bottom = clampY(std::max(cell.y1, cell.y2));
        if (cell.kind == CellKind::Gap && right - left > 1 && bottom - top > 1)
            painter.fillRect(left + 1, top + 1, right - left - 1, bottom - top - 1, gapFill);
        outlineCell(painter, left, top, right, bottom, QColor::fromRgb(outlineOf(cell.kind)));
    }
}

} // namespace Tessaro
