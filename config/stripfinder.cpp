#include "stripfinder.h"

#include "configtext.h"
#include "striplights.h"

#include <QCoreApplication>
#include <QDateTime>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace Tessaro {

namespace {

// The edge after this one in the strip's running direction, as the preview shows it: clockwise
// the strip runs left along the bottom, up the left edge, right along the top, down the right.
Side nextEdge(Side edge, bool clockwise)
{
    switch (edge) {
    case Side::Bottom:
        return clockwise ? Side::Left : Side::Right;
    case Side::Left:
        return clockwise ? Side::Top : Side::Bottom;
    case Side::Top:
        return clockwise ? Side::Right : Side::Left;
    case Side::Right:
        return clockwise ? Side::Bottom : Side::Top;
    }
    return Side::Bottom;
}

} // namespace

Expected<FoundLayout> findLayout(const StripMarks &marks)
{
    if (!marks.dark.empty()) {
        // The lit LEDs make the ring: every mark is counted among them alone.
        std::vector<int> dark = marks.dark;
        std::sort(dark.begin(), dark.end());
        dark.erase(std::unique(dark.begin(), dark.end()), dark.end());
        if (dark.front() <= 2 || (marks.lastLed > 0 && dark.back() >= marks.lastLed))
            return Failure{QCoreApplication::translate("Tessaro::StripFinder", "LED %1 cannot be dark: LED 1 and LED 2 are the ones clicked, and the last "
                                                       "LED is the strip's last that lights.")
                               .arg(dark.front() <= 2 ? dark.front() : dark.back())};
        auto lit = [&dark](int led, bool *isDark) {
            const auto before = std::lower_bound(dark.begin(), dark.end(), led);
            *isDark = *isDark || (before != dark.end() && *before == led && led != 0);
            return led == 0 ? 0 : led - int(before - dark.begin());
        };
        StripMarks counted = marks;
        counted.dark.clear();
        bool onDark = false;
        for (int &corner : counted.corners)
            corner = lit(corner, &onDark);
        counted.beforeGap = lit(marks.beforeGap, &onDark);
        counted.afterGap = lit(marks.afterGap, &onDark);
        counted.lastLed = lit(marks.lastLed, &onDark);
        if (onDark)
            return Failure{QCoreApplication::translate("Tessaro::StripFinder", "A dark LED is marked as a corner, a gap's edge or the last LED: it lights "
                                                       "nothing to mark.")};
        const auto found = findLayout(counted);
        if (!found)
            return found;
        FoundLayout withDark = *found;
        withDark.dark = dark;
        return withDark;
    }
    const int n = marks.lastLed;
    if (n < 1)
        return Failure{QCoreApplication::translate("Tessaro::StripFinder", "Mark the strip's last LED first.")};
    if (marks.corners.size() > 4)
        return Failure{QCoreApplication::translate("Tessaro::StripFinder", "A strip round the set turns at most four corners; %1 are marked.")
                           .arg(marks.corners.size())};
    for (size_t i = 0; i < marks.corners.size(); ++i) {
        const int corner = marks.corners[i];
        // One LED may follow two corners: the side between them has none.
        if (corner < 2 || corner > n || (i > 0 && corner < marks.corners[i - 1]))
            return Failure{QCoreApplication::translate("Tessaro::StripFinder", "LED %1 cannot be the first after a corner: the corners' LEDs lie between "
                                          "LED 2 and the last LED, %2, in the strip's order.")
                               .arg(corner)
                               .arg(n)};
    }
    const bool gap = marks.beforeGap != 0 || marks.afterGap != 0;
    if (gap && (marks.beforeGap < 1 || marks.afterGap != marks.beforeGap % n + 1))
        return Failure{QCoreApplication::translate("Tessaro::StripFinder", "The LEDs on both edges of the gap follow each other along the strip: mark the "
                                      "one before the gap and the one after it.")};

    // Every LED's edge, from LED 1 on: each marked corner turns the strip to the next edge.
    std::vector<Side> edges(size_t(n) + 1);
    Side edge = marks.firstEdge;
    size_t corner = 0;
    int counts[4] = {};
    for (int led = 1; led <= n; ++led) {
        for (; corner < marks.corners.size() && marks.corners[corner] == led; ++corner)
            edge = nextEdge(edge, marks.clockwise);
        edges[size_t(led)] = edge;
        ++counts[int(edge)];
    }
    if (gap && (edges[size_t(marks.beforeGap)] != Side::Bottom || edges[size_t(marks.afterGap)] != Side::Bottom))
        return Failure{QCoreApplication::translate("Tessaro::StripFinder", "The gap lies in the bottom row: its LEDs must be on the bottom edge.")};

    // The ring begins at the bottom LED right after the gap. Without a gap the bottom row's LEDs
    // are split in the middle; without any, the ring begins with the side after the bottom.
    auto following = [n](int led) { return led % n + 1; };
    auto preceding = [n](int led) { return (led + n - 2) % n + 1; };
    int ringStart = marks.afterGap;
    if (!gap) {
        // The bottom run in running order: from its first LED (one whose predecessor is not on the
        // bottom) on.
        int first = 0;
        for (int led = 1; led <= n && first == 0; ++led) {
            if (edges[size_t(led)] == Side::Bottom && (edges[size_t(preceding(led))] != Side::Bottom || n == counts[0]))
                first = led;
        }
        if (first != 0) {
            ringStart = first;
            for (int step = 0; step < counts[int(Side::Bottom)] / 2; ++step)
                ringStart = following(ringStart);
        } else {
            const Side afterBottom = nextEdge(Side::Bottom, marks.clockwise);
            for (int led = 1; led <= n && ringStart == 0; ++led) {
                if (edges[size_t(led)] == afterBottom && edges[size_t(preceding(led))] != afterBottom)
                    ringStart = led;
            }
            if (ringStart == 0)
                ringStart = 1; // one edge all round: nothing to tell the start by
        }
    }

    // The bottom LEDs from the ring's start on, up to the corner, are the ring's first block.
    int startBlock = 0;
    for (int led = ringStart; edges[size_t(led)] == Side::Bottom && startBlock < counts[0]; led = following(led))
        ++startBlock;
    const int endBlock = counts[int(Side::Bottom)] - startBlock;

    FoundLayout found;
    found.top = counts[int(Side::Top)];
    found.left = counts[int(Side::Left)];
    found.right = counts[int(Side::Right)];
    // Clockwise the ring starts left of the gap: its first block is the bottom left half.
    found.bottomLeft = marks.clockwise ? startBlock : endBlock;
    found.bottomRight = marks.clockwise ? endBlock : startBlock;
    found.gap = gap ? std::max(0, found.top - found.bottomLeft - found.bottomRight) : 0;
    found.clockwise = marks.clockwise;
    found.startOffset = (n - (ringStart - 1)) % n;
    return found;
}

