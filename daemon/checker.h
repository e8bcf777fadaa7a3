#pragma once

// The checker's own parts, for its three files: configcheck.cpp runs it, checklines.cpp judges each
// line as the daemon reads it, checkbuild.cpp judges the colours, devices and lights as the daemon
// builds them. Nothing outside the checker includes this.

#include "configcheck.h"
#include "daemonnumbers.h"
#include "devicetypes.h"
#include "text.h"

#include <QCoreApplication>
#include <QHash>
#include <QRandomGenerator>
#include <QSet>
#include <QVarLengthArray>

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <optional>

namespace Tessaro::CheckRules {

using Severity = Finding::Severity;

using Section = ConfigSection;

// Word comparisons run for every line of the largest files: lengths first, no strlen.
template <size_t N> bool is(QByteArrayView word, const char (&name)[N])
{
    return word.size() == qsizetype(N - 1) && std::memcmp(word.data(), name, N - 1) == 0;
}

template <size_t... N> bool isOneOf(QByteArrayView word, const char (&...names)[N])
{
    return (is(word, names) || ...);
}

// Names are short: compared a few bytes at a time, first and last bytes overlapping, rather than
// by a call to memcmp or one byte at a time.
inline bool sameWord(QByteArrayView a, QByteArrayView b)
{
    const qsizetype n = a.size();
    if (n != b.size())
        return false;
    const auto load = [](const char *p, auto word) {
        std::memcpy(&word, p, sizeof word);
        return word;
    };
    const char *x = a.data();
    const char *y = b.data();
    if (n >= 8 && n <= 16)
        return load(x, std::uint64_t()) == load(y, std::uint64_t())
               && load(x + n - 8, std::uint64_t()) == load(y + n - 8, std::uint64_t());
    if (n >= 4 && n < 8)
        return load(x, std::uint32_t()) == load(y, std::uint32_t())
               && load(x + n - 4, std::uint32_t()) == load(y + n - 4, std::uint32_t());
    if (n < 4) {
        for (qsizetype i = 0; i < n; ++i) {
            if (x[i] != y[i])
                return false;
        }
        return true;
    }
    return std::memcmp(x, y, size_t(n)) == 0;
}

// A light's keys, told apart once for each of its lines.
enum class LightKey : unsigned char { Name, Hscan, Vscan, Color, None };

inline LightKey lightKeyOf(QByteArrayView key)
{
    if (is(key, "color")) // three in every light
        return LightKey::Color;
    if (is(key, "hscan"))
        return LightKey::Hscan;
    if (is(key, "vscan"))
        return LightKey::Vscan;
    if (is(key, "name"))
        return LightKey::Name;
    return LightKey::None;
}

inline bool isKnownKey(Section section, QByteArrayView key)
{
    switch (section) {
    case Section::Global:
        return isOneOf(key, "interface", "port");
    case Section::Device:
        // The keys of the device-type table, which the window's Devices… offers too.
        return std::any_of(deviceKeys().begin(), deviceKeys().end(),
                           [&](const DeviceKey &known) { return key == known.key; });
    case Section::Color:
        return isOneOf(key, "name", "rgb", "gamma", "adjust", "blacklevel");
    case Section::Light:
        return lightKeyOf(key) != LightKey::None;
    case Section::None:
        break;
    }
    return false;
}

// A value as a message shows it: at most 60 characters, so that a huge line is not echoed whole.
inline QString shown(QByteArrayView text)
{
    return shownText(text);
}

inline QString number(double value)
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

// The line each light name was first given on. Thousands of names go in, one per light, and none
// comes out. The names are kept in the order they come; a flat table of eight-byte slots, hashed
// with a random seed of the process's own (so no file can be made to put every name into one run of
// slots; Qt's seed is 0 wherever QT_HASH_SEED=0 is set for reproducible runs),
// holds where each is and 32 bits of its hash, so that a new name costs one look-up in a table small
// enough to stay in the cache, where Qt's hash spent three and copied every name twice.
class FirstLines
{
public:
    void reserve(qsizetype names)
    {
        m_names.reserve(size_t(names));
        if (slotsFor(names) > m_slots.size())
            rehash(slotsFor(names));
    }
    // The line the name was first given on; 0 for a new name, which is kept with this line.
    int firstLine(QByteArrayView name, int line)
    {
        if ((m_names.size() + 1) * 2 > m_slots.size()) // at most half the slots taken
            rehash(slotsFor(qsizetype(m_names.size()) + 1));
        const size_t hash = qHash(name, m_seed);
        const std::uint64_t tag = std::uint64_t(std::uint32_t(hash >> 16)) << 32;
        for (size_t i = hash & (m_slots.size() - 1);; i = (i + 1) & (m_slots.size() - 1)) {
            const std::uint64_t slot = m_slots[i];
            if (slot == 0) {
                m_names.push_back({name, line});
                m_slots[i] = tag | m_names.size(); // the index plus one: 0 is a free slot
                return 0;
            }
            if ((slot & ~IndexBits) == tag) {
                const Named &known = m_names[(slot & IndexBits) - 1];
                if (sameWord(known.name, name))
                    return known.line;
            }
        }
    }

private:
    static constexpr std::uint64_t IndexBits = 0xFFFFFFFF;
    struct Named
    {
        QByteArrayView name;
        int line;
    };
    // At most half the slots taken.
    static size_t slotsFor(qsizetype names)
    {
        size_t size = 16;
        while (size < size_t(names) * 2)
            size *= 2;
        return size;
    }
    void rehash(size_t size)
    {
        m_slots.assign(size, 0);
        for (size_t n = 0; n < m_names.size(); ++n) {
            const size_t hash = qHash(m_names[n].name, m_seed);
            size_t i = hash & (size - 1);
            while (m_slots[i] != 0)
                i = (i + 1) & (size - 1);
            m_slots[i] = std::uint64_t(std::uint32_t(hash >> 16)) << 32 | (n + 1);
        }
    }

