#include "terminationsignals.h"

#include <QObject>
#include <QSocketNotifier>

#include <csignal>
#include <sys/socket.h>
#include <unistd.h>

namespace Tessaro {

namespace {

int signalPipe[2] = {-1, -1};
volatile sig_atomic_t shuttingDown = 0;

// Every signal a user can send whose default is to end the program (SIGKILL and SIGSTOP cannot be
// caught): each ends it the orderly way.
constexpr int TerminationSignals[] = {SIGTERM, SIGINT, SIGHUP, SIGQUIT, SIGUSR1, SIGUSR2, SIGALRM};

// A signal handler may do next to nothing: the first signal only wakes the event loop; the next
// one ends the program the way the signal itself would.
void onSignal(int signal)
{
    if (shuttingDown) {
        std::signal(signal, SIG_DFL);
        std::raise(signal);
        return;
    }
    shuttingDown = 1;
    const auto byte = static_cast<unsigned char>(signal);
    [[maybe_unused]] const auto written = ::write(signalPipe[0], &byte, 1);
}

} // namespace

std::span<const int> terminationSignals()
{
    return TerminationSignals;
}

void onTerminationSignals(QObject *parent, const std::function<void(int signal)> &react)
{
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, signalPipe) != 0)
        return;
    auto *notifier = new QSocketNotifier(signalPipe[1], QSocketNotifier::Read, parent);
    QObject::connect(notifier, &QSocketNotifier::activated, parent, [notifier, react] {
        unsigned char byte = 0;
        [[maybe_unused]] const auto read = ::read(signalPipe[1], &byte, 1);
        notifier->setEnabled(false);
        react(byte);
    });

    struct sigaction action = {};
    action.sa_handler = onSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (int signal : TerminationSignals)
        sigaction(signal, &action, nullptr);
}

} // namespace Tessaro
