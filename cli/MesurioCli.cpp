/*
 * Runs the mesurio command line on the desktop program's conversion engine and calculator.
 * RunCommand parses the words into a TCommandLine, finds the command in FindCommand's table or
 * reads the words as one typed conversion, checks the options against the command's flags, applies
 * language, decimals and calculator options, then calls the handler with a TRun that gathers
 * output and error text and writes it in Finish. Converter() and Resolver() are built on first
 * use, and the converter loads the user units file then, keeping its complaints in FUserUnitNotes
 * until TakeUserUnitNotes hands them out. Batch conversion caches resolved measurements, units and
 * whole name prefixes, and SetLanguage empties those caches. Run turns any failed write into one
 * message and the failure status.
 */
#include "MesurioCli.h"

#include "Qel.Conversion.Components.h"
#include "Qel.Conversion.Query.h"
#include "Qel.Conversion.Resolver.h"
#include "Qel.Conversion.UserUnits.h"
#include "Qel.Storage.UserUnits.h"
#include "Qel.VCL.StoreCtrls.h"
#include "Qel.Formatters.Components.h"
#include "Qel.Formatters.Digits.h"
#include "Qel.VCL.Calculators.h"

#include <QStandardPaths>

#include <algorithm>
#include <charconv>
#include <cerrno>
#include <cmath>
#include <cstring>
#include <utility>
#include <unistd.h>

// The words of a command line sorted into options and positional arguments.
struct TCommandLine {
    // The words that are not options, in the order typed; each handler reads them by position once
    // RunCommand has checked their count.
    std::vector<std::string> Positional;
    // Options that take no value; given with "=value" they are refused as unknown instead.
    bool Help = false, Raw = false, All = false;
    bool Postfix = false, NoPrecedence = false, BinaryPercent = false;  // eval
    // Option values kept as typed; ApplyOptions checks and applies them only after the command
    // accepts them.
    std::optional<std::string> Lang, Decimals, Angle;
    std::optional<std::string> Abbrev, Measurement;  // define
    // Set on the first bad option, which ends parsing; RunCommand reports it as a usage error.
    std::string Error;                               // a usage error
};

