#include "mainwindow.h"
#include "settingsstore.h"
#include "signalclose.h"

#include <QApplication>

#include "terminationsignals.h"

#include <csignal>
#include <cstdio>

#include <pthread.h>

namespace {

// Without a display the toolkit would abort with a message about platform plugins; say what is
// wrong in the program's own words and name the tool that needs none.
bool displayAvailable()
{
    const QByteArray platform = qgetenv("QT_QPA_PLATFORM");
    if (!platform.isEmpty() && !platform.startsWith("xcb") && !platform.startsWith("wayland"))
        return true;
    return !qEnvironmentVariableIsEmpty("DISPLAY") || !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY");
}

} // namespace

int main(int argc, char *argv[])
{
    if (!displayAvailable()) {
        std::fputs("tessaro: no display found (neither DISPLAY nor WAYLAND_DISPLAY is set).\n"
                   "Start Tessaro from a desktop session, or use tessaro-cli to write the Vantorix\n"
                   "configuration without a window (tessaro-cli --help).\n",
                   stderr);
        return 2;
    }

    // A logout or Ctrl+C while the window is still starting waits until the window can end tidily:
    // the termination signals are held until their handling is in place (threads the toolkit
    // starts meanwhile hold them too), then delivered.
    sigset_t termination;
    sigemptyset(&termination);
    for (const int signal : Tessaro::terminationSignals())
        sigaddset(&termination, signal);
    sigset_t before;
    pthread_sigmask(SIG_BLOCK, &termination, &before);

    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Tessaro"));
    QApplication::setApplicationVersion(QStringLiteral(TESSARO_VERSION));
    QApplication::setDesktopFileName(QStringLiteral("tessaro"));
    QFont font = QApplication::font();
    font.setFamily(QStringLiteral("Sans"));
    QApplication::setFont(font);
    Tessaro::installTranslations(QLocale::system());

    Tessaro::MainWindow window(Tessaro::settingsFilePath());
    Tessaro::closeWindowsOnTerminationSignals(&window, [&window] { return window.closeWithoutDialogs(); });
    pthread_sigmask(SIG_SETMASK, &before, nullptr);
    window.show();
    return QApplication::exec();
}
