#pragma once
// The key a hint names, made from the window's key table, so a hint never names another key
// than the one the window acts on.

#include <QString>

// A key as hints write it: "Ctrl-S", "Alt-F", "Shift-F2", "Enter", "Esc".
QString KeyText(Qt::KeyboardModifiers Mods, int Key);
// A hint followed by its key: "Save Preferences to File.<br>ShortCut: [Ctrl-S]".
QString HintWithKey(const QString& Hint, Qt::KeyboardModifiers Mods, int Key);