namespace {

// --- Texts --------------------------------------------------------------------------------------

const char* const HelpText =
    "mesurio - convert values between units on the Mesurio Pro conversion engine\n"
    "\n"
    "usage:\n"
    "  mesurio measurements [--lang L]\n"
    "  mesurio units <measurement> [--all] [--lang L]\n"
    "  mesurio convert <measurement> <from> <to>|all <value> [--decimals N] [--raw] [--lang L]\n"
    "  mesurio batch [--raw] [--decimals N] [--lang L]\n"
    "  mesurio eval [<expression>] [--raw] [--decimals N] [--angle rad|deg|grad] [--postfix]\n"
    "               [--no-precedence] [--binary-percent] [--lang L]\n"
    "  mesurio find <text> [--lang L]\n"
    "  mesurio \"<value> <unit> to <unit>\" [--decimals N] [--raw] [--lang L]\n"
    "  mesurio define \"<name> = <value> <unit>\" [--abbrev A] [--measurement M]\n"
    "  mesurio undefine <name>\n"
    "\n"
    "A <measurement> is its number, its name in any letter case (\"Temperature\",\n"
    "\"distance (length)\") or the start of a name that fits no other (\"dist\").\n"
    "A unit (<from>, <to>) is its number, its name in any letter case (\"celsius\") or its\n"
    "abbreviation as written (\"C\" or \"°C\"): letter case is meaning in symbols (\"MJ\" is\n"
    "megajoules, \"mJ\" millijoules; \"mj\" is refused with both). A word that means different\n"
    "units in different countries (cup, gallon, pint, mpg, ton, ...) takes the reading of the\n"
    "locale's country, and mesurio says which on standard error; \"US cup\", \"gallon (imp)\"\n"
    "choose one. A name wins over an abbreviation; an abbreviation that several units share\n"
    "(\"ft\") means the one with the lowest number, and mesurio says so.\n"
    "A <value> is a number or an expression (\"2 x (3 + 4)\", see 'mesurio eval --help'), or\n"
    "for a composite unit such as feet and inches its text (\"5' 6\\\"\", \"5ft 6in\", \"5 6\").\n"
    "Negative numbers are values, not options.\n"
    "\n"
    "Numbers read the same in every locale: a point is always the decimal point (\"1.5\"),\n"
    "a comma too where the locale writes \"1,5\", and thousands separators only in a number\n"
    "written wholly in the locale's form (\"1.234,5\" in German); a number in doubt\n"
    "(\"1,5\" in English) is refused with what it could be. Results keep the locale's\n"
    "separators; --raw writes \"%.17g\", which reads back the same everywhere.\n"
    "\n"
    "A conversion may also be typed as one line, the measurement found from the units:\n"
    "\"5 ft to m\", \"100 km/h -> mph\", \"98.6 °F in C\", \"2 x (3 + 4) lb to kg\", \"5' 6\\\" to cm\".\n"
    "Units there are also found by spellings people type (\"sq ft\", \"L/100km\", \"metre\",\n"
    "\"angstrom\"). See 'mesurio convert --help' and 'mesurio find --help'.\n"
    "Run with no arguments on a terminal, mesurio opens a prompt that answers conversions and\n"
    "expressions line after line, with Tab completion of unit names and a history kept in\n"
    "$XDG_STATE_HOME/mesurio/history; Ctrl+D ends it.\n"
    "Units of your own ('mesurio define --help') work everywhere a unit does.\n"
    "\n"
    "options:\n"
    "  --lang L        names in language L: en, en-US, pt-BR, zh-CN, cs, da, fi, fr, de,\n"
    "                  no, pl, ru, es, sv, user (default en)\n"
    "  --decimals N    decimal places of the result, 0 to 30 (default 4)\n"
    "  --raw           the result as a plain number with 17 significant digits\n"
    "  --all           also list units hidden in the desktop program\n"
    "  -h, --help      this text; 'mesurio <command> --help' explains a command\n"
    "  --version       the version of mesurio\n"
    "\n"
    "examples:\n"
    "  mesurio measurements\n"
    "  mesurio units distance\n"
    "  mesurio convert distance m ft 1              prints 3.2808\n"
    "  mesurio convert temperature celsius F -40    prints -40.0000\n"
    "  mesurio convert 1 78 0 \"5' 6\\\"\" --raw         metres in 5 feet 6 inches\n"
    "  printf 'distance\\tkm\\tmi\\t10\\n' | mesurio batch\n"
    "  mesurio eval \"2 x (3 + 4) / sqrt 9\"          prints 4.6667\n"
    "  mesurio \"5 ft to m\"                         prints 1.5240\n"
    "  mesurio convert distance ft all 5            5 feet in every unit, one a line\n"
    "  mesurio find psi                             Pressure, Pounds per Square Inch, psi\n"
    "  mesurio define \"bag = 50 kg\"                 then: mesurio \"3 bag to lb\"\n"
    "\n"
    "exit status: 0 success, 1 a conversion or evaluation failed, 2 the command line was wrong.\n";

// Each command's help, chosen by FindCommand's table and printed when that command is given
// --help.
const char* const MeasurementsHelp =
    "usage: mesurio measurements [--lang L]\n"
    "\n"
    "Lists the measurements this version converts, one a line: its number, a tab, its name.\n"
    "\n"
    "example:\n"
    "  mesurio measurements --lang de\n";

const char* const UnitsHelp =
    "usage: mesurio units <measurement> [--all] [--lang L]\n"
    "\n"
    "Lists the units of a measurement, one a line in number order, composite units and\n"
    "then your own units last: its number, a tab, its name, a tab, its abbreviation (empty\n"
    "when it has none); a unit of your own has a fourth field, \"user: \" and its definition.\n"
    "--all also lists units hidden in the desktop program.\n"
    "\n"
    "examples:\n"
    "  mesurio units temperature\n"
    "  mesurio units 1 --lang en-US\n";

const char* const DefineHelp =
    "usage: mesurio define \"<name> = <value> <unit>\" [--abbrev A] [--measurement M]\n"
    "       mesurio define \"<x1> <name> = <y1> <unit>; <x2> <name> = <y2> <unit>\"\n"
    "\n"
    "Defines a unit of your own: \"bag = 50 kg\", \"1 smoot = 1.7018 m\", \"2 pair = 1 kg\".\n"
    "<unit> is any unit of its measurement, built-in or your own, and the measurement\n"
    "follows from it (--measurement chooses one when the unit is in several). <value> is\n"
    "a number or an expression (\"5280 * 0.3048\"), with a point as the decimal point in\n"
    "every locale; it must be above zero. A temperature scale may be given by two points\n"
    "instead (\"0 X = 32 F; 100 X = 212 F\"). The name and the abbreviation (--abbrev) must\n"
    "differ from those of every other unit of the measurement, in any letter case.\n"
    "\n"
    "The units are kept in units.conf in the settings folder of Mesurio Pro\n"
    "($XDG_CONFIG_HOME/MesurioPro), which the desktop program reads too. On an error\n"
    "nothing is written and mesurio exits with status 2.\n"
    "\n"
    "examples:\n"
    "  mesurio define \"bag = 50 kg\" --abbrev bg\n"
    "  mesurio define \"0 Centi = 32 F; 100 Centi = 212 F\"\n";

const char* const UndefineHelp =
    "usage: mesurio undefine <name>\n"
    "\n"
    "Removes a unit of your own (any letter case). A unit that another of your units is\n"
    "defined by is kept, and mesurio names the units that use it. On an error nothing is\n"
    "written and mesurio exits with status 2.\n";

const char* const ConvertHelp =
    "usage: mesurio convert <measurement> <from> <to>|all <value> [--decimals N] [--raw] [--lang L]\n"
    "\n"
    "Converts <value> from unit <from> to unit <to> and prints the result as the desktop\n"
    "program shows it: 4 decimal places (--decimals N), thousands grouped, very large and very\n"
    "small values in scientific notation, and composite text for a composite unit.\n"
    "--raw prints the result with 17 significant digits instead (\"%.17g\").\n"
    "\n"
    "The word \"all\" in place of <to> prints the value in every unit of the measurement,\n"
    "one a line in the order 'mesurio units' lists them: the unit's name, a tab, the value\n"
    "(\"error: <message>\" for a unit that cannot show it, and the exit status is then 1).\n"
    "This is the text the desktop program copies from its value column; it pastes into a\n"
    "spreadsheet as two columns. A conversion typed as one line takes it too: \"5 ft to all\".\n"
    "\n"
    "examples:\n"
    "  mesurio convert distance m ft 1                 3.2808\n"
    "  mesurio convert distance m ft 1 --raw           3.2808398950131235\n"
    "  mesurio convert temperature celsius F -40       -40.0000\n"
    "  mesurio convert distance \"feet / inches\" cm \"5ft 6in\"\n"
    "  mesurio convert dist km \"ft / in\" 0.01 --decimals 2\n"
    "  mesurio convert distance ft m \"2 x (3 + 4)\"    the value is an expression\n"
    "  mesurio convert distance ft all 5               5 feet in every distance unit\n";

const char* const FindHelp =
    "usage: mesurio find <text> [--lang L]\n"
    "\n"
    "Lists the units of every measurement whose name or abbreviation fits <text>, best first:\n"
    "the exact abbreviation, the exact name, names that start with it, abbreviations that start\n"
    "with it, names with a word that starts with it, then names that contain it. Names count in\n"
    "the chosen language and in international English, in any letter case and without accents\n"
    "(\"angstrom\" finds \"Ångström\"). One unit a line: the measurement, a tab, the unit's\n"
    "name, a tab, its abbreviation (empty when it has none). Nothing found exits with 1.\n"
    "\n"
    "examples:\n"
    "  mesurio find psi\n"
    "  mesurio find knot\n"
    "  mesurio find gal --lang en-US\n";

const char* const QueryHelp =
    "usage: mesurio \"<value> <unit> to <unit>\" [--decimals N] [--raw] [--lang L]\n"
    "\n"
    "Converts a conversion typed as one line (the words may also be separate arguments):\n"
    "a value, its unit, \"to\", \"in\", \"into\" or \"->\", and the unit to convert to. The\n"
    "measurement is the one both units belong to. The value is a number, a mixed number\n"
    "(\"7 3/8 in to mm\"), an expression (\"2 x (3 + 4) lb to kg\"), or a composite text that\n"
    "needs no unit (\"5' 6\\\" to cm\", \"5ft 7-3/8in to cm\"). An abbreviation that several\n"
    "units share means the one with the lowest number, and mesurio says which on standard error.\n"
    "The result is printed as 'mesurio convert' prints it; \"all\" as the unit to convert to\n"
    "(\"5 ft to all\") prints the value in every unit, as 'mesurio convert' does with \"all\".\n"
    "\n"
    "examples:\n"
    "  mesurio \"5 ft to m\"                  1.5240\n"
    "  mesurio \"100 km/h -> mph\" --raw      62.1371192237334\n"
    "  mesurio \"98.6 °F to C\"               37.0000\n"
    "  mesurio 30 mpg in L/100km            9.4160 (\"mpg\": miles per UK gallon)\n";

const char* const BatchHelp =
    "usage: mesurio batch [--raw] [--decimals N] [--lang L]\n"
    "\n"
    "Reads lines from standard input, each \"<measurement><TAB><from><TAB><to><TAB><value>\",\n"
    "and writes one result line for each, in order, formatted as 'mesurio convert' does.\n"
    "A line that cannot be converted writes \"error: <message>\" in its place and the batch\n"
    "goes on; the exit status is then 1.\n"
    "\n"
    "example:\n"
    "  printf 'distance\\tm\\tft\\t1\\ntemperature\\tC\\tF\\t100\\n' | mesurio batch\n";

const char* const EvalHelp =
    "usage: mesurio eval [<expression>] [--raw] [--decimals N] [--angle rad|deg|grad] [--postfix]\n"
    "                    [--no-precedence] [--binary-percent] [--lang L]\n"
    "\n"
    "Evaluates an expression exactly as the desktop program's value fields do, on its calculator,\n"
    "and prints the calculator's display: 4 decimal places (--decimals N), thousands grouped.\n"
    "--raw prints the value with 17 significant digits instead (\"%.17g\").\n"
    "Without an expression, reads one expression a line from standard input and writes one line\n"
    "for each, in order: the result, or \"error: <message>\".\n"
    "\n"
    "The expression is typed into the calculator key by key, so it follows the calculator's rules:\n"
    "  numbers     12.5, 1.5e3, 2e-3; a point is the decimal point in every locale,\n"
    "              thousands separators only in the locale's form (1,234.5 in English)\n"
    "  operators   + - * / ^ (power), @ (root: 8 @ 3 is 2), % (percent), x (times), brackets\n"
    "  precedence  ^ @ before * / before + -; equal levels left to right (2^3^2 is 64)\n"
    "  functions   sqrt log ln lg2 exp sin cos tan arcsin arccos arctan sinh cosh tanh\n"
    "              arsinh arcosh artanh abs floor ceil sgn gamma lngamma; a function applies\n"
    "              to what follows it up to the next operator: sqrt 16 + 9 is 13,\n"
    "              sin pi/2 is sin(pi)/2, sin(pi/2) is 1\n"
    "  constants   pi, rnd (a random number); e alone is the exponent (2 e 3 is 2000),\n"
    "              exp 1 is Euler's number\n"
    "  memory      madd, msub, mr, mc\n"
    "A number typed straight before a constant or a bracket is dropped: 2pi is pi, 4(2+3) is 5;\n"
    "write 2 x pi. Words are in any letter case; an unknown word is an error.\n"
    "\n"
    "options:\n"
    "  --decimals N         decimal places of the display, 0 to 30 (default 4)\n"
    "  --angle rad|deg|grad the angle unit of sin, cos, tan and their inverses (default rad)\n"
    "  --postfix            functions apply to the number before them: 16 sqrt + 9\n"
    "  --no-precedence      operators strictly left to right: 2 + 3 x 4 is 20\n"
    "  --binary-percent     % takes a percentage: 200 % 10 is 20\n"
    "  --lang L             language of the messages (see 'mesurio --help')\n"
    "An expression that starts with a minus sign and no digit follows \"--\": mesurio eval -- \"-(pi)\"\n"
    "\n"
    "examples:\n"
    "  mesurio eval \"2 x (3 + 4) / sqrt 9\"              4.6667\n"
    "  mesurio eval \"2 + 3 x 4\" --raw                   14\n"
    "  mesurio eval \"sin 30\" --angle deg                0.5000\n"
    "  mesurio eval \"1234.5 x 1000\" --decimals 1        1,234,500.0\n"
    "  printf '1/3\\n2^10\\n' | mesurio eval --raw\n";

std::string Utf8(const QString& S) { return S.toStdString(); }
// The size is passed, so the view needs no terminating zero.
QString FromUtf8(std::string_view S) { return QString::fromUtf8(S.data(), qsizetype(S.size())); }

// "a, b and c"
std::string JoinList(const std::vector<std::string>& Items)
{
    // Examples: {} gives "", {"a"} gives "a", {"a", "b"} gives "a and b", {"a", "b", "c"} gives
    // "a, b and c".
    std::string R;
    for (size_t i = 0; i < Items.size(); ++i) {
        if (i > 0) R += i + 1 == Items.size() ? " and " : ", ";
        R += Items[i];
    }
    return R;
}

std::optional<TQelLanguage> LanguageFromCode(const std::string& Code)
{
    static const struct {
        const char* Code;
        TQelLanguage Language;
    } Codes[] = {
        {"en", elEnglishInt}, {"en-us", elEnglishUS}, {"pt-br", elBrazPort}, {"zh-cn", elChineseSimplified},
        {"cs", elCzech},      {"da", elDanish},       {"fi", elFinnish},     {"fr", elFrench},
        {"de", elGerman},     {"no", elNorwegian},    {"pl", elPolish},      {"ru", elRussian},
        {"es", elSpanish},    {"sv", elSwedish},      {"user", elUSER},
    };
    // Codes compare in any letter case, with an underscore read as a hyphen, so "pt_BR" and
    // "PT-br" both pick Brazilian Portuguese; an unknown code gives nullopt, which ApplyOptions
    // reports.
    std::string Lower = Code;
    for (char& C : Lower) C = char(std::tolower(static_cast<unsigned char>(C)));
    std::replace(Lower.begin(), Lower.end(), '_', '-');
    for (const auto& E : Codes)
        if (Lower == E.Code) return E.Language;
    return std::nullopt;
}

// A command line taken apart: the positional arguments and the options.
// An argument that starts with "-" but is a number ("-40", "-.5") is a value.
bool LooksNumeric(const std::string& A)
{
    // "-40" and "-.5" are values, while "-x" and "-e5" remain options; a lone "-" is sent to the
    // positional arguments by the caller.
    return A.size() > 1 && A[0] == '-' && (std::isdigit(static_cast<unsigned char>(A[1])) || A[1] == '.');
}

TCommandLine ParseCommandLine(const std::vector<std::string>& Args, size_t First)
{
    TCommandLine L;
    bool OptionsEnd = false;
    for (size_t i = First; i < Args.size(); ++i) {
        const std::string& A = Args[i];
        // A word is positional after "--", when it is empty, does not start with "-", is "-"
        // alone, or looks like a negative number.
        if (OptionsEnd || A.empty() || A[0] != '-' || A == "-" || LooksNumeric(A)) {
            L.Positional.push_back(A);
            continue;
        }
        if (A == "--") {
            OptionsEnd = true;
            continue;
        }
        std::string Name = A, Value;
        bool HasValue = false;
        // Only a word starting with "--" is split at "=": "--lang=de" becomes name "--lang" and
        // value "de", while "-h=x" keeps its whole text as the name and is reported as unknown.
        if (const size_t Eq = A.find('='); A.rfind("--", 0) == 0 && Eq != std::string::npos) {
            Name = A.substr(0, Eq);
            Value = A.substr(Eq + 1);
            HasValue = true;
        }
        // Uses the "=" value when there is one, otherwise takes the next word by advancing i, so
        // "--lang de" does not also leave "de" as a positional argument; a missing value at the
        // end sets Error.
        auto TakeValue = [&](std::optional<std::string>& Into) {
            if (!HasValue) {
                if (i + 1 >= Args.size()) {
                    L.Error = "option " + Name + " needs a value";
                    return;
                }
                Value = Args[++i];
            }
            Into = Value;
        };
        // The help option is taken with or without "=value"; a flag given a value ("--raw=1")
        // falls to the unknown-option branch.
        if (Name == "-h" || Name == "--help")
            L.Help = true;
        else if (Name == "--raw" && !HasValue)
            L.Raw = true;
        else if (Name == "--all" && !HasValue)
            L.All = true;
        else if (Name == "--postfix" && !HasValue)
            L.Postfix = true;
        else if (Name == "--no-precedence" && !HasValue)
            L.NoPrecedence = true;
        else if (Name == "--binary-percent" && !HasValue)
            L.BinaryPercent = true;
        else if (Name == "--angle")
            TakeValue(L.Angle);
        else if (Name == "--lang")
            TakeValue(L.Lang);
        else if (Name == "--decimals")
            TakeValue(L.Decimals);
        else if (Name == "--abbrev")
            TakeValue(L.Abbrev);
        else if (Name == "--measurement")
            TakeValue(L.Measurement);
        else
            L.Error = "unknown option " + A;
        // The first error stops parsing, so options after it are never read.
        if (!L.Error.empty()) return L;
    }
    return L;
}

// The value of --decimals, or -1 when it is not a whole number from 0 to 30.
int DecimalsFrom(const std::string& Text)
{
    // The whole text must be a number: "4" gives 4, while "", "4x", "+4", "-1" and "31" give -1,
    // since from_chars takes no leading plus and the range check follows.
    int D = -1;
    const auto R = std::from_chars(Text.data(), Text.data() + Text.size(), D);
    if (R.ec != std::errc() || R.ptr != Text.data() + Text.size() || D < 0 || D > 30) return -1;
    return D;
}

std::string_view TrimView(std::string_view S)
{
    while (!S.empty() && static_cast<unsigned char>(S.front()) <= ' ') S.remove_prefix(1);
    while (!S.empty() && static_cast<unsigned char>(S.back()) <= ' ') S.remove_suffix(1);
    return S;
}

// "all" in place of the To unit, as in "convert distance ft all 5".
bool IsAllUnits(std::string_view Text)
{
    // Each character of Text is lowercased and compared with the already lowercase "all", so "ALL"
    // and "All" count too.
    return Text.size() == 3 && std::equal(Text.begin(), Text.end(), "all", [](char A, char B) {
               return std::tolower(static_cast<unsigned char>(A)) == B;
           });
}

// A one-line conversion into every unit ("5 ft to all", "5 ft in all", "5 ft -> all"): the value
// and its unit before the separator, or nothing when the line asks for one unit.
std::optional<std::string_view> AllUnitsRequest(std::string_view Line)
{
    Line = TrimView(Line);
    // For "5 ft to all" the last three characters are "all", Rest is "5 ft to", and Left becomes
    // "5 ft"; "5 ft tall" ends with "all" too but has no separator before it, so it gives nullopt.
    if (Line.size() < 3 || !IsAllUnits(Line.substr(Line.size() - 3))) return std::nullopt;
    const std::string_view Rest = TrimView(Line.substr(0, Line.size() - 3));
    // The word separators carry their leading blank, so "to" must stand apart from the unit; the
    // arrows need no blank ("5 ft->all").
    for (const std::string_view Separator : {" to", " in", " into", "->", "\u2192"}) {
        // Rest must be longer than the separator, so something is left in front of it.
        if (Rest.size() <= Separator.size() || Rest.substr(Rest.size() - Separator.size()) != Separator) continue;
        const std::string_view Left = TrimView(Rest.substr(0, Rest.size() - Separator.size()));
        // An empty left side, as in "to all", matches no request.
        if (!Left.empty() && Rest.size() < Line.size()) return Left;
    }
    return std::nullopt;
}

// Writes all of Text; false with errno set when the file refused it.
bool WriteAll(int Fd, const std::string& Text)
{
    const char* P = Text.data();
    size_t Left = Text.size();
    while (Left > 0) {
        // write may take fewer bytes than asked; the loop moves on past what was written and calls
        // again for the rest.
        const ssize_t N = ::write(Fd, P, Left);
        if (N <= 0) {
            // An interrupted call is retried; a write of zero bytes is reported as ENOSPC, so the
            // caller always has an errno to report.
            if (N < 0 && errno == EINTR) continue;
            if (N == 0) errno = ENOSPC;
            return false;
        }
        P += N;
        Left -= size_t(N);
    }
    return true;
}

}  // namespace

