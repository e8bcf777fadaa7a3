#pragma once

#include "expected.h"
#include "lightlist.h"
#include "settings.h"
#include "sides.h"

#include <array>
#include <vector>

namespace Tessaro {

// A run of LEDs along one side of the picture, each an equal share of it. Along the side (hscan
// for the top and bottom, vscan for the columns, in percent of the picture seen from the front)
// LED k (1 for the first) spans from origin + (k - 1) * step to origin + k * step; a segment that
// runs backwards (down the axis) writes the second end first, so that each region reads low to
// high (margins larger than the picture turn a region round, and it is written as computed).
// Across the side it spans across[0] to across[1], its depth and its inset from the edge. The ends
// are kept as the arithmetic that made them gave them, so that a layout written from them is the
// same to the last bit whoever made it.
struct Segment
{
    RingPlace place; // the side, and on the bottom which half; it names the lights ("top12")
    int leds = 0;
    double origin = 0;
    double step = 0;
    bool backwards = false;
    double across[2] = {};
    const char *comment = ""; // the block's comment line, "# Top"

    // The end the first LED starts from and the one the last LED reaches.
    double from() const { return origin; }
    double to() const { return origin + leds * step; }
};

// Where a segment along a side lies across it, its depth deep and inset from the picture's edge
// (in percent of the picture, seen from the front: the rear's right column is on the picture's
// left, hscan from 0).
std::array<double, 2> acrossSide(Side side, double depth, double inset);

// A segment in a person's terms: leds LEDs along side from one end to the other (from > to runs
// backwards), depth deep and inset from the picture's edge, all in percent of the picture.
Segment segmentAlong(RingPlace place, int leds, double from, double to, double depth, double inset);

// The segments of a strip in their order, and where the strip starts in it.
struct StripLayout
{
    std::vector<Segment> segments;
    int startOffset = 0; // the strip's first LED, counted from the first segment's first
};

// The layout the fields make, the standard ring: the bottom half after the gap, the three other
// sides in running direction and the bottom half before the gap, five segments (empty ones
// included), started where the offset in force says. Fails as buildLightList() does.
Expected<StripLayout> standardRing(const Settings &settings);

// The six percent fields of the standard ring, read.
struct RingNumbers
{
    double marginTopBottom = 0;
    double marginLeftRight = 0;
    double paddingColumns = 0;
    double paddingRows = 0;
    double depthRows = 0;
    double depthColumns = 0;
};

// The standard ring's five segments from the fields read and the counts, direction and gap of
// settings (its percent fields unread): what standardRing() makes, into segments' room, for a
// search that tries many values of the percentages.
void standardRingSegments(const RingNumbers &numbers, const Settings &settings, std::vector<Segment> &segments);

// The four unrounded ends of a segment's LED k (1 for the first): hscan from and to, vscan from
// and to.
std::array<double, 4> endsOfLed(const Segment &segment, int k);

// Every LED's capture region, in strip order: the blocks of the segments from the first LED on
// (see LightList). Neighbouring ends of a segment's LEDs round alike (roundToTenth()).
LightList lightsOf(const StripLayout &layout);

} // namespace Tessaro
