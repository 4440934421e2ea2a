#pragma once
// The `mesurio` command: lists measurements and units, converts values on the conversion engine
// and evaluates expressions on the calculator, for people who live in a terminal and for scripts.
//
//   mesurio measurements [--lang L]
//   mesurio units <measurement> [--all] [--lang L]
//   mesurio convert <measurement> <from> <to>|all <value> [--decimals N] [--raw] [--lang L]
//   mesurio batch [--raw] [--decimals N] [--lang L]
//   mesurio eval [<expression>] [--raw] [--decimals N] [--angle rad|deg|grad] [--postfix]
//                [--no-precedence] [--binary-percent] [--lang L]
//   mesurio find <text> [--lang L]
//   mesurio "<value> <unit> to <unit>" [--decimals N] [--raw] [--lang L]
//   mesurio define "<name> = <value> <unit>" [--abbrev A] [--measurement M]
//   mesurio undefine <name>
//
// Values to convert are read as the desktop program's value fields read them: composite text for a
// composite unit, otherwise an expression through the calculator ("2 x (3 + 4)").
//
// Exit status: 0 success, 1 a conversion or evaluation failed or the output could not be written
// (message on standard error), 2 a usage error.

#include "Qel.Conversion.Numbers.h"
#include "Qel.Conversion.Globals.h"
#include "Qel.Globals.h"

#include <QString>

#include <cstdio>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

class TQelCalculator;
class TQelFormatter;
class TQelUnitConversion;
class TQelUnitResolver;
struct TCommandLine;

class TMesurioCli {
public:
    enum TExit { ExitOk = 0, ExitFailed = 1, ExitUsage = 2 };

    TMesurioCli();
    ~TMesurioCli();

    // Runs one command line (without the program name) on the given streams.
    int Run(const std::vector<std::string>& Args, std::FILE* In, std::FILE* Out, std::FILE* Err);

    // The batch mode over complete lines of text: one result line per input line is appended to
    // Output, notes about shared abbreviations to Notes. Returns the number of lines that failed.
    int BatchLines(std::string_view Lines, bool Raw, std::string& Output, std::string& Notes);

    // The eval mode over complete lines of text: one line per expression is appended to Output,
    // the display text (or with Raw the value as "%.17g") or "error: <message>". Returns the number
    // of expressions that failed.
    int EvalLines(std::string_view Lines, bool Raw, std::string& Output);
    // Evaluates one expression; false with the calculator's message in Error when it failed.
    bool Evaluate(std::string_view Expression, bool Raw, std::string& Result, std::string& Error);
    TQelCalculator& Calculator() { return *FCalculator; }

    // One line of the interactive prompt: a conversion typed as one line ("5 ft to m") or a
    // calculator expression. The answer as 'convert' or 'eval' prints it, or false with the
    // message in Error; notes on shared abbreviations go to Notes, one a line.
    bool AnswerLine(std::string_view Line, std::string& Answer, std::string& Error, std::string& Notes);
    // The names and abbreviations of every unit in the display language, sorted and unique, for
    // completing a word typed at the prompt.
    // With a measurement, its units' names and abbreviations only.
    std::vector<std::string> UnitWords(int Measurement = -1);
    // The measurement of the From unit in the start of a typed conversion ("100 psi"), or -1.
    int FromMeasurement(std::string_view ValueAndUnit);

    // The user's units file; by default units.conf in the desktop program's settings folder.
    QString UserUnitsFile() const;
    void SetUserUnitsFile(const QString& FileName) { FUserUnitsFile = FileName; }
    // Adds a unit of the user's own to the file, or removes one; false with the reason in Error
    // (and nothing written).
    bool Define(const std::string& Text, const std::optional<std::string>& Abbrev,
                const std::optional<std::string>& Measurement, std::string& Error);
    bool Undefine(const std::string& Name, std::string& Error);

    // Settings a command line may change before converting.
    void SetLanguage(TQelLanguage Language);
    void SetDecimalPlaces(int Decimals);

private:
    int RunCommand(const std::vector<std::string>& Args, std::FILE* In, std::FILE* Out, std::FILE* Err);
    // One command: its table entry and its handler (RunMeasurements ...), each given the run's
    // parsed line and streams. FindCommand gives nullptr for a name that is no command.
    struct TRun;
    struct TCommand;
    static const TCommand* FindCommand(std::string_view Name);
    int RunMeasurements(TRun& R);
    int RunFind(TRun& R);
    int RunDefine(TRun& R);
    int RunUndefine(TRun& R);
    int RunUnits(TRun& R);
    int RunConvert(TRun& R);
    int RunEval(TRun& R);
    int RunBatch(TRun& R);
    int RunQuery(TRun& R, const std::string& Line);
    int StreamLines(TRun& R, const std::function<int(std::string_view, std::string&, std::string&)>& Lines);
    // Applies --lang, --decimals and the calculator's options; the usage error, or empty.
    std::string ApplyOptions(const TCommandLine& L);
    // Writes Text to the file; the first failure is kept in FWriteError and ends the output.
    void Write(int Fd, const std::string& Text);
    int FWriteError = 0;  // errno of the first failed write of output in this run