// --- Set-up -------------------------------------------------------------------------------------

TMesurioCli::TMesurioCli()
    : FFormatter(std::make_unique<TQelFormatter>()), FCalculator(std::make_unique<TQelCalculator>())
{
    // As the desktop program's default formatter: thousands grouped, scientific outside the range.
    FFormatter->FloatSettings().SetShowThousands(true);
    FFormatter->FloatSettings().SetSciRange(true);
    // The calculator and, once made, the converter both format with this one formatter, so one
    // setting of decimals serves both.
    FCalculator->SetFormatter(FFormatter.get());
    // Nobody reads the calculator's paper tape here; writing it would cost a line on most keys.
    FCalculator->CalcEngine()->SetPaperTape(false);
    // The separators read back from the formatter build FNumbers, the normalizer EngineText uses;
    // SetLanguage leaves FNumbers alone.
    TFormatSettings Settings;
    FFormatter->GetFormatSettingsRecord(Settings);
    FNumbers.emplace(Settings.DecimalSeparator, Settings.ThousandSeparator);
}

bool TMesurioCli::EngineText(std::string_view Text, std::string_view& Out, std::string& Error)
{
    // FEngineText is handed to Normalize as the buffer for the rewritten text and is reused from
    // call to call.
    return FNumbers->Normalize(Text, FEngineText, Out, Error);
}

// The returned reference is FLineText itself, so each call replaces the text the previous call
// returned.
const QString& TMesurioCli::LineText(std::string_view Text)
{
    // ASCII is widened into the buffer of the last line, unless something still holds that one.
    if (FLineText.isDetached() &&
        std::all_of(Text.begin(), Text.end(), [](char C) { return static_cast<unsigned char>(C) < 128; })) {
        // The length is set first and each byte then widened into the UTF-16 buffer in place.
        FLineText.resize(qsizetype(Text.size()));
        std::copy(Text.begin(), Text.end(), reinterpret_cast<char16_t*>(FLineText.data()));
    } else {
        FLineText = FromUtf8(Text);
    }
    return FLineText;
}

TMesurioCli::~TMesurioCli()
{
    // The converter's link to the formatter is cleared before the members holding them are
    // destroyed.
    if (FConverter) FConverter->SetFormatter(nullptr);
}

void TMesurioCli::SetLanguage(TQelLanguage Language)
{
    FLanguage = Language;
    // A converter not built yet picks up FLanguage when Converter() creates it.
    if (FConverter) FConverter->SetLanguage(Language);
    FCalculator->SetLanguage(Language);
    // The caches hold names and error texts in the old language, so all three are emptied.
    FMeasurementCache.clear();
    FUnitCache.clear();
    FLineCache.clear();
}

