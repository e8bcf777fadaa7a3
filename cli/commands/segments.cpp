/*
 * Lists a layout as strip segments, one row each, and for the table format adds the same layout in
 * words. The segments come from one of three places: a configuration file given on the command
 * line, a layout of its own kept in the settings, or the standard ring made from the settings'
 * fields. Each source has its own function that builds rows in the order of Columns, while the
 * words come from fitWords for all three. The ring is therefore first rewritten as fitted
 * segments.
 */
#include "clicommon.h"

#include "configtext.h"
#include "ledtable.h"
#include "segmentfit.h"
#include "segments.h"
#include "striplights.h"

namespace Tessaro::Cli {

// The layout as strips: the runs of LEDs along the sides, each an equal share of its side, and
// the lights no run explains, with what they make in words.
namespace {

// A percentage as a person reads it: at most two decimals, no trailing zeros.
QByteArray percent(double value)
{
    return decimalText(value, 2);
}

// ringRows, fittedRows and stripRows fill their cells by position, so a column added or moved here
// must be added or moved in all three.
const QByteArrayList Columns{"segment", "device", "side", "leds", "from", "to", "across from", "across to", "pitch",
                             "dark before", "first light"};

// The fields' ring: its five segments, empty ones too.
std::vector<QByteArrayList> ringRows(const Settings &settings, const StripLayout &ring)
{
    std::vector<QByteArrayList> rows;
    for (const Segment &segment : ring.segments) {
        // The number is taken before the row is added, so the first row is 1. Pitch and dark LEDs
        // are written as a plain 0 for the ring, and a segment without LEDs has no first light to
        // name.
        rows.push_back({QByteArray::number(rows.size() + 1), settings.deviceName.toUtf8(), sideName(segment.place.side).toUtf8(),
                        QByteArray::number(segment.leds), percent(segment.from()), percent(segment.to()),
                        percent(segment.across[0]), percent(segment.across[1]), "0", "0",
                        segment.leds > 0 ? QByteArray(placeWord(segment.place)) + '1' : QByteArray()});
    }
    return rows;
}

std::vector<QByteArrayList> fittedRows(const std::vector<FittedSegment> &segments, const ConfigFile &file)
{
    // firstLight is an index into the [light] blocks of the file, so this must be the same file
    // the segments were fitted from; with another one the names would belong to other lights.
    const std::vector<const ConfigBlock *> lights = file.blocksOf(ConfigSection::Light);
    std::vector<QByteArrayList> rows;
    for (const FittedSegment &segment : segments) {
        // An index past the last block gives an empty name instead of a read beyond the list.
        const QByteArray first = segment.firstLight < int(lights.size()) ? lights[size_t(segment.firstLight)]->name().toByteArray()
                                                                          : QByteArray();
        // A zone is named as such before the single test is looked at; only a run that is neither
        // has a side to name.
        rows.push_back({QByteArray::number(rows.size() + 1), segment.device,
                        segment.zone ? QByteArray("zone") : segment.single ? QByteArray("light") : sideName(segment.side).toUtf8(),
                        QByteArray::number(segment.leds), percent(segment.from), percent(segment.to),
                        percent(segment.across[0]), percent(segment.across[1]), percent(segment.pitch),
                        QByteArray::number(segment.darkBefore), first});
    }
    return rows;
}

// The settings' own segments, as they are kept (a split segment stays two).
std::vector<QByteArrayList> stripRows(const StripDescription &strip)
{
    const std::vector<StripLight> lights = stripLights(strip);
    std::vector<QByteArrayList> rows;
    // Lights follow one another in segment order, so a running sum finds where each segment
    // starts: segments of 10, 5 and 8 LEDs start at lights 0, 10 and 15.
    size_t first = 0; // the segment's first light
    for (const StripSegment &segment : strip.segments) {
        const std::array<double, 4> region = segmentRegion(segment, 1);
        // The region holds two ranges, at 0 and 1 and at 2 and 3. A top or bottom segment runs
        // along hscan, so its range across is the vscan pair at 2 and 3; a left or right one takes
        // the pair at 0 and 1. A free light is shown with the vscan pair too.
        const bool acrossIsVscan = segment.free || segment.side == Side::Top || segment.side == Side::Bottom;
        rows.push_back({QByteArray::number(rows.size() + 1), segment.device,
                        segment.free ? QByteArray("light") : sideName(segment.side).toUtf8(), QByteArray::number(segment.leds),
                        percent(segment.from), percent(segment.to), percent(region[acrossIsVscan ? 2 : 0]),
                        percent(region[acrossIsVscan ? 3 : 1]), percent(segment.pitch), QByteArray::number(segment.darkBefore),
                        first < lights.size() ? lights[first].name : QByteArray()});
        first += size_t(segment.leds);
    }
    return rows;
}

int segments(const Options &options, const OptionValues &)
{
    if (options.png)
        return usageError(QStringLiteral("only simulate draws a png; choose table, tsv or json"));
    if (!toStandardOutput(options) && outputIsTheSettingsFile(options))
        return sameFileError(options);
    std::vector<QByteArrayList> rows;
    QString words;
    // A given file takes the place of the settings altogether: they are not loaded on this path.
    if (options.fileGiven) {
        const auto configuration = readConfiguration(options.checkedFile);
        if (!configuration)
            return ExitUsage;
        const ConfigFile file = ConfigFile::read(configuration->data);
        const std::vector<FittedSegment> fitted = fitSegments(file);
        rows = fittedRows(fitted, file);
        words = fitWords(fitted);
    } else {
        const auto shown = loadSettings(options);
        if (!shown)
            return ExitUsage;
        if (shown->ownLayout) {
            // The settings' fields are laid over their own layout first, so that the fit sees the
            // layout with the current field values.
            const ConfigFile file = withFields(*shown->ownLayout, *shown);
            const std::vector<FittedSegment> fitted = fitSegments(file);
            // The rows and the words may come from different sources here. With a strip
            // description the table shows its segments as kept, while the words still describe the
            // runs fitted from the lights, so two rows can be one run in the words.
            rows = shown->strip ? stripRows(*shown->strip) : fittedRows(fitted, file);
            words = fitWords(fitted);
        } else {
            // Without a layout of its own, the settings describe the ring by their fields alone,
            // and fields that make no ring end with ExitFailed.
            const auto ring = standardRing(*shown);
            if (!ring) {
                printError(ring.error());
                return ExitFailed;
            }
            rows = ringRows(*shown, *ring);
            // In the words of any layout, from its LEDs (a side without LEDs is no run).
            std::vector<FittedSegment> asFitted;
            for (const Segment &segment : ring->segments) {
                if (segment.leds <= 0)
                    continue;
                // Only the fields set below differ from a new FittedSegment. The side comes from
                // the segment's place, and an empty segment, though listed in the table, never
                // gets here.
                FittedSegment &run = asFitted.emplace_back();
                run.device = shown->deviceName.toUtf8();
                run.side = segment.place.side;
                run.leds = segment.leds;
                run.from = segment.from();
                run.to = segment.to();
                run.across[0] = segment.across[0];
                run.across[1] = segment.across[1];
            }
            words = fitWords(asFitted);
        }
    }
    QByteArray text = tableText(Columns, rows, options.format, {1, 2, 9}); // device, side, first light
    // The words under the table, for a person; tsv and json stay rows for programs.
    if (options.format == LedTableFormat::Table && !words.isEmpty())
        text += '\n' + words.toUtf8() + '\n';
    return deliver(options, text);
}

} // namespace

const CommandRow &segmentsCommand()
{
    static const CommandRow row{
        "segments", "[FILE]",
        "List the layout as strips: the runs of LEDs along the sides (side, LEDs, from and to along it, the range "
        "across it, in percent of the picture; dark LEDs before it), and the lights no run explains, then what they "
        "make in words. With FILE (\"-\": standard input), the lights of that configuration; else the settings' "
        "layout: the fields' ring, or a file's own lights.",
        {&SettingsOption, &OutputOption, &FormatOption}, false, segments};
    return row;
}

} // namespace Tessaro::Cli
