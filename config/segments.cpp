#include "segments.h"

#include "layoutfields.h"

#include <array>
#include <limits>

namespace Tessaro {

namespace {

// Fills a block with count lights; range(k) gives the four unrounded ends of light k. Of a light's
// four ends two are its side's depth, the same as its neighbour's, and one is where its neighbour
// ends: an end equal to one of the neighbour's on the same axis takes that end's rounding.
template <typename Range>
LightBlock makeBlock(const char *comment, RingPlace place, int count, Range range)
{
    LightBlock block{comment, {}};
    block.lights.reserve(size_t(count));
    // The previous light's ends, unrounded and rounded; NaN matches nothing before the first.
    std::array<double, 4> before;
    before.fill(std::numeric_limits<double>::quiet_NaN());
    std::array<double, 4> rounded{};
    for (int k = 1; k <= count; ++k) {
        const std::array<double, 4> r = range(k);
        std::array<double, 4> ends;
        for (size_t i = 0; i < 4; ++i) {
            const size_t low = i & ~size_t(1), high = low + 1; // the previous ends on i's axis
            ends[i] = r[i] == before[low]    ? rounded[low]
                      : r[i] == before[high] ? rounded[high]
                                             : roundToTenth(r[i]);
        }
        before = r;
        rounded = ends;
        block.lights.push_back({place, k, {ends[0], ends[1]}, {ends[2], ends[3]}});
    }
    return block;
}

// The ring from the LED at offset on, as the file lists it.
LightList rotated(LightList ring, int offset)
{
    if (offset == 0)
        return ring;
    size_t first = 0; // the block of the first LED
    int before = 0;   // LEDs of the ring before that block
    while (before + int(ring[first].lights.size()) <= offset)
        before += int(ring[first++].lights.size());
    const auto split = ring[first].lights.begin() + (offset - before);
    LightList strip;
    strip.reserve(ring.size() + 1);
    strip.push_back({ring[first].comment, {split, ring[first].lights.end()}});
    for (size_t i = first + 1; i < ring.size(); ++i)
        strip.push_back(std::move(ring[i]));
    for (size_t i = 0; i < first; ++i)
        strip.push_back(std::move(ring[i]));
    if (split != ring[first].lights.begin())
        strip.push_back({ring[first].comment, {ring[first].lights.begin(), split}});
    return strip;
}

} // namespace

std::array<double, 2> acrossSide(Side side, double depth, double inset)
{
    const bool nearZero = side == Side::Top || side == Side::Right;
    return {nearZero ? inset : (100 - inset) - depth, nearZero ? inset + depth : 100 - inset};
}

Segment segmentAlong(RingPlace place, int leds, double from, double to, double depth, double inset)
{
    Segment segment;
    segment.place = place;
    segment.leds = leds;
    segment.origin = from;
    segment.step = leds > 0 ? (to - from) / leds : 0;
    segment.backwards = to < from;
    const std::array<double, 2> across = acrossSide(place.side, depth, inset);
    segment.across[0] = across[0];
    segment.across[1] = across[1];
    return segment;
}

Expected<StripLayout> standardRing(const Settings &s)
{
    const LayoutFields fields(s);
    if (const MaybeFailure failure =
            firstFailure(fields.borderMarginTopBottom, fields.borderMarginLeftRight, fields.cornerPaddingColumns,
                         fields.cornerPaddingRows, fields.depthRows, fields.depthColumns))
        return *failure;
    RingNumbers numbers;
    numbers.marginTopBottom = *fields.borderMarginTopBottom;
    numbers.marginLeftRight = *fields.borderMarginLeftRight;
    numbers.paddingColumns = *fields.cornerPaddingColumns;
    numbers.paddingRows = *fields.cornerPaddingRows;
    numbers.depthRows = *fields.depthRows;
    numbers.depthColumns = *fields.depthColumns;
    StripLayout ring;
    standardRingSegments(numbers, s, ring.segments);
    ring.startOffset = startOffsetInForce(s);
    return ring;
}

void standardRingSegments(const RingNumbers &numbers, const Settings &s, std::vector<Segment> &segments)
{
    const double TB = numbers.marginTopBottom, LR = numbers.marginLeftRight;
    const double CPC = numbers.paddingColumns, CPR = numbers.paddingRows;
    const double DR = numbers.depthRows, DC = numbers.depthColumns;
    const int T = s.ledsTop, L = s.ledsLeft, R = s.ledsRight;
    const int BL = s.ledsBottomLeft, BR = s.ledsBottomRight, BP = s.bottomCenterPadding;

    // A side without LEDs divides by zero here; its size is never used and the division is quiet.
    const double W = (100 - LR * 2) - CPR * 2;
    const double H = (100 - TB * 2) - CPC * 2;
    const double wB = W / (BL + BP + BR);
    const double wT = W / T;
    const double hL = H / L;
    const double hR = H / R;
    const double X1 = (100 - LR) - CPR;
    const double Y0 = (100 - TB) - CPC;

    // Across each side: its depth from the border margin in.
    const double right[2] = {LR, DC + LR};
    const double left[2] = {(100 - LR) - DC, 100 - LR};
    const double top[2] = {TB, DR + TB};
    const double bottom[2] = {(100 - TB) - DR, 100 - TB};
    // Each LED an equal share w of its side, running up the axis or down it (backwards).
    auto segment = [](const char *comment, RingPlace place, int leds, double origin, double w, bool backwards,
                      const double (&across)[2]) {
        return Segment{place, leds, origin, backwards ? -w : w, backwards, {across[0], across[1]}, comment};
    };
    const RingPlace start{Side::Bottom, false}, end{Side::Bottom, true};

    if (!s.clockwise) {
        // The first half's depth is summed from its top edge: the layouts people have hold it so.
        const double startBottom[2] = {(100 - TB) - DR, DR + ((100 - TB) - DR)};
        segments = {segment("# Bottom Start", start, BR, BR * wB + (CPR + LR), wB, true, startBottom),
                    segment("# Right Side", RingPlace{Side::Right}, R, Y0, hR, true, right),
                    segment("# Top", RingPlace{Side::Top}, T, CPR + LR, wT, false, top),
                    segment("# Left Side", RingPlace{Side::Left}, L, CPC + TB, hL, false, left),
                    segment("# Bottom End", end, BL, X1, wB, true, bottom)};
        return;
    }
    segments = {segment("# Bottom Start", start, BL, ((100 - LR) - CPR) - BL * wB, wB, false, bottom),
                segment("# Left Side", RingPlace{Side::Left}, L, Y0, hL, true, left),
                segment("# Top", RingPlace{Side::Top}, T, X1, wT, true, top),
                segment("# Right Side", RingPlace{Side::Right}, R, CPC + TB, hR, false, right),
                segment("# Bottom End", end, BR, CPR + LR, wB, false, bottom)};
}

std::array<double, 4> endsOfLed(const Segment &segment, int k)
{
    const double before = segment.origin + (k - 1) * segment.step;
    const double after = segment.origin + k * segment.step;
    const double low = segment.backwards ? after : before;
    const double high = segment.backwards ? before : after;
    if (segment.place.side == Side::Top || segment.place.side == Side::Bottom)
        return {low, high, segment.across[0], segment.across[1]};
    return {segment.across[0], segment.across[1], low, high};
}

LightList lightsOf(const StripLayout &layout)
{
    LightList ring;
    ring.reserve(layout.segments.size() + 1);
    for (const Segment &segment : layout.segments)
        ring.push_back(makeBlock(segment.comment, segment.place, segment.leds,
                                 [&segment](int k) { return endsOfLed(segment, k); }));
    return rotated(std::move(ring), layout.startOffset);
}

} // namespace Tessaro
