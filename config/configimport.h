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

} // namespace Tessaro
