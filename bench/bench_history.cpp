// The change history under a long session of nudges on a large file's own lights: the memory it
// holds and the process's peak, and the time of a nudge with its step.
#include "changehistory.h"
#include "configtext.h"
#include "lightedits.h"

#include <benchmark/benchmark.h>

#include <sys/resource.h>

using namespace Tessaro;

namespace {

constexpr int Nudges = 10000;

Settings largeOwnLayout(int lights)
{
    Settings s;
    s.ledsTop = s.ledsLeft = s.ledsRight = lights / 4;
    s.ledsBottomLeft = s.ledsBottomRight = lights / 8;
    s.ownLayout = std::make_shared<const ConfigFile>(ConfigFile::read(*buildConfigText(s, QDateTime())));
    return s;
}

double peakMegabytes()
{
    rusage usage{};
    ::getrusage(RUSAGE_SELF, &usage);
    return double(usage.ru_maxrss) / 1024;
}

// 10,000 nudges, each of another light than the last (none joins the one before): every one a
// step of its own. spread 1 nudges one light over and over, which is one step.
void nudgesOfManyLights(benchmark::State &state)
{
    const int spread = int(state.range(0));
    for (auto _ : state) {
        Settings now = largeOwnLayout(10000);
        const int count = lightCount(*now.ownLayout);
        ChangeHistory history;
        history.record(QStringLiteral("Opened."), Settings(), now);
        for (int nudge = 0; nudge < Nudges; ++nudge) {
            const int light = spread == 1 ? 5 : (nudge * 7919) % count;
            Settings before = now;
            const LightRegion region = movedRegion(lightRegion(*now.ownLayout, light), nudge % 2 ? 0.5 : -0.5, 0);
            now.ownLayout = std::make_shared<const ConfigFile>(withLightRegion(*now.ownLayout, light, region));
            history.record(QStringLiteral("Light moved."), before, now, QStringLiteral("nudge %1").arg(light));
        }
        state.counters["steps"] = double(history.stepCount());
        state.counters["history_MB"] = double(history.bytesHeld()) / (1024 * 1024);
        state.counters["peak_MB"] = peakMegabytes();
    }
}
BENCHMARK(nudgesOfManyLights)->Arg(10000)->Arg(1)->Iterations(1)->Unit(benchmark::kSecond);

} // namespace

BENCHMARK_MAIN();
