#pragma once

#include "expected.h"
#include "settings.h"
#include "settingsstore.h"

#include <QString>

namespace Tessaro {

// What a user knows of the set and the strip: the picture's diagonal, its aspect ratio, the LEDs
// per metre printed on the reel and how wide the stand is, which the strip goes round.
struct TvSize
{
    double diagonalMetres = 0;
    int aspectWidth = 16;
    int aspectHeight = 9;
    double ledsPerMetre = 0;
    double gapMetres = 0;
};

// The LED counts for a set, and the picture they were made for.
struct TvCounts : LedCounts
{
    double widthMetres = 0;
    double heightMetres = 0;
};

// The counts for a set: as many whole LEDs as fit along each side of the picture (a strip is cut
// between LEDs), the bottom's positions shared by the stand's gap (rounded, halves up) and the two
// halves (the right one gets the odd LED); a stand wider than the bottom takes all of it. Fails
// when a count would pass 1000, what a count field holds, or when not one LED fits.
Expected<TvCounts> countsForTv(const TvSize &size);


// A length as people write it: "55", "55in", "55 in", "139.7 cm", with a period or a comma. A bare
// number is in the given unit, "in" or "cm". Fails, naming the text, for anything else and for a
// length that is not above zero (zero is allowed where allowZero).
Expected<double> lengthInMetres(const QString &text, const QString &bareUnit, bool allowZero = false);

// "16:9", "21:9"...: two whole numbers from 1 to 100 around a colon.
Expected<std::pair<int, int>> aspectRatio(const QString &text);

// LEDs per metre: a number above zero, at most 1000.
Expected<double> ledDensity(const QString &text);

// What the one who typed the four values calls each field ("--diagonal", "Diagonal"), for the
// message of the first that is wrong.
struct TvFieldNames
{
    QString diagonal, aspect, density, gap;
};
// The set as typed (a bare diagonal in inches, a bare stand in cm); an empty stand is none.
Expected<TvSize> readTvSize(const TvInputs &typed, const TvFieldNames &names);

// The layout of a configuration for finding a strip: lights to spare on every side, a quarter
// more than the TV's size gives (or than the counts of the record, without a size that reads), in
// channel order from the gap (no offset, whatever the layout in force).
Settings withLightsToSpare(Settings settings, const TvInputs &tv);

} // namespace Tessaro
