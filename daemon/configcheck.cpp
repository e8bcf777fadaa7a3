#include "configcheck.h"
#include "daemonnumbers.h"
#include "devicetypes.h"
#include "text.h"

#include <QCoreApplication>
#include <QHash>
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

namespace Tessaro {

namespace {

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

bool isKnownKey(Section section, QByteArrayView key)
{
    switch (section) {
    case Section::Global:
        return isOneOf(key, "interface", "port");
    case Section::Device:
        return isOneOf(key, "name", "type", "output", "channels", "rate", "interval", "delayafteropen",
                       "period", "precision", "threadpriority", "prefix", "postfix", "debug", "allowsync",
                       "bits", "max", "serial", "bus", "address", "latency");
    case Section::Color:
        return isOneOf(key, "name", "rgb", "gamma", "adjust", "blacklevel");
    case Section::Light:
        return isOneOf(key, "color", "hscan", "vscan", "name"); // most frequent first
    case Section::None:
        break;
    }
    return false;
}

// A value as a message shows it: at most 60 characters, so that a huge line is not echoed whole.
QString shown(QByteArrayView text)
{
    return shownText(text);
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

bool isSerialRate(long long rate)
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
             const QByteArray &block = {})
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
        finding.block = block;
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
                const QByteArray &block = {})
    {
        if (m_result.findings.size() >= size_t(CheckResult::MostListed)) {
            counted(severity);
            return;
        }
        add(severity, rule, line, key, QString(), explain(), block);
    }

    void checkLine(int line, QByteArrayView key, QByteArrayView value);
    void checkGlobal(int line, QByteArrayView key, QByteArrayView value);
    void checkDevice(int line, QByteArrayView key, QByteArrayView value);
    void checkColor(int line, QByteArrayView key, QByteArrayView value);
    void checkLight(int line, QByteArrayView key, QByteArrayView value);
    // The value as the daemon uses it (32 bits); wide, if given, gets the 64-bit reading its device
    // checks judge.
    std::optional<long long> wholeNumber(int line, QByteArrayView key, QByteArrayView value, long long *wide = nullptr);
    void hexBytes(int line, QByteArrayView key, QByteArrayView value);
    void colourFraction(int line, QByteArrayView key, QByteArrayView value, double low, double high);
    void scanRange(int line, QByteArrayView key, QByteArrayView value);
    void firstWordOnly(int line, QByteArrayView key, QByteArrayView value, const char *what);

    void placeFindings();
    void build();
    void buildColors();
    void buildDevices();
    void buildLights();
    void buildError(Rule rule, int line, QByteArrayView key, QString value, QString explanation,
                    const QByteArray &block = {});

    void startBlock(Section section, int line);
    void noteName(QByteArrayView name);
    void forgetColourName(QByteArrayView name);
    void noteLightKey(int line, QByteArrayView key, QByteArrayView value);
    void givenTwice(int line, QByteArrayView key, int firstLine);
    void finishLight();
    std::optional<long long> channelsOfDevice(QByteArrayView device) const;
    bool isColour(QByteArrayView colour) const;
    void checkColorUse(const ColorUse &use, QByteArrayView light, bool final);

    // Where each block starts: what the window needs to name the field behind a finding.
    struct Header
    {
        int line;
        Section section;
        int block;           // index in m_blocks, or -1 for [global] and [light]
        QByteArrayView name; // a light's name
    };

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
    // Names to the first block or line that has them: a colour line is judged in one lookup,
    // whatever the number of devices, colours and lights. Qt's hash is seeded per process, so no
    // file can be made to put every name into one bucket.
    QHash<QByteArrayView, int> m_lightNames;   // to the line
    QHash<QByteArrayView, int> m_deviceBlocks; // to the index in m_blocks
    QHash<QByteArrayView, int> m_colourNames;  // to how many blocks have the name
    bool m_anyLight = false;
    std::vector<std::pair<ColorUse, QByteArrayView>> m_pendingColorUses; // with the light's name
    std::vector<int> m_lightsWithoutName;
    bool m_buildFailed = false;
    bool m_lineErrors = false;
};

