// The settings-file reader: the input is the settings file's bytes. The storage control's buffered
// INI file reads it, LoadPreferences and LoadHiddenUnits take their values from it, SavePreferences
// writes them back, and a second start reads them again.
//
// Promises checked:
// - nothing raises, whatever the file holds;
// - reading, writing and reading again gives the same values (preferences, formatter and
//   calculator options, custom colours, hidden units);
// - the INI text the reader keeps is stable: its own text reads back to the same text.

#include "FuzzSupport.h"

#include "base/General.DM.h"
#include "base/General.Preferences.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <memory>

namespace {

// Everything the loading of the settings file sets.
struct TState {
    TPreferences Preferences;
    bool TrimTrailingZeroes, LeadingZeroes, ShowThousands, LakhFormatting;
    int DecimalPlaces;
    double SciMax, SciMin;
    int CalcDecimalPlaces;
    bool PrefixFunctions, Precedence;
    QStringList CustomColors;
    QStringList Hidden;
};

TState Snapshot(TGeneralDM& DM)
{
    TQelFloatSection& F = DM.DefFormatter()->FloatSettings();
    TQelIntegerSection& I = DM.DefFormatter()->IntegerSettings();
    (void)I;
    TState S{Preferences(),
             F.TrimTrailingZeroes(),
             F.LeadingZeroes(),
             F.ShowThousands(),
             F.LakhFormatting(),
             F.DecimalPlaces(),
             F.SciMax(),
             F.SciMin(),
             DM.QelCalculator()->DecimalPlaces(),
             DM.QelCalculator()->PrefixFunctions(),
             DM.QelCalculator()->Precedence(),
             DM.StoreCtrl()->CustomColors(),
             {}};
    for (int m = 0; m < QelMeasurementCount; ++m)
        if (const TQelTableConversion* C = DM.Converter()->ConversionClass(TQelMeasurement(m)))
            S.Hidden.append(C->GetHiddenStatusAsStr());
    return S;
}

void Restore(TGeneralDM& DM, const TState& S)
{
    Preferences() = S.Preferences;
    TQelFloatSection& F = DM.DefFormatter()->FloatSettings();
    F.SetTrimTrailingZeroes(S.TrimTrailingZeroes);
    F.SetLeadingZeroes(S.LeadingZeroes);
    F.SetLakhFormatting(false);
    F.SetShowThousands(S.ShowThousands);
    F.SetLakhFormatting(S.LakhFormatting);
    F.SetDecimalPlaces(S.DecimalPlaces);
    F.SetSciMax(S.SciMax);
    F.SetSciMin(S.SciMin);
    DM.QelCalculator()->SetDecimalPlaces(S.CalcDecimalPlaces);
    DM.QelCalculator()->SetPrefixFunctions(S.PrefixFunctions);
    DM.QelCalculator()->SetPrecedence(S.Precedence);
    DM.StoreCtrl()->CustomColors() = S.CustomColors;
    qsizetype k = 0;
    for (int m = 0; m < QelMeasurementCount; ++m)
        if (TQelTableConversion* C = DM.Converter()->ConversionClass(TQelMeasurement(m)))
            C->SetHiddenStatusAsStr(S.Hidden.at(k++));
}

std::string Differences(const TState& A, const TState& B)
{
    std::string Out;
    auto Note = [&](bool Same, const char* What) {
        if (!Same) Out += std::string(What) + " ";
    };
    Note(A.Preferences == B.Preferences, "preferences");
    // The fields most likely to differ, named for the report.
    const TPreferences &P = A.Preferences, &Q = B.Preferences;
    Note(P.FontName == Q.FontName && P.PrinterFont == Q.PrinterFont, "(font names)");
    Note(P.ProxyName == Q.ProxyName && P.ProxyUser == Q.ProxyUser, "(proxy name or user)");
    Note(P.ProxyPassword == Q.ProxyPassword, "(proxy password)");
    Note(P.LastUpdate == Q.LastUpdate, "(last update)");
    Note(P.WindowState == Q.WindowState && P.Language == Q.Language, "(window state or language)");
    Note(A.TrimTrailingZeroes == B.TrimTrailingZeroes, "TrimTrailingZeroes");
    Note(A.LeadingZeroes == B.LeadingZeroes, "LeadingZeroes");
    Note(A.ShowThousands == B.ShowThousands, "ShowThousands");
    Note(A.LakhFormatting == B.LakhFormatting, "LakhFormatting");
    Note(A.DecimalPlaces == B.DecimalPlaces, "DecimalPlaces");
    // Reals are written with 15 decimals, rounded to 15 significant digits; a real that is not
    // zero must not come back as zero. Magnitudes below the writer's zero threshold (5e-250) are
    // written "0" by rule: they count as zero on both sides.
    auto SameReal = [](double X, double Y) {
        if (std::fabs(X) < QelTinyDouble) X = 0;
        if (std::fabs(Y) < QelTinyDouble) Y = 0;
        return (X == 0) == (Y == 0) && std::fabs(X - Y) <= 0.51e-15 + 1e-14 * std::max(std::fabs(X), std::fabs(Y));
    };
    Note(SameReal(A.SciMax, B.SciMax), "SciMax");
    Note(SameReal(A.SciMin, B.SciMin), "SciMin");
    Note(A.CalcDecimalPlaces == B.CalcDecimalPlaces, "calculator DecimalPlaces");
    Note(A.PrefixFunctions == B.PrefixFunctions, "PrefixFunctions");
    Note(A.Precedence == B.Precedence, "Precedence");
    Note(A.CustomColors == B.CustomColors, "custom colours");
    Note(A.Hidden == B.Hidden, "hidden units");
    if (!Out.empty())
        Out += "| SciMax " + fuzz::Number(A.SciMax) + " / " + fuzz::Number(B.SciMax) + ", SciMin " +
               fuzz::Number(A.SciMin) + " / " + fuzz::Number(B.SciMin);
    return Out;
}

struct TWorld {
    QTemporaryDir Folder{QFileInfo::exists(QStringLiteral("/dev/shm"))
                             ? QStringLiteral("/dev/shm/mesurio-fuzz-XXXXXX")
                             : QDir::tempPath() + QStringLiteral("/mesurio-fuzz-XXXXXX")};
    std::unique_ptr<TGeneralDM> DM;
    TState Start;
    TWorld()
    {
        DM = std::make_unique<TGeneralDM>(Folder.path());
        Start = Snapshot(*DM);
    }
};

void WriteFile(const QString& Name, const std::uint8_t* Data, std::size_t Size)
{
    QFile File(Name);
    if (!File.open(QIODevice::WriteOnly | QIODevice::Truncate)) std::abort();
    File.write(reinterpret_cast<const char*>(Data), qint64(Size));
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    SetQelSystemFormatSettings(fuzz::SettingsFor(0));
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* Data, std::size_t Size)
{
    static TWorld World;
    TGeneralDM& DM = *World.DM;
    const QString Input = QString::fromLatin1(reinterpret_cast<const char*>(Data), qsizetype(Size));

    // The INI text alone: the reader's own text is a fixed point.
    {
        TQelIniFile Ini{QString()};
        Ini.SetText(fuzz::TextOf(Data, Size));
        const QString Once = Ini.Text();
        Ini.SetText(Once);
        FUZZ_REQUIRE(Ini.Text() == Once, Input, "the INI text changes when read again");
    }

    // A start: the storage control reads the file afresh.
    DM.StoreCtrl()->ForceCloseStorage();
    WriteFile(DM.SettingsFileName(), Data, Size);
    Restore(DM, World.Start);
    LoadPreferences(DM);
    const TState First = Snapshot(DM);

    // The end of the run writes everything back; the next start reads it.
    SavePreferences(DM);
    FUZZ_REQUIRE(DM.StoreCtrl()->ForceCloseStorage(), Input, "the settings file could not be written");
    Restore(DM, World.Start);
    LoadPreferences(DM);
    const TState Second = Snapshot(DM);
    FUZZ_REQUIRE(Differences(First, Second).empty(), Input, "read again: " + Differences(First, Second));

    // Close the store before the next input, so that one input's memory is not freed by the
    // next: libFuzzer re-runs every input that frees less than it allocates, with a leak check.
    DM.StoreCtrl()->ForceCloseStorage();
    return 0;
}
