#include "shell/General.CommandLine.h"
#include "shell/Main.h"

#include <QStringList>

int main(int argc, char** argv)
{
    QStringList Arguments;
    for (int I = 0; I < argc; ++I) Arguments << QString::fromLocal8Bit(argv[I]);
    // --help, --version, a wrong option and a missing display end here, before any window.
    const TCommandLine Line = ParseCommandLine(Arguments);
    if (const std::optional<int> Status = EndBeforeStart(Line)) return *Status;
    return TAppStartup::Run(argc, argv, Line.Request);
}
