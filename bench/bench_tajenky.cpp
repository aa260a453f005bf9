// Opening the word list window on the shipped list, and a key typed into its entry box.
#include "platform/Slozky.h"
#include "words/frmTajenky.h"

#include <QApplication>
#include <QDir>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>
#include <benchmark/benchmark.h>

namespace {

void OtevreniOkna(benchmark::State &stav)
{
    for (auto _ : stav) {
        words::frmTajenky okno;
        okno.show();
        QCoreApplication::processEvents();
        benchmark::DoNotOptimize(okno.Seznam().PocetTajenek());
    }
}
BENCHMARK(OtevreniOkna)->Unit(benchmark::kMillisecond);

void KlavesaVOkne(benchmark::State &stav)
{
    words::frmTajenky okno;
    okno.show();
    QCoreApplication::processEvents();
    for (auto _ : stav) {
        QTest::keyClick(okno.txtTajenka, Qt::Key_A);
        QTest::keyClick(okno.txtTajenka, Qt::Key_Backspace);
    }
}
BENCHMARK(KlavesaVOkne)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication aplikace(argc, argv);
    // The shipped data, unchanged: the window only reads it here.
    platform::NastavData(QStringLiteral(KOLOVRAT_DATA_DIR));
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
