// Printing the conversion log to PDF and reading the words back with their places on the page
// (pdftotext -bbox from poppler-utils): pages, margins, wrapping, and the prints that are refused.

#include "conversions/Conversions.LogPrinter.h"

#include <QDir>
#include <QFile>
#include <QFont>
#include <QPrinter>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

struct TWord {
    int Page = 0;
    double XMin = 0, YMin = 0, XMax = 0, YMax = 0;  // points from the page's top left corner
    QString Text;
};

struct TPdfText {
    double Width = 0, Height = 0;  // points
    int Pages = 0;
    QList<TWord> Words;
};

// The words of a PDF with their boxes, as pdftotext -bbox reads them.
TPdfText ReadPdf(const QString& Path)
{
    TPdfText Result;
    QProcess P;
    P.start(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), Path, QStringLiteral("-")});
    if (!P.waitForFinished(60000) || P.exitCode() != 0) return Result;
    const QString Html = QString::fromUtf8(P.readAllStandardOutput());
    static const QRegularExpression Tag(
        QStringLiteral("<page width=\"([\\d.]+)\" height=\"([\\d.]+)\">|<word xMin=\"([\\d.]+)\" yMin=\"([\\d.]+)\" "
                       "xMax=\"([\\d.]+)\" yMax=\"([\\d.]+)\">([^<]*)</word>"));
    for (auto It = Tag.globalMatch(Html); It.hasNext();) {
        const QRegularExpressionMatch M = It.next();
        if (M.capturedLength(1) > 0) {
            ++Result.Pages;
            Result.Width = M.captured(1).toDouble();
            Result.Height = M.captured(2).toDouble();
        } else {
            Result.Words.append({Result.Pages, M.captured(3).toDouble(), M.captured(4).toDouble(),
                                 M.captured(5).toDouble(), M.captured(6).toDouble(), M.captured(7)});
        }
    }
    return Result;
}

class LogPrinterTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(Dir.isValid());
        if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
            GTEST_FAIL() << "pdftotext is missing: scripts/install-deps.sh installs poppler-utils";
        Printer.setOutputFormat(QPrinter::PdfFormat);
        Printer.setOutputFileName(PdfPath);
        Printer.setPageSize(QPageSize(QPageSize::A4));
    }

    static constexpr double PointsPerPx = 72.0 / 96.0;
    QTemporaryDir Dir;
    QString PdfPath = Dir.filePath(QStringLiteral("log.pdf"));
    QPrinter Printer{QPrinter::HighResolution};
    QFont Font{QStringLiteral("DejaVu Sans"), 10};
};

TEST_F(LogPrinterTest, LongLogFillsPagesInsideTheMargins)
{
    QStringList Lines;
    for (int i = 1; i <= 150; ++i) Lines << QStringLiteral("Line%1 = %2 Feet").arg(i, 3, 10, QLatin1Char('0')).arg(i);
    const int Top = 96, Bottom = 144, Left = 48;  // one inch, an inch and a half, half an inch
    const TLogPrintResult R = PrintLogLines(Lines, Printer, Font, Top, Bottom, Left);
    ASSERT_TRUE(R.Ok) << R.Error.toStdString();
    EXPECT_FALSE(Printer.fullPage());  // put back

    const TPdfText Pdf = ReadPdf(PdfPath);
    EXPECT_EQ(Pdf.Pages, R.Pages);
    // 150 lines of about 12 points on A4 less two and a half inches: three pages.
    EXPECT_EQ(R.Pages, 3);

    QList<TWord> Heads;  // the first word of every line, in reading order
    for (const TWord& W : Pdf.Words)
        if (W.Text.startsWith(QStringLiteral("Line"))) Heads.append(W);
    ASSERT_EQ(Heads.size(), Lines.size());
    double LineHeight = 0;
    for (int i = 0; i < Heads.size(); ++i) {
        const TWord& W = Heads[i];
        SCOPED_TRACE(W.Text.toStdString());
        EXPECT_EQ(W.Text, Lines[i].section(QLatin1Char(' '), 0, 0));
        EXPECT_NEAR(W.XMin, Left * PointsPerPx, 2.0);
        EXPECT_GE(W.YMin, Top * PointsPerPx - 1.0);
        EXPECT_LE(W.YMax, Pdf.Height - Bottom * PointsPerPx);
        if (i > 0 && Heads[i - 1].Page == W.Page) {
            EXPECT_GT(W.YMin, Heads[i - 1].YMin);
            LineHeight = W.YMin - Heads[i - 1].YMin;
        }
    }
    // Each page but the last is full: its first line starts at the top margin and the next line
    // would have reached into the bottom margin.
    for (int i = 0; i < Heads.size(); ++i) {
        const bool FirstOnPage = i == 0 || Heads[i - 1].Page != Heads[i].Page;
        const bool LastOnPage = i + 1 == Heads.size() || Heads[i + 1].Page != Heads[i].Page;
        if (FirstOnPage) {
            EXPECT_LT(Heads[i].YMin, Top * PointsPerPx + 4.0) << Heads[i].Text.toStdString();
        }
        if (LastOnPage && i + 1 < Heads.size()) {
            EXPECT_GT(Heads[i].YMax + LineHeight, Pdf.Height - Bottom * PointsPerPx - 1.0)
                << Heads[i].Text.toStdString();
        }
    }
}

