/*
 * Works out what to send so that a strip already being corrected still shows a wanted colour, and
 * which adjust values give its white a chosen temperature. runningCalibration() sorts a setup's
 * colours by channel, and compensate() then inverts each channel separately through uncorrected(),
 * which proves its answer by running corrected() forwards again. The white path goes from
 * temperature to chromaticity to linear RGB ratios, which withWhiteOf() writes as text. The
 * functions share no state.
 */
#include "calibration.h"

#include <algorithm>
#include <cmath>

namespace Tessaro {

namespace {

// Half a step of an 8-bit channel: nearer than that, the strip shows no difference.
constexpr double Tolerance = 0.5 / 255;

// The channel a plain colour lights (0 red, 1 green, 2 blue), or -1 for a mix.
int channelOf(const SimulatedColour &colour)
{
    // Only an exact 1 counts as lit: {0, 1, 0} gives 1, while {1, 1, 0}, {0, 0.5, 0} and black all
    // give -1.
    int lit = -1;
    for (int j = 0; j < 3; ++j) {
        if (colour.rgb[size_t(j)] == 0)
            continue;
        if (colour.rgb[size_t(j)] != 1 || lit >= 0)
            return -1;
        lit = j;
    }
    return lit;
}

} // namespace

RunningCalibration runningCalibration(const SimulationSetup &configured)
{
    // With no lights this goes back as constructed: default colours whose gamma, adjust and black
    // level of 1 leave every value unchanged.
    RunningCalibration running;
    if (configured.lights.empty())
        return running;
    const auto &first = configured.lights.front().channels;
    std::array<bool, 3> taken{};
    bool plain = first.size() == 3;
    for (size_t i = 0; i < size_t(first.size()) && i < 3; ++i) {
        const SimulatedColour &colour = configured.colours[size_t(first[i].first)];
        const int lit = channelOf(colour);
        // A mix stands for the channel of its place among the light's colours.
        const int channel = lit >= 0 && !taken[size_t(lit)] ? lit : int(i);
        // Has to look at taken before the next line marks the channel, or every colour would count
        // as a repeat.
        plain = plain && lit >= 0 && !taken[size_t(lit)];
        taken[size_t(channel)] = true;
        running.channels[size_t(channel)] = colour;
    }
    // Every light must have the first one's colours, in the same order.
    auto sameColour = [](const std::pair<int, int> &a, const std::pair<int, int> &b) { return a.first == b.first; };
    // Only the colour indexes are compared, because the channel numbers differ from light to
    // light.
    for (const SimulatedLight &light : configured.lights) {
        if (!std::equal(light.channels.begin(), light.channels.end(), first.begin(), first.end(), sameColour))
            plain = false;
    }
    running.plainPrimaries = plain;
    return running;
}

double uncorrected(double wanted, const SimulatedColour &colour, CalibrationLimit *limit)
{
    double v = wanted;
    // A black level of 1 means no correction, as in corrected(); skipping it also avoids dividing
    // by zero. Example with black level 0.2, adjust 0.8, gamma 2 and 0.36 wanted: 0.16 / 0.8 =
    // 0.2, then 0.2 / 0.8 = 0.25, and the root gives 0.5 to send.
    if (colour.blacklevel != 1)
        v = (v - colour.blacklevel) / (1 - colour.blacklevel);
    if (colour.adjust != 1)
        v = colour.adjust == 0 ? 0 : v / colour.adjust;
    // Must precede the power: a value wanted below the black level is negative here, and a
    // fractional power of it would be NaN.
    v = std::clamp(v, 0.0, 1.0);
    if (colour.gamma != 1)
        v = colour.gamma > 0 ? std::pow(v, 1 / colour.gamma) : 1;
    const double sent = std::clamp(v, 0.0, 1.0);
    if (limit) {
        *limit = CalibrationLimit::None;
        if (std::abs(corrected(sent, colour) - wanted) > Tolerance) {
            // Gamma is tested first because at 0 the output is the same for every value sent, so
            // comparing with corrected(0) would blame the wrong correction.
            if (colour.gamma <= 0)
                *limit = CalibrationLimit::Gamma;
            else if (wanted < corrected(0, colour))
                *limit = CalibrationLimit::BlackLevel;
            else
                *limit = CalibrationLimit::Ceiling;
        }
    }
    return sent;
}

Compensation compensate(const std::array<double, 3> &wanted, const RunningCalibration &running)
{
    Compensation result;
    for (size_t j = 0; j < 3; ++j) {
        CalibrationLimit limit = CalibrationLimit::None;
        result.sent[j] = uncorrected(std::clamp(wanted[j], 0.0, 1.0), running.channels[j], &limit);
        // Keeps the first limit found, but the loop goes on so that the remaining channels still
        // get their values.
        if (limit != CalibrationLimit::None && result.limit == CalibrationLimit::None) {
            result.limit = limit;
            result.limitedChannel = int(j);
        }
    }
    return result;
}

std::array<double, 3> calibrated(const std::array<double, 3> &sent, const std::vector<SimulatedColour> &colours)
{
    std::vector<double> values;
    // The indexes 0, 1 and 2 are looked up in colours, so the caller must pass three.
    colourValues(sent, colours, {0, 1, 2}, values);
    std::array<double, 3> result{};
    for (size_t j = 0; j < 3 && j < colours.size() && j < values.size(); ++j)
        result[j] = corrected(values[j], colours[j]);
    return result;
}

std::array<double, 2> blackBodyChromaticity(double kelvin)
{
    const double t = std::clamp(kelvin, 1667.0, 25000.0);
    const double t2 = t * t, t3 = t2 * t;
    const double x = t <= 4000 ? -0.2661239e9 / t3 - 0.2343589e6 / t2 + 0.8776956e3 / t + 0.179910
                               : -3.0258469e9 / t3 + 2.1070379e6 / t2 + 0.2226347e3 / t + 0.240390;
    const double x2 = x * x, x3 = x2 * x;
    // y is computed from x, not from the temperature, and has an extra break at 2222 K that x
    // lacks.
    const double y = t <= 2222   ? -1.1063814 * x3 - 1.34811020 * x2 + 2.18555832 * x - 0.20219683
                     : t <= 4000 ? -0.9549476 * x3 - 1.37418593 * x2 + 2.09137015 * x - 0.16748867
                                 : 3.0817580 * x3 - 5.87338670 * x2 + 3.75112997 * x - 0.37001483;
    return {x, y};
}

namespace {

// Linear sRGB (IEC 61966-2-1) of a chromaticity at luminance 1, negative parts held to 0.
std::array<double, 3> linearRgb(const std::array<double, 2> &xy)
{
    const double X = xy[0] / xy[1], Y = 1, Z = (1 - xy[0] - xy[1]) / xy[1];
    return {std::max(0.0, 3.2406 * X - 1.5372 * Y - 0.4986 * Z), std::max(0.0, -0.9689 * X + 1.8758 * Y + 0.0415 * Z),
            std::max(0.0, 0.0557 * X - 0.2040 * Y + 1.0570 * Z)};
}

} // namespace

std::array<double, 3> whiteAdjust(double kelvin)
{
    const std::array<double, 3> wanted = linearRgb(blackBodyChromaticity(kelvin));
    const std::array<double, 3> neutral = linearRgb(blackBodyChromaticity(6500));
    std::array<double, 3> adjust{};
    // Dividing by the 6500 K white makes that temperature give 1, 1, 1. At 1667 K the blue part is
    // negative before linearRgb() holds it to 0, so blue's adjust becomes 0.
    for (size_t j = 0; j < 3; ++j)
        adjust[j] = wanted[j] / neutral[j];
    const double largest = std::max({adjust[0], adjust[1], adjust[2]});
    for (double &value : adjust)
        value /= largest;
    return adjust;
}

Settings withWhiteOf(const Settings &settings, double kelvin)
{
    const std::array<double, 3> white = whiteAdjust(kelvin);
    Settings changed = settings;
    QString *fields[] = {&changed.redAdjust, &changed.greenAdjust, &changed.blueAdjust};
    for (size_t j = 0; j < 3; ++j) {
        QString text = QString::number(white[j], 'f', 3);
        // Trims 0.850 to 0.85 but stops 1.000 at 1.0, keeping one decimal. The test looks for a
        // dot, so the separator is replaced only afterwards.
        while (text.endsWith(u'0') && !text.endsWith(QStringLiteral(".0")))
            text.chop(1);
        *fields[j] = text.replace(u'.', changed.decimalSeparator);
    }
    return changed;
}

} // namespace Tessaro
