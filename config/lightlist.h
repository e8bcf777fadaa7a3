#pragma once

#include "expected.h"
#include "settings.h"

#include <QString>

#include <array>
#include <vector>

namespace Tessaro {

// One LED of the strip: its name within its block and the part of the picture it mirrors, as
// percentages of the picture's width (hscan) and height (vscan), each end rounded to a tenth.
struct LightEntry
{
    const char *side; // "start", "right", "top", "left" or "end"
    int number;       // 1-based within its block
    double hscan[2];
    double vscan[2];

    QString name() const { return QString::fromLatin1(side) + QString::number(number); }
};

struct LightBlock
{
    const char *comment; // "# Bottom Start", "# Right Side", ...
    std::vector<LightEntry> lights;
};

// The five blocks in the order the strip runs from its start at the bottom gap.
using LightList = std::array<LightBlock, 5>;

// Rounds to one decimal: the value times ten in extended precision, rounded to the nearest
// integer with ties to even, divided by ten. Never gives a negative zero.
double roundToTenth(double value);

// The capture regions of every LED. Fails with the conversion message of the first of the six
// percent fields (in the order border margin top/bottom, left/right, corner padding columns,
// rows, depth rows, columns) that does not read as a number with the separator in force.
Expected<LightList> buildLightList(const Settings &settings);

} // namespace Tessaro
