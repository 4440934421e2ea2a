/*
 * Drives widgets the way a careless user would, with keys, typed and pasted text, and mouse
 * actions. TMonkeyHands takes every random choice from the TMonkeyRandom it was given, so the same
 * seed repeats the same actions in the same order. Events go out through QTest, or through
 * QApplication::sendEvent for context menus and wheel turns. Each action returns one line naming
 * what was done and to which widget, built with MonkeyDescribe, for the report of a failed run.
 * HostileTexts is built once and shared by RandomText and Paste.
 */
#include "MonkeyInput.h"

#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QMimeData>
#include <QPointer>
#include <QTest>
#include <QWheelEvent>
#include <QWidget>

namespace {

// Times of zero or less gives an empty text.
QString Repeat(const QString& Part, int Times)
{
    QString S;
    for (int I = 0; I < Times; ++I) S += Part;
    return S;
}

// Editing and navigation keys, picked with equal chance. Their key codes carry no text, except
// Return, Enter and Space, which get one in PressRandomKey.
const Qt::Key NamedKeys[] = {
    Qt::Key_Tab,    Qt::Key_Backtab, Qt::Key_Return, Qt::Key_Enter,    Qt::Key_Escape, Qt::Key_Backspace,
    Qt::Key_Delete, Qt::Key_Insert,  Qt::Key_Home,   Qt::Key_End,      Qt::Key_Left,   Qt::Key_Right,
    Qt::Key_Up,     Qt::Key_Down,    Qt::Key_PageUp, Qt::Key_PageDown, Qt::Key_Space,  Qt::Key_Menu,
};
// The string literal ends in a NUL, which is why sizeof less one is the number of characters to
// pick from.
const char PrintableKeys[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789+-*/^().,'\"=%!:;<>[]_ ";

// The bands give 45% no modifier, 15% Shift, 15% Ctrl, 12% Alt, 4% Ctrl+Shift, 4% Alt+Shift, 3%
// Ctrl+Alt and 2% Meta, for 100 in all.
Qt::KeyboardModifiers RandomModifiers(TMonkeyRandom& R)
{
    const int P = R.Below(100);
    if (P < 45) return Qt::NoModifier;
    if (P < 60) return Qt::ShiftModifier;
    if (P < 75) return Qt::ControlModifier;
    if (P < 87) return Qt::AltModifier;
    if (P < 91) return Qt::ControlModifier | Qt::ShiftModifier;
    if (P < 95) return Qt::AltModifier | Qt::ShiftModifier;
    if (P < 98) return Qt::ControlModifier | Qt::AltModifier;
    return Qt::MetaModifier;
}

// The order is fixed whatever the flags: Ctrl|Shift gives "Ctrl+Shift+", and no modifier gives an
// empty text.
QString ModifierText(Qt::KeyboardModifiers Mods)
{
    QString S;
    if (Mods & Qt::ControlModifier) S += QStringLiteral("Ctrl+");
    if (Mods & Qt::AltModifier) S += QStringLiteral("Alt+");
    if (Mods & Qt::ShiftModifier) S += QStringLiteral("Shift+");
    if (Mods & Qt::MetaModifier) S += QStringLiteral("Meta+");
    return S;
}

// Long texts keep 60 characters and state their full length; the 4100-digit text, for one, ends in
// "...(4100 chars)". Newlines are shown as \n, so the report stays on one line.
QString Visible(const QString& Text)
{
    QString S = Text.size() > 60 ? Text.left(60) + QStringLiteral("...(%1 chars)").arg(Text.size()) : Text;
    S.replace('\n', QStringLiteral("\\n"));
    return '"' + S + '"';
}

}  // namespace

// A null widget reads as "nothing". The window title is added only for a widget inside a window
// whose title is not empty.
QString MonkeyDescribe(const QWidget* W)
{
    if (!W) return QStringLiteral("nothing");
    QString S = QString::fromLatin1(W->metaObject()->className());
    if (!W->objectName().isEmpty()) S += ' ' + W->objectName();
    if (W->window() != W && !W->window()->windowTitle().isEmpty())
        S += QStringLiteral(" in \"%1\"").arg(W->window()->windowTitle());
    return S;
}

const QStringList& HostileTexts()
{
    // The lambda runs once, on the first call; every later call returns the same list.
    static const QStringList Texts = [] {
        QStringList T = {
            QStringLiteral("1e400"),
            QStringLiteral("-1e400"),
            QStringLiteral("1e-400"),
            QStringLiteral("10^10^10"),
            QStringLiteral("((((("),
            QStringLiteral(")))))"),
            QStringLiteral("((((((((((1+"),
            QStringLiteral("-0"),
            QStringLiteral("nan"),
            QStringLiteral("inf"),
            QStringLiteral("-inf"),
            QStringLiteral("NaN"),
            QStringLiteral("Infinity"),
            QStringLiteral("1/0"),
            QStringLiteral("0/0"),
            QStringLiteral("sqrt -1"),
            QStringLiteral("ln 0"),
            QStringLiteral("9^9^9"),
            QStringLiteral("1e308*10"),
            QStringLiteral("-"),
            QStringLiteral("."),
            QStringLiteral(","),
            QStringLiteral("1,,,,2"),
            QStringLiteral("1..2"),
            QStringLiteral("0x1F"),
            QStringLiteral("1e"),
            QStringLiteral("e"),
            QStringLiteral("%"),
            QStringLiteral("2147483648"),
            QStringLiteral("-2147483649"),
            QStringLiteral("4294967296"),
            QStringLiteral("99999999999999999999999"),
            QStringLiteral("1.7976931348623157e308"),
            QStringLiteral("4.9e-324"),
            QStringLiteral("1e-330"),
            QStringLiteral("5' 6\""),
            QStringLiteral("1'2'3'4"),
            QStringLiteral("12:34:56.7"),
            QStringLiteral("-5' -6\""),
            QStringLiteral("1 st 20 lb"),
            QStringLiteral("   "),
            QStringLiteral("\t"),
            QString(),
            // Right to left, and digits of other scripts.
            QString::fromUtf8("\u0661\u0662\u0663"),
            QString::fromUtf8("\u202E123\u202C"),
            QString::fromUtf8("\u05E9\u05DC\u05D5\u05DD 12"),
            QString::fromUtf8("\u0645\u062A\u0631 5"),
            QString::fromUtf8("\uFF11\uFF12"),
            QString::fromUtf8("\u00BD"),
            QString::fromUtf8("\u00AD\u00A0"),
            // Four kilobytes of digits, and a long fraction.
            Repeat(QStringLiteral("1234567890"), 410),
            QStringLiteral("0.") + Repeat(QStringLiteral("0"), 4000) + '1',
            // Composite values of forty parts and more.
            Repeat(QStringLiteral("1' 2\" "), 20),
            Repeat(QStringLiteral("1d 2m 3s "), 14),
            Repeat(QStringLiteral("1:"), 40),
            Repeat(QStringLiteral("7 lb 3 oz "), 20),
            Repeat(QStringLiteral("1h "), 40),
        };
        // Characters that are no characters: lone surrogates, a NUL, the replacement character.
        T << (QString(QChar(0xD800)) + QStringLiteral("12")) << (QStringLiteral("3") + QChar(0xDC00))
          << QString(QChar(0)) + QStringLiteral("4") << QString(QChar(0xFFFD));
        return T;
    }();
    return Texts;
}

// Text is sent with both the press and the release, so printable keys carry their character.
void TMonkeyHands::Press(QWidget* Target, int Key, Qt::KeyboardModifiers Mods, const QString& Text)
{
    // The QPointer turns null if the widget is deleted while the press is handled, and the release
    // is then left out.
    QPointer<QWidget> W(Target);
    QTest::sendKeyEvent(QTest::Press, W, Qt::Key(Key), Text, Mods);
    // The press may have closed the window the key went to.
    if (W) QTest::sendKeyEvent(QTest::Release, W, Qt::Key(Key), Text, Mods);
}

void TMonkeyHands::TypeChar(QWidget* Target, QChar C)
{
    // Letters use their upper-case code, because Qt's key codes for letters are the upper-case
    // ones; Shift is added for capitals. So 'a' and 'A' both press key 'A', the second with Shift,
    // each with its own character as text. A tab character is sent as Key_Tab.
    const int Key = C.isLetter() ? C.toUpper().unicode() : C.unicode();
    Press(Target, C == '\t' ? Qt::Key_Tab : Key, C.isUpper() ? Qt::ShiftModifier : Qt::NoModifier, QString(C));
}

QString TMonkeyHands::PressRandomKey(QWidget* Target)
{
    const Qt::KeyboardModifiers Mods = RandomModifiers(FRandom);
    // Kind decides the key. Without a command modifier there is 30% printable, 40% named and 30%
    // F1 to F12. With Ctrl, Alt or Meta held, printable rises to 60% and named keys fall to 10%.
    const int Kind = FRandom.Below(100);
    int Key;
    QString Text;
    QString Name;
    const bool Command = Mods & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier);
    if (Kind < 30 || (Command && Kind < 60)) {
        const char C = PrintableKeys[FRandom.Below(int(sizeof(PrintableKeys)) - 1)];
        Key = QChar(C).toUpper().unicode();
        // A printable key with a command modifier carries no text, so it acts as a shortcut rather
        // than as typing.
        if (!Command) Text = QString(QChar(C));
        Name = QString(QChar(C));
    } else if (Kind < 70) {
        Key = FRandom.Pick(NamedKeys);
        Name = QKeySequence(Key).toString();
        if (Key == Qt::Key_Return || Key == Qt::Key_Enter) Text = QStringLiteral("\r");
        if (Key == Qt::Key_Space) Text = QStringLiteral(" ");
    } else {
        // F1 to F12 have consecutive key codes, so Below(12) picks one of the twelve.
        Key = Qt::Key_F1 + FRandom.Below(12);
        Name = QKeySequence(Key).toString();
    }
    Press(Target, Key, Mods, Text);
    return QStringLiteral("key %1%2 on %3").arg(ModifierText(Mods), Name, MonkeyDescribe(Target));
}

