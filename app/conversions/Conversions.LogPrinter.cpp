/*
 * Prints log lines onto a QPrinter with QPainter. The input and margins are checked first. Each
 * log line is laid out with QTextLayout, wrapped to the text width, and a new page starts when the
 * next wrapped line would cross the bottom margin. A scoped guard puts the printer in full-page
 * coordinates for the whole call and restores the earlier setting on every return path. The result
 * carries the page count or the reason the print failed.
 */
#include "Conversions.LogPrinter.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPrinter>
#include <QTextLayout>

namespace {

// Puts the printer's full-page setting back when the print is done.
class TFullPageGuard {
public:
    // Records the setting before changing it so the destructor can restore it; copying is deleted
    // so the restore happens exactly once.
    explicit TFullPageGuard(QPrinter& Printer) : FPrinter(Printer), FWas(Printer.fullPage())
    {
        FPrinter.setFullPage(true);
    }
    ~TFullPageGuard() { FPrinter.setFullPage(FWas); }
    TFullPageGuard(const TFullPageGuard&) = delete;
    TFullPageGuard& operator=(const TFullPageGuard&) = delete;

private:
    QPrinter& FPrinter;
    bool FWas;
};

}  // namespace

TLogPrintResult PrintLogLines(const QStringList& Lines, QPrinter& Printer, const QFont& Font, int TopPx, int BottomPx,
                              int LeftPx)
{
    TLogPrintResult Result;
    if (Lines.isEmpty()) {
        Result.Error = QStringLiteral("The log is empty: there is nothing to print.");
        return Result;
    }
    if (TopPx < 0 || BottomPx < 0 || LeftPx < 0) {
        Result.Error =
            QStringLiteral("The margins cannot be negative: set them to 0 or more in the printing preferences.");
        return Result;
    }

    // Coordinates from the paper's top left corner, so the margins are measured from its edges.
    TFullPageGuard FullPage(Printer);
    // Margins arrive in 1/96-inch pixels. At 600 dpi Scale is 6.25, so a 48 px left margin becomes
    // 300 device units (half an inch). Width subtracts the left margin twice because the right
    // margin is as wide as the left.
    const qreal Scale = Printer.resolution() / 96.0;
    const qreal Left = LeftPx * Scale;
    const qreal Top = TopPx * Scale;
    const qreal Width = Printer.width() - 2 * Left;
    const qreal Bottom = Printer.height() - BottomPx * Scale;
    const QFontMetricsF Metrics(Font, &Printer);
    // The room must hold at least one 'W' across and one line spacing down; otherwise no line
    // could ever be placed.
    if (Width < Metrics.horizontalAdvance(QLatin1Char('W')) || Bottom - Top < Metrics.lineSpacing()) {
        Result.Error = QStringLiteral("The margins are too large: there is no room left on the page for the log.");
        return Result;
    }

    QPainter Painter;
    if (!Painter.begin(&Printer)) {
        Result.Error = QStringLiteral("The printer could not be started.");
        return Result;
    }
    Painter.setFont(Font);
    QTextOption Option;
    Option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    // Counting starts at 1 because begin() has already opened the first page.
    int Pages = 1;
    qreal Y = Top;
    for (const QString& Text : Lines) {
        QTextLayout Layout(Text, Font, &Printer);
        Layout.setTextOption(Option);
        Layout.beginLayout();
        // Every created line gets the full width, so QTextLayout breaks a long log line into
        // several printed lines. Including the leading makes each height the full line spacing, so
        // stacked lines do not touch.
        for (QTextLine Line = Layout.createLine(); Line.isValid(); Line = Layout.createLine()) {
            Line.setLeadingIncluded(true);
            Line.setLineWidth(Width);
        }
        Layout.endLayout();
        for (int i = 0; i < Layout.lineCount(); ++i) {
            const QTextLine Line = Layout.lineAt(i);
            // A line taller than the whole room (a fallback font) is printed alone on its page
            // rather than pushed on to the next one for ever.
            if (Y + Line.height() > Bottom && Y > Top) {
                if (!Printer.newPage()) {
                    Painter.end();
                    Result.Error = QStringLiteral("The printer could not start a new page.");
                    return Result;
                }
                ++Pages;
                Y = Top;
            }
            // Line.y() is the line's offset inside its own layout; subtracting it puts each
            // wrapped line at the running Y, which may be on a new page.
            Line.draw(&Painter, QPointF(Left, Y - Line.y()));
            Y += Line.height();
        }
    }
    // end() finishes the job, and its failure is reported even though the pages were drawn.
    if (!Painter.end()) {
        Result.Error = QStringLiteral("The printer could not finish the print.");
        return Result;
    }
    Result.Ok = true;
    Result.Pages = Pages;
    return Result;
}
