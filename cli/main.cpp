#include "MesurioCli.h"
#include "MesurioPrompt.h"

#include <cstdio>
#include <unistd.h>

int main(int argc, char** argv)
{
    std::vector<std::string> Args(argv + 1, argv + argc);
    TMesurioCli Cli;
    // No arguments on a terminal: the interactive prompt. Without a terminal the usage message as
    // always, so scripts that call mesurio without a command still learn that they did.
    if (Args.empty() && isatty(STDIN_FILENO) && isatty(STDOUT_FILENO)) return RunMesurioPrompt(Cli);
    return Cli.Run(Args, stdin, stdout, stderr);
}
