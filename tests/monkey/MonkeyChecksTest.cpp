// The monkey's invariants must fire on the faults they are there for, and stay quiet on a window
// and a settings file as the program makes them.

#include "AppFixture.h"
#include "MonkeyChecks.h"

#include "Qel.VCL.Edits.h"

#include <QLabel>
#include <QRegularExpression>
#include <QScreen>
#include <QTest>
#include <QVBoxLayout>

namespace {

// The cases trace the word boundaries: "-inf" and "1.#INF" count, because '-', '.' and '#' are not
// letters. "Information" and "Nanometres" do not count, because a letter follows the match. "<<
// Error >>" and the empty text hold none of the three words.
TEST(MonkeyChecksTest, NonNumbersAreWordsOfTheirOwn)
{
    const std::pair<const char*, bool> Cases[] = {
        {"nan", true},     {"-inf", true},         {"1.#INF", true},       {"Infinity m", true},
        {"NaN", true},     {"inf.", true},         {"Information", false}, {"Nanometres", false},
        {"1.0000", false}, {"<< Error >>", false}, {"Info", false},        {"", false},
    };
    for (const auto& [Text, Expected] : Cases) EXPECT_EQ(ShowsNonNumber(QString::fromLatin1(Text)), Expected) << Text;
}

// Seen in the finder (seed 247198298): a query's error repeats the typed text, "inf" included.
TEST(MonkeyChecksTest, WhatAMessageRepeatsOfTheTypingIsTheUsers)
{
    // Each text goes through WithoutEchoes first. In the third case, the line loses everything
    // from its first quote to its last, inner quotes included, so "nan" goes with them. Lines are
    // cut apart before quotes are looked for, so the quoted "m" on one line never reaches the
    // "nan" on the next. In "1 \"ft\" = inf m" only "ft" lies between quotes, so "inf" stays in
    // and is a fault.
    const std::pair<const char*, bool> Cases[] = {
        {"unknown unit \"oz 7 lb inf\"", false},
        {"No unit fits \"nan\".", false},
        {"cannot read \"5' nan\" 6\"\" as a number", false},
        {"1 ft = 0.3048 m\nunknown unit \"inf\"", false},
        {"1 \"ft\" = inf m", true},
        {"unknown unit \"m\"\n1 ft = nan m", true},
    };
    for (const auto& [Text, Fault] : Cases)
        EXPECT_EQ(ShowsNonNumber(WithoutEchoes(QString::fromUtf8(Text))), Fault) << Text;
}

TEST(MonkeyChecksTest, AnEmptiedNumberFieldIsTheUsersUntilItIsLeft)
{
    // Seen with help opened by F1 over a field the user had just emptied: the field was no longer
    // focused (its window was not active) but it had not been left either.
    QWidget Window;
    auto* Layout = new QVBoxLayout(&Window);
    auto* Number = new TQelFloatEdit(&Window);
    auto* Other = new TQelEdit(&Window);
    Layout->addWidget(Number);
    Layout->addWidget(Other);
    Window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&Window));
    // While Number is its window's focus widget and not read-only, CheckEdit counts it as being
    // typed into and passes over it, so an empty text gives no fault.
    Number->setFocus();
    Number->setText("");
    EXPECT_EQ(CheckWindow(&Window), QStringList());
    // Once Other has the focus, Number is no longer being typed into, so its empty text has to be
    // reported.
    Other->setFocus();
    // Number is emptied again after the focus has moved, so the text checked is the empty one,
    // whatever leaving the field did to it.
    Number->setText("");
    EXPECT_TRUE(CheckWindow(&Window).join('\n').contains("is empty")) << CheckWindow(&Window).join('\n').toStdString();
}

