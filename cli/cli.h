#pragma once

namespace Tessaro {

// Exit statuses of tessaro-cli.
// 4: check found a device type that only a daemon built with its optional library runs.
enum ExitStatus { ExitOk = 0, ExitFailed = 1, ExitUsage = 2, ExitNoDaemon = 3, ExitDependsOnBuild = 4 };

int runCli(int argc, char *argv[]);

} // namespace Tessaro