TQelUnitConversion& TMesurioCli::Converter() const
{
    // Made on first use: its 37 conversion objects and their name tables are most of the start-up
    // work, and evaluating expressions never needs them.
    if (!FConverter) {
        // Built inside a const method, so the converter, resolver, notes and file name members are
        // changed here although the call is const.
        FConverter = std::make_unique<TQelUnitConversion>();
        FConverter->SetFormatter(FFormatter.get());
        if (FLanguage) FConverter->SetLanguage(*FLanguage);
        // User units are loaded once, when the converter is made, so their notes exist from the
        // first use of any unit.
        LoadUserUnits();
    }
    return *FConverter;
}

QString TMesurioCli::UserUnitsFile() const
{
    // Computed once and kept: the units file name in the settings folder under the generic
    // configuration location.
    if (FUserUnitsFile.isEmpty())
        FUserUnitsFile = QelUserUnitsFileName(
            QelSettingsFolder(QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation)));
    return FUserUnitsFile;
}

void TMesurioCli::LoadUserUnits() const
{
    TQelUserUnitsFile File(*FConverter);
    QString Reason;
    const QString Name = UserUnitsFile();
    if (!File.Load(Name, &Reason)) FUserUnitNotes += "mesurio: " + Utf8(Name) + ": " + Utf8(Reason) + "\n";
    for (const QString& P : File.Problems) FUserUnitNotes += "mesurio: " + Utf8(Name) + ": " + Utf8(P) + "\n";
    for (const TQelUserUnitProblem& P : QelApplyUserUnits(*FConverter, File.Units)) {
        const int At = QelFindUserUnit(File.Units, P.Name);
        FUserUnitNotes += "mesurio: " + Utf8(Name) + ": line " + std::to_string(At >= 0 ? File.Lines[At] : 0) +
                          ": the unit \"" + Utf8(P.Name) + "\" is left out: " + Utf8(P.Message) + "\n";
    }
}

std::string TMesurioCli::TakeUserUnitNotes()
{
    // Calling Converter() forces the load so the notes exist; exchange returns them and leaves the
    // notes empty, so a second call returns "".
    Converter();
    return std::exchange(FUserUnitNotes, std::string());
}

bool TMesurioCli::Define(const std::string& Text, const std::optional<std::string>& Abbrev,
                         const std::optional<std::string>& Measurement, std::string& Error)
{
    std::optional<TQelMeasurement> Meas;
    // A --measurement that does not resolve ends with the resolver's message before the definition
    // is read.
    if (Measurement) {
        const TResolved M = ResolveMeasurement(FromUtf8(*Measurement));
        if (M.Value < 0) {
            Error = M.Error;
            return false;
        }
        Meas = TQelMeasurement(M.Value);
    }
    TQelUserUnitDefinition Unit;
    // The abbreviation is trimmed here; Reader.Read fills the rest of Unit from the definition
    // text.
    if (Abbrev) Unit.Abbrev = FromUtf8(*Abbrev).trimmed();
    QString Why;
    const TQelUserUnitReader Reader(Converter(), Resolver());
    if (!Reader.Read(FromUtf8(Text), Unit, Why, Meas)) {
        Error = Utf8(Why);
        return false;
    }
    QString Failure;
    // The lambda edits the file's current list of units: returning false with E set makes the
    // update fail with E as its message.
    const bool Ok = QelUpdateUserUnitsFile(
        Converter(), UserUnitsFile(),
        [&](TQelUserUnitList& Units, QString& E) {
            // A name already in the list is refused, quoting its present definition and the
            // command that removes it.
            if (const int Old = QelFindUserUnit(Units, Unit.Name); Old >= 0) {
                E = QStringLiteral("the unit \"%1\" is already defined (%2); 'mesurio undefine %1' first")
                        .arg(Units[Old].Name, QelUserUnitText(Converter(), Units[Old]));
                return false;
            }
            // QelCheckUserUnit returns a problem only when the new unit clashes or is invalid;
            // otherwise the unit is appended.
            if (const auto Problem = QelCheckUserUnit(Converter(), Units, Unit)) {
                E = Problem->Message;
                return false;
            }
            Units.append(Unit);
            return true;
        },
        Failure);
    if (!Ok) Error = Utf8(Failure);
    return Ok;
}

bool TMesurioCli::Undefine(const std::string& Name, std::string& Error)
{
    QString Failure;
    const QString Wanted = FromUtf8(Name).trimmed();
    const bool Ok = QelUpdateUserUnitsFile(
        Converter(), UserUnitsFile(),
        [&](TQelUserUnitList& Units, QString& E) {
            const int At = QelFindUserUnit(Units, Wanted);
            if (At < 0) {
                E = QStringLiteral("there is no unit of your own called \"%1\"").arg(Wanted);
                return false;
            }
            QStringList Users;
            // A unit of the same measurement whose Unit field is "user:" followed by this name, in
            // any letter case, is defined by it and keeps it from being removed.
            for (const TQelUserUnitDefinition& U : Units)
                if (U.Measurement == Units[At].Measurement &&
                    U.Unit.compare(QStringLiteral("user:") + Units[At].Name, Qt::CaseInsensitive) == 0)
                    Users << QLatin1Char('"') + U.Name + QLatin1Char('"');
            if (!Users.isEmpty()) {
                E = QStringLiteral("the unit \"%1\" is kept: %2 defined by it")
                        .arg(Units[At].Name, Users.join(QStringLiteral(", ")) +
                                                 (Users.size() == 1 ? QStringLiteral(" is") : QStringLiteral(" are")));
                return false;
            }
            Units.removeAt(At);
            return true;
        },
        Failure);
    if (!Ok) Error = Utf8(Failure);
    return Ok;
}

void TMesurioCli::SetDecimalPlaces(int Decimals)
{
    // One number of decimals for both, as the desktop program's preference sets it.
    FFormatter->FloatSettings().SetDecimalPlaces(Decimals);
    // The formatter's decimals shape conversion results, the calculator's the eval display.
    FCalculator->SetDecimalPlaces(Decimals);
}

// --- Name resolution ----------------------------------------------------------------------------

const TQelUnitResolver& TMesurioCli::Resolver() const
{
    // Built from Converter(), so the first resolver use also creates the converter and loads the
    // user units.
    if (!FResolver) FResolver = std::make_unique<TQelUnitResolver>(Converter());
    return *FResolver;
}

namespace {
std::string Quoted(const QString& S) { return "\"" + Utf8(S) + "\""; }
}  // namespace

TMesurioCli::TResolved TMesurioCli::ResolveMeasurement(const QString& Text) const
{
    TResolved R;
    const TQelResolution Found = Resolver().ResolveMeasurement(Text);
    auto Name = [&](int M) { return Converter().GetMeasurementName(TQelMeasurement(M)); };
    std::vector<std::string> Names;
    // Candidate names are collected before the switch because both the ambiguous and the unknown
    // message list them.
    for (int M : Found.Candidates) Names.push_back(Quoted(Name(M)));
    switch (Found.Status) {
        case TQelResolveStatus::rsFound:
            // Only a found measurement sets Value; every other status leaves it below zero with
            // Error set, which callers test.
            R.Value = Found.Index;
            break;
        case TQelResolveStatus::rsOutOfRange:
            R.Error = "there is no measurement number " + Utf8(Text.trimmed()) + " (they are numbered 0 to 36)";
            break;
        case TQelResolveStatus::rsAmbiguous:
            R.Error = "measurement \"" + Utf8(Text) + "\" is ambiguous: it could be " + JoinList(Names);
            break;
        case TQelResolveStatus::rsUnknown:
            R.Error = "unknown measurement \"" + Utf8(Text) + "\"; closest: " + JoinList(Names) +
                      " (see 'mesurio measurements')";
            break;
    }
    return R;
}

TMesurioCli::TResolved TMesurioCli::ResolveUnit(int Measurement, const QString& Text)
{
    TResolved R;
    const auto Meas = TQelMeasurement(Measurement);
    const TQelTableConversion* Obj = Converter().ConversionClass(Meas);
    // Count only feeds the out-of-range message, whose highest unit number is Count - 1.
    const int Count = Obj->GetNoUnits();
    const std::string MeasName = Utf8(Converter().GetMeasurementName(Meas));
    const TQelResolution Found = Resolver().ResolveUnit(Meas, Text);
    switch (Found.Status) {
        case TQelResolveStatus::rsOutOfRange:
            R.Error = "there is no unit number " + Utf8(Text.trimmed()) + " in " + MeasName +
                      " (they are numbered 0 to " + std::to_string(Count - 1) + ")";
            return R;
        case TQelResolveStatus::rsFound:
            break;
        // Ambiguous and unknown units both get the "closest:" list; a candidate with an
        // abbreviation reads as "\"Feet\" (ft)".
        default: {
            std::vector<std::string> Names;
            for (int U : Found.Candidates) {
                std::string N = Quoted(Obj->UnitName(U));
                if (!Obj->UnitAbbrev(U).isEmpty()) N += " (" + Utf8(Obj->UnitAbbrev(U)) + ")";
                Names.push_back(N);
            }
            R.Error = "unknown unit \"" + Utf8(Text) + "\" in " + MeasName + "; closest: " + JoinList(Names) +
                      " (see 'mesurio units " + std::to_string(Measurement) + "')";
            return R;
        }
    }
    R.Value = Found.Index;
    // A found unit with several candidates, such as an abbreviation several units share, still
    // resolves, but Note names the others; the note ends in a newline and goes to standard error
    // through the caller.
    if (Found.Candidates.size() > 1) {
        std::vector<std::string> Others;
        for (int U : Found.Candidates)
            if (U != R.Value) Others.push_back(Utf8(Obj->UnitName(U)) + " (" + std::to_string(U) + ")");
        R.Note = std::string("mesurio: ") + (Found.Kind == TQelMatchKind::mkAbbreviation ? "abbreviation" : "name") +
                 " \"" + Utf8(Text) + "\" in " + MeasName + " means " + Utf8(Obj->UnitName(R.Value)) + " (" +
                 std::to_string(R.Value) + "); it is shared by " + JoinList(Others) + "\n";
    }
    return R;
}