    std::vector<Named> m_names;
    std::vector<std::uint64_t> m_slots;
    size_t m_seed = ownSeed();

    static size_t ownSeed()
    {
        static const size_t seed = size_t(QRandomGenerator::system()->generate64());
        return seed;
    }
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

inline bool isSerialRate(long long rate)
{
    static constexpr long long rates[] = {
        50,     75,     110,     134,     150,     200,     300,     600,     1200,    1800,
        2400,   4800,   9600,    19200,   38400,   57600,   115200,  230400,  460800,  500000,
        576000, 921600, 1000000, 1152000, 1500000, 2000000, 2500000, 3000000, 3500000, 4000000};
    return std::find(std::begin(rates), std::end(rates), rate) != std::end(rates);
}

class Checker
{
public:
    CheckResult run(const ConfigFile &file);
    // The same, judging the text's lines as they are read, keeping none of them.
    CheckResult run(QByteArrayView text);

private:
    // Past the findings listed, the rest are only counted: their texts are never made, so that a
    // file of a million bad lines costs what its reading costs.
    bool counted(Severity severity)
    {
        (severity == Severity::Error ? m_result.errors : m_result.warnings)++;
        if (m_result.findings.size() < size_t(CheckResult::MostListed))
            return false;
        ++m_result.unlisted;
        return true;
    }
    void add(Severity severity, Rule rule, int line, QByteArrayView key, QString value, QString explanation,
             QByteArrayView block = {})
    {
        if (counted(severity))
            return;
        Finding finding;
        finding.line = line;
        finding.severity = severity;
        finding.rule = rule;
        finding.value = std::move(value);
        finding.explanation = std::move(explanation);
        finding.key = key.toByteArray();
        finding.block = block.toByteArray();
        // A file with one problem mostly has several: room for them at once rather than doubling.
        if (m_result.findings.capacity() == 0)
            m_result.findings.reserve(16);
        m_result.findings.push_back(std::move(finding));
    }
    // `key "value": explanation`, the value shortened for the message; explain makes the text.
    template <typename Explain>
    void error(Rule rule, int line, QByteArrayView key, QByteArrayView value, Explain explain)
    {
        report(Severity::Error, rule, line, key, value, explain);
    }
    template <typename Explain>
    void warning(Rule rule, int line, QByteArrayView key, QByteArrayView value, Explain explain)
    {
        report(Severity::Warning, rule, line, key, value, explain);
    }
    template <typename Explain>
    void report(Severity severity, Rule rule, int line, QByteArrayView key, QByteArrayView value,
                Explain explain)
    {
        if (m_result.findings.size() >= size_t(CheckResult::MostListed)) {
            counted(severity);
            return;
        }
        add(severity, rule, line, key, shown(value), explain());
    }
    // A message of its own form, about no one value.
    template <typename Explain>
    void saying(Severity severity, Rule rule, int line, QByteArrayView key, Explain explain,
                QByteArrayView block = {})
    {
        if (m_result.findings.size() >= size_t(CheckResult::MostListed)) {
            counted(severity);
            return;
        }
        add(severity, rule, line, key, QString(), explain(), block);
    }

    void unknownKey(const ConfigLine &line);
    void checkOtherLine(int line, QByteArrayView key, QByteArrayView value);
    void checkGlobal(int line, QByteArrayView key, QByteArrayView value);
    void checkDevice(int line, QByteArrayView key, QByteArrayView value);
    void checkColor(int line, QByteArrayView key, QByteArrayView value);
    void checkColorLine(int line, QByteArrayView key, QByteArrayView value);
    // The value as the daemon uses it (32 bits); wide, if given, gets the 64-bit reading its device
    // checks judge.
    std::optional<long long> wholeNumber(int line, QByteArrayView key, QByteArrayView value, long long *wide = nullptr)
    {
        const QByteArrayView word = firstWord(value);
        const Reading<long long> r = readWhole(word);
        if (isPlainWhole(r)) {
            if (wide)
                *wide = r.wide;
            return r.value;
        }
        return judgedWholeNumber(line, key, value, word, r, wide);
    }
    // A whole number with nothing to say about it, as on nearly every line.
    static bool isPlainWhole(const Reading<long long> &r) { return r.whole && !r.octal && !r.wrapped; }
    std::optional<long long> judgedWholeNumber(int line, QByteArrayView key, QByteArrayView value,
                                               QByteArrayView word, const Reading<long long> &r, long long *wide);
    void hexBytes(int line, QByteArrayView key, QByteArrayView value);
    void colourFraction(int line, QByteArrayView key, QByteArrayView value, double low, double high);
    void scanRange(int line, QByteArrayView key, QByteArrayView value);
    void firstWordOnly(int line, QByteArrayView key, QByteArrayView value, const char *what);

