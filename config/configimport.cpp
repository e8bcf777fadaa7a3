#include "configimport.h"

#include "daemonnumbers.h"

#include "configtext.h"
#include "layoutfields.h"
#include "ledcount.h"
#include "lightlist.h"
#include "segmentfit.h"
#include "segments.h"
#include "striplights.h"
#include "stripfinder.h"
#include "text.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QHash>
#include <QSet>
#include <QVarLengthArray>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>
#include <optional>

namespace Tessaro {

namespace {

using Channel = std::pair<QByteArrayView, long long>; // a device's name and a channel of it

struct FileLight
{
    QByteArray name;
    double hscan[2] = {};
    double vscan[2] = {};
    bool scans = false;
    // The device channel of each colour line that names one, read once for every candidate
    // layout the file is compared with; views into the file.
    QVarLengthArray<Channel, 3> channels;
};

// A side as Tessaro names its lights; known says whether the name is one of them.
Side sideOfName(QByteArrayView name, bool *known)
{
    const std::optional<RingPlace> place = placeOfName(name);
    *known = place.has_value();
    return place ? place->side : Side::Bottom;
}

QString tenthText(double value, QChar separator)
{
    QString text = QString::number(roundToTenth(value), 'f', 1);
    if (text.endsWith(QLatin1String(".0")))
        text.chop(2);
    return text.replace(u'.', separator);
}

// The prefix Tessaro writes for a magic word: the word's bytes, the LED count less one as two
// bytes and their checksum. The word, when the prefix is one.
std::optional<QString> magicWordOf(const QByteArray &prefix, int total)
{
    const QByteArrayList pairs = prefix.simplified().split(' ');
    if (pairs.size() < 4)
        return std::nullopt;
    QByteArray bytes;
    for (const QByteArray &pair : pairs) {
        bool ok = false;
        const uint byte = pair.toUInt(&ok, 16);
        if (!ok || pair.size() != 2 || byte > 0xFF)
            return std::nullopt;
        bytes.append(char(byte));
    }
    const QString word = QString::fromUtf8(bytes.first(bytes.size() - 3));
    if (calculatePrefix(word, total).toUtf8() != prefix.simplified().toUpper())
        return std::nullopt;
    return word;
}

// The layout fields nearest the file's lights: counts, direction, start offset, gap and the
// percentages, from the lights' names where Tessaro gave them, else from their regions.
void describeWithFields(Settings &s, const std::vector<FileLight> &lights, QChar separator)
{
    const int n = int(lights.size());
    // The sides: by the names Tessaro gives, else by where each light looks.
    bool named = true;
    std::vector<Side> edges;
    for (const FileLight &light : lights) {
        bool known = false;
        edges.push_back(sideOfName(light.name, &known));
        named = named && known;
    }
    if (!named) {
        for (int i = 0; i < n; ++i)
            edges[size_t(i)] = sideOfRegion(lights[size_t(i)].hscan, lights[size_t(i)].vscan);
    }
    auto lightsOn = [&](Side edge) {
        std::vector<const FileLight *> on;
        for (int i = 0; i < n; ++i) {
            if (edges[size_t(i)] == edge && lights[size_t(i)].scans)
                on.push_back(&lights[size_t(i)]);
        }
        return on;
    };

    // The direction: the way most steps from one light to the next turn round the picture's
    // middle, seen from the rear as the preview shows it (the picture's left is the set's right).
    StripMarks marks;
    marks.lastLed = n;
    marks.firstEdge = edges.front();
    int turns = 0;
    for (int i = 1; i < n; ++i) {
        const FileLight &a = lights[size_t(i - 1)], &b = lights[size_t(i)];
        if (!a.scans || !b.scans)
            continue;
        const double ax = 100 - (a.hscan[0] + a.hscan[1]) / 2, ay = (a.vscan[0] + a.vscan[1]) / 2;
        const double bx = 100 - (b.hscan[0] + b.hscan[1]) / 2, by = (b.vscan[0] + b.vscan[1]) / 2;
        if (ax != bx || ay != by)
            turns += turnsClockwise(ax, ay, bx, by, 100, 100) ? 1 : -1;
    }
    marks.clockwise = turns > 0;
    FoundLayout layout;
    const std::vector<const FileLight *> bottom = lightsOn(Side::Bottom);
    if (named) {
        // Tessaro's names give the ring: its blocks' sizes, and where the first light sits in it.
        int starts = 0, ends = 0;
        for (const FileLight &light : lights) {
            const std::optional<RingPlace> place = placeOfName(light.name);
            starts += place == RingPlace{Side::Bottom, false};
            ends += place == RingPlace{Side::Bottom, true};
        }
        layout.clockwise = marks.clockwise;
        layout.top = int(std::count(edges.begin(), edges.end(), Side::Top));
        layout.left = int(std::count(edges.begin(), edges.end(), Side::Left));
        layout.right = int(std::count(edges.begin(), edges.end(), Side::Right));
        layout.bottomLeft = marks.clockwise ? starts : ends;
        layout.bottomRight = marks.clockwise ? ends : starts;
        const QByteArray firstName = lights.front().name;
        int digits = int(firstName.size());
        while (digits > 0 && firstName[digits - 1] >= '0' && firstName[digits - 1] <= '9')
            --digits;
        // A number past the strip's length (a hand-made name) counts round the ring.
        const long long place = std::clamp(firstName.mid(digits).toLongLong() - 1, 0LL, 1LL << 40);
        // The LEDs before the first's run, round the ring from the gap.
        const RingPlace firstPlace = placeOfName(firstName).value_or(RingPlace{});
        int before = 0;
        if (firstPlace.side != Side::Bottom || firstPlace.beforeGap) {
            before = starts;
            for (const Side side : sidesRound(marks.clockwise)) {
                if (side == firstPlace.side)
                    break;
                before += side == Side::Top ? layout.top : side == Side::Left ? layout.left : layout.right;
            }
        }
        layout.startOffset = int((before + place) % n);
    } else {
        const std::array<Side, 3> others = sidesRound(marks.clockwise);
        const Side round[] = {Side::Bottom, others[0], others[1], others[2]};
        auto place = [&round](Side edge) { return int(std::find(std::begin(round), std::end(round), edge) - round); };
        for (int i = 1; i < n; ++i) {
            const int turns = (place(edges[size_t(i)]) - place(edges[size_t(i - 1)]) + 4) % 4;
            for (int t = 0; t < turns; ++t)
                marks.corners.push_back(i + 1);
        }
        if (marks.corners.size() > 4)
            marks.corners.resize(4);
        // The gap: where the bottom's regions jump by more than half a light's width.
        double widest = 0;
        for (const FileLight *light : bottom)
            widest = std::max(widest, light->hscan[1] - light->hscan[0]);
        for (int i = 0; i < n && widest > 0 && n > 1; ++i) {
            const int next = (i + 1) % n;
            if (edges[size_t(i)] != Side::Bottom || edges[size_t(next)] != Side::Bottom)
                continue;
            const FileLight &a = lights[size_t(i)], &b = lights[size_t(next)];
            if (std::min(std::fabs(b.hscan[0] - a.hscan[1]), std::fabs(a.hscan[0] - b.hscan[1])) > widest / 2) {
                marks.beforeGap = i + 1;
                marks.afterGap = next + 1;
            }
        }
        if (const auto found = findLayout(marks))
            layout = *found;
    }
    applyFoundLayout(s, layout);

    // The percentages, from the regions of each side.
    const auto rights = lightsOn(Side::Right), lefts = lightsOn(Side::Left), tops = lightsOn(Side::Top);
    std::optional<double> lr, tb, dc, dr;
    if (!rights.empty()) {
        lr = rights.front()->hscan[0];
        dc = rights.front()->hscan[1] - rights.front()->hscan[0];
    } else if (!lefts.empty()) {
        lr = 100 - lefts.front()->hscan[1];
        dc = lefts.front()->hscan[1] - lefts.front()->hscan[0];
    }
    if (!tops.empty()) {
        tb = tops.front()->vscan[0];
        dr = tops.front()->vscan[1] - tops.front()->vscan[0];
    } else if (!bottom.empty()) {
        tb = 100 - bottom.front()->vscan[1];
        dr = bottom.front()->vscan[1] - bottom.front()->vscan[0];
    }
    double rowStart = 100, columnTop = 100;
    for (const auto *row : {&tops, &bottom}) {
        for (const FileLight *light : *row)
            rowStart = std::min({rowStart, light->hscan[0], light->hscan[1]});
    }
    for (const auto *column : {&rights, &lefts}) {
        for (const FileLight *light : *column)
            columnTop = std::min({columnTop, light->vscan[0], light->vscan[1]});
    }
    if (!lr && rowStart < 100)
        lr = rowStart; // no columns: the rows reach the margin
    if (!tb && columnTop < 100)
        tb = columnTop;
    if (lr)
        s.borderMarginLeftRight = tenthText(*lr, separator);
    if (tb)
        s.borderMarginTopBottom = tenthText(*tb, separator);
    if (dc)
        s.depthColumns = tenthText(*dc, separator);
    if (dr)
        s.depthRows = tenthText(*dr, separator);
    s.cornerPaddingRows = tenthText(rowStart < 100 && lr ? rowStart - *lr : 0, separator);
    s.cornerPaddingColumns = tenthText(columnTop < 100 && tb ? columnTop - *tb : 0, separator);
    // The gap's places: the bottom row's width in its lights' widths (their average), less its
    // lights.
    double widths = 0;
    for (const FileLight *light : bottom)
        widths += light->hscan[1] - light->hscan[0];
    const double rowWidth = lr ? 100 - 2 * *lr - 2 * std::max(0.0, rowStart - *lr) : 0;
    const double gapPlaces = widths > 0 ? rowWidth / (widths / double(bottom.size())) : 0;
    if (!bottom.empty() && widths > 0 && lr && std::isfinite(gapPlaces) && std::fabs(gapPlaces) < 1e6) {
        const long places = std::lround(gapPlaces);
        s.bottomCenterPadding = clampSpin(std::max(0L, places - s.ledsBottomLeft - s.ledsBottomRight));
    } else {
        s.bottomCenterPadding = 0;
    }
    s.separatorSelected = true;
    if (s.useMagicWord)
        s.prefix = calculatePrefix(s.magicWord, ledTotal(s));

}

// Whether two values have the same words (at most the first `count`), whatever space is between.
bool sameWords(QByteArrayView a, QByteArrayView b, qsizetype count = std::numeric_limits<qsizetype>::max())
{
    const Words one = wordsOf(a), other = wordsOf(b);
    if (std::min(one.size(), count) != std::min(other.size(), count))
        return false;
    for (qsizetype i = 0; i < std::min(one.size(), count); ++i) {
        if (one[i] != other[i])
            return false;
    }
    return true;
}

// What of a device shapes the daemon's output: its keys with their words (the first line of each,
// as the daemon reads them; debug aside), in any order.
bool sameDeviceShape(const ConfigBlock &a, const ConfigBlock &b)
{
    auto keysOf = [](const ConfigBlock &block) {
        QVarLengthArray<const ConfigLine *, 16> keys;
        for (const ConfigLine &line : block.lines) {
            if (!line.isComment() && line.key != "debug" && block.first(line.key) == &line)
                keys.push_back(&line);
        }
        std::sort(keys.begin(), keys.end(), [](const ConfigLine *x, const ConfigLine *y) { return x->key < y->key; });
        return keys;
    };
    const auto one = keysOf(a), other = keysOf(b);
    return std::equal(one.begin(), one.end(), other.begin(), other.end(), [](const ConfigLine *x, const ConfigLine *y) {
        return x->key == y->key && sameWords(x->value, y->value);
    });
}

// What of a colour shapes the output: its name, its rgb and its corrections as the daemon builds
// them, told apart to the nine digits a float of them holds.
bool sameColourShape(const ConfigBlock &a, const ConfigBlock &b)
{
    if (a.name() != b.name() || readHex(firstWord(a.value("rgb"))).value != readHex(firstWord(b.value("rgb"))).value)
        return false;
    for (const char *key : {"gamma", "adjust", "blacklevel"}) {
        const bool blacklevel = std::strcmp(key, "blacklevel") == 0;
        auto correction = [&](const ConfigBlock &block) {
            const ConfigLine *line = block.last(key);
            const double value = line ? colourFraction(firstWord(line->value)) : blacklevel ? 0 : 1;
            return blacklevel && value == 1 ? 0 : value; // both mean none
        };
        const double x = correction(a), y = correction(b);
        if (x != y && QByteArray::number(x, 'g', 9) != QByteArray::number(y, 'g', 9))
            return false;
    }
    return true;
}

// Whether two lights shape the output alike: their names, their scans and the colour, device and
// channel of each colour line as written, looked at where they are written (a file has
// thousands of them).
bool sameLightShape(const ConfigBlock &a, const ConfigBlock &b)
{
    if (a.name() != b.name())
        return false;
    for (const char *key : {"hscan", "vscan"}) {
        const ConfigLine *one = a.first(key), *other = b.first(key);
        if (!one || !other ? one != other : !sameWords(one->value, other->value))
            return false;
    }
    auto colours = [](const ConfigBlock &block, qsizetype i) {
        while (i < block.lines.size() && block.lines[i].key != "color")
            ++i;
        return i;
    };
    qsizetype i = colours(a, 0), j = colours(b, 0);
    for (; i < a.lines.size() && j < b.lines.size(); i = colours(a, i + 1), j = colours(b, j + 1)) {
        if (!sameWords(a.lines[i].value, b.lines[j].value, 3))
            return false;
    }
    return i == a.lines.size() && j == b.lines.size();
}

// Whether two files shape the daemon's output alike: block by block in the file's order, so that
// the first difference ends the comparison and no file is copied whole.
bool sameOutputShape(const ConfigFile &a, const ConfigFile &b)
{
    auto shapes = [](const ConfigBlock &block) {
        return block.section != ConfigSection::Global && block.section != ConfigSection::None;
    };
    for (size_t i = 0, j = 0;; ++i, ++j) {
        while (i < a.blocks.size() && !shapes(a.blocks[i]))
            ++i;
        while (j < b.blocks.size() && !shapes(b.blocks[j]))
            ++j;
        if (i == a.blocks.size() || j == b.blocks.size())
            return i == a.blocks.size() && j == b.blocks.size();
        const ConfigBlock &x = a.blocks[i], &y = b.blocks[j];
        if (x.section != y.section)
            return false;
        if (x.section == ConfigSection::Light ? !sameLightShape(x, y)
            : x.section == ConfigSection::Device ? !sameDeviceShape(x, y)
                                                 : !sameColourShape(x, y))
            return false;
    }
}

// The region that drives each device channel: the last light that names it, as the daemon's
// last writer wins. The names are views into setup.
constexpr double SameRegion = 0.05; // percent of the picture

// What a device channel shows: the light's region and its name.
struct ChannelLight
{
    std::array<double, 4> region; // hscan from, to; vscan from, to
    QByteArrayView name;
    bool matched = false; // a channel the file drives too
};

// What each device channel shows, found by device and channel. A layout's channels mostly run
// from 1 up without holes: those are slots of a table a device, and only channels far past what
// the lights so far could take (a file that names channel 4000000) go into a hash.
class ChannelLights
{
public:
    void insert(const Channel &channel, const ChannelLight &light)
    {
        Device &device = deviceOf(channel.first);
        if (channel.second >= 1 && channel.second <= 4 * (m_count + 1024)) {
            const size_t slot = size_t(channel.second);
            if (device.slots.size() <= slot)
                device.slots.resize(std::max(slot + 1, 2 * device.slots.size()));
            // A channel hashed while the table was smaller moves into it.
            m_count += !device.slots[slot].has_value() && !device.others.remove(channel.second);
            device.slots[slot] = light;
            return;
        }
        const qsizetype before = device.others.size();
        device.others.insert(channel.second, light);
        m_count += device.others.size() - before;
    }
    ChannelLight *find(const Channel &channel)
    {
        Device *device = known(channel.first);
        if (!device)
            return nullptr;
        if (channel.second >= 1 && size_t(channel.second) < device->slots.size() && device->slots[size_t(channel.second)])
            return &*device->slots[size_t(channel.second)];
        const auto found = device->others.find(channel.second);
        return found == device->others.end() ? nullptr : &*found;
    }
    // The channels, each once.
    qsizetype size() const { return m_count; }

private:
    struct Device
    {
        QByteArrayView name;
        std::vector<std::optional<ChannelLight>> slots;
        QHash<long long, ChannelLight> others;
    };
    // A layout has a device or two, looked through; a file of many is indexed.
    Device *known(QByteArrayView name)
    {
        if (m_devices.size() > 4) {
            const auto found = m_index.constFind(name);
            return found == m_index.cend() ? nullptr : &m_devices[*found];
        }
        for (Device &device : m_devices) {
            if (device.name == name)
                return &device;
        }
        return nullptr;
    }
    Device &deviceOf(QByteArrayView name)
    {
        if (Device *device = known(name))
            return *device;
        m_index.insert(name, m_devices.size());
        return m_devices.emplace_back(Device{name, {}, {}});
    }
    std::vector<Device> m_devices;
    QHash<QByteArrayView, size_t> m_index;
    qsizetype m_count = 0;
};

ChannelLights lightsByChannel(const ConfigSetup &setup)
{
    ChannelLights lights;
    for (const ConfigSetupLight &light : setup.lights) {
        for (const ConfigSetupColourLine &use : light.colours)
            lights.insert({QByteArrayView(use.deviceName), use.channel},
                          {{light.hscan[0], light.hscan[1], light.vscan[0], light.vscan[1]}, light.name});
    }
    return lights;
}

struct Distance
{
    int differing = 0;
    double largest = 0;
    QStringList names;
    double total = 0;
    int namesDiffering = 0; // lights in the candidate's regions under another name
    int extraLights = 0;    // the candidate's lights on channels the file leaves dark
    std::vector<std::array<double, 4>> regions; // the file's lights that show another region

