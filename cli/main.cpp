#include "MesurioCli.h"
#include "MesurioPrompt.h"

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <unistd.h>

int main(int argc, char** argv)
{
    // A standard stream the caller closed (mesurio >&-) stays unusable: /dev/null opened the other
    // way round takes its number, so output there fails as it should (and is reported) instead of
    // landing in the next file opened.
    for (int Fd = STDIN_FILENO; Fd <= STDERR_FILENO; ++Fd)
        if (fcntl(Fd, F_GETFD) < 0 && errno == EBADF) open("/dev/null", Fd == STDIN_FILENO ? O_WRONLY : O_RDONLY);

    std::vector<std::string> Args(argv + 1, argv + argc);
    TMesurioCli Cli;
    // No arguments on a terminal: the interactive prompt. Without a terminal the usage message as
    // always, so scripts that call mesurio without a command still learn that they did.
    if (Args.empty() && isatty(STDIN_FILENO) && isatty(STDOUT_FILENO)) return RunMesurioPrompt(Cli);
    return Cli.Run(Args, stdin, stdout, stderr);
}