// --- Converting ---------------------------------------------------------------------------------

bool TMesurioCli::ReadFrom(int Measurement, int From, std::string_view ValueText, double& Value, std::string& Error)
{
    const auto Meas = TQelMeasurement(Measurement);
    std::string_view Readable;
    // The value text is normalized first; composite units are then read from the trimmed
    // normalized text, while ValueText is kept for the error messages.
    if (!EngineText(ValueText, Readable, Error)) return false;
    if (Converter().IsComposite(Meas, From))
        return ReadComposite(Meas, From, TrimView(Readable), ValueText, Value, Error);
    return ReadValue(Readable, ValueText, Value, Error);
}

bool TMesurioCli::Convert(int Measurement, int From, int To, std::string_view ValueText, bool Raw, std::string& Result,
                          std::string& Error)
{
    double Value = 0;
    if (!ReadFrom(Measurement, From, ValueText, Value, Error)) return false;
    return ConvertValue(Measurement, From, To, Value, Raw, Result, Error);
}

bool TMesurioCli::ConvertValue(int Measurement, int From, int To, double Value, bool Raw, std::string& Result,
                               std::string& Error)
{
    const auto Meas = TQelMeasurement(Measurement);
    double Out = 0;
    // Only the engine's own exceptions are caught and turned into a message; any other exception
    // leaves this method.
    try {
        Out = Converter().DoConversion(Meas, From, To, Value);
    } catch (const EQelException& E) {
        // The engine's own message ("Division by Zero"), in the chosen language.
        Error = Utf8(E.Message());
        return false;
    }
    // An infinite or NaN result is refused before it reaches the formatter.
    if (!std::isfinite(Out)) {
        Error = "the result is too large to show";
        return false;
    }
    return FormatResult(Measurement, To, Out, Raw, Result, Error);
}

int TMesurioCli::ConvertToAll(int Measurement, int From, double Value, bool Raw, std::string& Output)
{
    const auto Meas = TQelMeasurement(Measurement);
    int Failures = 0;
    std::string Result, Error;
    // Passing true lists the same units as 'mesurio units --all', in the same order; each unit
    // writes one line, and a failing unit writes its error line and the loop goes on.
    for (const TQelListItem& Unit : Converter().GetUnitList(Meas, true)) {
        Output += Utf8(Unit.Text) + "\t";
        if (ConvertValue(Measurement, From, Unit.Index, Value, Raw, Result, Error)) {
            Output += Result + "\n";
        } else {
            Output += "error: " + Error + "\n";
            ++Failures;
        }
    }
    return Failures;
}

bool TMesurioCli::ConvertToAll(std::string_view Left, bool Raw, std::string& Result, std::string& Error,
                               std::string& Notes)
{
    // The value and its unit are read as the one-line reader reads them, with a unit of the
    // From unit's measurement in place of "all"; the value is then written in every unit.
    const int Measurement = FromMeasurement(Left);
    if (Measurement < 0) {
        Error = "no unit of any measurement ends \"" + std::string(TrimView(Left)) + "\"";
        return false;
    }
    const QString Some = Converter().ConversionClass(TQelMeasurement(Measurement))->UnitName(0);
    const TQelQueryReader Reader(Converter(), Resolver(), *FCalculator);
    const TQelConversionQuery Query = Reader.Read(FromUtf8(Left) + QStringLiteral(" to ") + Some);
    for (const QString& Note : Query.Notes) Notes += "mesurio: " + Utf8(Note) + "\n";
    if (!Query.Ok) {
        Error = Utf8(Query.Error);
        return false;
    }
    std::string Lines;
    // ConvertToAll returns the number of failing units, so any failure makes Ok false while every
    // line, error lines included, is kept in Result.
    const bool Ok = ConvertToAll(Query.Measurement, Query.From, Query.Value, Raw, Lines) == 0;
    // The answer is printed with a line end of its own.
    if (!Lines.empty()) Lines.pop_back();
    Result = Lines;
    if (!Ok) Error = "some units cannot show the value";
    return Ok;
}

bool TMesurioCli::Convert(std::string_view Line, bool Raw, std::string& Result, std::string& Error, std::string& Notes)
{
    // An "all" request is handled first; any other line goes to the query reader unchanged.
    if (const auto Left = AllUnitsRequest(Line)) return ConvertToAll(*Left, Raw, Result, Error, Notes);
    // The reader takes the line's numbers as every one-line reader does.
    const TQelQueryReader Reader(Converter(), Resolver(), *FCalculator);
    const TQelConversionQuery Query = Reader.Read(FromUtf8(Line));
    for (const QString& Note : Query.Notes) Notes += "mesurio: " + Utf8(Note) + "\n";
    if (!Query.Ok) {
        Error = Utf8(Query.Error);
        return false;
    }
    // The result is formatted as for 'convert', so a composite To unit gets its composite text.
    return FormatResult(Query.Measurement, Query.To, Query.Result, Raw, Result, Error);
}

bool TMesurioCli::AnswerLine(std::string_view Line, std::string& Answer, std::string& Error, std::string& Notes)
{
    // Lines the reader takes for conversions are converted, all others evaluated as expressions,
    // both with the display formatting.
    if (TQelQueryReader::LooksLikeConversion(FromUtf8(Line))) return Convert(Line, false, Answer, Error, Notes);
    return Evaluate(Line, false, Answer, Error);
}

std::vector<std::string> TMesurioCli::UnitWords(int Measurement)
{
    std::vector<std::string> Words;
    // A negative Measurement gathers the words of every measurement; a measurement without a
    // conversion object is skipped, and empty names or abbreviations are not added.
    for (int M = 0; M < QelMeasurementCount; ++M) {
        if (Measurement >= 0 && M != Measurement) continue;
        const TQelTableConversion* Obj = Converter().ConversionClass(TQelMeasurement(M));
        if (!Obj) continue;
        for (int U = 0; U < Obj->GetNoUnits(); ++U)
            for (const QString& W : {Obj->UnitName(U), Obj->UnitAbbrev(U)})
                if (!W.isEmpty()) Words.push_back(Utf8(W));
    }
    std::sort(Words.begin(), Words.end());
    // Sorting first lets unique remove every duplicate, such as an abbreviation shared by several
    // measurements.
    Words.erase(std::unique(Words.begin(), Words.end()), Words.end());
    return Words;
}

int TMesurioCli::FromMeasurement(std::string_view ValueAndUnit)
{
    const QString Left = FromUtf8(ValueAndUnit).trimmed();
    // Where the value may end and the unit begin, as a typed conversion is read: after a blank, or
    // where a letter or sign follows a digit ("5ft"); the longest unit first.
    for (qsizetype P = 1; P < Left.size(); ++P) {
        const QChar Before = Left.at(P - 1), At = Left.at(P);
        // A blank or a digit never starts a unit.
        if (At.isSpace() || At.isDigit()) continue;
        if (!Before.isSpace() && !Before.isDigit() && Before != QLatin1Char(')')) continue;
        const auto Matches = Resolver().ResolveUnitAnywhere(Left.mid(P).trimmed());
        // The first measurement of the first match decides; no match at any start returns -1.
        if (!Matches.empty()) return Matches.front().Measurement;
    }
    return -1;
}

bool TMesurioCli::FormatResult(int Measurement, int To, double Out, bool Raw, std::string& Result, std::string& Error)
{
    const auto Meas = TQelMeasurement(Measurement);
    if (Raw) {
        char Buf[40];
        // FormatG17 writes into the buffer and returns the length of the text, which Result then
        // copies.
        Result.assign(Buf, FormatG17(Buf, Out));
        return true;
    }
    QString Text;
    if (Converter().IsComposite(Meas, To)) {
        if (!Converter().CompositeValueToStr(Meas, To, Out, Text)) {
            Error = "values in " + Utf8(Converter().ConversionClass(Meas)->UnitName(To)) +
                    " cannot be written by this version of mesurio";
            return false;
        }
    } else {
        // Non-composite units use the formatter's settings: decimals, thousands grouping and the
        // scientific range.
        Text = FFormatter->DoubleToStr(Out);
    }
    Result = Utf8(Text);
    return true;
}

