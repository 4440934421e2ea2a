#include "MonkeyChecks.h"

#include "base/General.Preferences.h"
#include "Qel.Conversion.Globals.h"
#include "Qel.VCL.Colors.h"
#include "Qel.VCL.Edits.h"
#include "Qel.VCL.StoreCtrls.h"

#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QDate>
#include <QFile>
#include <QLabel>
#include <QRegularExpression>
#include <QScreen>
#include <QStringDecoder>
#include <QWidget>

#include <cmath>
#include <functional>

namespace {

QString Describe(const QWidget* W)
{
    const QString Name = W->objectName().isEmpty() ? QStringLiteral("(no name)") : W->objectName();
    return QStringLiteral("%1 %2 in \"%3\"")
        .arg(QString::fromLatin1(W->metaObject()->className()), Name, W->window()->windowTitle());
}

QString Quoted(const QString& Text)
{
    return '"' + (Text.size() > 80 ? Text.left(80) + QStringLiteral("...") : Text) + '"';
}

// Numeric edits that show a zero as an empty field on purpose.
bool BlankForZero(const TQelBaseEdit* Edit)
{
    if (auto* I = qobject_cast<const TQelIntEdit*>(Edit)) return I->BlankOverride() && I->AsInteger() == 0;
    if (auto* F = qobject_cast<const TQelFloatEdit*>(Edit)) return F->BlankOverride() && F->AsFloat() == 0;
    return false;
}

void CheckEdit(const TQelBaseEdit* Edit, QStringList& Faults)
{
    // What is being typed is the user's until the field is left; a field of free text always is.
    // Another window coming to the front (help on F1, say) does not leave the field: it is still
    // its window's focus and gets the keys again when the window comes back.
    const bool Typing = Edit->window()->focusWidget() == Edit && !Edit->isReadOnly();
    if (Typing || (!Edit->Numeric() && !Edit->isReadOnly())) return;
    const QString Text = Edit->text();
    if (ShowsNonNumber(Text)) Faults << Describe(Edit) + " shows " + Quoted(Text);
    // A number field that holds a value, or a result, never goes blank. The calculator's display is
    // the entry being typed as well: backspace takes its last character away and leaves it empty.
    static const QStringList Results = {QStringLiteral("ToValue")};
    if (Text.trimmed().isEmpty() && !Edit->Null() && !BlankForZero(Edit) &&
        (Edit->Numeric() || Results.contains(Edit->objectName())))
        Faults << Describe(Edit) + " is empty";
}

void CheckView(const QAbstractItemView* View, QStringList& Faults)
{
    const QAbstractItemModel* Model = View->model();
    if (!Model) return;
    // The log holds comments as typed: they are the user's text.
    if (View->objectName() == QLatin1String("LogLB")) return;
    const int Rows = std::min(Model->rowCount(), 400);
    for (int R = 0; R < Rows; ++R)
        for (int C = 0; C < Model->columnCount(); ++C) {
            const QString Text = Model->index(R, C).data(Qt::DisplayRole).toString();
            if (ShowsNonNumber(Text)) {
                Faults << Describe(View) + QStringLiteral(" row %1 column %2 shows ").arg(R).arg(C) + Quoted(Text);
                return;
            }
        }
}

}  // namespace

bool ShowsNonNumber(const QString& Text)
{
    static const QRegularExpression Word(QStringLiteral("(?<![\\p{L}])(nan|inf|infinity)(?![\\p{L}])"),
                                         QRegularExpression::CaseInsensitiveOption);
    return Text.contains(Word);
}

QString WithoutEchoes(const QString& Text)
{
    // A message repeats what the user typed in quotes ("No unit fits "…".", "unknown unit "…"",
    // "cannot read "…" as a number"); the text typed may hold quotes of its own (5' 6"), so a line
    // loses everything from its first quote to its last.
    QStringList Lines = Text.split(QLatin1Char('\n'));
    for (QString& Line : Lines) {
        const qsizetype First = Line.indexOf(QLatin1Char('"'));
        const qsizetype Last = Line.lastIndexOf(QLatin1Char('"'));
        if (First >= 0 && Last > First) Line.remove(First, Last - First + 1);
    }
    return Lines.join(QLatin1Char('\n'));
}

