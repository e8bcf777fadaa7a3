#pragma once

#include "settings.h"
#include "lightsetup.h"

#include <QString>

#include <array>
#include <optional>

namespace Tessaro {

// The calibration the daemon applies to what a client sends: the corrections of the colour on
// each of a light's red, green and blue channels, from the file it runs. Without such a file
// nothing is corrected.
struct RunningCalibration
{
    std::array<SimulatedColour, 3> channels{{{"red", {1, 0, 0}}, {"green", {0, 1, 0}}, {"blue", {0, 0, 1}}}};
    // Each light's colours are plain red, green and blue, the same for every light: what is sent
    // for a channel reaches that channel unmixed. Otherwise the colours mix and what is sent can
    // only come near what is wanted.
    bool plainPrimaries = true;
};

// The running calibration of a configuration's own colours and lights: the colours of its first
// light, by the channel each one's rgb lights.
RunningCalibration runningCalibration(const SimulationSetup &configured);

// What stops the running calibration from giving a wanted value.
enum class CalibrationLimit : unsigned char {
    None,
    BlackLevel, // below its black level
    Ceiling,    // above what its adjust lets through
    Gamma,      // a gamma of 0 gives full light whatever is sent
};

// The value to send to a channel so that the colour's corrections (gamma, adjust, black level)
// make it the value wanted: the corrections undone in reverse order. A value they cannot give is
// sent as the one that comes nearest, and limit (when given) says why; None when it is exact.
double uncorrected(double wanted, const SimulatedColour &colour, CalibrationLimit *limit = nullptr);

// The colour to send (red, green, blue, each 0–1) so that the running calibration gives each
// channel its value wanted, and what stops it, on the first channel it cannot reach.
struct Compensation
{
    std::array<double, 3> sent{};
    CalibrationLimit limit = CalibrationLimit::None;
    int limitedChannel = -1; // 0 red, 1 green, 2 blue
};
Compensation compensate(const std::array<double, 3> &wanted, const RunningCalibration &running);

// What a calibration gives each channel for a colour sent (0–1 each): its colours mixing it, then
// every channel's corrections. The colours are the three of a light, in channel order.
std::array<double, 3> calibrated(const std::array<double, 3> &sent, const std::vector<SimulatedColour> &colours);

// The chromaticity of a black body (CIE 1931 x, y) at a temperature of 1667–25000 K: the cubic
// spline of Kim et al. (2002) through the Planckian locus.
std::array<double, 2> blackBodyChromaticity(double kelvin);

// The three Adjust values that turn a strip's white, as 6500 K, into the white of a black body at
// this temperature: its linear sRGB relative to that of 6500 K, the largest channel 1.
std::array<double, 3> whiteAdjust(double kelvin);

// The record with that white in its three Adjust fields, written to three places with the
// separator in force.
Settings withWhiteOf(const Settings &settings, double kelvin);

} // namespace Tessaro
