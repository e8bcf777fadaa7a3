#include "cli.h"

#include <cerrno>
#include <fcntl.h>
#include <initializer_list>
#include <unistd.h>

int main(int argc, char *argv[])
{
    // A standard stream that was closed (`>&-`) must stay unusable: otherwise the next file the
    // program opens takes its number, and output meant for the terminal lands in that file or
    // silently "succeeds". Reading from /dev/null in its place makes every write fail instead.
    for (int fd : {STDIN_FILENO, STDOUT_FILENO, STDERR_FILENO}) {
        if (::fcntl(fd, F_GETFD) == -1 && errno == EBADF) {
            const int placeholder = ::open("/dev/null", O_RDONLY);
            if (placeholder >= 0 && placeholder != fd) {
                ::dup2(placeholder, fd);
                ::close(placeholder);
            }
        }
    }
    return Tessaro::runCli(argc, argv);
}
