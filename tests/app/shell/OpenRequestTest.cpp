// Opening the program on something (--convert, --find, --unit): the options, the line a later start
// hands to the running window, the one window that listens, and what the main window shows.

#include "conversions/ConversionsFixture.h"
#include "conversions/Dlg.Finder.h"
#include "shell/General.OpenRequest.h"

#include "Qel.Conversion.Components.h"

#include <QCommandLineParser>
#include <QFile>
#include <QLineEdit>
#include <QLocalServer>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>

#include <memory>
#include <unistd.h>

namespace {

TEST(OpenRequest, RequestsTravelAsOneLine)
{
    const TOpenRequest Cases[] = {
        {TOpenRequest::orConvert, QStringLiteral("5 ft to m")},
        {TOpenRequest::orConvert, QString::fromUtf8("98.6 °F in C")},
        {TOpenRequest::orFind, QStringLiteral("pounds\tper")},
        {TOpenRequest::orFind, QString()},
        {TOpenRequest::orUnit, QStringLiteral("28:5")},
    };
    for (const TOpenRequest& R : Cases) {
        SCOPED_TRACE(R.Text.toStdString());
        QByteArray Line = R.Encode();
        ASSERT_TRUE(Line.endsWith('\n'));
        Line.chop(1);
        EXPECT_EQ(TOpenRequest::Decode(Line), R);
    }
    // A line break in the text cannot end the line early.
    const QByteArray Broken = TOpenRequest{TOpenRequest::orConvert, QStringLiteral("5 ft\nto m")}.Encode();
    EXPECT_EQ(Broken.count('\n'), 1);
    EXPECT_TRUE(TOpenRequest().Encode().isEmpty());

    for (const QByteArray& Line : {QByteArray(), QByteArray("convert"), QByteArray("Convert\tx"), QByteArray("open\tx"),
                                   QByteArray("\t5 ft to m"), QByteArray("find\ta\nb"),
                                   QByteArray("find\t") + QByteArray(TOpenRequest::MostBytes, 'm')}) {
        SCOPED_TRACE(Line.left(20).toStdString());
        EXPECT_TRUE(TOpenRequest::Decode(Line).IsEmpty());
    }
}

TEST(OpenRequest, OptionsMakeOneRequest)
{
    const struct {
        QStringList Args;
        TOpenRequest Expected;
        bool Error;
    } Cases[] = {
        {{}, {}, false},
        {{"--convert", "5 ft to m"}, {TOpenRequest::orConvert, "5 ft to m"}, false},
        {{"--find=psi"}, {TOpenRequest::orFind, "psi"}, false},
        {{"--unit", "28:5"}, {TOpenRequest::orUnit, "28:5"}, false},
        {{"--unit", "psi"}, {}, true},
        {{"--unit", "28"}, {}, true},
        {{"--convert", "5 ft to m", "--find", "psi"}, {}, true},
    };
    for (const auto& C : Cases) {
        SCOPED_TRACE(C.Args.join(' ').toStdString());
        QCommandLineParser Parser;
        AddOpenOptions(Parser);
        ASSERT_TRUE(Parser.parse(QStringList{QStringLiteral("mesurio-pro")} + C.Args));
        QString Error;
        EXPECT_EQ(OpenRequestFromOptions(Parser, Error), C.Expected);
        EXPECT_EQ(!Error.isEmpty(), C.Error) << Error.toStdString();
    }
}

TEST(OpenRequest, OneWindowListensAndALeftOverSocketIsTakenOver)
{
    QTemporaryDir Runtime;
    const QByteArray Saved = qgetenv("XDG_RUNTIME_DIR");
    qputenv("XDG_RUNTIME_DIR", Runtime.path().toUtf8());
    {
        TSingleInstance First, Second;
        EXPECT_TRUE(First.Listen());
        EXPECT_TRUE(First.IsListening());
        EXPECT_FALSE(Second.Listen());
    }
    // A program that ended without removing its socket leaves the file behind.
    QFile Stale(TSingleInstance::ServerName());
    ASSERT_TRUE(Stale.open(QIODevice::WriteOnly));
    Stale.close();
    TSingleInstance Third;
    EXPECT_TRUE(Third.Listen());

    if (!Saved.isEmpty()) qputenv("XDG_RUNTIME_DIR", Saved);
}

// Without the session's runtime folder the hand-over goes through a private folder of the user's
// in the temporary folder; a folder that is not the user's alone is refused, the variable's or
// that one, and nothing is put in it.
TEST(OpenRequest, HandOverWithoutTheSessionFolderAndNeverThroughAnotherOnesFolder)
{
    QTemporaryDir Temp;
    const QByteArray SavedRuntime = qgetenv("XDG_RUNTIME_DIR"), SavedTemp = qgetenv("TMPDIR");
    qunsetenv("XDG_RUNTIME_DIR");
    qputenv("TMPDIR", Temp.path().toUtf8());
    const QString Own = TSingleInstance::RuntimeFolder();
    EXPECT_EQ(QFileInfo(Own).absolutePath(), QFileInfo(Temp.path()).absoluteFilePath());
    EXPECT_EQ((QFile::permissions(Own) & 0x0077).toInt(), 0);
    {
        TSingleInstance First;
        ASSERT_TRUE(First.Listen());
        EXPECT_TRUE(TSingleInstance::ServerName().startsWith(Own + '/'));
        QList<TOpenRequest> Got;
        QObject::connect(&First, &TSingleInstance::Requested, [&](const TOpenRequest& R) { Got << R; });
        // The hand-over blocks its caller; the listening side answers from a thread of its own
        // here, as it would from the running program.
        const TOpenRequest Sent{TOpenRequest::orConvert, QStringLiteral("5 ft to m")};
        bool Taken = false;
        std::unique_ptr<QThread> Start(QThread::create([&] { Taken = TSingleInstance::HandOver(Sent, 5000); }));
        Start->start();
        EXPECT_TRUE(QTest::qWaitFor([&] { return Start->isFinished(); }, 10000));
        EXPECT_TRUE(Taken);
        EXPECT_TRUE(QTest::qWaitFor([&] { return !Got.isEmpty(); }, 5000));
        EXPECT_EQ(Got.value(0), Sent);
    }

    struct Case {
        const char* Name;
        bool Variable;  // the folder is XDG_RUNTIME_DIR's, else the fallback's
        QFile::Permissions Mode;
        bool OtherOwner;
    };
    const QFile::Permissions Private = QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner;
    for (const Case& C :
         {Case{"session folder open to the group", true, Private | QFile::ReadGroup | QFile::ExeGroup, false},
          Case{"session folder of another user", true, Private, true},
          Case{"fallback open to all", false, Private | QFile::ReadOther | QFile::ExeOther, false},
          Case{"fallback of another user", false, Private, true}}) {
        SCOPED_TRACE(C.Name);
        QTemporaryDir Other;
        const QString Folder = C.Variable ? Other.filePath(QStringLiteral("runtime")) : Own;
        QDir().mkpath(Folder);
        ASSERT_TRUE(QFile::setPermissions(Folder, C.Mode));
        if (C.OtherOwner && ::chown(QFile::encodeName(Folder).constData(), 65534, 65534) != 0) {
            // Only the administrator can give a folder away; an ordinary user's run checks the rest.
            continue;
        }
        if (C.Variable)
            qputenv("XDG_RUNTIME_DIR", Folder.toUtf8());
        else
            qunsetenv("XDG_RUNTIME_DIR");
        EXPECT_TRUE(TSingleInstance::RuntimeFolder().isEmpty());
        EXPECT_TRUE(TSingleInstance::ServerName().isEmpty());
        EXPECT_FALSE(TSingleInstance().Listen());
        EXPECT_FALSE(TSingleInstance::HandOver({TOpenRequest::orFind, QStringLiteral("psi")}, 500));
        EXPECT_TRUE(QDir(Folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::System).isEmpty());
        // Left as it was found: the program never repairs a folder it did not make private.
        EXPECT_EQ((QFile::permissions(Folder) & 0x0077).toInt(), (C.Mode & 0x0077).toInt());
        if (!C.Variable) {
            EXPECT_EQ(::chown(QFile::encodeName(Folder).constData(), ::geteuid(), ::getegid()), 0);
            QFile::setPermissions(Folder, Private);
        }
    }
    qunsetenv("XDG_RUNTIME_DIR");
    if (!SavedRuntime.isEmpty()) qputenv("XDG_RUNTIME_DIR", SavedRuntime);
    if (SavedTemp.isNull())
        qunsetenv("TMPDIR");
    else
        qputenv("TMPDIR", SavedTemp);
}

class OpenRequestWindow : public ConversionsFixture {};

TEST_F(OpenRequestWindow, ConversionAndUnitAreShownInTheConversionsModule)
{
    TConversionsForm& C = Open();
    Form->OpenRequest({TOpenRequest::orConvert, QStringLiteral("5 ft to m")});
    EXPECT_EQ(C.Measurement(), ectDistance);
    EXPECT_EQ(C.FromGrid()->SelectedUnit(), edtFeet);
    EXPECT_EQ(C.ToGrid()->SelectedUnit(), 0);
    EXPECT_EQ(C.FromValueEdit()->text(), "5");
    EXPECT_EQ(C.ToValueEdit()->text(), "1.5240");

    const TQelTableConversion* Pressure = DM->Converter()->ConversionClass(ectPressure);
    int Psi = -1;
    for (int U = 0; U < Pressure->GetNoUnits(); ++U)
        if (Pressure->UnitAbbrev(U) == QStringLiteral("psi")) Psi = U;
    ASSERT_GE(Psi, 0);
    Form->OpenRequest({TOpenRequest::orUnit, QStringLiteral("%1:%2").arg(int(ectPressure)).arg(Psi)});
    EXPECT_EQ(C.Measurement(), ectPressure);
    EXPECT_EQ(C.FromGrid()->SelectedUnit(), Psi);
}

TEST_F(OpenRequestWindow, FinderOpensOnTheTextAndOnWhatDoesNotRead)
{
    TConversionsForm& C = MetresToFeet();
    for (const QString& Text : {QStringLiteral("psi"), QStringLiteral("5 ft to kg")}) {
        SCOPED_TRACE(Text.toStdString());
        QString Shown;
        WhenModal([&Shown](QWidget* W) {
            auto* F = qobject_cast<TFinderForm*>(W);
            ASSERT_NE(F, nullptr);
            Shown = F->FindEdit()->text();
            QTest::keyClick(F->FindEdit(), Qt::Key_Escape);
        });
        const TOpenRequest::TKind Kind = Text == QStringLiteral("psi") ? TOpenRequest::orFind : TOpenRequest::orConvert;
        Form->OpenRequest({Kind, Text});
        EXPECT_EQ(Shown, Text);
        EXPECT_EQ(C.Measurement(), ectDistance);
    }
    // A unit that does not exist opens the finder on its text too, and changes nothing.
    WhenModal([](QWidget* W) { QTest::keyClick(W, Qt::Key_Escape); });
    Form->OpenRequest({TOpenRequest::orUnit, QStringLiteral("99:1")});
    EXPECT_EQ(C.Measurement(), ectDistance);
}

}  // namespace
