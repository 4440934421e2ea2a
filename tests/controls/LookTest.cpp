// The look: visual styles applied to the whole application (with the edits keeping their state
// colours under each), rich-text tool tips in the hint look and timing, and a gallery that writes
// a screenshot of the edit family in every style to the build folder.

#include "Qel.VCL.Edits.h"
#include "Qel.VCL.Hints.h"
#include "Qel.VCL.Styles.h"

#include <QApplication>
#include <QDir>
#include <QGroupBox>
#include <QPushButton>
#include <QStyle>
#include <QTest>
#include <QToolTip>

#include <gtest/gtest.h>

#include <memory>
#include <set>

namespace {

// Indexed by TTMSStyle value and used only for trace labels and gallery file names, so the order
// must follow the enumeration. Sizing the array by TMSStyleCount makes listing more names than
// styles a compile error.
const char* const StyleNames[TMSStyleCount] = {"tsOffice2010Blue", "tsOffice2003Blue",     "tsWindowsVista",
                                               "tsWindows7",       "tsOffice2003Silver",   "tsOffice2003Olive",
                                               "tsOffice2007Luna", "tsOffice2007Obsidian", "tsOffice2010Black",
                                               "tsWindows8",       "tsWindowsXP"};

// All widget tests share one QApplication, so any style, sheet or hint look a test applies stays
// in force for later tests unless TearDown undoes it.
class LookTest : public ::testing::Test {
protected:
    void TearDown() override
    {
        // Hide a leftover tip first; otherwise ToolTipLabel would still find it visible in the
        // next test.
        QToolTip::hideText();
        // Default hint look and factory style: the application's palette, style sheet and tool-tip
        // timing go back to where the next test expects them.
        ApplyHintLook(TQelHintLook{});
        ApplyTMSStyle(tsOffice2010Blue);
    }

    // A shown, active window.
    std::unique_ptr<QWidget> MakeWindow()
    {
        auto W = std::make_unique<QWidget>();
        W->resize(420, 300);
        W->show();
        // Activate the window explicitly so focus and active-window colours apply before the test
        // reads them.
        QApplication::setActiveWindow(W.get());
        // EXPECT rather than ASSERT, because gtest's ASSERT macros only work in functions
        // returning void.
        EXPECT_TRUE(QTest::qWaitForWindowActive(W.get()));
        return W;
    }

    static QLabel* ToolTipLabel()
    {
        // QToolTip offers no access to its label, so the visible top-level widget of Qt's internal
        // tip class is found by class name. Null means no tip is shown, and the tests rely on
        // that.
        for (QWidget* W : QApplication::topLevelWidgets())
            if (W->inherits("QTipLabel") && W->isVisible()) return qobject_cast<QLabel*>(W);
        return nullptr;
    }

