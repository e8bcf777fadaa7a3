/*
 * Tidies each text field of a settings record, then computes the prefix where the magic word is
 * on.
 */
#include "normalised.h"

#include "decimal.h"
#include "ledcount.h"

namespace Tessaro {

Settings normalised(Settings s)
{
    for (const Field &field : settingsFields()) {
        const auto *text = std::get_if<QString Settings::*>(&field.member);
        if (!text)
            continue;
        s.**text = fieldText(field, s.**text);
        if (field.colourCalibration)
            s.**text = convertDecimalSeparators(s.**text, s.decimalSeparator);
    }
    // Runs after the loop, so ledTotal sees the rewritten fields.
    if (s.useMagicWord)
        s.prefix = calculatePrefix(s.magicWord, ledTotal(s));
    return s;
}

} // namespace Tessaro
