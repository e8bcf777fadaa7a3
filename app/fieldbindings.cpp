#include "fieldbindings.h"

#include <QtGlobal>

#include <algorithm>
#include <vector>

namespace Tessaro {

namespace {

constexpr unsigned char Layout = AffectsPreview;
constexpr unsigned char Count = AffectsCounts | AffectsPreview;

const FieldBinding Bindings[] = {
    {&Settings::clockwise, "clockwiseButton", "counterClockwiseButton", InputRule::Any,
     AffectsPreview | AffectsDirection},
    {&Settings::depthColumns, "depthColumnsEdit", nullptr, InputRule::Fraction, Layout},
    {&Settings::depthRows, "depthRowsEdit", nullptr, InputRule::Fraction, Layout},
    {&Settings::ledsTop, "ledsTopSpin", nullptr, InputRule::Any, Count},
    {&Settings::ledsLeft, "ledsLeftSpin", nullptr, InputRule::Any, Count},
    {&Settings::ledsRight, "ledsRightSpin", nullptr, InputRule::Any, Count},
    {&Settings::ledsBottomLeft, "ledsBottomLeftSpin", nullptr, InputRule::Any, Count},
    {&Settings::bottomCenterPadding, "bottomCenterPaddingSpin", nullptr, InputRule::Digits, Count},
    {&Settings::ledsBottomRight, "ledsBottomRightSpin", nullptr, InputRule::Any, Count},
    {&Settings::cornerPaddingColumns, "cornerPaddingColumnsEdit", nullptr, InputRule::Fraction, Layout},
    {&Settings::cornerPaddingRows, "cornerPaddingRowsEdit", nullptr, InputRule::Fraction, Layout},
    {&Settings::borderMarginLeftRight, "borderMarginLeftRightEdit", nullptr, InputRule::Fraction, Layout},
    {&Settings::borderMarginTopBottom, "borderMarginTopBottomEdit", nullptr, InputRule::Fraction, Layout},
    {&Settings::deviceName, "deviceNameEdit", nullptr, InputRule::Any, AffectsNothing},
    {&Settings::debugging, "debuggingCheck", nullptr, InputRule::Any, AffectsNothing},
    {&Settings::outputDevice, "outputDeviceCombo", nullptr, InputRule::Any, AffectsNothing},
    {&Settings::deviceType, "deviceTypeCombo", nullptr, InputRule::Any, AffectsNothing},
    {&Settings::baudrate, "baudrateCombo", nullptr, InputRule::Digits, AffectsNothing},
    {&Settings::threadPriority, "threadPriorityEdit", nullptr, InputRule::Digits, AffectsNothing},
    {&Settings::prefix, "prefixEdit", nullptr, InputRule::HexPairs, AffectsNothing},
    // The word alone leaves the prefix as it is, until the counts or the tick change.
    {&Settings::magicWord, "magicWordEdit", nullptr, InputRule::Any, AffectsNothing},
    {&Settings::useMagicWord, "useMagicWordCheck", nullptr, InputRule::Any, AffectsPrefix},
    {&Settings::interval, "intervalEdit", nullptr, InputRule::Digits, AffectsNothing},
    {&Settings::openDelay, "openDelayEdit", nullptr, InputRule::Digits, AffectsNothing},
    {&Settings::redColour, "redColourEdit", nullptr, InputRule::HexDigits, AffectsNothing},
    {&Settings::redGamma, "redGammaEdit", nullptr, InputRule::Fraction, AffectsNothing},
    {&Settings::redAdjust, "redAdjustEdit", nullptr, InputRule::Fraction, AffectsNothing},
    {&Settings::redBlacklevel, "redBlacklevelEdit", nullptr, InputRule::Fraction, AffectsNothing},
    {&Settings::blueColour, "blueColourEdit", nullptr, InputRule::HexDigits, AffectsNothing},
    {&Settings::blueGamma, "blueGammaEdit", nullptr, InputRule::Fraction, AffectsNothing},
    {&Settings::blueAdjust, "blueAdjustEdit", nullptr, InputRule::Fraction, AffectsNothing},
    {&Settings::blueBlacklevel, "blueBlacklevelEdit", nullptr, InputRule::Fraction, AffectsNothing},
    {&Settings::greenColour, "greenColourEdit", nullptr, InputRule::HexDigits, AffectsNothing},
    {&Settings::greenGamma, "greenGammaEdit", nullptr, InputRule::Fraction, AffectsNothing},
    {&Settings::greenAdjust, "greenAdjustEdit", nullptr, InputRule::Fraction, AffectsNothing},
    {&Settings::greenBlacklevel, "greenBlacklevelEdit", nullptr, InputRule::Fraction, AffectsNothing},
    {&Settings::decimalSeparator, "periodButton", "commaButton", InputRule::Any, AffectsNothing},
    {&Settings::channelOrder, "channelOrderCombo", nullptr, InputRule::Any, Layout},
    {&Settings::startOffset, "startOffsetSpin", nullptr, InputRule::Any, Layout},
};

// The binding of each field, by its place in the field table; a field without one stops the
// program at its first start, never silently.
const std::vector<const FieldBinding *> &bindingsByField()
{
    static const std::vector<const FieldBinding *> bindings = [] {
        std::vector<const FieldBinding *> found;
        for (const Field &field : settingsFields()) {
            const auto binding = std::find_if(std::begin(Bindings), std::end(Bindings),
                                              [&](const FieldBinding &b) { return b.member == field.member; });
            if (binding == std::end(Bindings))
                qFatal("the setting %s has no control", field.storedKey);
            found.push_back(binding);
        }
        return found;
    }();
    return bindings;
}

} // namespace

const FieldBinding &bindingOf(const Field &field)
{
    return *bindingsByField()[size_t(&field - settingsFields().data())];
}

} // namespace Tessaro
