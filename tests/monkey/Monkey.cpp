// The monkey: every module and dialog of the program driven with input nobody planned (random
// keys with modifiers and function keys, hostile texts typed and pasted, clicks anywhere) while
// the invariants are checked: no crash, no hang, no non-number shown, no window outgrowing the
// screen, and a settings file that reads back within its ranges. Dialogs the monkey opens are
// driven too, or closed; the file, print, colour and font dialogs are closed with Esc (a save goes
// to a temporary folder). A run is fixed by its seed, printed with every failure so it replays:
//
//   mesurio_monkey [--seconds N] [--seed S] [--window NAME]... [--steps N] [--trace] [--list]
//
// --seconds is the time per window (30 by default), --steps a fixed number of steps instead (to
// replay), --window one of the names --list gives (all by default), --trace prints every action.
// Exits 1 when an invariant failed; a crash or sanitizer report ends it at once.

#include "MonkeyChecks.h"
#include "MonkeyInput.h"

#include "calculator/Orvik.Calculator.h"
#include "conversions/Conversions.LogPanel.h"
#include "conversions/Dlg.Comments.h"
#include "conversions/Dlg.Finder.h"
#include "conversions/Dlg.Hidden.h"
#include "conversions/Module.Conversions.h"
#include "preferences/Update.Check.h"
#include "base/General.DM.h"
#include "base/General.Preferences.h"
#include "shell/Main.h"
#include "base/Orvik.HelpViewer.h"

#include "Qel.VCL.Hints.h"

#include <QAbstractPrintDialog>
#include <QApplication>
#include <QColorDialog>
#include <QDate>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QFileDialog>
#include <QFontDialog>
#include <QInputDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPageSetupDialog>
#include <QPointer>
#include <QPrintPreviewDialog>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <atomic>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <execinfo.h>
#include <algorithm>
#include <functional>
#include <memory>
#include <pthread.h>
#include <thread>
#include <time.h>
#include <type_traits>
#include <unistd.h>

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/common_interface_defs.h>
#endif

namespace {

// --- What a failed run prints, even from a crash ------------------------------------------------

// Kept current as the run goes, in plain buffers: a crash prints them without allocating.
constexpr int RecentCount = 24;
char ReplayLine[512];
char Recent[RecentCount][256];
int RecentNext = 0;
std::atomic<bool> ReplayPrinted{false};

void WriteErr(const char* Text) { [[maybe_unused]] auto N = ::write(2, Text, strlen(Text)); }

void PrintReplay()
{
    if (ReplayPrinted.exchange(true)) return;
    WriteErr("\nmonkey: the last actions, oldest first:\n");
    for (int I = 0; I < RecentCount; ++I) {
        const char* Line = Recent[(RecentNext + I) % RecentCount];
        if (!*Line) continue;
        WriteErr("  ");
        WriteErr(Line);
        WriteErr("\n");
    }
    WriteErr(ReplayLine);
}

// A clock's time in nanoseconds (the GUI thread's processor-time clock is readable from the
// watchdog's thread too).
clockid_t GuiClock{};
qint64 ClockNs(clockid_t Clock)
{
    timespec T{};
    clock_gettime(Clock, &T);
    return qint64(T.tv_sec) * 1000000000 + T.tv_nsec;
}

// Where the GUI thread's time went: each remembered action is charged the processor time from
// its step's start to the next step's start (its own work and the events it caused), so a hang
// report shows which action was expensive and whether the time went after the last one.
std::atomic<qint64> StepStartNs{0};
int LastRemembered = -1;

void Remember(const QString& Action)
{
    const QByteArray Text = Action.toUtf8();
    qsnprintf(Recent[RecentNext], sizeof(Recent[0]), "%s", Text.constData());
    LastRemembered = RecentNext;
    RecentNext = (RecentNext + 1) % RecentCount;
}

void StepStarts()
{
    const qint64 Now = ClockNs(GuiClock);
    if (LastRemembered >= 0) {
        char* Line = Recent[LastRemembered];
        const size_t Used = strlen(Line);
        qsnprintf(Line + Used, sizeof(Recent[0]) - Used, " [%.1f ms]", double(Now - StepStartNs) / 1e6);
        LastRemembered = -1;
    }
    StepStartNs = Now;
}

extern "C" void OnFatalSignal(int Signal)
{
    PrintReplay();
    std::signal(Signal, SIG_DFL);
    std::raise(Signal);
}

// The watchdog's signal to the GUI thread: where it is stuck, then the end.
extern "C" void OnHang(int)
{
    void* Frames[64];
    const int N = backtrace(Frames, 64);
    WriteErr("monkey: the GUI thread was here:\n");
    backtrace_symbols_fd(Frames, N, 2);
    _exit(3);
}

// --- The watchdog -------------------------------------------------------------------------------

// The event loop must answer within the limit: a timer in the GUI thread beats, a thread of its
// own watches. Busy time counts (the GUI thread's processor time since the last beat, so a busy
// machine does not look like a hang); a GUI thread that waits without working gets ten times as
// long before it counts as stuck.
class TWatchdog {
public:
    explicit TWatchdog(double LimitSeconds) : FLimitNs(qint64(LimitSeconds * 1e9)), FMain(pthread_self())
    {
        pthread_getcpuclockid(FMain, &FMainClock);
        GuiClock = FMainClock;
        StepStartNs = ClockNs(GuiClock);
        Beat();
        FThread = std::thread([this] { Watch(); });
    }
    ~TWatchdog()
    {
        FStop = true;
        FThread.join();
    }
    void Beat()
    {
        FWall = ClockNs(CLOCK_MONOTONIC);
        FBusy = ClockNs(FMainClock);
    }
    void Arm(bool On)
    {
        Beat();
        FArmed = On;
    }

private:
    void Watch()
    {
        while (!FStop) {
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
            if (!FArmed) continue;
            const qint64 Busy = ClockNs(FMainClock) - FBusy;
            const qint64 Wall = ClockNs(CLOCK_MONOTONIC) - FWall;
            if (Busy < FLimitNs && Wall < 10 * FLimitNs) continue;
            char Text[300];
            qsnprintf(Text, sizeof(Text),
                      "\nmonkey: HANG: the event loop did not answer for %.1f s (%.1f s of it busy; %.1f s "
                      "since the last step began)\n",
                      double(Wall) / 1e9, double(Busy) / 1e9, double(ClockNs(FMainClock) - StepStartNs) / 1e9);
            WriteErr(Text);
            PrintReplay();
            pthread_kill(FMain, SIGUSR1);
            std::this_thread::sleep_for(std::chrono::seconds(5));
            _exit(3);
        }
    }

