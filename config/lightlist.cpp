#include "lightlist.h"

#include "layoutfields.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstring>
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

// The blocks moved into one list: a braced list would copy every light.
template <typename... Blocks>
LightList ringOf(Blocks &&...blocks)
{
    LightList ring;
    ring.reserve(sizeof...(blocks));
    (ring.push_back(std::forward<Blocks>(blocks)), ...);
    return ring;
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

QString LightEntry::name() const
{
    // Made in one piece: the window names every light of the largest layout on each keystroke.
    char text[64];
    const char *word = placeWord(place);
    const size_t sideLength = std::min(std::strlen(word), sizeof text - 24);
    std::memcpy(text, word, sideLength);
    const char *end = std::to_chars(text + sideLength, text + sizeof text, number).ptr;
    return QString::fromLatin1(text, end - text);
}

// Rounds the exact ten times the value to a whole number of tenths, half to even: the product
// in double precision rounded by the processor's own conversion (which rounds half to even), except
// where the product lands on a half the exact product is not on: there the product's rounding
// error, which fma gives exactly, says which way the exact product lies. A whole number of tenths
// divided by ten in double precision is the double nearest the tenths (tenthsValue). Past 1e15,
// where no scan value comes, long double arithmetic does it.
double roundToTenth(double value)
{
    const double product = value * 10.0;
    if (!(std::fabs(product) < 1e15)) {
        const auto rounded = static_cast<double>(std::rintl(static_cast<long double>(value) * 10.0L) / 10.0L);
        return rounded == 0.0 ? 0.0 : rounded;
    }
    long long tenths = std::llrint(product);
    const double rest = product - double(tenths);
    if (rest == 0.5 || rest == -0.5) {
        const double error = std::fma(value, 10.0, -product);
        if (error != 0)
            tenths = static_cast<long long>(error > 0 ? product + 0.5 : product - 0.5);
    }
    return tenthsValue(tenths);
}

Expected<LightList> buildLightList(const Settings &s)
{
    const LayoutFields fields(s);
    if (const MaybeFailure failure =
            firstFailure(fields.borderMarginTopBottom, fields.borderMarginLeftRight, fields.cornerPaddingColumns,
                         fields.cornerPaddingRows, fields.depthRows, fields.depthColumns))
        return *failure;
    const double TB = *fields.borderMarginTopBottom, LR = *fields.borderMarginLeftRight;
    const double CPC = *fields.cornerPaddingColumns, CPR = *fields.cornerPaddingRows;
    const double DR = *fields.depthRows, DC = *fields.depthColumns;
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

    auto columnRight = [&](double top, double bottom) { return std::array{LR, DC + LR, top, bottom}; };
    auto columnLeft = [&](double top, double bottom) {
        return std::array{(100 - LR) - DC, 100 - LR, top, bottom};
    };
    auto topRow = [&](double first, double second) { return std::array{first, second, TB, DR + TB}; };
    auto bottomRow = [&](double first, double second) {
        return std::array{first, second, (100 - TB) - DR, 100 - TB};
    };

    const int offset = startOffsetInForce(s);
    if (!s.clockwise) {
        const double X0 = BR * wB + (CPR + LR);
        return rotated(ringOf(
            makeBlock("# Bottom Start", RingPlace{Side::Bottom, false}, BR,
                      [&](int k) {
                          return std::array{X0 - k * wB, X0 - (k - 1) * wB, (100 - TB) - DR,
                                            DR + ((100 - TB) - DR)};
                      }),
            makeBlock("# Right Side", RingPlace{Side::Right}, R,
                      [&](int k) { return columnRight(Y0 - k * hR, Y0 - (k - 1) * hR); }),
            makeBlock("# Top", RingPlace{Side::Top}, T,
                      [&](int k) { return topRow((k - 1) * wT + (CPR + LR), k * wT + (CPR + LR)); }),
            makeBlock("# Left Side", RingPlace{Side::Left}, L,
                      [&](int k) { return columnLeft((k - 1) * hL + (CPC + TB), k * hL + (CPC + TB)); }),
            makeBlock("# Bottom End", RingPlace{Side::Bottom, true}, BL,
                      [&](int k) { return bottomRow(X1 - k * wB, X1 - (k - 1) * wB); })),
                       offset);
    }

    const double X2 = ((100 - LR) - CPR) - BL * wB;
    return rotated(ringOf(
        makeBlock("# Bottom Start", RingPlace{Side::Bottom, false}, BL,
                  [&](int k) { return bottomRow((k - 1) * wB + X2, k * wB + X2); }),
        makeBlock("# Left Side", RingPlace{Side::Left}, L,
                  [&](int k) { return columnLeft(Y0 - k * hL, Y0 - (k - 1) * hL); }),
        makeBlock("# Top", RingPlace{Side::Top}, T, [&](int k) { return topRow(X1 - k * wT, X1 - (k - 1) * wT); }),
        makeBlock("# Right Side", RingPlace{Side::Right}, R,
                  [&](int k) { return columnRight((k - 1) * hR + (CPC + TB), k * hR + (CPC + TB)); }),
        makeBlock("# Bottom End", RingPlace{Side::Bottom, true}, BR,
                  [&](int k) { return bottomRow((k - 1) * wB + (CPR + LR), k * wB + (CPR + LR)); })),
                   offset);
}

} // namespace Tessaro
