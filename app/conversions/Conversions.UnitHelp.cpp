/*
 * Builds the HTML help page of one measurement from the converter at the moment it is asked for.
 * MeasurementHelpPage maps the topic to a measurement and reads its unit names and abbreviations
 * from the converter. It then writes one table row per unit, each with the amount of unit 0 that
 * one unit converts to. Temperature goes through TemperatureTable instead, because its scales have
 * offsets and no single factor works. Every text taken from the converter passes through Html
 * before it is put into markup.
 */
#include "Conversions.UnitHelp.h"

#include "Module.Conversions.h"

#include <cmath>

namespace {

// Escapes &, < and > (and quotes), so a unit name holding them shows as text instead of being read
// as markup.
QString Html(const QString& Text) { return Text.toHtmlEscaped(); }

// What the "No." column of the unit tables is for.
QString NumberNote()
{
    return QStringLiteral(
        "<p>No. is the unit's number: the <tt>mesurio</tt> command takes it in place of the unit's name.</p>");
}

// A factor with all the digits a double holds, in the plain form a reader copies from.
QString Factor(double Value)
{
    // A non-finite factor (infinity or NaN) shows as an en dash instead of "inf" or "nan".
    if (!std::isfinite(Value)) return QStringLiteral("&ndash;");
    // Fifteen significant digits in 'g' form: 0.3048 stays 0.3048, one third prints as
    // 0.333333333333333, and a very small factor such as 0.00001 switches to exponent form
    // (1e-05).
    return QString::number(Value, 'g', 15);
}

// The temperature scales differ in their zero as well as in the size of a degree, so no factor
// converts them: each scale is shown by three fixed points and the size of its degree, in the
// program's number format.
QString TemperatureTable(TQelUnitConversion& Converter, const TQelUnitList& Units, const TQelUnitList& Abbrevs)
{
    // The formatter may be null; without one the plain 'g' text is used, and it needs no escaping
    // because it holds only digits, a sign, a point and an exponent.
    const TQelFormatter* Format = Converter.Formatter();
    auto Text = [Format](double Value) {
        return Format ? Html(Format->DoubleToStr(Value)) : QString::number(Value, 'g', 15);
    };
    // Unit 0 of the temperature measurement is kelvin here; FromKelvin turns K kelvin into the
    // given scale, and ToKelvin does the reverse.
    auto FromKelvin = [&Converter](int Unit, double K) { return Converter.DoConversion(ectTemperature, 0, Unit, K); };
    auto ToKelvin = [&Converter](int Unit, double V) { return Converter.DoConversion(ectTemperature, Unit, 0, V); };

    QString Page;
    Page += QStringLiteral(
        "<p>The temperature scales differ in where they start as well as in the size of their degree, so "
        "no single factor converts between them: every value goes through <b>kelvin</b> with the scale's "
        "own formula. The table shows three fixed points on every scale (absolute zero, and water "
        "freezing and boiling at standard pressure) and how many kelvin one degree of the scale is, so a "
        "temperature difference converts with that last number alone.</p>");
    Page += QStringLiteral(
        "<table border=\"1\" cellspacing=\"0\" cellpadding=\"3\">"
        "<tr><th align=\"left\">Scale</th><th>Abbreviation</th><th>No.</th><th align=\"right\">Absolute zero</th>"
        "<th align=\"right\">Water freezes</th><th align=\"right\">Water boils</th>"
        "<th align=\"right\">1 degree in K</th></tr>");
    for (qsizetype I = 0; I < Units.size(); ++I) {
        const int Index = Units[I].Index;
        const QString Abbrev = I < Abbrevs.size() ? Abbrevs[I].Text : QString();
        // The difference of two conversions cancels the scale's offset. For Celsius, 274.15 -
        // 273.15 = 1, and for Fahrenheit the result is 5/9. fabs keeps a scale that counts
        // downward (the Delisle note below) from showing a negative degree.
        const double Degree = ToKelvin(Index, 1) - ToKelvin(Index, 0);
        Page += QStringLiteral(
                    "<tr><td>%1</td><td align=\"center\">%2</td><td align=\"right\">%3</td>"
                    "<td align=\"right\">%4</td><td align=\"right\">%5</td><td align=\"right\">%6</td>"
                    "<td align=\"right\">%7</td></tr>")
                    .arg(Index == 0 ? QStringLiteral("<b>") + Html(Units[I].Text) + QStringLiteral("</b>")
                                    : Html(Units[I].Text),
                         Html(Abbrev), QString::number(Index), Text(FromKelvin(Index, 0)),
                         Text(FromKelvin(Index, 273.15)), Text(FromKelvin(Index, 373.15)), Text(std::fabs(Degree)));
    }
    Page += QStringLiteral("</table>");
    Page += QStringLiteral(
        "<p>On the Delisle scale the numbers fall as the temperature rises: its degree is counted "
        "downwards from the boiling point of water.</p>");
    Page += NumberNote();
    return Page;
}

}  // namespace