    const qint64 FLimitNs;
    pthread_t FMain;
    clockid_t FMainClock{};
    std::atomic<qint64> FWall{0};
    std::atomic<qint64> FBusy{0};
    std::atomic<bool> FArmed{false};
    std::atomic<bool> FStop{false};
    std::thread FThread;
};

// --- The windows --------------------------------------------------------------------------------

class TMonkey;

struct TTarget {
    const char* Name;
    // The module of the main window this is, or 0 for a dialog or window of its own.
    int Module;
    // Opens the dialog or window (a modal one runs its event loop from here).
    std::function<void(TMonkey&)> Open;
    // The window that gets the input while no other is in front (nullptr: the main window).
    std::function<QWidget*(TMonkey&)> Window;
};

struct TOptions {
    int Seconds = 30;
    quint64 Seed = 0;
    qint64 Steps = -1;
    QStringList Windows;
    double WatchdogSeconds = 2;
    bool Trace = false;
};

quint64 WindowSeed(quint64 Seed, const char* Name) { return Seed ^ qHash(QByteArray(Name), 0x9e3779b9u); }

class TMonkey : public QObject {
public:
    TMonkey(const TOptions& Options, const QString& Folder, TWatchdog& Dog)
        : FOptions(Options), FFolder(Folder), FDog(Dog)
    {
    }

    // Runs one window for the time or steps asked; the faults it found.
    QStringList Run(const TTarget& Target);

    TGeneralDM& DM() { return *FDM; }
    TMainForm& Form() { return *FForm; }
    TConversionsForm* Conversions() { return dynamic_cast<TConversionsForm*>(FForm->DisplayForm(mnConversions)); }
    TMonkeyRandom& Random() { return *FRandom; }

private:
    void Start();
    void Stop();
    void Step();
    void Act();
    bool CloseOne();
    void Escape(QWidget* W);
    void CloseForeign(QDialog* D);
    void ActOnPopup(QWidget* Popup);
    void Check();
    void Fault(const QString& Text);
    void Did(const QString& Action);
    QWidget* TargetWindow();
    QRect ClickArea(QWidget* Top);

