/*
 * Writes a strip description as "Device=" and "Segment=" lines and reads such lines back. Reading
 * cuts a line at its semicolons, takes the device and the place from the first two pieces, and
 * hands each further piece to one function that recognises it by its words. One line that cannot
 * be read refuses the whole description, with a reason for the caller. The checks across lines
 * wait until all are read, so device and segment lines may come in any order.
 */
#include "stripdescription.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace Tessaro {

namespace {

constexpr char DeviceKey[] = "Device=";
constexpr char SegmentKey[] = "Segment=";
// The trailing blank is part of the word: the reader searches for it and skips by its length.
constexpr char NamesWord[] = "names ";
constexpr int MostDecimals = 6;

// The settings file's messages are the command-line tool's too: English, as the file's keys.
QString said(const char *text)
{
    return QString::fromLatin1(text);
}

// The whole word has to be a number, so "10%" is refused. The finite check is needed because
// from_chars also accepts "inf" and "nan".
std::optional<double> numberOf(QByteArrayView word)
{
    double value = 0;
    const auto read = std::from_chars(word.data(), word.data() + word.size(), value);
    if (read.ec != std::errc() || read.ptr != word.data() + word.size() || !std::isfinite(value))
        return std::nullopt;
    return value;
}

// Both bounds are allowed values. "7.5" is refused because reading stops at the dot, and a number
// too large for an int comes back as an error.
std::optional<int> wholeOf(QByteArrayView word, int least, int most)
{
    int value = 0;
    const auto read = std::from_chars(word.data(), word.data() + word.size(), value);
    if (read.ec != std::errc() || read.ptr != word.data() + word.size() || value < least || value > most)
        return std::nullopt;
    return value;
}

// Tabs and runs of blanks count as one blank. Splitting an empty text still gives one empty word,
// which is dropped here, so blank text gives an empty list.
QByteArrayList blankSeparated(QByteArrayView text)
{
    QByteArrayList words;
    for (const QByteArray &word : text.toByteArray().simplified().split(' ')) {
        if (!word.isEmpty())
            words << word;
    }
    return words;
}

// "red 0, green 1, blue 2"
std::optional<std::vector<LedChannel>> channelsOf(QByteArrayView text)
{
    std::vector<LedChannel> led;
    for (const QByteArray &part : text.toByteArray().split(',')) {
        // Exactly a colour and its place: an empty piece, as a trailing comma leaves, refuses the
        // whole list.
        const QByteArrayList words = blankSeparated(part);
        if (words.size() != 2)
            return std::nullopt;
        const std::optional<int> place = wholeOf(words[1], 0, 255);
        if (!place)
            return std::nullopt;
        led.push_back({words[0], *place});
    }
    return led;
}

// Reads one part of a segment's line ("16 LEDs", "from 0 to 100", "depth 10" …) into it.
bool readPart(const QByteArrayList &words, StripSegment &segment)
{
    // Gives nothing for an index past the last word as well as for a word that is no number.
    auto number = [&](qsizetype i) { return words.size() > i ? numberOf(words[i]) : std::nullopt; };
    // The fallback stored on a bad count does not outlive the call, as the caller drops the
    // segment when a part is refused.
    if (words.size() == 2 && (words[1] == "LEDs" || words[1] == "LED")) {
        const std::optional<int> leds = wholeOf(words[0], 1, 5000);
        segment.leds = leds.value_or(0);
        return leds.has_value();
    }
    if (words.size() == 3 && words[1] == "dark" && words[2] == "before") {
        const std::optional<int> dark = wholeOf(words[0], 0, 5000);
        segment.darkBefore = dark.value_or(0);
        return dark.has_value();
    }
    if (words.size() == 2 && (words[1] == "decimals" || words[1] == "decimal")) {
        const std::optional<int> decimals = wholeOf(words[0], 0, MostDecimals);
        segment.decimals = decimals.value_or(1);
        return decimals.has_value();
    }
    // The forms below depend on whether the segment is free, so the caller must have settled that
    // before it reads any part.
    const bool free = segment.free;
    if (words.size() == 4 && !free && words[0] == "from" && words[2] == "to" && number(1) && number(3)) {
        segment.from = *number(1);
        segment.to = *number(3);
        return true;
    }
    // A free segment keeps its hscan in from and to and its vscan in depth and inset: "vscan 30
    // 40" sets depth to 30 and inset to 40.
    if (words.size() == 3 && free && (words[0] == "hscan" || words[0] == "vscan") && number(1) && number(2)) {
        (words[0] == "hscan" ? segment.from : segment.depth) = *number(1);
        (words[0] == "hscan" ? segment.to : segment.inset) = *number(2);
        return true;
    }
    // A negative pitch falls through to the refusal, while depth and inset may be negative.
    if (words.size() == 2 && !free && number(1)) {
        if (words[0] == "depth")
            segment.depth = *number(1);
        else if (words[0] == "inset")
            segment.inset = *number(1);
        else if (words[0] == "pitch" && *number(1) >= 0)
            segment.pitch = *number(1);
        else
            return false;
        return true;
    }
    return false;
}

std::optional<StripSegment> segmentOf(QByteArrayView line)
{
    StripSegment segment;
    QByteArrayView rest = line;
    // The names come last and run to the line's end.
    const qsizetype names = line.indexOf(QByteArray("; ") + NamesWord);
    // The names are cut off before the line is split, so a semicolon among them does not start a
    // new part. The 2 skips the "; " in front of the word.
    if (names >= 0) {
        segment.names = blankSeparated(line.sliced(names + 2 + qsizetype(qstrlen(NamesWord))));
        rest = line.first(names);
    }
    const QByteArrayList parts = rest.toByteArray().split(';');
    if (parts.size() < 2)
        return std::nullopt;
    segment.device = parts[0].trimmed();
    const QByteArray where = parts[1].trimmed();
    segment.free = where == "free";
    // Set before the parts are read, so that a missing hscan or vscan means the full 0 to 100 and
    // a given one replaces it.
    if (segment.free) {
        segment.from = 0;
        segment.to = 100;
        segment.depth = 0; // the vscan, when the line has none
        segment.inset = 100;
    } else {
        // Matching against the words the writer uses keeps both directions in step.
        const Side sides[] = {Side::Bottom, Side::Left, Side::Top, Side::Right};
        const auto side = std::find_if(std::begin(sides), std::end(sides), [&](Side s) { return where == sideWord(s); });
        if (side == std::end(sides))
            return std::nullopt;
        segment.side = *side;
    }
    if (segment.device.isEmpty() || segment.device.contains(' '))
        return std::nullopt;
    // Blank parts are passed over, so a trailing semicolon does no harm. When a part comes twice,
    // the later one holds.
    for (qsizetype i = 2; i < parts.size(); ++i) {
        const QByteArrayList words = blankSeparated(parts[i]);
        if (!words.isEmpty() && !readPart(words, segment))
            return std::nullopt;
    }
    // Comes after the parts, so a free segment has one LED even if its line gives another count.
    if (segment.free)
        segment.leds = 1;
    return segment;
}

} // namespace

