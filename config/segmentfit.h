#pragma once

#include "configfile.h"
#include "sides.h"

#include <QByteArray>
#include <QString>

#include <vector>

namespace Tessaro {

// A run of a file's lights that one segment explains: consecutive channels of one device, along
// one side, each light an equal share of it, one depth; or a single light no run explains (placed
// by hand, or a zone of the picture).
struct FittedSegment
{
    QByteArray device;  // the device its channels are on
    bool single = false; // a light on its own
    bool zone = false;   // a single light over a large part of the picture (a half, a quarter …)
    Side side = Side::Top;
    int leds = 0;
    double from = 0, to = 0; // along the side, in percent of the picture: the first LED's end to the last's
    double across[2] = {};   // across the side (a single light: its vscan, with from and to its hscan)
    double pitch = 0;        // each LED this long, the last one longer to reach `to`; 0: equal shares
    int darkBefore = 0;      // LEDs whose channels have no light, right before it on its device
    int firstLight = 0;      // the file's index of its first light
    std::vector<int> lights; // the file's indices of its lights, in channel order
};

// A file's lights as strips: each device's lights in channel order, cut into runs of equal shares
// along one side (any side, either direction, shares as the file wrote them: 100/15 as 6.66), the
// last LED of a run longer where it reaches the picture's edge (a strip of a fixed pitch); what
// no run of two or more explains stays a single light. Channels no light uses between two runs are
// dark LEDs; lights the file gives no channel of any device are left out.
std::vector<FittedSegment> fitSegments(const ConfigFile &file);
std::vector<FittedSegment> fitSegments(const ConfigSetup &setup);

// The fit in a person's words: "a ring of 50 LEDs: bottom 8 + 7, right 9, top 17, left 9",
// "3 sides of 22 LEDs: left 6, top 10, right 6", "4 zones", "7 lights placed by hand", with the
// device named where there are several, and what else there is ("the bottom halves overlap",
// "8 dark LEDs"). Every count is of the file's lights.
QString fitWords(const std::vector<FittedSegment> &segments);

} // namespace Tessaro
