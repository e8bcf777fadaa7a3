/*
 * Turns the layout in force into one row per LED and writes those rows as an aligned table,
 * tab-separated text or JSON. The rows come from the generated light list or, when the record has
 * its own layout, from that file after the fields are applied. Each row then becomes a list of
 * text cells, matched to its heading by position alone, and tableText escapes control characters
 * for the two plain formats before the shared writer lays the cells out.
 */
#include "ledtable.h"

#include "configfile.h"
#include "configtext.h"
#include "ledcount.h"
#include "text.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <system_error>

namespace Tessaro {

namespace {

const QByteArrayList Columns = {"number",     "name",     "red",        "green",   "blue",
                                "hscan_from", "hscan_to", "vscan_from", "vscan_to"};

// A scan as the file writes it. The daemon reads a file's scans as floats: a value that is one
// is shown as the shortest text that reads back as that float ("6.66", not 6.65999984741211).
QByteArray number(double value)
{
    // Only a value that survives the round trip through float takes the short form. A double such
    // as 6.7 is no exact float, so it falls through to appendNumber, which also gives 6.7. Both
    // ways write a period, whatever separator the settings hold.
    if (const auto single = static_cast<float>(value); std::isfinite(value) && double(single) == value) {
        char buffer[32];
        const auto written = std::to_chars(buffer, buffer + sizeof buffer, single);
        if (written.ec == std::errc())
            return QByteArray(buffer, written.ptr - buffer);
    }
    QByteArray text;
    appendNumber(text, value, '.');
    return text;
}

// The order must match Columns, since nothing but the index ties a cell to its heading.
QByteArrayList cellsOf(const LedRow &row)
{
    return {QByteArray::number(row.number), row.name.toUtf8(), QByteArray::number(row.red),
            QByteArray::number(row.green),  QByteArray::number(row.blue), number(row.hscan[0]),
            number(row.hscan[1]),           number(row.vscan[0]),         number(row.vscan[1])};
}

} // namespace

// Fails only when the light list can't be built from the fields; a record with its own layout
// always gives rows, one for each light of the setup.
Expected<std::vector<LedRow>> layoutRows(const Settings &settings)
{
    if (!settings.ownLayout) {
        const auto lights = buildLightList(settings);
        if (!lights)
            return Failure{lights.error()};
        return ledRows(*lights, channelPlaces(settings.channelOrder));
    }
    // The fields are applied first, so the rows agree with the configuration text: a device
    // renamed in the window shows its new name here too.
    const ConfigSetup setup = configSetup(withFields(*settings.ownLayout, settings));
    std::vector<LedRow> rows;
    rows.reserve(setup.lights.size());
    for (const ConfigSetupLight &light : setup.lights) {
        LedRow &row = rows.emplace_back();
        // The new row is already counted in the size, so the first light gets number 1.
        row.number = int(rows.size());
        row.name = QString::fromUtf8(light.name);
        std::copy(std::begin(light.hscan), std::end(light.hscan), std::begin(row.hscan));
        std::copy(std::begin(light.vscan), std::end(light.vscan), std::begin(row.vscan));
        row.place = {sideOfRegion(light.hscan, light.vscan)};
        // Two lights on two devices can have the same channels: the device tells them apart.
        if (setup.devices.size() > 1 && !light.colours.empty())
            row.device = QString::fromUtf8(light.colours.front().deviceName);
        for (const ConfigSetupColourLine &use : light.colours) {
            // A negative index has no entry in setup.colours and must be skipped before the lookup
            // below.
            if (use.colour < 0)
                continue;
            // Only an exactly pure red, green or blue finds a column; a mixed colour's channel
            // isn't shown.
            const std::array<double, 3> &rgb = setup.colours[size_t(use.colour)].rgb;
            int *channel = rgb == std::array<double, 3>{1, 0, 0} ? &row.red
                         : rgb == std::array<double, 3>{0, 1, 0} ? &row.green
                         : rgb == std::array<double, 3>{0, 0, 1} ? &row.blue
                                                                 : nullptr;
            // Zero means not filled yet, so the first line of a colour wins and later ones for the
            // same light are ignored.
            if (channel && *channel == 0)
                *channel = int(use.channel);
        }
    }
    return rows;
}

namespace {

// A cell of text from a file (a light's name) as a terminal shows it: every control character
// written as \x1b, as the checker writes them, so that a name cannot set the terminal's title or
// start a line or a column of its own. JSON escapes them by itself.
QByteArray shownCell(const QByteArray &cell)
{
    const bool plain = std::none_of(cell.begin(), cell.end(), [](char c) {
        // Plain char may be signed, and a byte from 0x80 up would then be negative and pass for
        // less than 0x20. Bytes outside ASCII also go through shownText.
        const auto byte = static_cast<unsigned char>(c);
        return byte < 0x20 || byte == 0x7F || byte >= 0x80;
    });
    return plain ? cell : shownText(cell, cell.size() + 1).toUtf8();
}

// The rows as they are: text that needs no escaping, or JSON, which escapes by itself.
QByteArray plainTableText(const QByteArrayList &columns, const std::vector<QByteArrayList> &rows, LedTableFormat format,
                          const QList<qsizetype> &textColumns)
{
    QByteArray out;
    switch (format) {
    case LedTableFormat::Tsv: {
        // Nothing is quoted here: a tab or line feed inside a cell would shift the columns, which
        // is why tableText escapes the cells beforehand.
        auto appendLine = [&out](const QByteArrayList &cells) { out.append(cells.join('\t')).append('\n'); };
        appendLine(columns);
        for (const QByteArrayList &row : rows)
            appendLine(row);
        return out;
    }
    case LedTableFormat::Table: {
        // Text to the left, numbers to the right, two blanks between the columns.
        std::vector<qsizetype> widths(size_t(columns.size()), 0);
        // Headings and rows must all be measured before the first line is written, because the
        // fill is the width less the cell's size and may not be negative.
        auto measure = [&widths](const QByteArrayList &cells) {
            for (qsizetype i = 0; i < cells.size(); ++i)
                widths[size_t(i)] = std::max(widths[size_t(i)], cells[i].size());
        };
        measure(columns);
        for (const QByteArrayList &row : rows)
            measure(row);
        auto appendLine = [&out, &widths, &textColumns](const QByteArrayList &cells) {
            QByteArray text;
            for (qsizetype i = 0; i < cells.size(); ++i) {
                if (i > 0)
                    text.append("  ");
                const QByteArray fill(widths[size_t(i)] - cells[i].size(), ' ');
                // In a column six wide, the number 12 gets four blanks in front, while a text cell
                // gets its blanks behind.
                text.append(textColumns.contains(i) ? cells[i] + fill : fill + cells[i]);
            }
            // A text cell in the last column would otherwise leave its fill at the end of the
            // line.
            while (text.endsWith(' '))
                text.chop(1);
            out.append(text).append('\n');
        };
        appendLine(columns);
        for (const QByteArrayList &row : rows)
            appendLine(row);
        return out;
    }
    case LedTableFormat::Json: {
        // The names are text; every other cell is a number.
        QJsonArray array;
        // QJsonObject keeps its keys sorted, so the members come out in alphabetical order and not
        // in that of the columns.
        for (const QByteArrayList &row : rows) {
            QJsonObject object;
            for (qsizetype i = 0; i < row.size(); ++i) {
                const QString key = QString::fromLatin1(columns[i]);
                object.insert(key, textColumns.contains(i) ? QJsonValue(QString::fromUtf8(row[i]))
                                                           : QJsonValue(row[i].toDouble()));
            }
            array.append(object);
        }
        return QJsonDocument(array).toJson(QJsonDocument::Indented);
    }
    }
    return out;
}

} // namespace

// Escaping comes before layout so that the widths are measured on the longer escaped text. JSON
// gets the cells untouched, as escaping them here too would double the backslashes. The headings
// are passed on as they are.
QByteArray tableText(const QByteArrayList &columns, const std::vector<QByteArrayList> &rows, LedTableFormat format,
                     const QList<qsizetype> &textColumns)
{
    if (format != LedTableFormat::Json) {
        std::vector<QByteArrayList> shown = rows;
        for (QByteArrayList &row : shown) {
            for (QByteArray &cell : row)
                cell = shownCell(cell);
        }
        return plainTableText(columns, shown, format, textColumns);
    }
    return plainTableText(columns, rows, format, textColumns);
}


namespace {

LedRow rowOf(const LightEntry &light, int number, std::array<int, 3> places)
{
    // LED 5 starts at channel 13; with places 1, 0, 2 its red is 14, green 13 and blue 15. The
    // configuration text reaches the same channels by starting at 1 + place and adding three per
    // light.
    const int first = (number - 1) * ChannelsPerLED + 1;
    return {number,
            light.name(),
            light.place,
            first + places[0],
            first + places[1],
            first + places[2],
            {light.hscan[0], light.hscan[1]},
            {light.vscan[0], light.vscan[1]},
            {}};
}

} // namespace

std::vector<LedRow> ledRows(const LightList &lights, std::array<int, 3> places)
{
    std::vector<LedRow> rows;
    size_t count = 0;
    for (const LightBlock &block : lights)
        count += block.lights.size();
    rows.reserve(count);
    // The number runs on from block to block, which keeps the channels of different blocks apart.
    int number = 0;
    for (const LightBlock &block : lights) {
        for (const LightEntry &light : block.lights)
            rows.push_back(rowOf(light, ++number, places));
    }
    return rows;
}

// Gives the row ledRows would hold at this index, counted from 0, without building the others; an
// index outside the list gives nothing. With blocks of 10 and 5 lights, index 12 is the third
// light of the second block, LED number 13.
std::optional<LedRow> ledRowAt(const LightList &lights, int index, std::array<int, 3> places)
{
    if (index < 0)
        return std::nullopt;
    int first = 0;
    for (const LightBlock &block : lights) {
        if (index < first + int(block.lights.size()))
            return rowOf(block.lights[size_t(index - first)], index + 1, places);
        first += int(block.lights.size());
    }
    return std::nullopt;
}

// The match is exact, so "JSON" in capitals gives nothing, like an unknown name.
std::optional<LedTableFormat> ledTableFormat(const QString &name)
{
    if (name == QStringLiteral("table"))
        return LedTableFormat::Table;
    if (name == QStringLiteral("tsv"))
        return LedTableFormat::Tsv;
    if (name == QStringLiteral("json"))
        return LedTableFormat::Json;
    return std::nullopt;
}

QByteArray ledTableText(const std::vector<LedRow> &rows, LedTableFormat format)
{
    // A layout on several devices has a column that names each light's, after its name.
    const bool devices = std::any_of(rows.begin(), rows.end(), [](const LedRow &row) { return !row.device.isEmpty(); });
    std::vector<QByteArrayList> cells;
    cells.reserve(rows.size());
    for (const LedRow &row : rows) {
        cells.push_back(cellsOf(row));
        // The same position as the heading inserted below; if one moves, the other must too.
        if (devices)
            cells.back().insert(2, row.device.toUtf8());
    }
    if (!devices)
        return tableText(Columns, cells, format);
    QByteArrayList columns = Columns;
    columns.insert(2, "device");
    // The inserted device column is text as well, so both 1 and 2 are named: left out, the device
    // would be aligned right and turned into a number in JSON.
    return tableText(columns, cells, format, {1, 2});
}

// Shares number() with the table, so a scan shown elsewhere reads the same as in its cell.
QString scanNumber(double value)
{
    return QString::fromLatin1(number(value));
}

} // namespace Tessaro
