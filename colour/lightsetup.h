#pragma once

#include "configfile.h"
#include "expected.h"
#include "settings.h"

#include <QByteArray>
#include <QString>
#include <QVarLengthArray>

#include <array>
#include <vector>

// The colours, devices and lights of a layout as the daemon computes with them, and its
// arithmetic of a colour sent: what the preview, the strip test and the checker's side share.
// Qt Core only.
namespace Tessaro {

// A colour of the configuration: its rgb as fractions (FF → 1) and the corrections of its channel.
struct SimulatedColour
{
    QByteArray name;
    std::array<double, 3> rgb{};
    double gamma = 1;
    double adjust = 1;
    double blacklevel = 1;
};

// A light: what it mirrors, in percent of the picture, and its channel of each colour, in the
// order of its colour lines.
struct SimulatedLight
{
    QString name;
    double hscan[2] = {};
    double vscan[2] = {};
    // Held in the light for its usual three colours: a layout of 5000 lights is built anew on
    // every keystroke, and two allocations a light were most of that.
    QVarLengthArray<std::pair<int, int>, 3> channels; // (index into the colours, channel number)
    QVarLengthArray<int, 3> devices;                  // each channel's index into the devices
};

struct SimulatedDevice
{
    QByteArray name;
    double maximum = 255; // what a byte device sends for a full channel
};

struct SimulationSetup
{
    std::vector<SimulatedColour> colours;
    std::vector<SimulatedLight> lights; // in strip order
    std::vector<SimulatedDevice> devices;
};

// What one LED shows for a picture: the mean colour of its pixels (0–1) and, for each of its
// colours, the channel, the value the daemon computes (0–1) and the byte a serial device sends.
struct SimulatedLed
{
    int number = 0; // 1 for the first
    QString name;
    std::array<double, 3> mean{};
    struct Channel
    {
        QByteArray colour; // the colour's name
        std::array<double, 3> rgb{}; // and its rgb, FF → 1
        QByteArray device;
        int channel = 0;
        double value = 0;
        long long byte = 0;
    };
    std::vector<Channel> channels;
};

// The three colours of a record with their corrections, read with the separator in force; fails
// with the message of a field that is no number.
Expected<std::vector<SimulatedColour>> settingsColours(const Settings &settings);

// The setup of a record: its lights in strip order on channels 3i+1..3i+3, its three colours
// with their corrections (read with the separator in force), a byte device's 255; or, with a
// layout of its own, that file's lights, devices and colours with the fields applied. Fails with
// the message of a field that is no number.
Expected<SimulationSetup> simulationSetup(const Settings &settings);

// The setup of any configuration's own colours, devices and lights as the daemon builds them; a
// colour line naming no colour or device of the file is left out.
SimulationSetup simulationSetup(const ConfigFile &file);
SimulationSetup simulationSetup(const ConfigSetup &configured);

// The colour a LED shows: its channels' values through their colours' rgb, held to 0–1.
std::array<double, 3> shownColour(const SimulatedLed &led);

// The daemon's arithmetic for one light, from the colour sent (0–1 per channel): each of its
// colours' value before the channel corrections, into values (one per light colour).
void colourValues(const std::array<double, 3> &sent, const std::vector<SimulatedColour> &colours,
                  const std::vector<int> &lightColours, std::vector<double> &values);

// A channel's corrections on a value: gamma, adjust, then blacklevel.
double corrected(double value, const SimulatedColour &colour);

} // namespace Tessaro
