/*
 * Normalises a by-value copy of a record for display, leaving the caller's untouched, and returns
 * it with the separator applied.
 */
#include "shownsettings.h"

#include "ledcount.h"

namespace Tessaro {

ShownSettings settingsAsShown(Settings s, QChar previousSeparator)
{
    for (QString Settings::*field : NonEmptyNumberFields)
        s.*field = zeroIfEmpty(s.*field);
    const QChar separator = separatorInForce(s, previousSeparator);
    for (QString Settings::*field : ColourFields)
        s.*field = convertDecimalSeparators(s.*field, separator);
    // Otherwise the prefix is not recomputed from the word and LED total.
    if (s.UseMagicWord)
        s.Prefix = calculatePrefix(s.edMagicWord, ledTotal(s));
    return {s, separator};
}

} // namespace Tessaro