QStringList CheckWindow(const QWidget* Window)
{
    QStringList Faults;
    if (!Window->isVisible()) return Faults;
    if (const QScreen* Screen = Window->screen()) {
        // The window's own area: the window manager fits its frame.
        const QSize Room = Screen->availableGeometry().size();
        const QSize Size = Window->size();
        if (Size.width() > Room.width() || Size.height() > Room.height())
            Faults << QStringLiteral("window \"%1\" is %2x%3, larger than the screen's %4x%5")
                          .arg(Window->windowTitle())
                          .arg(Size.width())
                          .arg(Size.height())
                          .arg(Room.width())
                          .arg(Room.height());
    }
    QList<const QWidget*> All{Window};
    for (const QWidget* W : Window->findChildren<const QWidget*>()) All << W;
    for (const QWidget* W : All) {
        if (!W->isVisible() || (W != Window && W->isWindow())) continue;
        if (auto* Edit = qobject_cast<const TQelBaseEdit*>(W))
            CheckEdit(Edit, Faults);
        else if (auto* Label = qobject_cast<const QLabel*>(W)) {
            if (ShowsNonNumber(WithoutEchoes(Label->text())))
                Faults << Describe(Label) + " shows " + Quoted(Label->text());
        } else if (auto* Spin = qobject_cast<const QAbstractSpinBox*>(W)) {
            if (ShowsNonNumber(Spin->text())) Faults << Describe(Spin) + " shows " + Quoted(Spin->text());
        } else if (auto* View = qobject_cast<const QAbstractItemView*>(W))
            CheckView(View, Faults);
    }
    return Faults;
}

namespace {

// The range of each value of the section "Defaults" that is a number: what the preference
// windows and the program can set. Booleans are 0 or 1.
struct TRange {
    const char* Name;
    qint64 Min, Max;
};
constexpr qint64 AnyInt = 2147483647;
const TRange IntRanges[] = {
    {"Language", -1, 13},  // -1: the desktop's language; else a display language but the user's table
    {"Hint State", 0, 1},
    {"Hint Pause", 0, 10000},
    {"Hint Hide Pause", 0, 50000},
    {"Hint Short Pause", 0, 10000},
    {"Modules Collapsed", 0, 1},
    {"Hide MCM", 0, 1},
    {"Show Abbrev", 0, 1},
    {"Show Factor", 0, 1},
    {"Inch Fractions", 0, 64},
    {"Window State", 0, 2},
    {"Window Left", -AnyInt - 1, AnyInt},
    {"Window Top", -AnyInt - 1, AnyInt},
    {"Window Width", 0, AnyInt},
    {"Window Height", 0, AnyInt},
    {"Window Style", 0, 10},
    {"FontSize", 0, 100},
    {"NavBar Splitter", 0, AnyInt},
    {"FavBar Splitter", 0, AnyInt},
    {"Measurements Index", 0, QelMeasurementCount - 1},
    {"From List Index", 0, AnyInt},
    {"To List Index", 0, AnyInt},
    {"Use Radians", 0, 1},
    {"Trim Trailing Zeroes", 0, 1},
    {"Leading Zeroes", 0, 1},
    {"Show Thousands", 0, 1},
    {"Lakh Formatting", 0, 1},
    {"Decimal Places", 0, 255},
    {"Prefix Functions", 0, 1},
    {"Precedence", 0, 1},
    {"DMS Leading Zeroes", 0, 1},
    {"Printer FontSize", 0, 100},
    {"Margin Top", 0, AnyInt},
    {"Margin Bottom", 0, AnyInt},
    {"Margin Left", 0, AnyInt},
    {"Hide Log", 0, 1},
    {"Update Check", 0, 1},
    {"Browser Default", 0, 1},
    {"UseProxy", 0, 1},
    {"Proxy Port", 0, 65535},
};

// An RGB value, a system colour (the flag $FF000000 and an index in the low byte, stored as a
// negative number) or one of the two values of their own, "none" and "default".
bool IsColour(qint64 V)
{
    return (V >= 0 && V <= 0xFFFFFF) || (V < 0 && V >= -0x1000000 && (V & 0xFF000000) == 0xFF000000) || V == clNone ||
           V == clDefault;
}

}  // namespace