bool applyFoundLayout(Settings &settings, const FoundLayout &found)
{
    applyLedCounts(settings, found);
    settings.clockwise = found.clockwise;
    settings.startOffset = std::clamp(found.startOffset, 0, StartOffsetMaximum);
    settings.ownLayout.reset(); // the strip found is the layout now
    settings.strip.reset();
    if (found.dark.empty())
        return true;
    // The ring's segments, a dark LED before the lit LED that follows it on the strip: where that
    // LED is inside a segment, the segment is split there.
    const auto text = buildConfigText(settings, QDateTime());
    if (!text)
        return false;
    const ConfigFile file = ConfigFile::read(*text);
    const std::shared_ptr<const StripDescription> ring = describedAsStrip(file);
    if (!ring)
        return false;
    StripDescription strip = *ring;
    for (size_t i = 0; i < found.dark.size(); ++i) {
        const int litBefore = found.dark[i] - 1 - int(i); // the dark LEDs are in strip order
        int first = 0;                                   // the segment's first lit LED
        for (size_t s = 0; s < strip.segments.size(); ++s) {
            const int leds = strip.segments[s].leds;
            if (litBefore >= first + leds) {
                first += leds;
                continue;
            }
            if (litBefore > first) {
                if (const auto split = withSegmentSplit(strip, int(s), litBefore - first + 1)) {
                    strip = *split;
                    ++s;
                }
            }
            ++strip.segments[s].darkBefore;
            break;
        }
    }
    settings.ownLayout = std::make_shared<const ConfigFile>(withStripLights(file, strip));
    settings.strip = std::make_shared<const StripDescription>(std::move(strip));
    return true;
}

Side edgeAt(double x, double y, double width, double height)
{
    // Distances to the four edges, each as a share of the picture's size across it.
    return nearestSide(x / width, (width - x) / width, y / height, (height - y) / height);
}

Side edgeOfFirstLed(double x1, double y1, double x2, double y2, double width, double height)
{
    // A corner: near two edges at once, as far in as the cells of a side reach by default.
    constexpr double CornerReach = 0.06;
    const bool nearSide = x1 < CornerReach * width || x1 > (1 - CornerReach) * width;
    const bool nearRow = y1 < CornerReach * height || y1 > (1 - CornerReach) * height;
    return nearSide && nearRow ? edgeAt(x2, y2, width, height) : edgeAt(x1, y1, width, height);
}

bool turnsClockwise(double x1, double y1, double x2, double y2, double width, double height)
{
    // On the screen y grows downwards, so a growing angle turns clockwise.
    const double cx = width / 2, cy = height / 2;
    double turn = std::atan2(y2 - cy, x2 - cx) - std::atan2(y1 - cy, x1 - cx);
    if (turn > std::numbers::pi)
        turn -= 2 * std::numbers::pi;
    if (turn <= -std::numbers::pi)
        turn += 2 * std::numbers::pi;
    return turn > 0;
}

} // namespace Tessaro