QString MeasurementHelpPage(TQelUnitConversion& Converter, int Topic)
{
    // Measurement topics are numbered from htMeasurementBase, one per measurement; any other topic
    // gives an empty page, which the header promises for non-measurement topics.
    const int M = Topic - htMeasurementBase;
    if (M < 0 || M >= QelMeasurementCount) return {};
    const auto Measurement = TQelMeasurement(M);
    const TQelTableConversion* Table = Converter.ConversionClass(Measurement);
    // A measurement without a conversion table also gives an empty page.
    if (!Table) return {};
    const QString Name = Converter.GetMeasurementName(Measurement);
    const TQelUnitList Units = Converter.GetUnitList(Measurement, true);
    const TQelUnitList Abbrevs = Converter.GetAbbrevList(Measurement, true, false);
    // The first listed unit is named as the base unit, and the abbreviation column header uses its
    // abbreviation.
    const QString SI = Units.isEmpty() ? QString() : Units.first().Text;
    const QString SIAbbrev = Abbrevs.isEmpty() ? QString() : Abbrevs.first().Text;

    QString Page;
    Page += QStringLiteral("<html><head><title>") + Html(Name) + QStringLiteral("</title></head><body>");
    Page += QStringLiteral("<h1>") + Html(Name) + QStringLiteral("</h1>");
    if (Measurement == ectTemperature) {
        Page += TemperatureTable(Converter, Units, Abbrevs);
    } else {
        Page += QStringLiteral(
                    "<p>%1 units. Every value is converted through the base unit, <b>%2</b>: "
                    "the last column says how much of it one unit is.</p>")
                    .arg(Units.size())
                    .arg(Html(SI));
        Page += QStringLiteral(
                    "<table border=\"1\" cellspacing=\"0\" cellpadding=\"3\">"
                    "<tr><th align=\"left\">Unit</th><th>Abbreviation</th><th>No.</th>"
                    "<th align=\"right\">1 unit in %1</th></tr>")
                    .arg(Html(SIAbbrev.isEmpty() ? SI : SIAbbrev));
        for (qsizetype I = 0; I < Units.size(); ++I) {
            const int Index = Units[I].Index;
            // If the abbreviation list is shorter than the unit list, the row gets an empty cell
            // instead of an index past the end.
            const QString Abbrev = I < Abbrevs.size() ? Abbrevs[I].Text : QString();
            QString Value;
            // A composite unit has no single factor, so its row says it is typed in parts.
            if (Converter.IsComposite(Measurement, Index)) {
                Value = QStringLiteral("typed in parts");
            } else {
                try {
                    // This converts one of the unit into unit 0. For example, if the base were the
                    // metre, a foot row would read 0.3048.
                    Value = Factor(Converter.DoConversion(Measurement, Index, 0, 1.0));
                } catch (const std::exception&) {
                    // A conversion that throws costs only its own cell, not the whole page.
                    Value = QStringLiteral("&ndash;");
                }
            }
            QString UnitName = Html(Units[I].Text);
            if (Index == 0) UnitName = QStringLiteral("<b>") + UnitName + QStringLiteral("</b>");
            // Hidden units are still listed, marked as hidden, so the page covers every unit of
            // the table.
            if (Table->GetHidden(Index)) UnitName += QStringLiteral(" <i>(hidden)</i>");
            Page += QStringLiteral(
                        "<tr><td>%1</td><td align=\"center\">%2</td><td align=\"right\">%3</td>"
                        "<td align=\"right\">%4</td></tr>")
                        .arg(UnitName, Html(Abbrev), QString::number(Index), Value);
        }
        Page += QStringLiteral("</table>");
        Page += NumberNote();
    }
    // Each link target is a topic number followed by .html; the three arg calls fill %1, %2 and %3
    // in that order.
    Page += QStringLiteral(
                "<p>See also: <a href=\"%1.html\">Converting</a>, <a href=\"%2.html\">Units of "
                "measurement</a>, <a href=\"%3.html\">Contents</a>.</p>")
                .arg(htConversions)
                .arg(10450)
                .arg(9000);
    Page += QStringLiteral("</body></html>");
    return Page;
}
