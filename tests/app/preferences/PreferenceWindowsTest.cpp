// The four preference windows: opened from the Setup list, their first focus and shared tool bar
// keys, Save (the file on disk at once, and a failed write), Restore, Factory and Conservative,
// and the effect of each kind of field at once.

#include "PrefTestSupport.h"
#include "Qel.Conversion.Resolver.h"
#include "Qel.VCL.Edits.h"
#include "Qel.VCL.Hints.h"
#include "Qel.VCL.StoreCtrls.h"
#include "Qel.VCL.Styles.h"
#include "preferences/Module.Preferences.Boxes.h"
#include "preferences/Module.Preferences.Hints.h"
#include "preferences/Module.Preferences.Printing.h"
#include "preferences/Module.Preferences.UI.h"
#include "preferences/Module.Preferences.Updates.h"
#include "shell/Module.Splash.h"
#include "base/Orvik.HelpViewer.h"
#include "shell/Orvik.NavBar.h"
#include "tools/Module.AWG.h"
#include "tools/Tool.TableModel.h"

#include <QCheckBox>
#include <QClipboard>
#include <QListWidget>
#include <QTimer>
#include <QColorDialog>
#include <QDir>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QToolButton>

namespace {

class PreferenceWindowsTest : public PrefFixture {
protected:
    void TearDown() override
    {
        delete HelpForm();
        PrefFixture::TearDown();
        // The look is application-wide: the next test starts from the factory look.
        ApplyTMSStyle(tsOffice2010Blue);
        ApplyHintLook(TQelHintLook{});
    }
    TQelFloatSection& Float() const { return DM->DefFormatter()->FloatSettings(); }
};

TEST_F(PreferenceWindowsTest, SetupListOpensEachWindowWithItsCaptionAndFirstFocus)
{
    struct Case {
        int Module;
        const char* Caption;
        int Topic;
        std::function<QWidget*(TPrefFrameForm&)> First;
    };
    const Case Cases[] = {
        {mnPrefUI, "  Customize User Interface.", htPrefUI,
         [](TPrefFrameForm& W) { return static_cast<TPrefUIForm&>(W).StyleRG()->Item(0); }},
        {mnPrefHints, "  Customize Tool Tips (Hints)", htPrefHints,
         [](TPrefFrameForm& W) { return static_cast<TPrefHintsForm&>(W).ShowHintCB(); }},
        {mnPrefPrinting, "  Customize Printing", htPrefPrinting,
         [](TPrefFrameForm& W) { return static_cast<TPrefPrintingForm&>(W).PrinterFCB(); }},
        {mnPrefUpdates, "  Customize Updates", htPrefUpdates,
         [](TPrefFrameForm& W) { return static_cast<TPrefUpdatesForm&>(W).UpdateCheckCB(); }},
    };
    for (const Case& C : Cases) {
        SCOPED_TRACE(C.Caption);
        auto& W = OpenSetup<TPrefFrameForm>(C.Module);
        EXPECT_EQ(W.HeaderLbl()->text(), C.Caption);
        EXPECT_EQ(W.toolTip(), "Choose Preferences");
        EXPECT_EQ(W.HelpTopic(), C.Topic);
        EXPECT_TRUE(THelpForm::HasTopic(C.Topic));
        EXPECT_EQ(Form->SetupPL()->currentRow(), C.Module - mnPrefUI);
        EXPECT_EQ(Form->SetupModule(), C.Module);
        EXPECT_EQ(Form->focusWidget(), C.First(W));
        // F1 opens the window's own page.
        Press(*Form, Qt::Key_F1);
        ASSERT_NE(HelpForm(), nullptr);
        EXPECT_EQ(HelpForm()->CurrentTopic(), C.Topic);
        HelpForm()->hide();
        W.HelpBtn()->click();
        EXPECT_TRUE(HelpForm()->isVisible());
        EXPECT_EQ(HelpForm()->CurrentTopic(), C.Topic);
        HelpForm()->hide();
    }
    // The Setup panel opens again at the window used last.
    Press(*Form, Qt::Key_I, Qt::AltModifier);
    EXPECT_EQ(Form->ShownModule(), mnAbout);
    QTest::mouseClick(Form->MainNB()->LargeButton(npSetup), Qt::LeftButton);
    EXPECT_EQ(Form->ShownModule(), mnPrefUpdates);
}

TEST_F(PreferenceWindowsTest, ToolBarKeysFocusAndClickTheirButtonOnEveryWindow)
{
    for (int Module = mnPrefUI; Module <= mnPrefUpdates; ++Module) {
        SCOPED_TRACE(Module);
        auto& W = OpenSetup<TPrefFrameForm>(Module);
        struct Key {
            Qt::Key Key;
            Qt::KeyboardModifiers Mods;
            QPushButton* Button;
        };
        for (const Key& K :
             {Key{Qt::Key_F, Qt::AltModifier, W.FactoryBtn()}, Key{Qt::Key_C, Qt::AltModifier, W.ConservativeBtn()},
              Key{Qt::Key_R, Qt::ControlModifier, W.RestoreBtn()}, Key{Qt::Key_S, Qt::ControlModifier, W.SaveBtn()}}) {
            SCOPED_TRACE(K.Button->text().toStdString());
            QSignalSpy Clicked(K.Button, &QPushButton::clicked);
            // The key presses the button and leaves the focus where it was.
            QWidget* Before = Form->focusWidget();
            if (K.Button == W.SaveBtn())
                EXPECT_TRUE(AnswerBox([&] { Press(*Form, K.Key, K.Mods); }));
            else
                Press(*Form, K.Key, K.Mods);
            EXPECT_EQ(Clicked.count(), 1);
            EXPECT_EQ(Form->focusWidget(), Before);
        }
        // With another modifier the keys do nothing.
        QSignalSpy Factory(W.FactoryBtn(), &QPushButton::clicked);
        Press(*Form, Qt::Key_F, Qt::AltModifier | Qt::ControlModifier);
        EXPECT_EQ(Factory.count(), 0);
    }
}

TEST_F(PreferenceWindowsTest, SaveWritesTheFileAtOnce)
{
    auto& W = OpenSetup<TPrefPrintingForm>(mnPrefPrinting);
    W.MarginTop()->setFocus();
    W.MarginTop()->selectAll();
    QTest::keyClicks(W.MarginTop(), "72");
    QTest::keyClick(W.MarginTop(), Qt::Key_Tab);
    EXPECT_EQ(Preferences().MarginTop, 72);
    EXPECT_FALSE(QFileInfo::exists(SettingsFile()));
    EXPECT_EQ(BoxText([&] { Press(*Form, Qt::Key_S, Qt::ControlModifier); }),
              "Information|<p align=\"center\">Preferences have been saved!</p>");
    // On disk while the program runs, not only at its end.
    EXPECT_TRUE(ReadSettings().contains("\nMargin Top=72\n"));
    EXPECT_EQ(QFileInfo(SettingsFile()).permissions() & (QFileDevice::ReadOther | QFileDevice::ReadGroup), 0);
}

TEST_F(PreferenceWindowsTest, FailedSaveSaysWhyAndClaimsNothing)
{
    OpenSetup<TPrefUIForm>(mnPrefUI);
    // A folder in the file's place: the file cannot be replaced (tests run as root, so
    // permissions would not stop the write).
    ASSERT_TRUE(QDir().mkpath(SettingsFile()));
    const QString Text = BoxText([&] { Press(*Form, Qt::Key_S, Qt::ControlModifier); });
    EXPECT_TRUE(Text.startsWith("Warning|")) << Text.toStdString();
    EXPECT_TRUE(Text.contains(QDir::toNativeSeparators(SettingsFile()))) << Text.toStdString();
    EXPECT_TRUE(Text.contains("directory", Qt::CaseInsensitive)) << Text.toStdString();
    EXPECT_FALSE(Text.contains("have been saved"));
    ASSERT_TRUE(QDir(SettingsFile()).removeRecursively());
}

TEST_F(PreferenceWindowsTest, LanguageRelabelsColoursCaptionAndMeasurementsAtOnce)
{
    auto& Hints = OpenSetup<TPrefHintsForm>(mnPrefHints);
    auto& UI = OpenSetup<TPrefUIForm>(mnPrefUI);
    EXPECT_EQ(UI.ROColourLbl()->text(), "Read Only Colour");
    EXPECT_EQ(UI.PickFocusColourBtn()->toolTip(), "Choose Colour from Dialog");

    // "System" first, then the languages by their own names: "English (International)", then
    // "English (US)".
    UI.LanguageCB()->setFocus();
    Press(*Form, Qt::Key_Home);
    EXPECT_EQ(UI.LanguageCB()->currentText(), "System");
    EXPECT_EQ(UI.LanguageCB()->itemText(9), "Deutsch");
    Press(*Form, Qt::Key_Down);
    EXPECT_EQ(Preferences().Language, 0);
    Press(*Form, Qt::Key_Down);
    EXPECT_EQ(Preferences().Language, 1);
    EXPECT_EQ(Form->windowTitle(), "Mesurio Pro v9.0.6 - English (US)");
    EXPECT_EQ(DM->Converter()->Language(), elEnglishUS);
    EXPECT_EQ(UI.ROColourLbl()->text(), "Read Only Color");
    EXPECT_EQ(UI.FocusColourLbl()->text(), "Focus Color");
    EXPECT_EQ(UI.HotColourLbl()->text(), "Hot Color");
    EXPECT_EQ(UI.PickHotColourBtn()->toolTip(), "Choose Color from Dialog");
    EXPECT_EQ(UI.HotCCB()->toolTip(),
              "Color of Editable Control when the <b>Mouse Passes</b> over it, and it is not "
              "Read Only nor has the Focus.");
    EXPECT_EQ(Hints.HintColourLbl()->text(), "Tool Tip Color");
    EXPECT_EQ(Hints.HintFontColourLbl()->text(), "Tool Tip Font Color");
    EXPECT_EQ(Hints.HintFontCCB()->toolTip(), "Font Color of Tool Tips (Hints).");
    // The measurement list was rebuilt in the new language with the same measurement selected.
    EXPECT_EQ(Form->MeasurementsLB()->count(), 37);

    Press(*Form, Qt::Key_Up);
    EXPECT_EQ(Preferences().Language, 0);
    EXPECT_EQ(Form->windowTitle(), "Mesurio Pro v9.0.6 - English (International)");
    EXPECT_EQ(UI.ROColourLbl()->text(), "Read Only Colour");
}

TEST_F(PreferenceWindowsTest, ConservativeAndFactoryOnTheUserInterface)
{
    auto& UI = OpenSetup<TPrefUIForm>(mnPrefUI);
    const TQelColorSection& Colors = DM->DefUICtrl()->ColorSettings();
    Press(*Form, Qt::Key_C, Qt::AltModifier);
    EXPECT_EQ(UI.ThousandsRG()->ItemIndex(), 0);
    EXPECT_FALSE(Float().ShowThousands());
    EXPECT_EQ(UI.StyleRG()->ItemIndex(), 8);
    EXPECT_EQ(UI.StyleRG()->Item(8)->text(), "Black");
    EXPECT_EQ(Preferences().WindowStyle, 8);
    EXPECT_EQ(AppliedTMSStyle(), tsOffice2010Black);
    EXPECT_EQ(Colors.ReadOnlyColor(), clBtnFace);
    EXPECT_EQ(Colors.FocusColor(), clWindow);
    EXPECT_EQ(Colors.HotColor(), clWindow);
    EXPECT_EQ(UI.ROCCB()->Selected(), clBtnFace);
    EXPECT_EQ(UI.ReadOnlyEdit()->palette().color(QPalette::Base), QApplication::palette().color(QPalette::Button));
    EXPECT_EQ(UI.ReadOnlyEdit()->text(), "12345.6789");

    Press(*Form, Qt::Key_F, Qt::AltModifier);
    EXPECT_EQ(UI.ThousandsRG()->ItemIndex(), 1);
    EXPECT_TRUE(Float().ShowThousands());
    EXPECT_EQ(UI.StyleRG()->ItemIndex(), 0);
    EXPECT_EQ(UI.StyleRG()->Item(0)->text(), "Factory (Default)");
    EXPECT_EQ(AppliedTMSStyle(), tsOffice2010Blue);
    EXPECT_EQ(Colors.ReadOnlyColor(), 0xFFFFF0);
    EXPECT_EQ(Colors.FocusColor(), 0xE0FFFF);
    EXPECT_EQ(Colors.HotColor(), 0xD4FF7F);
    EXPECT_EQ(UI.ReadOnlyEdit()->text(), "12,345.6789");
    // Neither button saves.
    EXPECT_FALSE(QFileInfo::exists(SettingsFile()));
}

TEST_F(PreferenceWindowsTest, RestoreBringsBackTheColourLastLoaded)
{
    WriteSettings("[Defaults]\nLanguage=0\nWindow Style=0\nRead Only Color=255\nOn Focus Color=65280\n");
    auto& UI = OpenSetup<TPrefUIForm>(mnPrefUI);
    EXPECT_EQ(UI.ROCCB()->Selected(), 255);  // red, from the file
    UI.ROCCB()->setFocus();
    Press(*Form, Qt::Key_Down);  // the next colour of the list
    const TColor Changed = UI.ROCCB()->Selected();
    ASSERT_NE(Changed, 255);
    EXPECT_EQ(Preferences().ReadOnlyColor, Changed);
    EXPECT_EQ(DM->DefUICtrl()->ColorSettings().ReadOnlyColor(), Changed);
    EXPECT_EQ(UI.ReadOnlyEdit()->palette().color(QPalette::Base), ColorToQColor(Changed));

    Press(*Form, Qt::Key_R, Qt::ControlModifier);
    EXPECT_EQ(Preferences().ReadOnlyColor, 255);
    EXPECT_EQ(UI.ROCCB()->Selected(), 255);
    EXPECT_EQ(DM->DefUICtrl()->ColorSettings().ReadOnlyColor(), 255);
    EXPECT_EQ(UI.ReadOnlyEdit()->palette().color(QPalette::Base), QColor(Qt::red));
    EXPECT_EQ(UI.FocusCCB()->Selected(), 65280);

    // A language and a style chosen since are taken back too, and act at once.
    UI.LanguageCB()->setFocus();
    Press(*Form, Qt::Key_Down);
    UI.StyleRG()->FocusItem();
    Press(*Form, Qt::Key_Down);
    ASSERT_EQ(Form->windowTitle(), "Mesurio Pro v9.0.6 - English (US)");
    ASSERT_EQ(AppliedTMSStyle(), tsOffice2003Blue);
    Press(*Form, Qt::Key_R, Qt::ControlModifier);
    EXPECT_EQ(Form->windowTitle(), "Mesurio Pro v9.0.6 - English (International)");
    EXPECT_EQ(UI.ROColourLbl()->text(), "Read Only Colour");
    EXPECT_EQ(UI.LanguageCB()->currentText(), "English (International)");
    EXPECT_EQ(AppliedTMSStyle(), tsOffice2010Blue);
    EXPECT_EQ(UI.StyleRG()->ItemIndex(), 0);
}

TEST_F(PreferenceWindowsTest, EachKindOfFieldActsAtOnce)
{
    Start();
    TModuleForm* About = Form->DisplayForm(mnAbout);
    auto& UI = OpenSetup<TPrefUIForm>(mnPrefUI);

    // A style restyles the application.
    UI.StyleRG()->FocusItem();
    for (int I = 0; I < 3; ++I) Press(*Form, Qt::Key_Down);
    EXPECT_EQ(Preferences().WindowStyle, 3);
    EXPECT_EQ(AppliedTMSStyle(), tsWindows7);
    EXPECT_EQ(QApplication::palette().color(QPalette::Window), TMSStyleColors(tsWindows7).Window);

    // A font size reaches every created module and the main window.
    UI.DefSizeSE()->setFocus();
    UI.DefSizeSE()->selectAll();
    QTest::keyClicks(UI.DefSizeSE(), "14");
    QTest::keyClick(UI.DefSizeSE(), Qt::Key_Tab);
    EXPECT_EQ(Preferences().FontSize, 14);
    EXPECT_EQ(Form->font().pointSize(), 14);
    EXPECT_EQ(About->font().pointSize(), 14);
    EXPECT_EQ(UI.font().pointSize(), 14);
    // Down to the fields inside the window's panels, whatever the style sheet.
    EXPECT_EQ(UI.StyleRG()->Item(0)->font().pointSize(), 14);
    EXPECT_EQ(UI.NormalEdit()->font().pointSize(), 14);
    UI.DefSizeSE()->setFocus();
    Press(*Form, Qt::Key_Up);  // the spin button's key acts too
    EXPECT_EQ(About->font().pointSize(), 15);
    // 0 means the desktop's size, not an invalid font.
    UI.DefSizeSE()->SetAsInteger(0);
    UI.DefSizeSE()->setFocus();
    QTest::keyClick(UI.DefSizeSE(), Qt::Key_Tab);
    EXPECT_EQ(Preferences().FontSize, 0);
    EXPECT_EQ(About->font().pointSize(), QApplication::font().pointSize());

    // Thousands separators off: the formatter the conversions module shows its numbers with.
    UI.ThousandsRG()->FocusItem();
    Press(*Form, Qt::Key_Up);
    EXPECT_FALSE(Float().ShowThousands());
    EXPECT_EQ(DM->DefFormatter()->ExtendedToStr(1234567.5L, 1), "1234567.5");
    EXPECT_EQ(UI.ReadOnlyEdit()->text(), "12345.6789");
    Press(*Form, Qt::Key_Down);
    Press(*Form, Qt::Key_Down);
    EXPECT_TRUE(Float().ShowThousands());
    EXPECT_TRUE(Float().LakhFormatting());

    EXPECT_EQ(UI.MinValue()->text(), "0.00000010000000000");  // its own 17 decimals

    // The calculator's options and the float flags.
    UI.PrecedenceCB()->setFocus();
    Press(*Form, Qt::Key_Space);
    EXPECT_FALSE(DM->QelCalculator()->Precedence());
    UI.TrimTrailingCB()->setFocus();
    Press(*Form, Qt::Key_Space);
    EXPECT_TRUE(Float().TrimTrailingZeroes());

    // Max Value acts on leaving.
    UI.MaxValue()->setFocus();
    UI.MaxValue()->selectAll();
    QTest::keyClicks(UI.MaxValue(), "5000");
    EXPECT_EQ(Float().SciMax(), 1e9);
    QTest::keyClick(UI.MaxValue(), Qt::Key_Tab);
    EXPECT_EQ(Float().SciMax(), 5000);

    // The region of regional words: the next typed conversion reads "cup" the chosen way.
    UI.UnitRegionCB()->setFocus();
    Press(*Form, Qt::Key_Down);
    EXPECT_EQ(Preferences().UnitRegion, 1);
    EXPECT_EQ(DM->Resolver()->Region(), TQelRegion::erUS);
    Press(*Form, Qt::Key_Down);
    EXPECT_EQ(DM->Resolver()->Region(), TQelRegion::erImperial);
    EXPECT_FALSE(UI.UnitRegionCB()->accessibleName().isEmpty());

    // Tool tips off, through the hints window.
    auto& Hints = OpenSetup<TPrefHintsForm>(mnPrefHints);
    EXPECT_EQ(Form->focusWidget(), Hints.ShowHintCB());
    Press(*Form, Qt::Key_Space);
    EXPECT_EQ(Preferences().HintState, 0);
    EXPECT_FALSE(AppliedHintLook().Shown);
    Press(*Form, Qt::Key_Space);
    EXPECT_TRUE(AppliedHintLook().Shown);
}

TEST_F(PreferenceWindowsTest, HintsWindowPausesLookAndItsTwoSets)
{
    auto& W = OpenSetup<TPrefHintsForm>(mnPrefHints);
    W.PauseSE()->setFocus();
    W.PauseSE()->selectAll();
    QTest::keyClicks(W.PauseSE(), "20000");  // above the range: the edit keeps it inside
    QTest::keyClick(W.PauseSE(), Qt::Key_Tab);
    EXPECT_EQ(Preferences().HintPause, 10000);
    EXPECT_EQ(AppliedHintLook().Pause, 10000);
    W.HidePauseSE()->setFocus();
    Press(*Form, Qt::Key_Down);
    EXPECT_EQ(AppliedHintLook().HidePause, 2450);
    W.HintFontSizeSE()->setFocus();
    Press(*Form, Qt::Key_Up);
    EXPECT_EQ(AppliedHintLook().FontSize, 11);

    Press(*Form, Qt::Key_C, Qt::AltModifier);
    const TQelHintLook Conservative = AppliedHintLook();
    EXPECT_EQ(Conservative.Color, clBtnFace);
    EXPECT_EQ(Conservative.FontColor, clCaptionText);
    EXPECT_EQ(Conservative.FontName, "Arial");
    EXPECT_EQ(Conservative.FontSize, 8);
    EXPECT_EQ(Conservative.Pause, 500);
    EXPECT_EQ(W.PauseSE()->AsInteger(), 500);
    EXPECT_EQ(W.HintCCB()->Selected(), clBtnFace);
    EXPECT_EQ(W.HintFCB()->FontName(), "Arial");

    Press(*Form, Qt::Key_F, Qt::AltModifier);
    EXPECT_EQ(AppliedHintLook(), TQelHintLook{});
    EXPECT_EQ(W.HintFontSizeSE()->AsInteger(), 10);
    EXPECT_EQ(W.HintFontCCB()->Selected(), clInfoText);
}

TEST_F(PreferenceWindowsTest, PrintingValuesServeTheNextPrint)
{
    WriteSettings("[Defaults]\nPrinter Font=No Such Font On This Machine\nPrinter FontSize=12\n");
    auto& W = OpenSetup<TPrefPrintingForm>(mnPrefPrinting);
    // A font this machine lacks keeps its name until another is picked.
    EXPECT_EQ(W.PrinterFCB()->FontName(), "No Such Font On This Machine");
    EXPECT_EQ(W.PrinterFontSizeSE()->AsInteger(), 12);
    EXPECT_EQ(W.BasicPrintingLbl()->text(),
              "Only a basic printing engine is included, for more sophisticed printing we recommend that you copy "
              "and paste the Log into MS Word or some other Editor.");
    W.MarginLeft()->setFocus();
    W.MarginLeft()->selectAll();
    QTest::keyClicks(W.MarginLeft(), "-30");  // no negatives
    QTest::keyClick(W.MarginLeft(), Qt::Key_Tab);
    EXPECT_EQ(Preferences().MarginLeft, 30);
    W.PrinterFCB()->setFocus();
    Press(*Form, Qt::Key_Down);
    EXPECT_NE(Preferences().PrinterFont, "No Such Font On This Machine");
    EXPECT_EQ(Preferences().PrinterFont, W.PrinterFCB()->FontName());

    Press(*Form, Qt::Key_F, Qt::AltModifier);
    EXPECT_EQ(Preferences().PrinterFont, "Arial");
    EXPECT_EQ(Preferences().PrinterFontSize, 10);
    EXPECT_EQ(Preferences().MarginLeft, 50);
    EXPECT_EQ(W.MarginLeft()->AsInteger(), 50);
}

TEST_F(PreferenceWindowsTest, ProxyFieldsFollowTheTwoCheckBoxes)
{
    auto& W = OpenSetup<TPrefUpdatesForm>(mnPrefUpdates);
    struct Case {
        bool Browser, Proxy;
        bool ProxyEnabled, FieldsEnabled;
    };
    for (const Case& C : {Case{true, false, false, false}, Case{true, true, false, false},
                          Case{false, false, true, false}, Case{false, true, true, true}}) {
        SCOPED_TRACE(testing::Message() << C.Browser << C.Proxy);
        W.UseProxyCB()->setChecked(C.Proxy);
        W.UseBrowserCB()->setChecked(C.Browser);
        EXPECT_EQ(Preferences().BrowserDefault, C.Browser);
        EXPECT_EQ(Preferences().UseProxy, C.Proxy);
        EXPECT_EQ(W.UseProxyCB()->isEnabled(), C.ProxyEnabled);
        for (QWidget* F :
             std::initializer_list<QWidget*>{W.ProxyName(), W.ProxyPort(), W.ProxyUser(), W.ProxyPassword()})
            EXPECT_EQ(F->isEnabled(), C.FieldsEnabled);
    }

    // The fields act on leaving; the password shows as stars.
    W.ProxyPassword()->setFocus();
    QTest::keyClicks(W.ProxyPassword(), "hunter2");
    QTest::keyClick(W.ProxyPassword(), Qt::Key_Tab);
    EXPECT_EQ(Preferences().ProxyPassword, "hunter2");
    EXPECT_EQ(W.ProxyPassword()->displayText(), "*******");
    W.ProxyPort()->setFocus();
    W.ProxyPort()->selectAll();
    QTest::keyClicks(W.ProxyPort(), "3128");
    QTest::keyClick(W.ProxyPort(), Qt::Key_Tab);
    EXPECT_EQ(Preferences().ProxyPort, 3128);
    EXPECT_EQ(W.CurrentVersion()->text(), "Mesurio Pro v9.0.6");
    EXPECT_TRUE(W.CurrentVersion()->isReadOnly());
    EXPECT_TRUE(W.VersionCheckLbl()->text().isEmpty());

    // Factory keeps the typed proxy and resets the rest.
    W.UpdateCheckCB()->setChecked(true);
    Press(*Form, Qt::Key_F, Qt::AltModifier);
    EXPECT_TRUE(Preferences().BrowserDefault);
    EXPECT_FALSE(Preferences().UpdateCheck);
    EXPECT_EQ(Preferences().ProxyPort, 8080);
    EXPECT_EQ(Preferences().ProxyPassword, "hunter2");
    EXPECT_FALSE(W.UseProxyCB()->isEnabled());
    EXPECT_FALSE(W.ProxyName()->isEnabled());

    // Saved scrambled, never in clear.
    EXPECT_TRUE(AnswerBox([&] { Press(*Form, Qt::Key_S, Qt::ControlModifier); }));
    EXPECT_FALSE(ReadSettings().contains("hunter2"));
    EXPECT_TRUE(ReadSettings().contains("Proxy Port=8080"));
}

TEST_F(PreferenceWindowsTest, ProxyTextsKeepOnlyWhatTheSettingsFileGivesBack)
{
    // Found by the monkey: a pasted text with a line break, a blank at the end of the password or a
    // broken character was kept in memory but came back otherwise at the next start. Names lose
    // what the file cannot hold; a password that cannot be kept whole is refused with a word.
    auto& W = OpenSetup<TPrefUpdatesForm>(mnPrefUpdates);
    W.UseBrowserCB()->setChecked(false);
    W.UseProxyCB()->setChecked(true);
    struct Case {
        const char* What;
        QLineEdit* Field;
        QString Pasted, Kept;
    };
    const Case Cases[] = {
        {"plain password", W.ProxyPassword(), QStringLiteral("Pa ss=wörd!"), QStringLiteral("Pa ss=wörd!")},
        {"password ending in a blank", W.ProxyPassword(), QStringLiteral("hunter2 "), QStringLiteral("Pa ss=wörd!")},
        {"password ending in a line break", W.ProxyPassword(), QStringLiteral("abcd\n"), QStringLiteral("Pa ss=wörd!")},
        {"password with a broken character", W.ProxyPassword(),
         QStringLiteral("ab") + QChar(0xD800) + QStringLiteral("cd"), QStringLiteral("Pa ss=wörd!")},
        {"password with a line break inside (scrambled, it is kept)", W.ProxyPassword(), QStringLiteral("ab\ncd"),
         QStringLiteral("ab\ncd")},
        {"user in blanks", W.ProxyUser(), QStringLiteral("  Jane Doe\t"), QStringLiteral("Jane Doe")},
        {"name with a tab inside", W.ProxyName(), QStringLiteral("proxy\t.example"), QStringLiteral("proxy\t.example")},
    };
    for (const Case& C : Cases) {
        SCOPED_TRACE(C.What);
        // Fields are left only in the active window: the last save's box has given it back.
        Form->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&*Form));
        C.Field->setFocus();
        C.Field->clear();
        C.Field->insert(C.Pasted);  // as a paste does, with a text no clipboard would carry
        const QString InField = C.Field->text();
        const bool Warned = AnswerBox([&] { QTest::keyClick(C.Field, Qt::Key_Tab); });
        EXPECT_EQ(C.Field->text(), C.Kept);
        // Only a changed password is worth a word: blanks around a name or a user name mean nothing.
        EXPECT_EQ(Warned, C.Field == W.ProxyPassword() && InField != C.Kept);
        // What the next start reads from the file is what is kept now.
        EXPECT_TRUE(AnswerBox([&] { Press(*Form, Qt::Key_S, Qt::ControlModifier); }));
        TQelIniFile File(SettingsFile());
        File.Load();
        const auto Read = [&](const char* Name) { return File.ReadString("Defaults", Name, "?"); };
        EXPECT_EQ(Read("Proxy Name"), Preferences().ProxyName);
        EXPECT_EQ(Read("Proxy User"), Preferences().ProxyUser);
        EXPECT_TRUE(ScrambleText(Read("Proxy Password"), Preferences().ScrambleKey) == Preferences().ProxyPassword);
    }
}