    static void AskForToolTip(QWidget* W)
    {
        // A synthetic tool-tip event at (5, 5), sent synchronously, reaches the widget without a
        // real mouse or the hover timer. Its global position is mapped so the tip is placed next
        // to the widget.
        QHelpEvent Help(QEvent::ToolTip, QPoint(5, 5), W->mapToGlobal(QPoint(5, 5)));
        QApplication::sendEvent(W, &Help);
    }
};

TEST_F(LookTest, EveryStyleRestylesTheApplicationAndEditsKeepTheirStateColours)
{
    auto Window = MakeWindow();
    // One UI control drives both edits, so they differ only in focus.
    TQelUICtrl UI;
    auto* Focused = new TQelFloatEdit(Window.get());
    auto* Normal = new TQelFloatEdit(Window.get());
    Focused->SetUICtrl(&UI);
    Normal->SetUICtrl(&UI);
    Focused->show();
    Normal->show();
    Focused->setFocus();
    // ASSERT: every focused-colour check below is meaningless without focus.
    ASSERT_TRUE(Focused->hasFocus());

    // Collects each style's panel colour so the end of the test can check that no two styles share
    // one.
    std::set<QRgb> Panels;
    for (int i = 0; i < TMSStyleCount; ++i) {
        const auto Style = TTMSStyle(i);
        SCOPED_TRACE(StyleNames[i]);
        ApplyTMSStyle(Style);
        EXPECT_EQ(AppliedTMSStyle(), Style);
        EXPECT_EQ(QApplication::palette().color(QPalette::Window), TMSStyleColors(Style).Window);
        EXPECT_FALSE(qApp->styleSheet().isEmpty());
        // The sheets frame the edits but never paint their background.
        EXPECT_FALSE(qApp->styleSheet().contains("QLineEdit { background"));
        // Whatever the style, the focused edit keeps the UI control's focus colour; a style sheet
        // that painted edit backgrounds would override it here.
        EXPECT_EQ(Focused->palette().color(QPalette::Base), ColorToQColor(0xE0FFFF));
        // The unfocused edit takes its background from the style's own scheme.
        EXPECT_EQ(Normal->palette().color(QPalette::Base), TMSStyleColors(Style).Base);
        Panels.insert(TMSStyleColors(Style).Window.rgb());
    }
    EXPECT_EQ(Panels.size(), size_t(TMSStyleCount));  // each style its own scheme

    // An out-of-range value falls back to the factory style instead of leaving the previous one
    // applied.
    ApplyTMSStyle(TTMSStyle(42));  // not a style: the factory one
    EXPECT_EQ(AppliedTMSStyle(), tsOffice2010Blue);
}

// Channel by channel, C lies between A and B (a gradient's colours), give or take rounding.
bool Between(QColor C, QColor A, QColor B)
{
    // Each channel may sit up to 2 outside the span between the endpoints. For example, with A red
    // 200 and B red 180, C red 178 to 202 passes.
    auto In = [](int V, int X, int Y) { return V >= std::min(X, Y) - 2 && V <= std::max(X, Y) + 2; };
    return In(C.red(), A.red(), B.red()) && In(C.green(), A.green(), B.green()) && In(C.blue(), A.blue(), B.blue());
}

TEST_F(LookTest, ButtonsWearTheStylesFaceAndTheDefaultButtonItsSelectionFrame)
{
    auto Window = MakeWindow();
    auto* Plain = new QPushButton("Go", Window.get());
    auto* Default = new QPushButton("Ok", Window.get());
    // Only the default button gets the selection-coloured frame checked below.
    Default->setDefault(true);
    Plain->setGeometry(10, 10, 120, 30);
    Default->setGeometry(10, 60, 120, 30);
    Plain->show();
    Default->show();
    for (int i = 0; i < TMSStyleCount; ++i) {
        const auto Style = TTMSStyle(i);
        SCOPED_TRACE(StyleNames[i]);
        ApplyTMSStyle(Style);
        const TTMSStyleColors& S = TMSStyleColors(Style);
        // grab() renders the widget into an image, which works on the offscreen platform too.
        const QImage Face = Plain->grab().toImage();
        // Left of the caption, halfway down: the face between the gradient's two colours.
        EXPECT_TRUE(Between(Face.pixelColor(6, 15), S.Button, S.ButtonBottom))
            << qPrintable(Face.pixelColor(6, 15).name());
        // Column 0 at half height is the button's outer border.
        EXPECT_EQ(Face.pixelColor(0, 15).rgb(), S.Border.rgb());
        const QImage Framed = Default->grab().toImage();
        // (The selection colour, darkened or lightened where it would not stand out from the panel.)
        const QColor Frame = WithContrast(S.Highlight, S.Window, 3.0);
        // The default button's frame is two pixels wide, so both column 0 and column 1 must carry
        // it.
        EXPECT_EQ(Framed.pixelColor(0, 15).rgb(), Frame.rgb());
        EXPECT_EQ(Framed.pixelColor(1, 15).rgb(), Frame.rgb());
    }
}

TEST_F(LookTest, ToolTipsAreRichTextInTheHintLook)
{
    auto Window = MakeWindow();
    auto* Button = new QPushButton("Go", Window.get());
    Button->setToolTip("Convert<br><b>F5</b>");
    Button->show();

    TQelHintLook Look;
    Look.Color = 0x00E0FF;  // $00BBGGRR: orange-yellow
    Look.FontColor = 0x800000;
    Look.FontName = "DejaVu Sans";
    Look.FontSize = 13;
    // Pause and HidePause reach Qt as the style hints for tool-tip wake-up and fall-asleep delays,
    // as the next two checks show.
    Look.Pause = 321;
    Look.HidePause = 4321;
    ApplyHintLook(Look);
    EXPECT_EQ(QApplication::style()->styleHint(QStyle::SH_ToolTip_WakeUpDelay), 321);
    EXPECT_EQ(QApplication::style()->styleHint(QStyle::SH_ToolTip_FallAsleepDelay), 4321);

    AskForToolTip(Button);
    QLabel* Tip = ToolTipLabel();
    ASSERT_NE(Tip, nullptr);
    // The tip comes back wrapped in a qt/p pair with nowrap, so its lines break only at the tip's
    // own <br>.
    EXPECT_EQ(Tip->text(), "<qt><p style=\"white-space:nowrap\">Convert<br><b>F5</b></p></qt>");
    EXPECT_TRUE(Qt::mightBeRichText(Tip->text()));
    // The look's colours are given as TColor values and arrive in the tip's palette through
    // ColorToQColor.
    EXPECT_EQ(Tip->palette().color(QPalette::ToolTipBase), ColorToQColor(0x00E0FF));
    EXPECT_EQ(Tip->palette().color(QPalette::ToolTipText), ColorToQColor(0x800000));
    EXPECT_EQ(Tip->font().family(), "DejaVu Sans");
    EXPECT_EQ(Tip->font().pointSize(), 13);

    // The system tool-tip colours follow the palette of the style in force.
    QToolTip::hideText();
    // With the default look, the tool-tip colours are no longer fixed by the look and follow the
    // style's palette instead.
    ApplyHintLook(TQelHintLook{});
    EXPECT_EQ(QToolTip::palette().color(QPalette::ToolTipBase), QApplication::palette().color(QPalette::ToolTipBase));
}

TEST_F(LookTest, HintStateOffShowsNoToolTipAndOnAgainShowsThem)
{
    auto Window = MakeWindow();
    auto* Edit = new TQelEdit(Window.get());
    Edit->setToolTip("Value");
    Edit->show();
    TQelHintLook Look;
    Look.Shown = false;
    // With Shown off, a tool-tip request produces no label at all.
    ApplyHintLook(Look);
    AskForToolTip(Edit);
    EXPECT_EQ(ToolTipLabel(), nullptr);
    Look.Shown = true;
    ApplyHintLook(Look);
    AskForToolTip(Edit);
    EXPECT_NE(ToolTipLabel(), nullptr);
}

TEST_F(LookTest, TheNextToolTipWaitsTheShortPauseAndATipGoesAfterTheHidePause)
{
    auto Window = MakeWindow();
    auto* First = new TQelEdit(Window.get());
    auto* Second = new TQelEdit(Window.get());
    First->setToolTip("First");
    Second->setToolTip("Second");
    Second->move(0, 40);
    First->show();
    Second->show();
    TQelHintLook Look;
    // ShortPause applies when a tip is already visible; HidePause is how long a tip stays up.
    Look.ShortPause = 150;
    Look.HidePause = 1500;
    ApplyHintLook(Look);

    AskForToolTip(First);
    ASSERT_NE(ToolTipLabel(), nullptr);
    AskForToolTip(Second);  // follows a shown tip: only after the short pause
    // Right after the second request the first tip is still shown, because the short pause has not
    // yet passed.
    EXPECT_EQ(ToolTipLabel()->text(), "<qt><p style=\"white-space:nowrap\">First</p></qt>");
    // Up to 3000 ms for the 150 ms pause, so a slow machine does not fail the test.
    EXPECT_TRUE(QTest::qWaitFor(
        [] {
            return ToolTipLabel() && ToolTipLabel()->text() == "<qt><p style=\"white-space:nowrap\">Second</p></qt>";
        },
        3000));
    // The tip must go on its own after the 1500 ms hide pause; 5000 ms leaves a margin.
    EXPECT_TRUE(QTest::qWaitFor([] { return ToolTipLabel() == nullptr; }, 5000));
}

// --- Gallery --------------------------------------------------------------------------------------

// The edit family in its states, as a window shows them.
struct TGallery {
    // The window owns every edit and button created in the constructor; they are deleted with it.
    std::unique_ptr<QWidget> Window = std::make_unique<QWidget>();
    TQelUICtrl UI;
    TQelFormatter Formatter;

