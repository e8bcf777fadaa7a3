#include "configcheck.h"
#include "configcheck_p.h"

#include <QHash>
#include <QSet>
#include <QVarLengthArray>
#include <QtEndian>

#include <algorithm>
#include <array>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <memory>
#include <optional>

namespace Tessaro {

namespace {

using Severity = Finding::Severity;

enum class Section : unsigned char { None, Global, Device, Color, Light };

const char *sectionName(Section section)
{
    switch (section) {
    case Section::Global:
        return "global";
    case Section::Device:
        return "device";
    case Section::Color:
        return "color";
    case Section::Light:
        return "light";
    case Section::None:
        break;
    }
    return "";
}

// Word comparisons run for every line of the largest files: lengths first, no strlen.
template <size_t N>
bool is(QByteArrayView word, const char (&name)[N])
{
    return word.size() == qsizetype(N - 1) && std::memcmp(word.data(), name, N - 1) == 0;
}

template <size_t... N>
bool isOneOf(QByteArrayView word, const char (&...names)[N])
{
    return (is(word, names) || ...);
}

// Names are short: a plain loop beats a call to memcmp.
bool sameWord(QByteArrayView a, QByteArrayView b)
{
    if (a.size() != b.size())
        return false;
    for (qsizetype i = 0; i < a.size(); ++i) {
        if (a[i] != b[i])
            return false;
    }
    return true;
}

std::optional<Section> sectionOfHeader(QByteArrayView word)
{
    if (word.isEmpty() || word.front() != '[')
        return std::nullopt;
    if (is(word, "[light]"))
        return Section::Light;
    if (is(word, "[global]"))
        return Section::Global;
    if (is(word, "[device]"))
        return Section::Device;
    if (is(word, "[color]"))
        return Section::Color;
    return std::nullopt;
}

bool isKnownKey(Section section, QByteArrayView key)
{
    switch (section) {
    case Section::Global:
        return isOneOf(key, "interface", "port");
    case Section::Device:
        return isOneOf(key, "name", "type", "output", "channels", "rate", "interval", "delayafteropen", "period",
                       "precision", "threadpriority", "prefix", "postfix", "debug", "allowsync", "bits", "max");
    case Section::Color:
        return isOneOf(key, "name", "rgb", "gamma", "adjust", "blacklevel");
    case Section::Light:
        return isOneOf(key, "color", "hscan", "vscan", "name"); // most frequent first
    case Section::None:
        break;
    }
    return false;
}

// The daemon splits lines into words at any white space; a CR of a CRLF file is white space too.
bool isBlank(char c)
{
    return c == ' ' || c == '\t' || c == '\r' || c == '\v' || c == '\f';
}

// The first word of a text, or an empty view.
QByteArrayView firstWord(QByteArrayView text)
{
    qsizetype i = 0;
    while (i < text.size() && isBlank(text[i]))
        ++i;
    qsizetype end = i;
    while (end < text.size() && !isBlank(text[end]))
        ++end;
    return text.sliced(i, end - i);
}

using Words = QVarLengthArray<QByteArrayView, 6>;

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

// What C's sscanf makes of the start of a word, and whether it took the whole word.
template <typename T>
struct Reading
{
    T value{};
    qsizetype used = 0; // characters taken; 0 means the reader could not start
    bool whole = false;
    bool octal = false; // %i read a leading 0 as an octal number
};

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
        overflow = overflow || __builtin_mul_overflow(value, std::uint64_t(base), &next)
            || __builtin_add_overflow(next, std::uint64_t(digitValue(word[i])), &next);
        value = overflow ? std::numeric_limits<std::uint64_t>::max() : next;
    }
    return i;
}

