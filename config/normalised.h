#pragma once

#include "settings.h"

namespace Tessaro {

// The record as the window shows it once loaded: emptied number fields read "0", the colour
// calibration carries the separator in force, and a ticked "Use Magic Word" has computed the
// prefix from the word and the counts. The window and the command-line tool both start here.
Settings normalised(Settings settings);

} // namespace Tessaro
