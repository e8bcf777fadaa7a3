#include "configtext.h"

#include "daemonnumbers.h"
#include "decimal.h"
#include "fileio.h"
#include "ledcount.h"
#include "lightedits.h"
#include "lightlist.h"

#include <QCoreApplication>
#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <vector>

namespace Tessaro {

namespace {

constexpr int DeviceKeyWidth = 16;
// Room for one number in its longest form ("-1.23456789012346e+300").
constexpr qsizetype MaxNumberText = 32;
// Pieces of a light line up to this long are copied as this many bytes.
constexpr qsizetype ShortPiece = 32;
// Room for a block's comment line and the empty line after it.
constexpr qsizetype BlockCommentBytes = 32;
// A [light] section without the device name and its numbers: tags, names, blanks, line feeds.
constexpr qsizetype LightFixedBytes = 80;

void appendLine(QByteArray &out, const char *line)
{
    out.append(line).append('\n');
}

// A [device] or [color] line: the key padded to 16 columns, then the value as it stands.
void appendKeyed(QByteArray &out, const char *key, const QByteArray &value)
{
    const auto length = qsizetype(std::strlen(key));
    out.append(key).append(DeviceKeyWidth - length, ' ').append(value).append('\n');
}


constexpr const char *ColourBlocks[] = {"red", "green", "blue"};

const QString &textOf(const Settings &s, const Field &field)
{
    return s.*std::get<QString Settings::*>(field.member);
}

// A device line whose value is empty or blank is left out: the daemon refuses a key without a
// value and would not start. The channels follow the output, as counted from the layout.
void appendDeviceLines(QByteArray &out, const Settings &s)
{
    for (const Field *field : fieldsOfBlock("device")) {
        if (field->kind == FieldKind::Flag) {
            appendKeyed(out, field->daemonKey, s.*std::get<bool Settings::*>(field->member) ? "on" : "off");
            continue;
        }
        if (const QString &value = textOf(s, *field); !value.trimmed().isEmpty())
            appendKeyed(out, field->daemonKey, value.toUtf8());
        if (std::strcmp(field->daemonKey, "output") == 0)
            appendKeyed(out, "channels", QByteArray::number(ledTotal(s) * ChannelsPerLED));
    }
}

// Green and blue leave out every calibration line whose value is exactly 1; red writes all three.
Expected<QByteArray> colourSection(const Settings &s, const char *colour, QChar separator)
{
    const bool omitOnes = std::strcmp(colour, "red") != 0;
    QByteArray out;
    appendLine(out, "[color]");
    appendKeyed(out, "name", colour);
    for (const Field *field : fieldsOfBlock(colour)) {
        const QString &text = textOf(s, *field);
        if (omitOnes && field->kind == FieldKind::Fraction) {
            const auto value = readFloat(text, separator);
            if (!value)
                return Failure{value.error()};
            if (*value == 1.0)
                continue;
        }
        appendKeyed(out, field->daemonKey, text.toUtf8());
    }
    out.append('\n');
    return out;
}

// Writes a rounded scan value at p and gives the end. Scan values are whole tenths: they are
// written from the integer count of tenths, which gives the same text as the general 15-digit
// form without its cost.
char *writeNumber(char *p, double value, char separator)
{
    const double tenths = std::rint(value * 10.0);
    if (std::isfinite(value) && std::fabs(tenths) < 1e14 && tenths / 10.0 == value) {
        auto n = static_cast<long long>(tenths);
        if (n < 0) {
            *p++ = '-';
            n = -n;
        }
        p = std::to_chars(p, p + 20, n / 10).ptr;
        if (n % 10 != 0) {
            *p++ = separator;
            *p++ = char('0' + n % 10);
        }
        return p;
    }
    const char *special = std::isnan(value) ? "Nan" : std::isinf(value) ? (value < 0 ? "-Inf" : "Inf") : nullptr;
    if (special) {
        return std::copy_n(special, std::strlen(special), p);
    }
    const int length = std::snprintf(p, size_t(MaxNumberText), "%.15g", value);
    std::replace(p, p + length, '.', separator);
    return p + length;
}

// Neighbouring lights repeat their numbers: two of a light's ends are its side's depth, one is
// where the light before it ends. An end equal to one of the previous light's on the same axis
// copies that end's text; a new one is formatted once into a register's width (eight bytes at most
// for a value from 0 to 100) and stored whole.
class ScanNumbers
{
public:
    explicit ScanNumbers(char separator)
        : m_separator(separator)
    {
    }

