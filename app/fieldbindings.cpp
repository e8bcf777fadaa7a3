/*
 * Ties each settings field to the names of its controls and to the rule for what may be typed
 * there. The table below is matched to the field table by member pointer, once, on the first call
 * to bindingOf; from then on a binding is found by the field's place alone. A new field therefore
 * needs a row here before the first lookup.
 */
#include "fieldbindings.h"

#include <QtGlobal>

#include <algorithm>
#include <vector>

namespace Tessaro {

namespace {

// The second name is for a choice made with a pair of buttons, such as clockwise and
// counter-clockwise; it is nullptr for a field with one control. The order of the rows does not
// matter, and if a member stood in two rows, the first would count.
const FieldBinding Bindings[] = {
    {&Settings::clockwise, "clockwiseButton", "counterClockwiseButton", InputRule::Any},
    {&Settings::depthColumns, "depthColumnsEdit", nullptr, InputRule::Fraction},
    {&Settings::depthRows, "depthRowsEdit", nullptr, InputRule::Fraction},
    {&Settings::ledsTop, "ledsTopSpin", nullptr, InputRule::Any},
    {&Settings::ledsLeft, "ledsLeftSpin", nullptr, InputRule::Any},
    {&Settings::ledsRight, "ledsRightSpin", nullptr, InputRule::Any},
    {&Settings::ledsBottomLeft, "ledsBottomLeftSpin", nullptr, InputRule::Any},
    {&Settings::bottomCenterPadding, "bottomCenterPaddingSpin", nullptr, InputRule::Digits},
    {&Settings::ledsBottomRight, "ledsBottomRightSpin", nullptr, InputRule::Any},
    {&Settings::cornerPaddingColumns, "cornerPaddingColumnsEdit", nullptr, InputRule::Fraction},
    {&Settings::cornerPaddingRows, "cornerPaddingRowsEdit", nullptr, InputRule::Fraction},
    {&Settings::borderMarginLeftRight, "borderMarginLeftRightEdit", nullptr, InputRule::Fraction},
    {&Settings::borderMarginTopBottom, "borderMarginTopBottomEdit", nullptr, InputRule::Fraction},
    {&Settings::deviceName, "deviceNameEdit", nullptr, InputRule::Any},
    {&Settings::debugging, "debuggingCheck", nullptr, InputRule::Any},
    {&Settings::outputDevice, "outputDeviceCombo", nullptr, InputRule::Any},
    {&Settings::deviceType, "deviceTypeCombo", nullptr, InputRule::Any},
    {&Settings::baudrate, "baudrateCombo", nullptr, InputRule::Digits},
    {&Settings::threadPriority, "threadPriorityEdit", nullptr, InputRule::Digits},
    {&Settings::prefix, "prefixEdit", nullptr, InputRule::HexPairs},
    {&Settings::magicWord, "magicWordEdit", nullptr, InputRule::Any},
    {&Settings::useMagicWord, "useMagicWordCheck", nullptr, InputRule::Any},
    {&Settings::interval, "intervalEdit", nullptr, InputRule::Digits},
    {&Settings::openDelay, "openDelayEdit", nullptr, InputRule::Digits},
    {&Settings::redColour, "redColourEdit", nullptr, InputRule::HexDigits},
    {&Settings::redGamma, "redGammaEdit", nullptr, InputRule::Fraction},
    {&Settings::redAdjust, "redAdjustEdit", nullptr, InputRule::Fraction},
    {&Settings::redBlacklevel, "redBlacklevelEdit", nullptr, InputRule::Fraction},
    {&Settings::blueColour, "blueColourEdit", nullptr, InputRule::HexDigits},
    {&Settings::blueGamma, "blueGammaEdit", nullptr, InputRule::Fraction},
    {&Settings::blueAdjust, "blueAdjustEdit", nullptr, InputRule::Fraction},
    {&Settings::blueBlacklevel, "blueBlacklevelEdit", nullptr, InputRule::Fraction},
    {&Settings::greenColour, "greenColourEdit", nullptr, InputRule::HexDigits},
    {&Settings::greenGamma, "greenGammaEdit", nullptr, InputRule::Fraction},
    {&Settings::greenAdjust, "greenAdjustEdit", nullptr, InputRule::Fraction},
    {&Settings::greenBlacklevel, "greenBlacklevelEdit", nullptr, InputRule::Fraction},
    {&Settings::decimalSeparator, "periodButton", "commaButton", InputRule::Any},
    {&Settings::channelOrder, "channelOrderCombo", nullptr, InputRule::Any},
    {&Settings::startOffset, "startOffsetSpin", nullptr, InputRule::Any},
};

// The binding of each field, by its place in the field table; a field without one stops the
// program at its first start, never silently.
const std::vector<const FieldBinding *> &bindingsByField()
{
    // Built on the first call and kept until the program ends. The entries point into Bindings,
    // which lasts as long, so references handed out stay valid.
    static const std::vector<const FieldBinding *> bindings = [] {
        std::vector<const FieldBinding *> found;
        for (const Field &field : settingsFields()) {
            const auto binding = std::find_if(std::begin(Bindings), std::end(Bindings),
                                              [&](const FieldBinding &b) { return b.member == field.member; });
            if (binding == std::end(Bindings))
                qFatal("the setting %s has no control", field.storedKey);
            // Added in the order of the field table, so that entry i belongs to field i. Skipping
            // a field instead of stopping would shift the later ones: without an entry for field
            // 3, field 4 would be found at 3.
            found.push_back(binding);
        }
        return found;
    }();
    return bindings;
}

} // namespace

const FieldBinding &bindingOf(const Field &field)
{
    // The index is the distance of the field from the start of the table: the third field lies 2
    // further on and gets entry 2. The argument must therefore be an element of settingsFields()
    // itself; the address of a copy would give a meaningless index.
    return *bindingsByField()[size_t(&field - settingsFields().data())];
}

} // namespace Tessaro