// The highest place plus one, not the number of channels: places 0, 1 and 3 give 4. Without
// channels it is 0.
int StripDevice::width() const
{
    int width = 0;
    for (const LedChannel &channel : led)
        width = std::max(width, channel.place + 1);
    return width;
}

// The pointer leads into the devices list and holds only while that list is unchanged. If two
// devices share a name, the first is found.
const StripDevice *StripDescription::device(const QByteArray &name) const
{
    const auto found = std::find_if(devices.begin(), devices.end(), [&](const StripDevice &d) { return d.name == name; });
    return found == devices.end() ? nullptr : &*found;
}

QByteArray shortestNumber(double value)
{
    char buffer[32];
    const auto written = std::to_chars(buffer, buffer + sizeof buffer, value == 0 ? 0.0 : value);
    return QByteArray(buffer, written.ptr - buffer);
}

QByteArrayList stripLines(const StripDescription &strip)
{
    QByteArrayList lines;
    for (const StripDevice &device : strip.devices) {
        QByteArrayList channels;
        for (const LedChannel &channel : device.led)
            channels << channel.colour + ' ' + QByteArray::number(channel.place);
        lines << DeviceKey + device.name + "; " + channels.join(", ");
    }
    for (const StripSegment &segment : strip.segments) {
        QByteArray line = SegmentKey + segment.device + "; ";
        // No LED count is written for a free segment, as the reader sets it to 1 itself.
        if (segment.free) {
            line += "free; hscan " + shortestNumber(segment.from) + ' ' + shortestNumber(segment.to) + "; vscan "
                    + shortestNumber(segment.depth) + ' ' + shortestNumber(segment.inset);
        } else {
            line += QByteArray(sideWord(segment.side)) + "; " + QByteArray::number(segment.leds)
                    + (segment.leds == 1 ? " LED" : " LEDs") + "; from " + shortestNumber(segment.from) + " to "
                    + shortestNumber(segment.to) + "; depth " + shortestNumber(segment.depth) + "; inset "
                    + shortestNumber(segment.inset);
            // A pitch of 0 is left out, and so is a dark count of 0 below.
            if (segment.pitch > 0)
                line += "; pitch " + shortestNumber(segment.pitch);
        }
        if (segment.darkBefore > 0)
            line += "; " + QByteArray::number(segment.darkBefore) + " dark before";
        line += "; " + QByteArray::number(segment.decimals) + (segment.decimals == 1 ? " decimal" : " decimals");
        // The names must stay the last part, because the reader takes everything after their word
        // as names.
        if (!segment.names.isEmpty())
            line += "; " + QByteArray(NamesWord) + segment.names.join(' ');
        lines << line;
    }
    return lines;
}

