#pragma once

class QObject;

namespace Tessaro {

// Ends the program on SIGTERM or SIGINT (a logout, Ctrl+C in the terminal) by closing its
// windows first, so that they store their settings as a click on the close button would.
void closeWindowsOnTerminationSignals(QObject *parent);

} // namespace Tessaro
