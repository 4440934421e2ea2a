#include "Text.KeyGuard.h"

#include <QAbstractSpinBox>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextEdit>

namespace {

bool TakesText(const QObject* Widget)
{
    if (qobject_cast<const QLineEdit*>(Widget) || qobject_cast<const QAbstractSpinBox*>(Widget)) return true;
    // The text views take keys on their viewport's parent, the view itself.
    if (auto* Edit = qobject_cast<const QTextEdit*>(Widget)) return !Edit->isReadOnly();
    if (auto* Edit = qobject_cast<const QPlainTextEdit*>(Widget)) return !Edit->isReadOnly();
    return false;
}

}  // namespace

bool TTextKeyGuard::eventFilter(QObject* Watched, QEvent* Event)
{
    if (Event->type() != QEvent::KeyPress) return false;
    auto* Key = static_cast<QKeyEvent*>(Event);
    const QString Text = Key->text();
    if (Text.isEmpty() || Text.at(0).unicode() < 32 || !(Key->modifiers() & (Qt::ControlModifier | Qt::AltModifier)) ||
        !TakesText(Watched))
        return false;
    // The same key without its text; it goes through every filter and up the parents as the
    // original would have.
    QKeyEvent Bare(Key->type(), Key->key(), Key->modifiers(), Key->nativeScanCode(), Key->nativeVirtualKey(),
                   Key->nativeModifiers(), QString(), Key->isAutoRepeat(), Key->count());
    QCoreApplication::sendEvent(Watched, &Bare);
    Key->accept();
    return true;
}
