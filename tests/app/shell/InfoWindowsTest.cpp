// The information windows: the message boxes, the What's New viewer, the Info/About window and
// the help pages.

#include "AppFixture.h"
#include "ModalWatch.h"
#include "shell/Module.Splash.h"
#include "shell/Orvik.FileViewer.h"
#include "base/Orvik.HelpViewer.h"
#include "base/Orvik.MsgDlg.h"

#include <QCheckBox>
#include <QDirIterator>
#include <QLabel>
#include <QListWidget>
#include <QPdfWriter>
#include <QPlainTextEdit>
#include <QPrinter>
#include <QPushButton>
#include <QRegularExpression>
#include <QScrollBar>
#include <QTest>
#include <QTextBrowser>
#include <QTextDocumentFragment>
#include <QTimer>

#include <functional>

namespace {

// Runs Show (which opens a modal box) and, once the box is up, Examine on it and then the key.
int WithModalBox(const std::function<int()>& Show, const std::function<void(TMsgForm&)>& Examine, Qt::Key Key)
{
    // The watcher runs its callback on the box once the box appears. Show blocks in the modal loop
    // until the box closes, so the checks and the closing key have to come from the callback, not
    // after Show.
    TModalWatch<TMsgForm> Watch([&](TMsgForm* Box) {
        Examine(*Box);
        QTest::keyClick(Box, Key);
    });
    const int Result = Show();
    // Done() is false when no box of that type appeared before Show returned.
    EXPECT_TRUE(Watch.Done());
    return Result;
}

TEST(MessageBoxTest, CaptionsPicturesAndResults)
{
    // Preferences are reset and the display font is set to the application's family at 9 points,
    // so the font-size comparisons below start from known values.
    ResetPreferences();
    SetDisplayFontDefaults(QApplication::font().family(), 9);
    // Each case pairs a call with the caption, header, closing key and dialog result it should
    // produce. The plain calls get a header named after their kind, while the Box forms use the
    // header they are given.
    struct Case {
        const char* Name;
        std::function<int()> Show;
        QString Caption;
        QString Header;
        Qt::Key Key;
        int Result;
    } Cases[] = {
        {"information", [] { return ShowInformation("Preferences have been saved!"); }, "Mesurio Pro- Information",
         "Information", Qt::Key_Return, QDialog::Accepted},
        {"information box", [] { return ShowInformationBox("Saved", "Preferences have been saved!"); },
         "Mesurio Pro- Information", "Saved", Qt::Key_Escape, QDialog::Rejected},
        {"warning", [] { return ShowWarning("Preferences have been saved!"); }, "Mesurio Pro- Warning", "Warning",
         Qt::Key_Enter, QDialog::Accepted},
        {"warning box", [] { return ShowWarningBox("Units", "Preferences have been saved!"); }, "Mesurio Pro- Warning",
         "Units", Qt::Key_Escape, QDialog::Rejected},
    };
    for (const Case& C : Cases) {
        SCOPED_TRACE(C.Name);
        const int Result = WithModalBox(
            C.Show,
            [&](TMsgForm& Box) {
                EXPECT_EQ(Box.windowTitle(), C.Caption);
                EXPECT_EQ(Box.HeaderLbl()->text(), C.Header);
                // The body is the given text wrapped in a centred paragraph.
                EXPECT_EQ(Box.BodyLbl()->text(), "<p align=\"center\">Preferences have been saved!</p>");
                EXPECT_FALSE(Box.MsgImage()->pixmap().isNull());
                EXPECT_TRUE(Box.OkBtn()->isDefault());
                EXPECT_EQ(Box.OkBtn()->text(), "Ok");
                // The body font must be larger than the box's own font, and the header font larger
                // than the body's.
                EXPECT_GT(Box.BodyLbl()->font().pointSize(), Box.font().pointSize());
                EXPECT_GT(Box.HeaderLbl()->font().pointSize(), Box.BodyLbl()->font().pointSize());
            },
            C.Key);
        EXPECT_EQ(Result, C.Result);
    }
}

TEST(MessageBoxTest, TextIsRenderedAsHtml)
{
    TMsgForm Box(mkWarning, "Warning", "Cannot Hide the <b>SI Unit</b><br>Pick another unit.");
    EXPECT_EQ(Box.BodyLbl()->textFormat(), Qt::RichText);
    // Converts the label's HTML back into the plain text a reader sees. The <br> may come out as a
    // line separator or as a newline, which is why both are accepted below.
    const QString Shown = QTextDocumentFragment::fromHtml(Box.BodyLbl()->text()).toPlainText();
    EXPECT_FALSE(Shown.contains('<'));
    EXPECT_TRUE(Shown.startsWith("Cannot Hide the SI Unit"));
    EXPECT_TRUE(Shown.endsWith("Pick another unit."));
    EXPECT_TRUE(Shown.contains(QChar::LineSeparator) || Shown.contains('\n'));
}

class FileViewerTest : public AppFixture {};

TEST_F(FileViewerTest, WhatsNewLoadsAgainAndKeepsWordWrap)
{
    // WriteFile returns the path of the file it wrote. Shift+F9 opens the viewer on that file.
    const QString File = WriteFile("whatsnew.txt", "Version 1\n");
    TMainForm& Form = Start();
    QTest::keyClick(&Form, Qt::Key_F9, Qt::ShiftModifier);
    auto* Viewer = dynamic_cast<TFileViewerForm*>(Form.Module(mnWhatsNew));
    ASSERT_NE(Viewer, nullptr);
    EXPECT_EQ(Viewer->FileNameLbl()->text(), File);
    EXPECT_EQ(Viewer->Viewer()->toPlainText(), "Version 1\n");
    EXPECT_TRUE(Viewer->WordWrapCB()->isChecked());

    // Unticks word wrap, so the reload below can show that the setting is kept.
    Viewer->WordWrapCB()->click();
    WriteFile("whatsnew.txt", "Version 2\n");
    // Alt+M switches to another panel and Shift+F9 comes back. The same viewer instance is reused
    // and reloads the changed file.
    QTest::keyClick(&Form, Qt::Key_M, Qt::AltModifier);
    QTest::keyClick(&Form, Qt::Key_F9, Qt::ShiftModifier);
    EXPECT_EQ(Form.Module(mnWhatsNew), Viewer);
    EXPECT_EQ(Viewer->Viewer()->toPlainText(), "Version 2\n");
    EXPECT_FALSE(Viewer->WordWrapCB()->isChecked());
    EXPECT_EQ(Viewer->Viewer()->lineWrapMode(), QPlainTextEdit::NoWrap);

    // Without the file the viewer keeps what it shows.
    QFile::remove(File);
    QTest::keyClick(&Form, Qt::Key_M, Qt::AltModifier);
    QTest::keyClick(&Form, Qt::Key_F9, Qt::ShiftModifier);
    EXPECT_EQ(Viewer->FileNameLbl()->text(), File);
    EXPECT_EQ(Viewer->Viewer()->toPlainText(), "Version 2\n");
}

TEST_F(FileViewerTest, WordWrapAndScrollBars)
{
    TFileViewerForm Viewer;
    // A missing file and a folder are both refused, and the label keeps its placeholder text.
    EXPECT_FALSE(Viewer.AssignFile(Dir.filePath("missing.txt")));
    EXPECT_FALSE(Viewer.AssignFile(Dir.path()));
    EXPECT_EQ(Viewer.FileNameLbl()->text(), "File Name");
    // The first line holds 400 characters, wider than the viewer, so wrapping makes a visible
    // difference.
    ASSERT_TRUE(Viewer.AssignFile(WriteFile("long.txt", QByteArray(400, 'x') + "\nnext\n")));
    struct {
        bool Wrap;
        QPlainTextEdit::LineWrapMode Mode;
        Qt::ScrollBarPolicy Horizontal;
    } Cases[] = {
        {false, QPlainTextEdit::NoWrap, Qt::ScrollBarAsNeeded},
        {true, QPlainTextEdit::WidgetWidth, Qt::ScrollBarAlwaysOff},
    };
    for (const auto& C : Cases) {
        Viewer.WordWrapCB()->setChecked(C.Wrap);
        EXPECT_EQ(Viewer.Viewer()->lineWrapMode(), C.Mode);
        EXPECT_EQ(Viewer.Viewer()->horizontalScrollBarPolicy(), C.Horizontal);
        // The vertical scroll bar stays on in both wrap modes.
        EXPECT_EQ(Viewer.Viewer()->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
    }
}

TEST_F(FileViewerTest, PrintsTheTextToPdf)
{
    TFileViewerForm Viewer;
    QByteArray Text;
    for (int I = 1; I <= 150; ++I) Text += "Line " + QByteArray::number(I) + " of the release notes\n";
    ASSERT_TRUE(Viewer.AssignFile(WriteFile("notes.txt", Text)));
    QPrinter Printer(QPrinter::ScreenResolution);
    Printer.setOutputFormat(QPrinter::PdfFormat);
    const QString Pdf = Dir.filePath("notes.pdf");
    Printer.setOutputFileName(Pdf);
    Viewer.PrintTo(Printer);
    QFile F(Pdf);
    ASSERT_TRUE(F.open(QIODevice::ReadOnly));
    const QByteArray Bytes = F.readAll();
    EXPECT_TRUE(Bytes.startsWith("%PDF"));
    // 150 lines do not fit on one page.
    EXPECT_GE(Bytes.count("/Type /Page\n") + Bytes.count("/Type /Page\r") + Bytes.count("/Type /Page>>") +
                  Bytes.count("/Type /Page "),
              2);
}

TEST_F(FileViewerTest, EscClosesTheViewerAndShiftF9BringsItBack)
{
    WriteFile("whatsnew.txt", "Notes\n");
    TMainForm& Form = Start();
    QTest::keyClick(&Form, Qt::Key_F9, Qt::ShiftModifier);
    TModuleForm* Viewer = Form.Module(mnWhatsNew);
    ASSERT_NE(Viewer, nullptr);
    // Escape is sent to the info panel list and hides the viewer. Shift+F9 from the same place
    // shows that same viewer again.
    QTest::keyClick(Form.InfoPL(), Qt::Key_Escape);
    EXPECT_TRUE(Viewer->isHidden());
    QTest::keyClick(Form.InfoPL(), Qt::Key_F9, Qt::ShiftModifier);
    EXPECT_FALSE(Viewer->isHidden());
}

TEST_F(FileViewerTest, AboutShowsVersionAndFolders)
{
    TMainForm& Form = Start();
    QTest::keyClick(&Form, Qt::Key_F10);
    auto* About = dynamic_cast<TSplashForm*>(Form.Module(mnAbout));
    ASSERT_NE(About, nullptr);
    EXPECT_EQ(About->HeaderLbl()->text(), "Mesurio Pro - Unit Conversion Software");
    EXPECT_EQ(About->AppDataLbl()->text(), "Mesurio Pro v9.0.6");
    EXPECT_EQ(About->ReleaseLbl()->text(), "Release Date: 6 January 2015");
    EXPECT_EQ(About->DataLbl()->text(), "Application Data Folder: " + DM->SettingsFolder());
    // The executable folder is expected to be the fixture's Dir.
    EXPECT_EQ(About->ExeLbl()->text(), "Executable Folder: " + Dir.path());
    EXPECT_EQ(About->GotoBtn()->text(), "Open Above Folder");
    EXPECT_GT(About->HeaderLbl()->font().pointSize(), About->DataLbl()->font().pointSize());
}

TEST(HelpTest, NamedTopicsExistAndEveryLinkResolves)
{
    for (int Topic : {htContents, htMainWindow, htKeyboard, htAbout, htWhatsNew, htUnits, htSignificantFigures})
        EXPECT_TRUE(THelpForm::HasTopic(Topic)) << Topic;

    // Only double-quoted href values are captured. Each one is resolved relative to the :/help
    // resource folder.
    const QRegularExpression Link(QStringLiteral("href=\"([^\"]+)\""));
    int Pages = 0;
    // Every resource under :/help counts as a page and must carry a title.
    for (QDirIterator It(":/help"); It.hasNext();) {
        const QString Page = It.next();
        ++Pages;
        QFile F(Page);
        ASSERT_TRUE(F.open(QIODevice::ReadOnly));
        const QString Html = QString::fromUtf8(F.readAll());
        EXPECT_TRUE(Html.contains("<title>")) << Page.toStdString();
        for (auto M = Link.globalMatch(Html); M.hasNext();) {
            const QString Target = M.next().captured(1);
            EXPECT_TRUE(QFile::exists(":/help/" + Target)) << Page.toStdString() << " -> " << Target.toStdString();
        }
    }
    EXPECT_GE(Pages, 7);
}

TEST(HelpTest, OpensTopicsAndFollowsLinks)
{
    THelpForm Help;
    Help.ShowTopic(htContents);
    EXPECT_EQ(Help.CurrentTopic(), htContents);
    EXPECT_TRUE(Help.Browser()->toPlainText().contains("Contents"));
    // Following a link by file name changes the current topic and the window title. backward()
    // then returns to the previous topic.
    Help.Browser()->setSource(QUrl("10450.html"));
    EXPECT_EQ(Help.CurrentTopic(), htUnits);
    EXPECT_TRUE(Help.windowTitle().startsWith("Units of measurement"));
    Help.Browser()->backward();
    EXPECT_EQ(Help.CurrentTopic(), htContents);

    // An unknown topic number is still recorded as the current topic, and the placeholder page
    // names it.
    Help.ShowTopic(12345);
    EXPECT_EQ(Help.CurrentTopic(), 12345);
    EXPECT_TRUE(Help.Browser()->toPlainText().contains("no page for topic 12345"));
}

}  // namespace
