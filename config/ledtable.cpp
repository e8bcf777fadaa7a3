#include "ledtable.h"

#include "configtext.h"
#include "ledcount.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <algorithm>
#include <array>

namespace Tessaro {

namespace {

const std::array<const char *, 9> Columns = {"number",     "name",     "red",        "green",   "blue",
                                             "hscan_from", "hscan_to", "vscan_from", "vscan_to"};

QByteArray number(double value)
{
    QByteArray text;
    appendNumber(text, value, '.');
    return text;
}

std::array<QByteArray, 9> cellsOf(const LedRow &row)
{
    return {QByteArray::number(row.number), row.name.toUtf8(), QByteArray::number(row.red),
            QByteArray::number(row.green),  QByteArray::number(row.blue), number(row.hscan[0]),
            number(row.hscan[1]),           number(row.vscan[0]),         number(row.vscan[1])};
}

QByteArray tsv(const std::vector<LedRow> &rows)
{
    QByteArray out;
    auto appendLine = [&out](const auto &cells) {
        for (size_t i = 0; i < cells.size(); ++i)
            out.append(cells[i]).append(i + 1 < cells.size() ? '\t' : '\n');
    };
    appendLine(Columns);
    for (const LedRow &row : rows)
        appendLine(cellsOf(row));
    return out;
}

// Names to the left, numbers to the right, two blanks between the columns.
QByteArray table(const std::vector<LedRow> &rows)
{
    std::vector<std::array<QByteArray, 9>> lines;
    lines.reserve(rows.size() + 1);
    std::array<QByteArray, 9> header;
    std::copy(Columns.begin(), Columns.end(), header.begin());
    lines.push_back(header);
    for (const LedRow &row : rows)
        lines.push_back(cellsOf(row));
    std::array<qsizetype, 9> widths{};
    for (const auto &line : lines) {
        for (size_t i = 0; i < line.size(); ++i)
            widths[i] = std::max(widths[i], line[i].size());
    }
    QByteArray out;
    for (const auto &line : lines) {
        QByteArray text;
        for (size_t i = 0; i < line.size(); ++i) {
            if (i > 0)
                text.append("  ");
            const QByteArray fill(widths[i] - line[i].size(), ' ');
            text.append(i == 1 ? line[i] + fill : fill + line[i]);
        }
        while (text.endsWith(' '))
            text.chop(1);
        out.append(text).append('\n');
    }
    return out;
}

QByteArray json(const std::vector<LedRow> &rows)
{
    QJsonArray array;
    for (const LedRow &row : rows) {
        array.append(QJsonObject{{QStringLiteral("number"), row.number},
                                 {QStringLiteral("name"), row.name},
                                 {QStringLiteral("red"), row.red},
                                 {QStringLiteral("green"), row.green},
                                 {QStringLiteral("blue"), row.blue},
                                 {QStringLiteral("hscan_from"), row.hscan[0]},
                                 {QStringLiteral("hscan_to"), row.hscan[1]},
                                 {QStringLiteral("vscan_from"), row.vscan[0]},
                                 {QStringLiteral("vscan_to"), row.vscan[1]}});
    }
    return QJsonDocument(array).toJson(QJsonDocument::Indented);
}

} // namespace

namespace {

LedRow rowOf(const LightEntry &light, int number)
{
    const int first = (number - 1) * ChannelsPerLED + 1;
    return {number,
            light.name(),
            light.side,
            first,
            first + 1,
            first + 2,
            {light.hscan[0], light.hscan[1]},
            {light.vscan[0], light.vscan[1]}};
}

} // namespace

std::vector<LedRow> ledRows(const LightList &lights)
{
    std::vector<LedRow> rows;
    size_t count = 0;
    for (const LightBlock &block : lights)
        count += block.lights.size();
    rows.reserve(count);
    int number = 0;
    for (const LightBlock &block : lights) {
        for (const LightEntry &light : block.lights)
            rows.push_back(rowOf(light, ++number));
    }
    return rows;
}

LedRow ledRowAt(const LightList &lights, int index)
{
    int first = 0;
    for (const LightBlock &block : lights) {
        if (index < first + int(block.lights.size()))
            return rowOf(block.lights[size_t(index - first)], index + 1);
        first += int(block.lights.size());
    }
    return {};
}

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
    switch (format) {
    case LedTableFormat::Table:
        return table(rows);
    case LedTableFormat::Tsv:
        return tsv(rows);
    case LedTableFormat::Json:
        return json(rows);
    }
    return {};
}

QString scanNumber(double value)
{
    return QString::fromLatin1(number(value));
}

} // namespace Tessaro
