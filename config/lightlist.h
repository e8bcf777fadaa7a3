#pragma once

#include "expected.h"
#include "settings.h"
#include "sides.h"

#include <QString>

#include <array>
#include <vector>

namespace Tessaro {

// One LED of the strip: its name within its block and the part of the picture it mirrors, as
// percentages of the picture's width (hscan) and height (vscan), each end rounded to a tenth.
struct LightEntry
{
    RingPlace place;  // its side, and on the bottom which half
    int number;       // 1-based within its block
    double hscan[2];
    double vscan[2];

    QString name() const; // "top12": the place's word and the number
    // The same into text, which has room for 64 bytes; gives its length.
    qsizetype writeName(char *text) const;
};

struct LightBlock
{
    const char *comment; // "# Bottom Start", "# Right Side", ...
    std::vector<LightEntry> lights;
};

// The blocks in the order of the file, which is the strip's order. From the LED next to the gap
// the ring has five blocks (bottom start, the columns and the top in running direction, bottom
// end), empty ones included. A start offset rotates the ring: the blocks follow from the block of
// the first LED, and a block the first LED falls inside comes in two parts, its end first and its
// beginning last, each under the block's comment.
using LightList = std::vector<LightBlock>;

// Rounds to one decimal: the value times ten in extended precision, rounded to the nearest
// integer with ties to even, divided by ten. Never gives a negative zero.
double roundToTenth(double value);

// The double a whole number of tenths stands for, tenths / 10: for 0 to 100 % a look-up, where a
// division would wait for its result.
inline double tenthsValue(long long tenths)
{
    static constexpr auto percentTenths = [] {
        std::array<double, 1001> values{};
        for (size_t n = 0; n < values.size(); ++n)
            values[n] = double(n) / 10.0;
        return values;
    }();
    return tenths >= 0 && tenths < qsizetype(percentTenths.size()) ? percentTenths[size_t(tenths)]
                                                                    : double(tenths) / 10.0;
}

// The capture regions of every LED, in strip order. Fails with the conversion message of the first of the six
// percent fields (in the order border margin top/bottom, left/right, corner padding columns,
// rows, depth rows, columns) that does not read as a number with the separator in force.
Expected<LightList> buildLightList(const Settings &settings);

} // namespace Tessaro
