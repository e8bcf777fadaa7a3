#pragma once

#include "previewplan.h"
#include "simulation.h"

#include <QImage>
#include <QSize>

#include <vector>

namespace Tessaro {

// The light the strip throws on the wall round the TV, seen from the rear as the cells are: a band
// `reach` pixels wide outside the overlay's edges, each stretch in the colour of the LEDs along
// that edge, blended between neighbours and fading outwards. Dark LEDs throw no light, so the
// glow's opacity is the LED's brightness. The image is the overlay grown by reach on every side,
// one pixel for shrink × shrink of the overlay's (the glow has no sharp edge to lose); the
// overlay's own area stays clear. A null image when the overlay or the reach is smaller than that.
// The window's glow: this far beyond the TV, at half its resolution.
inline constexpr int GlowReach = 40;
inline constexpr int GlowShrink = 2;

QImage paintGlow(const PreviewPlan &plan, QSize overlaySize, const std::vector<int> &cellLeds,
                 const std::vector<SimulatedLed> &leds, int reach, int shrink = 1);

} // namespace Tessaro