QString TMonkeyHands::RandomText()
{
    // 60% of texts are hostile. They are cut to 200 characters, so the kilobyte texts are not
    // typed whole. The rest are 1 to 12 characters drawn from the characters of numbers, units and
    // operators.
    if (FRandom.Chance(0.6)) {
        const QString& T = FRandom.Pick(HostileTexts());
        return T.size() > 200 ? T.left(200) : T;
    }
    static const char Chars[] = "0123456789.,+-*/^()e' \"x:%";
    QString S;
    for (int I = 0, N = 1 + FRandom.Below(12); I < N; ++I) S += QChar(Chars[FRandom.Below(int(sizeof(Chars)) - 1)]);
    return S;
}

QString TMonkeyHands::Paste(QWidget* Target)
{
    QClipboard* Clip = QGuiApplication::clipboard();
    QString What;
    // One paste in five offers bytes that are not UTF-8, under both the plain-text type and the
    // UTF-8 one. The clipboard takes ownership of the QMimeData. The report gives these bytes in
    // hex, since they cannot be shown as text.
    if (FRandom.Chance(0.2)) {
        // Bytes that are not UTF-8, offered as plain text.
        static const QByteArray Broken[] = {QByteArray("\xff\xfe\x31\x32"), QByteArray("1\xc3\x28 2"),
                                            QByteArray("\xe2\x82 5"), QByteArray("\xed\xa0\x80 7"),
                                            QByteArray("\xc0\xaf\x39")};
        const QByteArray& Bytes = FRandom.Pick(Broken);
        auto* Data = new QMimeData;
        Data->setData(QStringLiteral("text/plain"), Bytes);
        Data->setData(QStringLiteral("text/plain;charset=utf-8"), Bytes);
        Clip->setMimeData(Data);
        What = QStringLiteral("bytes %1").arg(QString::fromLatin1(Bytes.toHex()));
    } else {
        const QString T = FRandom.Pick(HostileTexts());
        Clip->setText(T);
        What = Visible(T);
    }
    // Both common paste shortcuts are used: Shift+Insert three times in ten, Ctrl+V otherwise.
    if (FRandom.Chance(0.3))
        Press(Target, Qt::Key_Insert, Qt::ShiftModifier);
    else
        Press(Target, Qt::Key_V, Qt::ControlModifier);
    return QStringLiteral("paste %1 on %2").arg(What, MonkeyDescribe(Target));
}