TEST(MonkeyChecksTest, AWindowShowingANonNumberOrOutgrowingTheScreenIsAFault)
{
    QWidget Window;
    Window.setWindowTitle("Check");
    auto* Layout = new QVBoxLayout(&Window);
    // Result is read-only, so it is judged even as a text edit. Its name "ToValue" is one of the
    // results that must never go blank.
    auto* Result = new TQelEdit(&Window);
    Result->setObjectName("ToValue");
    Result->setReadOnly(true);
    Result->setText("1.0000");
    // Typed is editable free text, which CheckEdit skips, so its "nan" gives no fault.
    auto* Typed = new TQelEdit(&Window);
    Typed->setText("nan");  // typed by the user: theirs
    auto* Label = new QLabel("12 m", &Window);
    Layout->addWidget(Result);
    Layout->addWidget(Typed);
    Layout->addWidget(Label);
    Window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&Window));
    EXPECT_EQ(CheckWindow(&Window), QStringList());

    Result->setText("inf");
    Label->setText("nan m");
    const QStringList Faults = CheckWindow(&Window);
    // One fault is expected from the edit and one from the label. Result was added to the window
    // before Label, so its fault comes first. Quoted puts quotes round the text shown.
    ASSERT_EQ(Faults.size(), 2) << Faults.join('\n').toStdString();
    EXPECT_TRUE(Faults[0].contains("\"inf\"")) << Faults[0].toStdString();
    Result->setText("");
    // The label still shows "nan m", so the empty field's fault is found by being the first one.
    EXPECT_TRUE(CheckWindow(&Window).first().contains("is empty"));

    // Both texts are reset so that the size is the only fault left.
    Result->setText("1");
    Label->setText("1");
    // The resize reaches the window through the window system, so the test waits until the width
    // really exceeds the screen's available area before checking.
    Window.resize(Window.screen()->availableGeometry().size() + QSize(50, 0));
    ASSERT_TRUE(QTest::qWaitFor([&] { return Window.width() > Window.screen()->availableGeometry().width(); }, 5000));
    EXPECT_TRUE(CheckWindow(&Window).join('\n').contains("larger than the screen"));
}

class MonkeySettingsTest : public AppFixture {};

TEST_F(MonkeySettingsTest, TheProgramsOwnFileIsWholeAndEachDamageIsFound)
{
    Start();
    Stop();
    // The unit counts come from a converter built apart in its own directory, one count per
    // measurement in measurement order, as CheckSettingsFile expects.
    QList<int> Units;
    {
        TGeneralDM Counting(Dir.filePath("counting"));
        for (int M = 0; M < QelMeasurementCount; ++M)
            Units << Counting.Converter()->ConversionClass(TQelMeasurement(M))->GetNoUnits();
    }
    const QString Good = ReadSettings();
    ASSERT_FALSE(Good.isEmpty());
    EXPECT_EQ(CheckSettingsFile(SettingsFile(), Units), QStringList());

    // Pattern is a regular expression whose match is replaced by Line. Fault is a piece of text
    // the single expected fault must contain.
    struct TCase {
        const char* Name;
        const char* Pattern;  // the line replaced
        const char* Line;
        const char* Fault;  // a text of the fault it gives
    } Cases[] = {
        {"decimal places past 255", "Decimal Places=\\d+", "Decimal Places=300", "Decimal Places"},
        {"no such style", "Window Style=\\d+", "Window Style=11", "Window Style"},
        {"port past 65535", "Proxy Port=\\d+", "Proxy Port=70000", "Proxy Port"},
        {"a negative margin", "Margin Top=\\d+", "Margin Top=-5", "Margin Top"},
        {"a line that is no value", "Hide Log=(\\d)", "Hide Log=\\1\ngarbage", "neither a section nor a value"},
        {"the SI unit hidden", "Temperature=\\d*", "Temperature=1000", "Temperature"},
        {"more hidden bits than units", "Temperature=\\d*", "Temperature=000000000000000000", "Temperature"},
        {"a scientific limit that is no number", "SciMax=[^\\n]*", "SciMax=inf", "SciMax"},
        {"a value left out", "Hint Pause=\\d+\\r?\\n", "", "no \"Hint Pause\""},
    };
    // Each case starts again from the program's own file, so only one damage is in place at a
    // time. Exactly one fault is then required: damage that set off a second check would fail the
    // case. In "a value left out" the pattern takes the line ending too, so the whole line goes,
    // and the range loop skips a missing name instead of reporting it twice.
    for (const TCase& C : Cases) {
        SCOPED_TRACE(C.Name);
        QString Text = Good;
        const QRegularExpression Pattern(QString::fromLatin1(C.Pattern));
        // The pattern must be found first; a replacement that changed nothing would otherwise fail
        // later for a reason that is hard to see.
        ASSERT_TRUE(Text.contains(Pattern));
        Text.replace(Pattern, QString::fromLatin1(C.Line));
        WriteSettings(Text.toUtf8());
        const QStringList Faults = CheckSettingsFile(SettingsFile(), Units);
        ASSERT_EQ(Faults.size(), 1) << Faults.join('\n').toStdString();
        EXPECT_TRUE(Faults[0].contains(QString::fromLatin1(C.Fault))) << Faults[0].toStdString();
    }
}

}  // namespace
