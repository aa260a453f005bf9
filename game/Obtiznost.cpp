/*
 * Rates words by simulated misses. PismenaUvnitr collects the base letters inside a word,
 * ChybyHrace walks the frequency order striking them off, and RozdelNaTretiny sorts a list by
 * misses, then by the count of interior letters, and cuts it into thirds.
 */
#include "game/Obtiznost.h"

#include "game/Abeceda.h"

#include <algorithm>
#include <bitset>
#include <numeric>

namespace game {

namespace {

// The folded letters inside the word, as a set over A to Z.
std::bitset<26> PismenaUvnitr(const QString &tajenka)
{
    std::bitset<26> pismena;
    // Starts at 1 and stops before the last index, so a word of one or two characters has an empty
    // set.
    for (qsizetype i = 1; i + 1 < tajenka.size(); ++i) {
        const QChar zaklad = ZakladniPismeno(tajenka.at(i));
        // Characters whose base letter lies outside A to Z, such as spaces, add nothing.
        if (zaklad >= QLatin1Char('A') && zaklad <= QLatin1Char('Z'))
            pismena.set(zaklad.unicode() - u'A');
    }
    return pismena;
}

} // namespace

int ChybyHrace(const QString &tajenka)
{
    std::bitset<26> zbyva = PismenaUvnitr(tajenka);
    int chyby = 0;
    // Example for KOLO, interior set {O, L}: E misses, O hits, then A, I, N, S, T, R, V and U miss
    // before L empties the set, giving 9. An empty interior gives 0.
    for (QChar pismeno : PoradiCetnosti) {
        if (zbyva.none())
            break;
        const int index = pismeno.unicode() - u'A';
        if (zbyva.test(index))
            zbyva.reset(index);
        else
            ++chyby;
    }
    return chyby;
}

int RuznychPismenUvnitr(const QString &tajenka)
{
    return int(PismenaUvnitr(tajenka).count());
}

QList<Obtiznost> RozdelNaTretiny(const QStringList &tajenky)
{
    const qsizetype pocet = tajenky.size();
    struct Mira
    {
        int chyby;
        int pismen;
    };
    QList<Mira> miry;
    miry.reserve(pocet);
    for (const QString &tajenka : tajenky)
        miry.append({ChybyHrace(tajenka), RuznychPismenUvnitr(tajenka)});
    QList<qsizetype> poradi(pocet);
    std::iota(poradi.begin(), poradi.end(), 0);
    // A stable sort of indexes keeps list order among words with equal misses and letter counts.
    std::stable_sort(poradi.begin(), poradi.end(), [&miry](qsizetype a, qsizetype b) {
        return std::pair(miry[a].chyby, miry[a].pismen) < std::pair(miry[b].chyby, miry[b].pismen);
    });
    QList<Obtiznost> tretiny(pocet, Obtiznost::Lehka);
    // Example with 4 words: places 0 to 3 give thirds 0, 0, 1 and 2, so two easy, one medium and
    // one hard. With 2 words the result is easy, then medium.
    for (qsizetype misto = 0; misto < pocet; ++misto) {
        // Equal parts; a remainder goes to the easier thirds.
        const qsizetype tretina = misto * 3 / pocet;
        tretiny[poradi[misto]] = tretina == 0 ? Obtiznost::Lehka : tretina == 1 ? Obtiznost::Stredni : Obtiznost::Tezka;
    }
    return tretiny;
}

QString NazevObtiznosti(Obtiznost obtiznost)
{
    switch (obtiznost) {
    case Obtiznost::Lehka:
        return QStringLiteral("Lehká");
    case Obtiznost::Stredni:
        return QStringLiteral("Střední");
    case Obtiznost::Tezka:
        break;
    }
    // Any value other than the first two reaches this name through the break.
    return QStringLiteral("Těžká");
}

} // namespace game
