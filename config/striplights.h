#pragma once

#include "configfile.h"
#include "lightedits.h"
#include "segmentfit.h"
#include "settings.h"
#include "stripdescription.h"

#include <QByteArray>

#include <array>
#include <memory>
#include <optional>
#include <vector>

namespace Tessaro {

// One LED of a description: its light's name, where its channels start on its device, and its
// region as the file writes it (each end rounded to its segment's decimals).
struct StripLight
{
    QByteArray name;
    int segment = 0;          // the index of its segment
    long long firstChannel = 1; // its device's channel its first colour line takes (1 for the first)
    double hscan[2] = {};
    double vscan[2] = {};
};

// The lights of a description in its order, dark LEDs taking their channels but no light.
std::vector<StripLight> stripLights(const StripDescription &strip);

// The region of a segment's LED k (1 for its first), unrounded: hscan from, to, vscan from, to.
std::array<double, 4> segmentRegion(const StripSegment &segment, int k);

// The channels a device's LEDs take, dark ones included: the channel after its last LED's, less one.
long long channelsUsed(const StripDescription &strip, const QByteArray &device);
// The dark LEDs of the layout.
int darkLeds(const StripDescription &strip);

// A dark LED where it lies on the strip's path: its device, the channel its first colour would
// take, and its middle in percent of the picture (hscan, vscan).
struct DarkLedPlace
{
    QByteArray device;
    long long firstChannel = 1;
    double hscan = 0;
    double vscan = 0;
};

// Every dark LED of the description, in channel order per segment: those between two segments of
// a device evenly between the last LED of one and the first of the next, a lead-in before a
// device's first LED on the line its LEDs run along.
std::vector<DarkLedPlace> darkLedPlaces(const StripDescription &strip);

// The file with its lights made anew from the description, every other block (the global
// settings, the devices, the colours) and the lines before the first as they are.
ConfigFile withStripLights(const ConfigFile &base, const StripDescription &strip);

// The file's lights as strips, when its fit as segments gives them back as the daemon runs them
// (the same names, regions and colour lines, in the same order); null when it does not.
std::shared_ptr<const StripDescription> describedAsStrip(const ConfigFile &file);
// The same, from the file's setup and its fit as segments, where they are made already.
std::shared_ptr<const StripDescription> describedAsStrip(const ConfigFile &file, const ConfigSetup &setup,
                                                         const std::vector<FittedSegment> &fitted);

// Whether two files give the daemon the same lights: names, regions as it reads them, and colour
// lines (colour, device, channel), in the same order.
bool sameLightsAsRun(const ConfigFile &a, const ConfigFile &b);

// A record read from the settings file with its segments in force: where its own lights are not
// what the segments make (a person edited the segments' section, or it has no lights section),
// the lights are made anew from the segments, on the devices and colours of the file (or of the
// fields, without one).
Settings withStripLightsInForce(Settings settings);
// A record whose lights changed otherwise than by its segments (a light dragged, a device renamed,
// another file): its segments stay while they still make its lights, or the lights are fitted as
// segments anew (none when no segments describe them).
Settings withStripFollowingLights(Settings settings);

// Zones of the picture, each one light over its region, for a device.
enum class ZonePreset { WholePicture, LeftAndRightHalves, TopAndBottomHalves, Quarters, Centre };
std::vector<StripSegment> zoneSegments(ZonePreset preset, const QByteArray &device);

// A segment along a side as one light over the region its LEDs cover.
StripSegment asFreeLight(const StripSegment &segment);
// The segment split before its LED at (2 to its LEDs): two segments that make the same lights.
std::optional<StripDescription> withSegmentSplit(const StripDescription &strip, int segment, int at);
// The segment joined with the next, when both run along the same side of the same device, the
// second on from where the first ends, in equal shares; nullopt otherwise.
std::optional<StripDescription> withSegmentsJoined(const StripDescription &strip, int segment);

// The description after one of its lights was dragged from one region to another, where the drag
// is one its segment takes as a whole: the outer end of a segment's first or last LED moves the
// segment's `from` or `to` (its LEDs share the new length), an edge across the side moves the
// depth or inset of all its LEDs, and a free light takes its new region. nullopt for a drag of one
// LED among others (the end between two LEDs, a whole LED moved along a side).
std::optional<StripDescription> withLightDragged(const StripDescription &strip, int light, const LightRegion &from,
                                                 const LightRegion &to);

} // namespace Tessaro
