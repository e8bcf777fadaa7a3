// The configuration text of the largest layout, against one plain write of the same bytes, the
// check of that text by the daemon's rules, and reading a layout back: its fit as strips, its
// import.
#include "configcheck.h"
#include "configimport.h"
#include "configtext.h"
#include "decimal.h"
#include "lightlist.h"
#include "segmentfit.h"
#include "striplights.h"
#include "assegments.h"

#include <benchmark/benchmark.h>

#include <QDateTime>
#include <QTemporaryFile>

#include <fcntl.h>
#include <unistd.h>

using namespace Tessaro;

namespace {

Settings largestLayout()
{
    Settings s;
    s.ledsTop = s.ledsLeft = s.ledsRight = s.ledsBottomLeft = s.ledsBottomRight = 1000;
    s.bottomCenterPadding = 10;
    s.borderMarginLeftRight = QStringLiteral("2.5");
    s.cornerPaddingRows = QStringLiteral("1.5");
    return s;
}

// Create Config with the largest layout: the fields' ring, and the same as segments (the text of
// its lights with the fields applied).
void generateLargest(benchmark::State &state)
{
    const Settings s = state.range(0) ? asSegmentsWithDarkLeds(largestLayout()) : largestLayout();
    const QDateTime now = QDateTime::currentDateTime();
    qsizetype bytes = 0;
    for (auto _ : state) {
        auto text = buildConfigText(s, now);
        bytes = text->size();
        benchmark::DoNotOptimize(text);
    }
    state.SetBytesProcessed(state.iterations() * bytes);
    state.counters["file_bytes"] = double(bytes);
}
BENCHMARK(generateLargest)->ArgName("segments")->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

// The floor: the same bytes written to a file with one write call.
void plainWriteOfTheSameBytes(benchmark::State &state)
{
    const QByteArray text = *buildConfigText(largestLayout(), QDateTime::currentDateTime());
    QTemporaryFile file;
    file.open();
    const int fd = ::open(QFile::encodeName(file.fileName()).constData(), O_WRONLY);
    for (auto _ : state) {
        benchmark::DoNotOptimize(::pwrite(fd, text.constData(), size_t(text.size()), 0));
    }
    ::close(fd);
    state.SetBytesProcessed(state.iterations() * text.size());
}
BENCHMARK(plainWriteOfTheSameBytes)->Unit(benchmark::kMicrosecond);

// The light list alone: the part of the generation that is arithmetic rather than text.
void lightListOnly(benchmark::State &state)
{
    const Settings s = largestLayout();
    for (auto _ : state)
        benchmark::DoNotOptimize(buildLightList(s));
}
BENCHMARK(lightListOnly)->Unit(benchmark::kMicrosecond);

// The daemon's rules over the largest layout's file, in the time a pause in the typing allows.
void checkLargest(benchmark::State &state)
{
    const QByteArray text = *buildConfigText(largestLayout(), QDateTime::currentDateTime());
    for (auto _ : state)
        benchmark::DoNotOptimize(checkConfiguration(text));
    state.SetBytesProcessed(state.iterations() * text.size());
}
BENCHMARK(checkLargest)->Unit(benchmark::kMicrosecond);

// The reading of that text into lines and blocks alone: the part of the check every reader shares.
void readLargest(benchmark::State &state)
{
    const QByteArray text = *buildConfigText(largestLayout(), QDateTime::currentDateTime());
    for (auto _ : state)
        benchmark::DoNotOptimize(ConfigFile::read(text));
    state.SetBytesProcessed(state.iterations() * text.size());
}
BENCHMARK(readLargest)->Unit(benchmark::kMicrosecond);

// Files made to be slow or large to check, 1 MiB each: a device before every light, colour lines
// naming colours there are none of, a finding on every line, light names that differ only at the
// end. Every rule must take time in step with the text, whatever its form.
QByteArray hostileText(int kind)
{
    constexpr qsizetype Size = 1024 * 1024;
    QByteArray text = kind == 1 ? "[device]\nname box\ntype popen\noutput x\nchannels 3\ninterval 1\n"
                                : kind == 2 ? "[device]\n"
                                            : "";
    for (int i = 0; text.size() < Size; ++i) {
        const QByteArray n = QByteArray::number(i);
        switch (kind) {
        case 0:
            text += "[device]\nname d" + n + "\n[light]\n";
            break;
        case 1:
            text += "[color]\nname c" + n + "\n[light]\nname l" + n + "\ncolor missing" + n + " box 1\n";
            break;
        case 2:
            text += "rate x" + QByteArray(60, 'y') + '\n';
            break;
        default:
            text += "[light]\nname " + QByteArray(40, 'a') + n + "\n";
            break;
        }
    }
    return text;
}

void checkHostile(benchmark::State &state)
{
    const QByteArray text = hostileText(int(state.range(0)));
    for (auto _ : state)
        benchmark::DoNotOptimize(checkConfiguration(text));
    state.SetBytesProcessed(state.iterations() * text.size());
}
BENCHMARK(checkHostile)->DenseRange(0, 3)->Unit(benchmark::kMillisecond);

} // namespace

// A file's lights fitted as strips: a ring of 1000 LEDs (goal: under 50 ms), and the largest layout.
void fitRing(benchmark::State &state)
{
    Settings s;
    s.ledsTop = s.ledsBottomLeft = s.ledsBottomRight = int(state.range(0)) * 3 / 10;
    s.ledsLeft = s.ledsRight = int(state.range(0)) / 10;
    const ConfigFile file = ConfigFile::read(*buildConfigText(s, QDateTime::currentDateTime()));
    for (auto _ : state)
        benchmark::DoNotOptimize(fitSegments(file));
}
BENCHMARK(fitRing)->Arg(1000)->Arg(5000)->Unit(benchmark::kMillisecond);

// Open Configuration… of the largest layout (goal: under 50 ms): Tessaro's own file, which the
// fields give back; and the same strip with dark LEDs, which only segments describe.
void importLargest(benchmark::State &state)
{
    const QByteArray text = state.range(0) ? asSegmentsWithDarkLeds(largestLayout()).ownLayout->text()
                                           : *buildConfigText(largestLayout(), QDateTime::currentDateTime());
    size_t segments = 0;
    for (auto _ : state) {
        const auto imported = importConfiguration(text);
        segments = imported->settings.strip ? imported->settings.strip->segments.size() : 0;
        benchmark::DoNotOptimize(imported);
    }
    state.counters["segments"] = double(segments);
}
BENCHMARK(importLargest)->ArgName("segments")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// An edit of the largest layout's segments: its lights made anew.
void lightsOfLargestSegments(benchmark::State &state)
{
    const Settings s = asSegmentsWithDarkLeds(largestLayout());
    for (auto _ : state)
        benchmark::DoNotOptimize(withStripLights(*s.ownLayout, *s.strip));
}
BENCHMARK(lightsOfLargestSegments)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
