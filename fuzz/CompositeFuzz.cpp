// The composite readers: the ten of the conversion facade (feet and inches, pounds and ounces,
// ... degrees, minutes and seconds), the generic composite reader of every measurement, and the
// part readers beneath them (ReadTwoParts, ReadThreeParts, ReadFourParts) with marker positions
// taken from the input. Input: byte 0 picks the separators, byte 1 the formatter's options, byte 2
// the language, bytes 3..6 the marker positions, bytes 7..14 a value for the round trip; the text
// is everything after byte 2.
//
// Promises checked:
// - no reader raises, and every part and value read is a number (never NaN or infinite);
// - a value written by a composite writer reads back, through the matching reader, within the
//   writer's rounding of the last part.

#include "FuzzSupport.h"

#include "Qel.Conversion.Components.h"
#include "Qel.Conversion.Distance.h"

#include <functional>

namespace {

using TReader = std::function<double(const TQelUnitConversion&, const QString&, std::vector<double>&)>;
using TWriter = QString (TQelUnitConversion::*)(double) const;

struct TComposite {
    const char* Name;
    TWriter Writer;
    TReader Reader;
    double LastPartWeight;  // the value of one unit of the last part, in the composite's value unit
};

// Each reader returns the value in the largest part, combined as the facade's composite reading
// combines it, and hands back the parts it read.
template <typename F>
TReader Two(F Parse, double Factor)
{
    return [=](const TQelUnitConversion& C, const QString& S, std::vector<double>& Parts) {
        double A = 0, B = 0;
        (C.*Parse)(S, A, B);
        Parts = {A, B};
        return double(Extended(A) + Extended(B) / Factor);
    };
}
template <typename F>
TReader Three(F Parse, double F1, double F2)
{
    return [=](const TQelUnitConversion& C, const QString& S, std::vector<double>& Parts) {
        double A = 0, B = 0, D = 0;
        (C.*Parse)(S, A, B, D);
        Parts = {A, B, D};
        return double(Extended(A) + Extended(B) / F1 + Extended(D) / (Extended(F1) * F2));
    };
}
template <typename F>
TReader Four(F Parse, double F1, double F2, double F3)
{
    return [=](const TQelUnitConversion& C, const QString& S, std::vector<double>& Parts) {
        double A = 0, B = 0, D = 0, E = 0;
        (C.*Parse)(S, A, B, D, E);
        Parts = {A, B, D, E};
        return double(Extended(A) + Extended(B) / F1 + Extended(D) / (Extended(F1) * F2) +
                      Extended(E) / (Extended(F1) * F2 * F3));
    };
}

using U = TQelUnitConversion;
const TComposite Composites[] = {
    {"feet and inches", &U::DoubleToFeetInchesStr, Two(&U::ParseFeetAndInches, 12), 1.0 / 12},
    {"pounds and ounces", &U::DoubleToPoundsOuncesStr, Two(&U::ParsePoundsAndOunces, 16), 1.0 / 16},
    {"stones and pounds", &U::DoubleToStonesPoundsStr, Two(&U::ParseStonesAndPounds, 14), 1.0 / 14},
    {"stones, pounds and ounces", &U::DoubleToStonesPoundsOuncesStr, Three(&U::ParseStonesPoundsAndOunces, 14, 16),
     1.0 / 224},
    {"hours and minutes", &U::DoubleToHoursMinutesStr, Two(&U::ParseHoursAndMinutes, 60), 1.0 / 60},
    {"hours, minutes and seconds", &U::DoubleToHoursMinutesSecondsStr, Three(&U::ParseHoursMinutesAndSeconds, 60, 60),
     1.0 / 3600},
    {"days, hours, minutes and seconds", &U::DoubleToDaysHoursMinutesSecondsStr,
     Four(&U::ParseDaysHoursMinutesAndSeconds, 24, 60, 60), 1.0 / 86400},
    {"minutes and seconds", &U::DoubleToMinutesSecondsStr, Two(&U::ParseMinutesAndSeconds, 60), 1.0 / 60},
    {"degrees and minutes", &U::DoubleToDegreesMinutesStr, Two(&U::ParseDegreesAndMinutes, 60), 1.0 / 60},
    {"degrees, minutes and seconds", &U::DoubleToDegreesMinutesSecondsStr,
     Three(&U::ParseDegreesMinutesAndSeconds, 60, 60), 1.0 / 3600},
};

std::string PartsText(const std::vector<double>& Parts)
{
    std::string Out = "parts";
    for (double P : Parts) Out += " " + fuzz::Number(P);
    return Out;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* Data, std::size_t Size)
{
    if (Size < 3) return 0;
    static TQelFormatter Formatter;
    static TQelUnitConversion Converter;
    static const bool Linked = (Converter.SetFormatter(&Formatter), true);
    (void)Linked;

    const std::uint8_t Options = Data[1];
    const int Places = Options % 7;
    TQelFloatSection& Float = Formatter.FloatSettings();
    // An apostrophe as thousands separator (Swiss) is removed before the marks are looked for,
    // so it cannot also be the feet or minutes mark: that pair is left out here.
    TFormatSettings Separators = fuzz::SettingsFor(Data[0]);
    if (Separators.ThousandSeparator == QLatin1Char('\'')) Separators = fuzz::SettingsFor(0);
    Formatter.FormatSettings().SetSettings(Separators);
    Float.SetDecimalPlaces(Places);
    Float.SetTrimTrailingZeroes((Options & 8) != 0);
    Float.SetLeadingZeroes((Options & 16) != 0);
    Float.SetShowThousands((Options & 32) != 0);
    Converter.SetLanguage(TQelLanguage(Data[2] % (elUSER + 1)));

    const QString Text = fuzz::TextOf(Data + 3, Size - 3);
    std::vector<double> Parts;
    auto AllFinite = [&] {
        for (double P : Parts)
            if (!std::isfinite(P)) return false;
        return true;
    };

    for (const TComposite& C : Composites) {
        const double Value = C.Reader(Converter, Text, Parts);
        FUZZ_REQUIRE(AllFinite(), Text, std::string(C.Name) + ": " + PartsText(Parts));
        (void)Value;
    }

    for (int m = 0; m < QelMeasurementCount; ++m) {
        const auto Measurement = TQelMeasurement(m);
        const TQelTableConversion* Conversion = Converter.ConversionClass(Measurement);
        if (!Conversion) continue;
        for (int Index = Conversion->BaseUnitCount(); Index < Conversion->GetNoUnits(); ++Index) {
            double Value = 0;
            if (!Converter.CompositeStrToValue(Measurement, Index, Text, Value)) continue;
            FUZZ_REQUIRE(
                std::isfinite(Value), Text,
                "measurement " + std::to_string(m) + " unit " + std::to_string(Index) + ": " + fuzz::Number(Value));
        }
    }

    // The part readers with marker positions from the input, on a text of any shape.
    if (Size >= 7) {
        const TQelTableConversion* Distance = Converter.ConversionClass(ectDistance);
        const int Span = int(Text.size()) + 3;
        auto Position = [&](std::uint8_t B) { return int(B) % Span - 1; };  // -1 .. length + 1
        const int P1 = Position(Data[3]), P2 = Position(Data[4]), P3 = Position(Data[5]), P4 = Position(Data[6]);
        Parts.assign(4, 0);
        Distance->ReadTwoParts(Text, P1, P2, Parts[0], Parts[1]);
        FUZZ_REQUIRE(AllFinite(), Text, "ReadTwoParts: " + PartsText(Parts));
        Distance->ReadThreeParts(Text, P1, P2, P3, Parts[0], Parts[1], Parts[2]);
        FUZZ_REQUIRE(AllFinite(), Text, "ReadThreeParts: " + PartsText(Parts));
        Distance->ReadFourParts(Text, P1, P2, P3, P4, Parts[0], Parts[1], Parts[2], Parts[3]);
        FUZZ_REQUIRE(AllFinite(), Text, "ReadFourParts: " + PartsText(Parts));
    }

    // Round trip: writer, then reader, within the writer's rounding of the last part.
    if (Size >= 15) {
        double Value = 0;
        std::memcpy(&Value, Data + 7, sizeof Value);
        if (std::isfinite(Value) && std::fabs(Value) <= 1e9) {
            for (const TComposite& C : Composites) {
                const QString Written = (Converter.*C.Writer)(Value);
                const double Back = C.Reader(Converter, Written, Parts);
                const double Tolerance =
                    0.5000001 * std::pow(10.0, -Places) * C.LastPartWeight + 4e-16 * std::fabs(Value);
                FUZZ_REQUIRE(std::fabs(Back - Value) <= Tolerance, Written,
                             std::string(C.Name) + ": " + fuzz::Number(Value) + " reads back as " + fuzz::Number(Back));
            }
        }
    }
    return 0;
}