    const TOptions& FOptions;
    QString FFolder;
    TWatchdog& FDog;
    const TTarget* FTarget = nullptr;
    std::unique_ptr<TMonkeyRandom> FRandom;
    std::unique_ptr<TMonkeyHands> FHands;
    std::unique_ptr<TGeneralDM> FDM;
    std::unique_ptr<TMainForm> FForm;
    QEventLoop* FLoop = nullptr;
    QElapsedTimer FClock;
    qint64 FStep = 0;
    int FDepth = 0;
    int FAway = 0;
    bool FFinishing = false;
    QString FPending;  // text still to type
    QStringList FFaults;
};

bool IsForeign(const QWidget* W)
{
    return qobject_cast<const QFileDialog*>(W) || qobject_cast<const QAbstractPrintDialog*>(W) ||
           qobject_cast<const QPrintPreviewDialog*>(W) || qobject_cast<const QColorDialog*>(W) ||
           qobject_cast<const QFontDialog*>(W) || qobject_cast<const QPageSetupDialog*>(W) ||
           qobject_cast<const QMessageBox*>(W) || qobject_cast<const QInputDialog*>(W);
}

int Count(QObject* O, const char* Name)
{
    const int N = O->property(Name).toInt() + 1;
    O->setProperty(Name, N);
    return N;
}

void TMonkey::Did(const QString& Action)
{
    const QString Line = QStringLiteral("step %1: %2").arg(FStep).arg(Action);
    Remember(Line);
    if (FOptions.Trace) fprintf(stderr, "%s\n", qPrintable(Line));
}

void TMonkey::Fault(const QString& Text)
{
    const QString Line = QStringLiteral("%1, step %2: %3").arg(QString::fromLatin1(FTarget->Name)).arg(FStep).arg(Text);
    if (FFaults.contains(Line)) return;
    FFaults << Line;
    fprintf(stderr, "\nmonkey: FAULT in %s\n", qPrintable(Line));
    ReplayPrinted = false;
    PrintReplay();
    ReplayPrinted = false;
    FFinishing = true;
}

void TMonkey::Start()
{
    ResetPreferences();
    SetDisplayFontDefaults(QApplication::font().family(), 9);
    const QString Data = FFolder + '/' + QString::fromLatin1(FTarget->Name);
    QDir().mkpath(Data);
    FDM = std::make_unique<TGeneralDM>(Data);
    FForm = std::make_unique<TMainForm>(*FDM);
    FForm->SetProgramFolder(FFolder);
    FForm->show();
    FForm->activateWindow();
    if (!QTest::qWaitForWindowActive(FForm.get())) fprintf(stderr, " (the main window did not become active)");
}

namespace {

// The stored preferences that differ between two sets, each as "name: saved -> read".
QString PreferenceDifferences(const TPreferences& Saved, const TPreferences& Read)
{
    QStringList Out;
    const auto Show = [](const auto& V) {
        if constexpr (std::is_same_v<std::decay_t<decltype(V)>, QString>) {
            QStringList Codes;
            for (QChar C : V) Codes << QString::number(C.unicode(), 16);
            return QStringLiteral("\"%1\" [%2]").arg(V, Codes.join(' '));
        } else if constexpr (std::is_same_v<std::decay_t<decltype(V)>, QDate>) {
            return V.toString(Qt::ISODate);
        } else {
            return QString::number(V);
        }
    };
#define MONKEY_DIFF(Field)                                                                       \
    do {                                                                                         \
        if (!(Saved.Field == Read.Field))                                                        \
            Out << QStringLiteral(#Field ": %1 -> %2").arg(Show(Saved.Field), Show(Read.Field)); \
    } while (false)
    MONKEY_DIFF(Language);
    MONKEY_DIFF(HintState);
    MONKEY_DIFF(HintPause);
    MONKEY_DIFF(HintHidePause);
    MONKEY_DIFF(HintShortPause);
    MONKEY_DIFF(ModulesCollapsed);
    MONKEY_DIFF(HideMCM);
    MONKEY_DIFF(ShowAbbrev);
    MONKEY_DIFF(ShowFactor);
    MONKEY_DIFF(InchFractions);
    MONKEY_DIFF(WindowState);
    MONKEY_DIFF(WindowLeft);
    MONKEY_DIFF(WindowTop);
    MONKEY_DIFF(WindowWidth);
    MONKEY_DIFF(WindowHeight);
    MONKEY_DIFF(WindowStyle);
    MONKEY_DIFF(FontName);
    MONKEY_DIFF(FontSize);
    MONKEY_DIFF(NavBarSplitter);
    MONKEY_DIFF(FavBarSplitter);
    MONKEY_DIFF(ReadOnlyColor);
    MONKEY_DIFF(FocusColor);
    MONKEY_DIFF(HotColor);
    MONKEY_DIFF(MeasurementsIndex);
    MONKEY_DIFF(FromListIndex);
    MONKEY_DIFF(ToListIndex);
    MONKEY_DIFF(UseRadians);
    MONKEY_DIFF(PrefixFunctions);
    MONKEY_DIFF(Precedence);
    MONKEY_DIFF(DMSLeadingZeroes);
    MONKEY_DIFF(PrinterFont);
    MONKEY_DIFF(PrinterFontSize);
    MONKEY_DIFF(MarginTop);
    MONKEY_DIFF(MarginBottom);
    MONKEY_DIFF(MarginLeft);
    MONKEY_DIFF(HideLog);
    MONKEY_DIFF(LogLines);
    MONKEY_DIFF(UpdateCheck);
    MONKEY_DIFF(LastUpdate);
    MONKEY_DIFF(BrowserDefault);
    MONKEY_DIFF(UseProxy);
    MONKEY_DIFF(ProxyName);
    MONKEY_DIFF(ProxyUser);
    MONKEY_DIFF(ProxyPort);
    MONKEY_DIFF(DefaultFontName);
    MONKEY_DIFF(DefaultFontSize);
    MONKEY_DIFF(ScrambleKey);
#undef MONKEY_DIFF
    // A password is never printed, even a random one: only where it changed.
    if (Saved.ProxyPassword != Read.ProxyPassword) {
        QStringList At;
        for (qsizetype I = 0; I < std::max(Saved.ProxyPassword.size(), Read.ProxyPassword.size()); ++I)
            if (QStringView(Saved.ProxyPassword).mid(I, 1) != QStringView(Read.ProxyPassword).mid(I, 1))
                At << QString::number(I);
        Out << QStringLiteral("ProxyPassword: length %1 -> %2, characters %3 changed")
                   .arg(Saved.ProxyPassword.size())
                   .arg(Read.ProxyPassword.size())
                   .arg(At.join(','));
    }
    return Out.isEmpty() ? QStringLiteral("a value not compared field by field") : Out.join(QStringLiteral("; "));
}

}  // namespace

void TMonkey::Stop()
{
    delete HelpForm();
    FForm.reset();
    const TPreferences Saved = Preferences();
    FDM.reset();
    QList<int> Units;
    {
        TGeneralDM Counting(FFolder + QStringLiteral("/counting"));
        for (int M = 0; M < QelMeasurementCount; ++M)
            Units << Counting.Converter()->ConversionClass(TQelMeasurement(M))->GetNoUnits();
    }
    const QString File = FFolder + '/' + QString::fromLatin1(FTarget->Name) + QStringLiteral("/MesurioPro/");
    const QStringList Files = QDir(File).entryList({QStringLiteral("*.config")}, QDir::Files);
    if (Files.isEmpty()) {
        Fault(QStringLiteral("no settings file was written"));
        return;
    }
    for (const QString& F : CheckSettingsFile(File + Files.first(), Units)) Fault(F);

    // Read back by the program, the file gives what was saved.
    ResetPreferences();
    SetDisplayFontDefaults(Saved.DefaultFontName, Saved.DefaultFontSize);
    TGeneralDM Again(FFolder + '/' + QString::fromLatin1(FTarget->Name));
    LoadPreferences(Again);
    TPreferences Read = Preferences();
    // The values that are not stored start afresh on every run.
    Read.CalcDecimalPlaces = Saved.CalcDecimalPlaces;
    Read.HintColor = Saved.HintColor;
    Read.HintFontColor = Saved.HintFontColor;
    Read.HintFontName = Saved.HintFontName;
    Read.HintFontSize = Saved.HintFontSize;
    if (!(Read == Saved))
        Fault(QStringLiteral("the settings file did not read back as it was saved (%1)")
                  .arg(PreferenceDifferences(Saved, Read)));
}

QWidget* TMonkey::TargetWindow() { return FTarget->Window ? FTarget->Window(*this) : FForm.get(); }

QRect TMonkey::ClickArea(QWidget* Top)
{
    // Most clicks go to the module; some reach the navigation bar and may leave it.
    if (Top == FForm.get() && FTarget->Module && FRandom->Chance(0.85)) {
        QWidget* Panel = FForm->FormPanel();
        return QRect(Panel->mapTo(FForm.get(), QPoint(0, 0)), Panel->size());
    }
    return Top->rect();
}

void TMonkey::Escape(QWidget* W)
{
    const int Tries = Count(W, "monkeyEscapes");
    // A pop-up the keys did not close (a combo box's list takes them only where it has the focus).
    if (W->windowType() == Qt::Popup && Tries > 2) {
        Did(QStringLiteral("hide %1").arg(MonkeyDescribe(W)));
        W->hide();
        return;
    }
    if (Tries > 6) {
        Fault(QStringLiteral("%1 does not close").arg(MonkeyDescribe(W)));
        W->hide();
        if (auto* D = qobject_cast<QDialog*>(W)) D->reject();
        return;
    }
    if (Tries > 3) {
        Did(QStringLiteral("close %1").arg(MonkeyDescribe(W)));
        if (auto* D = qobject_cast<QDialog*>(W))
            D->reject();
        else
            W->close();
        return;
    }
    QWidget* Focus = W->focusWidget() ? W->focusWidget() : W;
    Did(QStringLiteral("Esc on %1").arg(MonkeyDescribe(Focus)));
    TMonkeyHands::Press(Focus, Qt::Key_Escape);
}

void TMonkey::CloseForeign(QDialog* D)
{
    if (auto* Files = qobject_cast<QFileDialog*>(D);
        Files && Files->acceptMode() == QFileDialog::AcceptSave && FRandom->Chance(0.5) && !FFinishing) {
        // Saved, but only into the run's own folder.
        static const char* Names[] = {"log.txt", "log", "two words.txt",
                                      "\xc3\x9c"
                                      "bersicht.txt",
                                      "nan"};
        const QString Name = QString::fromUtf8(Names[FRandom->Below(5)]);
        const QString Folder = FFolder + QStringLiteral("/saved");
        QDir().mkpath(Folder);
        Files->setDirectory(Folder);
        Files->selectFile(Name);
        // The name field keeps what is typed while it has the focus: the name goes there too.
        if (auto* Field = Files->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))) Field->setText(Name);
        Did(QStringLiteral("save as %1 in the save dialog").arg(Name));
        static_cast<QDialog*>(Files)->accept();
        return;
    }
    if ((qobject_cast<QColorDialog*>(D) || qobject_cast<QFontDialog*>(D)) && FRandom->Chance(0.25) && !FFinishing &&
        Count(D, "monkeyChoices") == 1) {
        QWidget* Focus = D->focusWidget() ? D->focusWidget() : D;
        Did(QStringLiteral("Enter on %1").arg(MonkeyDescribe(Focus)));
        TMonkeyHands::Press(Focus, Qt::Key_Return);
        return;
    }
    Escape(D);
}

