// Loading and saving the settings file, as the window does at start and at close.
#include "decimal.h"
#include "settingsstore.h"

#include <benchmark/benchmark.h>

#include <QTemporaryDir>

using namespace Tessaro;

namespace {

// Each pass writes back what it read, so the next one reads the file this one saved. The save
// before the loop gives the first pass its file.
void loadAndSave(benchmark::State &state)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("tessaro.cfg"));
    (void)saveSettings(path, Settings());
    for (auto _ : state) {
        const auto loaded = readSettingsFile(path);
        benchmark::DoNotOptimize(saveSettings(path, *loaded));
    }
}
BENCHMARK(loadAndSave)->Unit(benchmark::kMicrosecond);

// The file is written once, outside the timed loop, and then only read; the difference from
// loadAndSave is roughly a save's cost.
void loadOnly(benchmark::State &state)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("tessaro.cfg"));
    (void)saveSettings(path, Settings());
    for (auto _ : state)
        benchmark::DoNotOptimize(readSettingsFile(path));
}
BENCHMARK(loadOnly)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