std::optional<StripDescription> readStripLines(const QByteArrayList &lines, QString *why)
{
    // Sets the reason only on a refusal; after a success the caller's text is as it was.
    auto refuse = [why](const QString &reason) -> std::optional<StripDescription> {
        if (why)
            *why = reason;
        return std::nullopt;
    };
    StripDescription strip;
    for (const QByteArray &written : lines) {
        const QByteArray line = written.trimmed();
        if (line.isEmpty() || line.startsWith(';') || line.startsWith('#'))
            continue;
        if (line.startsWith(DeviceKey)) {
            const QByteArray value = line.mid(qsizetype(qstrlen(DeviceKey)));
            const qsizetype semicolon = value.indexOf(';');
            const QByteArray name = value.left(semicolon).trimmed();
            // Without a semicolon, left(-1) above gives the whole value as the name, and the
            // missing channel list then refuses the line.
            const auto led = semicolon < 0 ? std::nullopt : channelsOf(value.mid(semicolon + 1));
            if (name.isEmpty() || name.contains(' ') || !led || led->empty())
                return refuse(said("cannot read the device line \"%1\"").arg(QString::fromUtf8(line)));
            strip.devices.push_back({name, *led});
        } else if (line.startsWith(SegmentKey)) {
            const std::optional<StripSegment> segment = segmentOf(line.mid(qsizetype(qstrlen(SegmentKey))));
            if (!segment)
                return refuse(said("cannot read the segment line \"%1\"").arg(QString::fromUtf8(line)));
            strip.segments.push_back(*segment);
        } else {
            return refuse(said("cannot read the line \"%1\"").arg(QString::fromUtf8(line)));
        }
    }
    if (strip.segments.empty())
        return refuse(said("it holds no segment"));
    // Done only now because a segment's device line may come after it.
    for (const StripSegment &segment : strip.segments) {
        if (!strip.device(segment.device))
            return refuse(said("a segment is on the device %1, which no device line names").arg(QString::fromUtf8(segment.device)));
    }
    return strip;
}

} // namespace Tessaro
