// The shared UI control: the background rule of the colour section, the "none" and "default" values,
// the sign colours, and how changes reach registered controls.

#include "Qel.VCL.UICtrls.h"

#include <QApplication>

#include <gtest/gtest.h>

namespace {

// One row per combination of states. Expected is a TColor: either a system colour constant or a
// plain colour value.
struct TColorCase {
    const char* Name;
    bool Focused, MouseOver, Enabled, ReadOnly, HotTracking;
    TColor Expected;
};

TEST(ColorSection, BackgroundFollowsTheStateOrder)
{
    // Read together, the rows give the order disabled, read-only, focus, mouse over (only with hot
    // tracking), then normal.
    const TColorCase Cases[] = {
        {"normal", false, false, true, false, false, clWindow},
        {"focused", true, false, true, false, false, 0xE0FFFF},
        {"read-only wins over focus", true, false, true, true, false, 0xFFFFF0},
        {"disabled wins over read-only", true, true, false, true, true, clBtnFace},
        {"mouse over without hot tracking", false, true, true, false, false, clWindow},
        {"mouse over with hot tracking", false, true, true, false, true, 0xD4FF7F},
        {"focus wins over mouse over", true, true, true, false, true, 0xE0FFFF},
        {"read-only wins over mouse over", false, true, true, true, true, 0xFFFFF0},
    };
    for (const TColorCase& C : Cases) {
        SCOPED_TRACE(C.Name);
        // A fresh section for each case, so settings from one row cannot leak into the next.
        TQelColorSection S;
        S.SetShowHotTracking(C.HotTracking);
        EXPECT_EQ(S.GetColor(C.Focused, C.MouseOver, C.Enabled, C.ReadOnly), C.Expected);
    }
}

TEST(ColorSection, NoneSwitchesAStateOffAndDefaultGivesItsBuiltInColour)
{
    TQelColorSection S;
    S.SetShowHotTracking(true);
    // clNone switches a state's colour off. GetColor then skips that state, as though it did not
    // apply.
    S.SetReadOnlyColor(clNone);
    S.SetDisabledColor(clNone);
    // Read-only and disabled switched off: the next state that applies decides.
    EXPECT_EQ(S.GetColor(true, false, true, true), 0xE0FFFF);
    EXPECT_EQ(S.GetColor(false, true, false, false), 0xD4FF7F);
    S.SetFocusColor(clNone);
    S.SetHotColor(clNone);
    // With focus, hot, read-only and disabled all off, even a read-only, focused, hovered edit
    // gets the normal colour.
    EXPECT_EQ(S.GetColor(true, true, true, true), clWindow);

    // clDefault gives each state its built-in colour, the same values the state-order test
    // expects.
    S.SetFocusColor(clDefault);
    S.SetHotColor(clDefault);
    S.SetReadOnlyColor(clDefault);
    S.SetDisabledColor(clDefault);
    EXPECT_EQ(S.GetColor(true, false, true, false), 0xE0FFFF);
    EXPECT_EQ(S.GetColor(false, true, true, false), 0xD4FF7F);
    EXPECT_EQ(S.GetColor(false, false, true, true), 0xFFFFF0);
    EXPECT_EQ(S.GetColor(false, false, false, false), clBtnFace);

    // The normal colour cannot be switched off: both clNone and clDefault read as clWindow.
    for (TColor Normal : {clNone, clDefault}) {
        S.SetNormalColor(Normal);
        EXPECT_EQ(S.GetColor(false, false, true, false), clWindow);
    }
    S.SetNormalColor(0x123456);
    EXPECT_EQ(S.GetColor(false, false, true, false), 0x123456);
}

TEST(ColorSection, SignColoursOnlyWithSignDifference)
{
    TQelColorSection S;
    // Without sign difference, every sign, zero included, uses the plain window text colour.
    for (int Sign : {-1, 0, 1}) EXPECT_EQ(S.GetFontColor(Sign), clWindowText);
    S.SetShowSignDifference(true);
    EXPECT_EQ(S.GetFontColor(1), 0x800000);
    EXPECT_EQ(S.GetFontColor(-1), 0x0000FF);
    // Zero keeps the plain text colour even with sign difference on.
    EXPECT_EQ(S.GetFontColor(0), clWindowText);
}

TEST(ColorSection, ResetRestoresEveryDefaultWithOneChange)
{
    TQelColorSection S;
    int Changes = 0;
    S.OnChange = [&](TQelBaseSection*) { ++Changes; };
    S.SetHotColor(0x010203);
    S.SetShowSignDifference(true);
    // The count from the two setup changes is cleared so only Reset's notifications are counted.
    Changes = 0;
    S.Reset();
    // Reset changed two settings but reports once.
    EXPECT_EQ(Changes, 1);
    EXPECT_TRUE(S.AllDefaults());
    S.Reset();
    EXPECT_EQ(Changes, 1);  // nothing to reset: no change
}

// A registered control that counts what it is told.
class TCountingControl : public TQelBaseComponent {
public:
    void ComponentChanged(TQelBaseComponent*) override { ++Changed; }
    void ComponentFreed(TQelBaseComponent*) override { ++Freed; }
    int Changed = 0;
    int Freed = 0;
};

TEST(UICtrl, SectionChangesReachControlsAndColourChangesFireTheEvent)
{
    TCountingControl Control;
    int Events = 0;
    {
        TQelUICtrl UI;
        UI.RegisterControl(&Control);
        UI.OnChange = [&](TQelUICtrl*) { ++Events; };

        UI.ColorSettings().SetFocusColor(0x00FF00);
        EXPECT_EQ(Control.Changed, 1);
        EXPECT_EQ(Events, 1);
        UI.ColorSettings().SetFocusColor(0x00FF00);  // unchanged: nothing
        EXPECT_EQ(Control.Changed, 1);

        UI.InputSettings().SetEnterAsTab(true);  // input changes reach controls, not the event
        EXPECT_EQ(Control.Changed, 2);
        EXPECT_EQ(Events, 1);

        // Between BeginUpdate and EndUpdate, changes are held. EndUpdate then delivers a single
        // change to the controls, and one OnChange because a colour changed.
        UI.BeginUpdate();
        UI.ColorSettings().SetHotColor(0x000001);
        UI.ColorSettings().SetReadOnlyColor(0x000002);
        UI.InputSettings().SetArrowsAsTab(true);
        EXPECT_EQ(Control.Changed, 2);
        UI.EndUpdate();
        EXPECT_EQ(Control.Changed, 3);
        EXPECT_EQ(Events, 2);
        EXPECT_FALSE(UI.Updating());
    }
    // Destroying the UI control tells every registered control it is gone.
    EXPECT_EQ(Control.Freed, 1);
}

TEST(UICtrl, DefaultsOfTheSections)
{
    TQelUICtrl UI;
    const TQelInputSection& I = UI.InputSettings();
    EXPECT_TRUE(I.AllowKbdNull());
    EXPECT_TRUE(I.AllowThousandsSeparators());
    EXPECT_FALSE(I.EnterAsTab());
    EXPECT_FALSE(I.EscAsUndo());
    EXPECT_FALSE(I.ArrowsAsTab());
    EXPECT_FALSE(I.AutoThousands());
    EXPECT_TRUE(I.NumPadDecimal());
    EXPECT_FALSE(I.NegativeToggle());
    EXPECT_TRUE(UI.ColorSettings().AllDefaults());
    EXPECT_FALSE(UI.ColorSettings().ShowHotTracking());
    EXPECT_EQ(UI.Language(), QelDefaultLanguage());
}

TEST(Colors, ValuesMapToScreenColoursAndSystemColoursToPaletteRoles)
{
    // A TColor holds blue, green and red from high byte to low, so 0xD4FF7F becomes red 0x7F,
    // green 0xFF, blue 0xD4.
    EXPECT_EQ(ColorToQColor(0xD4FF7F), QColor(0x7F, 0xFF, 0xD4));  // $00BBGGRR
    EXPECT_EQ(QColorToColor(QColor(0x7F, 0xFF, 0xD4)), 0xD4FF7F);
    EXPECT_EQ(clBtnFace, -16777201);
    EXPECT_EQ(clInfoBk, -16777192);
    // clNone and clDefault have no screen colour and map to an invalid QColor.
    EXPECT_FALSE(ColorToQColor(clNone).isValid());
    EXPECT_FALSE(ColorToQColor(clDefault).isValid());

    QPalette P;
    P.setColor(QPalette::Base, QColor(1, 2, 3));
    P.setColor(QPalette::Text, QColor(4, 5, 6));
    P.setColor(QPalette::Button, QColor(7, 8, 9));
    P.setColor(QPalette::ToolTipBase, QColor(10, 11, 12));
    P.setColor(QPalette::ToolTipText, QColor(13, 14, 15));
    // System colours are resolved through the palette passed in, each to its own role: clWindow to
    // Base, clWindowText to Text, clBtnFace to Button, clInfoBk and clInfoText to the tool-tip
    // roles.
    EXPECT_EQ(ColorToQColor(clWindow, P), QColor(1, 2, 3));
    EXPECT_EQ(ColorToQColor(clWindowText, P), QColor(4, 5, 6));
    EXPECT_EQ(ColorToQColor(clBtnFace, P), QColor(7, 8, 9));
    EXPECT_EQ(ColorToQColor(clInfoBk, P), QColor(10, 11, 12));
    EXPECT_EQ(ColorToQColor(clInfoText, P), QColor(13, 14, 15));
}

}  // namespace
