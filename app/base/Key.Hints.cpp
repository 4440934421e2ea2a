/*
 * Builds the key names that hints show: translated modifier prefixes in the order Ctrl, Shift,
 * Alt, then the key name; HintWithKey puts that name on its own line after the hint.
 */
#include "Key.Hints.h"

#include <QCoreApplication>
#include <QKeySequence>

QString KeyText(Qt::KeyboardModifiers Mods, int Key)
{
    QString Text;
    if (Mods & Qt::ControlModifier) Text += QCoreApplication::translate("KeyHint", "Ctrl-");
    if (Mods & Qt::ShiftModifier) Text += QCoreApplication::translate("KeyHint", "Shift-");
    if (Mods & Qt::AltModifier) Text += QCoreApplication::translate("KeyHint", "Alt-");
    // Enter and Esc have translated names of their own. Every other key takes Qt's portable text,
    // so Key_F2 gives "F2".
    switch (Key) {
        case Qt::Key_Return:
        case Qt::Key_Enter:
            return Text + QCoreApplication::translate("KeyHint", "Enter");
        case Qt::Key_Escape:
            return Text + QCoreApplication::translate("KeyHint", "Esc");
        default:
            return Text + QKeySequence(Key).toString(QKeySequence::PortableText);
    }
}

QString HintWithKey(const QString& Hint, Qt::KeyboardModifiers Mods, int Key)
{
    return QCoreApplication::translate("KeyHint", "%1<br>ShortCut: [%2]").arg(Hint, KeyText(Mods, Key));
}
