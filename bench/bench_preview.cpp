// A full redraw of the largest layout, against the background copy alone; the same with the LED
// numbers on; finding the cell under the pointer; a picture through the largest layout.
#include "assegments.h"
#include "configtext.h"
#include "decimal.h"
#include "glow.h"
#include "ledcells.h"
#include "pictures.h"
#include "previewrender.h"
#include "simulation.h"
#include "striplights.h"
#include "televisionarea.h"

#include <benchmark/benchmark.h>

#include <QGuiApplication>

using namespace Tessaro;

namespace {

Settings largestLayout()
{
    Settings s;
    s.ledsTop = s.ledsLeft = s.ledsRight = 1000;
    s.ledsBottomLeft = s.bottomCenterPadding = s.ledsBottomRight = 1000;
    s.depthColumns = s.depthRows = QStringLiteral("15");
    return s;
}

void fullRedrawLargest(benchmark::State &state)
{
    const Settings s = state.range(0) ? asSegmentsWithDarkLeds(largestLayout()) : largestLayout();
    const QImage television = televisionPicture();
    QImage overlay(774, 464, QImage::Format_ARGB32_Premultiplied);
    for (auto _ : state) {
        const PreviewPlan plan = planPreview(s, Television.previewGeometry());
        paintPreview(overlay, television, plan);
        benchmark::ClobberMemory();
    }
    state.counters["cells"] = double(planPreview(s, Television.previewGeometry()).cells.size());
}
BENCHMARK(fullRedrawLargest)->ArgName("segments")->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

// What the window does at a redraw with the LED numbers on: the plan, the cells' LEDs (kept for
// the hints), the cells and the numbers.
void fullRedrawWithNumbersLargest(benchmark::State &state)
{
    const Settings s = largestLayout();
    const QImage television = televisionPicture();
    const LabelMetrics metrics = labelMetrics();
    QImage overlay(774, 464, QImage::Format_ARGB32_Premultiplied);
    size_t labels = 0;
    for (auto _ : state) {
        const PreviewPlan plan = planPreview(s, Television.previewGeometry());
        const std::vector<int> leds = ledsOfCells(s, plan);
        paintPreview(overlay, television, plan);
        const std::vector<LedLabel> numbers = ledLabels(s, plan, leds, metrics);
        paintLedLabels(overlay, plan, numbers);
        labels = numbers.size();
        benchmark::ClobberMemory();
    }
    state.counters["numbers"] = double(labels);
}
BENCHMARK(fullRedrawWithNumbersLargest)->Unit(benchmark::kMicrosecond);

// The pointer over the last cell the lookup reaches: the middle of the picture, where no cell is.
void cellUnderPointerLargest(benchmark::State &state)
{
    const PreviewPlan plan = planPreview(largestLayout(), Television.previewGeometry());
    const QPoint middle(387, 232);
    for (auto _ : state)
        benchmark::DoNotOptimize(cellAt(plan, middle));
    state.counters["cells"] = double(plan.cells.size());
}
BENCHMARK(cellUnderPointerLargest)->Unit(benchmark::kMicrosecond);

void planOnlyLargest(benchmark::State &state)
{
    const Settings s = largestLayout();
    for (auto _ : state)
        benchmark::DoNotOptimize(planPreview(s, Television.previewGeometry()));
}
BENCHMARK(planOnlyLargest)->Unit(benchmark::kMicrosecond);

void backgroundCopyOnly(benchmark::State &state)
{
    const QImage television = televisionPicture();
    QImage overlay(774, 464, QImage::Format_ARGB32_Premultiplied);
    const PreviewPlan nothing;
    for (auto _ : state) {
        paintPreview(overlay, television, nothing);
        benchmark::ClobberMemory();
    }
}
BENCHMARK(backgroundCopyOnly)->Unit(benchmark::kMicrosecond);

// A grabbed frame through the largest layout, as the daemon computes every channel (goal: 1 ms).
void simulateLargest(benchmark::State &state)
{
    const auto setup = simulationSetup(largestLayout());
    QImage frame(64, 64, QImage::Format_RGB32);
    for (int y = 0; y < 64; ++y) {
        for (int x = 0; x < 64; ++x)
            frame.setPixel(x, y, qRgb(4 * x, 4 * y, 255 - 2 * (x + y)));
    }
    const ClientOptions client = clientDefaults(CaptureClient::Desktop);
    const ClientGrab grab = grabbedBy(frame, client);
    std::vector<SimulatedLed> leds; // the window keeps the last frame's, as here
    for (auto _ : state) {
        simulate(*setup, grab, client, leds);
        benchmark::ClobberMemory();
    }
}
BENCHMARK(simulateLargest)->Unit(benchmark::kMicrosecond);

// What a layout edit adds with a picture on the TV, step by step: the lights of the new layout,
// the cells filled with their colours, and the glow round the TV.
void pictureSetupLargest(benchmark::State &state)
{
    const Settings s = largestLayout();
    for (auto _ : state)
        benchmark::DoNotOptimize(simulationSetup(s));
}
BENCHMARK(pictureSetupLargest)->Unit(benchmark::kMicrosecond);

void pictureCellsAndGlowLargest(benchmark::State &state)
{
    const Settings s = largestLayout();
    const PreviewPlan plan = planPreview(s, Television.previewGeometry());
    const std::vector<int> cellLeds = ledsOfCells(s, plan);
    const auto leds = simulate(*simulationSetup(s), testPicture(QStringLiteral("sunset")).scaled(64, 64));
    QImage overlay(Television.overlay.size(), QImage::Format_ARGB32_Premultiplied);
    for (auto _ : state) {
        fillLedCells(overlay, plan, cellLeds, leds);
        benchmark::DoNotOptimize(paintGlow(plan, Television.overlay.size(), cellLeds, leds, GlowReach, GlowShrink));
    }
}
BENCHMARK(pictureCellsAndGlowLargest)->Unit(benchmark::kMicrosecond);

// A configuration's own colours and lights, as simulate --config and the running file's
// calibration read them: a light of its own colour each, so that every colour line is looked up
// among as many colours as there are lights.
void configSetupManyColours(benchmark::State &state)
{
    const int lights = int(state.range(0));
    QByteArray text = "[device]\nname tv\ntype momo\noutput /dev/x\nchannels " + QByteArray::number(lights) + "\n";
    for (int i = 0; i < lights; ++i)
        text += "[color]\nname c" + QByteArray::number(i) + "\nrgb FF0000\n";
    for (int i = 0; i < lights; ++i)
        text += "[light]\nname l" + QByteArray::number(i) + "\ncolor c" + QByteArray::number(i) + " tv "
              + QByteArray::number(i + 1) + "\nhscan 0 5\nvscan 0 5\n";
    const ConfigFile file = ConfigFile::read(text);
    for (auto _ : state)
        benchmark::DoNotOptimize(simulationSetup(file));
    state.SetComplexityN(lights);
}
BENCHMARK(configSetupManyColours)->Range(1000, 64000)->Complexity()->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