void TMonkey::ActOnPopup(QWidget* Popup)
{
    if (Count(Popup, "monkeySteps") > 3 + FRandom->Below(12) || FFinishing) {
        Escape(Popup);
        return;
    }
    if (FRandom->Chance(0.3)) {
        Did(FHands->Click(Popup, Popup->rect()));
        return;
    }
    static const Qt::Key Keys[] = {Qt::Key_Up,    Qt::Key_Down, Qt::Key_Left, Qt::Key_Right, Qt::Key_Return,
                                   Qt::Key_Space, Qt::Key_A,    Qt::Key_S,    Qt::Key_Home,  Qt::Key_End};
    const Qt::Key K = FRandom->Pick(Keys);
    QWidget* Focus = Popup->focusWidget() ? Popup->focusWidget() : Popup;
    Did(QStringLiteral("key %1 on the pop-up %2").arg(QKeySequence(K).toString(), MonkeyDescribe(Focus)));
    TMonkeyHands::Press(Focus, K);
}

// Closes the front-most pop-up or modal window; false when there is none left.
bool TMonkey::CloseOne()
{
    if (QWidget* Popup = QApplication::activePopupWidget()) {
        Escape(Popup);
        return true;
    }
    if (QWidget* Modal = QApplication::activeModalWidget()) {
        Escape(Modal);
        return true;
    }
    return false;
}

