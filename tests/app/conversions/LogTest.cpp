// The conversion log as a user works it: logging, comments, deleting, copying, hiding, and saving
// through the save dialog with its encoding choice.

#include "ConversionsFixture.h"
#include "conversions/Conversions.LogPanel.h"
#include "conversions/Dlg.Comments.h"
#include "base/Orvik.MsgDlg.h"

#include "Qel.Formatters.h"
#include "Qel.VCL.Edits.h"

#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QFile>
#include <QFileInfo>
#include <QDir>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QRadioButton>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include <sys/stat.h>

#include <functional>
#include <memory>

namespace {

class LogTest : public ConversionsFixture {
protected:
    void SetUp() override
    {
        ConversionsFixture::SetUp();
        ResetPaperComments();
        SetCommentClock([] { return QDateTime(QDate(2026, 3, 4), QTime(9, 5, 7)); });
        TFormatSettings S = QelSystemFormatSettings();
        Saved = S;
        S.ShortDateFormat = QStringLiteral("dd/MM/yyyy");
        S.TimeSeparator = QLatin1Char(':');
        SetQelSystemFormatSettings(S);
    }
    void TearDown() override
    {
        SetCommentClock({});
        SetQelSystemFormatSettings(Saved);
        ConversionsFixture::TearDown();
    }

