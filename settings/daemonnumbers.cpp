#include "daemonnumbers.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstring>
#include <limits>

namespace Tessaro {

namespace {

bool isDigitIn(char c, int base)
{
    if (base == 8)
        return c >= '0' && c <= '7';
    if (base == 10)
        return c >= '0' && c <= '9';
    return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
}

int digitValue(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    return (c | 0x20) - 'a' + 10;
}

// Digits from i in base, into a value that saturates rather than overflows.
qsizetype readDigits(QByteArrayView word, qsizetype i, int base, std::uint64_t &value, bool &overflow)
{
    for (; i < word.size() && isDigitIn(word[i], base); ++i) {
        std::uint64_t next = 0;
        overflow = overflow || __builtin_mul_overflow(value, std::uint64_t(base), &next) ||
                   __builtin_add_overflow(next, std::uint64_t(digitValue(word[i])), &next);
        value = overflow ? std::numeric_limits<std::uint64_t>::max() : next;
    }
    return i;
}

// sscanf("%f") in the C locale: the period is the decimal point; nan and inf are numbers.
// The common case of the scan ranges, "12.5" or "100": a whole mantissa of at most 15 digits
// divided by a power of ten is exact, or rounded once, as strtod rounds it.
std::optional<Reading<double>> readPlainDecimal(QByteArrayView word)
{
    static constexpr double powers[] = {1,   1e1, 1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                        1e8, 1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15};
    std::int64_t mantissa = 0;
    int digits = 0;
    int decimals = 0;
    bool point = false;
    qsizetype i = 0;
    for (; i < word.size(); ++i) {
        const char c = word[i];
        if (c >= '0' && c <= '9') {
            if (++digits > 15)
                return std::nullopt;
            mantissa = mantissa * 10 + (c - '0');
            decimals += point ? 1 : 0;
        } else if (c == '.' && !point) {
            point = true;
        } else {
            break;
        }
    }
    const bool ends = i == word.size() || isBlank(word[i]) || word[i] == ',';
    if (digits == 0 || !ends)
        return std::nullopt;
    Reading<double> r;
    r.value = double(mantissa) / powers[decimals];
    r.used = i;
    r.whole = i == word.size();
    return r;
}

// The daemon reads fractions into a float: what it compares is the float nearest the text.
Reading<double> asFloat(Reading<double> r)
{
    if (std::isfinite(r.value))
        r.value = double(float(r.value));
    return r;
}

} // namespace

Words wordsOf(QByteArrayView text)
{
    Words words;
    qsizetype i = 0;
    while (i < text.size()) {
        while (i < text.size() && isBlank(text[i]))
            ++i;
        const qsizetype start = i;
        while (i < text.size() && !isBlank(text[i]))
            ++i;
        if (i > start)
            words.push_back(text.sliced(start, i - start));
    }
    return words;
}


// sscanf("%i") into an int: sign, 0x hex, a leading 0 for octal. strtol holds a number past a
// long at the long's bound, and the daemon then keeps the low 32 bits: 4294967296 is 0,
// 2147483648 is negative, and anything past the 64-bit range is -1.
Reading<long long> readWholeInAnyForm(QByteArrayView word)
{
    Reading<long long> r;
    qsizetype i = 0;
    bool negative = false;
    if (i < word.size() && (word[i] == '+' || word[i] == '-'))
        negative = word[i++] == '-';
    int base = 10;
    qsizetype digitsFrom = i;
    if (i + 1 < word.size() && word[i] == '0' && (word[i + 1] == 'x' || word[i + 1] == 'X') &&
        i + 2 < word.size() && isDigitIn(word[i + 2], 16)) {
        base = 16;
        digitsFrom = i + 2;
    } else if (i < word.size() && word[i] == '0') {
        base = 8;
    }
    std::uint64_t magnitude = 0;
    bool overflow = false;
    const qsizetype end = readDigits(word, digitsFrom, base, magnitude, overflow);
    if (end == digitsFrom)
        return r;
    constexpr std::uint64_t LongMax = std::uint64_t(std::numeric_limits<long long>::max());
    long long asLong = 0;
    if (negative)
        asLong = overflow || magnitude > LongMax + 1 ? std::numeric_limits<long long>::min()
                                                     : static_cast<long long>(0 - magnitude);
    else
        asLong = overflow || magnitude > LongMax ? std::numeric_limits<long long>::max()
                                                 : static_cast<long long>(magnitude);
    r.wide = asLong;
    r.value = static_cast<std::int32_t>(static_cast<std::uint32_t>(asLong));
    r.wrapped = r.value != asLong;
    r.used = end;
    r.whole = end == word.size();
    r.octal = base == 8 && end - digitsFrom > 1;
    return r;
}

// sscanf("%x") into an unsigned int: optional sign and 0x; "-1" is FFFFFFFF.
Reading<std::uint32_t> readHex(QByteArrayView word)
{
    Reading<std::uint32_t> r;
    qsizetype i = 0;
    bool negative = false;
    if (i < word.size() && (word[i] == '+' || word[i] == '-'))
        negative = word[i++] == '-';
    if (i + 2 < word.size() && word[i] == '0' && (word[i + 1] == 'x' || word[i + 1] == 'X') &&
        isDigitIn(word[i + 2], 16))
        i += 2;
    std::uint64_t value = 0;
    bool overflow = false;
    const qsizetype end = readDigits(word, i, 16, value, overflow);
    if (end == i)
        return r;
    if (overflow || value > 0xFFFFFFFFu)
        value = 0xFFFFFFFFu;
    r.value = std::uint32_t(negative ? (0u - std::uint32_t(value)) : std::uint32_t(value));
    r.used = end;
    r.whole = end == word.size();
    return r;
}

Reading<double> readFraction(QByteArrayView word)
{
    if (const auto plain = readPlainDecimal(word))
        return asFloat(*plain);
    Reading<double> r;
    qsizetype i = 0;
    bool negative = false;
    if (i < word.size() && (word[i] == '+' || word[i] == '-'))
        negative = word[i++] == '-';
    const char *first = word.data() + i;
    const char *last = word.data() + word.size();
    // glibc takes "nan" and stops before a "(...)" after it.
    if (last - first >= 3 && (first[0] | 0x20) == 'n' && (first[1] | 0x20) == 'a' &&
        (first[2] | 0x20) == 'n') {
        r.value = std::numeric_limits<double>::quiet_NaN();
        r.used = i + 3;
        r.whole = r.used == word.size();
        return r;
    }
    double value = 0;
    std::from_chars_result result{};
    if (last - first >= 2 && first[0] == '0' && (first[1] == 'x' || first[1] == 'X')) {
        result = std::from_chars(first + 2, last, value, std::chars_format::hex);
        if (result.ptr == first + 2)
            return r; // "0x" alone: glibc reads no number at all
    } else {
        result = std::from_chars(first, last, value, std::chars_format::general);
    }
    if (result.ptr == first)
        return r;
    if (result.ec == std::errc::result_out_of_range) {
        // Too small is 0, too large infinity: the exponent's sign says which.
        const QByteArrayView read(first, result.ptr - first);
        const qsizetype exponent = std::max(read.lastIndexOf('e'), read.lastIndexOf('p')) >= 0
                                       ? std::max(read.lastIndexOf('e'), read.lastIndexOf('p'))
                                       : std::max(read.lastIndexOf('E'), read.lastIndexOf('P'));
        const bool tiny = exponent >= 0 && exponent + 1 < read.size() && read[exponent + 1] == '-';
        value = tiny ? 0.0 : std::numeric_limits<double>::infinity();
    }
    // glibc takes an exponent mark even without digits after it ("1e", "1e+" are 1).
    const char *end = result.ptr;
    if (end < last && (*end == 'e' || *end == 'E') && result.ptr > first + 0) {
        ++end;
        if (end < last && (*end == '+' || *end == '-'))
            ++end;
    }
    r.value = negative ? -value : value;
    r.used = end - word.data();
    r.whole = r.used == word.size();
    // Past a float's range is infinity, as glibc makes it.
    if (std::isfinite(r.value) && std::fabs(r.value) > double(std::numeric_limits<float>::max()))
        r.value = std::copysign(std::numeric_limits<double>::infinity(), r.value);
    return asFloat(r);
}

bool readSwitch(QByteArrayView word)
{
    if (word == "true" || word == "on" || word == "yes")
        return true;
    const Reading<long long> number = readWhole(word);
    return number.used > 0 && number.value != 0;
}

double colourFraction(QByteArrayView word)
{
    if (!word.contains(','))
        return readFraction(word).value;
    QByteArray used = word.toByteArray();
    used.replace(',', '.');
    return readFraction(used).value;
}

ScanReading readScanWords(QByteArrayView value)
{
    ScanReading r;
    r.first = readFraction(value);
    r.secondStart = r.first.used;
    if (r.first.used > 0) {
        while (r.secondStart < value.size() && isBlank(value[r.secondStart]))
            ++r.secondStart;
        r.second = readFraction(value.sliced(r.secondStart));
    }
    return r;
}

std::optional<std::pair<double, double>> readScan(QByteArrayView value)
{
    const ScanReading r = readScanWords(value);
    if (r.first.used == 0 || r.second.used == 0)
        return std::nullopt;
    return std::pair{r.first.value, r.second.value};
}

} // namespace Tessaro