std::optional<long long> Checker::wholeNumber(int line, QByteArrayView key, QByteArrayView value, long long *wide)
{
    const QByteArrayView word = firstWord(value);
    const Reading<long long> r = readWhole(word);
    if (r.used == 0) {
        error(Rule::NotWholeNumber, line, key, value, [&] {
            return QCoreApplication::translate("Tessaro::ConfigCheck", "not a whole number; the daemon will not start (wrong value %1 for key %2)")
                .arg(shown(value), QString::fromUtf8(key));
        });
        return std::nullopt;
    }
    if (wide)
        *wide = r.wide;
    if (r.wrapped)
        warning(Rule::NumberWraps, line, key, word, [&] {
            return QCoreApplication::translate("Tessaro::ConfigCheck", "the daemon keeps only 32 bits of a whole number and reads this as %1")
                .arg(r.value);
        });
    else if (r.octal)
        warning(Rule::OctalNumber, line, key, word, [&] {
            return QStringLiteral(
                       "a leading 0 makes the daemon read an octal number, %1; write it without the leading "
                       "zeros")
                .arg(r.value);
        });
    else if (!r.whole)
        warning(Rule::NumberCutShort, line, key, word, [&] {
            return QCoreApplication::translate("Tessaro::ConfigCheck", "the daemon reads only the whole number at its start, %1").arg(r.value);
        });
    return r.value;
}

void Checker::hexBytes(int line, QByteArrayView key, QByteArrayView value)
{
    for (const QByteArrayView word : wordsOf(value)) {
        const Reading<std::uint32_t> r = readHex(word);
        const auto signedValue = static_cast<std::int32_t>(r.value);
        if (r.used == 0 || signedValue > 0xFF) {
            error(Rule::HexByte, line, key, word, [&] {
                return QStringLiteral(
                           "every byte is a hex number up to FF, separated by blanks; the daemon will not "
                           "start (wrong value %1 for key %2)")
                    .arg(shown(value), QString::fromUtf8(key));
            });
            return;
        }
        if (!r.whole || word.size() > 2 + (word.startsWith("0x") || word.startsWith("0X") ? 2 : 0) ||
            signedValue < 0) {
            warning(Rule::HexBytesJoined, line, key, word, [&] {
                return QStringLiteral(
                           "the daemon reads this as one number and sends only the byte %1; put a blank "
                           "between the bytes")
                    .arg(QStringLiteral("%1").arg(r.value & 0xFF, 2, 16, QLatin1Char('0')).toUpper());
            });
        }
    }
}

