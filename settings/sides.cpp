/*
 * Turns sides and ring places into words and back, and picks the side a region of the picture lies
 * against. The ring starts and ends on the bottom, so a place there needs its half as well as its
 * side. Reading a place goes through the same function that writes its word, so the two directions
 * cannot drift apart.
 */
#include "sides.h"

#include <QCoreApplication>

#include <algorithm>

namespace Tessaro {

const char *sideWord(Side side)
{
    switch (side) {
    case Side::Bottom:
        return "bottom";
    case Side::Left:
        return "left";
    case Side::Top:
        return "top";
    case Side::Right:
        break;
    }
    return "right";
}

std::array<Side, 3> sidesRound(bool clockwise)
{
    return clockwise ? std::array{Side::Left, Side::Top, Side::Right} : std::array{Side::Right, Side::Top, Side::Left};
}

const char *placeWord(RingPlace place)
{
    if (place.side != Side::Bottom)
        return sideWord(place.side);
    return place.beforeGap ? "end" : "start";
}

// "top12" is cut into "top" and "12". A name without digits gives nothing, and so does "bottom3",
// since the bottom goes by its halves' words.
std::optional<RingPlace> placeOfName(QByteArrayView name)
{
    qsizetype digits = name.size();
    while (digits > 0 && name[digits - 1] >= '0' && name[digits - 1] <= '9')
        --digits;
    if (digits == name.size())
        return std::nullopt;
    const QByteArrayView word = name.first(digits);
    for (const RingPlace place : {RingPlace{Side::Bottom, false}, RingPlace{Side::Left}, RingPlace{Side::Top},
                                  RingPlace{Side::Right}, RingPlace{Side::Bottom, true}}) {
        if (word == placeWord(place))
            return place;
    }
    return std::nullopt;
}

Side nearestSide(double toLeft, double toRight, double toTop, double toBottom)
{
    // Comparing doubles for equality works here because the least is a copy of one of the four.
    const double least = std::min({toLeft, toRight, toTop, toBottom});
    if (least == toBottom)
        return Side::Bottom;
    if (least == toTop)
        return Side::Top;
    return least == toRight ? Side::Right : Side::Left;
}

// Each distance runs from an edge to the region's far side: hscan 0 to 10 with vscan 40 to 60
// gives 100, 10, 60 and 60, hence the right.
Side sideOfRegion(const double hscan[2], const double vscan[2])
{
    // Seen from the rear, the picture's right edge (hscan 100) is on the left.
    return nearestSide(100 - hscan[0], hscan[1], vscan[1], 100 - vscan[0]);
}

QString sideName(Side side)
{
    switch (side) {
    case Side::Bottom:
        return QCoreApplication::translate("Tessaro::Sides", "bottom");
    case Side::Left:
        return QCoreApplication::translate("Tessaro::Sides", "left");
    case Side::Top:
        return QCoreApplication::translate("Tessaro::Sides", "top");
    case Side::Right:
        break;
    }
    return QCoreApplication::translate("Tessaro::Sides", "right");
}

} // namespace Tessaro
