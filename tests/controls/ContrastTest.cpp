// Every visual style is legible (WCAG 2.1 AA): each text and the background it stands on at least
// 4.5:1 apart, icons and control parts (the outlines of edits, buttons and group boxes among them)
// 3:1. Checked twice: on the colours the palettes and style sheets set, and on real controls drawn
// in each style, measured from their pixels as a user's colour picker would.

#include "Qel.VCL.Edits.h"
#include "Qel.VCL.Styles.h"

#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QListWidget>
#include <QMap>
#include <QPainter>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

#include <memory>

namespace {

const char* const StyleNames[TMSStyleCount] = {"Factory", "Blue",     "Light Blue", "Medium Blue", "Silver", "Olive",
                                               "Luna",    "Obsidian", "Black",      "White",       "Plain"};

constexpr double TextRatio = 4.5;
constexpr double PartRatio = 3.0;

// The button face as the common widget style draws it from the palette's button colour: a
// little lighter, less saturated, with a gradient (its top while the mouse is over it).
QList<QColor> DrawnButtonFaces(const QColor& Button)
{
    QColor C = Button;
    const int Gray = qGray(C.rgb());
    C = C.lighter(100 + std::max(1, (180 - Gray) / 6));
    C.setHsv(C.hue(), int(C.saturation() * 0.75), C.value());
    const QColor Normal = C.darker(104);
    return {Normal.lighter(124), Normal.lighter(102), C.lighter(124), C.lighter(102)};
}

class ContrastTest : public ::testing::Test {
protected:
    void TearDown() override { ApplyTMSStyle(tsOffice2010Blue); }
};

TEST_F(ContrastTest, ThePairsEachStyleSetsMeetAA)
{
    for (int I = 0; I < TMSStyleCount; ++I) {
        const auto Style = TTMSStyle(I);
        SCOPED_TRACE(StyleNames[I]);
        const TTMSStyleColors& S = TMSStyleColors(Style);
        const QPalette P = TMSStylePalette(Style);
        struct Pair {
            const char* What;
            QColor Ink;
            QColor Paper;
            double Minimum;
        };
        QList<Pair> Pairs = {
            {"window text", P.color(QPalette::WindowText), P.color(QPalette::Window), TextRatio},
            {"content text", P.color(QPalette::Text), P.color(QPalette::Base), TextRatio},
            {"alternate row text", P.color(QPalette::Text), P.color(QPalette::AlternateBase), TextRatio},
            {"placeholder", P.color(QPalette::PlaceholderText), P.color(QPalette::Base), TextRatio},
            {"selection", P.color(QPalette::HighlightedText), P.color(QPalette::Highlight), TextRatio},
            {"link", P.color(QPalette::Link), P.color(QPalette::Base), TextRatio},
            {"tool tip", P.color(QPalette::ToolTipText), P.color(QPalette::ToolTipBase), TextRatio},
            {"button text", P.color(QPalette::ButtonText), P.color(QPalette::Button), TextRatio},
        };
        {  // the sheet's colours
            Pairs += {{"button gradient top", S.ButtonText, S.Button, TextRatio},
                      {"button gradient bottom", S.ButtonText, S.ButtonBottom, TextRatio},
                      {"button under the mouse", S.ButtonText, S.Hover, TextRatio},
                      {"pressed button", S.HighlightedText, S.Highlight, TextRatio},
                      {"group and header titles", S.ButtonText, S.Window, TextRatio},
                      {"button and group box borders", S.Border, S.Window, PartRatio},
                      {"bar text", S.WindowText, S.Window, TextRatio}};
        }
        // Icons and captions on the buttons the common style draws (tool buttons, panel buttons).
        for (const QColor& Face : DrawnButtonFaces(P.color(QPalette::Button)))
            Pairs += {"drawn button face", P.color(QPalette::ButtonText), Face, TextRatio};
        for (const Pair& X : Pairs)
            EXPECT_GE(ContrastRatio(X.Ink, X.Paper), X.Minimum)
                << X.What << ": " << qPrintable(X.Ink.name()) << " on " << qPrintable(X.Paper.name());
    }
}

// The most frequent colour of an image (its background) and the colour farthest from it in
// contrast (the ink drawn on it).
std::pair<QColor, QColor> PaperAndInk(const QImage& Image)
{
    QMap<QRgb, int> Count;
    for (int Y = 0; Y < Image.height(); ++Y)
        for (int X = 0; X < Image.width(); ++X) ++Count[Image.pixel(X, Y) | 0xFF000000u];
    QRgb Paper = 0;
    int Most = -1;
    for (auto It = Count.cbegin(); It != Count.cend(); ++It)
        if (It.value() > Most) Most = It.value(), Paper = It.key();
    QColor Ink = QColor::fromRgb(Paper);
    for (auto It = Count.cbegin(); It != Count.cend(); ++It)
        if (ContrastRatio(QColor::fromRgb(It.key()), QColor::fromRgb(Paper)) >
            ContrastRatio(Ink, QColor::fromRgb(Paper)))
            Ink = QColor::fromRgb(It.key());
    return {QColor::fromRgb(Paper), Ink};
}

// What a control shows inside its frame.
QImage Inside(QWidget* W, const QRect& R, int Inset)
{
    return W->grab(R.adjusted(Inset, Inset, -Inset, -Inset)).toImage();
}

TEST_F(ContrastTest, DrawnControlsMeetAAInEveryStyle)
{
    QWidget Window;
    Window.resize(360, 260);
    QFont Big = Window.font();
    Big.setPixelSize(18);  // stems a few pixels wide, so their core shows the full ink
    Big.setBold(true);

    auto* Tool = new QToolButton(&Window);  // a square icon button of the conversions
    Tool->setText(QStringLiteral("SI"));
    Tool->setFont(Big);
    Tool->setGeometry(10, 10, 60, 40);
    auto* Spin = new TQelSpinEdit(&Window);
    Spin->setGeometry(90, 10, 80, 40);
    auto* List = new QListWidget(&Window);
    List->setFont(Big);
    List->addItems({QStringLiteral("Metres"), QStringLiteral("Feet")});
    List->setGeometry(10, 60, 200, 90);
    List->setCurrentRow(0);
    auto* Search = new QLineEdit(&Window);
    Search->setFont(Big);
    Search->setPlaceholderText(QStringLiteral("Search"));
    Search->setGeometry(10, 160, 200, 40);
    Window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&Window));
    List->setFocus();
    QToolButton* Arrow = Spin->findChildren<QToolButton*>().value(0);
    ASSERT_NE(Arrow, nullptr);

    for (int I = 0; I < TMSStyleCount; ++I) {
        SCOPED_TRACE(StyleNames[I]);
        ApplyTMSStyle(TTMSStyle(I));
        struct Shot {
            const char* What;
            QImage Image;
            double Minimum;
        };
        const Shot Shots[] = {
            {"tool button caption", Inside(Tool, Tool->rect(), 4), TextRatio},
            {"spin arrow", Inside(Arrow, Arrow->rect(), 2), PartRatio},
            {"selected item", Inside(List->viewport(), List->visualItemRect(List->item(0)), 1), TextRatio},
            {"placeholder", Inside(Search, Search->rect(), 4), TextRatio},
        };
        for (const Shot& S : Shots) {
            const auto [Paper, Ink] = PaperAndInk(S.Image);
            EXPECT_GE(ContrastRatio(Ink, Paper), S.Minimum)
                << S.What << ": " << qPrintable(Ink.name()) << " on " << qPrintable(Paper.name());
        }
    }
}

