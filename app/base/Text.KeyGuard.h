#pragma once
// Keys held with Alt or Ctrl are commands, never text: a shortcut that no window routes (Alt+H in
// a value field) must not type its letter, which would silently change the value. The guard
// watches the whole application and hands such a key to a text field without its text, so the
// field still does its own Ctrl keys (copy, paste, undo, select all) and passes the rest on.

#include <QObject>

class TTextKeyGuard : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* Watched, QEvent* Event) override;
};
