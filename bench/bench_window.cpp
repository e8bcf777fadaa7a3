// What one keystroke in a layout field costs the window: counts, labels, prefix and redraw.
#include "mainwindow.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QSpinBox>
#include <QTemporaryDir>

using namespace Tessaro;

namespace {

void keystrokeInLayoutField(benchmark::State &state)
{
    QTemporaryDir dir;
    MainWindow window(dir.filePath(QStringLiteral("tessaro.cfg")),
                     {[](QWidget *, const QString &) {}, [](QWidget *, const QString &) { return QString(); },
                      [](const QUrl &) {}, [](QWidget *, const QStringList &) { return false; }});
    const int perSide = int(state.range(0));
    for (const char *name : {"ledsTopSpin", "ledsLeftSpin", "ledsRightSpin", "ledsBottomLeftSpin",
                             "bottomCenterPaddingSpin", "ledsBottomRightSpin"})
        window.findChild<QSpinBox *>(QLatin1String(name))->setValue(perSide);
    window.findChild<QCheckBox *>(QStringLiteral("useMagicWordCheck"))->setChecked(true);
    auto *depth = window.findChild<QLineEdit *>(QStringLiteral("depthRowsEdit"));
    bool flip = false;
    for (auto _ : state) {
        depth->setText((flip = !flip) ? QStringLiteral("15") : QStringLiteral("14"));
        benchmark::ClobberMemory();
    }
}
BENCHMARK(keystrokeInLayoutField)->Arg(16)->Arg(1000)->Unit(benchmark::kMicrosecond);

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