    // Writes end 0 to 3 of a light (hscan from, to, vscan from, to) at p and gives the text's end.
    char *write(char *p, size_t end, double value)
    {
        const size_t low = end & ~size_t(1), high = low + 1; // the previous light's ends on this axis
        Written &slot = m_now[end];
        if (value == m_before[low].value && m_before[low].length > 0) // never true for NaN
            slot = m_before[low];
        else if (value == m_before[high].value && m_before[high].length > 0)
            slot = m_before[high];
        else
            slot = shortText(value);
        if (slot.length == 0)
            return writeNumber(p, value, m_separator);
        std::memcpy(p, &slot.text, sizeof slot.text);
        return p + slot.length;
    }

    void nextLight() { m_before = m_now; }

private:
    struct Written
    {
        double value = 0;
        std::uint64_t text = 0; // the characters, the first in the lowest byte
        int length = 0;         // 0: not kept
    };

    struct Text
    {
        std::uint64_t text = 0; // the characters, the first in the lowest byte
        int length = 0;
    };

    // The text of tenths / 10 with a period: the whole part's digits, then the period and the
    // tenth unless it is 0. Up to 9999999 tenths, which fit in eight bytes.
    static constexpr Text textOfTenths(std::uint32_t tenths)
    {
        char digits[8] = {};
        int length = 0;
        std::uint32_t whole = tenths / 10;
        do {
            digits[length++] = char('0' + whole % 10);
            whole /= 10;
        } while (whole != 0);
        Text written;
        while (length > 0)
            written.text |= std::uint64_t(std::uint8_t(digits[--length])) << (8 * written.length++);
        if (tenths % 10 != 0) {
            written.text |= std::uint64_t(std::uint8_t('.')) << (8 * written.length++);
            written.text |= std::uint64_t(std::uint8_t('0' + tenths % 10)) << (8 * written.length++);
        }
        return written;
    }

    // The text writeNumber gives for a whole number of tenths up to 99999.9, or length 0. Scan
    // values from 0 to 100 % are looked up. It gives the slot whole, value and text together: a
    // text given alone and stored beside its value was read back from the slot in another width
    // than it was stored in, which stalled the processor and took the text from 123 to 337 µs.
    Written shortText(double value) const
    {
        static constexpr auto percents = [] {
            std::array<Text, 1001> texts{};
            for (std::uint32_t n = 0; n < texts.size(); ++n)
                texts[n] = textOfTenths(n);
            return texts;
        }();
        const double tenths = std::rint(value * 10.0);
        if (!(tenths >= 0 && tenths < 1e6) || tenthsValue(static_cast<long long>(tenths)) != value)
            return {};
        const auto n = static_cast<std::uint32_t>(tenths);
        const Text text = n < percents.size() ? percents[n] : textOfTenths(n);
        Written written{value, text.text, text.length};
        if (m_separator != '.' && n % 10 != 0) // the period is the last but one character
            written.text ^= std::uint64_t(std::uint8_t('.' ^ m_separator)) << (8 * (written.length - 2));
        return written;
    }

    std::array<Written, 4> m_before; // the previous light's ends
    std::array<Written, 4> m_now;
    char m_separator;
};

// A number kept as its text: a light's number grows by one and its channels by three from light to
// light, which a carry through the last digits does faster than writing the number anew.
class CountingText
{
public:
    explicit CountingText(long long value)
    {
        char text[Room];
        const auto end = std::to_chars(text, text + Room, value).ptr;
        m_start = Room - (end - text);
        std::memcpy(m_digits.data() + m_start, text, size_t(end - text));
    }

    // Writes the number at p, with up to eight bytes after it to spare, and gives its end.
    char *write(char *p) const
    {
        const qsizetype length = Room - m_start;
        if (length <= 8)
            std::memcpy(p, m_digits.data() + m_start, 8);
        else
            std::memcpy(p, m_digits.data() + m_start, size_t(length));
        return p + length;
    }

