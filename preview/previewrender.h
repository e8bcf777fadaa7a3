#pragma once

#include "ledcells.h"
#include "previewplan.h"

#include <QFont>
#include <QImage>
#include <QRgb>

namespace Tessaro {

inline constexpr QRgb ColumnOutline = 0xFF808080;
inline constexpr QRgb RowOutline = 0xFFFFFFFF;
inline constexpr QRgb StartOutline = 0xFFFF0000;
inline constexpr QRgb GapOutline = 0xFF4A4A4A;
inline constexpr QRgb GapFill = 0xFF000000;
inline constexpr QRgb SelectionOutline = 0xFFFFD200;
inline constexpr QRgb LabelBox = 0xC0000000;
inline constexpr QRgb LabelText = 0xFFFFFFFF;

// Paints a plan onto the overlay (Format_ARGB32_Premultiplied): first the picture's top-left
// corner of the overlay's size as the background, which wipes the previous preview, then every
// cell with a one-pixel outline, sharp at any device pixel ratio. A
// cell's outline runs through both of its corners, so neighbours share their border and a cell
// of no width or height still shows as a line; a gap cell is filled inside its outline.
void paintPreview(QImage &overlay, const QImage &background, const PreviewPlan &plan);

// The font LED numbers are written in, and the room its digits take.
QFont labelFont();
LabelMetrics labelMetrics();

// Writes each label's number centred on its cell, white on a dark box so that it reads over any
// picture and any outline.
void paintLedLabels(QImage &overlay, const PreviewPlan &plan, const std::vector<LedLabel> &labels);

// A two-pixel outline round a cell, over everything else: the LED picked in the window.
void paintSelection(QImage &overlay, const PreviewCell &cell);

} // namespace Tessaro
