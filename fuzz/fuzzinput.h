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
    s.rbClockwise = data.ConsumeBool();
    for (int *field : {&s.NrOfLEDsTop, &s.NrOfLEDsLeft, &s.NrOfLEDsRight, &s.NrOfLEDsBottomLeft,
                       &s.NrOfLEDsBottomPadding, &s.NrOfLEDsBottomRight})
        *field = count(data);
    for (QString *field :
         {&s.LEDBlockDepthColumns, &s.LEDBlockDepthRows, &s.CornerPaddingColumns, &s.CornerPaddingRows,
          &s.BorderMarginLeftRight, &s.BorderMargingTopBottom, &s.DeviceName, &s.OutputDevice,
          &s.OutputDeviceType, &s.OutputDeviceBaudrate, &s.Threadpriority, &s.Prefix, &s.edMagicWord, &s.Interval,
          &s.OpenDelay, &s.defineRed, &s.RedGamma, &s.RedAdjust, &s.RedBlacklevel, &s.defineBlue, &s.BlueGamma,
          &s.BlueAdjust, &s.BlueBlacklevel, &s.defineGreen, &s.GreenGamma, &s.GreenAdjust, &s.GreenBlacklevel}) {
        if (data.ConsumeBool())
            *field = text(data);
    }
    s.EnableDebugging = data.ConsumeBool();
    s.UseMagicWord = data.ConsumeBool();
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
