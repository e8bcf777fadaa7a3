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
    // Whether the fields give the file's lights as written (names, colour lines, scans) and its
    // devices and colours. Otherwise settings.ownLayout keeps the file, and the fields hold the
    // nearest layout they can draw:
    bool layoutExact = false;
    // how many of the file's lights show another region than the fields' light on the same device
    // channel (a channel the fields do not drive counts as 100 %), at most every light of the file,
    int lightsDiffering = 0;
    double largestDifference = 0; // the largest difference of a scan end, in percent of the picture,
    QStringList differingLights;  // and the first of them, named;
    std::vector<std::array<double, 4>> differingRegions; // their regions (hscan, vscan), where they have scans
    int namesDiffering = 0;       // how many others show the fields' region under another name
    int extraLights = 0;          // lights the fields add on channels the file leaves dark
    // Whether writing the settings gives back the file's lights, devices and colours as the daemon
    // runs them.
    bool reproduced = false;
    QString strips;               // the file's lights as strips, in words (fitWords())
    QStringList recovered;        // what was taken, in plain words
    QStringList notKept;          // what the settings cannot hold
};

// Reads any configuration text. Fails only when the file holds no light at all. The origin names
// the file a layout of its own lights came from.
Expected<ImportedConfiguration> importConfiguration(QByteArrayView text, const QString &origin = QString());

} // namespace Tessaro
