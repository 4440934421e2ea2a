// The line reader of `mesurio batch`: the input up to its first line break is one line of the
// batch input (measurement, from unit, to unit and value, separated by tabs).
//
// Promises checked:
// - nothing raises;
// - one input line gives exactly one output line, with no line break inside it, in the plain and
//   in the raw form;
// - the line is the text the command itself prints for that line on its standard output.

#include "FuzzSupport.h"

#include "MesurioCli.h"

#include <sys/mman.h>
#include <unistd.h>

#include <algorithm>

namespace {

// An in-memory file: the command reads and writes real descriptors.
struct TMemFile {
    int Fd = ::memfd_create("mesurio-fuzz", 0);
    std::FILE* Stream = ::fdopen(Fd, "w+");

    void Fill(const std::string& Text)
    {
        if (::ftruncate(Fd, 0) != 0 || ::lseek(Fd, 0, SEEK_SET) != 0) std::abort();
        if (!Text.empty() && ::write(Fd, Text.data(), Text.size()) != ssize_t(Text.size())) std::abort();
        ::lseek(Fd, 0, SEEK_SET);
    }
    std::string Contents() const
    {
        std::string Text;
        char Buffer[4096];
        ::lseek(Fd, 0, SEEK_SET);
        for (ssize_t N; (N = ::read(Fd, Buffer, sizeof Buffer)) > 0;) Text.append(Buffer, size_t(N));
        return Text;
    }
};

bool OneLine(const std::string& Out)
{
    return !Out.empty() && Out.back() == '\n' && std::count(Out.begin(), Out.end(), '\n') == 1 &&
           Out.find('\r') == std::string::npos;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    SetQelSystemFormatSettings(fuzz::SettingsFor(0));
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* Data, std::size_t Size)
{
    static TMesurioCli Cli;
    static TMemFile In, Out, Err;
    std::string_view Line(reinterpret_cast<const char*>(Data), Size);
    Line = Line.substr(0, Line.find('\n'));
    const QString Shown = fuzz::TextOf(reinterpret_cast<const std::uint8_t*>(Line.data()), Line.size());

    // A complete line, as the command hands it over.
    const std::string Complete = std::string(Line) + "\n";
    std::string Plain, Raw, Notes;
    Cli.BatchLines(Complete, false, Plain, Notes);
    FUZZ_REQUIRE(OneLine(Plain), Shown, "output: \"" + Plain + "\"");
    Cli.BatchLines(Complete, true, Raw, Notes);
    FUZZ_REQUIRE(OneLine(Raw), Shown, "raw output: \"" + Raw + "\"");

    In.Fill(Complete);
    Out.Fill({});
    Err.Fill({});
    Cli.Run({"batch"}, In.Stream, Out.Stream, Err.Stream);
    const std::string Printed = Out.Contents();
    FUZZ_REQUIRE(Printed == Plain, Shown, "the command prints \"" + Printed + "\" for \"" + Plain + "\"");
    return 0;
}