void Checker::colourFraction(int line, QByteArrayView key, QByteArrayView value, double low, double high)
{
    const QByteArrayView word = firstWord(value);
    const Reading<double> checked = readFraction(word);
    const QString name = QString::fromUtf8(key);
    if (checked.used == 0) {
        error(Rule::NotFraction, line, key, value, [&] {
            return QCoreApplication::translate("Tessaro::ConfigCheck", "not a number; the daemon will not start (wrong value %1 for key %2)")
                .arg(shown(value), name);
        });
        return;
    }
    const QString range = std::isinf(high) ? QCoreApplication::translate("Tessaro::ConfigCheck", "from %1").arg(number(low))
                                           : QCoreApplication::translate("Tessaro::ConfigCheck", "%1 to %2").arg(number(low), number(high));
    if (checked.value < low || checked.value > high) {
        error(Rule::FractionRange, line, key, word, [&] {
            return QCoreApplication::translate("Tessaro::ConfigCheck", "the daemon accepts %1 and will not start (wrong value %2 for key %3)")
                .arg(range, shown(value), name);
        });
        return;
    }
    // The range check reads up to a comma; the colour is then built with the comma as a period.
    QByteArray used = word.toByteArray();
    used.replace(',', '.');
    const Reading<double> built = readFraction(used);
    if (word.contains(',') && (built.value < low || built.value > high)) {
        warning(Rule::CommaPastRange, line, key, word, [&] {
            return QStringLiteral(
                       "the daemon's range check stops at the comma, but it uses %1, outside %2; write a "
                       "value %2 with a period")
                .arg(number(built.value), range);
        });
        return;
    }
    if (!std::isfinite(built.value)) {
        warning(Rule::NotFinite, line, key, word,
                [&] { return QCoreApplication::translate("Tessaro::ConfigCheck", "not a finite number; the colour will not show as meant"); });
        return;
    }
    if (key == "gamma" && built.value == 0)
        warning(Rule::GammaZero, line, key, word, [&] {
            return QStringLiteral(
                "a gamma of 0 keeps this colour fully on whatever the picture shows; use 1 for none");
        });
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
    return a.mantissa <= hundred(a) && b.mantissa <= hundred(b) &&
           __int128(a.mantissa) * powers[b.decimals] <= __int128(b.mantissa) * powers[a.decimals];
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
    const QString name = QString::fromUtf8(key);
    if ((first.used == 0 || second.used == 0) && value.contains(',')) {
        error(Rule::ScanComma, line, key, value, [&] {
            return QStringLiteral(
                       "the daemon reads numbers with a period and refuses this line; choose Force Period "
                       "(not enough values for key %1)")
                .arg(name);
        });
        return;
    }
    if (first.used == 0 || second.used == 0) {
        error(Rule::ScanNeedsTwoNumbers, line, key, value, [&] {
            return QStringLiteral(
                       "two numbers from 0 to 100 are needed; the daemon will not start (%1 for key %2)")
                .arg(first.used == 0 ? QCoreApplication::translate("Tessaro::ConfigCheck", "wrong value ") + shown(value)
                                     : QCoreApplication::translate("Tessaro::ConfigCheck", "not enough values"),
                     name);
        });
        return;
    }
    const double a = first.value;
    const double b = second.value;
    if (a < 0 || a > 100 || b < 0 || b > 100 || a > b) {
        error(Rule::ScanRange, line, key, value, [&] {
            return QStringLiteral(
                       "each end must lie from 0 to 100 and the first must not pass the second; the daemon "
                       "will not start (wrong value %1 for key %2)")
                .arg(shown(value), name);
        });
        return;
    }
    if (!std::isfinite(a) || !std::isfinite(b)) {
        warning(Rule::NotFinite, line, key, value, [&] {
            return QStringLiteral(
                "not a finite number; the daemon takes it but the light mirrors nothing sensible");
        });
        return;
    }
    // Each number must end its word, or the daemon reads less of it than the line says.
    const qsizetype secondEnd = secondStart + second.used;
    const bool firstWhole = first.used == value.size() || isBlank(value[first.used]);
    const bool secondWhole = secondEnd == value.size() || isBlank(value[secondEnd]);
    if (!firstWhole || !secondWhole) {
        warning(Rule::ScanReadOtherwise, line, key, value, [&] {
            return QCoreApplication::translate("Tessaro::ConfigCheck", "the daemon reads this as %1 to %2; write numbers with a period")
                .arg(number(a), number(b));
        });
    }
}

void Checker::firstWordOnly(int line, QByteArrayView key, QByteArrayView value, const char *what)
{
    const QByteArrayView first = firstWord(value);
    if (first.size() == value.size())
        return; // one word, as names nearly always are
    const QByteArrayView rest = value.sliced(first.data() - value.data() + first.size());
    if (!firstWord(rest).isEmpty())
        warning(Rule::NameCutAtBlank, line, key, value, [&] {
            return QStringLiteral(
                       "the daemon takes only the first word, so this %1 is called \"%2\"; use a name "
                       "without blanks")
                .arg(QLatin1String(what), shown(first));
        });
}

void Checker::checkGlobal(int line, QByteArrayView key, QByteArrayView value)
{
    if (key == "port") {
        const auto port = wholeNumber(line, key, value);
        if (port && (*port < 0 || *port > 65535))
            error(Rule::PortRange, line, key, value, [&] {
                return QStringLiteral(
                           "the daemon accepts 0 to 65535 and will not start (wrong value %1 for key port)")
                    .arg(shown(value));
            });
    }
    // [global] blocks merge, and the last interface and port count.
    m_global.keys.insert(key, {value, line});
}

