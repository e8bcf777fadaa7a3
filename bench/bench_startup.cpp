// Starts the window as the program does and ends at its first shown frame; run-benchmarks times
// the whole process and reads its peak memory.
#include "mainwindow.h"
#include "settingsstore.h"

#include <QApplication>
#include <QTimer>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    Tessaro::MainWindow window(Tessaro::settingsFilePath());
    window.show();
    // The first frame is painted by the time the event loop runs its first zero timer.
    QTimer::singleShot(0, &window, [&window] {
        window.repaint();
        QApplication::quit();
    });
    return QApplication::exec();
}
