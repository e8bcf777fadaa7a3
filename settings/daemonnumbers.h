#pragma once

#include <QByteArrayView>
#include <QVarLengthArray>

#include <array>
#include <cstdint>
#include <optional>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace Tessaro {

// How the Vantorix daemon reads the words and numbers of its configuration: C's sscanf in the C
// locale, with its traps (octal, 32-bit wrap, a float's precision). The reader of the file, its
// checker and everything that follows a picture through a file read numbers only this way.

// The daemon splits lines into words at any white space; a CR of a CRLF file is white space too.
// Inline: every character of a file passes through here when it is read or checked.
inline bool isBlank(char c)
{
    // One look-up rather than five comparisons.
    static constexpr auto blanks = [] {
        std::array<bool, 256> table{};
        for (const unsigned char blank : {' ', '\t', '\r', '\v', '\f'})
            table[blank] = true;
        return table;
    }();
    return blanks[static_cast<unsigned char>(c)];
}

#if defined(__SSE2__)
// Bit i set where byte i of the 32 from p is a blank; all 32 must be readable. The line feed is
// not a blank: lines are split at it first.
inline std::uint32_t blankBits32(const char *p)
{
    const auto blankBits16 = [](const char *from) {
        const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i *>(from));
        const __m128i fromTab = _mm_sub_epi8(bytes, _mm_set1_epi8('\t'));
        const __m128i tabToReturn = _mm_cmpeq_epi8(_mm_min_epu8(fromTab, _mm_set1_epi8(4)), fromTab); // 9 to 13
        const __m128i lineFeed = _mm_cmpeq_epi8(bytes, _mm_set1_epi8('\n'));
        const __m128i space = _mm_cmpeq_epi8(bytes, _mm_set1_epi8(' '));
        return std::uint32_t(_mm_movemask_epi8(_mm_or_si128(_mm_andnot_si128(lineFeed, tabToReturn), space)));
    };
    return blankBits16(p) | blankBits16(p + 16) << 16;
}
#endif

// The first word of a text, or an empty view.
inline QByteArrayView firstWord(QByteArrayView text)
{
    const char *begin = text.data();
    const char *end = begin + text.size();
    while (begin != end && isBlank(*begin))
        ++begin;
    const char *wordEnd = begin;
    while (wordEnd != end && !isBlank(*wordEnd))
        ++wordEnd;
    return QByteArrayView(begin, wordEnd - begin);
}

using Words = QVarLengthArray<QByteArrayView, 6>;
Words wordsOf(QByteArrayView text);

// What C's sscanf makes of the start of a word, and whether it took the whole word.
template <typename T> struct Reading
{
    T value{};
    qsizetype used = 0; // characters taken; 0 means the reader could not start
    bool whole = false;
    bool octal = false;   // %i read a leading 0 as an octal number
    bool wrapped = false; // a whole number kept only its low 32 bits
    long long wide = 0;   // a whole number as a 64-bit reading gives it, before the cut to 32 bits
};

// sscanf("%i") into an int.
Reading<long long> readWholeInAnyForm(QByteArrayView word);
inline Reading<long long> readWhole(QByteArrayView word)
{
    // The common case, a plain decimal that an int holds ("150", "1"), read here at once: every
    // colour line of a file has one.
    if (!word.isEmpty() && word.size() <= 9 && word.front() >= '1' && word.front() <= '9') {
        long long value = 0;
        qsizetype i = 0;
        for (; i < word.size() && word[i] >= '0' && word[i] <= '9'; ++i)
            value = value * 10 + (word[i] - '0');
        if (i == word.size()) {
            Reading<long long> r;
            r.value = value;
            r.wide = value;
            r.used = i;
            r.whole = true;
            return r;
        }
    }
    return readWholeInAnyForm(word);
}
// sscanf("%x") into an unsigned int.
Reading<std::uint32_t> readHex(QByteArrayView word);
// sscanf("%f") into a float, given as the double it is.
Reading<double> readFraction(QByteArrayView word);

// A yes/no word as the daemon reads it: 1 true on yes, or any whole number but 0.
bool readSwitch(QByteArrayView word);

// A colour's fraction as the daemon builds the colour: a comma read as a period; 0 when no
// number starts the word.
double colourFraction(QByteArrayView word);

// A scan range as the daemon reads it ("%f %f"): both ends, or nothing when either is missing.
struct ScanReading
{
    Reading<double> first;
    Reading<double> second;
    qsizetype secondStart = 0;
};
ScanReading readScanWords(QByteArrayView value);
std::optional<std::pair<double, double>> readScan(QByteArrayView value);

} // namespace Tessaro
