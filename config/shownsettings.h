#pragma once

#include "decimal.h"
#include "settings.h"

namespace Tessaro {

struct ShownSettings
{
    Settings settings;
    QChar separator; // the decimal separator in force
};

// What the window shows once a stored record is loaded into it: emptied number fields read "0",
// the colour fields carry the separator in force, and a ticked "Use Magic Word" has computed the
// prefix from the loaded word and counts. previousSeparator stays in force when the record
// selects neither separator. The window reaches the same state through its change handlers,
// which call the same functions.
ShownSettings settingsAsShown(Settings stored, QChar previousSeparator = PeriodSeparator);

} // namespace Tessaro