    // How far off, as the search ranks candidates: every light that differs, either side's.
    int off() const { return differing + extraLights; }
};

// How far the candidate's lights are from the file's, matched by what each device channel shows:
// for every light of the file, the largest difference of a scan end between its region and the
// candidate's region on the same channel (100 where the candidate drives no such channel), in
// percent of the picture; channels only the candidate drives count as lights that differ by 100.
// The file's lights are read where they stand, without a copy: a file may have a million.
Distance distanceByChannel(const std::vector<FileLight> &lights, ChannelLights theirs)
{
    Distance d;
    qsizetype matched = 0; // the candidate's channels the file drives too
    for (const FileLight &light : lights) {
        double largest = 0;
        bool otherName = false;
        for (const Channel &channel : light.channels) {
            ChannelLight *found = theirs.find(channel);
            if (!found || !light.scans) {
                largest = 100;
                continue;
            }
            matched += !found->matched;
            found->matched = true;
            otherName |= found->name != QByteArrayView(light.name);
            const double mine[4] = {light.hscan[0], light.hscan[1], light.vscan[0], light.vscan[1]};
            for (int k = 0; k < 4; ++k)
                largest = std::max(largest, std::fabs(mine[k] - found->region[size_t(k)]));
        }
        d.total += largest;
        // Less than a twentieth of a percent is how files round their scans, not a region one
        // could tell apart.
        if (largest >= SameRegion) {
            ++d.differing;
            d.largest = std::max(d.largest, largest);
            if (d.names.size() < 10)
                d.names << shownText(light.name);
            if (light.scans)
                d.regions.push_back({light.hscan[0], light.hscan[1], light.vscan[0], light.vscan[1]});
        } else if (otherName) {
            ++d.namesDiffering;
        }
    }
    // The candidate's channels the file does not drive are lights of its own (three channels
    // each), not lights of the file: counted apart, so that a count of the file's lights never
    // says more than the file has.
    if (const qsizetype extra = theirs.size() - matched; extra > 0) {
        d.extraLights = int((extra + 2) / 3);
        d.total += 100.0 * double(extra);
    }
    return d;
}

// The fields' lights by channel as their file gives them to the daemon, worked out from the light
// list without writing the file and reading it back: each light takes the next three channels of
// the one device. Only for fields that write a file (the caller knows) with decimal points, whose
// device name is one word.
class FieldsChannels
{
public:
    static std::optional<FieldsChannels> of(const Settings &s)
    {
        FieldsChannels made;
        made.m_device = s.deviceName.toUtf8();
        if (s.decimalSeparator != u'.' || made.m_device.isEmpty()
            || std::any_of(made.m_device.begin(), made.m_device.end(), [](char c) { return isBlank(c) || c == '#'; }))
            return std::nullopt;
        const auto list = buildLightList(s);
        if (!list)
            return std::nullopt;
        qsizetype total = 0;
        for (const LightBlock &block : *list)
            total += qsizetype(block.lights.size());
        made.m_names.reserve(size_t(total)); // the channels' names are views into these
        long long channel = 1;
        for (const LightBlock &block : *list) {
            for (const LightEntry &light : block.lights) {
                const QByteArray &name = made.m_names.emplace_back(light.name().toUtf8());
                // As the daemon reads the written tenths: floats.
                const ChannelLight shown{{double(float(light.hscan[0])), double(float(light.hscan[1])),
                                          double(float(light.vscan[0])), double(float(light.vscan[1]))},
                                         QByteArrayView(name)};
                for (int k = 0; k < ChannelsPerLED; ++k)
                    made.m_channels.insert({QByteArrayView(made.m_device), channel++}, shown);
            }
        }
        return made;
    }
    const ChannelLights &channels() const { return m_channels; }

private:
    QByteArray m_device;
    std::vector<QByteArray> m_names;
    ChannelLights m_channels;
};

std::optional<QByteArray> generatedText(const Settings &s)
{
    auto text = buildConfigText(s, QDateTime(QDate(2000, 1, 1), QTime(0, 0)));
    if (!text)
        return std::nullopt;
    return std::move(*text);
}

std::optional<ConfigFile> generatedFile(const Settings &s)
{
    auto text = generatedText(s);
    if (!text)
        return std::nullopt;
    return ConfigFile::read(std::move(*text));
}

// The file's scan ends rounded to tenths, as the fields write them: worked out once for a search
// that compares them with thousands of candidates.
std::vector<std::array<double, 4>> roundedEnds(const std::vector<FileLight> &lights)
{
    std::vector<std::array<double, 4>> rounded;
    rounded.reserve(lights.size());
    for (const FileLight &light : lights)
        rounded.push_back({roundToTenth(light.hscan[0]), roundToTenth(light.hscan[1]), roundToTenth(light.vscan[0]),
                           roundToTenth(light.vscan[1])});
    return rounded;
}

// A field's text for a number of thousandths, as a person types it: no trailing zeros.
QString thousandthsText(long long value, QChar separator)
{
    QString text = QString::number(double(value) / 1000, 'f', 3);
    while (text.endsWith(u'0'))
        text.chop(1);
    if (text.endsWith(u'.'))
        text.chop(1);
    return text.replace(u'.', separator);
}

// The file's scans are the fields' values rounded to a tenth, so the fields read back from them
// can be off by up to a tenth. The ends fall in four groups, each worked out from one margin and
// one other field alone: the rows' ends along the picture from the left/right margin and the rows'
// corner padding (and the gap), the columns' ends across it from that margin and the columns'
// depth; the columns' ends along from the top/bottom margin and the columns' corner padding, the
// rows' ends across from that margin and the rows' depth. So each margin is searched in
// thousandths round its estimate, and for each of its values its two partners apart: a few
// hundred tries each where trying the three together would take millions. The sums are worked out
// in floating point, and an end on a half rounds as the fields' own values make it, so the fields
// are searched themselves and not their sums. Whole tenths and hundredths go before thousandths,
// so that the fields read as a person types them. True where every end comes out as written.
bool findFieldValues(Settings &s, const std::vector<FileLight> &lights)
{
    const auto built = buildLightList(s);
    const auto ring = standardRing(s);
    const LayoutFields fields(s);
    if (!built || !ring
        || firstFailure(fields.borderMarginTopBottom, fields.borderMarginLeftRight, fields.cornerPaddingColumns,
                        fields.cornerPaddingRows, fields.depthRows, fields.depthColumns))
        return false;
    // Two ends of a light (hscan's from axis 0, vscan's from 2) and the LED of the ring that
    // makes them.
    struct Ends
    {
        size_t light;
        size_t segment;
        int led;
        size_t axis;
    };
    enum Group { RowsAlong, RowsAcross, ColumnsAcross, ColumnsAlong };
    std::vector<Ends> groups[4];
    size_t index = 0;
    for (const LightBlock &block : *built) {
        for (const LightEntry &entry : block.lights) {
            const auto segment = std::find_if(ring->segments.begin(), ring->segments.end(),
                                              [&entry](const Segment &s) { return s.place == entry.place; });
            if (index >= lights.size() || segment == ring->segments.end())
                return false;
            const size_t at = size_t(segment - ring->segments.begin());
            const bool row = entry.place.side == Side::Top || entry.place.side == Side::Bottom;
            groups[row ? RowsAlong : ColumnsAcross].push_back({index, at, entry.number, 0});
            groups[row ? RowsAcross : ColumnsAlong].push_back({index, at, entry.number, 2});
            ++index;
        }
    }
    if (index != lights.size())
        return false;

    const std::vector<std::array<double, 4>> rounded = roundedEnds(lights);
    Settings trial = s; // the counts, direction and gap the ring is made with
    std::vector<Segment> segments;
    // The first end of a group the fields do not give as written (which, and its value before
    // rounding), or none. The ends that told a try apart go first for the next: a light moved by
    // hand is found wrong at once, not after all the others.
    struct Miss
    {
        size_t light;
        size_t axis;
        double unrounded;
        double written;
        bool operator==(const Miss &) const = default;
    };
    auto firstMiss = [&](const RingNumbers &numbers, std::vector<Ends> &group) -> std::optional<Miss> {
        standardRingSegments(numbers, trial, segments);
        for (size_t at = 0; at < group.size(); ++at) {
            const Ends &ends = group[at];
            const std::array<double, 4> unrounded = endsOfLed(segments[ends.segment], ends.led);
            const FileLight &light = lights[ends.light];
            for (size_t i = ends.axis; i < ends.axis + 2; ++i) {
                const double end = roundToTenth(unrounded[i]);
                const double written = i < 2 ? light.hscan[i] : light.vscan[i - 2];
                if (end != rounded[ends.light][i] || std::fabs(end - written) > 1e-9) {
                    const Miss miss{ends.light, i, unrounded[i], written};
                    std::swap(group[at], group.front());
                    return miss;
                }
            }
        }
        return std::nullopt;
    };
    // How far the ends are from the file's with the fields read back (the gap that brings the
    // rows nearest): a light moved by hand further than the fields' roundings is no rounding, no
    // value makes it up and none is searched for.
    auto farthest = [&](const RingNumbers &numbers, const std::vector<Ends> &group) {
        standardRingSegments(numbers, trial, segments);
        double distance = 0;
        for (const Ends &ends : group) {
            const std::array<double, 4> unrounded = endsOfLed(segments[ends.segment], ends.led);
            const FileLight &light = lights[ends.light];
            for (size_t i = ends.axis; i < ends.axis + 2; ++i)
                distance = std::max(distance, std::fabs(unrounded[i] - (i < 2 ? light.hscan[i] : light.vscan[i - 2])));
        }
        return distance;
    };
    // A field's values in thousandths within reach of its estimate, nearest first, whole tenths
    // and then hundredths before the rest; the estimate alone for a field no end depends on.
    auto valuesNear = [](double estimate, long long reach, bool free) {
        const long long centre = std::llround(estimate * 1000);
        if (free)
            return std::vector<long long>{centre};
        std::vector<long long> values;
        for (const long long step : {100, 10, 1}) {
            for (long long k = 0; k <= reach; ++k) {
                for (const long long sign : {-1, 1}) {
                    const long long value = centre + sign * k;
                    if ((k == 0 && sign > 0) || value < 0 || value % step != 0 || (step < 100 && value % (step * 10) == 0))
                        continue;
                    values.push_back(value);
                }
            }
        }
        return values;
    };
    RingNumbers numbers{*fields.borderMarginTopBottom, *fields.borderMarginLeftRight, *fields.cornerPaddingColumns,
                        *fields.cornerPaddingRows,     *fields.depthRows,             *fields.depthColumns};
    const int estimatedGap = s.bottomCenterPadding;
    {
        double along = std::numeric_limits<double>::infinity();
        for (const int gap : {estimatedGap, estimatedGap - 1, estimatedGap + 1, estimatedGap - 2, estimatedGap + 2}) {
            trial.bottomCenterPadding = std::max(gap, 0);
            along = std::min(along, farthest(numbers, groups[RowsAlong]));
        }
        trial.bottomCenterPadding = estimatedGap;
        if (std::max({along, farthest(numbers, groups[RowsAcross]), farthest(numbers, groups[ColumnsAcross]),
                      farthest(numbers, groups[ColumnsAlong])}) > 0.3)
            return false;
    }
    // One margin with its two partners, each partner's group of ends tried alone; the gap goes
    // with the rows' ends along the picture.
    struct Partner
    {
        double RingNumbers::*field;
        Group group;
        bool gap;
    };
    auto search = [&](double RingNumbers::*margin, const std::array<Partner, 2> &partners) {
        const bool marginFree = groups[partners[0].group].empty() && groups[partners[1].group].empty();
        for (const long long m : valuesNear(numbers.*margin, 80, marginFree)) {
            RingNumbers candidate = numbers;
            candidate.*margin = double(m) / 1000;
            bool found = true;
            for (const Partner &partner : partners) {
                bool partnerFound = false;
                std::vector<Ends> &group = groups[partner.group];
                for (const int gap : {estimatedGap, estimatedGap - 1, estimatedGap + 1, estimatedGap - 2, estimatedGap + 2}) {
                    if (gap < 0 || gap > SpinMaximum || (!partner.gap && gap != estimatedGap))
                        continue;
                    trial.bottomCenterPadding = gap;
                    const std::vector<long long> values = valuesNear(numbers.*partner.field, 150, group.empty());
                    if (values.empty())
                        continue; // a partner read back below zero, further than its reach
                    // An end that two values of the partner far apart make alike is the margin's
                    // own (a column's outer edge): where it lies further from the file's than any
                    // rounding, no value of the partner mends it. (One on a half may still round
                    // either way as the arithmetic goes.)
                    candidate.*partner.field = double(values.front()) / 1000;
                    const std::optional<Miss> nearest = firstMiss(candidate, group);
                    if (!nearest) {
                        partnerFound = true;
                        break;
                    }
                    candidate.*partner.field = double(values.front()) / 1000 + 0.0731;
                    if (std::fabs(nearest->unrounded - nearest->written) > 0.06 && firstMiss(candidate, group) == nearest)
                        continue;
                    for (const long long p : values) {
                        candidate.*partner.field = double(p) / 1000;
                        if (!firstMiss(candidate, group)) {
                            partnerFound = true;
                            break;
                        }
                    }
                    if (partnerFound)
                        break;
                }
                if (partner.gap && partnerFound)
                    s.bottomCenterPadding = trial.bottomCenterPadding;
                trial.bottomCenterPadding = s.bottomCenterPadding;
                found = found && partnerFound;
                if (!found)
                    break;
            }
            if (found) {
                numbers = candidate;
                return true;
            }
        }
        return false;
    };
    if (!search(&RingNumbers::marginLeftRight,
                {Partner{&RingNumbers::depthColumns, ColumnsAcross, false},
                 Partner{&RingNumbers::paddingRows, RowsAlong, true}})
        || !search(&RingNumbers::marginTopBottom,
                   {Partner{&RingNumbers::depthRows, RowsAcross, false},
                    Partner{&RingNumbers::paddingColumns, ColumnsAlong, false}}))
        return false;
    const QChar separator = s.decimalSeparator;
    auto text = [separator](double value) { return thousandthsText(std::llround(value * 1000), separator); };
    // A field the file says nothing of keeps its text.
    auto set = [&](QString Settings::*field, double value, double estimate) {
        if (value != estimate)
            s.*field = text(value);
    };
    set(&Settings::borderMarginTopBottom, numbers.marginTopBottom, *fields.borderMarginTopBottom);
    set(&Settings::borderMarginLeftRight, numbers.marginLeftRight, *fields.borderMarginLeftRight);
    set(&Settings::cornerPaddingColumns, numbers.paddingColumns, *fields.cornerPaddingColumns);
    set(&Settings::cornerPaddingRows, numbers.paddingRows, *fields.cornerPaddingRows);
    set(&Settings::depthRows, numbers.depthRows, *fields.depthRows);
    set(&Settings::depthColumns, numbers.depthColumns, *fields.depthColumns);
    return true;
}

// The phases of reading a file back, in order. Each takes what the ones before found.

// Every light of the file: its name, and its scans as written where it has both.
std::vector<FileLight> lightsOf(const std::vector<const ConfigBlock *> &lightBlocks)
{
    std::vector<FileLight> lights;
    lights.reserve(lightBlocks.size());
    for (const ConfigBlock *block : lightBlocks) {
        FileLight &light = lights.emplace_back();
        light.name = block->name().toByteArray();
        const ConfigLine *h = block->first("hscan");
        const ConfigLine *v = block->first("vscan");
        // The scans as written, to the last digit (the daemon's float would lose it), a decimal
        // comma of Tessaro's own files taken as the fields take it.
        auto scanOf = [](const ConfigLine *line) -> std::optional<std::pair<double, double>> {
            if (!line)
                return std::nullopt;
            const Words words = wordsOf(line->value);
            bool first = false, second = false;
            const double a = words.size() >= 2 ? words[0].toByteArray().replace(',', '.').toDouble(&first) : 0;
            const double b = words.size() >= 2 ? words[1].toByteArray().replace(',', '.').toDouble(&second) : 0;
            if (first && second)
                return std::pair{a, b};
            return readScan(line->value);
        };
        const auto hs = scanOf(h);
        const auto vs = scanOf(v);
        light.scans = hs && vs && std::isfinite(hs->first) && std::isfinite(hs->second) && std::isfinite(vs->first)
                   && std::isfinite(vs->second) && std::fabs(hs->first) <= 100 && std::fabs(hs->second) <= 100
                   && std::fabs(vs->first) <= 100 && std::fabs(vs->second) <= 100;
        if (light.scans) {
            light.hscan[0] = hs->first, light.hscan[1] = hs->second;
            light.vscan[0] = vs->first, light.vscan[1] = vs->second;
        }
        for (const ConfigLine &line : block->lines) {
            const Words words = line.key == "color" ? wordsOf(line.value) : Words();
            if (words.size() >= 3)
                light.channels.push_back({words[1], readWhole(words[2]).value});
        }
    }
    return lights;
}

// The decimal separator the numbers were written with.
void readSeparator(const ConfigFile &file, ImportedConfiguration &result)
{
    bool comma = false;
    for (const ConfigBlock &block : file.blocks) {
        for (const ConfigLine &line : block.lines) {
            if ((block.section == ConfigSection::Light && (line.key == "hscan" || line.key == "vscan"))
                || (block.section == ConfigSection::Color && line.key != "name" && line.key != "rgb"))
                comma = comma || line.value.contains(',');
        }
    }
    result.settings.decimalSeparator = comma ? CommaSeparator : PeriodSeparator;
    result.settings.separatorSelected = true;
    if (comma)
        result.recovered << QCoreApplication::translate("Tessaro::ConfigImport", "the decimal comma");
}

// [device]: the first one's keys as written, into the fields; a blank field for a key it has not.
void readDevice(const ConfigFile &file, int lights, ImportedConfiguration &result)
{
    Settings &s = result.settings;
    const auto devices = file.blocksOf(ConfigSection::Device);
    if (devices.empty())
        return;
    const ConfigBlock &device = *devices.front();
    QStringList taken;
    for (const Field *field : fieldsOfBlock("device")) {
        const QByteArrayView value = device.value(field->daemonKey);
        const QByteArrayView word = firstWord(value);
        if (field->kind == FieldKind::Flag) {
            s.*std::get<bool Settings::*>(field->member) = readSwitch(word);
        } else {
            QByteArrayView kept = value;
            while (!kept.isEmpty() && isBlank(kept.back()))
                kept.chop(1);
            s.*std::get<QString Settings::*>(field->member) = QString::fromUtf8(kept);
        }
        if (device.first(field->daemonKey))
            taken << QLatin1String(field->daemonKey);
    }
    result.recovered << QCoreApplication::translate("Tessaro::ConfigImport", "the device's %1").arg(taken.join(QStringLiteral(", ")));
    if (const auto word = magicWordOf(device.value("prefix").toByteArray(), lights)) {
        s.useMagicWord = true;
        s.magicWord = *word;
        result.recovered << QCoreApplication::translate("Tessaro::ConfigImport", "the magic word %1").arg(quoted(word->toUtf8()));
    }
}

// [color]: the colours the red, green and blue fields stand for.
void readColours(const ConfigFile &file, const std::array<int, 3> &mapped, ImportedConfiguration &result)
{
    Settings &s = result.settings;
    const auto colours = file.blocksOf(ConfigSection::Color);
    const char *const names[] = {"red", "green", "blue"};
    const QString one = QStringLiteral("1.0").replace(u'.', s.decimalSeparator);
    for (size_t k = 0; k < 3; ++k) {
        const ConfigBlock *colour = mapped[k] >= 0 ? colours[size_t(mapped[k])] : nullptr;
        for (const Field *field : fieldsOfBlock(names[k])) {
            QString &text = s.*std::get<QString Settings::*>(field->member);
            const QByteArrayView value = colour ? firstWord(colour->value(field->daemonKey)) : QByteArrayView();
            text = !value.isEmpty() ? QString::fromUtf8(value) : field->kind == FieldKind::Fraction ? one : text;
        }
        if (colour)
            result.recovered << QCoreApplication::translate("Tessaro::ConfigImport", "the colour %1").arg(shownText(colour->name()));
    }
}

// The channel order: where the first light's red, green and blue go among its three channels.
void readChannelOrder(const ConfigFile &file, const std::array<int, 3> &mapped, const ConfigBlock &firstLight,
                      ImportedConfiguration &result)
{
    Settings &s = result.settings;
    const auto colours = file.blocksOf(ConfigSection::Color);
    std::array<long long, 3> channels{-1, -1, -1};
    for (const ConfigLine &line : firstLight.lines) {
        const Words words = wordsOf(line.value);
        if (line.key != "color" || words.size() < 3)
            continue;
        for (size_t k = 0; k < 3; ++k) {
            if (mapped[k] >= 0 && words[0] == colours[size_t(mapped[k])]->name())
                channels[k] = readWhole(words[2]).value;
        }
    }
    const long long first = *std::min_element(channels.begin(), channels.end());
    QString order(3, u' ');
    for (size_t k = 0; k < 3; ++k) {
        const long long place = channels[k] - first;
        if (first >= 1 && place >= 0 && place < 3)
            order[qsizetype(place)] = QLatin1Char("RGB"[k]);
    }
    if (channelOrderChoices().contains(order)) {
        s.channelOrder = order;
        if (order != QLatin1String("RGB"))
            result.recovered << QCoreApplication::translate("Tessaro::ConfigImport", "the channel order %1").arg(order);
    }
}

// What a file's own lights keep of its devices beyond the device fields, as written: the first
// device's other keys, and every other device with its type and keys.
QStringList devicesKept(const ConfigFile &file)
{
    QStringList kept;
    const auto devices = file.blocksOf(ConfigSection::Device);
    for (size_t i = 0; i < devices.size(); ++i) {
        QStringList keys;
        for (const ConfigLine &line : devices[i]->lines) {
            if (line.isComment() || line.key == "name" || line.key == "type" || (i == 0 && daemonField("device", line.key)))
                continue;
            keys << QStringLiteral("%1 %2").arg(shownText(line.key), shownText(line.value).trimmed());
        }
        if (i == 0 && !keys.isEmpty())
            kept << QCoreApplication::translate("Tessaro::ConfigImport", "the device's own %1").arg(keys.join(QStringLiteral(", ")));
        else if (i > 0)
            kept << QCoreApplication::translate("Tessaro::ConfigImport", "the device %1 (%2)")
                        .arg(shownText(devices[i]->name()),
                             (QStringList{shownText(firstWord(devices[i]->value("type")))} + keys).join(QStringLiteral(", ")));
    }
    return kept;
}

// The fields nearest the file's lights, starting from the layout its names and ends suggest: exact
// when the file they give shapes the output as this one does (that file is then given back, for
// what the import asks of it next); otherwise how far it is.
Distance nearestLayout(const ConfigFile &file, const std::vector<FileLight> &lights, Settings &s,
                       std::optional<ConfigFile> &exactFile)
{
    auto shapesAlike = [&file](const std::optional<ConfigFile> &generated) {
        return generated && sameOutputShape(*generated, file);
    };
    // Fields that write no file at all are as far as can be from every light, named as the
    // report names them.
    auto farthest = [&lights] {
        Distance far{int(lights.size()), 100, {}, 1e300, 0, 0, {}};
        for (size_t i = 0; i < lights.size() && far.names.size() < 10; ++i)
            far.names << shownText(lights[i].name);
        return far;
    };
    // Only Tessaro's own files (its light names, as many lights as the fields make) can come back
    // exactly: for them the fields' decimals are searched. Of any other file's fields only the
    // channels are compared, and their text is not read back.
    const bool tessaroNames = std::all_of(lights.begin(), lights.end(), [](const FileLight &light) {
        bool known = false;
        sideOfName(light.name, &known);
        return known;
    });
    const bool mayBeExact = tessaroNames && ledTotal(s) == int(lights.size());
    std::optional<ConfigFile> generated;
    bool writes = false;
    if (mayBeExact) {
        generated = generatedFile(s);
        writes = generated.has_value();
        if (shapesAlike(generated)) {
            exactFile = std::move(generated);
            return {};
        }
        // A search that gives up may still have moved the gap.
        const int gap = s.bottomCenterPadding;
        if (findFieldValues(s, lights) || s.bottomCenterPadding != gap) {
            generated = generatedFile(s);
            writes = generated.has_value();
            if (shapesAlike(generated)) {
                exactFile = std::move(generated);
                return {};
            }
        }
    } else {
        writes = generatedText(s).has_value();
    }
    // The gap's width in lights is the least certain of the numbers, read from rounded ends: its
    // neighbours are tried too, and the one nearest the file kept. Fields that write a file have
    // their channels worked out from their lights, as their neighbours (which differ in the gap
    // alone) do; a candidate whose lights differ from the file's on any channel cannot shape the
    // output alike, so its file is written only where none differ.
    auto distanceOfWritten = [&](const Settings &candidate, const std::optional<ConfigFile> &written) {
        if (const auto fields = FieldsChannels::of(candidate))
            return distanceByChannel(lights, fields->channels());
        if (written)
            return distanceByChannel(lights, lightsByChannel(configSetup(*written)));
        const std::optional<ConfigFile> read = generatedFile(candidate);
        return read ? distanceByChannel(lights, lightsByChannel(configSetup(*read))) : farthest();
    };
    Distance best = writes ? distanceOfWritten(s, generated) : farthest();
    const int estimate = s.bottomCenterPadding;
    for (int gap : {estimate - 1, estimate + 1, estimate - 2, estimate + 2}) {
        if (gap < 0 || gap > SpinMaximum)
            continue;
        Settings candidate = s;
        candidate.bottomCenterPadding = gap;
        std::optional<Distance> d;
        if (writes) {
            if (const auto fields = FieldsChannels::of(candidate))
                d = distanceByChannel(lights, fields->channels());
        }
        if (!d || (mayBeExact && d->off() == 0)) {
            std::optional<ConfigFile> written = generatedFile(candidate);
            if (mayBeExact && shapesAlike(written)) {
                s = candidate;
                exactFile = std::move(written);
                return {};
            }
            if (!d && written) {
                writes = true;
                d = distanceOfWritten(candidate, written);
            }
        }
        if (!d)
            d = farthest();
        if (d->off() < best.off() || (d->off() == best.off() && d->total < best.total)) {
            best = std::move(*d);
            s = candidate;
        }
    }
    return best;
}

// The daemon's interface and port as the file's [global] has them (the last of each, as the
// daemon reads them; a file without one listens as the daemon does by default); what the fields'
// file does not keep of [global]: its other lines, and a value no field can hold.
QStringList readGlobal(const ConfigFile &file, Settings &s)
{
    s.daemonInterface.clear();
    s.daemonPort.clear();
    QStringList notKept;
    for (const QByteArrayView key : {QByteArrayView("interface"), QByteArrayView("port")}) {
        const ConfigLine *last = globalLine(file, key);
        if (last && !setGlobalKey(s, key, QString::fromUtf8(firstWord(last->value))))
            notKept << QCoreApplication::translate("Tessaro::ConfigImport", "[global] %1 %2")
                           .arg(shownText(last->key), quoted(last->value));
    }
    for (const ConfigBlock *global : file.blocksOf(ConfigSection::Global)) {
        for (const ConfigLine &line : global->lines) {
            if (!line.isComment() && line.key != "interface" && line.key != "port")
                notKept << QCoreApplication::translate("Tessaro::ConfigImport", "[global] %1 %2")
                               .arg(shownText(line.key), quoted(line.value));
        }
    }
    return notKept;
}

// The fields write Tessaro's own text (generated): how many comments of the user's own the next
// write loses.
int ownCommentsLost(const ConfigFile &file, const ConfigFile &generated)
{
    QSet<QByteArrayView> ours;
    auto commentsOf = [](const ConfigFile &text, const auto &take) {
        for (const ConfigLine &line : text.preamble)
            take(line);
        for (const ConfigBlock &block : text.blocks) {
            for (const ConfigLine &line : block.lines)
                take(line);
        }
    };
    auto isNote = [](const ConfigLine &line) { return line.key.startsWith('#') && !line.raw.startsWith("# Date:"); };
    commentsOf(generated, [&](const ConfigLine &line) {
        if (isNote(line))
            ours.insert(line.raw);
    });
    int theirs = 0;
    commentsOf(file, [&](const ConfigLine &line) { theirs += isNote(line) && !ours.contains(line.raw); });
    return theirs;
}

// Whether the file's own lights, written with the fields applied, shape the output as the file
// does: unless the fields change a device or colour (judged on those blocks alone, which are few
// however many lights there are).
bool ownLightsReproduced(const ConfigFile &file, const Settings &s)
{
    ConfigFile head;
    for (const ConfigBlock &block : file.blocks) {
        if (block.section != ConfigSection::Light)
            head.blocks.push_back(block);
    }
    return !refuseControlCharacters(s) && sameOutputShape(withFields(head, s), head);
}

} // namespace

Expected<ImportedConfiguration> importConfiguration(QByteArrayView text, const QString &origin)
{
    // Read once: kept as the layout's own lights when the fields cannot describe them.
    auto readHere = std::make_shared<ConfigFile>(ConfigFile::read(text.toByteArray()));
    readHere->origin = origin;
    const std::shared_ptr<const ConfigFile> read = std::move(readHere);
    const ConfigFile &file = *read;
    ImportedConfiguration result;
    Settings &s = result.settings;

    const auto lightBlocks = file.blocksOf(ConfigSection::Light);
    const std::vector<FileLight> lights = lightsOf(lightBlocks);
    if (lights.empty())
        return Failure{QCoreApplication::translate("Tessaro::ConfigImport", "The file has no [light] sections: there is no layout to read.")};
    const int n = int(lights.size());
    result.lights = n;

    readSeparator(file, result);
    readDevice(file, n, result);
    const QStringList globalNotKept = readGlobal(file, s);
    // Windows line ends: every line is written back with a Unix one, which an output needs.
    for (const ConfigBlock *device : file.blocksOf(ConfigSection::Device)) {
        const ConfigLine *output = device->first("output");
        if (output && output->value.endsWith('\r')) {
            result.notKept << QCoreApplication::translate("Tessaro::ConfigImport",
                                                          "the Windows line ends (every line is written with a Unix one: "
                                                          "with them the daemon would open %1 with a carriage return at its end)")
                                  .arg(quoted(output->value.chopped(1)));
            break;
        }
    }
    // The colours the red, green and blue fields stand for, by index among the file's colours.
    const std::array<int, 3> mapped = fieldColours(file);
    readColours(file, mapped, result);
    readChannelOrder(file, mapped, *lightBlocks.front(), result);
    describeWithFields(s, lights, s.decimalSeparator);
    if (s.useMagicWord)
        s.prefix = calculatePrefix(s.magicWord, ledTotal(s));

    std::optional<ConfigFile> fieldsFile; // what the fields write, where it is the file's layout
    Distance best = nearestLayout(file, lights, s, fieldsFile);
    const bool exact = fieldsFile.has_value();
    result.layoutExact = exact;
    if (exact)
        result.notKept << globalNotKept;
    else
        s.ownLayout = read; // the file's own lights are the layout; the fields show the nearest they can draw
    result.lightsDiffering = best.differing;
    result.largestDifference = best.largest;
    result.differingLights = best.names;
    result.namesDiffering = best.namesDiffering;
    result.extraLights = best.extraLights;
    result.differingRegions = std::move(best.regions);
    // Whether writing the imported settings gives back what shapes the output: the fields' file
    // does when it is exact, the file's own lights unless the fields change a device or colour.
    if (exact) {
        result.reproduced = true;
        if (const int theirs = ownCommentsLost(file, *fieldsFile); theirs > 0)
            result.notKept << (theirs == 1 ? QCoreApplication::translate("Tessaro::ConfigImport", "a comment")
                                           : QCoreApplication::translate("Tessaro::ConfigImport", "%1 comments").arg(theirs));
        fieldsFile.reset(); // a second copy of every light: gone before the file's lights are fitted
        // Lights the fields cannot describe are kept, not "recovered": the callers say so in words
        // of their own.
        result.recovered << (n == 1 ? QCoreApplication::translate("Tessaro::ConfigImport", "the layout of its one light")
                                    : QCoreApplication::translate("Tessaro::ConfigImport", "the layout of %1 lights").arg(n));
    } else {
        result.reproduced = ownLightsReproduced(file, s);
        result.recovered << devicesKept(file);
    }
    const ConfigSetup setup = configSetup(file);
    const std::vector<FittedSegment> fitted = fitSegments(setup);
    // Lights that segments make as the daemon runs them are kept as those segments (the fields
    // then leave the file's devices and so its lights as they are).
    if (s.ownLayout && result.reproduced)
        s.strip = describedAsStrip(file, setup, fitted);
    result.strips = fitWords(fitted);
    return result;
}

} // namespace Tessaro
