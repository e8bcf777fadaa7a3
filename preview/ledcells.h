#pragma once

#include "previewplan.h"
#include "settings.h"

#include <QPoint>

#include <vector>

namespace Tessaro {

// The LED a cell of the preview shows: its place in the strip, 0 for the first LED (the one the
// configuration names first), or NoLed for a cell of the bottom gap.
inline constexpr int NoLed = -1;
// The cell of a dark LED: it takes channels but lights nothing, so no number is its.
inline constexpr int DarkLed = -2;

// The LED of every cell of a plan, in the plan's order; a plan stopped part-way gets the LEDs of
// the cells it has.
std::vector<int> ledsOfCells(const Settings &settings, const PreviewPlan &plan);

// The cell of the ring's LED ring (0 for the LED next to the gap, before any start offset), in the
// order of a plan's cells, or -1 for none.
int cellOfRingLed(const Settings &settings, int ring);

// The cell under a point of the overlay: of the cells whose outline holds it, the one drawn
// last, as the eye sees it; -1 when there is none. A LED is picked through a dark LED's small
// cell over it: without darkToo those are passed over.
int cellAt(const PreviewPlan &plan, QPoint point, bool darkToo = true);

// A cell and the LED number written in it (1 for the first LED).
struct LedLabel
{
    int cell;
    int number;
};

// How much room a number takes: each digit's width, the height of the digits, in overlay pixels.
struct LabelMetrics
{
    int digitWidth;
    int height;
};

// The numbers to write into the cells. Where every cell of a side has room for its number, each
// gets it; where not, every tenth number, or every 20th, 50th, 100th... as far apart as needed
// for the numbers not to run into each other, so that a long strip can still be counted. A
// column's cell hidden under a row gets none.
// leds are the plan's, as ledsOfCells gives them.
std::vector<LedLabel> ledLabels(const Settings &settings, const PreviewPlan &plan, const std::vector<int> &leds,
                                LabelMetrics metrics);

} // namespace Tessaro
