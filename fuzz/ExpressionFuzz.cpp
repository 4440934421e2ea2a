// The expression evaluator: EvaluateStr of the calculator component. The first input byte sets
// the options (error policy, precedence, prefix functions, binary percent, angle mode); the rest
// is the typed expression. The separators are fixed: period and comma.
//
// Promises checked:
// - EvaluateStr never raises (an escaping exception ends the run);
// - the result is a number: never NaN, never infinite;
// - an evaluation starts from a cleared engine: the same text gives the same result and the same
//   error twice in a row (memory is cleared before each run; random numbers are left out).

#include "FuzzSupport.h"

#include "Qel.VCL.Calculators.h"

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    TFormatSettings S = fuzz::SettingsFor(0);
    SetQelSystemFormatSettings(S);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* Data, std::size_t Size)
{
    if (Size == 0) return 0;
    static TQelCalculator Calculator;
    const std::uint8_t Options = Data[0];
    const QString Text = fuzz::TextOf(Data + 1, Size - 1);

    Calculator.SetIgnoreError((Options & 1) != 0);
    Calculator.SetPrecedence((Options & 2) != 0);
    Calculator.SetPrefixFunctions((Options & 4) != 0);
    Calculator.SetBinaryPercent((Options & 8) != 0);
    Calculator.CalcEngine()->SetAngleMode(TQelAngleMode((Options >> 4) % 3));

    Calculator.SetMemory(0);
    const Extended Result = Calculator.EvaluateStr(Text);
    const QString Error = Calculator.CalcEngine()->LastError();
    FUZZ_REQUIRE(std::isfinite(Result), Text, "result " + fuzz::Number(Result));

    // Random numbers aside: "rnd" may be spread by thousands separators and the currency text,
    // which the evaluator skips.
    QString Words = Text;
    Words.remove(QLatin1Char(',')).remove(QLatin1Char('$'));
    if (!Words.contains(QLatin1String("rnd"), Qt::CaseInsensitive)) {
        Calculator.SetMemory(0);
        const Extended Again = Calculator.EvaluateStr(Text);
        FUZZ_REQUIRE(fuzz::SameBits(Again, Result), Text, fuzz::Number(Result) + " then " + fuzz::Number(Again));
        FUZZ_REQUIRE(Calculator.CalcEngine()->LastError() == Error, Text,
                     "error \"" + Error.toStdString() + "\" then \"" +
                         Calculator.CalcEngine()->LastError().toStdString() + "\"");
    }
    return 0;
}
