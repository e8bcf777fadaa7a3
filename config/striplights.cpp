/*
 * Turns a strip description (devices, and the segments of LEDs on them) into the light blocks of a
 * configuration file, and such a file back into a description. Forwards, stripLights() walks the
 * segments in order, handing out channels and names and taking each region from segmentRegion(),
 * and withStripLights() writes the result as text and reads it as a file. Backwards,
 * describedAsStrip() makes segments of fitted runs and keeps them only if writing them out gives
 * the file's lights again. The functions on Settings use both directions to keep strip and own
 * layout in step. The segment edits near the end return a changed copy, or nothing where the edit
 * does not fit.
 */
#include "striplights.h"

#include "configtext.h"
#include "lightedits.h"
#include "segments.h"

#include <QDateTime>
#include <QHash>

#include <algorithm>
#include <charconv>
#include <cmath>

namespace Tessaro {

namespace {

// A top or bottom segment's from and to are hscan values, a left or right one's are vscan values;
// the callers choose by this which pair of ends to work on.
bool alongRows(Side side)
{
    return side == Side::Top || side == Side::Bottom;
}

// The value goes through its decimal text and back, so what is kept or compared is the number that
// the written text reads as.
double rounded(double value, int decimals)
{
    return decimalText(value, decimals).toDouble();
}

// How many decimals a scan's words are written with, the more of the two ends.
int decimalsOfScan(QByteArrayView value)
{
    int most = 0;
    for (const QByteArrayView word : wordsOf(value))
        most = std::max(most, decimalsOf(word));
    // Six at most, however finely the file is written.
    return std::min(most, 6);
}

// Whether two setups give the daemon the same lights.
bool sameLights(const ConfigSetup &one, const ConfigSetup &other)
{
    // Lights and their colours are compared by position, so the same lights in another order count
    // as different. Scan ends must be equal exactly, with no tolerance.
    if (one.lights.size() != other.lights.size())
        return false;
    for (size_t i = 0; i < one.lights.size(); ++i) {
        const ConfigSetupLight &x = one.lights[i], &y = other.lights[i];
        if (x.name != y.name || x.hscan[0] != y.hscan[0] || x.hscan[1] != y.hscan[1] || x.vscan[0] != y.vscan[0]
            || x.vscan[1] != y.vscan[1] || x.colours.size() != y.colours.size())
            return false;
        for (size_t c = 0; c < x.colours.size(); ++c) {
            const ConfigSetupColourLine &u = x.colours[c], &v = y.colours[c];
            if (u.colourName != v.colourName || u.deviceName != v.deviceName || u.channel != v.channel)
                return false;
        }
    }
    return true;
}

// The share of a segment's LEDs along its side, signed as it runs.
double shareOf(const StripSegment &segment)
{
    // A pitch is stored without a sign, so the direction comes from comparing the ends; without a
    // pitch the length is divided evenly and the sign comes by itself. From 100 to 0 with 10 LEDs
    // gives -10. Taking at least one LED avoids a division by zero.
    return segment.pitch > 0 ? (segment.to < segment.from ? -segment.pitch : segment.pitch)
                             : (segment.to - segment.from) / std::max(segment.leds, 1);
}

// A fitted run or light as a segment of the description, its ends in the file's decimals.
StripSegment segmentFrom(const FittedSegment &fitted, int decimals)
{
    StripSegment segment;
    segment.device = fitted.device;
    segment.free = fitted.single;
    segment.side = fitted.side;
    segment.leds = fitted.leds;
    segment.darkBefore = fitted.darkBefore;
    segment.decimals = decimals;
    segment.from = rounded(fitted.from, decimals);
    segment.to = rounded(fitted.to, decimals);
    segment.pitch = rounded(fitted.pitch, decimals);
    const double across[2] = {rounded(fitted.across[0], decimals), rounded(fitted.across[1], decimals)};
    // A free light has its hscan ends in from and to, and its vscan ends in depth and inset, which
    // is how segmentRegion() reads them back.
    if (segment.free) {
        segment.side = StripSegment().side; // a free light lies along no side
        segment.depth = across[0];
        segment.inset = across[1];
        return segment;
    }
    // acrossSide() the other way round.
    const bool nearZero = fitted.side == Side::Top || fitted.side == Side::Right;
    segment.depth = rounded(across[1] - across[0], decimals);
    segment.inset = rounded(nearZero ? across[0] : 100 - across[1], decimals);
    return segment;
}

// Whether a segment's LEDs, written with its decimals, end along the side where the file's lights
// do (the daemon's reading of them, within a float's error).
bool endsAsWritten(const StripSegment &segment, const ConfigSetup &setup, const std::vector<int> &lights)
{
    const double unit = std::pow(10.0, -segment.decimals);
    const bool rows = alongRows(segment.side);
    for (int k = 1; k <= segment.leds && size_t(k) <= lights.size(); ++k) {
        const std::array<double, 4> region = segmentRegion(segment, k);
        const ConfigSetupLight &light = setup.lights[size_t(lights[size_t(k) - 1])];
        const double *written = rows ? light.hscan : light.vscan;
        for (const int end : {0, 1}) {
            // Both values stand for whole numbers of units, so they either agree up to float error
            // or lie about one unit or more apart; 0.4 of a unit tells the two cases apart. With
            // one decimal the limit is 0.04. A region holds hscan at 0 and 1 and vscan at 2 and 3.
            if (std::abs(rounded(region[size_t(rows ? end : 2 + end)], segment.decimals) - written[end]) > 0.4 * unit)
                return false;
        }
    }
    return true;
}

// A run's ends as written are rounded: the LEDs between them, worked out from the rounded ends,
// may round another way than the file's. Every LED's written ends bound where the unrounded line
// of ends may pass (half a unit of the last decimal each way): the share that leaves the widest
// room for the first end is found (that room shrinks on either side of the best share), and the
// ends are written with as few decimals more as still give every LED as the file writes it. The
// segment stays as it is when no line does.
void refineEnds(StripSegment &segment, const ConfigSetup &setup, const std::vector<int> &lights)
{
    // Only evenly divided runs of two or more LEDs have ends that can be refined here. The size
    // check also keeps the loop below within lights.
    if (segment.free || segment.pitch > 0 || segment.leds < 2 || size_t(segment.leds) > lights.size()
        || endsAsWritten(segment, setup, lights))
        return;
    const bool rows = alongRows(segment.side);
    const bool down = segment.to < segment.from;
    // Slightly under half a unit, so that a line of ends found below stays clear of the point
    // where rounding may go either way. With one decimal this is 0.04995.
    const double half = std::pow(10.0, -segment.decimals) / 2 * 0.999;
    // Point j of the line (from + j * share) lies within written[j] ± half, for both LEDs it ends.
    std::vector<std::pair<int, double>> bounds;
    for (int k = 1; k <= segment.leds; ++k) {
        const ConfigSetupLight &light = setup.lights[size_t(lights[size_t(k) - 1])];
        const double *written = rows ? light.hscan : light.vscan;
        // LED k lies between points k - 1 and k. In a falling run the lower numbered point is the
        // LED's high end: a first LED written as 90 to 100 bounds point 0 by 100 and point 1 by
        // 90. An inner point is bounded twice, once by each of its neighbours.
        bounds.emplace_back(k - 1, down ? written[1] : written[0]);
        bounds.emplace_back(k, down ? written[0] : written[1]);
    }
    // For a given share, every bound allows the first end an interval of its own. The room is the
    // width of what all of them have in common, negative when no first end suits them all; the
    // middle of it is handed back through from when asked for.
    auto room = [&bounds, half](double share, double *from) {
        double low = -1e300, high = 1e300;
        for (const auto &[j, end] : bounds) {
            low = std::max(low, end - half - j * share);
            high = std::min(high, end + half - j * share);
        }
        if (from)
            *from = (low + high) / 2;
        return high - low;
    };
    const double guess = (segment.to - segment.from) / segment.leds;
    // Each rounded end is off by at most about half a unit, so the true share lies within 2 * half
    // / leds of the guess. The search takes four times that on either side: with one decimal and
    // 10 LEDs, 0.03996 each way.
    double a = guess - 4 * half * 2 / segment.leds, b = guess + 4 * half * 2 / segment.leds;
    // Each round drops the outer third next to the lesser room, where the peak cannot be. After
    // 100 rounds about 2.5e-18 of the range is left, finer than a double can tell.
    for (int i = 0; i < 100; ++i) {
        const double m1 = a + (b - a) / 3, m2 = b - (b - a) / 3;
        if (room(m1, nullptr) < room(m2, nullptr))
            a = m1;
        else
            b = m2;
    }
    double from = 0;
    const double share = (a + b) / 2;
    // Even the best share leaves no first end that suits every LED, so the LEDs do not lie on one
    // evenly spaced line.
    if (room(share, &from) < 0)
        return;
    StripSegment tried = segment;
    // Only from and to gain decimals. The segment's own count stays, so endsAsWritten() still
    // compares, and withStripLights() still writes, the LEDs with as many decimals as the file
    // has.
    for (int decimals = segment.decimals + 1; decimals <= segment.decimals + 6; ++decimals) {
        tried.from = rounded(from, decimals);
        tried.to = rounded(from + segment.leds * share, decimals);
        if (endsAsWritten(tried, setup, lights)) {
            segment.from = tried.from;
            segment.to = tried.to;
            return;
        }
    }
}

} // namespace

// Gives hscan low, hscan high, vscan low, vscan high for LED k, counted from 1. The ends are put
// in order whichever way the segment runs: from 100 to 0 with 4 LEDs, LED 1 goes from 100 to 75
// and comes out as 75 to 100.
std::array<double, 4> segmentRegion(const StripSegment &segment, int k)
{
    if (segment.free)
        return {std::min(segment.from, segment.to), std::max(segment.from, segment.to),
                std::min(segment.depth, segment.inset), std::max(segment.depth, segment.inset)};
    const int n = std::max(segment.leds, 1);
    double a = 0, b = 0;
    if (segment.pitch > 0) {
        const double direction = segment.to < segment.from ? -1 : 1;
        a = segment.from + direction * (k - 1) * segment.pitch;
        // The last LED ends exactly at the segment's end, so with a pitch it takes up what is left
        // over: from 0 to 32 with pitch 10, three LEDs get 0 to 10, 10 to 20 and 20 to 32.
        b = k == n ? segment.to : segment.from + direction * k * segment.pitch;
    } else {
        const double share = (segment.to - segment.from) / n;
        a = segment.from + (k - 1) * share;
        b = k == n ? segment.to : segment.from + k * share;
    }
    const double low = std::min(a, b), high = std::max(a, b);
    const std::array<double, 2> across = acrossSide(segment.side, segment.depth, segment.inset);
    if (alongRows(segment.side))
        return {low, high, across[0], across[1]};
    return {across[0], across[1], low, high};
}

// Channels run on per device from segment to segment, so the order of the segments decides which
// LED gets which channel. With three channels a LED, 10 LEDs take 1 to 30, and a next segment with
// two dark LEDs before it starts at 37.
std::vector<StripLight> stripLights(const StripDescription &strip)
{
    std::vector<StripLight> lights;
    QHash<QByteArray, long long> nextChannel;
    QHash<QByteArray, int> counted; // LEDs named so far, by their generated word
    for (size_t i = 0; i < strip.segments.size(); ++i) {
        const StripSegment &segment = strip.segments[i];
        const StripDevice *device = strip.device(segment.device);
        // A device the description does not list is counted at three channels a LED.
        // channelsUsed() and darkLedPlaces() fall back to the same number and have to agree with
        // this one.
        const int width = device ? std::max(device->width(), 1) : 3;
        long long &channel = nextChannel[segment.device];
        // The hash gives 0 for a device met for the first time; channels count from 1, so 0 can
        // stand for "not begun".
        if (channel == 0)
            channel = 1;
        channel += (long long)(segment.darkBefore) * width;
        const QByteArray word = segment.free ? QByteArray("light") : QByteArray(sideWord(segment.side));
        int &named = counted[word];
        for (int k = 1; k <= segment.leds; ++k) {
            StripLight &light = lights.emplace_back();
            light.segment = int(i);
            light.name = k - 1 < segment.names.size() ? segment.names[k - 1] : word + QByteArray::number(named + k);
            light.firstChannel = channel;
            const std::array<double, 4> region = segmentRegion(segment, k);
            light.hscan[0] = region[0];
            light.hscan[1] = region[1];
            light.vscan[0] = region[2];
            light.vscan[1] = region[3];
            channel += width;
        }
        // LEDs with names of their own are counted too, so a generated number is the LED's place
        // among all those of its word. After a top segment of 5 LEDs the next top segment begins
        // at 6, named or not.
        named += segment.leds;
    }
    return lights;
}

// This is the last channel stripLights() reaches on the device, as both count the dark LEDs before
// a segment along with its own. A device without segments gives 0.
long long channelsUsed(const StripDescription &strip, const QByteArray &device)
{
    const StripDevice *own = strip.device(device);
    const int width = own ? std::max(own->width(), 1) : 3;
    long long channels = 0;
    for (const StripSegment &segment : strip.segments) {
        if (segment.device == device)
            channels += (long long)(segment.darkBefore + segment.leds) * width;
    }
    return channels;
}

int darkLeds(const StripDescription &strip)
{
    int dark = 0;
    for (const StripSegment &segment : strip.segments)
        dark += segment.darkBefore;
    return dark;
}

// Channels advance here just as in stripLights(), dark LEDs first and then the segment's own; a
// change to one walk has to be made in the other. The places are estimates: between two lit LEDs
// of the device, or led back from its first one.
std::vector<DarkLedPlace> darkLedPlaces(const StripDescription &strip)
{
    auto middle = [](const StripSegment &segment, int k) {
        const std::array<double, 4> region = segmentRegion(segment, k);
        return std::array<double, 2>{(region[0] + region[1]) / 2, (region[2] + region[3]) / 2};
    };
    std::vector<DarkLedPlace> places;
    QHash<QByteArray, long long> nextChannel;
    QHash<QByteArray, std::array<double, 2>> lastMiddle; // a device's last LED so far
    for (const StripSegment &segment : strip.segments) {
        const StripDevice *device = strip.device(segment.device);
        const int width = device ? std::max(device->width(), 1) : 3;
        long long &channel = nextChannel[segment.device];
        if (channel == 0)
            channel = 1;
        const std::array<double, 2> first = middle(segment, 1);
        const auto before = lastMiddle.constFind(segment.device);
        // A lead-in goes on back the way the segment runs, one LED's step at a time.
        std::array<double, 2> step{};
        if (segment.leds >= 2) {
            const std::array<double, 2> second = middle(segment, 2);
            step = {first[0] - second[0], first[1] - second[1]};
        } else if (!segment.free) {
            // A single LED has no neighbour to measure the step from, so its own length serves,
            // pointing backwards: from 0 to 10 gives -10. A lone free light has no direction
            // either; its step stays zero and its lead-in LEDs fall on its middle.
            const double along = (segment.from - segment.to) / std::max(segment.leds, 1);
            step = alongRows(segment.side) ? std::array<double, 2>{along, 0} : std::array<double, 2>{0, along};
        }
        for (int j = 1; j <= segment.darkBefore; ++j) {
            DarkLedPlace &place = places.emplace_back();
            place.device = segment.device;
            place.firstChannel = channel;
            std::array<double, 2> at{};
            if (before != lastMiddle.constEnd()) {
                // The dark LEDs divide the straight line between the two middles evenly: two of
                // them stand at one third and two thirds.
                const double t = double(j) / (segment.darkBefore + 1);
                at = {(*before)[0] + t * (first[0] - (*before)[0]), (*before)[1] + t * (first[1] - (*before)[1])};
            } else {
                // The first dark LED is the farthest back: of three, the first lies three steps
                // before the segment and the last lies one.
                const int back = segment.darkBefore + 1 - j;
                at = {first[0] + back * step[0], first[1] + back * step[1]};
                // Past the picture's edge the strip turns its corner: the rest runs along the edge.
                for (const int axis : {0, 1}) {
                    // What sticks out on one axis is spent on the other, towards the half with
                    // more room. A point at -15, 95 becomes 0, 80: the 15 beyond the left edge
                    // carries it up along that edge.
                    const double over = at[axis] < 0 ? -at[axis] : std::max(at[axis] - 100, 0.0);
                    at[axis] = std::clamp(at[axis], 0.0, 100.0);
                    at[1 - axis] += at[1 - axis] < 50 ? over : -over;
                }
            }
            place.hscan = std::clamp(at[0], 0.0, 100.0);
            place.vscan = std::clamp(at[1], 0.0, 100.0);
            channel += width;
        }
        channel += (long long)(segment.leds) * width;
        if (segment.leds > 0)
            lastMiddle[segment.device] = middle(segment, segment.leds);
    }
    return places;
}

ConfigFile withStripLights(const ConfigFile &base, const StripDescription &strip)
{
    ConfigFile rest = base;
    // The old light blocks all go, and the strip's are appended after whatever else the file
    // holds.
    rest.blocks.erase(std::remove_if(rest.blocks.begin(), rest.blocks.end(),
                                     [](const ConfigBlock &block) { return block.section == ConfigSection::Light; }),
                      rest.blocks.end());
    // A device with fewer channels than its segments take would be refused: it takes them all.
    for (ConfigBlock *device : rest.blocksOf(ConfigSection::Device)) {
        const QByteArray name = device->name().toByteArray();
        const long long used = strip.device(name) ? channelsUsed(strip, name) : 0;
        // The count is only ever raised: a device with 300 channels whose segments take 180 keeps
        // its 300. Devices the strip does not list count as using 0.
        if (used > readWhole(firstWord(device->value("channels"))).value)
            rest.setKey(*device, "channels", QByteArray::number(used));
    }
    QByteArray text = rest.text();
    const std::vector<StripLight> lights = stripLights(strip);
    text.reserve(text.size() + qsizetype(lights.size()) * 120);
    const StripDevice *device = nullptr;
    for (const StripLight &light : lights) {
        // A blank line between blocks, none after the last.
        if (&light != &lights.front() || (!text.isEmpty() && !text.endsWith("\n\n")))
            text += '\n';
        const StripSegment &segment = strip.segments[size_t(light.segment)];
        if (!device || device->name != segment.device)
            device = strip.device(segment.device);
        text.append("[light]\nname ").append(light.name).append('\n');
        if (device) {
            for (const LedChannel &channel : device->led) {
                // A 64-bit number takes 20 characters at most with its sign, so to_chars() always
                // has room.
                char number[24];
                const auto end = std::to_chars(number, number + sizeof number, light.firstChannel + channel.place).ptr;
                text.append("color ").append(channel.colour).append(' ').append(device->name).append(' ');
                text.append(QByteArrayView(number, end - number)).append('\n');
            }
        }
        const int d = segment.decimals;
        for (const auto &[key, ends] : {std::pair("hscan ", light.hscan), std::pair("vscan ", light.vscan)}) {
            text.append(key);
            appendDecimal(text, ends[0], d);
            text.append(' ');
            appendDecimal(text, ends[1], d);
            text.append('\n');
        }
    }
    ConfigFile made = ConfigFile::read(text);
    // The origin is carried over by hand, as read() is given the text alone.
    made.origin = base.origin;
    return made;
}

// Only the lights the two files come to are compared, so a difference elsewhere, such as in a
// device's other settings, does not count.
bool sameLightsAsRun(const ConfigFile &a, const ConfigFile &b)
{
    return sameLights(configSetup(a), configSetup(b));
}

std::shared_ptr<const StripDescription> describedAsStrip(const ConfigFile &file)
{
    const ConfigSetup setup = configSetup(file);
    return describedAsStrip(file, setup, fitSegments(setup));
}

std::shared_ptr<const StripDescription> describedAsStrip(const ConfigFile &file, const ConfigSetup &setup,
                                                         const std::vector<FittedSegment> &fitted)
{
    if (setup.lights.empty())
        return nullptr;
    auto strip = std::make_shared<StripDescription>();
    // Each device's LEDs take their channels alike: the same colours at the same places.
    QHash<QByteArray, size_t> deviceOf;
    for (const ConfigSetupLight &light : setup.lights) {
        if (light.colours.empty())
            return nullptr;
        long long first = light.colours.front().channel;
        for (const ConfigSetupColourLine &use : light.colours) {
            // A segment belongs to a single device, so a light that spreads its colours over two
            // cannot be described.
            if (use.device < 0 || use.colour < 0 || use.deviceName != light.colours.front().deviceName)
                return nullptr;
            // The lowest channel is the LED's first, in whatever order its colours are listed:
            // channels 6, 4, 5 give the places 2, 0, 1.
            first = std::min(first, use.channel);
        }
        std::vector<LedChannel> led;
        for (const ConfigSetupColourLine &use : light.colours)
            led.push_back({use.colourName, int(use.channel - first)});
        const QByteArray &device = light.colours.front().deviceName;
        const auto known = deviceOf.constFind(device);
        if (known == deviceOf.cend()) {
            deviceOf.insert(device, strip->devices.size());
            strip->devices.push_back({device, std::move(led)});
        } else if (strip->devices[*known].led != led) {
            return nullptr;
        }
    }
    const std::vector<const ConfigBlock *> blocks = file.blocksOf(ConfigSection::Light);
    std::vector<QByteArrayList> names; // the file's, by segment
    for (const FittedSegment &run : fitted) {
        int decimals = 0;
        QByteArrayList &own = names.emplace_back();
        for (const int light : run.lights) {
            // The run's numbers index both the setup's lights and the file's light blocks, so
            // setup has to be made from this same file and list its lights in the order of the
            // blocks.
            const ConfigBlock &block = *blocks[size_t(light)];
            // The finest written end sets the decimals for the whole run: a single 12.5 among
            // whole numbers gives one decimal.
            decimals = std::max({decimals, decimalsOfScan(block.value("hscan")), decimalsOfScan(block.value("vscan"))});
            own << setup.lights[size_t(light)].name;
        }
        strip->segments.push_back(segmentFrom(run, decimals));
        refineEnds(strip->segments.back(), setup, run.lights);
    }
    // The names Tessaro would give are not kept; a segment with any other name keeps its names.
    const std::vector<StripLight> generated = stripLights(*strip);
    for (size_t i = 0, light = 0; i < strip->segments.size(); ++i) {
        StripSegment &segment = strip->segments[i];
        const QByteArrayList &own = names[i];
        bool generatedNames = true;
        // The counter light runs on through generated across all segments. The loop therefore goes
        // to its end even after a name differs; leaving early would compare the next segment with
        // the wrong names.
        for (int k = 0; k < segment.leds; ++k, ++light)
            generatedNames = generatedNames && generated[light].name == own[k];
        if (!generatedNames)
            segment.names = own;
    }
    // The cast matters where char is signed: without it the bytes of a UTF-8 name above 0x7f would
    // be negative and count as control characters.
    auto unfit = [](const QByteArray &name) {
        return name.isEmpty() || name.contains(';') || name.contains(',') || name.contains(' ')
               || std::any_of(name.begin(), name.end(), [](char c) { return (unsigned char)(c) < 0x20 || c == 0x7f; });
    };
    for (const StripDevice &device : strip->devices) {
        if (unfit(device.name) || std::any_of(device.led.begin(), device.led.end(), [&](const LedChannel &c) { return unfit(c.colour); }))
            return nullptr;
    }
    for (const StripSegment &segment : strip->segments) {
        for (const QByteArray &name : segment.names) {
            // A name the settings file's line could not hold is kept as the file's own lights.
            if (unfit(name))
                return nullptr;
        }
    }
    // The description is written out and read again, and dropped if one light differs in name,
    // region, colour or channel. This also catches what the steps above do not check, such as
    // channels that do not follow from the order of the segments.
    if (!sameLights(setup, configSetup(withStripLights(file, *strip))))
        return nullptr;
    return strip;
}

// Here the strip leads and the own layout follows it; withStripFollowingLights() goes the other
// way.
Settings withStripLightsInForce(Settings settings)
{
    if (!settings.strip)
        return settings;
    if (settings.ownLayout) {
        const ConfigFile shown = withFields(*settings.ownLayout, settings);
        const ConfigFile made = withStripLights(shown, *settings.strip);
        // While the lights agree the layout stays as it was; the newly written file replaces it
        // only when they differ.
        if (!sameLightsAsRun(shown, made))
            settings.ownLayout = std::make_shared<const ConfigFile>(made);
        return settings;
    }
    Settings fields = settings;
    // The base text is built from the fields without the strip; its own lights are then exchanged
    // for the strip's.
    fields.strip.reset();
    const Expected<QByteArray> text = buildConfigText(fields, QDateTime());
    if (!text) {
        // Without a base text there is no file to put the strip's lights in, so the strip is given
        // up and the other settings stay.
        settings.strip.reset();
        return settings;
    }
    settings.ownLayout = std::make_shared<const ConfigFile>(withStripLights(ConfigFile::read(*text), *settings.strip));
    return settings;
}

Settings withStripFollowingLights(Settings settings)
{
    if (!settings.ownLayout) {
        settings.strip.reset();
        return settings;
    }
    const ConfigFile shown = withFields(*settings.ownLayout, settings);
    // A strip that still gives these lights is kept, as a new fit could divide the same lights
    // into other segments than the ones it has.
    if (settings.strip && sameLightsAsRun(shown, withStripLights(shown, *settings.strip)))
        return settings;
    // The result is null when the lights cannot be described, which leaves the settings with their
    // own layout and no strip.
    settings.strip = describedAsStrip(shown);
    return settings;
}

std::vector<StripSegment> zoneSegments(ZonePreset preset, const QByteArray &device)
{
    // hscan from, to; vscan from, to; seen from the front, the picture's left at hscan 0.
    using Region = std::array<double, 4>;
    std::vector<Region> regions;
    switch (preset) {
    case ZonePreset::WholePicture:
        regions = {{0, 100, 0, 100}};
        break;
    case ZonePreset::LeftAndRightHalves:
        regions = {{0, 50, 0, 100}, {50, 100, 0, 100}};
        break;
    case ZonePreset::TopAndBottomHalves:
        regions = {{0, 100, 0, 50}, {0, 100, 50, 100}};
        break;
    case ZonePreset::Quarters:
        // The order decides the channels: on a device of three channels a LED, with no other
        // segments, top left starts at 1, top right at 4, bottom left at 7 and bottom right at 10.
        regions = {{0, 50, 0, 50}, {50, 100, 0, 50}, {0, 50, 50, 100}, {50, 100, 50, 100}};
        break;
    case ZonePreset::Centre:
        regions = {{25, 75, 25, 75}};
        break;
    }
    std::vector<StripSegment> zones;
    for (const Region &region : regions) {
        StripSegment &zone = zones.emplace_back();
        zone.device = device;
        zone.free = true;
        zone.leds = 1;
        zone.from = region[0];
        zone.to = region[1];
        zone.depth = region[2]; // a free light's vscan
        zone.inset = region[3];
        zone.decimals = 0;
    }
    return zones;
}

StripSegment asFreeLight(const StripSegment &segment)
{
    if (segment.free)
        return segment;
    // The first and last LED together span the segment whichever way it runs. For 10 LEDs from 100
    // to 0 they are 90 to 100 and 0 to 10, and the light gets 0 to 100.
    const std::array<double, 4> first = segmentRegion(segment, 1), last = segmentRegion(segment, std::max(segment.leds, 1));
    StripSegment light = segment;
    light.free = true;
    light.side = StripSegment().side;
    // The light takes one LED's channels, so LEDs after it on the device move forward: turning 10
    // LEDs of three channels into one light moves them by 27.
    light.leds = 1;
    light.pitch = 0;
    light.from = std::min(first[0], last[0]);
    light.to = std::max(first[1], last[1]);
    light.depth = std::min(first[2], last[2]);
    light.inset = std::max(first[3], last[3]);
    light.names = segment.names.mid(0, 1);
    return light;
}

std::optional<StripDescription> withSegmentSplit(const StripDescription &strip, int segment, int at)
{
    if (segment < 0 || segment >= int(strip.segments.size()))
        return std::nullopt;
    const StripSegment &whole = strip.segments[size_t(segment)];
    // LED at, counted from 1, becomes the first of the second part. Below 2 the first part would
    // be empty, and beyond the last LED the second would.
    if (whole.free || at < 2 || at > whole.leds)
        return std::nullopt;
    StripSegment first = whole, second = whole;
    first.leds = at - 1;
    second.leds = whole.leds - first.leds;
    // The share carries the direction, so this holds for falling segments too. Ten LEDs from 0 to
    // 100 split at 4 give three from 0 to 30 and seven from 30 to 100.
    first.to = whole.from + first.leds * shareOf(whole);
    second.from = first.to;
    // The dark LEDs stay before the first part; left in the copy as well, they would be counted
    // twice and push the second part's channels on.
    second.darkBefore = 0;
    first.names = whole.names.mid(0, first.leds);
    second.names = whole.names.mid(first.leds);
    StripDescription split = strip;
    split.segments[size_t(segment)] = first;
    split.segments.insert(split.segments.begin() + segment + 1, second);
    return split;
}

std::optional<StripDescription> withSegmentsJoined(const StripDescription &strip, int segment)
{
    if (segment < 0 || segment + 1 >= int(strip.segments.size()))
        return std::nullopt;
    const StripSegment &a = strip.segments[size_t(segment)], &b = strip.segments[size_t(segment + 1)];
    // Dark LEDs can only stand before a segment, so any between the two would have no place in the
    // joined one.
    if (a.free || b.free || a.device != b.device || a.side != b.side || b.darkBefore != 0 || a.depth != b.depth
        || a.inset != b.inset)
        return std::nullopt;
    // One unit of the finer segment's last decimal: with 0 and 1 decimals, the ends and the shares
    // may differ by 0.1.
    const double tolerance = std::pow(10.0, -std::max(a.decimals, b.decimals));
    if (std::abs(a.to - b.from) > tolerance || std::abs(shareOf(a) - shareOf(b)) > tolerance)
        return std::nullopt;
    // A name the file gave would give way to a generated one between others: such two stay apart.
    if (a.names.size() < a.leds && !b.names.isEmpty())
        return std::nullopt;
    // The copy keeps the first segment's dark LEDs and its pitch; without a pitch the LEDs are
    // spaced evenly anew between the outer ends.
    StripSegment both = a;
    both.leds = a.leds + b.leds;
    both.to = b.to;
    both.decimals = std::max(a.decimals, b.decimals);
    // A name belongs to a LED by its place in the list, so the second list can only follow a full
    // first one. Behind an empty list its first name would land on LED 1.
    both.names = a.names + b.names;
    StripDescription joined = strip;
    joined.segments[size_t(segment)] = both;
    joined.segments.erase(joined.segments.begin() + segment + 1);
    return joined;
}

std::optional<StripDescription> withLightDragged(const StripDescription &strip, int light, const LightRegion &from,
                                                 const LightRegion &to)
{
    const std::vector<StripLight> lights = stripLights(strip);
    if (light < 0 || size_t(light) >= lights.size())
        return std::nullopt;
    StripDescription dragged = strip;
    StripSegment &segment = dragged.segments[size_t(lights[size_t(light)].segment)];
    // A value dragged to a tenth is written with a decimal, whatever the segment's were.
    auto take = [&segment](double value) {
        // Decimals are raised and never lowered: 12 leaves them alone, 12.5 asks for one and 12.25
        // for two, as does anything finer. The 1e-9 allows for the binary error in value * 10.
        if (std::round(value) != value)
            segment.decimals = std::max(segment.decimals, std::abs(value * 10 - std::round(value * 10)) < 1e-9 ? 1 : 2);
        return value;
    };
    if (segment.free) {
        segment.from = take(to.hscan[0]);
        segment.to = take(to.hscan[1]);
        segment.depth = take(to.vscan[0]);
        segment.inset = take(to.vscan[1]);
        return dragged;
    }
    const bool rows = alongRows(segment.side);
    const double *alongFrom = rows ? from.hscan : from.vscan, *alongTo = rows ? to.hscan : to.vscan;
    const double *acrossFrom = rows ? from.vscan : from.hscan, *acrossTo = rows ? to.vscan : to.hscan;
    const bool alongMoved = alongFrom[0] != alongTo[0] || alongFrom[1] != alongTo[1];
    const bool acrossMoved = acrossFrom[0] != acrossTo[0] || acrossFrom[1] != acrossTo[1];
    if (alongMoved == acrossMoved)
        return std::nullopt; // a whole LED moved, or nothing
    if (acrossMoved) {
        if (acrossFrom[0] != acrossTo[0] && acrossFrom[1] != acrossTo[1])
            return std::nullopt;
        // Asked for depth 1 at inset 0, acrossSide() shows at which end of the scan the side lies,
        // and the inset is measured from there. At the far end, 70 to 95 gives depth 25 and inset
        // 5. Both belong to the segment, so all its LEDs follow the one dragged.
        const bool nearZero = acrossSide(segment.side, 1, 0)[0] == 0;
        segment.depth = take(acrossTo[1] - acrossTo[0]);
        segment.inset = take(nearZero ? acrossTo[0] : 100 - acrossTo[1]);
        return dragged;
    }
    if (alongFrom[0] != alongTo[0] && alongFrom[1] != alongTo[1])
        return std::nullopt;
    int first = light; // the segment's first light
    while (first > 0 && lights[size_t(first) - 1].segment == lights[size_t(light)].segment)
        --first;
    const int k = light - first + 1;
    const bool upwards = segment.to >= segment.from;
    const int end = alongFrom[0] != alongTo[0] ? 0 : 1; // the low end moved, or the high one
    const double value = take(alongTo[end]);
    // Only the outer end of the first or last LED is a value of the segment. In a rising segment
    // from is LED 1's low end, in a falling one its high end. An end between two LEDs follows from
    // the spacing and cannot be set by itself, so dragging it is refused.
    if (k == 1 && end == (upwards ? 0 : 1))
        segment.from = value;
    else if (k == segment.leds && end == (upwards ? 1 : 0))
        segment.to = value;
    else
        return std::nullopt;
    return dragged;
}

} // namespace Tessaro
