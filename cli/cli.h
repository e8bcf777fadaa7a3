#pragma once

namespace Tessaro {

// Exit statuses of tessaro-cli.
enum ExitStatus { ExitOk = 0, ExitFailed = 1, ExitUsage = 2, ExitNoDaemon = 3 };

int runCli(int argc, char *argv[]);

} // namespace Tessaro
