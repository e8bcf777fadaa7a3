// Runs a program against a name server that never answers, inside a network and mount namespace
// of its own (run it under "unshare -m -n"): the loopback interface comes up, /etc/resolv.conf is
// replaced by one naming 127.0.0.1, and a socket there takes every question and answers none.
// Usage: silentresolver RESOLV.CONF PROGRAM [ARGUMENTS...]; the exit status is the program's, and
// SIGINT and SIGTERM are passed on to it.
#include <arpa/inet.h>
#include <net/if.h>
#include <netinet/in.h>
#include <sys/ioctl.h>
#include <sys/mount.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <cstring>

namespace {

pid_t child = 0;

// What is sent to this helper goes to the program it runs.
void passOn(int signal)
{
    if (child > 0)
        ::kill(child, signal);
}

} // namespace

int main(int argc, char *argv[])
{
    if (argc < 3)
        return 125;
    if (::mount(argv[1], "/etc/resolv.conf", nullptr, MS_BIND, nullptr) != 0) {
        std::perror("silentresolver: mount");
        return 125;
    }
    const int control = ::socket(AF_INET, SOCK_DGRAM, 0);
    ifreq loopback = {};
    std::strncpy(loopback.ifr_name, "lo", IFNAMSIZ - 1);
    ::ioctl(control, SIOCGIFFLAGS, &loopback);
    loopback.ifr_flags |= IFF_UP;
    if (::ioctl(control, SIOCSIFFLAGS, &loopback) != 0) {
        std::perror("silentresolver: lo up");
        return 125;
    }
    const int silent = ::socket(AF_INET, SOCK_DGRAM, 0);
    sockaddr_in address = {};
    address.sin_family = AF_INET;
    address.sin_port = htons(53);
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    if (::bind(silent, reinterpret_cast<sockaddr *>(&address), sizeof address) != 0) {
        std::perror("silentresolver: bind");
        return 125;
    }
    std::signal(SIGINT, passOn);
    std::signal(SIGTERM, passOn);
    child = ::fork();
    if (child == 0) {
        ::close(silent);
        ::execv(argv[2], argv + 2);
        _exit(126);
    }
    int status = 0;
    while (::waitpid(child, &status, 0) < 0) {
    }
    return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}