    // A name resolved to a number, or the message saying why not.
    struct TResolved {
        int Value = -1;
        std::string Error;
        std::string Note;  // said once on standard error (a shared abbreviation)
    };

    TResolved ResolveMeasurement(const QString& Text) const;
    TResolved ResolveUnit(int Measurement, const QString& Text);
    const TQelUnitResolver& Resolver() const;
    // Converts one value; false with a message in Error when it cannot.
    bool Convert(int Measurement, int From, int To, std::string_view ValueText, bool Raw, std::string& Result,
                 std::string& Error);
    // Reads the value typed for the From unit, as 'convert' reads it.
    bool ReadFrom(int Measurement, int From, std::string_view ValueText, double& Value, std::string& Error);
    bool ConvertValue(int Measurement, int From, int To, double Value, bool Raw, std::string& Result,
                      std::string& Error);
    // The value in every unit of the measurement, one a line: the unit's name, a tab, the value as
    // 'convert' prints it, or "error: <message>". Returns the number of units that could not show it.
    int ConvertToAll(int Measurement, int From, double Value, bool Raw, std::string& Output);
    // "5 ft to all" without its separator and "all": the value and its unit.
    bool ConvertToAll(std::string_view Left, bool Raw, std::string& Result, std::string& Error, std::string& Notes);
    // A conversion typed as one line, printed as 'convert' prints it.
    bool Convert(std::string_view Line, bool Raw, std::string& Result, std::string& Error, std::string& Notes);
    // The converted value as 'convert' prints it.
    bool FormatResult(int Measurement, int To, double Out, bool Raw, std::string& Result, std::string& Error);
    void ConvertLine(std::string_view Line, bool Raw, std::string& Output, std::string& Notes, int& Failures);
    // Reads a composite text ("5' 6\"") strictly: a word that is not one of the unit's parts is an
    // error, not a part left out. Text is in the engine's form, Typed as the user wrote it.
    bool ReadComposite(TQelMeasurement Measurement, int Unit, std::string_view Text, std::string_view Typed,
                       double& Value, std::string& Error);
    // Reads a value to convert as the desktop program's From field does: through the calculator.
    // Text is in the engine's form; Typed, as the user wrote it, is what a message quotes.
    bool ReadValue(std::string_view Text, std::string_view Typed, double& Value, std::string& Error);

    TQelUnitConversion& Converter() const;
    // Applies the units file to the new converter; what it could not read goes to the notes.
    void LoadUserUnits() const;
    // The notes on the units file, once (the converter is made when it is not yet).
    std::string TakeUserUnitNotes();
    mutable QString FUserUnitsFile;
    mutable std::string FUserUnitNotes;
    // Text with its numbers in the form the engine reads (see TQelTypedNumbers); the view is valid
    // until the next call. False with the reason in Error.
    bool EngineText(std::string_view Text, std::string_view& Out, std::string& Error);

    std::unique_ptr<TQelFormatter> FFormatter;
    mutable std::unique_ptr<TQelUnitConversion> FConverter;  // see Converter()
    std::optional<TQelLanguage> FLanguage;                   // chosen on the command line
    // As the desktop program's calculator component: linked to the default formatter.
    std::unique_ptr<TQelCalculator> FCalculator;
    std::optional<TQelTypedNumbers> FNumbers;  // in the formatter's separators
    std::string FEngineText;                   // EngineText's rewritten text, reused line after line
    // Text (UTF-8) as a QString, in a buffer reused line after line; valid until the next call.
    const QString& LineText(std::string_view Text);
    QString FLineText;
    std::string FResult;  // a batch line's result, its buffer kept for the next line
    // Resolutions already made in this run, so a batch resolves each distinct text once.
    std::unordered_map<std::string, TResolved> FMeasurementCache;
    std::unordered_map<std::string, TResolved> FUnitCache;
    // What the first three fields of a batch line resolved to, by their text: most batches repeat
    // a few of them, and one look-up without a copy of the text beats three with copies.
    struct TLineUnits {
        int Measurement = -1, From = -1, To = -1;
        std::string Error;  // the line fails with this message
    };
    struct TTextHash {
        using is_transparent = void;
        size_t operator()(std::string_view S) const { return std::hash<std::string_view>{}(S); }
    };
    std::unordered_map<std::string, TLineUnits, TTextHash, std::equal_to<>> FLineCache;
    TLineUnits ResolveLine(const std::string_view (&Fields)[4], std::string& Notes);
    mutable std::unique_ptr<TQelUnitResolver> FResolver;  // over FConverter, made with it
};