bool TMesurioCli::ReadComposite(TQelMeasurement Measurement, int Unit, std::string_view Text, std::string_view Typed,
                                double& Value, std::string& Error)
{
    const TQelTableConversion* Obj = Converter().ConversionClass(Measurement);
    const QString Name = Obj->UnitName(Unit);
    const std::string Cannot = "cannot read \"" + std::string(Typed) + "\" as " + Utf8(Name);
    const QString T = FromUtf8(Text);
    // A text without any digit is refused at once.
    if (!std::any_of(T.begin(), T.end(), [](QChar C) { return C.isDigit(); })) {
        Error = Cannot;
        return false;
    }
    // The engine's reader passes over what it does not know ("5' abc" is 5 feet): here every word
    // must be one of the parts' names or abbreviations, else the value would silently lose a part.
    QStringList Words = Name.split(QStringLiteral(" / ")) + Obj->UnitAbbrev(Unit).split(QStringLiteral(" / "));
    // The English words the engine's readers also take for the parts (a time's "hrs", an angle's "deg").
    Words << Obj->CompositeWords();
    // Marks the composite text may hold: blank, tab, signs, slash, point, comma, apostrophe,
    // quote, degree sign, primes, curly quotes and the fraction slash.
    const QStringView Marks = u" \t+-/.,'\"\u00B0\u2032\u2033\u2019\u201D\u2044";
    for (qsizetype i = 0; i < T.size();) {
        const QChar C = T.at(i);
        const bool Fraction = C.decompositionTag() == QChar::Fraction;  // ¼ ½ ¾ ...
        // Digits, vulgar fractions, marks and blanks, the narrow no-break space included, are
        // passed over one character at a time.
        if (C.isDigit() || Fraction || Marks.contains(C) || (C.isSpace() || C == QChar(0x202F))) {
            ++i;
            continue;
        }
        qsizetype End = i;
        while (End < T.size() && T.at(End).isLetter()) ++End;
        // A character that is neither allowed nor a letter ends the reading with its own message.
        if (End == i) {
            Error = Cannot + ": \"" + Utf8(QString(C)) + "\" has no place in it";
            return false;
        }
        const QString Word = T.mid(i, End - i);
        // An "e" or "E" straight after a digit is taken as an exponent ("1e3"); any other word
        // must be one of the parts, so "5' 6\"" passes while "5' abc" fails on "abc".
        const bool Exponent =
            (Word == QLatin1String("e") || Word == QLatin1String("E")) && i > 0 && T.at(i - 1).isDigit();
        const bool Known = std::any_of(Words.begin(), Words.end(),
                                       [&](const QString& W) { return W.compare(Word, Qt::CaseInsensitive) == 0; });
        if (!Exponent && !Known) {
            Error = Cannot + ": \"" + Utf8(Word) + "\" is neither a number nor one of its parts (" +
                    Utf8(Obj->UnitAbbrev(Unit)) + ")";
            return false;
        }
        i = End;
    }
    QString Refused;
    if (!Converter().CompositeStrToValue(Measurement, Unit, T, Value, Refused)) {
        // An empty refusal means the engine cannot read this unit at all; otherwise the engine's
        // reason is added.
        Error = Refused.isEmpty() ? "values in " + Utf8(Name) + " cannot be read by this version of mesurio"
                                  : Cannot + ": " + Utf8(Refused);
        return false;
    }
    return true;
}

bool TMesurioCli::ReadValue(std::string_view Text, std::string_view Typed, double& Value, std::string& Error)
{
    const std::string_view Trimmed = TrimView(Text);
    QString Why;
    bool Read;
    // Most values are short plain ASCII: read them without making a string of them.
    char16_t Plain[64];
    // ASCII text of up to 64 characters is widened byte by byte into the stack buffer; longer or
    // non-ASCII text is decoded into a QString.
    if (Trimmed.size() <= std::size(Plain) &&
        std::all_of(Trimmed.begin(), Trimmed.end(), [](char C) { return static_cast<unsigned char>(C) < 128; })) {
        std::copy(Trimmed.begin(), Trimmed.end(), Plain);
        Read = QelReadValue(*FCalculator, QStringView(Plain, qsizetype(Trimmed.size())), Value, Why);
    } else {
        Read = QelReadValue(*FCalculator, FromUtf8(Trimmed), Value, Why);
    }
    if (Read) return true;
    // The message quotes the text as typed, not the normalized one.
    Error = "cannot read \"" + std::string(Typed) + "\" as a number";
    if (!Why.isEmpty()) Error += ": " + Utf8(Why);
    return false;
}

bool TMesurioCli::Evaluate(std::string_view Expression, bool Raw, std::string& Result, std::string& Error)
{
    std::string_view Readable;
    if (!EngineText(Expression, Readable, Error)) return false;
    // Success is judged by the engine's LastError, not by the returned value.
    const Extended V = FCalculator->EvaluateStr(LineText(Readable));
    const QString& Message = FCalculator->CalcEngine()->LastError();
    if (!Message.isEmpty()) {
        Error = Utf8(Message);
        return false;
    }
    if (!Raw) {
        Result = Utf8(FCalculator->ValueDisplayed());
        return true;
    }
    // The Extended result is narrowed to double for "%.17g"; a value past the double range becomes
    // infinite and is refused.
    const double D = double(V);
    if (!std::isfinite(D)) {
        Error = "the result is too large to show as a double";
        return false;
    }
    char Buf[40];
    Result.assign(Buf, FormatG17(Buf, D));
    return true;
}

int TMesurioCli::EvalLines(std::string_view Lines, bool Raw, std::string& Output)
{
    int Failures = 0;
    std::string Result, Error;
    while (!Lines.empty()) {
        const size_t End = Lines.find('\n');
        // Each line yields exactly one output line: the result or "error: ..." with a trailing
        // carriage return dropped; an empty line is still evaluated, and "1\n" gives one line
        // because nothing follows its newline.
        std::string_view Line = Lines.substr(0, End);
        if (!Line.empty() && Line.back() == '\r') Line.remove_suffix(1);
        if (Evaluate(Line, Raw, Result, Error)) {
            Output += Result;
        } else {
            Output += "error: ";
            Output += Error;
            ++Failures;
        }
        Output += '\n';
        if (End == std::string_view::npos) break;
        Lines.remove_prefix(End + 1);
    }
    return Failures;
}

void TMesurioCli::ConvertLine(std::string_view Line, bool Raw, std::string& Output, std::string& Notes, int& Failures)
{
    auto Fail = [&](const std::string& Message) {
        Output += "error: ";
        // The message may quote a field: a carriage return in it would break the one output line
        // a line gets, so it is shown as a blank.
        for (char C : Message) Output += C == '\r' ? ' ' : C;
        Output += '\n';
        ++Failures;
    };
    if (!Line.empty() && Line.back() == '\r') Line.remove_suffix(1);
    std::string_view Fields[4];
    size_t N = 0;
    // The line is split at tabs: "a\tb\tc" gives N = 3, and a fifth field sets N to 5, so the
    // count check below rejects both.
    for (size_t Start = 0;;) {
        const size_t Tab = Line.find('\t', Start);
        // The check comes before storing, so Fields is never written past its fourth element.
        if (N == 4) {
            ++N;  // too many
            break;
        }
        Fields[N++] = Line.substr(Start, Tab == std::string_view::npos ? std::string_view::npos : Tab - Start);
        if (Tab == std::string_view::npos) break;
        Start = Tab + 1;
    }
    if (N != 4) {
        Fail("expected 4 fields separated by tabs (measurement, from, to, value), found " +
             (N > 4 ? std::string("more") : std::to_string(N)));
        return;
    }

    // The key is the line up to the value, such as "distance\tkm\tmi\t", so every line with the
    // same first three fields reuses one resolution, a failed one included.
    const std::string_view Names = Line.substr(0, size_t(Fields[3].data() - Line.data()));
    auto LIt = FLineCache.find(Names);
    if (LIt == FLineCache.end()) LIt = FLineCache.emplace(std::string(Names), ResolveLine(Fields, Notes)).first;
    const TLineUnits& U = LIt->second;
    // A cached failure repeats its message without resolving again.
    if (U.Measurement < 0) return Fail(U.Error);

    std::string Error;
    // FResult is a member reused as the result buffer from line to line.
    if (!Convert(U.Measurement, U.From, U.To, Fields[3], Raw, FResult, Error)) return Fail(Error);
    Output += FResult;
    Output += '\n';
}

TMesurioCli::TLineUnits TMesurioCli::ResolveLine(const std::string_view (&Fields)[4], std::string& Notes)
{
    TLineUnits Line;
    std::string MeasKey(Fields[0]);
    auto MIt = FMeasurementCache.find(MeasKey);
    // Measurements are cached by their text as typed.
    if (MIt == FMeasurementCache.end())
        MIt = FMeasurementCache.emplace(MeasKey, ResolveMeasurement(FromUtf8(Fields[0]))).first;
    const TResolved& M = MIt->second;
    if (M.Value < 0) {
        Line.Error = M.Error;
        return Line;
    }

    int Units[2];
    for (int k = 0; k < 2; ++k) {
        // Unit keys join the measurement number and the text, "1\tft", so one text in two
        // measurements is resolved for each.
        std::string UnitKey = std::to_string(M.Value);
        UnitKey += '\t';
        UnitKey += Fields[1 + k];
        auto UIt = FUnitCache.find(UnitKey);
        if (UIt == FUnitCache.end()) {
            UIt = FUnitCache.emplace(UnitKey, ResolveUnit(M.Value, FromUtf8(Fields[1 + k]))).first;
            // The note is added only when a text is first resolved, so a shared abbreviation is
            // named once per distinct text, not once per line.
            Notes += UIt->second.Note;  // once per distinct text
        }
        // The first unit that fails ends the resolution with its message.
        if (UIt->second.Value < 0) {
            Line.Error = UIt->second.Error;
            return Line;
        }
        Units[k] = UIt->second.Value;
    }
    Line.Measurement = M.Value;
    Line.From = Units[0];
    Line.To = Units[1];
    return Line;
}

