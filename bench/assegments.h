#pragma once

#include "configtext.h"
#include "striplights.h"

#include <QDateTime>

#include <memory>

// A benchmark's layout as segments, two dark LEDs before each: the lights a strip with LEDs bent
// round its corners makes, which only segments describe.
inline Tessaro::Settings asSegmentsWithDarkLeds(Tessaro::Settings s)
{
    using namespace Tessaro;
    const ConfigFile file = ConfigFile::read(*buildConfigText(s, QDateTime()));
    StripDescription strip = *describedAsStrip(file);
    for (StripSegment &segment : strip.segments)
        segment.darkBefore = 2;
    s.ownLayout = std::make_shared<const ConfigFile>(withStripLights(file, strip));
    s.strip = std::make_shared<const StripDescription>(std::move(strip));
    return s;
}
