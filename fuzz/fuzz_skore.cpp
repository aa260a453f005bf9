// HighScore.dat: the scrambled top-ten table, read, written back and read again.
#include "Kontrola.h"
#include "scores/Sifra.h"
#include "scores/TabulkaSkore.h"

using namespace scores;

namespace {

// Scrambling with any key is undone by unscrambling, in both orders, and keeps the length.
void OverSifru(const QByteArray &text, const QByteArray &klic)
{
    const std::optional<QByteArray> sifra = Zakoduj(text, klic);
    const std::optional<QByteArray> prosty = Dekoduj(text, klic);
    if (text.size() > NejdelsiSifrovanyText) {
        POZADUJ(!sifra && !prosty);
        return;
    }
    POZADUJ(sifra && sifra->size() == text.size());
    POZADUJ(prosty && prosty->size() == text.size());
    POZADUJ(Dekoduj(*sifra, klic) == text);
    POZADUJ(Zakoduj(*prosty, klic) == text);
    if (klic.isEmpty())
        POZADUJ(*sifra == text);
}

// Reads the file as the game does; when it has a good header, writes the table back and
// reads that again.
void OverCteni(const QByteArray &obsah)
{
    const std::optional<QStringList> radky = TabulkaSkore::RozsifrujRadky(obsah);
    if (!radky) {
        POZADUJ(obsah.size() > NejdelsiSifrovanyText);
        return;
    }
    POZADUJ(!radky->isEmpty());
    if (const std::optional<TabulkaSkore::ChybaCteni> chyba = TabulkaSkore::ZkontrolujHlavicku(*radky)) {
        POZADUJ(!TabulkaSkore::Zprava(*chyba).isEmpty());
        return;
    }

    TabulkaSkore tabulka;
    tabulka.NactiZaznamy(*radky);
    for (const QString &jmeno : tabulka.jmena)
        POZADUJ(!jmeno.contains(QLatin1Char(',')) && !jmeno.contains(QStringLiteral("\r\n")));

    const std::optional<QByteArray> soubor = tabulka.ObsahSouboru();
    if (!soubor) {
        // Refused only for a name Windows-1250 cannot hold, or a text too long to scramble.
        const std::optional<QByteArray> prosty = platform::TextDoWindows1250(tabulka.ProstyText());
        POZADUJ(!prosty || prosty->size() > NejdelsiSifrovanyText);
        return;
    }
    POZADUJ(soubor->endsWith("\r\n"));

    // The table written back reads as the same table, its names cut to what the file keeps.
    const std::optional<QStringList> znovu = TabulkaSkore::RozsifrujRadky(*soubor);
    POZADUJ(znovu.has_value());
    POZADUJ(!TabulkaSkore::ZkontrolujHlavicku(*znovu));
    TabulkaSkore prectena;
    prectena.NactiZaznamy(*znovu);
    for (int k = 0; k < int(tabulka.jmena.size()); ++k)
        POZADUJ(prectena.jmena[k] == tabulka.jmena[k].left(TabulkaSkore::NejdelsiJmeno));
    POZADUJ(prectena.body == tabulka.body);
    POZADUJ(prectena.ObsahSouboru() == soubor);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray obsah = Bajty(data, size);

    OverSifru(obsah, KlicSkore);
    // Also a key of 0 to 31 bytes taken from the front of the input.
    if (!obsah.isEmpty()) {
        const qsizetype delka = std::min<qsizetype>(quint8(obsah.front()) % 32, obsah.size() - 1);
        OverSifru(obsah.mid(1 + delka), obsah.mid(1, delka));
    }

    // The input as a file, and as the plain text of one: a change to a scrambled byte
    // garbles only that character, but an inserted byte garbles all that follow, so the
    // plain reading lets the fuzzer reach the records far more often.
    OverCteni(obsah);
    if (const std::optional<QByteArray> sifra = Zakoduj(obsah, KlicSkore))
        OverCteni(*sifra + QByteArrayLiteral("\r\n"));
    return 0;
}