void Checker::checkDevice(int line, QByteArrayView key, QByteArrayView value)
{
    const QByteArrayView k = key;
    const QString name = QString::fromUtf8(key);
    if (isOneOf(k, "channels", "rate", "interval", "delayafteropen", "period", "precision")) {
        // The daemon judges these in 64 bits and only then keeps 32 of them.
        long long wide = 0;
        const auto n = wholeNumber(line, key, value, &wide);
        if (n && wide < 1)
            error(Rule::BelowOne, line, key, value, [&] {
                return QCoreApplication::translate("Tessaro::ConfigCheck", "the daemon accepts whole numbers from 1 and will not start (wrong "
                                      "value %1 for key "
                                      "%2)")
                    .arg(shown(value), name);
            });
        if (n && is(key, "channels") && !m_current->keys.contains("channels"))
            m_current->channels = *n;
    } else if (k == "threadpriority") {
        long long wide = 0;
        const auto n = wholeNumber(line, key, value, &wide);
        if (n && (wide < 1 || wide > 99))
            error(Rule::ThreadPriorityRange, line, key, value, [&] {
                return QStringLiteral(
                    "the daemon accepts 1 to 99 and will not start (threadpriority must be between 1 "
                    "and 99)");
            });
    } else if (k == "prefix" || k == "postfix") {
        hexBytes(line, key, value);
    } else if (k == "debug" || k == "allowsync") {
        const QByteArrayView word = firstWord(value);
        if (!isOneOf(word, "1", "true", "on", "yes", "0", "false", "off", "no") && readWhole(word).used == 0)
            error(Rule::NotASwitch, line, key, value, [&] {
                return QStringLiteral(
                           "the daemon takes on or off (lower case), yes or no, true or false, or a number, "
                           "and will not start (wrong value %1 for key %2)")
                    .arg(shown(value), name);
            });
    } else if (k == "bits") {
        long long wide = 0;
        const auto n = wholeNumber(line, key, value, &wide);
        if (n && wide > 32)
            error(Rule::BitsRange, line, key, value, [&] {
                return QStringLiteral(
                           "the daemon accepts at most 32 and will not start (wrong value %1 for key bits)")
                    .arg(shown(value));
            });
    } else if (k == "max") {
        wholeNumber(line, key, value);
    } else if (k == "bus" || k == "address") {
        const auto n = wholeNumber(line, key, value);
        if (n && (*n < 0 || *n > 255))
            error(Rule::ByteRange, line, key, value, [&] {
                return QStringLiteral(
                           "the daemon accepts 0 to 255 and will not start (wrong value %1 for key %2)")
                    .arg(shown(value), name);
            });
    } else if (k == "latency") {
        const Reading<double> r = readFraction(firstWord(value));
        if (r.used == 0 || !(r.value > 0))
            error(Rule::LatencyRange, line, key, value, [&] {
                return QStringLiteral(
                           "the daemon accepts a number above 0 and will not start (wrong value %1 for key "
                           "latency)")
                    .arg(shown(value));
            });
    } else if (k == "name") {
        firstWordOnly(line, key, value, "device");
    } else if (k == "output") {
        if (value.endsWith('\r'))
            saying(Severity::Warning, Rule::OutputCarriageReturn, line, key, [&] {
                return QStringLiteral(
                    "output: the line ends in a carriage return (a Windows line end), which becomes "
                    "part of the device's name; save the file with Unix line ends");
            });
        else if (wordsOf(value).size() > 1 && value.contains('#'))
            warning(Rule::OutputComment, line, key, value, [&] {
                return QStringLiteral(
                    "the daemon takes the whole rest of the line, the comment included; put comments "
                    "on lines of their own");
            });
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
            error(Rule::RgbRange, line, key, value, [&] {
                return QStringLiteral(
                           "six hex digits from 000000 to FFFFFF, without #, are needed; the daemon will not "
                           "start (wrong value %1 for key rgb)")
                    .arg(shown(value));
            });
        } else if (r.used < 6 || !r.whole) {
            warning(Rule::RgbShort, line, key, word, [&] {
                return QStringLiteral(
                           "the daemon reads this as %1, not as a short form; write all six digits")
                    .arg(QStringLiteral("%1").arg(r.value, 6, 16, QLatin1Char('0')).toUpper());
            });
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
            error(Rule::ColorLineWords, line, key, value, [&] {
                return QStringLiteral(
                    "a colour, a device and a channel are needed; the daemon will not start (not enough "
                    "values for key color)");
            });
            return;
        }
        // Only three words are read: a device name with a blank shifts them.
        if (count > 3 && readWhole(words[2]).used == 0) {
            error(Rule::ColorLineWords, line, key, value, [&] {
                return QCoreApplication::translate("Tessaro::ConfigCheck", "more than a colour, a device and a channel (a name with a blank?); "
                                      "the daemon will "
                                      "not start (wrong value %1 for key color)")
                    .arg(shown(value));
            });
            return;
        }
        const auto channel = wholeNumber(line, key, words[2]); // one word already
        if (channel && *channel < 1)
            error(Rule::ChannelBelowOne, line, key, value, [&] {
                return QStringLiteral(
                           "channels count from 1; the daemon will not start (wrong value %1 for key color)")
                    .arg(shown(value));
            });
        // The rest is ignored: a comment there is fine, anything else is probably a name with a blank.
        if (count > 3 && !words[3].startsWith('#') && !words[2].contains('#'))
            warning(Rule::ColorLineExtraWords, line, key, value, [&] {
                return QStringLiteral(
                           "the daemon reads colour %1 of device %2, channel %3, and ignores the rest (a "
                           "device name with a blank?)")
                    .arg(shown(words[0]), shown(words[1]), shown(words[2]));
            });
        checkColorUse({{value, line}, words[0], words[1], channel.value_or(0)}, m_light.firstName, false);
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
    const Entry earlier = m_current->keys.value(key);
    if (m_current->section == Section::Color) {
        // A colour applies every line in turn: the last of a key counts, a later name too.
        if (earlier.line != 0)
            saying(Severity::Warning, Rule::KeyTwice, line, key, [&] {
                return QCoreApplication::translate("Tessaro::ConfigCheck", "%1 is given twice in this block; the daemon uses the last, on line %2")
                    .arg(shown(key))
                    .arg(line);
            });
        if (is(key, "name") && earlier.line != 0)
            forgetColourName(m_current->firstName);
    } else if (earlier.line != 0) {
        givenTwice(line, key, earlier.line);
        return;
    }
    m_current->keys.insert(key, {value, line});
    if (is(key, "name")) {
        m_current->firstName = firstWord(value);
        noteName(m_current->firstName);
    }
}

