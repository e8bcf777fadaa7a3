#pragma once

#include "settings.h"

#include <fuzzer/FuzzedDataProvider.h>

#include <QString>

#include <cstdlib>
#include <cstdio>

namespace FuzzInput {

// Any text: usually short and close to what a field holds, sometimes any bytes at all.
inline QString text(FuzzedDataProvider &data)
{
    const std::string bytes = data.ConsumeRandomLengthString(300);
    return QString::fromUtf8(bytes.data(), qsizetype(bytes.size()));
}

// A count of LEDs: mostly small, so that each run is quick, and now and then anything the window
// allows.
inline int count(FuzzedDataProvider &data)
{
    const bool large = data.ConsumeIntegralInRange(0, 7) == 0;
    return data.ConsumeIntegralInRange(0, large ? 1000 : 12);
}

inline QChar separator(FuzzedDataProvider &data)
{
    return data.ConsumeBool() ? QChar(u',') : QChar(u'.');
}

inline Tessaro::Settings settings(FuzzedDataProvider &data)
{
    Tessaro::Settings s;
    s.clockwise = data.ConsumeBool();
    for (int *field : {&s.ledsTop, &s.ledsLeft, &s.ledsRight, &s.ledsBottomLeft,
                       &s.bottomCenterPadding, &s.ledsBottomRight})
        *field = count(data);
    for (QString *field :
         {&s.depthColumns, &s.depthRows, &s.cornerPaddingColumns, &s.cornerPaddingRows,
          &s.borderMarginLeftRight, &s.borderMarginTopBottom, &s.deviceName, &s.outputDevice,
          &s.deviceType, &s.baudrate, &s.threadPriority, &s.prefix, &s.magicWord, &s.interval,
          &s.openDelay, &s.redColour, &s.redGamma, &s.redAdjust, &s.redBlacklevel, &s.blueColour, &s.blueGamma,
          &s.blueAdjust, &s.blueBlacklevel, &s.greenColour, &s.greenGamma, &s.greenAdjust, &s.greenBlacklevel}) {
        if (data.ConsumeBool())
            *field = text(data);
    }
    s.debugging = data.ConsumeBool();
    s.useMagicWord = data.ConsumeBool();
    return s;
}

// A broken property is a finding: say which and stop, so that libFuzzer keeps the input.
inline void require(bool holds, const char *property)
{
    if (!holds) {
        std::fprintf(stderr, "property broken: %s\n", property);
        std::abort();
    }
}

} // namespace FuzzInput
