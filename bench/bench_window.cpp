// What one keystroke in a layout field costs the window: counts, labels, prefix and redraw, with
// and without a picture on the TV; the Lights table of 10^5 lights opened and edited; and
// how long the event loop goes without turning while the strip test walks the largest strip.
#include "fakedaemon.h"
#include "lightedits.h"
#include "lighttable.h"
#include "lightlist.h"
#include "mainwindow.h"
#include "pictureontv.h"
#include "previewwidget.h"
#include "simulation.h"
#include "striptestpanel.h"
#include "striptest.h"
#include "assegments.h"
#include "stripeditor.h"
#include "striplights.h"
#include "configtext.h"
#include "tvsizedialog.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QCheckBox>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <QSpinBox>
#include <QFile>
#include <QTableWidget>
#include <QTemporaryDir>

using namespace Tessaro;

namespace {

MainWindow::Dialogs silentDialogs()
{
    return {.showError = [](QWidget *, const QString &) {},
            .askConfigFileName = [](QWidget *, const QString &) { return QString(); },
            .openPage = [](const QUrl &) { return true; },
            .confirmWriteAnyway = [](QWidget *, const std::vector<Problem> &) { return false; },
            .askPictureFileName = [](QWidget *, const QString &) { return QString(); },
            .askTvSize = [](TvSizeDialog &) { return false; },
            .askConfigurationToOpen = [](QWidget *, const QString &) { return QString(); },
            .showNotice = [](QWidget *, const QString &, const QString &) {},
            .askPictureToShow = [](QWidget *) { return QString(); },
            .askRunningConfiguration = [](QWidget *, const QString &) { return QString(); },
            .confirmOwnLights = [](QWidget *) { return false; }};
}

// Every side of the window's layout at this many LEDs, the bottom gap at gap.
void setEverySide(MainWindow &window, int perSide, int gap)
{
    for (const char *name :
         {"ledsTopSpin", "ledsLeftSpin", "ledsRightSpin", "ledsBottomLeftSpin", "ledsBottomRightSpin"})
        window.findChild<QSpinBox *>(QLatin1String(name))->setValue(perSide);
    window.findChild<QSpinBox *>(QStringLiteral("bottomCenterPaddingSpin"))->setValue(gap);
}

void keystrokeInLayoutField(benchmark::State &state)
{
    QTemporaryDir dir;
    MainWindow window(dir.filePath(QStringLiteral("tessaro.cfg")), silentDialogs());
    const int perSide = int(state.range(0));
    setEverySide(window, perSide, perSide);
    // With a picture on the TV every keystroke also measures what each LED shows and its glow.
    if (state.range(1) != 0)
        window.pictureOnTv()->show(QStringLiteral("film"), testPicture(QStringLiteral("film")));
    window.findChild<QCheckBox *>(QStringLiteral("useMagicWordCheck"))->setChecked(true);
    auto *depth = window.findChild<QLineEdit *>(QStringLiteral("depthRowsEdit"));
    bool flip = false;
    for (auto _ : state) {
        depth->setText((flip = !flip) ? QStringLiteral("15") : QStringLiteral("14"));
        benchmark::ClobberMemory();
    }
}
BENCHMARK(keystrokeInLayoutField)
    ->ArgNames({"perSide", "picture"})
    ->Args({16, 0})
    ->Args({1000, 0})
    ->Args({16, 1})
    ->Args({1000, 1})
    ->Unit(benchmark::kMicrosecond);

// The window with the largest layout as segments (two dark LEDs before each), opened from a file
// as a user opens one, and a picture on the TV.
void openLargestAsSegments(MainWindow &window, const QTemporaryDir &dir)
{
    Settings s;
    s.ledsTop = s.ledsLeft = s.ledsRight = s.ledsBottomLeft = s.ledsBottomRight = 1000;
    const QString path = dir.filePath(QStringLiteral("segments.conf"));
    QFile out(path);
    if (out.open(QIODevice::WriteOnly))
        out.write(asSegmentsWithDarkLeds(s).ownLayout->text());
    out.close();
    window.openConfiguration(path);
    window.pictureOnTv()->show(QStringLiteral("film"), testPicture(QStringLiteral("film")));
}

// A keystroke with the largest layout as segments in force: in a colour field (the lights stay),
// and a LED count typed in Edit Strip… (the lights made anew from the segments).
void keystrokeWithSegments(benchmark::State &state)
{
    QTemporaryDir dir;
    MainWindow window(dir.filePath(QStringLiteral("tessaro.cfg")), silentDialogs());
    openLargestAsSegments(window, dir);
    if (!window.settings().strip) {
        state.SkipWithError("the layout was not kept as segments");
        return;
    }
    bool flip = false;
    if (state.range(0) == 0) {
        auto *gamma = window.findChild<QLineEdit *>(QStringLiteral("redGammaEdit"));
        for (auto _ : state) {
            gamma->setText((flip = !flip) ? QStringLiteral("1.1") : QStringLiteral("1.0"));
            benchmark::ClobberMemory();
        }
        return;
    }
    window.editStrip();
    QTableWidgetItem *leds = window.stripEditor()->table()->item(0, StripEditor::LedsColumn);
    for (auto _ : state) {
        leds->setText((flip = !flip) ? QStringLiteral("999") : QStringLiteral("1000"));
        benchmark::ClobberMemory();
    }
}
BENCHMARK(keystrokeWithSegments)->ArgName("stripEditor")->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

// The check that follows a pause in the typing, on the largest layout: the configuration text, the
// daemon's rules and the problems in the window's terms.
void checkAfterTyping(benchmark::State &state)
{
    QTemporaryDir dir;
    MainWindow window(dir.filePath(QStringLiteral("tessaro.cfg")), silentDialogs());
    setEverySide(window, 1000, 0);
    auto *depth = window.findChild<QLineEdit *>(QStringLiteral("depthRowsEdit"));
    bool flip = false;
    for (auto _ : state) {
        state.PauseTiming();
        depth->setText((flip = !flip) ? QStringLiteral("15") : QStringLiteral("14"));
        state.ResumeTiming();
        benchmark::DoNotOptimize(window.problems().size()); // the check waiting for the pause, now
    }
}
BENCHMARK(checkAfterTyping)->Unit(benchmark::kMicrosecond);

// The walk of 5 x 1000 LEDs at 20 ms a step against a fake daemon in the same event loop: the
// longest time between two turns of the loop (a 1 ms timer's), which must stay under a frame.
void walkLargestStrip(benchmark::State &state)
{
    QTemporaryDir dir;
    MainWindow window(dir.filePath(QStringLiteral("tessaro.cfg")), silentDialogs());
    setEverySide(window, 1000, 0);
    FakeDaemon daemon(FakeDaemon::lightsOf(ledRows(*buildLightList(window.settings()))));
    window.findChild<QLineEdit *>(QStringLiteral("stripAddressEdit"))
        ->setText(QStringLiteral("127.0.0.1:%1").arg(daemon.port()));
    window.stripTestPanel()->toggleConnection();
    QElapsedTimer waited;
    waited.start();
    while (!window.stripTestPanel()->status().startsWith(QStringLiteral("Connected")) && waited.elapsed() < 10000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    for (auto _ : state) {
        window.stripTestPanel()->stripTest()->startWalk(20);
        QElapsedTimer clock;
        clock.start();
        qint64 last = 0;
        qint64 longest = 0;
        QTimer turn;
        turn.setInterval(1);
        QObject::connect(&turn, &QTimer::timeout, [&] {
            longest = std::max(longest, clock.elapsed() - last);
            last = clock.elapsed();
        });
        QEventLoop loop;
        QTimer::singleShot(3000, &loop, &QEventLoop::quit);
        turn.start();
        loop.exec();
        state.counters["longest_turn_ms"] = double(longest);
        state.counters["steps"] = double(window.stripTestPanel()->stripTest()->walkIndex() + 1);
        window.stripTestPanel()->stripTest()->stop();
    }
}
BENCHMARK(walkLargestStrip)->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace

namespace {

// A file's own lights, 10^5 of them on one device: the Lights table opens on them, and one
// edit (a duplicate, a region typed) changes the rows it touches.
std::shared_ptr<const ConfigFile> manyLights(int count)
{
    QByteArray text = "[device]\nname strip\ntype momo\noutput /dev/ttyUSB0\nchannels " + QByteArray::number(count * 3)
                      + "\n\n[color]\nname red\nrgb FF0000\n\n[color]\nname green\nrgb 00FF00\n\n[color]\nname "
                        "blue\nrgb 0000FF\n";
    for (int i = 0; i < count; ++i) {
        const QByteArray n = QByteArray::number(i);
        const QByteArray channel = QByteArray::number(i * 3 + 1);
        text += "\n[light]\nname l" + n + "\ncolor red strip " + channel + "\ncolor green strip "
                + QByteArray::number(i * 3 + 2) + "\ncolor blue strip " + QByteArray::number(i * 3 + 3) + "\nhscan "
                + QByteArray::number(double(i % 100)) + " " + QByteArray::number(double(i % 100 + 1)) + "\nvscan 0 10\n";
    }
    return std::make_shared<const ConfigFile>(ConfigFile::read(text));
}

void lightTableOpens(benchmark::State &state)
{
    const auto lights = manyLights(int(state.range(0)));
    for (auto _ : state) {
        LightTable table;
        table.showLights(lights, true);
        table.show();
        QCoreApplication::processEvents();
    }
}
BENCHMARK(lightTableOpens)->Arg(100000)->Unit(benchmark::kMillisecond);

// An edit as the window makes it: the file with the edit, and the table showing it.
void lightTableEdit(benchmark::State &state)
{
    std::shared_ptr<const ConfigFile> lights = manyLights(100000);
    LightTable table;
    table.showLights(lights, true);
    table.show();
    QCoreApplication::processEvents();
    const bool duplicate = state.range(0) == 0;
    int step = 0;
    for (auto _ : state) {
        const int light = 50000 + step++ % 100;
        LightRegion region = lightRegion(*lights, light);
        region.hscan[1] = std::min(100.0, region.hscan[1] + 0.5);
        lights = std::make_shared<const ConfigFile>(duplicate ? withLightCopied(*lights, light)
                                                              : withLightRegion(*lights, light, region));
        table.showLights(lights, true);
        QCoreApplication::processEvents();
    }
}
BENCHMARK(lightTableEdit)->Arg(0)->Arg(1)->ArgName("region")->Unit(benchmark::kMillisecond);

// The window made, shown and laid out, as at start-up.
void openWindow(benchmark::State &state)
{
    QTemporaryDir dir;
    for (auto _ : state) {
        MainWindow window(dir.filePath(QStringLiteral("tessaro.cfg")), silentDialogs());
        window.show();
        QCoreApplication::processEvents();
    }
}
BENCHMARK(openWindow)->Unit(benchmark::kMillisecond);
} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