int TMesurioCli::BatchLines(std::string_view Lines, bool Raw, std::string& Output, std::string& Notes)
{
    int Failures = 0;
    while (!Lines.empty()) {
        const size_t End = Lines.find('\n');
        // Each line is converted, the last one even without a newline; text ending in a newline
        // leaves nothing more to read.
        ConvertLine(Lines.substr(0, End), Raw, Output, Notes, Failures);
        if (End == std::string_view::npos) break;
        Lines.remove_prefix(End + 1);
    }
    return Failures;
}

// --- The command line ---------------------------------------------------------------------------

int TMesurioCli::Run(const std::vector<std::string>& Args, std::FILE* In, std::FILE* Out, std::FILE* Err)
{
    // Reset for each run; Write keeps only the first errno, so the failure is said once.
    FWriteError = 0;
    const int Status = RunCommand(Args, In, Out, Err);
    // Output that did not arrive (a full disk, a closed standard output) is a failure, said once.
    if (FWriteError == 0 && std::fflush(Out) != 0) FWriteError = errno;
    if (FWriteError == 0) return Status;
    WriteAll(fileno(Err), std::string("mesurio: write error: ") + std::strerror(FWriteError) + "\n");
    // A write failure overrides whatever status the command returned.
    return ExitFailed;
}

void TMesurioCli::Write(int Fd, const std::string& Text)
{
    // After the first failure further output is not attempted.
    if (FWriteError == 0 && !WriteAll(Fd, Text)) FWriteError = errno;
}

// What one run of a command has: its parsed line, its streams, and the text gathered for them.
struct TMesurioCli::TRun {
    // A reference: the run must not outlive the parsed line, which RunCommand keeps in the same
    // scope.
    const TCommandLine& L;
    std::FILE* In;
    std::FILE* Out;
    std::FILE* Err;
    std::string Output, Errors;
    TMesurioCli& Cli;

    int Finish(int Status)
    {
        // The streams are flushed before the gathered text is written on their descriptors, so
        // anything already printed through the streams stays in front of it.
        std::fflush(Out);
        std::fflush(Err);
        // Output goes through Write, so its failure is recorded; Errors go through WriteAll and a
        // failure there is not recorded. Output is not cleared, so a second Finish writes it
        // again.
        Cli.Write(fileno(Out), Output);
        WriteAll(fileno(Err), Errors);
        return Status;
    }
    // One line that says what is wrong, as GNU commands do; the help is a command away.
    int Usage(const std::string& Message)
    {
        // Usage errors end with status ExitUsage.
        Errors += "mesurio: " + Message + "\nTry 'mesurio --help' for more information.\n";
        return Finish(ExitUsage);
    }
    // Defaults to ExitFailed; define and undefine pass ExitUsage instead.
    int Failed(const std::string& Message, int Status = ExitFailed)
    {
        Errors += "mesurio: " + Message + "\n";
        return Finish(Status);
    }
    int Answer(const std::string& Result)
    {
        // The newline is added here, so results carry none of their own.
        Output += Result + "\n";
        return Finish(ExitOk);
    }
};

namespace {

// The options every command may take that change the converter or the calculator before it runs;
// an empty text when they are all right, else the usage error.
std::string AngleError(const TCommandLine& L, TQelCalculator& Calculator)
{
    // Without --angle nothing changes; the names compare exactly, so "deg" works and "Deg" is
    // refused.
    if (!L.Angle) return {};
    static const struct {
        const char* Name;
        TQelAngleMode Mode;
    } Angles[] = {{"rad", amRadians}, {"deg", amDegrees}, {"grad", amGradiants}};
    const auto* A =
        std::find_if(std::begin(Angles), std::end(Angles), [&](const auto& E) { return *L.Angle == E.Name; });
    if (A == std::end(Angles)) return "--angle takes rad, deg or grad, not \"" + *L.Angle + "\"";
    // The mode is set here on success, so checking the option also applies it.
    Calculator.CalcEngine()->SetAngleMode(A->Mode);
    return {};
}

}  // namespace

std::string TMesurioCli::ApplyOptions(const TCommandLine& L)
{
    // Applied in order: language, decimals, angle, then the calculator flags; an error returns at
    // once and leaves earlier options applied.
    if (L.Lang) {
        const auto Language = LanguageFromCode(*L.Lang);
        if (!Language) return "unknown language \"" + *L.Lang + "\"";
        SetLanguage(*Language);
    }
    if (L.Decimals) {
        const int D = DecimalsFrom(*L.Decimals);
        if (D < 0) return "--decimals takes a whole number from 0 to 30, not \"" + *L.Decimals + "\"";
        SetDecimalPlaces(D);
    }
    if (std::string Error = AngleError(L, *FCalculator); !Error.empty()) return Error;
    if (L.Postfix) FCalculator->SetPrefixFunctions(false);
    if (L.NoPrecedence) FCalculator->SetPrecedence(false);
    if (L.BinaryPercent) FCalculator->SetBinaryPercent(true);
    return {};
}

// --- One handler per command, beside the table that names them -----------------------------------

struct TMesurioCli::TCommand {
    const char* Name;
    // The exact number of positional arguments, unless ArgumentOptional also allows none.
    size_t Arguments;
    const char* Help;
    // Whether --raw, --decimals and --all are accepted by the command.
    bool Raw, Decimals, All;
    bool Calc = false;  // the calculator's options apply
    bool ArgumentOptional = false;
    int (TMesurioCli::*Handler)(TRun&) = nullptr;
};

const TMesurioCli::TCommand* TMesurioCli::FindCommand(std::string_view Name)
{
    // Fields in order: name, arguments, help, raw, decimals, all, calc, optional argument,
    // handler; only eval takes the calculator's options and may have no argument.
    static const TCommand Commands[] = {
        {"measurements", 0, MeasurementsHelp, false, false, false, false, false, &TMesurioCli::RunMeasurements},
        {"units", 1, UnitsHelp, false, false, true, false, false, &TMesurioCli::RunUnits},
        {"convert", 4, ConvertHelp, true, true, false, false, false, &TMesurioCli::RunConvert},
        {"batch", 0, BatchHelp, true, true, false, false, false, &TMesurioCli::RunBatch},
        {"eval", 1, EvalHelp, true, true, false, true, true, &TMesurioCli::RunEval},
        {"find", 1, FindHelp, false, false, false, false, false, &TMesurioCli::RunFind},
        {"define", 1, DefineHelp, false, false, false, false, false, &TMesurioCli::RunDefine},
        {"undefine", 1, UndefineHelp, false, false, false, false, false, &TMesurioCli::RunUndefine},
    };
    for (const TCommand& E : Commands)
        if (Name == E.Name) return &E;
    return nullptr;
}

int TMesurioCli::RunMeasurements(TRun& R)
{
    for (const TQelListItem& Item : Converter().GetMeasurementList())
        R.Output += std::to_string(Item.Index) + "\t" + Utf8(Item.Text) + "\n";
    return R.Finish(ExitOk);
}

int TMesurioCli::RunFind(TRun& R)
{
    // Positional[0] exists because RunCommand has checked the argument count; no hit ends with
    // ExitFailed.
    const QList<TQelUnitHit> Hits = Resolver().Search(FromUtf8(R.L.Positional[0]));
    if (Hits.isEmpty()) return R.Failed("no unit of any measurement matches \"" + R.L.Positional[0] + "\"");
    for (const TQelUnitHit& H : Hits)
        R.Output += Utf8(H.MeasurementName) + "\t" + Utf8(H.Name) + "\t" + Utf8(H.Abbrev) + "\n";
    return R.Finish(ExitOk);
}

int TMesurioCli::RunUnits(TRun& R)
{
    const TResolved M = ResolveMeasurement(FromUtf8(R.L.Positional[0]));
    if (M.Value < 0) return R.Failed(M.Error);
    const auto Meas = TQelMeasurement(M.Value);
    const TQelUnitList Names = Converter().GetUnitList(Meas, R.L.All);
    // Each line pairs the name with the abbreviation at the same position, so an empty
    // abbreviation leaves the third field empty.
    const TQelUnitList Abbrevs = Converter().GetAbbrevList(Meas, R.L.All, false);
    const TQelTableConversion* Obj = Converter().ConversionClass(Meas);
    for (qsizetype i = 0; i < Names.size(); ++i) {
        R.Output += std::to_string(Names[i].Index) + "\t" + Utf8(Names[i].Text) + "\t" + Utf8(Abbrevs[i].Text);
        // A unit of the user's own gets a fourth field with its definition.
        if (Obj->IsUserUnit(Names[i].Index)) R.Output += "\tuser: " + Utf8(Obj->UserUnit(Names[i].Index).Definition);
        R.Output += "\n";
    }
    return R.Finish(ExitOk);
}