    void add(int step) // step < 10
    {
        if (char &last = m_digits[size_t(Room - 1)]; last + step <= '9') {
            last = char(last + step);
            return;
        }
        int carry = step;
        for (qsizetype i = Room - 1;; --i) {
            if (i < m_start) {
                m_digits[size_t(i)] = '0';
                m_start = i;
            }
            const int digit = m_digits[size_t(i)] - '0' + carry;
            if (digit < 10) {
                m_digits[size_t(i)] = char('0' + digit);
                return;
            }
            m_digits[size_t(i)] = char('0' + digit - 10);
            carry = 1;
        }
    }

private:
    static constexpr qsizetype Room = 20; // a long long's digits
    std::array<char, Room + 8> m_digits{}; // right-aligned, then eight bytes that write() may copy
    qsizetype m_start = Room;
};

QByteArrayView trimmed(QByteArrayView text)
{
    while (!text.isEmpty() && isBlank(text.front()))
        text = text.sliced(1);
    while (!text.isEmpty() && isBlank(text.back()))
        text.chop(1);
    return text;
}

} // namespace

MaybeFailure refuseControlCharacters(const Settings &s)
{
    for (const char *block : {"device", "red", "green", "blue"}) {
        for (const Field *field : fieldsOfBlock(block)) {
            if (field->kind != FieldKind::Flag && holdsControlCharacter(textOf(s, *field)))
                return Failure{QCoreApplication::translate("Tessaro::ConfigText", "The field %1 holds a line break or another control character, which "
                                              "would break the configuration file. Remove it and try again.")
                                   .arg(QLatin1String(field->label))};
        }
    }
    if (holdsControlCharacter(s.daemonInterface) || holdsControlCharacter(s.daemonPort))
        return Failure{QCoreApplication::translate("Tessaro::ConfigText", "The daemon's interface or port holds a line break or another control "
                                                   "character, which would break the configuration file. Remove it in Devices… and try again.")};
    return std::nullopt;
}

std::array<int, 3> fieldColours(const ConfigFile &file)
{
    const auto colours = file.blocksOf(ConfigSection::Color);
    std::array<int, 3> found{-1, -1, -1};
    const std::pair<QByteArrayView, quint32> wanted[] = {{"red", 0xFF0000}, {"green", 0x00FF00}, {"blue", 0x0000FF}};
    for (size_t k = 0; k < 3; ++k) {
        for (size_t i = 0; i < colours.size(); ++i) {
            if (colours[i]->name() == wanted[k].first)
                found[k] = int(i);
        }
    }
    for (size_t k = 0; k < 3; ++k) {
        for (size_t i = 0; i < colours.size() && found[k] < 0; ++i) {
            const Reading<std::uint32_t> rgb = readHex(firstWord(colours[i]->value("rgb")));
            if (rgb.used > 0 && rgb.value == wanted[k].second && std::find(found.begin(), found.end(), int(i)) == found.end())
                found[k] = int(i);
        }
    }
    return found;
}

ConfigFile withFields(const ConfigFile &file, const Settings &s)
{
    ConfigFile out = file;
    const auto devices = out.blocksOf(ConfigSection::Device);
    if (!devices.empty()) {
        ConfigBlock &device = *devices.front();
        const QByteArray oldName = device.name().toByteArray();
        for (const Field *field : fieldsOfBlock("device")) {
            const QByteArrayView key(field->daemonKey);
            if (field->kind == FieldKind::Flag) {
                const bool on = s.*std::get<bool Settings::*>(field->member);
                const bool fileOn = readSwitch(firstWord(device.value(key)));
                if (on != fileOn)
                    out.setKey(device, key, on ? "on" : "off");
                continue;
            }
            QString text = textOf(s, *field);
            if (key == "prefix" && s.useMagicWord)
                text = calculatePrefix(s.magicWord, ledTotal(s));
            const QByteArray value = text.trimmed().toUtf8();
            if (value.isEmpty())
                ConfigFile::removeKey(device, key);
            else if (trimmed(device.value(key)) != value)
                out.setKey(device, key, value);
        }
        renameDeviceInLights(out, device, oldName); // the colour lines follow a renamed device
    }
    const auto colours = out.blocksOf(ConfigSection::Color);
    const std::array<int, 3> mapped = fieldColours(out);
    for (size_t k = 0; k < 3; ++k) {
        if (mapped[k] < 0)
            continue;
        ConfigBlock &colour = *colours[size_t(mapped[k])];
        for (const Field *field : fieldsOfBlock(ColourBlocks[k])) {
            const QByteArrayView key(field->daemonKey);
            const QString &text = textOf(s, *field);
            if (key == "rgb") {
                const Reading<std::uint32_t> mine = readHex(text.trimmed().toUtf8());
                const Reading<std::uint32_t> theirs = readHex(firstWord(colour.value(key)));
                if (mine.used > 0 && (theirs.used == 0 || mine.value != theirs.value))
                    out.setKey(colour, key, text.trimmed().toUtf8());
                continue;
            }
            const auto value = readFloat(text, s.decimalSeparator);
            if (!value)
                continue;
            // The daemon keeps a float: a value the same as a float is the file's own.
            const double mine = double(float(*value));
            const double daemonDefault = key == "blacklevel" ? 0 : 1;
            const ConfigLine *line = colour.last(key);
            const double theirs = line ? colourFraction(firstWord(line->value)) : daemonDefault;
            // Black level 0 and 1 both mean none.
            const bool same = mine == theirs || (key == "blacklevel" && (mine == 0 || mine == 1)
                                                 && (theirs == 0 || theirs == 1));
            if (!same)
                out.setKey(colour, key, text.trimmed().toUtf8());
        }
    }
    return out;
}

// The lines of a [device] or [color] block in the order the field table gives them; the daemon
// reads them in any order, but a file that stays the same from version to version is easier to
// compare. Every field of the block is among them: none can be left out by forgetting a list.
const std::vector<const Field *> &fieldsOfBlock(QByteArrayView block)
{
    // Every write and import asks for them several times: sorted once.
    struct Block
    {
        const char *name;
        std::vector<const Field *> fields;
    };
    static const std::array<Block, 4> blocks = [] {
        std::array<Block, 4> made{Block{"device", {}}, Block{"red", {}}, Block{"green", {}}, Block{"blue", {}}};
        for (Block &entry : made) {
            for (const Field &field : settingsFields()) {
                if (field.daemonBlock && std::strcmp(field.daemonBlock, entry.name) == 0)
                    entry.fields.push_back(&field);
            }
            std::stable_sort(entry.fields.begin(), entry.fields.end(),
                             [](const Field *a, const Field *b) { return a->lineInBlock < b->lineInBlock; });
        }
        return made;
    }();
    static const std::vector<const Field *> none;
    for (const Block &known : blocks) {
        if (block == known.name)
            return known.fields;
    }
    return none;
}

void appendNumber(QByteArray &out, double value, char separator)
{
    char text[MaxNumberText];
    out.append(text, writeNumber(text, value, separator) - text);
}

void appendDecimal(QByteArray &out, double value, int decimals)
{
    // Written on the stack, without a string of its own: thousands of lights write four each.
    char buffer[128];
    const auto [end, failed] = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, decimals);
    if (failed != std::errc()) { // a value far past any scan: too many digits for the buffer
        out.append(QByteArray::number(value, 'f', decimals));
        return;
    }
    QByteArrayView text(buffer, end - buffer);
    if (text.contains('.')) {
        while (text.endsWith('0'))
            text.chop(1);
        if (text.endsWith('.'))
            text.chop(1);
    }
    out.append(text == "-0" ? QByteArrayView("0") : text);
}