TEST_F(LogPrinterTest, LongLinesAreWrappedNotCut)
{
    QStringList Words;
    for (int i = 1; i <= 60; ++i) Words << QStringLiteral("word%1").arg(i);
    const QString Unbroken = QString(300, QLatin1Char('x'));  // no place to break but anywhere
    const int Left = 96;
    const TLogPrintResult R =
        PrintLogLines({Words.join(QLatin1Char(' ')), Unbroken, QStringLiteral("last")}, Printer, Font, 50, 50, Left);
    ASSERT_TRUE(R.Ok) << R.Error.toStdString();
    EXPECT_EQ(R.Pages, 1);

    const TPdfText Pdf = ReadPdf(PdfPath);
    QStringList Printed;
    QString Xs;
    QList<double> Rows;
    for (const TWord& W : Pdf.Words) {
        EXPECT_GE(W.XMin, Left * PointsPerPx - 2.0) << W.Text.toStdString();
        EXPECT_LE(W.XMax, Pdf.Width - Left * PointsPerPx + 1.0) << W.Text.toStdString();
        if (W.Text.startsWith(QStringLiteral("word"))) {
            Printed << W.Text;
            if (!Rows.contains(W.YMin)) Rows << W.YMin;
        }
        if (W.Text.startsWith(QLatin1Char('x'))) Xs += W.Text;
    }
    EXPECT_EQ(Printed, Words);  // every word, in order
    EXPECT_GT(Rows.size(), 1);  // on more than one row
    EXPECT_EQ(Xs, Unbroken);
    ASSERT_FALSE(Pdf.Words.isEmpty());
    EXPECT_EQ(Pdf.Words.last().Text, QStringLiteral("last"));
}

TEST_F(LogPrinterTest, RefusedPrintsSayWhyAndPrintNothing)
{
    const QStringList Log = {QStringLiteral("1 Metres = 3.2808 Feet")};
    struct TCase {
        const char* Name;
        QStringList Lines;
        int Top, Bottom, Left;
        const char* Says;
    };
    const TCase Cases[] = {
        {"empty log", {}, 50, 50, 50, "nothing to print"},
        {"top and bottom fill the page", Log, 600, 600, 50, "margins are too large"},
        {"one line does not fit between them", Log, 560, 560, 50, "margins are too large"},
        {"left and right meet", Log, 50, 50, 397, "margins are too large"},
        {"huge margin", Log, 2000000000, 50, 50, "margins are too large"},
        {"negative top", Log, -10, 50, 50, "negative"},
        {"negative left", Log, 50, 50, -1, "negative"},
    };
    for (const TCase& K : Cases) {
        SCOPED_TRACE(K.Name);
        const TLogPrintResult R = PrintLogLines(K.Lines, Printer, Font, K.Top, K.Bottom, K.Left);
        EXPECT_FALSE(R.Ok);
        EXPECT_EQ(R.Pages, 0);
        EXPECT_TRUE(R.Error.contains(QLatin1String(K.Says))) << R.Error.toStdString();
        EXPECT_FALSE(QFile::exists(PdfPath));
    }
    // Just enough room for one line per page still prints, one page for each.
    const TLogPrintResult R = PrintLogLines({QStringLiteral("a"), QStringLiteral("b")}, Printer, Font, 550, 550, 50);
    EXPECT_TRUE(R.Ok) << R.Error.toStdString();
    EXPECT_EQ(R.Pages, 2);
}

}  // namespace
