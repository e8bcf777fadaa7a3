#include "previewplan.h"

#include "configfile.h"
#include "layoutfields.h"
#include "ledcells.h"
#include "striplights.h"

#include <QRect>

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <memory>

namespace Tessaro {

namespace {

constexpr int DefaultMarginPixels = 4;
// Pixel values stay so far inside int that sums of a few of them cannot overflow, whatever sizes
// the fields ask for.
constexpr double PixelLimit = 1 << 26;

// Rounds to the nearest pixel, halves to the even neighbour (the default rounding mode).
int roundPixel(double value)
{
    if (std::isnan(value))
        return 0;
    return int(std::rint(std::clamp(value, -PixelLimit, PixelLimit)));
}

// A percent field in overlay pixels, unrounded; a field that is no number stops the redraw.
std::optional<double> scaled(const Expected<double> &field, double scale, PreviewPlan &plan)
{
    if (!field) {
        plan.error = field.error();
        return std::nullopt;
    }
    return *field * scale;
}

// A margin field that holds nothing or exactly "0" keeps a small default distance from the
// picture's edge, while "0.0" means none at all.
std::optional<int> margin(const Expected<double> &field, bool plainZero, double scale, PreviewPlan &plan)
{
    if (plainZero)
        return DefaultMarginPixels;
    const auto value = scaled(field, scale, plan);
    return value ? std::optional(roundPixel(*value)) : std::nullopt;
}

// Cells of a column from top to bottom; gives the top of the last one.
int addColumn(PreviewPlan &plan, int count, double step, int left, int width, int top, int limit, bool redLast)
{
    int t = top;
    int lastTop = top;
    for (int i = 0; i < count; ++i) {
        const int b = std::min(limit, roundPixel((i + 1) * step) + top);
        const bool red = redLast && i == count - 1;
        plan.cells.push_back({left, t, left + width, b, red ? CellKind::Start : CellKind::Column});
        lastTop = t;
        t = b;
    }
    return lastTop;
}

// The marker beside the strip's first LED, never over it (its colour in the strip test's Sides
// must show): a column's LED has it towards the picture's middle, a row's above or below it.
void keepMarkerOffStart(PreviewPlan &plan, const PreviewGeometry &geometry)
{
    const auto start = std::find_if(plan.cells.begin(), plan.cells.end(),
                                    [](const PreviewCell &cell) { return cell.kind == CellKind::Start; });
    if (!plan.marker.visible || start == plan.cells.end())
        return;
    const QRect cell = QRect(QPoint(start->x1, start->y1), QPoint(start->x2, start->y2)).normalized();
    const QSize size(geometry.markerWidth, geometry.markerHeight);
    if (!QRect(plan.marker.position, size).intersects(cell))
        return;
    const int W = geometry.overlaySize.width(), H = geometry.overlaySize.height();
    QPoint position;
    if (cell.height() > cell.width()) // a column's
        position = {cell.center().x() < W / 2 ? cell.right() + 3 : cell.left() - 2 - size.width(),
                    cell.center().y() - size.height() / 2};
    else
        position = {cell.center().x() - size.width() / 2,
                    cell.center().y() < H / 2 ? cell.bottom() + 3 : cell.top() - 2 - size.height()};
    plan.marker.position = {std::clamp(position.x(), 0, std::max(0, W - size.width())),
                            std::clamp(position.y(), 0, std::max(0, H - size.height()))};
}

// A strip that starts past the gap: the red cell and the marker go to its first LED. The marker
// stands beside the cell, towards the middle of the picture, and always inside the overlay.
void moveStart(PreviewPlan &plan, const Settings &s, int offset, const PreviewGeometry &geometry)
{
    for (PreviewCell &cell : plan.cells) {
        if (cell.kind == CellKind::Start)
            cell.kind = cell.y1 > cell.y2 ? CellKind::RowLED : CellKind::Column;
    }
    const int index = cellOfRingLed(s, offset);
    if (index < 0 || size_t(index) >= plan.cells.size())
        return;
    PreviewCell &cell = plan.cells[size_t(index)];
    const bool row = index >= s.ledsLeft + s.ledsRight;
    cell.kind = CellKind::Start;
    const int w = geometry.markerWidth;
    const int h = geometry.markerHeight;
    const int left = std::min(cell.x1, cell.x2), right = std::max(cell.x1, cell.x2);
    const int top = std::min(cell.y1, cell.y2), bottom = std::max(cell.y1, cell.y2);
    const int middleX = (left + right) / 2, middleY = (top + bottom) / 2;
    const int W = geometry.overlaySize.width(), H = geometry.overlaySize.height();
    QPoint position;
    if (index < s.ledsLeft)
        position = {right + 2, middleY - h / 2}; // left column: the marker right of it
    else if (!row)
        position = {left - 2 - w, middleY - h / 2}; // right column: left of it
    else if (index < s.ledsLeft + s.ledsRight + s.ledsTop)
        position = {middleX - w / 2, bottom + 2}; // top row: below it
    else // bottom row: as at the gap, and above a deep row's cell rather than over it
        position = {middleX - w / 2, std::min(bottom - geometry.rowMarkerLift, top - 2 - h)};
    plan.marker.visible = true;
    plan.marker.position = {std::clamp(position.x(), 0, std::max(0, W - w)), std::clamp(position.y(), 0, std::max(0, H - h))};
}

// The light of the strip's first channel: on the file's first device, the light whose colour
// lines take its lowest channel; the first light where no light is on that device.
size_t firstChannelLight(const ConfigSetup &setup)
{
    size_t first = 0;
    long long lowest = std::numeric_limits<long long>::max();
    for (size_t i = 0; i < setup.lights.size(); ++i) {
        for (const ConfigSetupColourLine &line : setup.lights[i].colours) {
            if (line.device == 0 && line.channel < lowest) {
                lowest = line.channel;
                first = i;
            }
        }
    }
    return first;
}

// What the preview draws of a file's own lights, in percent of the picture: each light's region,
// the dark LEDs' places, and which of them the strip starts with.
struct OwnLightPlaces
{
    std::shared_ptr<const ConfigFile> file; // held, so that no other file is taken for it
    std::shared_ptr<const StripDescription> strip;
    std::vector<std::array<double, 4>> regions; // hscan from, to; vscan from, to
    std::vector<DarkLedPlace> dark;
    std::optional<size_t> start; // among the regions, then the dark LEDs
};

// Reading the lights' numbers is most of a redraw of thousands of them: they are read again only
// when the lights in force are others (a redraw for a picture or a colour keeps them).
const OwnLightPlaces &ownLightPlaces(const Settings &s)
{
    thread_local OwnLightPlaces last;
    if (last.file == s.ownLayout && last.strip == s.strip)
        return last;
    last = {s.ownLayout, s.strip, {}, {}, std::nullopt};
    const std::shared_ptr<const ConfigSetup> read = configSetupOf(s.ownLayout);
    const ConfigSetup &setup = *read;
    last.regions.reserve(setup.lights.size());
    for (const ConfigSetupLight &light : setup.lights)
        last.regions.push_back({light.hscan[0], light.hscan[1], light.vscan[0], light.vscan[1]});
    if (!setup.lights.empty())
        last.start = firstChannelLight(setup);
    if (s.strip)
        last.dark = darkLedPlaces(*s.strip);
    const QByteArray firstDevice = setup.devices.empty() ? QByteArray() : setup.devices.front().name;
    for (size_t i = 0; i < last.dark.size(); ++i) {
        if (last.dark[i].device == firstDevice && last.dark[i].firstChannel == 1)
            last.start = last.regions.size() + i;
    }
    return last;
}

// A file's own lights, each region where it lies on the picture as seen from the rear (the
// picture's left, hscan 0, is the set's right), then the dark LEDs of its strip as small crossed
// cells on the strip's path; the LED of the strip's first channel red, with the START marker
// beside it (a dark one when the strip starts with a lead-in).
PreviewPlan planOwnLights(const Settings &s, const PreviewGeometry &geometry)
{
    const OwnLightPlaces &places = ownLightPlaces(s);
    PreviewPlan plan;
    const int W = geometry.overlaySize.width();
    const int H = geometry.overlaySize.height();
    auto x = [W](double percent) { return roundPixel((100 - std::clamp(percent, 0.0, 100.0)) / 100 * W); };
    auto y = [H](double percent) { return roundPixel(std::clamp(percent, 0.0, 100.0) / 100 * H); };
    plan.cells.reserve(places.regions.size() + places.dark.size());
    for (const std::array<double, 4> &region : places.regions) {
        const double wide = region[1] - region[0], tall = region[3] - region[2];
        PreviewCell cell{x(region[1]), y(region[2]), x(region[0]), y(region[3]),
                         wide < 100 && wide > tall ? CellKind::RowLED : CellKind::Column};
        // A light of (almost) no area still samples a pixel: a mark round it, not a dot.
        if (std::abs(cell.x2 - cell.x1) < PointMarkSize / 2 && std::abs(cell.y2 - cell.y1) < PointMarkSize / 2) {
            const int cx = (cell.x1 + cell.x2) / 2, cy = (cell.y1 + cell.y2) / 2;
            cell.x1 = std::clamp(cx - PointMarkSize / 2, 0, std::max(0, W - 1 - PointMarkSize));
            cell.y1 = std::clamp(cy - PointMarkSize / 2, 0, std::max(0, H - 1 - PointMarkSize));
            cell.x2 = cell.x1 + PointMarkSize;
            cell.y2 = cell.y1 + PointMarkSize;
        }
        plan.cells.push_back(cell);
    }
    for (const DarkLedPlace &place : places.dark) {
        const int left = std::clamp(x(place.hscan) - DarkCellSize / 2, 0, std::max(0, W - 1 - DarkCellSize));
        const int top = std::clamp(y(place.vscan) - DarkCellSize / 2, 0, std::max(0, H - 1 - DarkCellSize));
        plan.cells.push_back({left, top, left + DarkCellSize, top + DarkCellSize, CellKind::Dark});
    }
    if (places.start) {
        PreviewCell &cell = plan.cells[*places.start];
        if (cell.kind != CellKind::Dark)
            cell.kind = CellKind::Start;
        // Beside the cell, towards the middle of the picture, inside the overlay.
        const int middleX = (cell.x1 + cell.x2) / 2, middleY = (cell.y1 + cell.y2) / 2;
        const int left = middleX < W / 2 ? std::max(cell.x1, cell.x2) + 2 : std::min(cell.x1, cell.x2) - geometry.markerWidth - 2;
        const int top = middleY < H / 2 ? std::max(cell.y1, cell.y2) + 2 : std::min(cell.y1, cell.y2) - geometry.markerHeight - 2;
        plan.marker.visible = true;
        plan.marker.position = {std::clamp(left, 0, std::max(0, W - geometry.markerWidth)),
                                std::clamp(top, 0, std::max(0, H - geometry.markerHeight))};
    }
    return plan;
}

} // namespace

PreviewPlan planPreview(const Settings &s, const PreviewGeometry &geometry, const MarkerState &previousMarker)
{
    if (s.ownLayout)
        return planOwnLights(s, geometry);
    const LayoutFields fields(s);
    PreviewPlan plan;
    plan.marker = previousMarker;

    const int W = geometry.overlaySize.width();
    const int H = geometry.overlaySize.height();
    const int w = geometry.markerWidth;
    const int nT = s.ledsTop, nL = s.ledsLeft, nR = s.ledsRight;
    const int nBL = s.ledsBottomLeft, nBP = s.bottomCenterPadding, nBR = s.ledsBottomRight;
    const int nB = nBL + nBP + nBR;
    plan.cells.reserve(size_t(nT) + size_t(nL) + size_t(nR) + size_t(nB));

    const double sx = W / 100.0;
    const double sy = H / 100.0;
    const auto mx = margin(fields.borderMarginLeftRight, fields.marginLeftRightIsPlainZero, sx, plan);
    if (!mx)
        return plan;
    const auto my = margin(fields.borderMarginTopBottom, fields.marginTopBottomIsPlainZero, sy, plan);
    if (!my)
        return plan;
    const auto pxValue = scaled(fields.cornerPaddingRows, sx, plan);
    if (!pxValue)
        return plan;
    const auto pyValue = scaled(fields.cornerPaddingColumns, sy, plan);
    if (!pyValue)
        return plan;
    const int px = roundPixel(*pxValue);
    const int py = roundPixel(*pyValue);
    const int xr = W - *mx;
    const int yb = H - *my;
    const bool cw = s.clockwise;

    // Columns. A side without LEDs divides by zero; its step is never used.
    const auto dx = scaled(fields.depthColumns, sx, plan);
    if (!dx)
        return plan;
    const int columnWidth = roundPixel(*dx);
    const int columnTop = *my + py;
    const int markerInColumn = roundPixel((*dx - w) / 2);
    QPoint columnMarker;

    double step = (double(yb) - *my - 2.0 * py) / nL;
    int lastTop = addColumn(plan, nL, step, *mx, columnWidth, columnTop, yb, cw && nBL == 0);
    if (cw)
        columnMarker = {*mx + markerInColumn, lastTop};

    step = (double(yb) - *my - 2.0 * py) / nR;
    const int x1 = xr - columnWidth;
    lastTop = addColumn(plan, nR, step, x1, columnWidth, columnTop, yb, !cw && nBR == 0);
    if (!cw)
        columnMarker = {x1 + markerInColumn, lastTop};

    // Rows.
    const auto dy = scaled(fields.depthRows, sy, plan);
    if (!dy)
        return plan;
    const int rowHeight = roundPixel(*dy);
    const int rowLeft = *mx + px;

    step = (double(xr) - *mx - 2.0 * px) / nT;
    for (int i = 0, l = rowLeft; i < nT; ++i) {
        const int r = std::min(xr, roundPixel((i + 1) * step) + rowLeft);
        plan.cells.push_back({l, *my, r, *my + rowHeight, CellKind::RowLED});
        l = r;
    }

    const double bottomStep = (double(xr) - *mx - 2.0 * px) / nB;
    for (int i = 0, l = rowLeft; i < nB; ++i) {
        const int r = std::min(xr, roundPixel((i + 1) * bottomStep) + rowLeft);
        CellKind kind = CellKind::RowLED;
        if (i < nBL)
            kind = cw && i == nBL - 1 ? CellKind::Start : CellKind::RowLED;
        else if (i < nBL + nBP)
            kind = CellKind::Gap;
        else if (!cw && i == nBL + nBP)
            kind = CellKind::Start;
        plan.cells.push_back({l, yb, r, yb - rowHeight, kind});
        l = r;
    }

    // The marker sits at the bottom LED next to the gap, or over the column's bottom LED. In the
    // bottom row it stands the lift above the row's lower edge, over the picture rather than on
    // the row's cells, and the corner padding is not counted.
    const bool startInRow = cw ? nBL > 0 : nBR > 0;
    const bool startInColumn = cw ? nL > 0 : nR > 0;
    plan.marker.visible = startInRow || startInColumn;
    if (startInRow) {
        const double cell = cw ? nBL - 0.5 : nBL + nBP + 0.5;
        const int halfMarker = w / 2; // whole pixels, as the marker's own width is
        // A row deeper than the lift would hide its first LED under the marker: it goes above it.
        plan.marker.position = {roundPixel(cell * bottomStep + *mx - halfMarker),
                                std::min(yb - geometry.rowMarkerLift, yb - rowHeight - 2 - geometry.markerHeight)};
    } else if (startInColumn) {
        plan.marker.position = columnMarker;
    }
    if (const int offset = startOffsetInForce(s); offset != 0)
        moveStart(plan, s, offset, geometry);
    keepMarkerOffStart(plan, geometry);
    return plan;
}

} // namespace Tessaro