    void placeFindings();
    void build();
    void buildColors();
    void buildDevices();
    void buildLights();
    // The daemon stops building at its first error, and builds only when every line was good: an
    // error it never reaches is not worded either (a file of a thousand lights on a missing device
    // would make a thousand messages to throw away).
    bool buildStopped() const { return m_buildFailed || m_lineErrors; }
    template <typename Explain>
    void buildError(Rule rule, int line, QByteArrayView key, Explain explain, QByteArrayView block = {})
    {
        buildError(rule, line, key, QByteArrayView(), explain, block);
    }
    // The same with the value of the line, shown as messages show values.
    template <typename Explain>
    void buildError(Rule rule, int line, QByteArrayView key, QByteArrayView value, Explain explain,
                    QByteArrayView block = {})
    {
        if (buildStopped())
            return;
        m_buildFailed = true;
        add(Severity::Error, rule, line, key, value.isNull() ? QString() : shown(value), explain(), block);
    }

    void startBlock(Section section, int line);
    // A line of the file: before the first header, or of the block begun last. Lights are nearly
    // all of a file: their lines go straight to their rules, here, where the reading of lines can
    // take them without a call.
    void takeLine(const ConfigLine &line)
    {
        if (!m_current || m_current->section != Section::Light || line.isComment() || line.value.isEmpty()) {
            takeOtherLine(line);
            return;
        }
        switch (const LightKey which = lightKeyOf(line.key)) {
        case LightKey::Color:
            checkColorLine(line.number, line.key, line.value);
            return;
        case LightKey::Name:
            firstWordOnly(line.number, line.key, line.value, "light");
            noteLightKey(line.number, which, line.key, line.value);
            return;
        case LightKey::Hscan:
        case LightKey::Vscan:
            scanRange(line.number, line.key, line.value);
            noteLightKey(line.number, which, line.key, line.value);
            return;
        case LightKey::None:
            unknownKey(line);
            return;
        }
    }
    void takeOtherLine(const ConfigLine &line);
    void noValue(const ConfigLine &line);
    void preambleLine(const ConfigLine &line);
    CheckResult finish();
    void noteName(QByteArrayView name);
    void forgetColourName(QByteArrayView name);
    void noteLightKey(int line, LightKey which, QByteArrayView key, QByteArrayView value);
    void givenTwice(int line, QByteArrayView key, int firstLine);
    void finishLight();
    std::optional<long long> channelsOfDevice(QByteArrayView device) const;
    bool isColour(QByteArrayView colour) const;
    bool holdsSoFar(QByteArrayView colour, QByteArrayView device, long long channel);
    void checkPendingColorUse(const ColorUse &use, QByteArrayView light);

    // Where each block starts: what the window needs to name the field behind a finding.
    struct Header
    {
        int line;
        Section section;
        int block;           // index in m_blocks, or -1 for [global] and [light]
        QByteArrayView name; // a light's name
    };

    CheckResult m_result;
    // The end of the text being checked, when it is one text: the lines' bytes may be read ahead to
    // there. Null for a file read before.
    const char *m_textEnd = nullptr;
    // Devices and colours are few and kept whole. Lights are many: each is checked as it is
    // read, and only what cannot be judged yet (a colour line naming a device defined further
    // down, say) is kept for the build.
    std::vector<Block> m_blocks;
    Block m_global;
    Block m_light;
    std::array<int, 3> m_lightKeyLines{}; // where the current light's name, hscan and vscan stand
    Block *m_current = nullptr;
    std::vector<Header> m_headers;
    // Names to the first block or line that has them: a colour line is judged in one lookup,
    // whatever the number of devices, colours and lights. Qt's hash is seeded per process, so no
    // file can be made to put every name into one bucket.
    FirstLines m_lightNames;
    QHash<QByteArrayView, int> m_deviceBlocks; // to the index in m_blocks
    QHash<QByteArrayView, int> m_colourNames;  // to how many blocks have the name
    // The lights' colour lines name the same few colours and device over and over. While lights
    // follow lights no colour or device can come or go, so the answers for the names last looked
    // up hold until the next other block (startBlock forgets them).
    struct KnownNames
    {
        QByteArrayView device;
        std::optional<long long> channels;
        std::array<QByteArrayView, 3> colours; // known colours
    };
    KnownNames m_known;
    bool m_anyLight = false;
    std::vector<std::pair<ColorUse, QByteArrayView>> m_pendingColorUses; // with the light's name
    std::vector<int> m_lightsWithoutName;
    int m_ignoredBeforeHeader = 0; // lines the daemon ignores before the first header
    bool m_buildFailed = false;
    bool m_lineErrors = false;
};

} // namespace Tessaro::CheckRules
