// The conversions module's own road, driven offscreen as a user drives it: one key typed into the
// From field until the To field shows the new result (read, evaluate, convert, format, show), and
// loading Volume's 85 units into both grids, sorted, with its conversion; and the same key with the
// value column (every unit at once) shown.

#include "conversions/Module.Conversions.h"
#include "base/General.DM.h"
#include "base/General.Preferences.h"

#include "Qel.VCL.Edits.h"

#include <QApplication>
#include <QTemporaryDir>
#include <QTest>

#include <benchmark/benchmark.h>

#include <memory>
#include <string>

namespace {

struct TModule {
    QTemporaryDir Dir;
    std::unique_ptr<TGeneralDM> DM;
    std::unique_ptr<TConversionsForm> Form;

    TModule()
    {
        ResetPreferences();
        DM = std::make_unique<TGeneralDM>(Dir.path());
        Form = std::make_unique<TConversionsForm>(*DM);
        Form->resize(900, 500);
        Form->show();
        Form->LoadUnits(ectDistance);
    }
};

void BM_KeystrokeToResult(benchmark::State& State)
{
    TModule M;
    TQelEdit* From = M.Form->FromValueEdit();
    From->setFocus();
    From->setText(QStringLiteral("12"));
    bool Grow = true;
    for (auto _ : State) {
        const QString Before = M.Form->ToValueEdit()->text();
        // Alternately type a digit and take it away: every key changes the result.
        QTest::keyClick(From, Grow ? Qt::Key_3 : Qt::Key_Backspace);
        Grow = !Grow;
        if (M.Form->ToValueEdit()->text() == Before) State.SkipWithError("the result did not change");
    }
}
BENCHMARK(BM_KeystrokeToResult)->Unit(benchmark::kMicrosecond);

// One key typed with the value column shown, until the To grid has repainted the new values of
// every unit: Volume has the most units, Distance the most composite ones.
void BM_KeystrokeToValueColumn(benchmark::State& State)
{
    TModule M;
    M.Form->LoadUnits(TQelMeasurement(State.range(0)));
    M.Form->ValuesBtnClick();
    TQelEdit* From = M.Form->FromValueEdit();
    From->setFocus();
    From->setText(QStringLiteral("12"));
    TUnitGrid* Grid = M.Form->ToGrid();
    bool Grow = true;
    for (auto _ : State) {
        const QStringList Before = Grid->Model()->Values();
        QTest::keyClick(From, Grow ? Qt::Key_3 : Qt::Key_Backspace);
        Grow = !Grow;
        Grid->viewport()->repaint();
        if (Grid->Model()->Values() == Before) State.SkipWithError("the values did not change");
    }
    State.SetLabel(std::to_string(Grid->Model()->rowCount()) + " units");
}
BENCHMARK(BM_KeystrokeToValueColumn)->Arg(ectVolume)->Arg(ectDistance)->Unit(benchmark::kMicrosecond);

void BM_LoadUnitsVolume(benchmark::State& State)
{
    TModule M;
    for (auto _ : State) {
        M.Form->LoadUnits(ectVolume);
        benchmark::DoNotOptimize(M.Form->ToValueEdit()->text());
    }
    if (M.Form->FromGrid()->Model()->rowCount() != 85) State.SkipWithError("Volume should list 85 units");
}
BENCHMARK(BM_LoadUnitsVolume)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication App(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
