#pragma once

#include <functional>

class QObject;

namespace Tessaro {

// Ends the program on any of the termination signals (SIGTERM, SIGINT, SIGHUP, SIGQUIT, SIGUSR1,
// SIGUSR2, SIGALRM: a logout, Ctrl+C, a closed terminal …) by running closeWindows first, so that the windows store their settings as a click on the close button
// would. closeWindows gives the exit status. A second signal while that runs ends the program at
// once, should the shutdown hang.
void closeWindowsOnTerminationSignals(QObject *parent, const std::function<int()> &closeWindows);

} // namespace Tessaro