int TMesurioCli::RunDefine(TRun& R)
{
    std::string Error;
    // Definition errors end with status 2, as the define help states.
    if (!Define(R.L.Positional[0], R.L.Abbrev, R.L.Measurement, Error)) return R.Failed(Error, ExitUsage);
    return R.Finish(ExitOk);
}

int TMesurioCli::RunUndefine(TRun& R)
{
    std::string Error;
    if (!Undefine(R.L.Positional[0], Error)) return R.Failed(Error, ExitUsage);
    return R.Finish(ExitOk);
}

int TMesurioCli::RunConvert(TRun& R)
{
    const TResolved M = ResolveMeasurement(FromUtf8(R.L.Positional[0]));
    if (M.Value < 0) return R.Failed(M.Error);
    // With "all" as the To unit only the From unit is resolved, so the loop runs once.
    const bool ToAll = IsAllUnits(R.L.Positional[2]);
    int Units[2];
    for (int k = 0; k < (ToAll ? 1 : 2); ++k) {
        const TResolved U = ResolveUnit(M.Value, FromUtf8(R.L.Positional[size_t(1 + k)]));
        // Notes about shared abbreviations go to standard error before any failure message.
        R.Errors += U.Note;
        if (U.Value < 0) return R.Failed(U.Error);
        Units[k] = U.Value;
    }
    std::string Result, Error;
    if (ToAll) {
        double Value = 0;
        if (!ReadFrom(M.Value, Units[0], R.L.Positional[3], Value, Error)) return R.Failed(Error);
        // Every unit's line is written; any failing unit makes the status ExitFailed.
        return R.Finish(ConvertToAll(M.Value, Units[0], Value, R.L.Raw, R.Output) > 0 ? ExitFailed : ExitOk);
    }
    if (!Convert(M.Value, Units[0], Units[1], R.L.Positional[3], R.L.Raw, Result, Error)) return R.Failed(Error);
    return R.Answer(Result);
}

// Feeds standard input to Lines as its complete lines arrive, so a script can talk to the command
// line by line; a last line without its newline is answered at the end. Returns the failures.
int TMesurioCli::StreamLines(TRun& R, const std::function<int(std::string_view, std::string&, std::string&)>& Lines)
{
    int Failures = 0;
    std::string Pending;
    // Reads in 64 KiB blocks; everything up to the last newline read so far is answered and the
    // rest kept in Pending, so "1/3\n2^" answers "1/3\n" and keeps "2^".
    std::vector<char> Buffer(1 << 16);
    const int InFd = fileno(R.In), OutFd = fileno(R.Out), ErrFd = fileno(R.Err);
    auto Answer = [&](std::string_view Complete) {
        // Cleared for each block, so each answer writes only its own text, its errors before its
        // results.
        R.Output.clear();
        R.Errors.clear();
        Failures += Lines(Complete, R.Output, R.Errors);
        WriteAll(ErrFd, R.Errors);
        Write(OutFd, R.Output);
    };
    for (;;) {
        const ssize_t N = ::read(InFd, Buffer.data(), Buffer.size());
        if (N < 0 && errno == EINTR) continue;
        // End of input or a read error ends the loop; an interrupted read is retried.
        if (N <= 0) break;
        Pending.append(Buffer.data(), size_t(N));
        const size_t LastNewline = Pending.rfind('\n');
        if (LastNewline == std::string::npos) continue;
        Answer(std::string_view(Pending).substr(0, LastNewline + 1));
        Pending.erase(0, LastNewline + 1);
        // A failed write stops the reading; the -1 returned is non-zero, and Run then reports the
        // write error in place of the status.
        if (FWriteError != 0) return -1;
    }
    // A last line without its newline is answered once input has ended.
    if (!Pending.empty()) Answer(Pending);
    return Failures;
}

int TMesurioCli::RunEval(TRun& R)
{
    if (!R.L.Positional.empty()) {
        // A blank expression is refused before the calculator sees it.
        if (TrimView(R.L.Positional[0]).empty()) return R.Failed("the expression is empty");
        std::string Result, Error;
        if (!Evaluate(R.L.Positional[0], R.L.Raw, Result, Error)) return R.Failed(Error);
        return R.Answer(Result);
    }
    // One expression a line, answered as the lines arrive.
    const int Failures = StreamLines(R, [&](std::string_view Lines, std::string& Output, std::string&) {
        // Evaluation writes no notes, so the third parameter goes unused.
        return EvalLines(Lines, R.L.Raw, Output);
    });
    return Failures != 0 ? ExitFailed : ExitOk;
}

int TMesurioCli::RunBatch(TRun& R)
{
    // Writes the user unit notes RunCommand gathered before any line is read; this status is
    // ignored.
    R.Finish(ExitOk);
    const int Failures = StreamLines(R, [&](std::string_view Lines, std::string& Output, std::string& Notes) {
        return BatchLines(Lines, R.L.Raw, Output, Notes);
    });
    return Failures != 0 ? ExitFailed : ExitOk;
}

// A conversion typed as one line ("5 ft to m", or its words as arguments).
int TMesurioCli::RunQuery(TRun& R, const std::string& Line)
{
    const TCommandLine& Q = R.L;
    if (Q.Help) {
        R.Output += QueryHelp;
        return R.Finish(ExitOk);
    }
    // A one-line conversion takes only --decimals, --raw and --lang; every other option is a usage
    // error.
    if (Q.All || Q.Angle || Q.Postfix || Q.NoPrecedence || Q.BinaryPercent || Q.Abbrev || Q.Measurement)
        return R.Usage("an option given does not apply to a conversion");
    // Options come before the notes, so a converter created by TakeUserUnitNotes already gets the
    // chosen language.
    if (std::string Error = ApplyOptions(Q); !Error.empty()) return R.Usage(Error);
    R.Errors += TakeUserUnitNotes();
    std::string Result, Error;
    if (!Convert(Line, Q.Raw, Result, Error, R.Errors)) return R.Failed(Error);
    return R.Answer(Result);
}

int TMesurioCli::RunCommand(const std::vector<std::string>& Args, std::FILE* In, std::FILE* Out, std::FILE* Err)
{
    const TCommandLine None;
    // Bare carries an empty command line for the answers given before any parsing.
    TRun Bare{None, In, Out, Err, {}, {}, *this};
    if (Args.empty()) return Bare.Usage("no command given");
    const std::string& Command = Args[0];
    if (Command == "-h" || Command == "--help" || Command == "help") {
        Bare.Output += HelpText;
        return Bare.Finish(ExitOk);
    }
    if (Command == "--version") {
        Bare.Output += "mesurio " MESURIO_VERSION "\n";
        return Bare.Finish(ExitOk);
    }

    const TCommand* C = FindCommand(Command);
    if (!C) {
        // An unknown first word makes all arguments a possible conversion: the positional words
        // are joined by single blanks, so mesurio 30 mpg in L/100km reads "30 mpg in L/100km"; a
        // parse error or a line that looks like no conversion is an unknown command.
        const TCommandLine Q = ParseCommandLine(Args, 0);
        std::string Line;
        for (const std::string& P : Q.Positional) Line += (Line.empty() ? "" : " ") + P;
        if (!Q.Error.empty() || !TQelQueryReader::LooksLikeConversion(FromUtf8(Line)))
            return Bare.Usage("unknown command \"" + Command + "\"");
        TRun R{Q, In, Out, Err, {}, {}, *this};
        return RunQuery(R, Line);
    }

    const TCommandLine L = ParseCommandLine(Args, 1);
    TRun R{L, In, Out, Err, {}, {}, *this};
    if (!L.Error.empty()) return R.Usage(L.Error);
    if (L.Help) {
        R.Output += C->Help;
        return R.Finish(ExitOk);
    }
    // Each option must be accepted by the command's flags; --abbrev and --measurement belong only
    // to define.
    if ((L.Raw && !C->Raw) || (L.Decimals && !C->Decimals) || (L.All && !C->All) ||
        ((L.Abbrev || L.Measurement) && C->Handler != &TMesurioCli::RunDefine) ||
        ((L.Angle || L.Postfix || L.NoPrecedence || L.BinaryPercent) && !C->Calc))
        return R.Usage(std::string("an option given does not apply to '") + C->Name + "'");
    // The count must match exactly, except that eval may be given no argument.
    if (L.Positional.size() != C->Arguments && !(C->ArgumentOptional && L.Positional.empty()))
        return R.Usage(std::string("'") + C->Name + "' takes " + std::to_string(C->Arguments) + " argument" +
                       (C->Arguments == 1 ? "" : "s") + ", " + std::to_string(L.Positional.size()) + " given");
    if (std::string Error = ApplyOptions(L); !Error.empty()) return R.Usage(Error);
    // A damaged units file is said once, before the answer.
    if (C->Handler != &TMesurioCli::RunEval && C->Handler != &TMesurioCli::RunMeasurements)
        R.Errors += TakeUserUnitNotes();
    // Calls the handler through its member pointer on this object.
    return (this->*C->Handler)(R);
}
