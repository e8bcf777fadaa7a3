#include "segmentfit.h"

#include <QCoreApplication>
#include <QStringList>

#include <algorithm>
#include <cmath>
#include <optional>

namespace Tessaro {

namespace {

// Scans written with two decimals or rounded to tenths meet within this.
constexpr double EndTolerance = 0.06;
// A share written 6.66 for 100/15 and its neighbour rounded the other way differ by this.
constexpr double ShareTolerance = 0.11;
// A light this large both ways is a zone of the picture, not a LED of a side.
constexpr double ZoneExtent = 25;

struct Item
{
    int light = 0;
    long long first = 0; // its first channel on the device
    int width = 3;       // its channels
    double hscan[2] = {};
    double vscan[2] = {};
    Side side = Side::Top; // the side it lies against, or the side of the run it is in
    bool zone = false;

    static bool alongH(Side side) { return side == Side::Top || side == Side::Bottom; }
    double low(Side along) const { return alongH(along) ? hscan[0] : vscan[0]; }
    double high(Side along) const { return alongH(along) ? hscan[1] : vscan[1]; }
    double share(Side along) const { return high(along) - low(along); }
    const double *across(Side along) const { return alongH(along) ? vscan : hscan; }
};

bool near(double a, double b, double tolerance)
{
    return std::abs(a - b) <= tolerance;
}

// Whether next continues a run along side that starts with first and ends with last (direction:
// +1 up the axis, -1 down it, 0 not known yet, which next then sets).
bool continuesAlong(Side side, const Item &first, const Item &last, const Item &next, int &direction)
{
    if (!near(next.across(side)[0], first.across(side)[0], EndTolerance)
        || !near(next.across(side)[1], first.across(side)[1], EndTolerance))
        return false;
    // A share under a tenth, rounded to tenths, is now and then no width at all.
    if (!near(next.share(side), first.share(side), ShareTolerance) || (next.share(side) <= 0 && first.share(side) > ShareTolerance))
        return false;
    const bool up = near(next.low(side), last.high(side), EndTolerance);
    const bool down = near(next.high(side), last.low(side), EndTolerance);
    if (direction == 0 && (up || down)) {
        // A LED of no width meets its neighbour both ways: the next one says which way it runs.
        direction = up && down ? 0 : up ? 1 : -1;
        return true;
    }
    return (direction > 0 && up) || (direction < 0 && down);
}

// Whether next continues the run. A LED at a corner reaches less deep from the side round the
// corner than from its own: a run takes it by its neighbours, whichever side it looks nearest to,
// the first LED of a run too.
bool continues(std::vector<Item> &run, const Item &next, int &direction)
{
    const Item &last = run.back();
    if (next.zone || last.zone || next.first != last.first + last.width)
        return false;
    const Side side = run.front().side;
    if (continuesAlong(side, run.front(), last, next, direction))
        return true;
    if (run.size() != 1)
        return false;
    // Two LEDs of a dense row are each taller than wide, and look like a column's: the first two
    // of a run may lie along the other axis too, against the edge they are nearer.
    const Item &first = run.front();
    const Side across = Item::alongH(side) ? (first.hscan[0] + first.hscan[1] < 100 ? Side::Right : Side::Left)
                                           : (first.vscan[0] + first.vscan[1] < 100 ? Side::Top : Side::Bottom);
    for (const Side other : {next.side, across}) {
        if (other != side && continuesAlong(other, first, last, next, direction)) {
            run.front().side = other;
            return true;
        }
    }
    return false;
}

// Whether next is the last LED of a run of a fixed pitch: on from the run's last along its side, at
// its depth, longer than the others, and reaching the picture's edge.
bool stretchesToTheEdge(const std::vector<Item> &run, const Item &next, int direction)
{
    if (run.size() < 2 || direction == 0 || next.zone || next.first != run.back().first + run.back().width)
        return false;
    const Side side = run.front().side;
    const Item &first = run.front(), &last = run.back();
    if (!near(next.across(side)[0], first.across(side)[0], EndTolerance)
        || !near(next.across(side)[1], first.across(side)[1], EndTolerance)
        || next.share(side) <= first.share(side) + ShareTolerance)
        return false;
    if (direction > 0)
        return near(next.low(side), last.high(side), EndTolerance) && near(next.high(side), 100, EndTolerance);
    return near(next.high(side), last.low(side), EndTolerance) && near(next.low(side), 0, EndTolerance);
}

FittedSegment segmentOf(const QByteArray &device, const std::vector<Item> &run, int direction, int darkBefore,
                        bool stretched)
{
    FittedSegment segment;
    segment.device = device;
    segment.leds = int(run.size());
    segment.firstLight = run.front().light;
    for (const Item &item : run)
        segment.lights.push_back(item.light);
    segment.darkBefore = darkBefore;
    const Item &first = run.front(), &last = run.back();
    segment.side = first.side;
    if (run.size() == 1) {
        segment.single = true;
        segment.zone = first.zone;
        segment.from = first.hscan[0];
        segment.to = first.hscan[1];
        segment.across[0] = first.vscan[0];
        segment.across[1] = first.vscan[1];
        return segment;
    }
    const Side side = first.side;
    segment.from = direction > 0 ? first.low(side) : first.high(side);
    segment.to = direction > 0 ? last.high(side) : last.low(side);
    segment.across[0] = first.across(side)[0];
    segment.across[1] = first.across(side)[1];
    if (stretched)
        segment.pitch = first.share(side);
    return segment;
}

// One device's runs in words: a ring, three sides, or the runs as they come.
QString runWords(std::vector<const FittedSegment *> runs)
{
    // A strip that starts elsewhere than at the gap passes it between two bottom runs: read from
    // the run after the gap, as a ring is named.
    for (size_t i = 1; i + 1 < runs.size(); ++i) {
        if (runs[i]->side == Side::Bottom && runs[i + 1]->side == Side::Bottom) {
            std::rotate(runs.begin(), runs.begin() + qsizetype(i + 1), runs.end());
            break;
        }
    }
    int total = 0;
    for (const FittedSegment *run : runs)
        total += run->leds;
    // The bottom halves on either side of the gap, first and last, are named together first.
    const bool halves = runs.size() > 2 && runs.front()->side == Side::Bottom && runs.back()->side == Side::Bottom;
    QStringList parts;
    std::vector<Side> visited;
    if (halves) {
        parts << QCoreApplication::translate("Tessaro::SegmentFit", "bottom %1 + %2").arg(runs.front()->leds).arg(runs.back()->leds);
        visited.push_back(Side::Bottom);
    }
    for (size_t i = halves ? 1 : 0; i < runs.size() - (halves ? 1 : 0); ++i) {
        parts << QStringLiteral("%1 %2").arg(sideName(runs[i]->side)).arg(runs[i]->leds);
        if (visited.empty() || visited.back() != runs[i]->side)
            visited.push_back(runs[i]->side);
    }
    // Round the picture one way: each side the next of the one before.
    auto roundOneWay = [&](int step) {
        for (size_t i = 1; i < visited.size(); ++i) {
            if ((int(visited[i]) - int(visited[i - 1]) + 4) % 4 != (step + 4) % 4)
                return false;
        }
        return true;
    };
    const bool round = visited.size() >= 2 && (roundOneWay(1) || roundOneWay(-1));
    QString shape;
    if (round && visited.size() == 4)
        shape = QCoreApplication::translate("Tessaro::SegmentFit", "a ring of %1 LEDs").arg(total);
    else if (round && visited.size() == 3)
        shape = QCoreApplication::translate("Tessaro::SegmentFit", "3 sides of %1 LEDs").arg(total);
    else if (runs.size() == 1)
        shape = QCoreApplication::translate("Tessaro::SegmentFit", "a strip of %1 LEDs").arg(total);
    else
        shape = QCoreApplication::translate("Tessaro::SegmentFit", "%1 segments of %2 LEDs").arg(runs.size()).arg(total);
    return QCoreApplication::translate("Tessaro::SegmentFit", "%1: %2").arg(shape, parts.join(QStringLiteral(", ")));
}

bool bottomHalvesOverlap(const std::vector<const FittedSegment *> &runs)
{
    std::vector<const FittedSegment *> bottom;
    for (const FittedSegment *run : runs) {
        if (run->side == Side::Bottom)
            bottom.push_back(run);
    }
    for (size_t i = 0; i < bottom.size(); ++i) {
        for (size_t j = i + 1; j < bottom.size(); ++j) {
            const double lowI = std::min(bottom[i]->from, bottom[i]->to), highI = std::max(bottom[i]->from, bottom[i]->to);
            const double lowJ = std::min(bottom[j]->from, bottom[j]->to), highJ = std::max(bottom[j]->from, bottom[j]->to);
            if (std::min(highI, highJ) - std::max(lowI, lowJ) > EndTolerance)
                return true;
        }
    }
    return false;
}

} // namespace

std::vector<FittedSegment> fitSegments(const ConfigFile &file)
{
    return fitSegments(configSetup(file));
}

std::vector<FittedSegment> fitSegments(const ConfigSetup &setup)
{
    std::vector<FittedSegment> segments;
    for (size_t d = 0; d < setup.devices.size(); ++d) {
        std::vector<Item> items;
        for (size_t i = 0; i < setup.lights.size(); ++i) {
            const ConfigSetupLight &light = setup.lights[i];
            // A light belongs to the device of its first colour line that names one.
            const auto line = std::find_if(light.colours.begin(), light.colours.end(),
                                           [](const ConfigSetupColourLine &use) { return use.device >= 0; });
            if (line == light.colours.end() || line->device != int(d))
                continue;
            Item item;
            item.light = int(i);
            item.width = 0;
            item.first = line->channel;
            for (const ConfigSetupColourLine &use : light.colours) {
                if (use.device == int(d)) {
                    item.first = std::min(item.first, use.channel);
                    ++item.width;
                }
            }
            std::copy(std::begin(light.hscan), std::end(light.hscan), item.hscan);
            std::copy(std::begin(light.vscan), std::end(light.vscan), item.vscan);
            item.side = sideOfRegion(item.hscan, item.vscan);
            item.zone = item.hscan[1] - item.hscan[0] >= ZoneExtent && item.vscan[1] - item.vscan[0] >= ZoneExtent;
            items.push_back(item);
        }
        std::stable_sort(items.begin(), items.end(), [](const Item &a, const Item &b) { return a.first < b.first; });
        std::vector<Item> run;
        int direction = 0;
        int darkBefore = 0;
        bool stretched = false; // the run's last LED reaches the edge: it takes no more
        long long nextChannel = 1;
        auto close = [&] {
            if (!run.empty())
                segments.push_back(segmentOf(setup.devices[d].name, run, direction, darkBefore, stretched));
            run.clear();
            direction = 0;
            stretched = false;
        };
        for (const Item &item : items) {
            Item placed = item;
            if (!run.empty() && !stretched && continues(run, placed, direction)) {
                placed.side = run.front().side;
            } else if (!run.empty() && !stretched && stretchesToTheEdge(run, placed, direction)) {
                placed.side = run.front().side;
                stretched = true;
            } else {
                close();
                // Channels no light takes since the last light: dark LEDs, as wide as this one.
                darkBefore = item.first > nextChannel && item.width > 0 ? int((item.first - nextChannel) / item.width) : 0;
            }
            run.push_back(placed);
            nextChannel = std::max(nextChannel, item.first + item.width);
        }
        close();
    }
    // A light alone on a side at the depth of a run on that side is a run of one LED (a ring's
    // half with one LED), not a light placed by hand.
    for (FittedSegment &single : segments) {
        if (!single.single || single.zone)
            continue;
        const double hscan[2] = {single.from, single.to};
        const double vscan[2] = {single.across[0], single.across[1]};
        const Side side = sideOfRegion(hscan, vscan);
        const bool alongH = side == Side::Top || side == Side::Bottom;
        const double *across = alongH ? vscan : hscan;
        const bool matches = std::any_of(segments.begin(), segments.end(), [&](const FittedSegment &run) {
            return !run.single && run.device == single.device && run.side == side
                && near(run.across[0], across[0], EndTolerance) && near(run.across[1], across[1], EndTolerance);
        });
        if (!matches)
            continue;
        single.single = false;
        single.side = side;
        const double along[2] = {alongH ? hscan[0] : vscan[0], alongH ? hscan[1] : vscan[1]};
        single.from = along[0];
        single.to = along[1];
        single.across[0] = across[0];
        single.across[1] = across[1];
    }
    return segments;
}

QString fitWords(const std::vector<FittedSegment> &segments)
{
    QStringList devices;
    for (const FittedSegment &segment : segments) {
        if (!devices.contains(QString::fromUtf8(segment.device)))
            devices << QString::fromUtf8(segment.device);
    }
    QStringList said;
    for (const QString &device : std::as_const(devices)) {
        std::vector<const FittedSegment *> runs;
        int zones = 0, byHand = 0, dark = 0;
        for (const FittedSegment &segment : segments) {
            if (QString::fromUtf8(segment.device) != device)
                continue;
            dark += segment.darkBefore;
            if (!segment.single)
                runs.push_back(&segment);
            else if (segment.zone)
                ++zones;
            else
                ++byHand;
        }
        QStringList parts;
        if (!runs.empty())
            parts << runWords(runs);
        if (bottomHalvesOverlap(runs))
            parts << QCoreApplication::translate("Tessaro::SegmentFit", "the bottom halves overlap");
        if (zones > 0)
            parts << (zones == 1 ? QCoreApplication::translate("Tessaro::SegmentFit", "1 zone") : QCoreApplication::translate("Tessaro::SegmentFit", "%1 zones").arg(zones));
        if (byHand > 0)
            parts << (byHand == 1 ? QCoreApplication::translate("Tessaro::SegmentFit", "1 light placed by hand")
                                  : QCoreApplication::translate("Tessaro::SegmentFit", "%1 lights placed by hand").arg(byHand));
        if (dark > 0)
            parts << (dark == 1 ? QCoreApplication::translate("Tessaro::SegmentFit", "1 dark LED") : QCoreApplication::translate("Tessaro::SegmentFit", "%1 dark LEDs").arg(dark));
        const QString words = parts.join(QStringLiteral("; "));
        said << (devices.size() > 1 ? QCoreApplication::translate("Tessaro::SegmentFit", "on %1: %2").arg(device, words) : words);
    }
    return said.join(QStringLiteral("; "));
}

} // namespace Tessaro
