#pragma once

// For tests and fuzzers: the checker with its shortcut for Tessaro's own light blocks turned off,
// to hold its verdicts against those of the line-by-line reading.

#include "configcheck.h"

namespace Tessaro {

enum class LightReading : unsigned char {
    PlainFirst, // light blocks in the form Tessaro writes are read in one pass
    LineByLine, // every line is read the general way
};

CheckResult checkConfiguration(QByteArrayView text, LightReading lightReading);

} // namespace Tessaro
