#include "configcheck.h"

#include <QHash>
#include <QSet>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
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

std::optional<Section> sectionOfHeader(QByteArrayView word)
{
    if (word == "[global]")
        return Section::Global;
    if (word == "[device]")
        return Section::Device;
    if (word == "[color]")
        return Section::Color;
    if (word == "[light]")
        return Section::Light;
    return std::nullopt;
}

bool isKnownKey(Section section, QByteArrayView key)
{
    static const QSet<QByteArray> global = {"interface", "port"};
    static const QSet<QByteArray> device = {"name",    "type",      "output",         "channels", "rate",
                                            "interval", "delayafteropen", "period", "precision", "threadpriority",
                                            "prefix",  "postfix",   "debug",          "allowsync", "bits",
                                            "max"};
    static const QSet<QByteArray> color = {"name", "rgb", "gamma", "adjust", "blacklevel"};
    static const QSet<QByteArray> light = {"name", "hscan", "vscan", "color"};
    const QByteArray k = key.toByteArray();
    switch (section) {
    case Section::Global:
        return global.contains(k);
    case Section::Device:
        return device.contains(k);
    case Section::Color:
        return color.contains(k);
    case Section::Light:
        return light.contains(k);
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

std::vector<QByteArrayView> wordsOf(QByteArrayView text)
{
    std::vector<QByteArrayView> words;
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
        const std::uint64_t next = value * std::uint64_t(base) + std::uint64_t(digitValue(word[i]));
        if (next / std::uint64_t(base) != value)
            overflow = true;
        value = overflow ? std::numeric_limits<std::uint64_t>::max() : next;
    }
    return i;
}

// sscanf("%i") into an int: sign, 0x hex, a leading 0 for octal. A number past what an int holds
// is held at the int's bound (strtol, then the narrowing the daemon does).
Reading<long long> readWhole(QByteArrayView word)
{
    Reading<long long> r;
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
Reading<double> readFraction(QByteArrayView word)
{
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
    QByteArray value;
    int line = 0;
};

struct Block
{
    Section section = Section::None;
    int line = 0;
    QHash<QByteArray, Entry> keys; // the entry the daemon uses
    std::vector<Entry> colorLines; // [light] color lines, in order

    // The block's name: the first word of its name line.
    QByteArray name() const
    {
        const auto words = wordsOf(keys.value("name").value);
        return words.empty() ? QByteArray() : words.front().toByteArray();
    }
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
    const QSet<QByteArray> popen = {"name", "type", "output", "channels", "interval", "debug", "delayafteropen",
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

class Checker
{
public:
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

    CheckResult m_result;
    std::vector<Block> m_blocks;
    Block m_global;
    Block *m_current = nullptr;
    std::vector<std::pair<int, Block *>> m_headers; // every header's line and its block
    bool m_buildFailed = false;
    bool m_lineErrors = false;
};

std::optional<long long> Checker::wholeNumber(int line, QByteArrayView key, QByteArrayView value)
{
    const QByteArrayView word = wordsOf(value).front();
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
    const QByteArrayView word = wordsOf(value).front();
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

void Checker::scanRange(int line, QByteArrayView key, QByteArrayView value)
{
    const QString name = QString::fromUtf8(key);
    // sscanf("%f %f") on the value: the second number starts after the blanks that follow the first.
    const Reading<double> first = readFraction(value);
    Reading<double> second;
    if (first.used > 0) {
        qsizetype i = first.used;
        while (i < value.size() && isBlank(value[i]))
            ++i;
        second = readFraction(value.sliced(i));
    }
    if (value.contains(',')) {
        if (first.used == 0 || second.used == 0) {
            error(line, key,
                  QStringLiteral("%1 %2: the daemon reads numbers with a period and refuses this line; choose "
                                 "Force Period (not enough values for key %1)")
                      .arg(name, quoted(value)));
            return;
        }
    }
    if (first.used == 0 || second.used == 0) {
        error(line, key,
              QStringLiteral("%1 %2: two numbers from 0 to 100 are needed; the daemon will not start (%3 for key %1)")
                  .arg(name, quoted(value),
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
                  .arg(name, quoted(value), QString::fromUtf8(value)));
        return;
    }
    if (!std::isfinite(a) || !std::isfinite(b)) {
        warning(line, key,
                QStringLiteral("%1 %2: not a finite number; the daemon takes it but the light mirrors nothing "
                               "sensible")
                    .arg(name, quoted(value)));
        return;
    }
    const auto words = wordsOf(value);
    const bool firstWhole = first.used == words.front().size();
    const bool secondWhole = words.size() >= 2 && second.used == words.at(1).size();
    if (!firstWhole || !secondWhole) {
        warning(line, key,
                QStringLiteral("%1 %2: the daemon reads this as %3 to %4; write numbers with a period")
                    .arg(name, quoted(value), number(a), number(b)));
    }
}

void Checker::firstWordOnly(int line, QByteArrayView key, QByteArrayView value, const char *what)
{
    const auto words = wordsOf(value);
    if (words.size() > 1)
        warning(line, key,
                QStringLiteral("name %1: the daemon takes only the first word, so this %2 is called \"%3\"; use a "
                               "name without blanks")
                    .arg(quoted(value), QLatin1String(what), QString::fromUtf8(words.front())));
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
    m_global.keys.insert(key.toByteArray(), {value.toByteArray(), line});
}

void Checker::checkDevice(int line, QByteArrayView key, QByteArrayView value)
{
    static const QSet<QByteArray> positive = {"channels", "rate", "interval", "delayafteropen", "period", "precision"};
    const QByteArray k = key.toByteArray();
    if (positive.contains(k)) {
        const auto n = wholeNumber(line, key, value);
        if (n && *n < 1)
            error(line, key,
                  QStringLiteral("%1 %2: the daemon accepts whole numbers from 1 and will not start (wrong value %3 "
                                 "for key %1)")
                      .arg(QString::fromUtf8(key), quoted(value), QString::fromUtf8(value)));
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
        const QByteArray word = wordsOf(value).front().toByteArray();
        static const QSet<QByteArray> yesNo = {"1", "true", "on", "yes", "0", "false", "off", "no"};
        if (!yesNo.contains(word) && readWhole(word).used == 0)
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
        const QByteArrayView word = wordsOf(value).front();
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
    if (key == "name") {
        firstWordOnly(line, key, value, "light");
    } else if (key == "hscan" || key == "vscan") {
        scanRange(line, key, value);
    } else if (key == "color") {
        const auto words = wordsOf(value);
        if (words.size() < 3) {
            error(line, key,
                  QStringLiteral("color %1: a colour, a device and a channel are needed; the daemon will not start "
                                 "(not enough values for key color)")
                      .arg(quoted(value)));
        } else if (words.size() > 3) {
            error(line, key,
                  QStringLiteral("color %1: more than a colour, a device and a channel (a name with a blank?); the "
                                 "daemon will not start (wrong value %2 for key color)")
                      .arg(quoted(value), QString::fromUtf8(value)));
        } else {
            const auto channel = wholeNumber(line, key, words.at(2));
            if (channel && *channel < 1)
                error(line, key,
                      QStringLiteral("color %1: channels count from 1; the daemon will not start (wrong value %2 for "
                                     "key color)")
                          .arg(quoted(value), QString::fromUtf8(value)));
        }
        m_current->colorLines.push_back({value.toByteArray(), line});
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
        break;
    case Section::None:
        return;
    }
    if (key == "color")
        return;
    if (m_current->keys.contains(key.toByteArray())) {
        warning(line, key,
                QStringLiteral("%1 is given twice in this block; the daemon uses the first, on line %2")
                    .arg(QString::fromUtf8(key))
                    .arg(m_current->keys.value(key.toByteArray()).line));
        return;
    }
    m_current->keys.insert(key.toByteArray(), {value.toByteArray(), line});
}

CheckResult Checker::run(QByteArrayView text)
{
    int lineNumber = 0;
    int ignoredBeforeHeader = 0;
    qsizetype start = 0;
    while (start <= text.size()) {
        qsizetype end = text.indexOf('\n', start);
        if (end < 0)
            end = text.size();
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
            if (*section == Section::Global) {
                m_global.section = Section::Global;
                m_current = &m_global;
            } else {
                m_blocks.push_back({*section, lineNumber, {}, {}});
                m_current = &m_blocks.back();
            }
            m_headers.emplace_back(lineNumber, nullptr);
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
    m_lineErrors = m_result.errors > 0;
    m_current = nullptr;
    build();
    placeFindings();
    return std::move(m_result);
}

// Names the section and block of every finding on a line, for the window to find its field.
void Checker::placeFindings()
{
    // The blocks stand still now: pair every header with its block.
    size_t next = 0;
    for (auto &[line, block] : m_headers) {
        if (next < m_blocks.size() && m_blocks[next].line == line)
            block = &m_blocks[next++];
        else
            block = &m_global;
    }
    for (Finding &finding : m_result.findings) {
        if (finding.line == 0)
            continue;
        const auto after = std::upper_bound(m_headers.begin(), m_headers.end(), finding.line,
                                            [](int line, const auto &header) { return line < header.first; });
        if (after == m_headers.begin())
            continue;
        const Block *block = std::prev(after)->second;
        finding.section = sectionName(block->section);
        if (finding.block.isEmpty())
            finding.block = block->name();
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
        const QByteArray name = block.name();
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
        const QByteArray name = block.name();
        const QByteArray type = block.keys.contains("type") ? wordsOf(block.keys.value("type").value).front().toByteArray()
                                                            : QByteArray();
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
            const long long precision = readWhole(wordsOf(block.keys.value("precision").value).front()).value;
            if (precision < 15 || precision > 255)
                buildError(block.keys.value("precision").line,
                           QStringLiteral("precision %1: an ambioder device needs 15 to 255; the daemon will not start")
                               .arg(precision),
                           "precision", name);
        }
        if (serialTypes().contains(type) && block.keys.contains("rate")) {
            const Entry rate = block.keys.value("rate");
            const long long value = readWhole(wordsOf(rate.value).front()).value;
            if (value >= 1 && !isSerialRate(value))
                add(Severity::Warning, rate.line,
                    QStringLiteral("rate %1: a serial port does not take this baud rate; the daemon starts, but the "
                                   "device may not work; choose one such as 115200")
                        .arg(value),
                    "rate", name);
        }
        const QSet<QByteArray> used = keysUsedBy(type);
        for (auto it = block.keys.cbegin(); it != block.keys.cend(); ++it) {
            if (!used.contains(it.key()))
                add(Severity::Warning, it.value().line,
                    QStringLiteral("%1: a %2 device does not use this key; the daemon ignores it")
                        .arg(QString::fromUtf8(it.key()), QString::fromUtf8(type)),
                    it.key(), name);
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
    QHash<QByteArray, long long> deviceChannels; // the first device of each name
    QSet<QByteArray> colours;
    for (const Block &block : m_blocks) {
        if (block.section == Section::Color)
            colours.insert(block.name());
        if (block.section == Section::Device && !deviceChannels.contains(block.name()))
            deviceChannels.insert(block.name(), block.keys.contains("channels")
                                                    ? readWhole(wordsOf(block.keys.value("channels").value).front()).value
                                                    : 0);
    }
    bool any = false;
    QHash<QByteArray, int> lightNames;
    for (const Block &block : m_blocks) {
        if (block.section != Section::Light)
            continue;
        any = true;
        const QByteArray name = block.name();
        if (name.isEmpty())
            buildError(block.line, QStringLiteral("[light] block without a name; the daemon will not start"), "name");
        else if (lightNames.contains(name))
            add(Severity::Warning, block.keys.value("name").line,
                QStringLiteral("light \"%1\" is defined twice (first on line %2); the daemon's clients reach only "
                               "the last one")
                    .arg(QString::fromUtf8(name))
                    .arg(lightNames.value(name)),
                "name", name);
        else
            lightNames.insert(name, block.keys.value("name").line);
        for (const Entry &line : block.colorLines) {
            const auto words = wordsOf(line.value);
            if (words.size() != 3)
                continue;
            const QByteArray colour = words[0].toByteArray();
            const QByteArray device = words[1].toByteArray();
            const long long channel = readWhole(words[2]).value;
            if (!colours.contains(colour))
                buildError(line.line,
                           QStringLiteral("color %1: there is no colour \"%2\"; the daemon will not start (no color "
                                          "with name %2)")
                               .arg(quoted(line.value), QString::fromUtf8(colour)),
                           "color", name);
            else if (!deviceChannels.contains(device))
                buildError(line.line,
                           QStringLiteral("color %1: there is no device \"%2\"; the daemon will not start (no device "
                                          "with name %2)")
                               .arg(quoted(line.value), QString::fromUtf8(device)),
                           "color", name);
            else if (channel > deviceChannels.value(device))
                buildError(line.line,
                           QStringLiteral("color %1: device \"%2\" has only %3 channels; the daemon will not start "
                                          "(channel %4 wanted but device %2 has %3 channels)")
                               .arg(quoted(line.value), QString::fromUtf8(device))
                               .arg(deviceChannels.value(device))
                               .arg(channel),
                           "color", name);
        }
    }
    if (!any)
        buildError(0, QStringLiteral("no [light] block; the daemon will not start (no lights defined)"));
}

} // namespace

CheckResult checkConfiguration(QByteArrayView text)
{
    return Checker().run(text);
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
