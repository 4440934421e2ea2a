#include "MesurioCli.h"

#include <cstdio>

int main(int argc, char** argv)
{
    std::vector<std::string> Args(argv + 1, argv + argc);
    TMesurioCli Cli;
    return Cli.Run(Args, stdin, stdout, stderr);
}