// sscanf("%i") into an int: sign, 0x hex, a leading 0 for octal. A number past what an int holds
// is held at the int's bound (strtol, then the narrowing the daemon does).
Reading<long long> readWhole(QByteArrayView word)
{
    Reading<long long> r;
    // The common case, a plain decimal that an int holds ("150", "1"): read at once.
    if (!word.isEmpty() && word.size() <= 9 && word.front() >= '1' && word.front() <= '9') {
        long long value = 0;
        qsizetype i = 0;
        for (; i < word.size() && word[i] >= '0' && word[i] <= '9'; ++i)
            value = value * 10 + (word[i] - '0');
        if (i == word.size()) {
            r.value = value;
            r.used = i;
            r.whole = true;
            return r;
        }
    }
    qsizetype i = 0;
    bool negative = false;
    if (i < word.size() && (word[i] == '+' || word[i] == '-'))
        negative = word[i++] == '-';
    int base = 10;
    qsizetype digitsFrom = i;
    if (i + 1 < word.size() && word[i] == '0' && (word[i + 1] == 'x' || word[i + 1] == 'X')
        && i + 2 < word.size() && isDigitIn(word[i + 2], 16)) {
        base = 16;
        digitsFrom = i + 2;
    } else if (i < word.size() && word[i] == '0') {
        base = 8;
    }
    std::uint64_t value = 0;
    bool overflow = false;
    const qsizetype end = readDigits(word, digitsFrom, base, value, overflow);
    if (end == digitsFrom)
        return r;
    const long long bound = negative ? -(1LL << 31) : (1LL << 31) - 1;
    const auto magnitude = static_cast<long double>(value);
    r.value = overflow || magnitude > (negative ? 2147483648.0L : 2147483647.0L)
        ? bound
        : (negative ? -static_cast<long long>(value) : static_cast<long long>(value));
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
    if (i + 2 < word.size() && word[i] == '0' && (word[i + 1] == 'x' || word[i + 1] == 'X')
        && isDigitIn(word[i + 2], 16))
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

// sscanf("%f") in the C locale: the period is the decimal point; nan and inf are numbers.
// The common case of the scan ranges, "12.5" or "100": a whole mantissa of at most 15 digits
// divided by a power of ten is exact, or rounded once, as strtod rounds it.
std::optional<Reading<double>> readPlainDecimal(QByteArrayView word)
{
    static constexpr double powers[] = {1, 1e1, 1e2, 1e3, 1e4, 1e5, 1e6, 1e7, 1e8, 1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15};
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

Reading<double> readFraction(QByteArrayView word)
{
    if (const auto plain = readPlainDecimal(word))
        return *plain;
    Reading<double> r;
    qsizetype i = 0;
    bool negative = false;
    if (i < word.size() && (word[i] == '+' || word[i] == '-'))
        negative = word[i++] == '-';
    const char *first = word.data() + i;
    const char *last = word.data() + word.size();
    double value = 0;
    std::from_chars_result result{};
    if (last - first > 2 && first[0] == '0' && (first[1] == 'x' || first[1] == 'X')) {
        result = std::from_chars(first + 2, last, value, std::chars_format::hex);
        if (result.ec != std::errc() && result.ec != std::errc::result_out_of_range) {
            value = 0; // "0x" alone reads as 0
            result.ptr = first + 1;
            result.ec = std::errc();
        }
    } else {
        result = std::from_chars(first, last, value, std::chars_format::general);
    }
    if (result.ptr == first)
        return r;
    if (result.ec == std::errc::result_out_of_range)
        value = std::fabs(value) < 1 ? 0.0 : std::numeric_limits<double>::infinity();
    r.value = negative ? -value : value;
    r.used = result.ptr - word.data();
    r.whole = r.used == word.size();
    return r;
}

QString quoted(QByteArrayView text)
{
    QString shown = QString::fromUtf8(text);
    if (shown.size() > 60)
        shown = shown.left(60) + QChar(0x2026);
    return u'"' + shown + u'"';
}

QString number(double value)
{
    return QString::number(value, 'g', 15);
}

struct Entry
{
    QByteArrayView value; // into the text being checked
    int line = 0;
};

// The keys of one block and the lines they stand on; a block has a handful, so a short list
// beats a hash.
class Keys
{
public:
    bool contains(QByteArrayView key) const { return find(key) != nullptr; }
    Entry value(QByteArrayView key) const
    {
        const Entry *entry = find(key);
        return entry ? *entry : Entry{};
    }
    void insert(QByteArrayView key, Entry entry)
    {
        if (Entry *known = find(key))
            *known = entry;
        else
            m_items.append({key, entry});
    }
    auto begin() const { return m_items.cbegin(); }
    auto end() const { return m_items.cend(); }

private:
    const Entry *find(QByteArrayView key) const
    {
        for (const auto &[name, entry] : m_items) {
            if (sameWord(name, key))
                return &entry;
        }
        return nullptr;
    }
    Entry *find(QByteArrayView key) { return const_cast<Entry *>(std::as_const(*this).find(key)); }

    QVarLengthArray<std::pair<QByteArrayView, Entry>, 3> m_items;
};

// A [light] color line of three words as the first phase read it.
struct ColorUse
{
    Entry line;
    QByteArrayView colour;
    QByteArrayView device;
    long long channel = 0;
};

struct Block
{
    // Made in place, field by field: value-initialising a block would clear all its room first,
    // once for every LED of the strip.
    Block() = default;
    Block(Section section, int line) : section(section), line(line) {}

    Section section = Section::None;
    int line = 0;
    Keys keys;                // the entry the daemon uses
    QByteArrayView firstName; // the first word of its name line
    long long channels = 0;   // a device's, as the daemon reads the first channels line

    QByteArrayView name() const { return firstName; }
};

const QSet<QByteArray> &serialTypes()
{
    static const QSet<QByteArray> types = {"momo", "atmo", "karate", "sedu", "ltbl", "dioder", "ambioder"};
    return types;
}

bool isSerialRate(long long rate)
{
    static constexpr long long rates[] = {50,      75,      110,     134,     150,     200,     300,     600,
                                          1200,    1800,    2400,    4800,    9600,    19200,   38400,   57600,
                                          115200,  230400,  460800,  500000,  576000,  921600,  1000000, 1152000,
                                          1500000, 2000000, 2500000, 3000000, 3500000, 4000000};
    return std::find(std::begin(rates), std::end(rates), rate) != std::end(rates);
}

// The keys each device type reads; the others are accepted and ignored.
QSet<QByteArray> keysUsedBy(const QByteArray &type)
{
    QSet<QByteArray> popen = {"name", "type", "output", "channels", "interval", "debug", "delayafteropen",
                              "threadpriority", "allowsync"};
    if (type == "popen")
        return popen;
    if (type == "momo")
        return popen + QSet<QByteArray>{"rate", "prefix", "postfix", "bits", "max"};
    if (type == "ambioder")
        return popen + QSet<QByteArray>{"rate", "precision"};
    if (serialTypes().contains(type))
        return popen + QSet<QByteArray>{"rate"};
    if (type == "lpd8806" || type == "ws2801")
        return {"name", "type", "output", "channels", "interval", "rate", "debug", "threadpriority", "allowsync"};
    return {};
}

QList<QByteArray> requiredBy(const QByteArray &type)
{
    if (type == "popen")
        return {"name", "output", "channels", "interval"};
    if (type == "ambioder")
        return {"name", "output", "channels", "rate", "interval", "precision"};
    return {"name", "output", "channels", "rate", "interval"};
}

bool needsOptionalLibrary(const QByteArray &type)
{
    return type == "sound" || type == "ibelight" || type == "lightpack" || type == "ola";
}

bool isKnownType(const QByteArray &type)
{
    return type == "popen" || type == "momo" || type == "ambioder" || type == "lpd8806" || type == "ws2801"
        || serialTypes().contains(type);
}

// The room a plain light line has: a line of a light block is read eight bytes at a time only
// while this many bytes of the file are left from its start.
constexpr qsizetype PlainLineRoom = 64;

// Tessaro's own light blocks are read eight bytes at a time (see readPlainLights): the lengths of
// names and numbers change from line to line, and a loop over their bytes would guess wrong at
// nearly every end.
namespace Bytes {

constexpr std::uint64_t every(std::uint8_t byte)
{
    return 0x0101010101010101ull * byte;
}

// The eight bytes from p, the first in the lowest.
std::uint64_t eightAt(const char *p)
{
    return qFromLittleEndian<std::uint64_t>(p);
}

// Which of the first bytes up to the first marked one: 8 when none is marked.
int firstMarked(std::uint64_t marks)
{
    return std::countr_zero(marks) / 8;
}

// Byte index (0 to 8) of eight; 0 past the last.
std::uint8_t byteOf(std::uint64_t bytes, int index)
{
    return index < 8 ? std::uint8_t(bytes >> (8 * index)) : 0;
}

// The high bit of each byte that is not a digit; exact for every byte.
std::uint64_t nonDigits(std::uint64_t bytes)
{
    const std::uint64_t t = bytes ^ every('0');
    return (((t & every(0x7F)) + every(0x76)) | t) & every(0x80);
}

// The high bit of the first byte below 0x21: a blank, a line end or another control character.
// Bytes after the first marked one may be marked wrongly.
std::uint64_t controlsOrBlanks(std::uint64_t bytes)
{
    return (bytes - every(0x21)) & ~bytes & every(0x80);
}

// Eight characters as eightAt reads them.
constexpr std::uint64_t asEight(const char (&text)[9])
{
    std::uint64_t bytes = 0;
    for (int i = 7; i >= 0; --i)
        bytes = bytes << 8 | std::uint8_t(text[i]);
    return bytes;
}

// A mask of the first count (0 to 8) bytes.
constexpr std::uint64_t firstBytes(int count)
{
    return count == 0 ? 0 : ~0ull >> (64 - 8 * count);
}

// The masks of the first 0 to 16 bytes in two words of eight.
constexpr auto MasksOf16 = [] {
    std::array<std::array<std::uint64_t, 2>, 17> masks{};
    for (int size = 0; size <= 16; ++size)
        masks[size] = {firstBytes(std::min(size, 8)), firstBytes(std::max(size - 8, 0))};
    return masks;
}();

// The value of the first count (1 to 4) bytes, all digits.
std::uint32_t smallDigitsValue(std::uint64_t bytes, int count)
{
    auto digits = std::uint32_t((bytes - every('0')) << (8 * (4 - count))); // leading zeros in front
    digits = (digits * 10 + (digits >> 8)) & 0x00FF00FF;
    return (digits * 100 + (digits >> 16)) & 0x3FFF;
}

// The value of the first count (1 to 8) bytes, all digits.
std::uint32_t digitsValue(std::uint64_t bytes, int count)
{
    std::uint64_t digits = (bytes - every('0')) << (8 * (8 - count)); // leading zeros in front
    digits = ((digits & every(0x0F)) * 2561) >> 8;
    digits = ((digits & 0x00FF00FF00FF00FFull) * 6553601) >> 16;
    return std::uint32_t(((digits & 0x0000FFFF0000FFFFull) * 42949672960001ull) >> 32);
}

// A word and the blank after it, after a prefix ("color red "), to be found at the start of a
// text with two masked comparisons.
class LeadingWord
{
public:
    LeadingWord(QByteArrayView prefix, QByteArrayView word)
        : m_word(word), m_prefix(prefix), m_size(prefix.size() + word.size() + 1)
    {
        const qsizetype size = m_size;
        if (size > qsizetype(sizeof m_bytes))
            return;
        char bytes[sizeof m_bytes] = {};
        char mask[sizeof m_bytes] = {};
        std::copy(prefix.begin(), prefix.end(), bytes);
        std::copy(word.begin(), word.end(), bytes + prefix.size());
        bytes[size - 1] = ' ';
        std::memset(mask, 0xFF, size_t(size));
        std::memcpy(m_bytes, bytes, sizeof bytes);
        std::memcpy(m_mask, mask, sizeof mask);
        m_fits = true;
    }

    QByteArrayView word() const { return m_word; }
    qsizetype size() const { return m_size; }
    bool fits() const { return m_fits; }

    // Whether the text from p starts with the prefix, the word and a blank: for a word that fits,
    // with 16 bytes from p there to read.
    bool startsFittingText(const char *p) const
    {
        return (((eightAt(p) ^ m_bytes[0]) & m_mask[0]) | ((eightAt(p + 8) ^ m_bytes[1]) & m_mask[1])) == 0;
    }

    // Whether the text from p, of which room bytes are there to read, starts with the prefix,
    // the word and a blank.
    bool startsText(const char *p, qsizetype room) const
    {
        if (m_fits && room >= 16)
            return startsFittingText(p);
        return size() <= room && p[size() - 1] == ' ' && std::equal(m_prefix.begin(), m_prefix.end(), p)
            && std::equal(m_word.begin(), m_word.end(), p + m_prefix.size());
    }

private:
    QByteArrayView m_word;
    QByteArrayView m_prefix;
    qsizetype m_size;
    std::uint64_t m_bytes[2] = {};
    std::uint64_t m_mask[2] = {};
    bool m_fits = false;
};

} // namespace Bytes

// The names of the lights and the line of each, for finding the ones given twice: open
// addressing over a cheap hash, since a strip has thousands of lights and this runs at every edit.
// The table holds only a part of each hash and where the name is in the list, eight bytes a
// slot, so that it stays in the processor's cache; it is kept at most half full.
class NameSet
{
public:
    explicit NameSet(size_t expected)
    {
        size_t size = 16;
        while (size < expected * 2)
            size *= 2;
        m_slots.resize(size);
        m_names.reserve(expected);
    }

    // Adds a name; gives the line it was first seen on when it is there already, else 0.
    int insert(QByteArrayView name, int line) { return insert(name, hashOf(name), line); }
    int insert(QByteArrayView name, std::uint64_t hash, int line)
    {
        Slot &slot = m_slots[slotOf(name, hash)];
        if (slot.index != 0)
            return m_names[slot.index - 1].line;
        m_names.push_back({name, line});
        slot = {std::uint32_t(hash >> 32), std::uint32_t(m_names.size())};
        if (m_names.size() * 2 > m_slots.size())
            grow();
        return 0;
    }

    // The hash of a name, made eight bytes at a time, the last ones filled up with zeros; the
    // reader of light blocks makes it from the bytes it has at hand.
    class Hash
    {
    public:
        void add(std::uint64_t eightBytes)
        {
            m_hash = (m_hash ^ eightBytes) * 0xBF58476D1CE4E5B9ull;
            m_hash ^= m_hash >> 31;
        }
        std::uint64_t of(qsizetype size) const
        {
            const std::uint64_t hash = (m_hash ^ std::uint64_t(size)) * 0x94D049BB133111EBull;
            return hash ^ (hash >> 29);
        }

    private:
        std::uint64_t m_hash = 0x9E3779B97F4A7C15ull;
    };

    static std::uint64_t hashOf(QByteArrayView name)
    {
        Hash hash;
        qsizetype i = 0;
        for (; i + 8 <= name.size(); i += 8)
            hash.add(Bytes::eightAt(name.data() + i));
        if (i < name.size()) {
            std::uint64_t tail = 0;
            for (qsizetype shift = 0; i < name.size(); ++i, shift += 8)
                tail |= std::uint64_t(std::uint8_t(name[i])) << shift;
            hash.add(tail);
        }
        return hash.of(name.size());
    }

private:
    struct Slot
    {
        std::uint32_t hash = 0;
        std::uint32_t index = 0; // in m_names, from 1; 0: free
    };
    struct Name
    {
        QByteArrayView name;
        int line = 0;
    };

    // The slot that holds the name, or the free one where it goes.
    size_t slotOf(QByteArrayView name, std::uint64_t hash) const
    {
        const size_t mask = m_slots.size() - 1;
        for (size_t i = hash & mask;; i = (i + 1) & mask) {
            const Slot &slot = m_slots[i];
            if (slot.index == 0
                || (slot.hash == std::uint32_t(hash >> 32) && sameWord(m_names[slot.index - 1].name, name)))
                return i;
        }
    }

    void grow()
    {
        m_slots.assign(m_slots.size() * 2, Slot{});
        for (size_t i = 0; i < m_names.size(); ++i) {
            const std::uint64_t hash = hashOf(m_names[i].name);
            m_slots[slotOf(m_names[i].name, hash)] = {std::uint32_t(hash >> 32), std::uint32_t(i + 1)};
        }
    }

    std::vector<Slot> m_slots;
    std::vector<Name> m_names;
};

class Checker
{
public:
    explicit Checker(LightReading lightReading) : m_lightReading(lightReading) {}
    CheckResult run(QByteArrayView text);

private:
    void add(Severity severity, int line, QString message, QByteArrayView key = {}, const QByteArray &block = {})
    {
        Finding finding;
        finding.line = line;
        finding.severity = severity;
        finding.message = std::move(message);
        finding.key = key.toByteArray();
        finding.block = block;
        (severity == Severity::Error ? m_result.errors : m_result.warnings)++;
        m_result.findings.push_back(std::move(finding));
    }
    void error(int line, QByteArrayView key, const QString &message) { add(Severity::Error, line, message, key); }
    void warning(int line, QByteArrayView key, const QString &message) { add(Severity::Warning, line, message, key); }

    void checkLine(int line, QByteArrayView key, QByteArrayView value);
    void checkGlobal(int line, QByteArrayView key, QByteArrayView value);
    void checkDevice(int line, QByteArrayView key, QByteArrayView value);
    void checkColor(int line, QByteArrayView key, QByteArrayView value);
    void checkLight(int line, QByteArrayView key, QByteArrayView value);
    std::optional<long long> wholeNumber(int line, QByteArrayView key, QByteArrayView value);
    void hexBytes(int line, QByteArrayView key, QByteArrayView value);
    void colourFraction(int line, QByteArrayView key, QByteArrayView value, double low, double high);
    void scanRange(int line, QByteArrayView key, QByteArrayView value);
    void firstWordOnly(int line, QByteArrayView key, QByteArrayView value, const char *what);

    void placeFindings();
    void build();
    void buildColors();
    void buildDevices();
    void buildLights();
    void buildError(int line, const QString &message, QByteArrayView key = {}, const QByteArray &block = {});

    void startBlock(Section section, int line);
    void noteLightKey(int line, QByteArrayView key, QByteArrayView value);
    void nameLight(QByteArrayView name, std::uint64_t hash, int line);
    void givenTwice(int line, QByteArrayView key, int firstLine);
    void finishLight();
    std::optional<long long> channelsOfDevice(QByteArrayView device) const;
    bool isColour(QByteArrayView colour) const;
    void checkColorUse(const ColorUse &use, QByteArrayView light, bool final);

    qsizetype readPlainLights(QByteArrayView text, qsizetype at, int &lineNumber);
    const char *plainName(const char *p, const char *end, int line);
    const char *plainColorUse(const char *p);
    const char *plainScan(const char *p, int key, int line);
    void learnColoursAndDevices();

    // Where each block starts: what the window needs to name the field behind a finding.
    struct Header
    {
        int line;
        Section section;
        int block;           // index in m_blocks, or -1 for [global] and [light]
        QByteArrayView name; // a light's name
    };

    const LightReading m_lightReading;
    CheckResult m_result;
    // Devices and colours are few and kept whole. Lights are many: each is checked as it is
    // read, and only what cannot be judged yet (a colour line naming a device defined further
    // down, say) is kept for the build.
    std::vector<Block> m_blocks;
    Block m_global;
    Block m_light;
    std::array<int, 3> m_lightKeyLines{}; // where the current light's name, hscan and vscan stand
    Block *m_current = nullptr;
    std::vector<Header> m_headers;
    std::unique_ptr<NameSet> m_lightNames;
    bool m_anyLight = false;
    std::vector<std::pair<ColorUse, QByteArrayView>> m_pendingColorUses; // with the light's name
    std::vector<int> m_lightsWithoutName;
    bool m_buildFailed = false;
    bool m_lineErrors = false;

    // The colour names and the devices' channels that light blocks are read against, as they
    // stand after the first m_learntBlocks blocks.
    size_t m_learntBlocks = size_t(-1);
    std::vector<Bytes::LeadingWord> m_colourLines; // "color red "
    const Bytes::LeadingWord *m_nextColourLine = nullptr;
    bool m_coloursFit = false; // every colour line and the first device fit in 16 bytes
    struct PlainDevice
    {
        Bytes::LeadingWord name; // "AmbiLight "
        long long channels = 0;
        int channelDigits = 0; // of channels: a channel with fewer is within them
    };
    std::vector<PlainDevice> m_devices;
    // The last hscan and vscan line read plainly, for the same line in the next light.
    struct ScanLine
    {
        const char *start = nullptr;
        qsizetype size = 0; // with its line end; 0 for none, or one too long
    };
    std::array<ScanLine, 3> m_lastScanLines{};
};

std::optional<long long> Checker::wholeNumber(int line, QByteArrayView key, QByteArrayView value)
{
    const QByteArrayView word = firstWord(value);
    const Reading<long long> r = readWhole(word);
    if (r.used == 0) {
        error(line, key,
              QStringLiteral("%1 %2: not a whole number; the daemon will not start (wrong value %3 for key %1)")
                  .arg(QString::fromUtf8(key), quoted(value), QString::fromUtf8(value)));
        return std::nullopt;
    }
    if (r.octal)
        warning(line, key,
                QStringLiteral("%1 %2: a leading 0 makes the daemon read an octal number, %3; write it without "
                               "the leading zeros")
                    .arg(QString::fromUtf8(key), quoted(word))
                    .arg(r.value));
    else if (!r.whole)
        warning(line, key,
                QStringLiteral("%1 %2: the daemon reads only the whole number at its start, %3")
                    .arg(QString::fromUtf8(key), quoted(word))
                    .arg(r.value));
    return r.value;
}

void Checker::hexBytes(int line, QByteArrayView key, QByteArrayView value)
{
    for (const QByteArrayView word : wordsOf(value)) {
        const Reading<std::uint32_t> r = readHex(word);
        const auto signedValue = static_cast<std::int32_t>(r.value);
        if (r.used == 0 || signedValue > 0xFF) {
            error(line, key,
                  QStringLiteral("%1 %2: every byte is a hex number up to FF, separated by blanks; the daemon "
                                 "will not start (wrong value %3 for key %1)")
                      .arg(QString::fromUtf8(key), quoted(word), QString::fromUtf8(value)));
            return;
        }
        if (!r.whole || word.size() > 2 + (word.startsWith("0x") || word.startsWith("0X") ? 2 : 0)
            || signedValue < 0) {
            warning(line, key,
                    QStringLiteral("%1 %2: the daemon reads this as one number and sends only the byte %3; put a "
                                   "blank between the bytes")
                        .arg(QString::fromUtf8(key), quoted(word),
                             QStringLiteral("%1").arg(r.value & 0xFF, 2, 16, QLatin1Char('0')).toUpper()));
        }
    }
}

void Checker::colourFraction(int line, QByteArrayView key, QByteArrayView value, double low, double high)
{
    const QByteArrayView word = firstWord(value);
    const Reading<double> checked = readFraction(word);
    const QString name = QString::fromUtf8(key);
    if (checked.used == 0) {
        error(line, key,
              QStringLiteral("%1 %2: not a number; the daemon will not start (wrong value %3 for key %1)")
                  .arg(name, quoted(value), QString::fromUtf8(value)));
        return;
    }
    const QString range = std::isinf(high) ? QStringLiteral("from %1").arg(number(low))
                                          : QStringLiteral("%1 to %2").arg(number(low), number(high));
    if (checked.value < low || checked.value > high) {
        error(line, key,
              QStringLiteral("%1 %2: the daemon accepts %3 and will not start (wrong value %4 for key %1)")
                  .arg(name, quoted(word), range, QString::fromUtf8(value)));
        return;
    }
    // The range check reads up to a comma; the colour is then built with the comma as a period.
    QByteArray used = word.toByteArray();
    used.replace(',', '.');
    const Reading<double> built = readFraction(used);
    if (word.contains(',') && (built.value < low || built.value > high)) {
        warning(line, key,
                QStringLiteral("%1 %2: the daemon's range check stops at the comma, but it uses %3, outside %4; "
                               "write a value %4 with a period")
                    .arg(name, quoted(word), number(built.value), range));
        return;
    }
    if (!std::isfinite(built.value)) {
        warning(line, key,
                QStringLiteral("%1 %2: not a finite number; the colour will not show as meant").arg(name, quoted(word)));
        return;
    }
    if (key == "gamma" && built.value == 0)
        warning(line, key,
                QStringLiteral("gamma %1: a gamma of 0 keeps this colour fully on whatever the picture shows; use "
                               "1 for none")
                    .arg(quoted(word)));
}

// A plain decimal word ("43.8", "100") as a whole number of units of 10^-decimals.
struct Decimal
{
    std::int64_t mantissa = 0;
    int decimals = 0;
};

// The digits of a plain decimal from p ("43.8", "100", ".5"): where they end, or null when there
// are none or too many to hold.
const char *plainDecimal(const char *p, const char *end, Decimal &d)
{
    int digits = 0;
    bool point = false;
    for (; p < end; ++p) {
        const char c = *p;
        if (c >= '0' && c <= '9') {
            if (++digits > 15)
                return nullptr;
            d.mantissa = d.mantissa * 10 + (c - '0');
            d.decimals += point ? 1 : 0;
        } else if (c == '.' && !point) {
            point = true;
        } else {
            break;
        }
    }
    return digits > 0 ? p : nullptr;
}

// Whether a scan from a to b lies from 0 to 100, the first not past the second, judged in whole
// numbers: what nearly every line of a large file holds, so it needs no division.
bool isValidScan(const Decimal &a, const Decimal &b)
{
    static constexpr std::int64_t powers[] = {1,
                                              10,
                                              100,
                                              1000,
                                              10000,
                                              100000,
                                              1000000,
                                              10000000,
                                              100000000,
                                              1000000000,
                                              10000000000,
                                              100000000000,
                                              1000000000000,
                                              10000000000000,
                                              100000000000000,
                                              1000000000000000};
    const auto hundred = [](const Decimal &d) { return __int128(100) * powers[d.decimals]; };
    return a.mantissa <= hundred(a) && b.mantissa <= hundred(b)
        && __int128(a.mantissa) * powers[b.decimals] <= __int128(b.mantissa) * powers[a.decimals];
}

// A scan value of two plain decimals with one blank between them ("43.8 50"), as Tessaro writes
// it, and within bounds. From p; where the value ends, or null.
const char *plainValidScan(const char *p, const char *end)
{
    Decimal a;
    Decimal b;
    const char *first = plainDecimal(p, end, a);
    if (!first || first == end || *first != ' ')
        return nullptr;
    const char *second = plainDecimal(first + 1, end, b);
    return second && isValidScan(a, b) ? second : nullptr;
}

void Checker::scanRange(int line, QByteArrayView key, QByteArrayView value)
{
    if (plainValidScan(value.begin(), value.end()) == value.end())
        return;
    // sscanf("%f %f") on the value: the second number starts after the blanks that follow the first.
    const Reading<double> first = readFraction(value);
    Reading<double> second;
    qsizetype secondStart = first.used;
    if (first.used > 0) {
        while (secondStart < value.size() && isBlank(value[secondStart]))
            ++secondStart;
        second = readFraction(value.sliced(secondStart));
    }
    if ((first.used == 0 || second.used == 0) && value.contains(',')) {
        if (first.used == 0 || second.used == 0) {
            error(line, key,
                  QStringLiteral("%1 %2: the daemon reads numbers with a period and refuses this line; choose "
                                 "Force Period (not enough values for key %1)")
                      .arg(QString::fromUtf8(key), quoted(value)));
            return;
        }
    }
    if (first.used == 0 || second.used == 0) {
        error(line, key,
              QStringLiteral("%1 %2: two numbers from 0 to 100 are needed; the daemon will not start (%3 for key %1)")
                  .arg(QString::fromUtf8(key), quoted(value),
                       first.used == 0 ? QStringLiteral("wrong value ") + QString::fromUtf8(value)
                                       : QStringLiteral("not enough values")));
        return;
    }
    const double a = first.value;
    const double b = second.value;
    if (a < 0 || a > 100 || b < 0 || b > 100 || a > b) {
        error(line, key,
              QStringLiteral("%1 %2: each end must lie from 0 to 100 and the first must not pass the second; the "
                             "daemon will not start (wrong value %3 for key %1)")
                  .arg(QString::fromUtf8(key), quoted(value), QString::fromUtf8(value)));
        return;
    }
    if (!std::isfinite(a) || !std::isfinite(b)) {
        warning(line, key,
                QStringLiteral("%1 %2: not a finite number; the daemon takes it but the light mirrors nothing "
                               "sensible")
                    .arg(QString::fromUtf8(key), quoted(value)));
        return;
    }
    // Each number must end its word, or the daemon reads less of it than the line says.
    const qsizetype secondEnd = secondStart + second.used;
    const bool firstWhole = first.used == value.size() || isBlank(value[first.used]);
    const bool secondWhole = secondEnd == value.size() || isBlank(value[secondEnd]);
    if (!firstWhole || !secondWhole) {
        warning(line, key,
                QStringLiteral("%1 %2: the daemon reads this as %3 to %4; write numbers with a period")
                    .arg(QString::fromUtf8(key), quoted(value), number(a), number(b)));
    }
}

void Checker::firstWordOnly(int line, QByteArrayView key, QByteArrayView value, const char *what)
{
    const QByteArrayView first = firstWord(value);
    if (first.size() == value.size())
        return; // one word, as names nearly always are
    const QByteArrayView rest = value.sliced(first.data() - value.data() + first.size());
    if (!firstWord(rest).isEmpty())
        warning(line, key,
                QStringLiteral("name %1: the daemon takes only the first word, so this %2 is called \"%3\"; use a "
                               "name without blanks")
                    .arg(quoted(value), QLatin1String(what), QString::fromUtf8(first)));
}

void Checker::checkGlobal(int line, QByteArrayView key, QByteArrayView value)
{
    if (key == "port") {
        const auto port = wholeNumber(line, key, value);
        if (port && (*port < 0 || *port > 65535))
            error(line, key,
                  QStringLiteral("port %1: the daemon accepts 0 to 65535 and will not start (wrong value %2 for key "
                                 "port)")
                      .arg(quoted(value), QString::fromUtf8(value)));
    }
    // [global] blocks merge, and the last interface and port count.
    m_global.keys.insert(key, {value, line});
}

void Checker::checkDevice(int line, QByteArrayView key, QByteArrayView value)
{
    const QByteArrayView k = key;
    if (isOneOf(k, "channels", "rate", "interval", "delayafteropen", "period", "precision")) {
        const auto n = wholeNumber(line, key, value);
        if (n && *n < 1)
            error(line, key,
                  QStringLiteral("%1 %2: the daemon accepts whole numbers from 1 and will not start (wrong value %3 "
                                 "for key %1)")
                      .arg(QString::fromUtf8(key), quoted(value), QString::fromUtf8(value)));
        if (n && is(key, "channels") && !m_current->keys.contains("channels"))
            m_current->channels = *n;
    } else if (k == "threadpriority") {
        const auto n = wholeNumber(line, key, value);
        if (n && (*n < 1 || *n > 99))
            error(line, key,
                  QStringLiteral("threadpriority %1: the daemon accepts 1 to 99 and will not start (threadpriority "
                                 "must be between 1 and 99)")
                      .arg(quoted(value)));
    } else if (k == "prefix" || k == "postfix") {
        hexBytes(line, key, value);
    } else if (k == "debug" || k == "allowsync") {
        const QByteArrayView word = firstWord(value);
        if (!isOneOf(word, "1", "true", "on", "yes", "0", "false", "off", "no") && readWhole(word).used == 0)
            error(line, key,
                  QStringLiteral("%1 %2: the daemon takes on or off (lower case), yes or no, true or false, or a "
                                 "number, and will not start (wrong value %3 for key %1)")
                      .arg(QString::fromUtf8(key), quoted(value), QString::fromUtf8(value)));
    } else if (k == "bits") {
        const auto n = wholeNumber(line, key, value);
        if (n && *n > 32)
            error(line, key,
                  QStringLiteral("bits %1: the daemon accepts at most 32 and will not start (wrong value %2 for key "
                                 "bits)")
                      .arg(quoted(value), QString::fromUtf8(value)));
    } else if (k == "max") {
        wholeNumber(line, key, value);
    } else if (k == "name") {
        firstWordOnly(line, key, value, "device");
    } else if (k == "output") {
        if (value.endsWith('\r'))
            warning(line, key,
                    QStringLiteral("output: the line ends in a carriage return (a Windows line end), which becomes "
                                   "part of the device's name; save the file with Unix line ends"));
        else if (wordsOf(value).size() > 1 && value.contains('#'))
            warning(line, key,
                    QStringLiteral("output %1: the daemon takes the whole rest of the line, the comment included; "
                                   "put comments on lines of their own")
                        .arg(quoted(value)));
    }
}

void Checker::checkColor(int line, QByteArrayView key, QByteArrayView value)
{
    if (key == "name") {
        firstWordOnly(line, key, value, "colour");
    } else if (key == "rgb") {
        const QByteArrayView word = firstWord(value);
        const Reading<std::uint32_t> r = readHex(word);
        if (r.used == 0 || r.value > 0xFFFFFF) {
            error(line, key,
                  QStringLiteral("rgb %1: six hex digits from 000000 to FFFFFF, without #, are needed; the daemon "
                                 "will not start (wrong value %2 for key rgb)")
                      .arg(quoted(value), QString::fromUtf8(value)));
        } else if (r.used < 6 || !r.whole) {
            warning(line, key,
                    QStringLiteral("rgb %1: the daemon reads this as %2, not as a short form; write all six digits")
                        .arg(quoted(word), QStringLiteral("%1").arg(r.value, 6, 16, QLatin1Char('0')).toUpper()));
        }
    } else if (key == "gamma") {
        colourFraction(line, key, value, 0, std::numeric_limits<double>::infinity());
    } else {
        colourFraction(line, key, value, 0, 1);
    }
}

void Checker::checkLight(int line, QByteArrayView key, QByteArrayView value)
{
    if (is(key, "color")) { // three in every light
        // Up to a fourth word, in one pass: that is enough to know there are too many.
        QByteArrayView words[4];
        qsizetype count = 0;
        for (qsizetype i = 0; i < value.size() && count < 4;) {
            while (i < value.size() && isBlank(value[i]))
                ++i;
            const qsizetype start = i;
            while (i < value.size() && !isBlank(value[i]))
                ++i;
            if (i > start)
                words[count++] = value.sliced(start, i - start);
        }
        if (count < 3) {
            error(line, key,
                  QStringLiteral("color %1: a colour, a device and a channel are needed; the daemon will not start "
                                 "(not enough values for key color)")
                      .arg(quoted(value)));
        } else if (count > 3) {
            error(line, key,
                  QStringLiteral("color %1: more than a colour, a device and a channel (a name with a blank?); the "
                                 "daemon will not start (wrong value %2 for key color)")
                      .arg(quoted(value), QString::fromUtf8(value)));
        } else {
            const auto channel = wholeNumber(line, key, words[2]); // one word already
            if (channel && *channel < 1)
                error(line, key,
                      QStringLiteral("color %1: channels count from 1; the daemon will not start (wrong value %2 for "
                                     "key color)")
                          .arg(quoted(value), QString::fromUtf8(value)));
            checkColorUse({{value, line}, words[0], words[1], channel.value_or(0)}, m_light.firstName, false);
        }
    } else if (is(key, "name")) {
        firstWordOnly(line, key, value, "light");
    } else if (is(key, "hscan") || is(key, "vscan")) {
        scanRange(line, key, value);
    }
}

void Checker::checkLine(int line, QByteArrayView key, QByteArrayView value)
{
    switch (m_current->section) {
    case Section::Global:
        checkGlobal(line, key, value);
        return;
    case Section::Device:
        checkDevice(line, key, value);
        break;
    case Section::Color:
        checkColor(line, key, value);
        break;
    case Section::Light:
        checkLight(line, key, value);
        noteLightKey(line, key, value);
        return;
    case Section::None:
        return;
    }
    if (const Entry first = m_current->keys.value(key); first.line != 0) {
        givenTwice(line, key, first.line);
        return;
    }
    m_current->keys.insert(key, {value, line});
    if (is(key, "name"))
        m_current->firstName = firstWord(value);
}

void Checker::givenTwice(int line, QByteArrayView key, int firstLine)
{
    warning(line, key,
            QStringLiteral("%1 is given twice in this block; the daemon uses the first, on line %2")
                .arg(QString::fromUtf8(key))
                .arg(firstLine));
}

// A light's keys other than its colour lines, one each: where they stood is all that is kept.
void Checker::noteLightKey(int line, QByteArrayView key, QByteArrayView value)
{
    if (is(key, "color"))
        return;
    int &first = m_lightKeyLines[is(key, "name") ? 0 : is(key, "hscan") ? 1 : 2];
    if (first != 0) {
        givenTwice(line, key, first);
        return;
    }
    first = line;
    if (!is(key, "name"))
        return;
    m_light.firstName = firstWord(value);
    m_headers.back().name = m_light.firstName;
    nameLight(m_light.firstName, NameSet::hashOf(m_light.firstName), line);
}

void Checker::nameLight(QByteArrayView name, std::uint64_t hash, int line)
{
    if (const int known = m_lightNames->insert(name, hash, line))
        add(Severity::Warning, line,
            QStringLiteral("light \"%1\" is defined twice (first on line %2); the daemon's clients reach only the "
                           "last one")
                .arg(QString::fromUtf8(name))
                .arg(known),
            "name");
}

void Checker::startBlock(Section section, int line)
{
    finishLight();
    int index = -1;
    if (section == Section::Global) {
        m_global.section = Section::Global;
        m_current = &m_global;
    } else if (section == Section::Light) {
        m_light.section = Section::Light;
        m_light.line = line;
        m_light.firstName = {};
        m_lightKeyLines = {};
        m_anyLight = true;
        m_current = &m_light;
    } else {
        index = int(m_blocks.size());
        m_blocks.emplace_back(section, line);
        m_current = &m_blocks.back();
    }
    m_headers.push_back({line, section, index, {}});
}

// A light block ends: one without a name is refused when the lights are built.
void Checker::finishLight()
{
    if (m_current == &m_light && m_light.firstName.isEmpty())
        m_lightsWithoutName.push_back(m_light.line);
}

std::optional<long long> Checker::channelsOfDevice(QByteArrayView device) const
{
    for (const Block &block : m_blocks) {
        if (block.section == Section::Device && sameWord(block.firstName, device))
            return block.channels;
    }
    return std::nullopt;
}

bool Checker::isColour(QByteArrayView colour) const
{
    return std::any_of(m_blocks.begin(), m_blocks.end(), [colour](const Block &block) {
        return block.section == Section::Color && sameWord(block.firstName, colour);
    });
}

// A colour line is judged against the colours and devices read so far; one that does not hold
// yet is judged again, against all of them, when the lights are built.
void Checker::checkColorUse(const ColorUse &use, QByteArrayView light, bool final)
{
    const auto channels = channelsOfDevice(use.device);
    const bool holds = isColour(use.colour) && channels && use.channel <= *channels;
    if (holds)
        return;
    if (!final) {
        m_pendingColorUses.emplace_back(use, light);
        return;
    }
    const Entry &line = use.line;
    if (!isColour(use.colour))
        buildError(line.line,
                   QStringLiteral("color %1: there is no colour \"%2\"; the daemon will not start (no color with "
                                  "name %2)")
                       .arg(quoted(line.value), QString::fromUtf8(use.colour)),
                   "color", light.toByteArray());
    else if (!channels)
        buildError(line.line,
                   QStringLiteral("color %1: there is no device \"%2\"; the daemon will not start (no device with "
                                  "name %2)")
                       .arg(quoted(line.value), QString::fromUtf8(use.device)),
                   "color", light.toByteArray());
    else
        buildError(line.line,
                   QStringLiteral("color %1: device \"%2\" has only %3 channels; the daemon will not start (channel "
                                  "%4 wanted but device %2 has %3 channels)")
                       .arg(quoted(line.value), QString::fromUtf8(use.device))
                       .arg(*channels)
                       .arg(use.channel),
                   "color", light.toByteArray());
}

// Light blocks as Tessaro writes them are nearly all of a large file: their lines are read here
// in the order the writer puts them, eight bytes at a time, with no word splitting and no
// messages to make. A line in any other form or order, or one the daemon would say something
// about, ends this reading; the general reading goes on from that line, the state of the light
// being the same as if it had read the lines before it itself. The last bytes of the file are
// left to the general reading too, so that no line here needs to look for the file's end.
qsizetype Checker::readPlainLights(QByteArrayView text, qsizetype at, int &lineNumber)
{
    if (m_learntBlocks != m_blocks.size())
        learnColoursAndDevices();
    const bool coloursKnown = !m_colourLines.empty() && !m_devices.empty();
    m_nextColourLine = m_colourLines.data();
    const char *p = text.data() + at;
    const char *const end = text.data() + text.size();
    const char *const last = end - PlainLineRoom; // where the last line read here may start
    int line = lineNumber;
    const auto read = [&](const char *next) {
        if (!next)
            return false;
        p = next;
        ++line;
        return true;
    };
    while (p <= last && read(plainName(p, end, line + 1))) {
        while (coloursKnown && p <= last && read(plainColorUse(p)))
            ;
        if (p > last || !read(plainScan(p, 1, line + 1)) || p > last || !read(plainScan(p, 2, line + 1)))
            break;
        while (p <= last && *p == '\n')
            read(p + 1);
        if (p > last || Bytes::eightAt(p) != Bytes::asEight("[light]\n"))
            break;
        // A new light after a light with a name: what startBlock does, in short.
        m_light.line = line + 1;
        m_light.firstName = {};
        m_lightKeyLines = {};
        m_headers.push_back({line + 1, Section::Light, -1, {}});
        read(p + 8);
    }
    lineNumber = line;
    return p - text.data();
}

void Checker::learnColoursAndDevices()
{
    m_learntBlocks = m_blocks.size();
    m_colourLines.clear();
    m_devices.clear();
    for (const Block &block : m_blocks) {
        if (block.firstName.isEmpty())
            continue;
        if (block.section == Section::Color) {
            m_colourLines.emplace_back("color ", block.firstName);
        } else if (block.section == Section::Device
                   && std::none_of(m_devices.begin(), m_devices.end(), [&](const PlainDevice &known) {
                          return sameWord(known.name.word(), block.firstName);
                      })) {
            // The first of a name is the one color lines use.
            const auto digits = int(QByteArray::number(std::max(block.channels, 0LL)).size());
            m_devices.push_back({Bytes::LeadingWord({}, block.firstName), block.channels, digits});
        }
    }
    m_coloursFit = !m_devices.empty() && m_devices.front().name.fits()
        && std::all_of(m_colourLines.begin(), m_colourLines.end(),
                       [](const Bytes::LeadingWord &line) { return line.fits(); });
}

// "name start1": a first name for this light, in one word, not taken by another light.
const char *Checker::plainName(const char *p, const char *end, int line)
{
    if (m_lightKeyLines[0] != 0 || (Bytes::eightAt(p) & Bytes::firstBytes(5)) != Bytes::asEight("name \0\0\0"))
        return nullptr;
    const char *const name = p + 5;
    const char *q = name;
    NameSet::Hash hash;
    for (;;) {
        if (end - q < 8)
            return nullptr;
        const std::uint64_t bytes = Bytes::eightAt(q);
        const int length = Bytes::firstMarked(Bytes::controlsOrBlanks(bytes));
        if (length < 8) {
            if (length > 0)
                hash.add(bytes & Bytes::firstBytes(length));
            q += length;
            break;
        }
        hash.add(bytes);
        q += 8;
    }
    if (*q != '\n' || q == name)
        return nullptr;
    const QByteArrayView word(name, q - name);
    if (m_lightNames->insert(word, hash.of(word.size()), line) != 0)
        return nullptr; // given twice: the general reading says so
    m_lightKeyLines[0] = line;
    m_light.firstName = word;
    m_headers.back().name = word;
    return q + 1;
}

// "color red AmbiLight 1": a colour there is, a device there is and one of its channels.
const char *Checker::plainColorUse(const char *p)
{
    // A light names its colours in the order they were defined, nearly always of the one device
    // there is: the next colour and the first device are tried first, at once when their words
    // are short.
    const Bytes::LeadingWord *colour = m_nextColourLine;
    auto device = m_devices.begin();
    const char *q = nullptr;
    if (m_coloursFit && colour->startsFittingText(p)) {
        q = p + colour->size();
        if (!device->name.startsFittingText(q))
            device = m_devices.end();
    } else {
        if (!colour->startsText(p, PlainLineRoom)) {
            if (*p != 'c')
                return nullptr; // the colour lines are over
            colour = std::find_if(m_colourLines.data(), m_colourLines.data() + m_colourLines.size(),
                                  [&](const Bytes::LeadingWord &line) { return line.startsText(p, PlainLineRoom); });
            if (colour == m_colourLines.data() + m_colourLines.size())
                return nullptr;
        }
        q = p + colour->size();
        if (!device->name.startsText(q, PlainLineRoom - (q - p)))
            device = m_devices.end();
    }
    if (device == m_devices.end()) {
        device = std::find_if(m_devices.begin(), m_devices.end(), [&](const PlainDevice &known) {
            return known.name.startsText(q, PlainLineRoom - (q - p));
        });
        if (device == m_devices.end())
            return nullptr;
    }
    m_nextColourLine = colour + 1 == m_colourLines.data() + m_colourLines.size() ? m_colourLines.data() : colour + 1;
    q += device->name.size();
    if (PlainLineRoom - (q - p) < 8)
        return nullptr;
    // Up to seven digits, the first not 0, and the line's end.
    const std::uint64_t bytes = Bytes::eightAt(q);
    const int digits = Bytes::firstMarked(Bytes::nonDigits(bytes));
    if (digits == 0 || digits == 8 || std::uint8_t(bytes) == '0' || Bytes::byteOf(bytes, digits) != '\n')
        return nullptr;
    if (digits > device->channelDigits
        || (digits == device->channelDigits && Bytes::digitsValue(bytes, digits) > device->channels))
        return nullptr;
    return q + digits + 1;
}

namespace {

// A number of tenths as Tessaro writes it, "5", "43.8" or "100": up to three digits and one
// decimal. Where it ends, or null; eight bytes from p are there to read. Without branches, for the
// lengths change from number to number.
Q_ALWAYS_INLINE const char *plainTenths(const char *p, std::uint32_t &tenths)
{
    const std::uint64_t bytes = Bytes::eightAt(p);
    const int whole = Bytes::firstMarked(Bytes::nonDigits(bytes));
    const bool point = Bytes::byteOf(bytes, whole) == '.';
    const auto decimal = std::uint8_t(Bytes::byteOf(bytes, whole + 1) - '0');
    const bool good = unsigned(whole - 1) < 3 && (!point || decimal <= 9);
    tenths = Bytes::smallDigitsValue(bytes, std::min(whole, 3)) * 10 + (point ? decimal : 0);
    return good ? p + whole + (point ? 2 : 0) : nullptr;
}

} // namespace

// "hscan 43.8 50": two plain decimals from 0 to 100, the first not past the second.
const char *Checker::plainScan(const char *p, int key, int line)
{
    if (m_lightKeyLines[key] != 0)
        return nullptr;
    // Along an edge of the screen one of the two ranges is the same from light to light.
    ScanLine &last = m_lastScanLines[key];
    const char *next = nullptr;
    const auto &masks = Bytes::MasksOf16[size_t(last.size)];
    if (last.size > 0
        && (((Bytes::eightAt(p) ^ Bytes::eightAt(last.start)) & masks[0])
            | ((Bytes::eightAt(p + 8) ^ Bytes::eightAt(last.start + 8)) & masks[1]))
            == 0) {
        next = p + last.size;
    } else {
        static constexpr std::uint64_t keys[] = {0, Bytes::asEight("hscan \0\0"), Bytes::asEight("vscan \0\0")};
        if ((Bytes::eightAt(p) & Bytes::firstBytes(6)) != keys[key])
            return nullptr;
        std::uint32_t from = 0;
        std::uint32_t to = 0;
        const char *q = plainTenths(p + 6, from);
        q = q && *q == ' ' ? plainTenths(q + 1, to) : nullptr;
        if (!q || *q != '\n' || from > to || to > 1000) {
            // Finer or longer numbers than Tessaro writes, or a range the general reading explains.
            q = plainValidScan(p + 6, p + PlainLineRoom);
            if (!q || q == p + PlainLineRoom || *q != '\n')
                return nullptr;
        }
        next = q + 1;
        last = next - p <= 16 ? ScanLine{p, next - p} : ScanLine{};
    }
    m_lightKeyLines[key] = line;
    return next;
}

CheckResult Checker::run(QByteArrayView text)
{
    // Room for the blocks of a file of this size as Tessaro writes it, a light in some 130 bytes;
    // more is made as needed.
    const size_t blocks = size_t(text.size() / 128) + 8;
    m_headers.reserve(blocks);
    m_lightNames = std::make_unique<NameSet>(blocks);
    int lineNumber = 0;
    int ignoredBeforeHeader = 0;
    qsizetype start = 0;
    while (start <= text.size()) {
        const auto *newline = static_cast<const char *>(
            std::memchr(text.data() + start, '\n', size_t(std::max<qsizetype>(text.size() - start, 0))));
        const qsizetype end = newline ? newline - text.data() : text.size();
        const QByteArrayView line = text.sliced(start, end - start);
        start = end + 1;
        ++lineNumber;
        if (end == text.size() && line.isEmpty())
            break;

        qsizetype keyStart = 0;
        while (keyStart < line.size() && isBlank(line[keyStart]))
            ++keyStart;
        qsizetype keyEnd = keyStart;
        while (keyEnd < line.size() && !isBlank(line[keyEnd]))
            ++keyEnd;
        if (keyEnd == keyStart)
            continue; // blank
        const QByteArrayView key = line.sliced(keyStart, keyEnd - keyStart);
        if (key.startsWith('#'))
            continue;
        if (const auto section = sectionOfHeader(key)) {
            startBlock(*section, lineNumber);
            if (*section == Section::Light && m_lightReading == LightReading::PlainFirst)
                start = readPlainLights(text, start, lineNumber);
            continue;
        }
        if (!m_current) {
            // A byte-order mark glued to the first header hides it, and its block with it.
            const QByteArrayView bare = key.startsWith("\xEF\xBB\xBF") ? key.sliced(3) : key;
            if (sectionOfHeader(bare)) {
                warning(lineNumber, {},
                        QStringLiteral("the file starts with a byte-order mark, which hides the first section header "
                                       "and its whole block; save the file as UTF-8 without BOM"));
                ignoredBeforeHeader = 1; // the block's lines follow: this says it for them
            } else if (!bare.startsWith('#') && ++ignoredBeforeHeader == 1) {
                warning(lineNumber, {}, QStringLiteral("lines before the first section header are ignored by the daemon"));
            }
            continue;
        }
        qsizetype valueStart = keyEnd;
        while (valueStart < line.size() && isBlank(line[valueStart]))
            ++valueStart;
        const QByteArrayView value = line.sliced(valueStart);
        if (value.isEmpty()) {
            error(lineNumber, key,
                  QStringLiteral("%1: a value is needed; the daemon will not start (no value for key %1)")
                      .arg(QString::fromUtf8(key)));
            continue;
        }
        if (!isKnownKey(m_current->section, key)) {
            error(lineNumber, key,
                  QStringLiteral("%1: not a key of [%2]; the daemon will not start (unknown key %1)")
                      .arg(QString::fromUtf8(key), QLatin1String(sectionName(m_current->section))));
            continue;
        }
        checkLine(lineNumber, key, value);
    }
    finishLight();
    m_lineErrors = m_result.errors > 0;
    m_current = nullptr;
    build();
    placeFindings();
    return std::move(m_result);
}

// Names the section and block of every finding on a line, for the window to find its field.
void Checker::placeFindings()
{
    for (Finding &finding : m_result.findings) {
        if (finding.line == 0)
            continue;
        const auto after = std::upper_bound(m_headers.begin(), m_headers.end(), finding.line,
                                            [](int line, const Header &header) { return line < header.line; });
        if (after == m_headers.begin())
            continue;
        const Header &header = *std::prev(after);
        finding.section = sectionName(header.section);
        if (finding.block.isEmpty())
            finding.block = (header.block >= 0 ? m_blocks[size_t(header.block)].firstName : header.name).toByteArray();
    }
}

void Checker::buildError(int line, const QString &message, QByteArrayView key, const QByteArray &block)
{
    // The daemon stops building at its first error, and builds only when every line was good.
    if (m_buildFailed || m_lineErrors)
        return;
    m_buildFailed = true;
    add(Severity::Error, line, message, key, block);
}

void Checker::build()
{
    if (!m_global.keys.contains("interface"))
        add(Severity::Warning, 0,
            QStringLiteral("no interface in [global]: the daemon listens on every network interface and anyone on "
                           "the network can drive the lights; add \"interface 127.0.0.1\""));
    buildColors();
    buildDevices();
    buildLights();
}

void Checker::buildColors()
{
    bool any = false;
    QSet<QByteArray> names;
    for (const Block &block : m_blocks) {
        if (block.section != Section::Color)
            continue;
        any = true;
        const QByteArray name = block.name().toByteArray();
        if (name.isEmpty()) {
            buildError(block.line, QStringLiteral("[color] block without a name; the daemon will not start"));
            continue;
        }
        if (names.contains(name))
            add(Severity::Warning, block.keys.value("name").line,
                QStringLiteral("colour \"%1\" is defined twice; color lines use the first").arg(QString::fromUtf8(name)),
                "name", name);
        names.insert(name);
    }
    if (!any)
        buildError(0, QStringLiteral("no [color] block; the daemon will not start (no colors defined)"));
}

void Checker::buildDevices()
{
    bool any = false;
    QSet<QByteArray> names;
    for (const Block &block : m_blocks) {
        if (block.section != Section::Device)
            continue;
        any = true;
        const QByteArray name = block.name().toByteArray();
        const QByteArray type =
            block.keys.contains("type") ? firstWord(block.keys.value("type").value).toByteArray() : QByteArray();
        const int typeLine = block.keys.value("type").line;
        if (type.isEmpty()) {
            buildError(block.line,
                       QStringLiteral("device \"%1\" has no type; the daemon will not start").arg(QString::fromUtf8(name)),
                       "type", name);
            continue;
        }
        if (needsOptionalLibrary(type)) {
            add(Severity::Warning, typeLine,
                QStringLiteral("type %1: only a daemon built with the %1 library runs it; a stock daemon refuses "
                               "the file (was built without %1)")
                    .arg(QString::fromUtf8(type)),
                "type", name);
            continue;
        }
        if (!isKnownType(type)) {
            buildError(typeLine,
                       QStringLiteral("type \"%1\": the daemon knows no such device type and will not start (unknown "
                                      "type %1)")
                           .arg(QString::fromUtf8(type)),
                       "type", name);
            continue;
        }
        for (const QByteArray &required : requiredBy(type)) {
            if (!block.keys.contains(required))
                buildError(block.line,
                           QStringLiteral("device \"%1\" has no %2, which a %3 device needs; the daemon will not start "
                                          "(device %1 has no %2)")
                               .arg(QString::fromUtf8(name), QString::fromUtf8(required), QString::fromUtf8(type)),
                           required, name);
        }
        if (block.keys.contains("bits") && block.keys.contains("max"))
            buildError(block.keys.value("max").line,
                       QStringLiteral("bits and max cannot both be given; the daemon will not start (device %1 has "
                                      "both bits and max set)")
                           .arg(QString::fromUtf8(name)),
                       "max", name);
        if (type == "ambioder" && block.keys.contains("precision")) {
            const long long precision = readWhole(firstWord(block.keys.value("precision").value)).value;
            if (precision < 15 || precision > 255)
                buildError(block.keys.value("precision").line,
                           QStringLiteral("precision %1: an ambioder device needs 15 to 255; the daemon will not start")
                               .arg(precision),
                           "precision", name);
        }
        if (serialTypes().contains(type) && block.keys.contains("rate")) {
            const Entry rate = block.keys.value("rate");
            const long long value = readWhole(firstWord(rate.value)).value;
            if (value >= 1 && !isSerialRate(value))
                add(Severity::Warning, rate.line,
                    QStringLiteral("rate %1: a serial port does not take this baud rate; the daemon starts, but the "
                                   "device may not work; choose one such as 115200")
                        .arg(value),
                    "rate", name);
        }
        const QSet<QByteArray> used = keysUsedBy(type);
        for (const auto &[key, entry] : block.keys) {
            if (!used.contains(key.toByteArray()))
                add(Severity::Warning, entry.line,
                    QStringLiteral("%1: a %2 device does not use this key; the daemon ignores it")
                        .arg(QString::fromUtf8(key), QString::fromUtf8(type)),
                    key, name);
        }
        if (!name.isEmpty() && names.contains(name))
            add(Severity::Warning, block.keys.value("name").line,
                QStringLiteral("device \"%1\" is defined twice; color lines use the first").arg(QString::fromUtf8(name)),
                "name", name);
        names.insert(name);
    }
    if (!any)
        buildError(0, QStringLiteral("no [device] block; the daemon will not start (no devices defined)"));
}

void Checker::buildLights()
{
    if (!m_anyLight) {
        buildError(0, QStringLiteral("no [light] block; the daemon will not start (no lights defined)"));
        return;
    }
    // What could not be judged while reading, in the order of the file.
    size_t pending = 0;
    for (const int line : m_lightsWithoutName) {
        for (; pending < m_pendingColorUses.size() && m_pendingColorUses[pending].first.line.line < line; ++pending)
            checkColorUse(m_pendingColorUses[pending].first, m_pendingColorUses[pending].second, true);
        buildError(line, QStringLiteral("[light] block without a name; the daemon will not start"), "name");
    }
    for (; pending < m_pendingColorUses.size(); ++pending)
        checkColorUse(m_pendingColorUses[pending].first, m_pendingColorUses[pending].second, true);
}

} // namespace

CheckResult checkConfiguration(QByteArrayView text, LightReading lightReading)
{
    return Checker(lightReading).run(text);
}

CheckResult checkConfiguration(QByteArrayView text)
{
    return checkConfiguration(text, LightReading::PlainFirst);
}

QString findingLine(const QString &file, const Finding &finding)
{
    return QStringLiteral("%1:%2: %3: %4")
        .arg(file)
        .arg(finding.line)
        .arg(finding.severity == Finding::Severity::Error ? QStringLiteral("error") : QStringLiteral("warning"),
             finding.message);
}

QString checkSummary(const CheckResult &result)
{
    if (result.findings.empty())
        return QStringLiteral("no problems found: the daemon will start with this file");
    auto count = [](int n, const char *one) {
        return QStringLiteral("%1 %2%3").arg(n).arg(QLatin1String(one)).arg(n == 1 ? QString() : QStringLiteral("s"));
    };
    return QStringLiteral("%1, %2: the daemon %3")
        .arg(count(result.errors, "error"), count(result.warnings, "warning"),
             result.daemonStarts() ? QStringLiteral("will start") : QStringLiteral("will not start"));
}

} // namespace Tessaro
