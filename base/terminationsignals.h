#pragma once

#include <functional>
#include <span>

class QObject;

namespace Tessaro {

// The signals a user can send whose default is to end the program: SIGTERM, SIGINT, SIGHUP (a
// logout, Ctrl+C, a closed terminal), SIGQUIT, SIGUSR1, SIGUSR2 and SIGALRM.
std::span<const int> terminationSignals();

// Runs react in the event loop at the first of the termination signals, with the signal's number, so that the program can end tidily. A second signal while
// that runs ends the program at once, the way the signal itself would, should the ending hang.
void onTerminationSignals(QObject *parent, const std::function<void(int signal)> &react);

} // namespace Tessaro
