#pragma once

#include <functional>

class QObject;

namespace Tessaro {

// Runs react in the event loop at the first SIGTERM, SIGINT or SIGHUP (a logout, Ctrl+C, a closed
// terminal), with the signal's number, so that the program can end tidily. A second signal while
// that runs ends the program at once, the way the signal itself would, should the ending hang.
void onTerminationSignals(QObject *parent, const std::function<void(int signal)> &react);

} // namespace Tessaro