    TGallery()
    {
        // Hot tracking makes the mouse-over colour show, and sign difference colours the negative
        // count. Thousands separators show in the float edits.
        UI.ColorSettings().SetShowHotTracking(true);
        UI.ColorSettings().SetShowSignDifference(true);
        Formatter.FloatSettings().SetShowThousands(true);
        Window->resize(460, 330);
        // Every edit is linked to the same UI control and formatter, so settings changed on either
        // reach all of them.
        auto Link = [&](TQelBaseEdit* E) {
            E->SetUICtrl(&UI);
            E->SetFormatter(&Formatter);
        };
        auto* Name = new TQelLabeledEdit(Window.get());
        Link(Name);
        Name->setGeometry(12, 28, 200, 24);
        Name->SetCaption("&Name (focused)");
        Name->SetText("Metre");
        // The test finds this edit by object name to focus it; "hot" below is found the same way.
        Name->setObjectName("focused");

        auto* Count = new TQelLabeledIntEdit(Window.get());
        Link(Count);
        Count->setGeometry(240, 28, 200, 24);
        Count->SetCaption("&Count (negative)");
        Count->SetAsInteger(-1234567);

        auto* Value = new TQelLabeledFloatEdit(Window.get());
        Link(Value);
        Value->setGeometry(12, 84, 200, 24);
        Value->SetCaption("&Value (mouse over)");
        Value->SetAsFloat(1234.56789L);
        Value->setObjectName("hot");

        auto* Spin = new TQelLabeledSpinEdit(Window.get());
        Link(Spin);
        // The spin edit's height comes from its size hint rather than a fixed 24, since its
        // buttons may need more.
        Spin->setGeometry(240, 84, 200, Spin->sizeHint().height());
        Spin->SetCaption("&Decimals (spin)");
        Spin->SetAsInteger(4);

        auto* ReadOnly = new TQelLabeledFloatEdit(Window.get());
        Link(ReadOnly);
        ReadOnly->setGeometry(12, 140, 200, 24);
        ReadOnly->SetCaption("Result (read-only)");
        ReadOnly->SetAsFloat(3.28084L);
        ReadOnly->SetReadOnly(true);

        auto* Disabled = new TQelLabeledEdit(Window.get());
        Link(Disabled);
        Disabled->setGeometry(240, 140, 200, 24);
        Disabled->SetCaption("Comment (disabled)");
        Disabled->SetText("Not now");
        Disabled->setEnabled(false);

        auto* Null = new TQelLabeledFloatEdit(Window.get());
        Link(Null);
        Null->SetLabelPosition(elpLeft);
        Null->setGeometry(110, 184, 150, 24);
        Null->SetCaption("Scale (null):");
        // Null shows the edit's null state rather than a number.
        Null->SetNull(true);

        auto* Group = new QGroupBox("Buttons", Window.get());
        Group->setGeometry(12, 220, 436, 96);
        auto* Ok = new QPushButton("OK", Group);
        Ok->setGeometry(16, 40, 90, 28);
        Ok->setDefault(true);
        auto* Cancel = new QPushButton("Cancel", Group);
        Cancel->setGeometry(120, 40, 90, 28);
        auto* Off = new QPushButton("Disabled", Group);
        Off->setGeometry(224, 40, 90, 28);
        Off->setEnabled(false);
    }
};

TEST_F(LookTest, GalleryWritesTheEditFamilyInEveryStyle)
{
    // The output folder is set by the build, and mkpath creates it if it is missing.
    const QString Folder = QStringLiteral(MESURIO_GALLERY_DIR);
    ASSERT_TRUE(QDir().mkpath(Folder));
    TGallery G;
    G.Window->show();
    QApplication::setActiveWindow(G.Window.get());
    ASSERT_TRUE(QTest::qWaitForWindowActive(G.Window.get()));
    auto* Focused = G.Window->findChild<TQelBaseEdit*>("focused");
    auto* Hot = G.Window->findChild<TQelBaseEdit*>("hot");
    Focused->setFocus();
    // A synthetic enter event makes the edit act as if the mouse were over it, so the hot colour
    // shows without a real cursor.
    QEnterEvent In(QPointF(5, 5), QPointF(5, 5), Hot->mapToGlobal(QPointF(5, 5)));
    QApplication::sendEvent(Hot, &In);

    for (int i = 0; i < TMSStyleCount; ++i) {
        SCOPED_TRACE(StyleNames[i]);
        ApplyTMSStyle(TTMSStyle(i));
        // Let the restyle repaint before grabbing, or the shot could still show the previous
        // style.
        QApplication::processEvents();
        const QImage Shot = G.Window->grab().toImage();
        // Index zero-padded to two digits so files sort in style order. For example, i = 3 gives
        // "03-tsWindows7.png".
        const QString File =
            QStringLiteral("%1/%2-%3.png").arg(Folder).arg(i, 2, 10, QLatin1Char('0')).arg(StyleNames[i]);
        ASSERT_TRUE(Shot.save(File));
        // The panel shows the style's own colour, the edits their state colours.
        EXPECT_EQ(Shot.pixelColor(G.Window->width() - 3, 3), TMSStyleColors(TTMSStyle(i)).Window);
        // A point 8 px in from the edit's right edge at half height, inside the frame, where the
        // background shows.
        const QPoint InFocused = Focused->mapTo(G.Window.get(), QPoint(Focused->width() - 8, Focused->height() / 2));
        EXPECT_EQ(Shot.pixelColor(InFocused), ColorToQColor(0xE0FFFF));
        const QPoint InHot = Hot->mapTo(G.Window.get(), QPoint(Hot->width() - 8, Hot->height() / 2));
        EXPECT_EQ(Shot.pixelColor(InHot), ColorToQColor(0xD4FF7F));
    }
}

}  // namespace
