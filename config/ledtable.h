#pragma once

#include "lightlist.h"
#include "sides.h"

#include <QByteArray>
#include <QByteArrayList>
#include <QString>

#include <optional>
#include <vector>

namespace Tessaro {

// One LED of the strip as a person looks for it: where it is in the strip, what the
// configuration calls it, the channels of its red, green and blue, and what it mirrors.
struct LedRow
{
    int number = 0; // 1 for the first LED of the strip
    QString name;   // "start1", "right3", ...
    RingPlace place; // its side (a file's own light: the side its region lies against)
    int red = 0;
    int green = 0;
    int blue = 0;
    double hscan[2] = {};
    double vscan[2] = {};
    QString device; // the device its channels are on, where the layout drives more than one; else empty
};

// The LEDs in strip order, the order of the [light] sections, numbered and given the channels
// the configuration gives them.
// places say where red, green and blue go among each LED's three channels (see channelPlaces).
std::vector<LedRow> ledRows(const LightList &lights, std::array<int, 3> places = {0, 1, 2});

// The LEDs of a record's layout: the fields' light list, or its own lights (with the fields
// applied), each with the channels of its red, green and blue colours (told by their rgb, on
// whichever device; 0 where it has none) and, for the strip test's sides, the edge its region
// lies nearest. Fails with the message of a field that is no number.
Expected<std::vector<LedRow>> layoutRows(const Settings &settings);

// The row of one LED, index 0 for the first; nothing for an index outside the strip (no LED
// picked is -1).
std::optional<LedRow> ledRowAt(const LightList &lights, int index, std::array<int, 3> places = {0, 1, 2});

enum class LedTableFormat : unsigned char { Table, Tsv, Json };

// "table", "tsv" or "json".
std::optional<LedTableFormat> ledTableFormat(const QString &name);

// The rows as text: an aligned table for people, tab-separated values with a header line, or a
// JSON array of objects. Numbers are written as in the configuration file, with a period.
QByteArray ledTableText(const std::vector<LedRow> &rows, LedTableFormat format);

// Any rows of cells the same three ways, the second column holding the names: aligned, with
// the names to the left; tab-separated under a header line; a JSON array of objects whose values
// are numbers but in the columns of text (the names' column, and any others named).
QByteArray tableText(const QByteArrayList &columns, const std::vector<QByteArrayList> &rows, LedTableFormat format,
                     const QList<qsizetype> &textColumns = {1});

// A scan range as the configuration writes it, with a period: "12.5".
QString scanNumber(double value);

} // namespace Tessaro