void TMonkey::Step()
{
    StepStarts();
    ++FStep;
    qsnprintf(ReplayLine, sizeof(ReplayLine),
              "monkey: replay with: mesurio_monkey --window %s --seed %llu --steps %lld\n", FTarget->Name,
              static_cast<unsigned long long>(FOptions.Seed), static_cast<long long>(FStep));
    const bool TimeUp = FOptions.Steps >= 0 ? FStep > FOptions.Steps : FClock.elapsed() > FOptions.Seconds * 1000LL;
    if (TimeUp) FFinishing = true;
    if (FFinishing) {
        if (CloseOne()) {
            QTimer::singleShot(1, this, [this] { Step(); });
            return;
        }
        FLoop->quit();
        return;
    }
    // The next step is due before this one acts: an action that opens a modal window returns
    // only when it closes, and the steps in between drive that window.
    QTimer::singleShot(1, this, [this] { Step(); });
    ++FDepth;
    Act();
    --FDepth;
    if (!FFinishing) Check();
}

void TMonkey::Act()
{
    if (QWidget* Popup = QApplication::activePopupWidget()) {
        ActOnPopup(Popup);
        return;
    }
    QWidget* Target = TargetWindow();
    QWidget* Modal = QApplication::activeModalWidget();
    if (Modal && Modal != Target) {
        if (IsForeign(Modal)) {
            CloseForeign(qobject_cast<QDialog*>(Modal));
            return;
        }
        // A dialog of the program's own that the window opened: driven for a while, then closed.
        if (!Modal->property("monkeyBudget").isValid()) Modal->setProperty("monkeyBudget", 20 + FRandom->Below(300));
        if (Count(Modal, "monkeySteps") > Modal->property("monkeyBudget").toInt() || FDepth > 4) {
            Escape(Modal);
            return;
        }
    }
    QWidget* Top = Modal ? Modal : Target;
    if (!Top || !Top->isVisible()) {
        // The dialog or window under test was closed: open it again.
        FPending.clear();
        Did(QStringLiteral("open %1").arg(QString::fromLatin1(FTarget->Name)));
        if (!FTarget->Module) FTarget->Open(*this);
        return;
    }
    if (FTarget->Module && !Modal && FForm->ShownModule() != FTarget->Module && ++FAway > 30) {
        FAway = 0;
        Did(QStringLiteral("show the module again"));
        FForm->DisplayForm(FTarget->Module);
        return;
    }
    // Shortcuts reach only the active window.
    if (!Top->isActiveWindow()) Top->activateWindow();
    QWidget* Focus = Top->focusWidget() ? Top->focusWidget() : Top;

    if (!FPending.isEmpty()) {
        const QString Chunk = FPending.left(1 + FRandom->Below(8));
        FPending.remove(0, Chunk.size());
        Did(QStringLiteral("type \"%1\" on %2").arg(Chunk, MonkeyDescribe(Focus)));
        QPointer<QWidget> F(Focus);
        for (QChar C : Chunk) {
            if (!F) break;
            TMonkeyHands::TypeChar(F, C);
        }
        return;
    }
    const int Kind = FRandom->Below(100);
    if (Kind < 50)
        Did(FHands->PressRandomKey(Focus));
    else if (Kind < 62)
        FPending = FHands->RandomText();
    else if (Kind < 68)
        Did(FHands->Paste(Focus));
    else
        Did(FHands->Click(Top, ClickArea(Top)));
}

