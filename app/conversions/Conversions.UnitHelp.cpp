#include "Conversions.UnitHelp.h"

#include "Module.Conversions.h"

#include <cmath>

namespace {

QString Html(const QString& Text) { return Text.toHtmlEscaped(); }

// A factor with all the digits a double holds, in the plain form a reader copies from.
QString Factor(double Value)
{
    if (!std::isfinite(Value)) return QStringLiteral("&ndash;");
    return QString::number(Value, 'g', 15);
}

}  // namespace

QString MeasurementHelpPage(TQelUnitConversion& Converter, int Topic)
{
    const int M = Topic - htMeasurementBase;
    if (M < 0 || M >= QelMeasurementCount) return {};
    const auto Measurement = TQelMeasurement(M);
    const TQelTableConversion* Table = Converter.ConversionClass(Measurement);
    if (!Table) return {};
    const QString Name = Converter.GetMeasurementName(Measurement);
    const TQelUnitList Units = Converter.GetUnitList(Measurement, true);
    const TQelUnitList Abbrevs = Converter.GetAbbrevList(Measurement, true, false);
    const QString SI = Units.isEmpty() ? QString() : Units.first().Text;
    const QString SIAbbrev = Abbrevs.isEmpty() ? QString() : Abbrevs.first().Text;

    QString Page;
    Page += QStringLiteral("<html><head><title>") + Html(Name) + QStringLiteral("</title></head><body>");
    Page += QStringLiteral("<h1>") + Html(Name) + QStringLiteral("</h1>");
    Page += QStringLiteral("<p>%1 units. Every value is converted through the base unit, <b>%2</b>: "
                           "the last column says how much of it one unit is.</p>")
                .arg(Units.size())
                .arg(Html(SI));
    Page += QStringLiteral("<table border=\"1\" cellspacing=\"0\" cellpadding=\"3\">"
                           "<tr><th align=\"left\">Unit</th><th>Abbreviation</th><th>No.</th>"
                           "<th align=\"right\">1 unit in %1</th></tr>")
                .arg(Html(SIAbbrev.isEmpty() ? SI : SIAbbrev));
    for (qsizetype I = 0; I < Units.size(); ++I) {
        const int Index = Units[I].Index;
        const QString Abbrev = I < Abbrevs.size() ? Abbrevs[I].Text : QString();
        QString Value;
        if (Converter.IsComposite(Measurement, Index)) {
            Value = QStringLiteral("typed in parts");
        } else {
            try {
                Value = Factor(Converter.DoConversion(Measurement, Index, 0, 1.0));
            } catch (const std::exception&) {
                Value = QStringLiteral("&ndash;");
            }
        }
        QString UnitName = Html(Units[I].Text);
        if (Index == 0) UnitName = QStringLiteral("<b>") + UnitName + QStringLiteral("</b>");
        if (Table->GetHidden(Index)) UnitName += QStringLiteral(" <i>(hidden)</i>");
        Page += QStringLiteral("<tr><td>%1</td><td align=\"center\">%2</td><td align=\"right\">%3</td>"
                               "<td align=\"right\">%4</td></tr>")
                    .arg(UnitName, Html(Abbrev), QString::number(Index), Value);
    }
    Page += QStringLiteral("</table>");
    Page += QStringLiteral("<p>See also: <a href=\"%1.html\">Converting</a>, <a href=\"%2.html\">Units of "
                           "measurement</a>, <a href=\"%3.html\">Contents</a>.</p>")
                .arg(htConversions)
                .arg(10450)
                .arg(9000);
    Page += QStringLiteral("</body></html>");
    return Page;
}
