#include "lightsetup.h"

#include "configtext.h"
#include "decimal.h"
#include "lightlist.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>

namespace Tessaro {

Expected<std::vector<SimulatedColour>> settingsColours(const Settings &s)
{
    const QChar separator = s.decimalSeparator;
    std::vector<SimulatedColour> result;
    const std::tuple<const char *, const QString *, const QString *, const QString *, const QString *> colours[] = {
        {"red", &s.redColour, &s.redGamma, &s.redAdjust, &s.redBlacklevel},
        {"green", &s.greenColour, &s.greenGamma, &s.greenAdjust, &s.greenBlacklevel},
        {"blue", &s.blueColour, &s.blueGamma, &s.blueAdjust, &s.blueBlacklevel},
    };
    for (const auto &[name, rgb, gamma, adjust, blacklevel] : colours) {
        SimulatedColour colour;
        colour.name = name;
        // A short rgb is padded with zeros at the front, as the daemon reads a hex number.
        const uint value = rgb->toUInt(nullptr, 16);
        colour.rgb = {((value >> 16) & 0xFF) / 255.0, ((value >> 8) & 0xFF) / 255.0, (value & 0xFF) / 255.0};
        for (const auto &[text, target] : {std::pair{gamma, &colour.gamma}, {adjust, &colour.adjust},
                                          {blacklevel, &colour.blacklevel}}) {
            const auto read = readFloat(*text, separator);
            if (!read)
                return Failure{read.error()};
            *target = *read;
        }
        result.push_back(colour);
    }
    return result;
}

namespace {

// The lights of a file's own layout as the simulation takes them, read once for as long as the
// layout is in force: a keystroke in a colour field changes the colours, not the lights.
const std::vector<SimulatedLight> &ownLights(const std::shared_ptr<const ConfigFile> &file)
{
    thread_local std::shared_ptr<const ConfigFile> read; // held, so that no other file is taken for it
    thread_local std::vector<SimulatedLight> lights;
    if (read != file) {
        lights = simulationSetup(*configSetupOf(file)).lights;
        read = file;
    }
    return lights;
}

} // namespace

// The colours' and devices' names of a setup as those of the last one where they are the same
// text: each LED of each frame takes them over (simulate()) without a copy while they stay.
static SimulationSetup withNamesKept(SimulationSetup setup)
{
    thread_local QByteArrayList kept;
    auto keep = [](QByteArray &name) {
        for (const QByteArray &known : std::as_const(kept)) {
            if (known == name) {
                name = known;
                return;
            }
        }
        if (kept.size() >= 64)
            kept.clear();
        kept.append(name);
    };
    for (SimulatedColour &colour : setup.colours)
        keep(colour.name);
    for (SimulatedDevice &device : setup.devices)
        keep(device.name);
    return setup;
}

static Expected<SimulationSetup> settingsSetup(const Settings &s)
{
    if (s.ownLayout) {
        if (auto colours = settingsColours(s); !colours)
            return Failure{colours.error()};
        // The fields change the devices and colours; their lights' colour and device lines are
        // found as before unless the fields rename a device.
        ConfigFile head;
        for (const ConfigBlock &block : s.ownLayout->blocks) {
            if (block.section != ConfigSection::Light)
                head.blocks.push_back(block);
        }
        SimulationSetup setup = simulationSetup(withFields(head, s));
        const SimulationSetup before = simulationSetup(head);
        const bool renamed = !std::equal(setup.devices.begin(), setup.devices.end(), before.devices.begin(),
                                         before.devices.end(),
                                         [](const SimulatedDevice &a, const SimulatedDevice &b) { return a.name == b.name; });
        if (renamed)
            return simulationSetup(withFields(*s.ownLayout, s));
        setup.lights = ownLights(s.ownLayout);
        return setup;
    }
    const auto lights = buildLightList(s);
    if (!lights)
        return Failure{lights.error()};
    auto colours = settingsColours(s);
    if (!colours)
        return Failure{colours.error()};
    SimulationSetup setup;
    setup.colours = *colours;
    setup.devices = {{s.deviceName.toUtf8(), 255}};
    size_t count = 0;
    for (const LightBlock &block : *lights)
        count += block.lights.size();
    setup.lights.reserve(count);
    // The strip's LEDs on channels 3i+1, 3i+2 and 3i+3, as the configuration gives them.
    const std::array<int, 3> places = channelPlaces(s.channelOrder);
    // Each light takes the name the light of its place had in the last setup where it is the same
    // text: a keystroke that moves the strip names every LED as before, without a string of its own.
    thread_local std::vector<QString> lastNames;
    lastNames.resize(std::max(lastNames.size(), count));
    size_t index = 0;
    int channel = 0;
    for (const LightBlock &block : *lights) {
        for (const LightEntry &entry : block.lights) {
            SimulatedLight &light = setup.lights.emplace_back();
            char text[64];
            const QLatin1String name(text, entry.writeName(text));
            QString &last = lastNames[index++];
            if (last != name)
                last = name;
            light.name = last;
            light.hscan[0] = entry.hscan[0], light.hscan[1] = entry.hscan[1];
            light.vscan[0] = entry.vscan[0], light.vscan[1] = entry.vscan[1];
            light.channels = {{0, channel + 1 + places[0]}, {1, channel + 1 + places[1]}, {2, channel + 1 + places[2]}};
            light.devices = {0, 0, 0};
            channel += 3;
        }
    }
    lastNames.resize(count);
    return setup;
}

Expected<SimulationSetup> simulationSetup(const Settings &s)
{
    auto setup = settingsSetup(s);
    if (!setup)
        return setup;
    return withNamesKept(std::move(*setup));
}

SimulationSetup simulationSetup(const ConfigFile &file)
{
    return simulationSetup(configSetup(file));
}

SimulationSetup simulationSetup(const ConfigSetup &configured)
{
    SimulationSetup setup;
    for (const ConfigSetupDevice &device : configured.devices)
        setup.devices.push_back({device.name, device.maximum});
    for (const ConfigSetupColour &colour : configured.colours)
        setup.colours.push_back({colour.name, colour.rgb, colour.gamma, colour.adjust, colour.blacklevel});
    setup.lights.reserve(configured.lights.size());
    for (const ConfigSetupLight &configuredLight : configured.lights) {
        SimulatedLight &light = setup.lights.emplace_back();
        light.name = QString::fromUtf8(configuredLight.name);
        light.hscan[0] = configuredLight.hscan[0], light.hscan[1] = configuredLight.hscan[1];
        light.vscan[0] = configuredLight.vscan[0], light.vscan[1] = configuredLight.vscan[1];
        for (const ConfigSetupColourLine &use : configuredLight.colours) {
            if (use.colour < 0 || use.device < 0)
                continue;
            light.channels.emplace_back(use.colour, int(use.channel));
            light.devices.push_back(use.device);
        }
    }
    return setup;
}

std::array<double, 3> shownColour(const SimulatedLed &led)
{
    std::array<double, 3> shown{};
    for (const SimulatedLed::Channel &channel : led.channels) {
        for (size_t j = 0; j < 3; ++j)
            shown[j] += channel.value * channel.rgb[j];
    }
    for (double &value : shown)
        value = std::clamp(value, 0.0, 1.0);
    return shown;
}

void colourValues(const std::array<double, 3> &sent, const std::vector<SimulatedColour> &colours,
                  const std::vector<int> &lightColours, std::vector<double> &values)
{
    values.assign(lightColours.size(), 0.0);
    std::array<double, 3> c = sent;
    const double largest = std::max({c[0], c[1], c[2]});
    if (largest <= 0)
        return; // black: every channel 0
    const double expand = 1 / largest;
    for (double &part : c)
        part *= expand;
    // The most the light's colours together can give of each part, and how far c can be stretched
    // towards it.
    std::array<double, 3> ceiling{};
    for (const int k : lightColours) {
        for (int j = 0; j < 3; ++j)
            ceiling[size_t(j)] += colours[size_t(k)].rgb[size_t(j)];
    }
    double range = std::numeric_limits<double>::infinity();
    for (int j = 0; j < 3; ++j) {
        if (c[size_t(j)] > 0)
            range = std::min(range, ceiling[size_t(j)] / c[size_t(j)]);
    }
    for (double &part : c)
        part *= range;
    // Each colour in turn takes what it can of what is left.
    for (size_t i = 0; i < lightColours.size(); ++i) {
        const std::array<double, 3> &rgb = colours[size_t(lightColours[i])].rgb;
        double v = std::numeric_limits<double>::infinity();
        for (int j = 0; j < 3; ++j) {
            if (rgb[size_t(j)] > 0)
                v = std::min(v, c[size_t(j)] / rgb[size_t(j)]);
        }
        v = std::isfinite(v) ? std::clamp(v, 0.0, 1.0) : 0.0;
        for (int j = 0; j < 3; ++j)
            c[size_t(j)] -= rgb[size_t(j)] * v;
        values[i] = v / expand;
    }
}

double corrected(double value, const SimulatedColour &colour)
{
    double v = value;
    if (colour.gamma != 1)
        v = std::pow(v, colour.gamma);
    if (colour.adjust != 1)
        v *= colour.adjust;
    if (colour.blacklevel != 1)
        v = v * (1 - colour.blacklevel) + colour.blacklevel;
    return v;
}

} // namespace Tessaro
