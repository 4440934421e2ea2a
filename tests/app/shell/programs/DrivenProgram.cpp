// The desktop program's own start-up, with a user at the keyboard: once the window is up it
// presses Alt+T (abbreviations shown or hidden, a setting), and with the argument "modal" then
// Alt+E, which opens the hidden-units dialog and waits in it. It prints "ready" when it is done
// typing, so a test can end it from outside the way a session does.

#include "shell/Main.h"

#include <QApplication>
#include <QTest>
#include <QTimer>

#include <cstdio>
#include <cstring>

namespace {

void Ready()
{
    std::puts("ready");
    std::fflush(stdout);
}

void Press(TMainForm& Form, Qt::Key Key, Qt::KeyboardModifiers Mods)
{
    QWidget* Target = Form.focusWidget() ? Form.focusWidget() : &Form;
    QTest::keyClick(Target, Key, Mods);
}

}  // namespace

int main(int argc, char** argv)
{
    const bool Modal = argc > 1 && std::strcmp(argv[argc - 1], "modal") == 0;
    return TAppStartup::Run(argc, argv, {}, [Modal](TMainForm& Form) {
        Press(Form, Qt::Key_T, Qt::AltModifier);
        if (!Modal) return Ready();
        // Ready once the dialog runs its own loop, which the next key starts and holds.
        auto* Poll = new QTimer(&Form);
        QObject::connect(Poll, &QTimer::timeout, Poll, [Poll] {
            if (!QApplication::activeModalWidget()) return;
            Poll->deleteLater();
            Ready();
        });
        Poll->start(10);
        Press(Form, Qt::Key_E, Qt::AltModifier);
    });
}
