#pragma once
// Printing the conversion log: its lines in order, in the printer font, inside the printing
// preferences' margins, wrapped at the right margin and broken into pages above the bottom one.

#include <QString>
#include <QStringList>

class QFont;
class QPrinter;

struct TLogPrintResult {
    bool Ok = false;
    int Pages = 0;  // pages printed
    QString Error;  // why nothing was printed
};

// Prints Lines on Printer in Font (sized in points). TopPx, BottomPx and LeftPx are the margins
// from the paper's edges in pixels of 1/96 inch; the right margin is as wide as the left one. A line
// too long for the width is wrapped at a word boundary (anywhere when a word alone is too long), and
// a page ends where the next line would reach into the bottom margin. Nothing is printed for an
// empty log, for negative margins, or for margins that leave no room for one line of one character.
// The printer's full-page setting is kept as it was.
TLogPrintResult PrintLogLines(const QStringList& Lines, QPrinter& Printer, const QFont& Font, int TopPx, int BottomPx,
                              int LeftPx);
