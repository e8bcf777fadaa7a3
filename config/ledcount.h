#pragma once

#include "settings.h"

#include <QString>

namespace Tessaro {

inline constexpr int ChannelsPerLED = 3;

// The LEDs of the layout in force: a file's own lights, else the fields' five sides.
int ledTotal(const Settings &settings);

// The LEDs of the layout's strip that take channels and light nothing (0 without a strip).
int darkLedTotal(const Settings &settings);

// The device channels the layout's LEDs take: three a LED for the fields' lights; for a file's
// own, every device channel a colour line names, once however many lines name it, and the
// channels of its strip's dark LEDs.
qsizetype channelsInUse(const Settings &settings);

// The Adalight-style header in front of every burst of colour data: the magic word's UTF-8
// bytes ("Ada" when empty), the LED count as high and low byte, and their checksum, as upper-case
// hex pairs separated by single spaces. The controllers read the count field as "LEDs minus one"
// and wait for 3 * (count + 1) bytes, so the header carries total - 1 (0 for no LEDs at all).
QString calculatePrefix(const QString &magicWord, int total);

} // namespace Tessaro