TEST_F(PreferenceWindowsTest, ColourDialogChoosesAndKeepsItsCustomColours)
{
    auto& UI = OpenSetup<TPrefUIForm>(mnPrefUI);
    DM->StoreCtrl()->CustomColors() = QStringList{"ColorA=FF0000", "00FF00"};
    TModalWatch<QColorDialog> Watch([&](QColorDialog* Dialog) {
        // The stored slots are the dialog's custom colours (the value is $BBGGRR).
        EXPECT_EQ(QColorDialog::customColor(0), QColor(0, 0, 0xFF));
        EXPECT_EQ(QColorDialog::customColor(1), QColor(0, 0xFF, 0));
        QColorDialog::setCustomColor(2, QColor(0x12, 0x34, 0x56));
        Dialog->setCurrentColor(QColor(0x10, 0x20, 0x30));
        Dialog->accept();
    });
    UI.PickFocusColourBtn()->setFocus();
    Press(*Form, Qt::Key_Space);
    ASSERT_TRUE(Watch.Done());
    EXPECT_EQ(Preferences().FocusColor, RGBColor(0x10, 0x20, 0x30));
    EXPECT_EQ(UI.FocusCCB()->Selected(), RGBColor(0x10, 0x20, 0x30));
    EXPECT_EQ(DM->DefUICtrl()->ColorSettings().FocusColor(), RGBColor(0x10, 0x20, 0x30));
    EXPECT_EQ(DM->StoreCtrl()->CustomColors(), QStringList({"ColorA=FF0000", "ColorB=00FF00", "ColorC=563412"}));
}

