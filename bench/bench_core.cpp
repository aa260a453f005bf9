// The work of one player action: a guess, a hint, reading the high-score table.
#include "game/Klavesnice.h"
#include "game/Tah.h"
#include "scores/Sifra.h"
#include "scores/TabulkaSkore.h"

#include <QFile>
#include <benchmark/benchmark.h>

using namespace game;
using namespace scores;

namespace {

const QString Tajenka = QStringLiteral("PŘÍLIŠ ŽLUŤOUČKÝ KŮŇ ÚPĚL ĎÁBELSKÉ ÓDY");

void BM_Tah(benchmark::State &state)
{
    // The masked display is built once, outside the timed loop, so only the evaluation of the
    // guess is measured.
    const QString zobrazeni = MaskovanaTajenka(Tajenka);
    for (auto _ : state)
        benchmark::DoNotOptimize(VyhodnotTah(Tajenka, zobrazeni, QChar('U')));
}
BENCHMARK(BM_Tah);

void BM_Napoveda(benchmark::State &state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(Klavesnice::PismenaUvnitr(Tajenka));
}
BENCHMARK(BM_Napoveda);

void BM_CteniTabulky(benchmark::State &state)
{
    for (auto _ : state) {
        // Opened and read inside the loop, so each iteration also pays for reading the file.
        QFile soubor(QStringLiteral(KOLOVRAT_DATA_DIR "/Main/HighScore.dat"));
        soubor.open(QIODevice::ReadOnly);
        const std::optional<QStringList> radky = TabulkaSkore::RozsifrujRadky(soubor.readAll());
        TabulkaSkore tabulka;
        // A table that cannot be decoded, or a header that ZkontrolujHlavicku reports as faulty,
        // stops the run rather than timing a failure.
        if (!radky || TabulkaSkore::ZkontrolujHlavicku(*radky))
            state.SkipWithError("the shipped table cannot be read");
        else
            tabulka.NactiZaznamy(*radky);
        benchmark::DoNotOptimize(tabulka);
    }
}
// Reported in microseconds: reading the file makes this run far slower than a single guess.
BENCHMARK(BM_CteniTabulky)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
