// The word list Tajenky.txt: Windows-1250, CR LF lines, "!" comments.
#include "Kontrola.h"
#include "game/Abeceda.h"
#include "words/SeznamTajenek.h"

#include <QHash>
#include <QSet>
#include <algorithm>

using namespace game;
using namespace words;

namespace {

using Druh = ChybaSeznamu::Druh;

// The rules of a word line, stated plainly here so the parser's one-pass table and its
// duplicate search are checked against something written differently.
bool JeSlovniRadek(const QString &radek)
{
    // A line is a word line when it is not empty and does not start with '!'. Leading spaces are
    // stripped before this test, so a line of spaces counts as empty and is not a word.
    return !radek.isEmpty() && radek.front() != QLatin1Char('!');
}

bool PovoleneZnaky(const QString &radek)
{
    // The line is upper-cased first, so small Czech letters pass. For example "čas" becomes "ČAS",
    // which passes, while "A1" fails on '1'.
    for (QChar znak : VelkaPismena(radek))
        if (znak != QLatin1Char(' ') && !CeskaAbeceda.contains(znak))
            return false;
    return true;
}

bool DvojitaMezera(const QString &radek)
{
    return radek.contains(QStringLiteral("  "));
}

bool PrilisDlouhe(const QString &radek)
{
    return radek.size() > NejdelsiTajenka;
}

bool PrilisKratke(const QString &radek)
{
    // Only letters count towards the minimum. For example "A B C" is 5 characters less 2 spaces,
    // which is 3.
    return radek.size() - radek.count(QLatin1Char(' ')) < NejkratsiTajenka;
}

QString BezUvodnichMezer(const QString &radek)
{
    // Only spaces are stripped, and only at the front. Trailing spaces stay part of the line.
    qsizetype i = 0;
    while (i < radek.size() && radek.at(i) == QLatin1Char(' '))
        ++i;
    return radek.mid(i);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray obsah = Bajty(data, size);
    const VysledekSeznamu vysledek = NactiSeznam(obsah);

    // Only CR LF ends a line, and every byte is one character in Windows-1250.
    const qsizetype radku = obsah.count("\r\n") + 1;
    QStringList radky;
    // Splitting the decoded text gives the same lines as counting CR LF in the bytes, because each
    // is one byte in Windows-1250. A lone CR or LF stays inside its line. Empty input is one empty
    // line.
    for (const QString &radek : platform::TextZWindows1250(obsah).split(QStringLiteral("\r\n")))
        radky.append(BezUvodnichMezer(radek));
    POZADUJ(radky.size() == radku);

    // On success the parser's lines must equal the stripped lines, and its words must be exactly
    // the word lines in the same order.
    if (const auto *seznam = std::get_if<SeznamTajenek>(&vysledek)) {
        POZADUJ(radku <= NejviceRadku);
        POZADUJ(seznam->Radky == radky);
        QStringList slova;
        for (const QString &radek : radky)
            if (JeSlovniRadek(radek))
                slova.append(radek);
        POZADUJ(seznam->Tajenky == slova);
        POZADUJ(!slova.isEmpty());
        QSet<QString> velka;
        for (const QString &slovo : seznam->Tajenky) {
            POZADUJ(!slovo.startsWith(QLatin1Char(' ')));
            POZADUJ(PovoleneZnaky(slovo));
            POZADUJ(!DvojitaMezera(slovo));
            POZADUJ(!PrilisDlouhe(slovo));
            POZADUJ(!PrilisKratke(slovo));
            velka.insert(VelkaPismena(slovo));
        }
        // The set of upper-cased words is as large as the list only when no two words differ just
        // in letter case.
        POZADUJ(velka.size() == seznam->Tajenky.size());
        return 0;
    }

    const ChybaSeznamu &chyba = std::get<ChybaSeznamu>(vysledek);
    POZADUJ(!chyba.Zprava().isEmpty());
    // Too many lines is reported before any line's content is judged.
    if (chyba.druh == Druh::PrilisMnohoRadku) {
        POZADUJ(radku > NejviceRadku);
        return 0;
    }
    POZADUJ(radku <= NejviceRadku);
    if (chyba.druh == Druh::ZadnaTajenka) {
        // No word is reported only when every line is empty or a comment.
        POZADUJ(std::none_of(radky.begin(), radky.end(), JeSlovniRadek));
        return 0;
    }

    // A fault in a line: that line as written, failing this check and passing the earlier ones.
    POZADUJ(chyba.druh == Druh::ChybnaTajenka);
    POZADUJ(chyba.radek >= 1 && chyba.radek <= radku);
    // chyba.radek counts from 1, so the line is at index chyba.radek - 1.
    const QString &radek = radky.at(chyba.radek - 1);
    POZADUJ(chyba.text == radek);
    POZADUJ(JeSlovniRadek(radek));
    POZADUJ(chyba.Zprava().contains(QString::number(chyba.radek)));
    // Only word lines are counted, keyed by their upper-case form, so "Kolo" and "KOLO" are
    // duplicates.
    QHash<QString, int> vyskyty;
    for (const QString &r : radky)
        if (JeSlovniRadek(r))
            ++vyskyty[VelkaPismena(r)];
    const bool shodne = vyskyty.value(VelkaPismena(radek)) > 1;
    // The checks form a fixed order: characters, uniqueness, double space, too long, too short.
    // Each case requires every earlier check to pass and its own check to fail.
    switch (chyba.pravidlo) {
    case Pravidlo::Znaky:
        POZADUJ(!PovoleneZnaky(radek));
        break;
    case Pravidlo::Jedinecnost:
        POZADUJ(PovoleneZnaky(radek) && shodne);
        // The fault is given at the first line of an equal pair, and the second line is the next
        // equal word line below it.
        POZADUJ(chyba.druhyRadek > chyba.radek && chyba.druhyRadek <= radku);
        POZADUJ(chyba.druhyText == radky.at(chyba.druhyRadek - 1));
        POZADUJ(VelkaPismena(chyba.druhyText) == VelkaPismena(radek));
        // The nearest equal line below is named.
        for (int i = chyba.radek; i < chyba.druhyRadek - 1; ++i)
            POZADUJ(VelkaPismena(radky.at(i)) != VelkaPismena(radek) || !JeSlovniRadek(radky.at(i)));
        break;
    case Pravidlo::JednaMezera:
        POZADUJ(PovoleneZnaky(radek) && !shodne && DvojitaMezera(radek));
        break;
    case Pravidlo::NejvyseZnaku:
        POZADUJ(PovoleneZnaky(radek) && !shodne && !DvojitaMezera(radek) && PrilisDlouhe(radek));
        break;
    case Pravidlo::AlesponPismen:
        POZADUJ(PovoleneZnaky(radek) && !shodne && !DvojitaMezera(radek) && !PrilisDlouhe(radek)
                && PrilisKratke(radek));
        break;
    }

    // It is the earliest faulty word line: every word line above it passes every check.
    for (int i = 0; i < chyba.radek - 1; ++i) {
        const QString &r = radky.at(i);
        if (!JeSlovniRadek(r))
            continue;
        // The counts cover the whole file, so a line above with a later duplicate would itself
        // have had to be the reported line.
        POZADUJ(PovoleneZnaky(r) && vyskyty.value(VelkaPismena(r)) == 1 && !DvojitaMezera(r)
                && !PrilisDlouhe(r) && !PrilisKratke(r));
    }
    return 0;
}
