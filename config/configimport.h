#pragma once

#include "expected.h"
#include "settings.h"

#include <QByteArrayView>
#include <QStringList>

#include <array>
#include <vector>

namespace Tessaro {

// A configuration file read back into settings: as many of them as the file holds, the rest at
// their first-run values.
struct ImportedConfiguration
{
    Settings settings;
    int lights = 0;
    // Whether the settings' light list is the file's: every light's name, channels and scan
    // ranges, within the file's rounding to a tenth.
    bool layoutExact = false;
    int lightsDiffering = 0;      // otherwise: how many lights differ,
    double largestDifference = 0; // the largest difference of a scan end, in percent,
    QStringList differingLights;  // and the first of them, named
    QStringList recovered;        // what was taken, in plain words
    // Each light's region as the file has it: hscan from, to, vscan from, to, in percent.
    std::vector<std::array<double, 4>> regions;
    QStringList notKept;          // what the settings cannot hold
};

// Reads any configuration text. Fails only when the file holds no light at all.
Expected<ImportedConfiguration> importConfiguration(QByteArrayView text);

// A configuration's own colours and lights, as the daemon runs them, for following a picture
// through them: every [color] with its rgb and corrections, every light with its scan ranges and
// its colour lines in order, and what the first device sends for a full channel.
struct ConfiguredColour
{
    QByteArray name;
    quint32 rgb = 0;
    double gamma = 1;
    double adjust = 1;
    double blacklevel = 1;
};
struct ConfiguredLight
{
    QByteArray name;
    double hscan[2] = {};
    double vscan[2] = {};
    std::vector<std::pair<QByteArray, int>> colours; // colour name and channel, in line order
};
struct ConfiguredLights
{
    std::vector<ConfiguredColour> colours;
    std::vector<ConfiguredLight> lights;
    double deviceMaximum = 255; // 2^bits − 1 or max where the device sets them
};
Expected<ConfiguredLights> configuredLights(QByteArrayView text);

} // namespace Tessaro