QStringList CheckSettingsFile(const QString& FileName, const QList<int>& UnitCounts)
{
    QStringList Faults;
    QFile File(FileName);
    if (!File.open(QIODevice::ReadOnly)) return {QStringLiteral("the settings file %1 was not written").arg(FileName)};
    const QByteArray Bytes = File.readAll();
    QStringDecoder Utf8(QStringDecoder::Utf8);
    const QString Text = Utf8(Bytes);
    if (Utf8.hasError()) Faults << QStringLiteral("the settings file is not UTF-8");

    const QStringList Lines = Text.split(QRegularExpression(QStringLiteral("\r?\n")));
    static const QRegularExpression Header(QStringLiteral("^\\[[^\\]]+\\]$"));
    static const QRegularExpression Value(QStringLiteral("^[^=\\[][^=]*=.*$"));
    for (int I = 0; I < Lines.size(); ++I) {
        const QString& Line = Lines[I];
        if (Line.isEmpty() || Line.contains(Header) || Line.contains(Value)) continue;
        Faults << QStringLiteral("settings line %1 is neither a section nor a value: %2").arg(I + 1).arg(Quoted(Line));
    }

    TQelIniFile Ini(FileName);
    Ini.Load();
    const QString Defaults = QStringLiteral("Defaults");
    auto Read = [&](const QString& Name) { return Ini.ReadString(Defaults, Name, QString()); };
    auto Missing = [&](const QString& Name) {
        if (Ini.ValueExists(Defaults, Name)) return false;
        Faults << QStringLiteral("the settings have no \"%1\"").arg(Name);
        return true;
    };

    for (const TRange& R : IntRanges) {
        const QString Name = QString::fromLatin1(R.Name);
        if (Missing(Name)) continue;
        bool Ok = false;
        const qint64 V = Read(Name).toLongLong(&Ok);
        if (!Ok || V < R.Min || V > R.Max)
            Faults << QStringLiteral("settings \"%1\" is %2, outside %3..%4")
                          .arg(Name, Quoted(Read(Name)))
                          .arg(R.Min)
                          .arg(R.Max);
    }
    const int Fractions = Read(QStringLiteral("Inch Fractions")).toInt();
    if (Fractions != 0 && (Fractions < 2 || (Fractions & (Fractions - 1)) != 0))
        Faults << QStringLiteral("settings \"Inch Fractions\" is %1, not 0 or a power of two").arg(Fractions);
    for (const char* Name : {"Read Only Color", "On Focus Color", "Hot Color"}) {
        const QString N = QString::fromLatin1(Name);
        if (Missing(N)) continue;
        bool Ok = false;
        const qint64 V = Read(N).toLongLong(&Ok);
        if (!Ok || !IsColour(V))
            Faults << QStringLiteral("settings \"%1\" is %2, not a colour").arg(N, Quoted(Read(N)));
    }
    for (const char* Name : {"SciMax", "SciMin"}) {
        const QString N = QString::fromLatin1(Name);
        if (Missing(N)) continue;
        // Written with the program's own decimal separator; either one reads here.
        QString T = Read(N);
        T.replace(',', '.');
        bool Ok = false;
        const double V = T.toDouble(&Ok);
        // Zero is a value the preference window takes (no value is then out of the range).
        if (!Ok || !std::isfinite(V) || V < 0)
            Faults << QStringLiteral("settings \"%1\" is %2, not a number of zero or more").arg(N, Quoted(Read(N)));
    }
    for (const char* Name : {"Font", "Printer Font"}) {
        const QString N = QString::fromLatin1(Name);
        if (!Missing(N) && Read(N).trimmed().isEmpty()) Faults << QStringLiteral("settings \"%1\" is empty").arg(N);
    }
    QDate Date;
    if (!Missing(QStringLiteral("Last Update")) && !EightDigitsToDate(Read(QStringLiteral("Last Update")), Date))
        Faults << QStringLiteral("settings \"Last Update\" is %1, not a date")
                      .arg(Quoted(Read(QStringLiteral("Last Update"))));

    // One hidden-unit text per measurement: "0" and "1" only, never longer than the measurement's
    // units, and the SI unit (the first) never hidden.
    const QStringList Hidden = Ini.ValueNames(QStringLiteral("Hidden"));
    if (Hidden.size() != UnitCounts.size())
        Faults << QStringLiteral("the settings hold %1 hidden-unit texts, not %2")
                      .arg(Hidden.size())
                      .arg(UnitCounts.size());
    static const QRegularExpression Bits(QStringLiteral("^[01]*$"));
    for (int M = 0; M < std::min(int(Hidden.size()), int(UnitCounts.size())); ++M) {
        const QString T = Ini.ReadString(QStringLiteral("Hidden"), Hidden[M], QString());
        if (!T.contains(Bits) || T.size() > UnitCounts[M] || T.startsWith('1'))
            Faults << QStringLiteral("hidden units of \"%1\" are %2").arg(Hidden[M], Quoted(T));
    }
    return Faults;
}
