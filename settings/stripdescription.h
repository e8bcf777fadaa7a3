#pragma once

#include "sides.h"

#include <QByteArray>
#include <QByteArrayList>
#include <QList>
#include <QString>

#include <optional>
#include <vector>

namespace Tessaro {

// One colour line of a LED: the colour it names and its channel's place among the LED's channels
// (0 for the LED's first channel). Red, green and blue at 0, 1 and 2 make an RGB strip.
struct LedChannel
{
    QByteArray colour;
    int place = 0;

    friend bool operator==(const LedChannel &, const LedChannel &) = default;
};

// A device the strip's LEDs are on, and how each of its LEDs takes its channels.
struct StripDevice
{
    QByteArray name;
    std::vector<LedChannel> led;

    // The channels one LED takes, used or not: its last colour line's place and the ones before.
    int width() const;

    friend bool operator==(const StripDevice &, const StripDevice &) = default;
};

// A run of LEDs on one device, one after the other on its channels: along a side of the picture
// (as the rear view names it), or one light with a region of its own (a light placed by hand, a
// zone of the picture). All lengths in percent of the picture, seen from the front.
struct StripSegment
{
    QByteArray device;
    bool free = false;
    Side side = Side::Top;
    int leds = 1;
    // Along the side: the first LED's outer end and the last LED's; from > to runs down the axis.
    // A free light: its hscan.
    double from = 0;
    double to = 100;
    // Across the side: how deep into the picture, and how far from its edge. A free light: its
    // vscan, from and to.
    double depth = 10;
    double inset = 0;
    // 0: each LED an equal share from one end to the other. Otherwise each LED this long from
    // `from` on, and the last one reaching `to` (a strip cut to a length).
    double pitch = 0;
    // LEDs right before it on the device that take channels but light nothing.
    int darkBefore = 0;
    // The decimals its scans are written with.
    int decimals = 1;
    // Its lights' names as a file gave them; a light past the list is named as Tessaro names it.
    QByteArrayList names;

    friend bool operator==(const StripSegment &, const StripSegment &) = default;
};

// A layout as strips: the devices, and the segments of each in the order of their channels (the
// strip's order: a device's segments follow each other on its channels).
struct StripDescription
{
    std::vector<StripDevice> devices;
    std::vector<StripSegment> segments;

    const StripDevice *device(const QByteArray &name) const;

    friend bool operator==(const StripDescription &, const StripDescription &) = default;
};

// The settings file's lines of a description, one a device and one a segment, each "Key=value"
// ("Segment=tv; top; 16 LEDs; from 0 to 100; depth 10; inset 0"), so that a person can read and
// edit them; numbers always with a period.
QByteArrayList stripLines(const StripDescription &strip);
// The description those lines give; nullopt, with why in the words of the settings file, when a
// line cannot be read or the description does not hold together (a segment on a device not
// named, no segment at all).
std::optional<StripDescription> readStripLines(const QByteArrayList &lines, QString *why = nullptr);

// A number as the settings and configuration files write it: the shortest text that reads back
// as it, with a period.
QByteArray shortestNumber(double value);

} // namespace Tessaro
