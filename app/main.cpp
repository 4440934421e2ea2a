#include "shell/General.OpenRequest.h"
#include "shell/Main.h"

#include <QCommandLineParser>
#include <QStringList>

#include <cstdio>

int main(int argc, char** argv)
{
    // Read before the application object exists: it needs a display. Options the parser does not
    // know are Qt's own (-platform, -style), which the application object takes.
    QStringList Arguments;
    for (int I = 0; I < argc; ++I) Arguments << QString::fromLocal8Bit(argv[I]);
    QCommandLineParser Parser;
    AddOpenOptions(Parser);
    QString Error;
    TOpenRequest Request;
    if (!Parser.parse(Arguments) && Parser.unknownOptionNames().isEmpty())
        Error = Parser.errorText();
    else
        Request = OpenRequestFromOptions(Parser, Error);
    if (!Error.isEmpty()) {
        std::fprintf(stderr, "mesurio-pro: %s\n", qUtf8Printable(Error));
        return 2;
    }
    return TAppStartup::Run(argc, argv, Request);
}
