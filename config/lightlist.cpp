#include "lightlist.h"

#include "segments.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstring>
#include <limits>

namespace Tessaro {

qsizetype LightEntry::writeName(char *text) const
{
    constexpr size_t room = 64;
    const char *word = placeWord(place);
    const size_t sideLength = std::min(std::strlen(word), room - 24);
    std::memcpy(text, word, sideLength);
    return std::to_chars(text + sideLength, text + room, number).ptr - text;
}

QString LightEntry::name() const
{
    char text[64];
    return QString::fromLatin1(text, writeName(text));
}

// Rounds the exact ten times the value to a whole number of tenths, half to even: the product
// in double precision rounded by the processor's own conversion (which rounds half to even), except
// where the product lands on a half the exact product is not on: there the product's rounding
// error, which fma gives exactly, says which way the exact product lies. A whole number of tenths
// divided by ten in double precision is the double nearest the tenths (tenthsValue). Past 1e15,
// where no scan value comes, long double arithmetic does it.
double roundToTenth(double value)
{
    const double product = value * 10.0;
    if (!(std::fabs(product) < 1e15)) {
        const auto rounded = static_cast<double>(std::rintl(static_cast<long double>(value) * 10.0L) / 10.0L);
        return rounded == 0.0 ? 0.0 : rounded;
    }
    long long tenths = std::llrint(product);
    const double rest = product - double(tenths);
    if (rest == 0.5 || rest == -0.5) {
        const double error = std::fma(value, 10.0, -product);
        if (error != 0)
            tenths = static_cast<long long>(error > 0 ? product + 0.5 : product - 0.5);
    }
    return tenthsValue(tenths);
}

Expected<LightList> buildLightList(const Settings &settings)
{
    const auto ring = standardRing(settings);
    if (!ring)
        return Failure{ring.error()};
    return lightsOf(*ring);
}

} // namespace Tessaro