// The first device of a name is the one colour lines use; a colour is there while a block has its
// name.
void Checker::noteName(QByteArrayView name)
{
    if (m_current->section == Section::Color) {
        ++m_colourNames[name];
        return;
    }
    if (!m_deviceBlocks.contains(name))
        m_deviceBlocks.insert(name, int(m_current - m_blocks.data()));
}

void Checker::forgetColourName(QByteArrayView name)
{
    if (const auto found = m_colourNames.find(name); found != m_colourNames.end() && --*found == 0)
        m_colourNames.erase(found);
}

void Checker::givenTwice(int line, QByteArrayView key, int firstLine)
{
    saying(Severity::Warning, Rule::KeyTwice, line, key, [&] {
        return QCoreApplication::translate("Tessaro::ConfigCheck", "%1 is given twice in this block; the daemon uses the first, on line %2")
            .arg(shown(key))
            .arg(firstLine);
    });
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
    const auto known = m_lightNames.constFind(m_light.firstName);
    if (known == m_lightNames.cend())
        m_lightNames.insert(m_light.firstName, line);
    else
        saying(Severity::Warning, Rule::LightTwice, line, "name", [&] {
            return QCoreApplication::translate("Tessaro::ConfigCheck", "light \"%1\" is defined twice (first on line %2); the daemon's clients "
                                  "reach only the "
                                  "last one")
                .arg(shown(m_light.firstName))
                .arg(*known);
        });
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
    const auto found = m_deviceBlocks.constFind(device);
    if (found == m_deviceBlocks.cend())
        return std::nullopt;
    return m_blocks[size_t(*found)].channels;
}

bool Checker::isColour(QByteArrayView colour) const
{
    return m_colourNames.contains(colour);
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
        buildError(
            Rule::UnknownColour, line.line, "color", shown(line.value),
            QCoreApplication::translate("Tessaro::ConfigCheck", "there is no colour \"%1\"; the daemon will not start (no color with name %1)")
                .arg(shown(use.colour)),
            light.toByteArray());
    else if (!channels)
        buildError(
            Rule::UnknownDevice, line.line, "color", shown(line.value),
            QCoreApplication::translate("Tessaro::ConfigCheck", "there is no device \"%1\"; the daemon will not start (no device with name %1)")
                .arg(shown(use.device)),
            light.toByteArray());
    else
        buildError(
            Rule::ChannelPastDevice, line.line, "color", shown(line.value),
            QCoreApplication::translate("Tessaro::ConfigCheck", "device \"%1\" has only %2 channels; the daemon will not start (channel %3 wanted "
                           "but device %1 has %2 channels)")
                .arg(shown(use.device))
                .arg(*channels)
                .arg(use.channel),
            light.toByteArray());
}

