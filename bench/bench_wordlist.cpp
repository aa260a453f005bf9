// Loading and validating the largest word list the game accepts, against merely reading and
// decoding the same bytes. The duplicate check must stay linear: a quadratic one would make
// the first cost hundreds of times the second.
#include "platform/Soubory.h"
#include "words/SeznamTajenek.h"
#include "words/UpravySeznamu.h"

#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <map>

using namespace words;

namespace {

// 32767 distinct valid words of 3 to 12 letters, Czech letters included, one per CR LF line.
QByteArray VelkySeznam()
{
    const QString abeceda = QStringLiteral("AÁBCČDĎEÉĚFGHIÍJKLMNŇOÓPQRŘSŠTŤUÚŮVWXYÝZŽ");
    QStringList radky;
    for (int i = 0; i < NejviceRadku; ++i) {
        QString slovo = QStringLiteral("KO");
        int n = i;
        do {
            slovo += abeceda.at(n % abeceda.size());
            n /= int(abeceda.size());
        } while (n > 0);
        if (i % 7 == 0)
            slovo += QStringLiteral(" LES");
        radky << slovo;
    }
    return *platform::TextDoWindows1250(radky.join(QStringLiteral("\r\n")));
}

struct Soubor
{
    QTemporaryDir slozka;
    QString cesta = slozka.filePath(QStringLiteral("Tajenky.txt"));
    Soubor()
    {
        QFile soubor(cesta);
        soubor.open(QIODevice::WriteOnly);
        soubor.write(VelkySeznam());
    }
};

QByteArray Precti(const QString &cesta)
{
    QFile soubor(cesta);
    soubor.open(QIODevice::ReadOnly);
    return soubor.readAll();
}

const Soubor &SdilenySoubor()
{
    static const Soubor soubor;
    return soubor;
}

void BM_CteniADekodovani(benchmark::State &state)
{
    for (auto _ : state) {
        const QString text = platform::TextZWindows1250(Precti(SdilenySoubor().cesta));
        benchmark::DoNotOptimize(text.split(QStringLiteral("\r\n")));
    }
}
BENCHMARK(BM_CteniADekodovani)->Unit(benchmark::kMillisecond);

void BM_NacteniAKontrola(benchmark::State &state)
{
    for (auto _ : state) {
        VysledekSeznamu vysledek = NactiSeznam(Precti(SdilenySoubor().cesta));
        if (!std::holds_alternative<SeznamTajenek>(vysledek))
            state.SkipWithError("the generated list was refused");
        benchmark::DoNotOptimize(vysledek);
    }
}
BENCHMARK(BM_NacteniAKontrola)->Unit(benchmark::kMillisecond);

// A UTF-32 text file of as many different characters as the argument says, none of them a
// line end, taken in for import: each character is refused, so the reason's search for
// characters already named must not grow with the characters seen. 2^20 characters is a
// 4 MB file.
QByteArray RuzneZnaky(qsizetype pocet)
{
    QByteArray obsah("\xFF\xFE\0\0", 4);
    obsah.reserve(4 * (pocet + 1));
    char32_t kod = 0x80;
    for (qsizetype i = 0; i < pocet; ++i, ++kod) {
        if (kod == 0xD800)
            kod = 0xE000; // no halves of surrogate pairs
        for (int bajt = 0; bajt < 4; ++bajt)
            obsah.append(char((kod >> (8 * bajt)) & 0xFF));
    }
    return obsah;
}

void BM_DovozRuznychZnaku(benchmark::State &state)
{
    const QByteArray obsah = RuzneZnaky(state.range(0));
    const UpravySeznamu seznam;
    for (auto _ : state) {
        Dovoz dovoz = RozeberDovoz(obsah, seznam);
        if (dovoz.radky.size() != 1 || !dovoz.radky.front().odmitnuti)
            state.SkipWithError("the line should have been refused");
        benchmark::DoNotOptimize(dovoz);
    }
    state.SetBytesProcessed(state.iterations() * obsah.size());
}
BENCHMARK(BM_DovozRuznychZnaku)->RangeMultiplier(4)->Range(1 << 14, 1 << 20)->Unit(benchmark::kMillisecond);

// Prints the ratio of the two costs after the usual table.
class Reporter : public benchmark::ConsoleReporter
{
public:
    void ReportRuns(const std::vector<Run> &runs) override
    {
        for (const Run &run : runs)
            casy[run.benchmark_name()] = run.GetAdjustedRealTime();
        ConsoleReporter::ReportRuns(runs);
    }
    std::map<std::string, double> casy;
};

} // namespace

int main(int argc, char **argv)
{
    benchmark::Initialize(&argc, argv);
    Reporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    const double cteni = reporter.casy["BM_CteniADekodovani"];
    const double kontrola = reporter.casy["BM_NacteniAKontrola"];
    if (cteni > 0 && kontrola > 0)
        std::printf("load and validate / read and decode = %.2f (goal: at most 3)\n", kontrola / cteni);
    benchmark::Shutdown();
    return 0;
}
