#include "configimport.h"

#include "configtext.h"
#include "ledcount.h"
#include "lightlist.h"
#include "stripfinder.h"

#include <QCoreApplication>
#include <QHash>

#include <algorithm>
#include <cmath>
#include <optional>

namespace Tessaro {

namespace {

// The daemon's lines: a section header, or a key and the rest of the line as its value.
struct Line
{
    QByteArray key;
    QByteArray value;
};

struct Block
{
    QByteArray section; // "global", "device", "color", "light", or another header's word
    std::vector<Line> lines;

    QByteArray value(QByteArrayView key) const
    {
        QByteArray found;
        for (const Line &line : lines) {
            if (line.key == key)
                found = line.value; // the last one counts, as for the daemon
        }
        return found;
    }
    bool has(QByteArrayView key) const
    {
        return std::any_of(lines.begin(), lines.end(), [&](const Line &line) { return line.key == key; });
    }
};

bool isBlank(char c)
{
    return c == ' ' || c == '\t' || c == '\r' || c == '\v' || c == '\f';
}

std::vector<Block> blocksOf(QByteArrayView text)
{
    std::vector<Block> blocks;
    qsizetype start = 0;
    while (start < text.size()) {
        qsizetype end = text.indexOf('\n', start);
        if (end < 0)
            end = text.size();
        QByteArrayView line = text.sliced(start, end - start);
        start = end + 1;
        while (!line.isEmpty() && isBlank(line.front()))
            line = line.sliced(1);
        while (!line.isEmpty() && isBlank(line.back()))
            line.chop(1);
        if (line.isEmpty() || line.front() == '#')
            continue;
        qsizetype split = 0;
        while (split < line.size() && !isBlank(line[split]))
            ++split;
        const QByteArrayView key = line.first(split);
        QByteArrayView value = line.sliced(split);
        while (!value.isEmpty() && isBlank(value.front()))
            value = value.sliced(1);
        if (key.startsWith('[') && key.endsWith(']')) {
            blocks.push_back({key.sliced(1, key.size() - 2).toByteArray().toLower(), {}});
            continue;
        }
        if (blocks.empty())
            continue; // before any header the daemon reads nothing
        blocks.back().lines.push_back({key.toByteArray(), value.toByteArray()});
    }
    return blocks;
}

QByteArrayList wordsOf(const QByteArray &value)
{
    return value.simplified().split(' ');
}

std::optional<double> numberOf(QByteArray word)
{
    bool ok = false;
    const double value = word.replace(',', '.').toDouble(&ok);
    return ok && std::isfinite(value) ? std::optional(value) : std::nullopt;
}

struct FileLight
{
    QByteArray name;
    double hscan[2] = {};
    double vscan[2] = {};
    bool scans = false;
    // The channel of red, green and blue, and whether all three name the device in strip order.
    int channels[3] = {};
    QByteArray device;
};

// A side as Tessaro names its lights, or one from where the light looks.
Edge edgeOfName(QByteArrayView name, bool *known)
{
    qsizetype digits = name.size();
    while (digits > 0 && name[digits - 1] >= '0' && name[digits - 1] <= '9')
        --digits;
    const QByteArrayView side = name.first(digits);
    *known = digits < name.size() && (side == "start" || side == "end" || side == "left" || side == "right"
                                      || side == "top");
    return side == "left" ? Edge::Left : side == "right" ? Edge::Right : side == "top" ? Edge::Top : Edge::Bottom;
}

// The picture's edge a region lies against: the one it reaches least deep from. The picture's
// left, seen from the front, is the set's right seen from the rear.
Edge edgeOfRegion(const FileLight &light)
{
    const double fromTop = light.vscan[1];
    const double fromBottom = 100 - light.vscan[0];
    const double fromFrontLeft = light.hscan[1];
    const double fromFrontRight = 100 - light.hscan[0];
    const double least = std::min({fromTop, fromBottom, fromFrontLeft, fromFrontRight});
    if (least == fromBottom)
        return Edge::Bottom;
    if (least == fromTop)
        return Edge::Top;
    return least == fromFrontLeft ? Edge::Right : Edge::Left;
}

QString tenthText(double value, QChar separator)
{
    QString text = QString::number(roundToTenth(value), 'f', 1);
    if (text.endsWith(QLatin1String(".0")))
        text.chop(2);
    return text.replace(u'.', separator);
}

QString quotedWords(const QByteArray &value)
{
    return QStringLiteral("\"%1\"").arg(QString::fromUtf8(value));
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

} // namespace

Expected<ImportedConfiguration> importConfiguration(QByteArrayView text)
{
    const std::vector<Block> blocks = blocksOf(text);
    ImportedConfiguration result;
    Settings &s = result.settings;

    // The decimal separator the numbers were written with.
    bool comma = false;
    for (const Block &block : blocks) {
        for (const Line &line : block.lines) {
            if ((block.section == "light" && (line.key == "hscan" || line.key == "vscan"))
                || (block.section == "color" && line.key != "name" && line.key != "rgb"))
                comma = comma || line.value.contains(',');
        }
    }
    const QChar separator = comma ? CommaSeparator : PeriodSeparator;
    s.decimalSeparator = separator;
    if (comma)
        result.recovered << QCoreApplication::translate("Tessaro::ConfigImport", "the decimal comma");

    // [global]: Tessaro writes the interface and the port of its own.
    for (const Block &block : blocks) {
        if (block.section != "global")
            continue;
        for (const Line &line : block.lines) {
            if (!(line.key == "interface" && line.value == DaemonInterface)
                && !(line.key == "port" && line.value == QByteArray::number(DaemonPort)))
                result.notKept << QCoreApplication::translate("Tessaro::ConfigImport", "[global] %1 %2").arg(QString::fromUtf8(line.key), quotedWords(line.value));
        }
    }
    for (const Block &block : blocks) {
        if (block.section != "global" && block.section != "device" && block.section != "color"
            && block.section != "light")
            result.notKept << QCoreApplication::translate("Tessaro::ConfigImport", "the section [%1]").arg(QString::fromUtf8(block.section));
    }

    // The lights, in the file's order.
    std::vector<FileLight> lights;
    for (const Block &block : blocks) {
        if (block.section != "light")
            continue;
        FileLight light;
        light.name = block.value("name");
        const QByteArrayList h = wordsOf(block.value("hscan"));
        const QByteArrayList v = wordsOf(block.value("vscan"));
        if (h.size() == 2 && v.size() == 2) {
            const auto h0 = numberOf(h[0]), h1 = numberOf(h[1]), v0 = numberOf(v[0]), v1 = numberOf(v[1]);
            light.scans = h0 && h1 && v0 && v1;
            if (light.scans) {
                light.hscan[0] = *h0, light.hscan[1] = *h1, light.vscan[0] = *v0, light.vscan[1] = *v1;
            }
        }
        for (const Line &line : block.lines) {
            if (line.key != "color")
                continue;
            const QByteArrayList words = wordsOf(line.value);
            if (words.size() != 3)
                continue;
            const int index = words[0] == "red" ? 0 : words[0] == "green" ? 1 : words[0] == "blue" ? 2 : -1;
            if (index >= 0) {
                light.channels[index] = words[2].toInt();
                light.device = words[1];
            }
        }
        lights.push_back(light);
    }
    if (lights.empty())
        return Failure{QCoreApplication::translate("Tessaro::ConfigImport", "The file has no [light] sections: there is no layout to read.")};
    for (const FileLight &light : lights) {
        if (light.scans)
            result.regions.push_back({light.hscan[0], light.hscan[1], light.vscan[0], light.vscan[1]});
    }
    const int n = int(lights.size());
    result.lights = n;

    // [device]: the first one; what it holds beyond the fields is listed.
    const Block *device = nullptr;
    for (const Block &block : blocks) {
        if (block.section != "device")
            continue;
        if (device) {
            result.notKept << QCoreApplication::translate("Tessaro::ConfigImport", "the device %1").arg(quotedWords(block.value("name")));
            continue;
        }
        device = &block;
    }
    if (device) {
        QStringList taken;
        for (const Field *field : fieldsOfBlock("device")) {
            const QByteArray value = device->value(field->daemonKey);
            if (field->kind == FieldKind::Flag) {
                s.*std::get<bool Settings::*>(field->member) = value == "on" || value == "yes" || value == "true"
                                                               || value == "1";
            } else {
                s.*std::get<QString Settings::*>(field->member) = QString::fromUtf8(value);
            }
            if (device->has(field->daemonKey))
                taken << QLatin1String(field->daemonKey);
        }
        result.recovered << QStringLiteral("the device's %1").arg(taken.join(QStringLiteral(", ")));
        for (const Line &line : device->lines) {
            if (!daemonField("device", line.key) && line.key != "channels")
                result.notKept << QCoreApplication::translate("Tessaro::ConfigImport", "the device's %1 %2").arg(QString::fromUtf8(line.key),
                                                                          quotedWords(line.value));
        }
        if (const auto word = magicWordOf(device->value("prefix"), n)) {
            s.useMagicWord = true;
            s.magicWord = *word;
            result.recovered << QCoreApplication::translate("Tessaro::ConfigImport", "the magic word %1").arg(quotedWords(word->toUtf8()));
        }
    }

    // [color]: red, green and blue by their names, else by their colours.
    std::vector<const Block *> colours;
    for (const Block &block : blocks) {
        if (block.section == "color")
            colours.push_back(&block);
    }
    QList<const Block *> used;
    for (const auto &[name, rgb] : {std::pair<const char *, const char *>{"red", "FF0000"},
                                    {"green", "00FF00"}, {"blue", "0000FF"}}) {
        const Block *colour = nullptr;
        for (const Block *block : colours) {
            if (block->value("name") == name)
                colour = block;
        }
        for (const Block *block : colours) {
            if (!colour && !used.contains(block) && block->value("rgb").toUpper() == rgb)
                colour = block;
        }
        const QString one = QStringLiteral("1.0").replace(u'.', separator);
        for (const Field *field : fieldsOfBlock(name)) {
            QString &text = s.*std::get<QString Settings::*>(field->member);
            const QByteArray value = colour ? colour->value(field->daemonKey) : QByteArray();
            text = !value.isEmpty() ? QString::fromUtf8(value) : field->kind == FieldKind::Fraction ? one : text;
        }
        if (colour) {
            used << colour;
            result.recovered << QCoreApplication::translate("Tessaro::ConfigImport", "the colour %1").arg(QLatin1String(name));
        }
    }
    for (const Block *block : colours) {
        if (!used.contains(block))
            result.notKept << QCoreApplication::translate("Tessaro::ConfigImport", "the colour %1").arg(quotedWords(block->value("name")));
    }

    // The channels: Tessaro numbers them by the lights' places, red, green, blue, on one device.
    const QByteArray deviceName = s.deviceName.toUtf8();
    int outOfOrder = 0;
    for (int i = 0; i < n; ++i) {
        const FileLight &light = lights[size_t(i)];
        if (light.channels[0] != 3 * i + 1 || light.channels[1] != 3 * i + 2 || light.channels[2] != 3 * i + 3
            || light.device != deviceName)
            ++outOfOrder;
    }
    if (outOfOrder > 0)
        result.notKept << QCoreApplication::translate("Tessaro::ConfigImport", "the channels of %1 lights, which are not red, green, blue in strip order on "
                                         "the device")
                              .arg(outOfOrder);

    // The sides: by the names Tessaro gives, else by where each light looks.
    bool named = true;
    std::vector<Edge> edges;
    for (const FileLight &light : lights) {
        bool known = false;
        edges.push_back(edgeOfName(light.name, &known));
        named = named && known;
    }
    if (!named) {
        for (int i = 0; i < n; ++i)
            edges[size_t(i)] = edgeOfRegion(lights[size_t(i)]);
    }
    auto lightsOn = [&](Edge edge) {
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
    const std::vector<const FileLight *> bottom = lightsOn(Edge::Bottom);
    if (named) {
        // Tessaro's names give the ring: its blocks' sizes, and where the first light sits in it.
        int starts = 0, ends = 0;
        for (const FileLight &light : lights) {
            starts += light.name.startsWith("start");
            ends += light.name.startsWith("end");
        }
        layout.clockwise = marks.clockwise;
        layout.top = int(std::count(edges.begin(), edges.end(), Edge::Top));
        layout.left = int(std::count(edges.begin(), edges.end(), Edge::Left));
        layout.right = int(std::count(edges.begin(), edges.end(), Edge::Right));
        layout.bottomLeft = marks.clockwise ? starts : ends;
        layout.bottomRight = marks.clockwise ? ends : starts;
        const QByteArray firstName = lights.front().name;
        int digits = int(firstName.size());
        while (digits > 0 && firstName[digits - 1] >= '0' && firstName[digits - 1] <= '9')
            --digits;
        const int place = firstName.mid(digits).toInt() - 1;
        const QByteArray side = firstName.first(digits);
        const int first = marks.clockwise ? layout.left : layout.right;
        const int second = layout.top;
        const int third = marks.clockwise ? layout.right : layout.left;
        const int before = side == "start"                                    ? 0
                         : side == (marks.clockwise ? "left" : "right")       ? starts
                         : side == "top"                                      ? starts + first
                         : side == (marks.clockwise ? "right" : "left")       ? starts + first + second
                                                                              : starts + first + second + third;
        layout.startOffset = (before + place) % n;
    } else {
        const Edge round[] = {Edge::Bottom, marks.clockwise ? Edge::Left : Edge::Right, Edge::Top,
                              marks.clockwise ? Edge::Right : Edge::Left};
        auto place = [&round](Edge edge) { return int(std::find(std::begin(round), std::end(round), edge) - round); };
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
            if (edges[size_t(i)] != Edge::Bottom || edges[size_t(next)] != Edge::Bottom)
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
    const auto rights = lightsOn(Edge::Right), lefts = lightsOn(Edge::Left), tops = lightsOn(Edge::Top);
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
    if (!bottom.empty() && widths > 0 && lr) {
        const double rowWidth = 100 - 2 * *lr - 2 * std::max(0.0, rowStart - *lr);
        const long places = std::lround(rowWidth / (widths / double(bottom.size())));
        s.bottomCenterPadding = clampSpin(std::max(0L, places - s.ledsBottomLeft - s.ledsBottomRight));
    } else {
        s.bottomCenterPadding = 0;
    }
    s.separatorSelected = true;
    if (s.useMagicWord)
        s.prefix = calculatePrefix(s.magicWord, ledTotal(s));

    // The check: the light list of these settings against the file's, light by light.
    struct Comparison
    {
        int differing = 0;
        double largest = 0;
        QStringList names;
    };
    auto compare = [&lights, n](const Settings &candidate) {
        Comparison c;
        const auto built = buildLightList(candidate);
        if (!built)
            return Comparison{n, 100, {}};
        int index = 0;
        for (const LightBlock &block : *built) {
            for (const LightEntry &entry : block.lights) {
                if (index >= n)
                    break;
                const FileLight &light = lights[size_t(index)];
                double difference = light.scans ? 0 : 100;
                for (int k = 0; k < 2 && light.scans; ++k)
                    difference = std::max({difference, std::fabs(entry.hscan[k] - light.hscan[k]),
                                           std::fabs(entry.vscan[k] - light.vscan[k])});
                const bool sameName = entry.name().toUtf8() == light.name;
                const bool sameChannels = light.channels[0] == 3 * index + 1 && light.channels[1] == 3 * index + 2
                                       && light.channels[2] == 3 * index + 3;
                if (difference > 0.1 + 1e-9 || !sameName || !sameChannels) {
                    ++c.differing;
                    c.largest = std::max(c.largest, difference);
                    if (c.names.size() < 10)
                        c.names << QString::fromUtf8(light.name);
                }
                ++index;
            }
        }
        if (const int total = ledTotal(candidate); total != n) {
            c.differing += std::abs(n - total);
            c.largest = 100;
        }
        return c;
    };
    // The gap's width in lights is the least certain of the numbers, read from rounded ends: its
    // neighbours are tried too, and the one nearest the file kept.
    Comparison best = compare(s);
    const int estimate = s.bottomCenterPadding;
    for (int gap : {estimate - 1, estimate + 1, estimate - 2, estimate + 2}) {
        if (best.differing == 0 || gap < 0 || gap > SpinMaximum)
            continue;
        Settings candidate = s;
        candidate.bottomCenterPadding = gap;
        if (const Comparison c = compare(candidate); c.differing < best.differing) {
            best = c;
            s = candidate;
        }
    }
    result.lightsDiffering = best.differing;
    result.largestDifference = best.largest;
    result.differingLights = best.names;
    result.layoutExact = result.lightsDiffering == 0;
    result.recovered << QCoreApplication::translate("Tessaro::ConfigImport", "the layout of %1 lights%2")
                            .arg(n)
                            .arg(result.layoutExact ? QString() : QCoreApplication::translate("Tessaro::ConfigImport", " (the nearest Tessaro can draw)"));
    return result;
}

Expected<ConfiguredLights> configuredLights(QByteArrayView text)
{
    ConfiguredLights result;
    bool deviceSeen = false;
    for (const Block &block : blocksOf(text)) {
        if (block.section == "color") {
            ConfiguredColour colour;
            colour.name = block.value("name");
            colour.rgb = block.value("rgb").toUInt(nullptr, 16);
            for (const auto &[key, target] : {std::pair{"gamma", &colour.gamma}, {"adjust", &colour.adjust},
                                             {"blacklevel", &colour.blacklevel}}) {
                if (const auto value = numberOf(block.value(key)); value && block.has(key))
                    *target = *value;
            }
            result.colours.push_back(colour);
        } else if (block.section == "device" && !deviceSeen) {
            deviceSeen = true;
            if (const int bits = block.value("bits").toInt(); bits > 0 && bits <= 32)
                result.deviceMaximum = double((1ULL << bits) - 1);
            if (const auto max = numberOf(block.value("max")); max && block.has("max"))
                result.deviceMaximum = *max;
        } else if (block.section == "light") {
            ConfiguredLight light;
            light.name = block.value("name");
            const QByteArrayList h = wordsOf(block.value("hscan"));
            const QByteArrayList v = wordsOf(block.value("vscan"));
            if (h.size() == 2 && v.size() == 2) {
                light.hscan[0] = numberOf(h[0]).value_or(0), light.hscan[1] = numberOf(h[1]).value_or(0);
                light.vscan[0] = numberOf(v[0]).value_or(0), light.vscan[1] = numberOf(v[1]).value_or(0);
            }
            for (const Line &line : block.lines) {
                const QByteArrayList words = wordsOf(line.value);
                if (line.key == "color" && words.size() >= 3)
                    light.colours.emplace_back(words[0], words[2].toInt());
            }
            result.lights.push_back(std::move(light));
        }
    }
    if (result.lights.empty())
        return Failure{QCoreApplication::translate("Tessaro::ConfigImport", "The file has no [light] sections: there is no layout to read.")};
    return result;
}

} // namespace Tessaro