CheckResult Checker::run(const ConfigFile &file)
{
    m_headers.reserve(file.blocks.size());
    m_lightNames.reserve(qsizetype(file.blocks.size()));
    // What the daemon ignores before the first header is said once; a byte-order mark glued to
    // the first header hides it, and its block with it.
    int ignoredBeforeHeader = 0;
    for (const ConfigLine &line : file.preamble) {
        if (line.key.isEmpty())
            continue;
        const QByteArrayView bare = line.key.startsWith("\xEF\xBB\xBF") ? line.key.sliced(3) : line.key;
        if (bare == "[global]" || bare == "[device]" || bare == "[color]" || bare == "[light]") {
            saying(Severity::Warning, Rule::BomHidesHeader, line.number, {}, [&] {
                return QStringLiteral(
                    "the file starts with a byte-order mark, which hides the first section header "
                    "and its whole block; save the file as UTF-8 without BOM");
            });
            ignoredBeforeHeader = 1; // the block's lines follow: this says it for them
        } else if (!bare.startsWith('#') && ++ignoredBeforeHeader == 1) {
            saying(Severity::Warning, Rule::LinesBeforeHeader, line.number, {}, [&] {
                return QCoreApplication::translate("Tessaro::ConfigCheck", "lines before the first section header are ignored by the daemon");
            });
        }
    }
    for (const ConfigBlock &block : file.blocks) {
        startBlock(block.section, block.line);
        for (const ConfigLine &line : block.lines) {
            if (line.isComment())
                continue;
            const QByteArrayView key = line.key;
            if (line.value.isEmpty()) {
                saying(Severity::Error, Rule::NoValue, line.number, key, [&] {
                    return QStringLiteral(
                               "%1: a value is needed; the daemon will not start (no value for key %1)")
                        .arg(shown(key));
                });
                continue;
            }
            if (!isKnownKey(m_current->section, key)) {
                saying(Severity::Error, Rule::UnknownKey, line.number, key, [&] {
                    return QCoreApplication::translate("Tessaro::ConfigCheck", "%1: not a key of [%2]; the daemon will not start (unknown key %1)")
                        .arg(shown(key), QLatin1String(sectionName(m_current->section)));
                });
                continue;
            }
            checkLine(line.number, key, line.value);
        }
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
        const auto after =
            std::upper_bound(m_headers.begin(), m_headers.end(), finding.line,
                             [](int line, const Header &header) { return line < header.line; });
        if (after == m_headers.begin())
            continue;
        const Header &header = *std::prev(after);
        finding.section = sectionName(header.section);
        if (finding.block.isEmpty())
            finding.block =
                (header.block >= 0 ? m_blocks[size_t(header.block)].firstName : header.name).toByteArray();
    }
}

void Checker::buildError(Rule rule, int line, QByteArrayView key, QString value, QString explanation,
                         const QByteArray &block)
{
    // The daemon stops building at its first error, and builds only when every line was good.
    if (m_buildFailed || m_lineErrors)
        return;
    m_buildFailed = true;
    add(Severity::Error, rule, line, key, std::move(value), std::move(explanation), block);
}

void Checker::build()
{
    if (!m_global.keys.contains("interface"))
        saying(Severity::Warning, Rule::NoInterface, 0, {}, [&] {
            return QStringLiteral(
                "no interface in [global]: the daemon listens on every network interface and anyone on "
                "the network can drive the lights; add \"interface 127.0.0.1\"");
        });
    buildColors();
    buildDevices();
    buildLights();
}

