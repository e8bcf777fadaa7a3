#include "ledcells.h"

#include "sides.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <iterator>

namespace Tessaro {

namespace {

// The four runs of cells a plan makes, in its order.
struct Run
{
    Side side;
    int count;
};

std::array<Run, 4> runsOf(const Settings &s)
{
    return {Run{Side::Left, s.ledsLeft},
            {Side::Right, s.ledsRight},
            {Side::Top, s.ledsTop},
            {Side::Bottom, s.ledsBottomLeft + s.bottomCenterPadding + s.ledsBottomRight}};
}

// The LED shown by cell i of a run. The preview shows the strip from the back of the set, as it
// is fitted; the configuration names its sides that way too. Clockwise, the strip starts at the
// bottom left LED next to the gap, runs down the row to the corner, up the left column, along
// the top from left to right, down the right column and back along the bottom to the gap;
// counter-clockwise it starts right of the gap and runs the other way round.
int ledOf(const Settings &s, Side side, int i)
{
    const int L = s.ledsLeft, R = s.ledsRight, T = s.ledsTop;
    const int BL = s.ledsBottomLeft, BP = s.bottomCenterPadding, BR = s.ledsBottomRight;
    if (s.clockwise) {
        switch (side) {
        case Side::Left:
            return BL + (L - 1 - i);
        case Side::Top:
            return BL + L + i;
        case Side::Right:
            return BL + L + T + i;
        case Side::Bottom:
            if (i < BL)
                return BL - 1 - i;
            if (i < BL + BP)
                return NoLed;
            return BL + L + T + R + (BL + BP + BR - 1 - i);
        }
    }
    switch (side) {
    case Side::Right:
        return BR + (R - 1 - i);
    case Side::Top:
        return BR + R + (T - 1 - i);
    case Side::Left:
        return BR + R + T + i;
    case Side::Bottom:
        if (i < BL)
            return BR + R + T + L + i;
        if (i < BL + BP)
            return NoLed;
        return i - (BL + BP);
    }
    return NoLed;
}

bool isRow(Side side)
{
    return side == Side::Top || side == Side::Bottom;
}

int digitsOf(int number)
{
    int digits = 1;
    for (; number >= 10; number /= 10)
        ++digits;
    return digits;
}

} // namespace

std::vector<int> ledsOfCells(const Settings &settings, const PreviewPlan &plan)
{
    std::vector<int> leds;
    leds.reserve(plan.cells.size());
    if (settings.ownLayout) {
        // A file's own lights have a cell each, in the file's order; its strip's dark LEDs follow.
        for (size_t i = 0; i < plan.cells.size(); ++i)
            leds.push_back(plan.cells[i].kind == CellKind::Dark ? DarkLed : int(i));
        return leds;
    }
    // The ring's LED at the offset in force is the strip's first.
    const int total = fieldsLedTotal(settings);
    const int offset = startOffsetInForce(settings);
    for (const Run &run : runsOf(settings)) {
        for (int i = 0; i < run.count && leds.size() < plan.cells.size(); ++i) {
            const int ring = ledOf(settings, run.side, i);
            leds.push_back(ring == NoLed || offset == 0 ? ring : (ring - offset + total) % total);
        }
    }
    return leds;
}

int cellOfRingLed(const Settings &settings, int ring)
{
    int cell = 0;
    for (const Run &run : runsOf(settings)) {
        for (int i = 0; i < run.count; ++i, ++cell) {
            if (ledOf(settings, run.side, i) == ring)
                return cell;
        }
    }
    return -1;
}

int cellAt(const PreviewPlan &plan, QPoint point, bool darkToo)
{
    const int x = point.x();
    const int y = point.y();
    for (auto cell = plan.cells.rbegin(); cell != plan.cells.rend(); ++cell) {
        if ((darkToo || cell->kind != CellKind::Dark) && x >= std::min(cell->x1, cell->x2) && x <= std::max(cell->x1, cell->x2)
            && y >= std::min(cell->y1, cell->y2) && y <= std::max(cell->y1, cell->y2))
            return int(plan.cells.rend() - cell) - 1;
    }
    return -1;
}

std::vector<LedLabel> ledLabels(const Settings &settings, const PreviewPlan &plan, const std::vector<int> &leds,
                                LabelMetrics metrics)
{
    const int largest = leds.empty() ? 0 : *std::max_element(leds.begin(), leds.end()) + 1;
    const int width = digitsOf(largest) * metrics.digitWidth + 2; // a pixel of room on each side
    const int height = metrics.height + 2;

    std::vector<LedLabel> labels;
    if (settings.ownLayout) {
        // Lights of any size anywhere: each number where it fits, else every tenth.
        for (size_t i = 0; i < leds.size() && i < plan.cells.size(); ++i) {
            const PreviewCell &cell = plan.cells[i];
            const bool fits = std::abs(cell.x2 - cell.x1) >= width && std::abs(cell.y2 - cell.y1) >= height;
            if (leds[i] >= 0 && (fits || (leds[i] + 1) % 10 == 0))
                labels.push_back({int(i), leds[i] + 1});
        }
        return labels;
    }
    const int firstRowCell = std::max(settings.ledsLeft, 0) + std::max(settings.ledsRight, 0);
    size_t start = 0;
    for (const Run &run : runsOf(settings)) {
        const size_t end = std::min(start + size_t(std::max(run.count, 0)), leds.size());
        const bool row = isRow(run.side);
        bool allFit = true;
        for (size_t i = start; i < end; ++i) {
            if (leds[i] == NoLed)
                continue;
            const PreviewCell &cell = plan.cells[i];
            const int along = row ? std::abs(cell.x2 - cell.x1) : std::abs(cell.y2 - cell.y1);
            const int across = row ? std::abs(cell.y2 - cell.y1) : std::abs(cell.x2 - cell.x1);
            allFit = allFit && along >= (row ? width : height) && across >= (row ? height : width);
        }
        int step = 1;
        if (!allFit && end > start) {
            // Far enough apart along the side for one number not to reach the next: cells of a
            // pixel or less round to different sizes, so their mean size counts.
            const PreviewCell &first = plan.cells[start];
            const PreviewCell &last = plan.cells[end - 1];
            const double extent = row ? std::abs(last.x2 - first.x1) : std::abs(last.y2 - first.y1);
            const double mean = extent / double(end - start);
            static constexpr int steps[] = {10, 20, 50, 100, 200, 500, 1000, 2000, 5000, 10000, 20000, 50000};
            const int needed = row ? width : height;
            step = steps[std::size(steps) - 1];
            for (const int candidate : steps) {
                if (candidate * mean >= needed) {
                    step = candidate;
                    break;
                }
            }
        }
        for (size_t i = start; i < end; ++i) {
            if (leds[i] == NoLed || (leds[i] + 1) % step != 0)
                continue;
            // The rows are drawn over the columns' ends: a number goes where its cell shows.
            const PreviewCell &cell = plan.cells[i];
            if (!row && cellAt(plan, {(cell.x1 + cell.x2) / 2, (cell.y1 + cell.y2) / 2}) >= firstRowCell)
                continue;
            labels.push_back({int(i), leds[i] + 1});
        }
        start = end;
    }
    return labels;
}

} // namespace Tessaro
