#pragma once

#include "previewplan.h"

#include <QImage>
#include <QRgb>

namespace Tessaro {

inline constexpr QRgb ColumnOutline = 0xFF808080;
inline constexpr QRgb RowOutline = 0xFFFFFFFF;
inline constexpr QRgb StartOutline = 0xFFFF0000;
inline constexpr QRgb GapOutline = 0xFF4A4A4A;
inline constexpr QRgb GapFill = 0xFF000000;

// Paints a plan onto the overlay (Format_ARGB32_Premultiplied): first the picture's top-left
// corner of the overlay's size as the background, which wipes the previous preview, then every
// cell with a one-pixel outline, sharp at any device pixel ratio. A
// cell's outline runs through both of its corners, so neighbours share their border and a cell
// of no width or height still shows as a line; a gap cell is filled inside its outline.
void paintPreview(QImage &overlay, const QImage &background, const PreviewPlan &plan);

} // namespace Tessaro
