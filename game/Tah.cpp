/*
 * Builds and updates the masked display of a word. MaskovanaTajenka makes the starting display,
 * and VyhodnotTah copies a display and writes the word's own characters into the slots of the
 * guessed letter. JeDokonceno compares display and word with their spaces removed.
 */
#include "game/Tah.h"

#include "game/Abeceda.h"
#include "game/Bodovani.h"

namespace game {

namespace {
QString BezMezer(QString text)
{
    return text.remove(QLatin1Char(' '));
}
} // namespace

QString MaskovanaTajenka(const QString &tajenka)
{
    const qsizetype delka = tajenka.size();
    if (delka == 0)
        return {};
    QString zobrazeni;
    zobrazeni.reserve(2 * delka);
    zobrazeni += tajenka.front();
    zobrazeni += QLatin1Char(' ');
    for (qsizetype i = 1; i + 1 < delka; ++i) {
        zobrazeni += tajenka.at(i) == QLatin1Char(' ') ? QLatin1Char(' ') : QLatin1Char('_');
        zobrazeni += QLatin1Char(' ');
    }
    // A one-character word would keep a trailing separator, so it is chopped: "A" stays "A", while
    // "ABC" gives "A _ C".
    if (delka > 1)
        zobrazeni += tajenka.back();
    else
        zobrazeni.chop(1);
    return zobrazeni;
}

bool JeDokonceno(const QString &tajenka, const QString &zobrazeni)
{
    return BezMezer(zobrazeni) == BezMezer(tajenka);
}

VysledekTahu VyhodnotTah(const QString &tajenka, const QString &zobrazeni, QChar pismeno)
{
    VysledekTahu vysledek;
    vysledek.zobrazeni = zobrazeni;
    const qsizetype delka = tajenka.size();
    for (qsizetype i = 1; i + 1 < delka; ++i) {
        const QChar znak = tajenka.at(i);
        if (ZakladniPismeno(znak) != pismeno)
            continue;
        // Word position i (0-based) sits at display position 2i.
        vysledek.zobrazeni[2 * i] = znak;
        ++vysledek.odkryto;
        // Because the word's own characters are written, the space-free display equals the word
        // exactly when no "_" is left.
        if (JeDokonceno(tajenka, vysledek.zobrazeni)) {
            vysledek.dokonceno = true;
            break;
        }
        vysledek.body = Bodovani::Pricti(vysledek.body, Bodovani::ZaPismeno);
    }
    return vysledek;
}

} // namespace game