QByteArray decimalText(double value, int decimals)
{
    QByteArray text;
    appendDecimal(text, value, decimals);
    return text;
}

Expected<QByteArray> buildConfigText(const Settings &s, const QDateTime &now)
{
    if (s.ownLayout) {
        if (const MaybeFailure refused = refuseControlCharacters(s))
            return *refused;
        // The fields change the devices and colours alone (a renamed device its lights' colour
        // lines too): where they leave those as they are, the text is the lights' as they are,
        // without a copy of thousands of lights.
        ConfigFile head;
        for (const ConfigBlock &block : s.ownLayout->blocks) {
            if (block.section != ConfigSection::Light)
                head.blocks.push_back(block);
        }
        if (withFields(head, s).text() == head.text())
            return s.ownLayout->text();
        return withFields(*s.ownLayout, s).text();
    }
    const QChar separator = s.decimalSeparator;
    // Every fallible step runs before anything is kept, in the order the messages must follow.
    if (const MaybeFailure refused = refuseControlCharacters(s))
        return *refused;
    QByteArray colours;
    for (const char *colour : ColourBlocks) {
        const auto section = colourSection(s, colour, separator);
        if (!section)
            return Failure{section.error()};
        colours.append(*section);
    }
    const auto lights = buildLightList(s);
    if (!lights)
        return Failure{lights.error()};

    const int total = ledTotal(s);
    const QByteArray deviceName = s.deviceName.toUtf8();
    QByteArray out;

    appendLine(out, "# config file created with Tessaro v.1.0");
    appendLine(out, "# Made with Tessaro, the LED layout tool of the Tessaro developers");
    appendLine(out, "# Orientation naming as seen from the REAR of the TV");
    out.append("# Date: ").append(now.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")).toLatin1()).append('\n');
    out.append('\n');
    appendLine(out, "[global]");
    // A blank interface or port writes no line: the daemon's own default, as the user asked.
    if (const QString interface = s.daemonInterface.trimmed(); !interface.isEmpty())
        out.append("interface ").append(interface.toUtf8()).append('\n');
    if (const QString port = s.daemonPort.trimmed(); !port.isEmpty())
        out.append("port      ").append(port.toUtf8()).append('\n');
    out.append('\n');
    appendLine(out, "[device]");
    appendDeviceLines(out, s);
    out.append('\n');
    out.append(colours);

    // The [light] sections are most of the file: they are written straight into room reserved
    // for their longest form, which keeps the largest layouts fast.
    const char sep = char(separator.unicode());
    const QByteArray redPrefix = "color red " + deviceName + ' ';
    const QByteArray greenPrefix = "color green " + deviceName + ' ';
    const QByteArray bluePrefix = "color blue " + deviceName + ' ';
    const qsizetype perLight = LightFixedBytes + 3 * (deviceName.size() + 20) + 4 * MaxNumberText;
    if (qsizetype(total) * perLight > MostConfigurationBytes)
        return Failure{QCoreApplication::translate("Tessaro::ConfigText", "The configuration would be larger than 64 MiB: the device name (%1 "
                                      "characters) is written three times for every LED. Choose a shorter name.")
                           .arg(s.deviceName.size())};
    const qsizetype used = out.size();
    out.resize(used + qsizetype(lights->size()) * BlockCommentBytes + qsizetype(total) * perLight);
    char *p = out.data() + used;
    auto put = [&p](const char *text, size_t length) {
        std::memcpy(p, text, length);
        p += length;
    };
    // Each light leaves far more of its reserved room unused than the 32 bytes a short piece is
    // copied as: a fixed move, where a call for the exact length would cost more than the bytes.
    const auto padded = [](const QByteArray &text) { return text + QByteArray(ShortPiece, '\0'); };
    const QByteArray pieces[3] = {padded(redPrefix), padded(greenPrefix), padded(bluePrefix)};
    auto putPiece = [&p, &put](const QByteArray &piece) {
        const qsizetype length = piece.size() - ShortPiece;
        if (length > ShortPiece)
            return put(piece.constData(), size_t(length));
        std::memcpy(p, piece.constData(), ShortPiece);
        p += length;
    };

    const std::array<int, 3> places = channelPlaces(s.channelOrder);
    ScanNumbers numbers(sep);
    std::array<CountingText, 3> channels{CountingText(1 + places[0]), CountingText(1 + places[1]),
                                         CountingText(1 + places[2])};
    // The side's word padded, to be copied as eight bytes; the number counted within its block.
    const char *side = nullptr;
    std::array<char, 16> sideText{};
    size_t sideLength = 0;
    CountingText number(1);
    int nextNumber = 1;
    for (const LightBlock &block : *lights) {
        put(block.comment, std::strlen(block.comment));
        put("\n\n", 2);
        for (const LightEntry &light : block.lights) {
            put("[light]\nname ", 13);
            if (const char *word = placeWord(light.place); word != side) {
                side = word;
                sideLength = std::strlen(side);
                if (sideLength <= 8)
                    std::memcpy(sideText.data(), side, sideLength + 1);
            }
            if (sideLength <= 8)
                std::memcpy(p, sideText.data(), 8);
            else
                std::memcpy(p, side, sideLength);
            p += sideLength;
            if (light.number != nextNumber)
                number = CountingText(light.number);
            p = number.write(p);
            number.add(1);
            nextNumber = light.number + 1;
            for (size_t k = 0; k < 3; ++k) {
                *p++ = '\n';
                putPiece(pieces[k]);
                p = channels[k].write(p);
                channels[k].add(ChannelsPerLED);
            }
            put("\nhscan ", 7);
            p = numbers.write(p, 0, light.hscan[0]);
            *p++ = ' ';
            p = numbers.write(p, 1, light.hscan[1]);
            put("\nvscan ", 7);
            p = numbers.write(p, 2, light.vscan[0]);
            *p++ = ' ';
            p = numbers.write(p, 3, light.vscan[1]);
            numbers.nextLight();
            put("\n\n", 2);
        }
    }
    out.truncate(p - out.constData());
    return out;
}

} // namespace Tessaro
