#pragma once
// What must hold however the windows are used: no value shows as "nan" or "inf" or goes blank, no
// window outgrows its screen, and the settings file written at the end reads back whole, with
// every value in its range. Each check gives the faults it found, one text each (none: all well).

#include <QStringList>

class QWidget;

// True when Text holds "nan", "inf" or "infinity" as a word of its own, whatever the case.
bool ShowsNonNumber(const QString& Text);

// Text with what a message repeats of the user's typing (in quotes) left out.
QString WithoutEchoes(const QString& Text);

// The faults of one visible top-level window and everything on it. Fields being typed into and
// fields of free text are left alone: what the user types there is theirs.
QStringList CheckWindow(const QWidget* Window);

// The faults of the settings file the program wrote: lines that are neither a section header nor
// a value, text that is not UTF-8, values missing or outside their ranges, hidden-unit texts that
// hide the SI unit or do not fit the measurement. UnitCounts gives the number of units of each
// measurement, in measurement order.
QStringList CheckSettingsFile(const QString& FileName, const QList<int>& UnitCounts);