void Checker::buildColors()
{
    bool any = false;
    QSet<QByteArrayView> names;
    for (const Block &block : m_blocks) {
        if (block.section != Section::Color)
            continue;
        any = true;
        const QByteArrayView name = block.name();
        if (name.isEmpty()) {
            buildError(Rule::ColourWithoutName, block.line, {}, QString(),
                       QCoreApplication::translate("Tessaro::ConfigCheck", "[color] block without a name; the daemon will not start"));
            continue;
        }
        if (names.contains(name))
            saying(
                Severity::Warning, Rule::ColourTwice, block.keys.value("name").line, "name",
                [&] {
                    return QCoreApplication::translate("Tessaro::ConfigCheck", "colour \"%1\" is defined twice; color lines use the first")
                        .arg(shown(name));
                },
                name.toByteArray());
        names.insert(name);
    }
    if (!any)
        buildError(Rule::NoColours, 0, {}, QString(),
                   QCoreApplication::translate("Tessaro::ConfigCheck", "no [color] block; the daemon will not start (no colors defined)"));
}

void Checker::buildDevices()
{
    bool any = false;
    QSet<QByteArrayView> names;
    for (const Block &block : m_blocks) {
        if (block.section != Section::Device)
            continue;
        any = true;
        const QByteArray name = block.name().toByteArray();
        const QString shownName = shown(name);
        const QByteArray type = block.keys.contains("type")
                                    ? firstWord(block.keys.value("type").value).toByteArray()
                                    : QByteArray();
        const QString shownType = shown(type);
        const int typeLine = block.keys.value("type").line;
        if (type.isEmpty()) {
            buildError(Rule::DeviceWithoutType, block.line, "type", QString(),
                       QCoreApplication::translate("Tessaro::ConfigCheck", "device \"%1\" has no type; the daemon will not start").arg(shownName),
                       name);
            continue;
        }
        const DeviceType *known = deviceType(type);
        if (known && known->needsOptionalLibrary) {
            m_result.needsOptionalLibrary = true;
            saying(
                Severity::Warning, Rule::OptionalLibrary, typeLine, "type",
                [&] {
                    return QCoreApplication::translate("Tessaro::ConfigCheck", "type %1: only a daemon built with the %1 library runs it; a stock "
                                          "daemon refuses "
                                          "the file (was built without %1)")
                        .arg(shownType);
                },
                name);
            continue;
        }
        if (!known) {
            buildError(Rule::UnknownType, typeLine, "type", QString(),
                       QStringLiteral(
                           "type \"%1\": the daemon knows no such device type and will not start (unknown "
                           "type %1)")
                           .arg(shownType),
                       name);
            continue;
        }
        for (const char *required : known->keysRequired) {
            if (!block.keys.contains(required))
                buildError(Rule::MissingKey, block.line, required, QString(),
                           QStringLiteral(
                               "device \"%1\" has no %2, which a %3 device needs; the daemon will not start "
                               "(device %1 has no %2)")
                               .arg(shownName, QLatin1String(required), shownType),
                           name);
        }
        if (block.keys.contains("bits") && block.keys.contains("max"))
            buildError(
                Rule::BitsAndMax, block.keys.value("max").line, "max", QString(),
                QCoreApplication::translate("Tessaro::ConfigCheck", "bits and max cannot both be given; the daemon will not start (device %1 has "
                               "both bits and max set)")
                    .arg(shownName),
                name);
        if (type == "ambioder" && block.keys.contains("precision")) {
            const long long precision = readWhole(firstWord(block.keys.value("precision").value)).value;
            if (precision < 15 || precision > 255)
                buildError(Rule::PrecisionRange, block.keys.value("precision").line, "precision", QString(),
                           QStringLiteral(
                               "precision %1: an ambioder device needs 15 to 255; the daemon will not start")
                               .arg(precision),
                           name);
        }
        if (known->serial && block.keys.contains("rate")) {
            const Entry rate = block.keys.value("rate");
            const long long value = readWhole(firstWord(rate.value)).value;
            if (value >= 1 && !isSerialRate(value))
                saying(
                    Severity::Warning, Rule::SerialRate, rate.line, "rate",
                    [&] {
                        return QCoreApplication::translate("Tessaro::ConfigCheck", "rate %1: a serial port does not take this baud rate; the "
                                              "daemon starts, but the "
                                              "device may not work; choose one such as 115200")
                            .arg(value);
                    },
                    name);
        }
        for (const auto &keyAndEntry : block.keys) {
            const QByteArrayView key = keyAndEntry.first;
            if (!known->uses(key))
                saying(
                    Severity::Warning, Rule::KeyIgnored, keyAndEntry.second.line, key,
                    [&] {
                        return QCoreApplication::translate("Tessaro::ConfigCheck", "%1: a %2 device does not use this key; the daemon ignores it")
                            .arg(shown(key), shownType);
                    },
                    name);
        }
        if (!name.isEmpty() && names.contains(name))
            saying(
                Severity::Warning, Rule::DeviceTwice, block.keys.value("name").line, "name",
                [&] {
                    return QCoreApplication::translate("Tessaro::ConfigCheck", "device \"%1\" is defined twice; color lines use the first")
                        .arg(shownName);
                },
                name);
        names.insert(block.name());
    }
    if (!any)
        buildError(Rule::NoDevices, 0, {}, QString(),
                   QCoreApplication::translate("Tessaro::ConfigCheck", "no [device] block; the daemon will not start (no devices defined)"));
}

