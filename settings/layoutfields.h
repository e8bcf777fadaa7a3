#pragma once

#include "expected.h"
#include "settings.h"

namespace Tessaro {

// The six percent fields of the layout, each read once as a number with the separator in force.
// The light list and the preview both work from this, each asking for the fields in its own
// order, so that a field means the same number, and fails with the same message, in both.
struct LayoutFields
{
    explicit LayoutFields(const Settings &settings);

    Expected<double> borderMarginLeftRight;
    Expected<double> borderMarginTopBottom;
    Expected<double> cornerPaddingColumns;
    Expected<double> cornerPaddingRows;
    Expected<double> depthColumns;
    Expected<double> depthRows;

    // A margin field that holds nothing or exactly "0" keeps the preview a few pixels off the
    // picture's edge; "0.0" means no distance at all.
    bool marginLeftRightIsPlainZero;
    bool marginTopBottomIsPlainZero;
};

// The first failure among fields taken in the given order, if any.
template <typename... Readings>
MaybeFailure firstFailure(const Readings &...readings)
{
    MaybeFailure failure;
    ((!failure && !readings ? void(failure = Failure{readings.error()}) : void()), ...);
    return failure;
}

} // namespace Tessaro
