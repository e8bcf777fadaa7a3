#include "signalclose.h"

#include "terminationsignals.h"

#include <QApplication>

namespace Tessaro {

void closeWindowsOnTerminationSignals(QObject *parent, const std::function<int()> &closeWindows)
{
    onTerminationSignals(parent, [closeWindows](int) {
        // Only the status of closeWindows ends the program, not the last window going away.
        QApplication::setQuitOnLastWindowClosed(false);
        QApplication::exit(closeWindows());
    });
}

} // namespace Tessaro