    TFormatSettings Saved;
};

TEST_F(LogTest, LoggingTheSameConversionTwiceAddsTwoLines)
{
    TConversionsForm& C = MetresToFeet();
    Key(C, Qt::Key_F2);
    Key(C, Qt::Key_F2);
    QListWidget* LB = C.LogPanel()->LogLB();
    EXPECT_EQ(C.LogPanel()->Lines(), QStringList({"1.0000 Metres = 3.2808 Feet", "1.0000 Metres = 3.2808 Feet"}));
    EXPECT_EQ(LB->currentRow(), 1);
    C.LogPanel()->LogWithAbbrevs();
    EXPECT_EQ(LB->item(2)->text(), "1.0000 m = 3.2808 ft");
    EXPECT_EQ(LB->currentRow(), 2);
}

TEST_F(LogTest, CommentLinesForEachChoice)
{
    struct TCase {
        const char* Name;
        TPaperComments Comments;
        QStringList Lines;
    };
    const QString Divider(51, QLatin1Char('-'));
    const TCase Cases[] = {
        {"only the divider", {false, "x", false, "me", 0, true}, {Divider}},
        {"an empty title is an empty line", {true, "", false, "me", 0, false}, {""}},
        {"title and author", {true, "Pipes", true, "Ann", 0, false}, {"Pipes", "Ann"}},
        {"date only", {false, "", false, "", 1, false}, {"04/03/2026"}},
        {"date and time", {false, "", false, "", 2, true}, {"04/03/2026 9:05:07", Divider}},
        {"nothing at all", {false, "t", false, "a", 0, false}, {}},
    };
    for (const TCase& K : Cases) {
        SCOPED_TRACE(K.Name);
        EXPECT_EQ(CommentLines(K.Comments, CommentNow()), K.Lines);
    }
}

TEST_F(LogTest, CommentDialogAddsConfirmedLinesAndKeepsItsSettings)
{
    TConversionsForm& C = MetresToFeet();
    WhenModal([](QWidget* W) {
        auto* F = qobject_cast<TCommentForm*>(W);
        ASSERT_NE(F, nullptr);
        EXPECT_EQ(F->windowTitle(), "Add Comment");
        EXPECT_FALSE(F->Title()->isEnabled());
        F->TitleCB()->setChecked(true);
        EXPECT_TRUE(F->Title()->isEnabled());
        F->Title()->setText("Pipe run");
        F->TimeStamp(2)->setChecked(true);
        QTest::keyClick(F->Title(), Qt::Key_Return);
    });
    Key(C, Qt::Key_F7);
    EXPECT_EQ(C.LogPanel()->Lines(), QStringList({"Pipe run", "04/03/2026 9:05:07", QString(51, QLatin1Char('-'))}));

    // Esc changes nothing; the next opening shows what was confirmed, Alt+L clears it.
    WhenModal([](QWidget* W) {
        auto* F = qobject_cast<TCommentForm*>(W);
        ASSERT_NE(F, nullptr);
        EXPECT_TRUE(F->TitleCB()->isChecked());
        EXPECT_EQ(F->Title()->text(), "Pipe run");
        EXPECT_EQ(F->Author()->text(), GeneralDM()->UserName());
        QTest::keyClick(F, Qt::Key_L, Qt::AltModifier);
        EXPECT_FALSE(F->TitleCB()->isChecked());
        EXPECT_TRUE(F->Title()->text().isEmpty());
        EXPECT_TRUE(F->TimeStamp(0)->isChecked());
        EXPECT_TRUE(F->DividerCB()->isChecked());
        QTest::keyClick(F, Qt::Key_Escape);
    });
    Key(C, Qt::Key_F7);
    EXPECT_EQ(C.LogPanel()->Lines().size(), 3);
    EXPECT_TRUE(PaperComments().UseTitle);
}

TEST_F(LogTest, DeleteClearCopyAndHide)
{
    TConversionsForm& C = MetresToFeet();
    QClipboard* Clip = QGuiApplication::clipboard();
    Clip->setText("something");
    Key(C, Qt::Key_F4);
    EXPECT_EQ(Clip->text(), "");  // an empty log copies an empty text

    Key(C, Qt::Key_F2);
    C.LogPanel()->AddLogLine("second");
    Key(C, Qt::Key_F4);
    EXPECT_EQ(Clip->text(), "1.0000 Metres = 3.2808 Feet\r\nsecond\r\n");

    // Hidden: only Delete and the show button remain, and Alt+F3 still deletes.
    Key(C, Qt::Key_F8);
    EXPECT_TRUE(Preferences().HideLog);
    EXPECT_FALSE(C.LogPanel()->LogLB()->isVisible());
    EXPECT_FALSE(C.LogPanel()->Button("LogBtn")->isVisible());
    EXPECT_TRUE(C.LogPanel()->Button("DelLogLine")->isVisible());
    EXPECT_EQ(C.LogPanel()->Button("HideLogBtn")->text(), "Show Log");
    // The log is kept while hidden, and its keys work on it: F2 logs, F4 copies.
    Key(C, Qt::Key_F2);
    EXPECT_EQ(C.LogPanel()->Lines().size(), 3);
    Clip->setText("something");
    Key(C, Qt::Key_F4);
    EXPECT_EQ(Clip->text(), "1.0000 Metres = 3.2808 Feet\r\nsecond\r\n1.0000 Metres = 3.2808 Feet\r\n");
    Key(C, Qt::Key_F3, Qt::AltModifier);
    EXPECT_EQ(C.LogPanel()->Lines(), QStringList({"1.0000 Metres = 3.2808 Feet", "second"}));
    Key(C, Qt::Key_F8);
    EXPECT_EQ(C.LogPanel()->Button("HideLogBtn")->text(), "Hide Log");
    EXPECT_TRUE(C.LogPanel()->LogLB()->isVisible());

    // Without a selected line, Delete does nothing; Clear empties the log, hidden or not.
    C.LogPanel()->LogLB()->clearSelection();
    Key(C, Qt::Key_F3, Qt::AltModifier);
    EXPECT_EQ(C.LogPanel()->Lines().size(), 2);
    Key(C, Qt::Key_F8);
    Key(C, Qt::Key_F3);
    EXPECT_TRUE(C.LogPanel()->Lines().isEmpty());
}

TEST_F(LogTest, HiddenLogStaysHiddenAfterARestart)
{
    TConversionsForm& C = MetresToFeet();
    Key(C, Qt::Key_F8);
    auto* C2 = dynamic_cast<TConversionsForm*>(Restart().Module(mnConversions));
    ASSERT_NE(C2, nullptr);
    EXPECT_FALSE(C2->LogPanel()->LogLB()->isVisible());
    EXPECT_EQ(C2->LogPanel()->Button("HideLogBtn")->text(), "Show Log");
}

// Gives the file name as a user does in the active save dialog: the name field (which has the
// focus, so the dialog leaves its text alone) takes the path, and Enter saves.
void SaveAs(QFileDialog* D, const QString& Path)
{
    auto* Name = qobject_cast<QLineEdit*>(D->focusWidget());
    ASSERT_NE(Name, nullptr);
    Name->setText(Path);
    QTest::keyClick(Name, Qt::Key_Return);
}

TEST_F(LogTest, SaveDialogWritesTheChosenEncoding)
{
    TConversionsForm& C = MetresToFeet();
    C.LogPanel()->AddLogLine(QStringLiteral("20 °C"));
    const QString Path = Dir.filePath("saved.txt");
    WhenModal([Path](QWidget* W) {
        auto* D = qobject_cast<QFileDialog*>(W);
        ASSERT_NE(D, nullptr);
        auto* Encoding = D->findChild<QComboBox*>("EncodingCB");
        ASSERT_NE(Encoding, nullptr);
        EXPECT_EQ(Encoding->currentText(), "ANSI");
        EXPECT_EQ(Encoding->count(), 6);
        EXPECT_EQ(D->defaultSuffix(), "txt");
        EXPECT_EQ(D->nameFilters(), QStringList({"Text File (*.txt)"}));
        Encoding->setCurrentText("UTF-8");
        SaveAs(D, Path);
    });
    Key(C, Qt::Key_F5);
    QFile F(Path);
    ASSERT_TRUE(F.open(QIODevice::ReadOnly));
    EXPECT_EQ(F.readAll(), QByteArray("\xEF\xBB\xBF"
                                      "20 \xC2\xB0"
                                      "C\r\n"));
}

TEST_F(LogTest, FailedSaveSaysWhyAndNamesTheFile)
{
    TConversionsForm& C = MetresToFeet();
    C.LogPanel()->AddLogLine("line");
    const QString Path = Dir.filePath("no such folder/log.txt");
    QString Message;
    WhenModal([Path, &Message](QWidget* W) {
        auto* D = qobject_cast<QFileDialog*>(W);
        ASSERT_NE(D, nullptr);
        SaveAs(D, Path);
        WhenModal([&Message](QWidget* Box) {
            auto* M = qobject_cast<TMsgForm*>(Box);
            ASSERT_NE(M, nullptr);
            Message = M->BodyLbl()->text();
            M->accept();
        });
    });
    Key(C, Qt::Key_F5);
    EXPECT_TRUE(Message.contains("log.txt")) << Message.toStdString();
    EXPECT_FALSE(QFile::exists(Path));
}

// A pipe or a kernel file typed in the save dialog is refused at once with a message: a pipe by
// the dialog, which stays open for another name; a name in /proc (the dialog adds ".txt") by the
// save as the dialog closes. Nothing is opened, read or replaced.
TEST_F(LogTest, SaveDialogRefusesWhatIsNoFileAtOnce)
{
    TConversionsForm& C = MetresToFeet();
    C.LogPanel()->AddLogLine("line");
    const QString Pipe = Dir.filePath("pipe.txt");
    ASSERT_EQ(::mkfifo(QFile::encodeName(Pipe).constData(), 0600), 0);
    struct Case {
        QString Path;
        bool StaysOpen;
    };
    for (const Case& K : {Case{Pipe, true}, Case{QStringLiteral("/proc/kmsg"), false}}) {
        SCOPED_TRACE(K.Path.toStdString());
        QString Message;
        bool StayedOpen = false;
        TModalWatch<TMsgForm> Box([&](TMsgForm* M) {
            Message = M->BodyLbl()->text();
            M->accept();
        });
        WhenModal([&](QWidget* W) {
            auto* D = qobject_cast<QFileDialog*>(W);
            ASSERT_NE(D, nullptr);
            SaveAs(D, K.Path);
            StayedOpen = D->isVisible();
            if (StayedOpen) D->reject();
        });
        Key(C, Qt::Key_F5);
        EXPECT_TRUE(Box.Done());
        EXPECT_TRUE(Message.contains(QFileInfo(K.Path).fileName())) << Message.toStdString();
        EXPECT_EQ(StayedOpen, K.StaysOpen);
    }
    struct stat Info;
    ASSERT_EQ(::stat(QFile::encodeName(Pipe).constData(), &Info), 0);
    EXPECT_TRUE(S_ISFIFO(Info.st_mode));
}

TEST_F(LogTest, SaveDialogOffersOnlyAFolderTheLogWasSavedIn)
{
    TConversionsForm& C = MetresToFeet();
    C.LogPanel()->AddLogLine("line");
    ASSERT_TRUE(QDir(Dir.path()).mkpath("good"));
    // A "folder" that is a regular file: saving in it fails for any user, root included.
    QFile Plain(Dir.filePath("plain.txt"));
    ASSERT_TRUE(Plain.open(QIODevice::WriteOnly));
    Plain.close();
    const QString Bad = Dir.filePath("plain.txt/log.txt");
    const std::string Good = QFileInfo(Dir.filePath("good")).canonicalFilePath().toStdString();
    // Saves to Path through the dialog (closing the warning a failure brings) and gives the
    // folder the dialog offered.
    auto SaveTo = [&C](const QString& Path, bool Fails) {
        // Shared with the watchers: one left waiting by a failure must not outlive what it writes.
        auto Offered = std::make_shared<QString>();
        auto Warned = std::make_shared<bool>(false);
        WhenModal([Offered, Warned, Path, Fails](QWidget* W) {
            auto* D = qobject_cast<QFileDialog*>(W);
            ASSERT_NE(D, nullptr);
            *Offered = QFileInfo(D->directory().absolutePath()).canonicalFilePath();
            SaveAs(D, Path);
            // Watched once the dialog has closed, so that the watcher finds the box.
            if (Fails)
                WhenModal([Warned](QWidget* Box) {
                    auto* M = qobject_cast<TMsgForm*>(Box);
                    ASSERT_NE(M, nullptr);
                    *Warned = true;
                    M->accept();
                });
        });
        Key(C, Qt::Key_F5);
        EXPECT_EQ(*Warned, Fails) << Path.toStdString();
        return Offered->toStdString();
    };
    // A failure before any save: the next dialog offers the folder it offered at first.
    const std::string First = SaveTo(Bad, true);
    EXPECT_EQ(SaveTo(Dir.filePath("good/log.txt"), false), First);
    EXPECT_TRUE(QFile::exists(Dir.filePath("good/log.txt")));
    // After a success its folder is offered, and a failure elsewhere does not replace it.
    EXPECT_EQ(SaveTo(Bad, true), Good);
    EXPECT_EQ(SaveTo(Dir.filePath("good/again.txt"), false), Good);
    EXPECT_TRUE(QFile::exists(Dir.filePath("good/again.txt")));
    EXPECT_FALSE(QFileInfo(Bad).exists());
}

TEST_F(LogTest, PrintingAnEmptyLogSaysThereIsNothingToPrint)
{
    TConversionsForm& C = MetresToFeet();
    QString Message;
    WhenModal([&Message](QWidget* Box) {
        auto* M = qobject_cast<TMsgForm*>(Box);
        ASSERT_NE(M, nullptr);
        Message = M->BodyLbl()->text();
        M->accept();
    });
    Key(C, Qt::Key_F6);
    EXPECT_TRUE(Message.contains("nothing to print")) << Message.toStdString();
}

}  // namespace
