#pragma once

#include "expected.h"
#include "settings.h"
#include "sides.h"

#include <vector>

namespace Tessaro {


// What a user tells of a strip that is already fitted, LED by LED, as Find My Strip asks for it.
// LED numbers count from 1 along the strip.
struct StripMarks
{
    Side firstEdge = Side::Bottom; // where LED 1 sits
    bool clockwise = false;        // which way LED 2 lies from it, as the preview shows it
    std::vector<int> corners;      // the first LED after each corner the strip turns, in order
                                   // (twice where a side between two corners has no LED)
    int beforeGap = 0;             // the LEDs on both edges of the stand's gap; 0 for no gap
    int afterGap = 0;
    int lastLed = 0;               // the strip's last LED: how many it has
    // LEDs that take their channels but light nothing the picture is captured for: one hidden
    // behind the stand, bent round a corner, or no LED at all where the channel goes.
    std::vector<int> dark;
};

// The layout those marks describe.
// Its gap is in LED places: the top's count less the two bottom halves', as the bottom runs the
// same density.
struct FoundLayout : LedCounts
{
    bool clockwise = false;
    int startOffset = 0;
    std::vector<int> dark; // the dark LEDs, by their number on the strip
};

// Works the layout out, or says which mark does not fit. Without a gap the bottom row's LEDs are
// split in two halves where the strip's ring has to begin.
Expected<FoundLayout> findLayout(const StripMarks &marks);

// The found layout in a record, every other setting kept: the fields' ring, or with dark LEDs
// the ring's segments with the dark LEDs between them, as the layout's own lights. False when
// the ring's fields make no lights that segments keep: the record then has the ring without
// its dark LEDs.
bool applyFoundLayout(Settings &settings, const FoundLayout &found);

// The edge of the picture a point of the preview is nearest to, and whether the step from one
// point to the next turns clockwise round the picture's middle.
Side edgeAt(double x, double y, double width, double height);
// The edge LED 1 sits on, from where it and LED 2 were shown. One rule for a LED in a corner, where
// two sides' cells meet: it is the first of the side after the corner in the running direction,
// as At… counts a strip that starts in a corner, and so on LED 2's edge.
Side edgeOfFirstLed(double x1, double y1, double x2, double y2, double width, double height);
bool turnsClockwise(double x1, double y1, double x2, double y2, double width, double height);

} // namespace Tessaro
