#include "simulation.h"

#include "decimal.h"
#include "ledtable.h"
#include "lightlist.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace Tessaro {

Expected<SimulationSetup> simulationSetup(const Settings &s)
{
    const auto lights = buildLightList(s);
    if (!lights)
        return Failure{lights.error()};
    SimulationSetup setup;
    const QChar separator = s.decimalSeparator;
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
        setup.colours.push_back(colour);
    }
    for (const LedRow &row : ledRows(*lights)) {
        SimulatedLight light;
        light.name = row.name;
        light.hscan[0] = row.hscan[0], light.hscan[1] = row.hscan[1];
        light.vscan[0] = row.vscan[0], light.vscan[1] = row.vscan[1];
        light.channels = {{0, row.red}, {1, row.green}, {2, row.blue}};
        setup.lights.push_back(std::move(light));
    }
    return setup;
}

QImage grabbed(const QImage &picture, QSize grab)
{
    const QImage image = picture.size() == grab ? picture
                                                : picture.scaled(grab, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    return image.convertToFormat(QImage::Format_RGB32);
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

std::vector<SimulatedLed> simulate(const SimulationSetup &setup, const QImage &grab)
{
    const int width = grab.width(), height = grab.height();
    // Sums of every rectangle from the top left corner, so that each light's sum takes four
    // look-ups however many pixels it covers.
    const qsizetype stride = width + 1;
    std::vector<std::array<long long, 3>> sums(size_t(stride * (height + 1)), {0, 0, 0});
    for (int y = 0; y < height; ++y) {
        const auto *line = reinterpret_cast<const QRgb *>(grab.constScanLine(y));
        std::array<long long, 3> row{};
        for (int x = 0; x < width; ++x) {
            row[0] += qRed(line[x]);
            row[1] += qGreen(line[x]);
            row[2] += qBlue(line[x]);
            const auto &above = sums[size_t(y * stride + x + 1)];
            sums[size_t((y + 1) * stride + x + 1)] = {above[0] + row[0], above[1] + row[1], above[2] + row[2]};
        }
    }
    std::vector<SimulatedLed> leds;
    leds.reserve(setup.lights.size());
    std::vector<int> lightColours;
    std::vector<double> values;
    for (const SimulatedLight &light : setup.lights) {
        SimulatedLed led;
        led.number = int(leds.size()) + 1;
        led.name = light.name;
        // The light's pixels: both ends of each range included.
        const long x1 = std::max(0L, std::lround(light.hscan[0] / 100 * (width - 1)));
        const long x2 = std::min(long(width - 1), std::lround(light.hscan[1] / 100 * (width - 1)));
        const long y1 = std::max(0L, std::lround(light.vscan[0] / 100 * (height - 1)));
        const long y2 = std::min(long(height - 1), std::lround(light.vscan[1] / 100 * (height - 1)));
        if (x1 <= x2 && y1 <= y2) {
            const double count = double((x2 - x1 + 1) * (y2 - y1 + 1));
            auto at = [&sums, stride](long x, long y) -> const std::array<long long, 3> & {
                return sums[size_t(y * stride + x)];
            };
            for (size_t j = 0; j < 3; ++j) {
                const long long sum = at(x2 + 1, y2 + 1)[j] - at(x1, y2 + 1)[j] - at(x2 + 1, y1)[j] + at(x1, y1)[j];
                led.mean[j] = std::clamp(double(sum) / count / 255.0, 0.0, 1.0);
            }
        }
        lightColours.clear();
        for (const auto &[colour, channel] : light.channels)
            lightColours.push_back(colour);
        colourValues(led.mean, setup.colours, lightColours, values);
        led.channels.reserve(light.channels.size());
        for (size_t i = 0; i < light.channels.size(); ++i) {
            const double v = corrected(values[i], setup.colours[size_t(light.channels[i].first)]);
            led.channels.push_back({light.channels[i].second, v, std::llround(v * setup.deviceMaximum)});
        }
        leds.push_back(std::move(led));
    }
    return leds;
}

} // namespace Tessaro
