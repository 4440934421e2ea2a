// The desktop program started as a user starts it, then every module, What's New, the help window
// and each dialog opened once (a dialog is closed as soon as it has been shown); then its resident
// memory is printed ("rss_kib hwm_kib") and the window closes as if the user closed it.
// Run it under an X server, as the program runs.

#include "calculator/Orvik.Calculator.h"
#include "conversions/Dlg.Comments.h"
#include "conversions/Dlg.Finder.h"
#include "conversions/Dlg.Hidden.h"
#include "shell/General.CommandLine.h"
#include "base/General.DM.h"
#include "shell/Main.h"
#include "base/Orvik.HelpViewer.h"

#include <QApplication>
#include <QFile>
#include <QTimer>

#include <cstdio>

namespace {

long StatusKib(const char* Key)
{
    QFile F(QStringLiteral("/proc/self/status"));
    if (!F.open(QIODevice::ReadOnly)) return -1;
    const QByteArray Prefix = QByteArray(Key) + ':';
    for (const QByteArray& Line : F.readAll().split('\n'))
        if (Line.startsWith(Prefix)) return Line.mid(Prefix.size()).trimmed().split(' ').value(0).toLong();
    return -1;
}

// Opens a modal dialog with Open and closes it once it has been shown and painted.
template <class F>
void OpenModal(F Open)
{
    QTimer::singleShot(0, [] {
        QCoreApplication::processEvents();
        if (QWidget* W = QApplication::activeModalWidget()) W->close();
    });
    Open();
    QCoreApplication::processEvents();
}

void OpenEverything(TMainForm& Form)
{
    for (int I : {mnAbout, mnPrefUI, mnPrefHints, mnPrefPrinting, mnPrefUpdates, mnWhatsNew, mnAWG, mnMetricPrefixes,
                  mnCircleCalc, mnSphereCalc}) {
        if (I == mnWhatsNew)
            Form.ShowWhatsNew();
        else
            Form.DisplayForm(I);
        QCoreApplication::processEvents();
    }
    Form.DisplayForm(mnConversions);
    ShowHelpTopic(htContents, &Form);
    QCoreApplication::processEvents();
    TGeneralDM& DM = *GeneralDM();
    OpenModal([&] { ExecuteFinder(DM, &Form, QStringLiteral("ft")); });
    OpenModal([&] { ExecuteHiddenForm(DM, ectDistance, &Form); });
    OpenModal([&] {
        QStringList Lines;
        ExecuteCommentForm(&Form, QStringLiteral("Bench"), Lines);
    });
    OpenModal([&] {
        Extended Value = 1;
        ExecuteCalculator(DM, Value, 100, 100);
    });
    std::printf("%ld %ld\n", StatusKib("VmRSS"), StatusKib("VmHWM"));
    std::fflush(stdout);
    Form.close();
}

}  // namespace

int main(int argc, char** argv)
{
    return TAppStartup::Run(argc, argv, {}, [](TMainForm& Form) { OpenEverything(Form); });
}