// The outlines that mark a control's bounds on its panel: an edit's, a button's, a combo box's and a
// group box's left edge, halfway down, against the panel just beside it. The controls that take the
// focus show it on that outline, in the selection colour, as far from the panel.
TEST_F(ContrastTest, ControlOutlinesStandOutFromThePanelInEveryStyle)
{
    QWidget Window;
    Window.resize(360, 260);
    auto* Edit = new TQelEdit(&Window);
    Edit->setGeometry(10, 10, 120, 30);
    auto* Spin = new TQelSpinEdit(&Window);
    Spin->setGeometry(150, 10, 80, 30);
    auto* Square = new QToolButton(&Window);  // a square icon button of the conversions
    Square->setText(QStringLiteral("SI"));
    MarkSquareButton(Square);
    Square->setGeometry(250, 10, 30, 30);
    auto* Button = new QPushButton(QStringLiteral("Close"), &Window);
    Button->setGeometry(10, 60, 120, 30);
    auto* Default = new QPushButton(QStringLiteral("OK"), &Window);  // framed in the selection colour
    Default->setDefault(true);
    Default->setGeometry(150, 60, 120, 30);
    auto* Group = new QGroupBox(QStringLiteral("Options"), &Window);
    Group->setGeometry(10, 110, 200, 100);
    auto* Combo = new QComboBox(&Window);
    Combo->addItems({QStringLiteral("Azure"), QStringLiteral("Obsidian")});
    Combo->setGeometry(230, 110, 110, 30);
    auto* Editable = new QComboBox(&Window);
    Editable->setEditable(true);
    Editable->addItems({QStringLiteral("Sans Serif"), QStringLiteral("Serif")});
    Editable->setGeometry(230, 160, 110, 30);
    Window.show();
    Window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&Window));
    const QList<QWidget*> Outlined = {Edit, Spin, Square, Button, Default, Group, Combo, Editable};
    const QList<QWidget*> Focusable = {Edit, Square, Combo, Editable};

    for (int I = 0; I < TMSStyleCount; ++I) {
        SCOPED_TRACE(StyleNames[I]);
        ApplyTMSStyle(TTMSStyle(I));
        Window.setFocus();
        ASSERT_TRUE(QTest::qWaitFor([&] { return Window.hasFocus(); }));
        const QImage Panel = Window.grab().toImage();
        QMap<QWidget*, QRgb> Unfocused;
        const auto Measure = [&](QWidget* W, const char* State) {
            const int Y = W->height() / 2;
            const QColor Outline = W->grab().toImage().pixelColor(0, Y);
            const QColor Beside = Panel.pixelColor(W->x() - 3, W->y() + Y);
            EXPECT_GE(ContrastRatio(Outline, Beside), PartRatio)
                << W->metaObject()->className() << State << ": " << qPrintable(Outline.name()) << " on "
                << qPrintable(Beside.name());
            return Outline.rgb();
        };
        for (QWidget* W : Outlined) Unfocused[W] = Measure(W, "");
        for (QWidget* W : Focusable) {
            W->setFocus();
            ASSERT_TRUE(QTest::qWaitFor([&] { return W->hasFocus(); })) << W->metaObject()->className();
            EXPECT_NE(Measure(W, " with the focus"), Unfocused[W]) << W->metaObject()->className();
        }
    }
}

}  // namespace
