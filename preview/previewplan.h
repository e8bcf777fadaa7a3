#pragma once

#include "settings.h"

#include <QPoint>
#include <QSize>
#include <QString>

#include <optional>
#include <vector>

namespace Tessaro {

// The sizes a plan depends on: the overlay the cells are drawn on, the START marker's width and
// how far the marker sits above a bottom-row start LED's lower edge, and the marker's height.
struct PreviewGeometry
{
    QSize overlaySize;
    int markerWidth;
    int rowMarkerLift;
    int markerHeight;
};

enum class CellKind : unsigned char {
    Column, // grey outline
    RowLED, // white outline
    Start,  // red outline: the LED where the strip begins
    Gap,    // dark grey outline, filled black: the bottom centre padding
    Dark,   // a small crossed cell: a LED that takes channels and lights nothing
};

// The side of a dark LED's cell, in overlay pixels: the same on every strip, as a LED is.
inline constexpr int DarkCellSize = 8;
// The side of the mark a light of no area is drawn as (hscan 0 0, vscan 0 0: one pixel sampled).
inline constexpr int PointMarkSize = 6;

// A rectangle given by two opposite corners in overlay pixels, as the steps compute them.
struct PreviewCell
{
    int x1, y1, x2, y2;
    CellKind kind;
};

struct MarkerState
{
    bool visible = false;
    QPoint position; // the marker's top-left corner, in overlay pixels
};

// Everything one redraw paints: the cells in drawing order (later ones cover earlier ones), where
// the START marker goes, and the message of a field that stopped the redraw part-way. After such
// a stop the cells drawn so far stand and the marker keeps its previous state.
struct PreviewPlan
{
    std::vector<PreviewCell> cells;
    MarkerState marker;
    std::optional<QString> error;
};

// The preview of a layout, in the overlay's own pixels.
PreviewPlan planPreview(const Settings &settings, const PreviewGeometry &geometry,
                        const MarkerState &previousMarker = {});

} // namespace Tessaro
