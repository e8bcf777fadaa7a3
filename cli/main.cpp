#include "cli.h"

int main(int argc, char *argv[])
{
    return Tessaro::runCli(argc, argv);
}