void TMonkey::Check()
{
    for (QWidget* W : QApplication::topLevelWidgets()) {
        // Qt's own dialogs show file names and the like, not the program's numbers.
        if (!W->isVisible() || W->windowType() == Qt::ToolTip || W->windowType() == Qt::Popup || IsForeign(W)) continue;
        for (const QString& F : CheckWindow(W)) Fault(F);
    }
}

QStringList TMonkey::Run(const TTarget& Target)
{
    FTarget = &Target;
    FFaults.clear();
    FStep = 0;
    FAway = 0;
    FFinishing = false;
    FPending.clear();
    const quint64 Seed = WindowSeed(FOptions.Seed, Target.Name);
    FRandom = std::make_unique<TMonkeyRandom>(Seed);
    FHands = std::make_unique<TMonkeyHands>(*FRandom);
    memset(Recent, 0, sizeof(Recent));
    LastRemembered = -1;
    fprintf(stderr, "monkey: %s (seed %llu)...", Target.Name, static_cast<unsigned long long>(FOptions.Seed));
    fflush(stderr);

    Start();
    if (Target.Module) FForm->DisplayForm(Target.Module);
    QEventLoop Loop;
    FLoop = &Loop;
    FClock.start();
    FDog.Arm(true);
    QTimer::singleShot(1, this, [this] { Step(); });
    Loop.exec();
    FDog.Arm(false);
    FLoop = nullptr;
    Stop();
    fprintf(stderr, " %lld steps in %.1f s%s\n", static_cast<long long>(FStep), double(FClock.elapsed()) / 1000,
            FFaults.isEmpty() ? "" : ", FAILED");
    return FFaults;
}

