#pragma once
// Helpers of the preference-window tests: the program started on a temporary settings folder,
// a Setup window opened from the keyboard as a user does it, and modal boxes answered.

#include "AppFixture.h"
#include "ModalWatch.h"
#include "preferences/Module.Preferences.Frame.h"
#include "base/Orvik.MsgDlg.h"

#include <QApplication>
#include <QLabel>
#include <QListWidget>
#include <QTest>

#include <functional>

// Presses a key in whatever has the focus of the window (the window itself when nothing has).
inline void Press(QWidget& Window, Qt::Key Key, Qt::KeyboardModifiers Mods = Qt::NoModifier)
{
    QWidget* Target = Window.focusWidget() ? Window.focusWidget() : &Window;
    QTest::keyClick(Target, Key, Mods);
}

// Runs Act, which opens a modal box; once the box is up, Examine sees it and Enter closes it.
// Returns whether a box came up.
inline bool AnswerBox(const std::function<void()>& Act, const std::function<void(TMsgForm&)>& Examine = {})
{
    TModalWatch<TMsgForm> Watch([&](TMsgForm* Box) {
        if (Examine) Examine(*Box);
        QTest::keyClick(Box, Qt::Key_Return);
    });
    Act();
    return Watch.Done();
}

class PrefFixture : public AppFixture {
protected:
    // Alt+S, then the Setup list's row of the module with the arrow keys and Enter.
    template <typename TWindow>
    TWindow& OpenSetup(int Module)
    {
        TMainForm& Main = Form ? *Form : Start();
        // Focus moves (and fields are left) only in the active window.
        Main.activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&Main));
        Press(Main, Qt::Key_S, Qt::AltModifier);
        QListWidget* List = Main.SetupPL();
        EXPECT_EQ(Main.focusWidget(), List);
        QTest::keyClick(List, Qt::Key_Home);
        for (int Row = 0; Row < Module - mnPrefUI; ++Row) QTest::keyClick(List, Qt::Key_Down);
        QTest::keyClick(List, Qt::Key_Return);
        EXPECT_EQ(Main.ShownModule(), Module);
        auto* Window = dynamic_cast<TWindow*>(Main.Module(Module));
        EXPECT_NE(Window, nullptr);
        return *Window;
    }

    // The body text of the next box Act opens (empty when none opens).
    QString BoxText(const std::function<void()>& Act)
    {
        QString Text;
        EXPECT_TRUE(
            AnswerBox(Act, [&](TMsgForm& Box) { Text = Box.HeaderLbl()->text() + '|' + Box.BodyLbl()->text(); }));
        return Text;
    }
};
