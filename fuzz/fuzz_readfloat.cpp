// Reading fractional numbers with both separators.
#include "decimal.h"
#include "fuzzinput.h"

#include <cmath>

using namespace Tessaro;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *bytes, size_t size)
{
    const QString text = QString::fromUtf8(reinterpret_cast<const char *>(bytes), qsizetype(size));
    const auto period = readFloat(text, PeriodSeparator);
    const auto comma = readFloat(text, CommaSeparator);
    for (const auto *result : {&period, &comma}) {
        if (result->hasValue())
            FuzzInput::require(std::isfinite(result->value()), "a number read is finite");
        else
            FuzzInput::require(result->error() == invalidFloatMessage(text), "the message quotes the text");
    }
    // Without either separator the text reads the same under both.
    if (!text.contains(u'.') && !text.contains(u',')) {
        FuzzInput::require(period.hasValue() == comma.hasValue(), "separator-free text reads alike");
        if (period.hasValue())
            FuzzInput::require(period.value() == comma.value(), "separator-free text gives one value");
    }
    // The same number written with the other separator reads the same.
    if (period.hasValue() && !text.contains(u',')) {
        QString swapped = text;
        swapped.replace(u'.', u',');
        const auto back = readFloat(swapped, CommaSeparator);
        FuzzInput::require(back.hasValue() && back.value() == period.value(), "period and comma agree");
    }
    return 0;
}