// The visible window of type T, if any.
template <class T>
QWidget* Shown(TMonkey&)
{
    for (QWidget* W : QApplication::topLevelWidgets())
        if (qobject_cast<T*>(W) && W->isVisible()) return W;
    return nullptr;
}

const TTarget Targets[] = {
    {"conversions", mnConversions, nullptr, nullptr},
    {"calculator", 0, [](TMonkey& M) { M.Conversions()->CalcBtnClick(); }, Shown<TCalculatorForm>},
    {"awg", mnAWG, nullptr, nullptr},
    {"prefixes", mnMetricPrefixes, nullptr, nullptr},
    {"circle", mnCircleCalc, nullptr, nullptr},
    {"sphere", mnSphereCalc, nullptr, nullptr},
    {"pref-ui", mnPrefUI, nullptr, nullptr},
    {"pref-hints", mnPrefHints, nullptr, nullptr},
    {"pref-printing", mnPrefPrinting, nullptr, nullptr},
    {"pref-updates", mnPrefUpdates, nullptr, nullptr},
    {"finder", 0,
     [](TMonkey& M) { M.Form().OpenFinder(M.Random().Chance(0.5) ? QString() : M.Random().Pick(HostileTexts())); },
     Shown<TFinderForm>},
    {"hidden", 0, [](TMonkey& M) { M.Conversions()->EditHideBtnClick(); }, Shown<THiddenForm>},
    {"comments", 0, [](TMonkey& M) { M.Conversions()->LogPanel()->AddComments(); }, Shown<TCommentForm>},
    {"help", 0, [](TMonkey& M) { ShowHelpTopic(htContents, &M.Form()); }, Shown<THelpForm>},
    {"whatsnew", mnWhatsNew, nullptr, nullptr},
    {"about", mnAbout, nullptr, nullptr},
};

bool ParseOptions(const QStringList& Args, TOptions& O)
{
    for (int I = 1; I < Args.size(); ++I) {
        const QString& A = Args[I];
        const QString Next = I + 1 < Args.size() ? Args[I + 1] : QString();
        bool Ok = true;
        if (A == QLatin1String("--seconds"))
            O.Seconds = Next.toInt(&Ok), ++I;
        else if (A == QLatin1String("--seed"))
            O.Seed = Next.toULongLong(&Ok), ++I;
        else if (A == QLatin1String("--steps"))
            O.Steps = Next.toLongLong(&Ok), ++I;
        else if (A == QLatin1String("--window"))
            O.Windows << Next.split(',', Qt::SkipEmptyParts), ++I;
        else if (A == QLatin1String("--watchdog"))
            O.WatchdogSeconds = Next.toDouble(&Ok), ++I;
        else if (A == QLatin1String("--trace"))
            O.Trace = true;
        else if (A == QLatin1String("--list")) {
            for (const TTarget& T : Targets) printf("%s\n", T.Name);
            exit(0);
        } else
            Ok = false;
        if (!Ok) {
            fprintf(stderr, "mesurio_monkey: cannot use \"%s\" (see the head of tests/monkey/Monkey.cpp)\n",
                    qPrintable(A));
            return false;
        }
    }
    for (const QString& W : O.Windows) {
        bool Known = false;
        for (const TTarget& T : Targets) Known |= W == QLatin1String(T.Name);
        if (!Known) {
            fprintf(stderr, "mesurio_monkey: no window \"%s\" (--list names them)\n", qPrintable(W));
            return false;
        }
    }
    return true;
}

}  // namespace