TEST_F(PreferenceWindowsTest, OnePreferenceChangeNeverUndoesAnother)
{
    Start();
    Form->activateWindow();
    QApplication::setActiveWindow(Form.get());
    auto* AWG = dynamic_cast<TAWGForm*>(Form->DisplayForm(mnAWG));
    ASSERT_NE(AWG, nullptr);
    auto& UI = OpenSetup<TPrefUIForm>(mnPrefUI);
    UI.DefSizeSE()->setFocus();
    UI.DefSizeSE()->selectAll();
    QTest::keyClicks(UI.DefSizeSE(), "12");
    QTest::keyClick(UI.DefSizeSE(), Qt::Key_Tab);
    const TColor Chosen = RGBColor(0x20, 0x40, 0x60);
    QTimer::singleShot(0, [] {
        if (auto* Dialog = qobject_cast<QColorDialog*>(QApplication::activeModalWidget())) {
            Dialog->setCurrentColor(QColor(0x20, 0x40, 0x60));
            Dialog->accept();
        }
    });
    UI.PickROColourBtn()->setFocus();
    Press(*Form, Qt::Key_Space);
    ASSERT_EQ(Preferences().ReadOnlyColor, Chosen);

    // The measurement list follows the read-only colour at once, where its rows are painted.
    QListWidget* List = Form->MeasurementsLB();
    EXPECT_EQ(List->viewport()->palette().color(QPalette::Base), QColor(0x20, 0x40, 0x60));

    // Tool tips off and on again: the font and the colour stay.
    auto& Hints = OpenSetup<TPrefHintsForm>(mnPrefHints);
    for (int I = 0; I < 2; ++I) {
        Hints.ShowHintCB()->setFocus();
        Press(*Form, Qt::Key_Space);
        EXPECT_EQ(Form->font().pointSize(), 12);
        EXPECT_EQ(AWG->font().pointSize(), 12);
        EXPECT_EQ(Hints.font().pointSize(), 12);
        EXPECT_EQ(UI.ReadOnlyEdit()->palette().color(QPalette::Base), QColor(0x20, 0x40, 0x60));
        EXPECT_EQ(List->viewport()->palette().color(QPalette::Base), QColor(0x20, 0x40, 0x60));
    }
    EXPECT_TRUE(AppliedHintLook().Shown);

    // Focused, the list takes the focus colour where its rows are painted.
    List->setFocus();
    ASSERT_TRUE(List->hasFocus());
    EXPECT_EQ(List->viewport()->palette().color(QPalette::Base),
              ColorToQColor(DM->DefUICtrl()->ColorSettings().FocusColor()));

    // The wire table and its copied row follow the thousands separators at once.
    const int MCM = 0;
    EXPECT_EQ(AWG->Model()->Cell(MCM, 5), "1,000,000.00");
    Form->DisplayForm(mnPrefUI);
    UI.ThousandsRG()->FocusItem();
    Press(*Form, Qt::Key_Up);
    ASSERT_FALSE(Float().ShowThousands());
    EXPECT_EQ(AWG->Model()->Cell(MCM, 5), "1000000.00");
    Form->DisplayForm(mnAWG);
    AWG->CopyBtn()->click();
    EXPECT_TRUE(QApplication::clipboard()->text().endsWith("1000000.00 C/S Area CM"))
        << QApplication::clipboard()->text().toStdString();
}

TEST_F(PreferenceWindowsTest, ColourDialogTitleFollowsTheLanguagesSpelling)
{
    auto& UI = OpenSetup<TPrefUIForm>(mnPrefUI);
    for (const auto& [Language, Title] : {std::pair{0, "Choose Colour"}, std::pair{1, "Choose Color"}}) {
        Preferences().Language = Language;
        QString Seen;
        QTimer::singleShot(0, [&Seen] {
            if (auto* Dialog = qobject_cast<QColorDialog*>(QApplication::activeModalWidget())) {
                Seen = Dialog->windowTitle();
                Dialog->reject();
            }
        });
        UI.PickHotColourBtn()->setFocus();
        Press(*Form, Qt::Key_Space);
        EXPECT_EQ(Seen, Title);
    }
    Preferences().Language = 0;
}

}  // namespace
