#pragma once

#include "settings.h"

#include <fuzzer/FuzzedDataProvider.h>

#include <QString>

#include <cstdio>
#include <cstdlib>
#include <variant>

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

// Any record: every field of the settings table gets a value of its kind.
inline Tessaro::Settings settings(FuzzedDataProvider &data)
{
    Tessaro::Settings s;
    for (const Tessaro::Field &field : Tessaro::settingsFields()) {
        std::visit(
            [&](auto member) {
                using Value = std::remove_cvref_t<decltype(s.*member)>;
                if constexpr (std::is_same_v<Value, QString>) {
                    if (data.ConsumeBool())
                        s.*member = text(data);
                } else if constexpr (std::is_same_v<Value, int>) {
                    s.*member = count(data);
                } else if constexpr (std::is_same_v<Value, bool>) {
                    s.*member = data.ConsumeBool();
                } else {
                    s.*member = data.ConsumeBool() ? Tessaro::CommaSeparator : Tessaro::PeriodSeparator;
                }
            },
            field.member);
    }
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
