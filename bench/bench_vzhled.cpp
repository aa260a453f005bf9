// Loading the shipped appearance "Standard", which every start does, and reading one of its
// pictures the quick way and Qt's way.
#include "appearance/AktivniVzhled.h"
#include "appearance/ObrazBmp.h"
#include "appearance/Vzhled.h"
#include "platform/Slozky.h"

#include <QGuiApplication>
#include <QImageReader>
#include <benchmark/benchmark.h>

using namespace appearance;

namespace {

const QString Obraz = QStringLiteral(KOLOVRAT_DATA_DIR "/Appearances/Standard/Part5.dat");

void BM_NacteniVzhledu(benchmark::State &state)
{
    const bool dvojite = state.range(0) != 0;
    for (auto _ : state) {
        AktivniVzhled vzhled;
        if (vzhled.Nacti(QStringLiteral("Standard"), dvojite))
            state.SkipWithError("the shipped appearance cannot be loaded");
        benchmark::DoNotOptimize(vzhled);
    }
}
// The design size, then a size that shows the double-size copies of the scene and the panel.
BENCHMARK(BM_NacteniVzhledu)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_ObrazBmp(benchmark::State &state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(NactiBmp(Obraz, VelikostSceny));
}
BENCHMARK(BM_ObrazBmp)->Unit(benchmark::kMicrosecond);

void BM_ObrazQt(benchmark::State &state)
{
    for (auto _ : state) {
        QImageReader ctecka(Obraz);
        ctecka.setDecideFormatFromContent(true);
        benchmark::DoNotOptimize(ctecka.read());
    }
}
BENCHMARK(BM_ObrazQt)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char *argv[])
{
    // Pixmaps need the GUI, but no screen.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication aplikace(argc, argv);
    platform::NastavData(QStringLiteral(KOLOVRAT_DATA_DIR));
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