QString TMonkeyHands::Click(QWidget* Window, const QRect& Area)
{
    // The point lies anywhere in Area. The max with 1 lets an area of zero width or height still
    // give its left or top edge.
    const QPoint At(Area.left() + FRandom.Below(std::max(1, Area.width())),
                    Area.top() + FRandom.Below(std::max(1, Area.height())));
    // The deepest child under the point gets the event, or the window itself where there is none.
    // The point is mapped into that child's coordinates.
    QWidget* Child = Window->childAt(At);
    if (!Child) Child = Window;
    QPointer<QWidget> W(Child);
    const QPoint Local = Child->mapFrom(Window, At);
    const QString Where = QStringLiteral("at (%1,%2) on %3").arg(Local.x()).arg(Local.y()).arg(MonkeyDescribe(Child));
    // Kind splits the actions: 70% click (nine in ten with the left button, the rest with the
    // middle one), 10% double click, 8% right click with a context menu, 7% wheel turn and 5%
    // hover. Shift is held one time in ten.
    const int Kind = FRandom.Below(100);
    const Qt::KeyboardModifiers Mods = FRandom.Chance(0.1) ? Qt::ShiftModifier : Qt::NoModifier;
    if (Kind < 70) {
        const Qt::MouseButton Button = FRandom.Chance(0.9) ? Qt::LeftButton : Qt::MiddleButton;
        QTest::mousePress(W, Button, Mods, Local);
        if (W) QTest::mouseRelease(W, Button, Mods, Local);
        return QStringLiteral("click ") + Where;
    }
    if (Kind < 80) {
        QTest::mouseDClick(W, Qt::LeftButton, Mods, Local);
        return QStringLiteral("double click ") + Where;
    }
    if (Kind < 88) {
        QTest::mousePress(W, Qt::RightButton, Mods, Local);
        if (W) QTest::mouseRelease(W, Qt::RightButton, Mods, Local);
        if (W) {
            // Besides the right button's press and release, the widget is sent a context menu
            // event of its own, at the same point in local and global coordinates.
            QContextMenuEvent Menu(QContextMenuEvent::Mouse, Local, W->mapToGlobal(Local), Mods);
            QApplication::sendEvent(W, &Menu);
        }
        return QStringLiteral("context menu ") + Where;
    }
    if (Kind < 95) {
        // 120 is one notch of a wheel in Qt's eighths of a degree; the sign picks the direction.
        const int Delta = FRandom.Chance(0.5) ? 120 : -120;
        QWheelEvent Wheel(QPointF(Local), QPointF(W->mapToGlobal(Local)), QPoint(), QPoint(0, Delta), Qt::NoButton,
                          Mods, Qt::NoScrollPhase, false);
        QApplication::sendEvent(W, &Wheel);
        return QStringLiteral("wheel %1 ").arg(Delta) + Where;
    }
    QTest::mouseMove(W, Local);
    return QStringLiteral("hover ") + Where;
}
