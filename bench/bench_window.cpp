// What one keystroke in a layout field costs the window: counts, labels, prefix and redraw, with
// and without a picture on the TV; and
// how long the event loop goes without turning while the strip test walks the largest strip.
#include "fakedaemon.h"
#include "lightlist.h"
#include "mainwindow.h"
#include "pictureontv.h"
#include "previewwidget.h"
#include "simulation.h"
#include "striptestpanel.h"
#include "striptest.h"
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
