#pragma once
// Writing the conversion log to a text file: the lines in one of the save dialog's text encodings,
// each followed by CR LF, and the file replaced as a whole or not at all.

#include <QByteArray>
#include <QString>
#include <QStringList>

// The order of the save dialog's "Encoding:" choices.
enum TLogEncoding { leANSI, leASCII, leUnicode, leBigEndianUnicode, leUTF8, leUTF7 };

// "ANSI", "ASCII", "Unicode", "Big Endian Unicode", "UTF-8", "UTF-7": in TLogEncoding order.
QStringList LogEncodingNames();

// The bytes of a saved log: every line followed by CR LF. "Unicode" is UTF-16 little-endian and
// "Big Endian Unicode" UTF-16 big-endian; both and UTF-8 start with their byte-order mark. "ANSI"
// is Windows-1252, "ASCII" 7-bit; UTF-7 follows RFC 2152. A character the encoding cannot hold
// (and a lone surrogate, which is no character at all) is written as "?", and *Replaced, when
// given, is set true; otherwise it is set false.
QByteArray EncodeLogText(const QStringList& Lines, TLogEncoding Encoding, bool* Replaced = nullptr);

struct TLogSaveResult {
    bool Ok = false;
    bool Replaced = false;  // some characters were written as "?"
    QString Error;          // the system's reason, for a message that also names the file
};

// Why FileName cannot take a saved log, or empty when it can. A log goes to an existing regular
// file on a disk's file system or to a new name in a folder that exists and may be written; a
// pipe, a device, a socket, a folder or a file of the kernel's (/proc, /sys) is refused before
// anything opens it: opening a pipe waits for its other end, and a kernel file may never answer.
// NotAFile, when given, is set when the path exists and is no file a log can replace.
QString LogTargetProblem(const QString& FileName, bool* NotAFile = nullptr);

// Writes the lines to FileName (created or replaced) through a temporary file renamed over it, so
// a failed save leaves any earlier file as it was and no partial file behind. A target that
// LogTargetProblem refuses is not touched.
TLogSaveResult SaveLogLines(const QStringList& Lines, const QString& FileName, TLogEncoding Encoding);