void Checker::buildLights()
{
    if (!m_anyLight) {
        buildError(Rule::NoLights, 0, {}, QString(),
                   QCoreApplication::translate("Tessaro::ConfigCheck", "no [light] block; the daemon will not start (no lights defined)"));
        return;
    }
    // What could not be judged while reading, in the order of the file.
    size_t pending = 0;
    for (const int line : m_lightsWithoutName) {
        for (; pending < m_pendingColorUses.size() && m_pendingColorUses[pending].first.line.line < line;
             ++pending)
            checkColorUse(m_pendingColorUses[pending].first, m_pendingColorUses[pending].second, true);
        buildError(Rule::LightWithoutName, line, "name", QString(),
                   QCoreApplication::translate("Tessaro::ConfigCheck", "[light] block without a name; the daemon will not start"));
    }
    for (; pending < m_pendingColorUses.size(); ++pending)
        checkColorUse(m_pendingColorUses[pending].first, m_pendingColorUses[pending].second, true);
}

} // namespace

QString Finding::message() const
{
    if (value.isNull())
        return explanation;
    return QStringLiteral("%1 \"%2\": %3").arg(QString::fromUtf8(key), value, explanation);
}

CheckResult checkConfiguration(const ConfigFile &file)
{
    return Checker().run(file);
}

CheckResult checkConfiguration(QByteArrayView text)
{
    return checkConfiguration(ConfigFile::read(text.toByteArray()));
}

std::vector<FoldedFinding> foldedFindings(const CheckResult &result)
{
    std::vector<FoldedFinding> folded;
    QHash<std::pair<int, QByteArray>, size_t> known; // rule and key, to the entry
    for (const Finding &finding : result.findings) {
        const std::pair<int, QByteArray> cause{int(finding.rule), finding.key};
        if (const auto entry = known.constFind(cause); entry != known.cend()) {
            ++folded[*entry].alike;
            continue;
        }
        known.insert(cause, folded.size());
        folded.push_back({&finding, 0});
    }
    return folded;
}

QString findingLine(const QString &file, const Finding &finding)
{
    // A finding of the whole file (a missing section or key) has no line to name.
    const QString place = finding.line > 0 ? QStringLiteral("%1:%2").arg(file).arg(finding.line) : file;
    return QStringLiteral("%1: %2: %3")
        .arg(place, finding.severity == Finding::Severity::Error ? QStringLiteral("error") : QStringLiteral("warning"),
             finding.message());
}

QString checkSummary(const CheckResult &result)
{
    if (result.findings.empty())
        return QCoreApplication::translate("Tessaro::ConfigCheck", "no problems found: the daemon will start with this file");
    const QString verdict = !result.daemonStarts()            ? QCoreApplication::translate("Tessaro::ConfigCheck", "will not start")
                          : result.needsOptionalLibrary ? QCoreApplication::translate("Tessaro::ConfigCheck", "will start only if it was built with the library its device type needs")
                                                        : QCoreApplication::translate("Tessaro::ConfigCheck", "will start");
    return QCoreApplication::translate("Tessaro::ConfigCheck", "%1, %2: the daemon %3")
        .arg(countOf(result.errors, "error"), countOf(result.warnings, "warning"), verdict);
}

} // namespace Tessaro
