#pragma once

#include <QByteArrayView>
#include <QString>

#include <array>
#include <optional>

namespace Tessaro {

// A side of the set as the preview shows it, seen from the rear: the picture's left (hscan 0,
// seen from the front) is the set's right. The one type for a side, whatever names it.
enum class Side : unsigned char { Bottom, Left, Top, Right };

// A side's word in the files Tessaro writes, seen from the rear: "bottom", "left", "top", "right".
const char *sideWord(Side side);
// A side as a person names it, seen from the rear: "bottom", "left", "top", "right", in the
// window's language (the command-line tool's stay English).
QString sideName(Side side);

// The strip's ring in its running direction: it starts on the bottom after the gap, goes round
// these three sides (clockwise: left, top, right, as the rear view shows them) and ends on the
// bottom before the gap.
std::array<Side, 3> sidesRound(bool clockwise);

// Where a LED of the ring lies: its side, and on the bottom which half.
struct RingPlace
{
    Side side = Side::Bottom;
    bool beforeGap = false; // the bottom half the strip ends with

    friend bool operator==(RingPlace, RingPlace) = default;
};

// The word Tessaro's light names start with ("top12"): "start" and "end" for the bottom halves,
// "left", "top" and "right" for the others.
const char *placeWord(RingPlace place);
// The place a light's name tells (one of those words, then digits); nothing for another name.
std::optional<RingPlace> placeOfName(QByteArrayView name);

// The side nearest to something, from its distances to the rear view's four sides: the bottom
// wins a tie, then the top, then the right.
Side nearestSide(double toLeft, double toRight, double toTop, double toBottom);
// The side a region (in percent of the picture, seen from the front) lies against: the picture's
// edge it reaches least deep from.
Side sideOfRegion(const double hscan[2], const double vscan[2]);

} // namespace Tessaro