int main(int argc, char** argv)
{
    // Everything the program writes (settings, saved logs, the update check's download) stays in a
    // folder of the run's own: the home and XDG folders point into it.
    char Template[] = "/tmp/mesurio-monkey-XXXXXX";
    if (!mkdtemp(Template)) return 2;
    const QByteArray Home(Template);
    qputenv("HOME", Home);
    for (const char* Var : {"XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME", "XDG_DOCUMENTS_DIR"})
        qputenv(Var, Home + '/' + QByteArray(Var).toLower());
    for (const char* Var : {"http_proxy", "https_proxy", "HTTP_PROXY", "HTTPS_PROXY", "all_proxy", "ALL_PROXY"})
        qunsetenv(Var);
    // Offscreen, on a screen the size of a small laptop's: the program's designed size fits, and
    // a window that outgrows it has grown.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") || qgetenv("QT_QPA_PLATFORM") == "offscreen") {
        const QByteArray Config = Home + "/offscreen.json";
        QFile F(QString::fromLocal8Bit(Config));
        if (F.open(QIODevice::WriteOnly))
            F.write(
                R"({"screens": [{"name": "monkey", "x": 0, "y": 0, "width": 1366, "height": 768, "logicalDpi": 96}]})");
        F.close();
        qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + Config);
    }

    QApplication App(argc, argv);
    // The offscreen platform's notes on what it cannot do (raise, grab the keyboard) are noise here.
    qInstallMessageHandler([](QtMsgType Type, const QMessageLogContext&, const QString& Text) {
        if (Type == QtDebugMsg || Text.startsWith(QLatin1String("This plugin does not support"))) return;
        fprintf(stderr, "%s\n", qPrintable(Text));
        if (Type == QtFatalMsg) abort();
    });
    TOptions Options;
    if (!ParseOptions(App.arguments(), Options)) return 2;
    if (Options.Seed == 0) Options.Seed = quint64(QDateTime::currentMSecsSinceEpoch()) % 1000000007ULL;
    QApplication::setApplicationName(QStringLiteral("Mesurio Pro"));
    QApplication::setQuitOnLastWindowClosed(false);
    InstallQelStyle();
    // The update check asks a port on this machine where nothing listens.
    UpdateSettings().Address = QUrl(QStringLiteral("http://127.0.0.1:9/mesurioprover.txt"));
    UpdateSettings().TimeoutMs = 1000;
    QFile::copy(QStringLiteral(MESURIO_SOURCE_DIR "/whatsnew.txt"),
                QString::fromLocal8Bit(Home) + QStringLiteral("/whatsnew.txt"));

    std::signal(SIGABRT, OnFatalSignal);
    std::signal(SIGSEGV, OnFatalSignal);
    std::signal(SIGFPE, OnFatalSignal);
    std::signal(SIGUSR1, OnHang);
#if defined(__SANITIZE_ADDRESS__)
    __sanitizer_set_death_callback(PrintReplay);
#endif
    fprintf(stderr, "monkey: seed %llu, %s per window, in %s\n", static_cast<unsigned long long>(Options.Seed),
            Options.Steps >= 0 ? qPrintable(QStringLiteral("%1 steps").arg(Options.Steps))
                               : qPrintable(QStringLiteral("%1 s").arg(Options.Seconds)),
            Template);

    TWatchdog Dog(Options.WatchdogSeconds);
    QTimer Beat;
    QObject::connect(&Beat, &QTimer::timeout, [&Dog] { Dog.Beat(); });
    Beat.start(100);

    TMonkey Monkey(Options, QString::fromLocal8Bit(Home), Dog);
    QStringList Faults;
    for (const TTarget& T : Targets)
        if (Options.Windows.isEmpty() || Options.Windows.contains(QLatin1String(T.Name))) Faults << Monkey.Run(T);

    if (!Faults.isEmpty()) {
        fprintf(stderr, "\nmonkey: %lld fault(s) with seed %llu:\n", static_cast<long long>(Faults.size()),
                static_cast<unsigned long long>(Options.Seed));
        for (const QString& F : Faults) fprintf(stderr, "  %s\n", qPrintable(F));
        return 1;
    }
    QDir(QString::fromLocal8Bit(Home)).removeRecursively();
    fprintf(stderr, "monkey: no faults (seed %llu)\n", static_cast<unsigned long long>(Options.Seed));
    return 0;
}
