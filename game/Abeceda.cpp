/*
 * Upper-cases text and folds accented Czech capitals to their base letters. The fold looks a
 * character up in CeskaAbeceda and takes the letter at the same position in ZakladniPismena.
 */
#include "game/Abeceda.h"

#include <algorithm>

namespace game {

namespace {
// ASCII first: the word list is mostly plain capitals, and this keeps loading it cheap.
QChar Velke(QChar znak)
{
    const char16_t kod = znak.unicode();
    if (kod < 0x80)
        return QChar(kod >= 'a' && kod <= 'z' ? char16_t(kod - ('a' - 'A')) : kod);
    return znak.toUpper();
}
} // namespace

QString VelkaPismena(const QString &text)
{
    // When nothing would change, the input is returned as it is and no copy is made.
    if (JsouVelka(text))
        return text;
    QString vysledek = text;
    for (QChar &znak : vysledek)
        znak = Velke(znak);
    return vysledek;
}

bool JsouVelka(QStringView text)
{
    return std::all_of(text.begin(), text.end(), [](QChar znak) { return Velke(znak) == znak; });
}

QChar ZakladniPismeno(QChar znak)
{
    const QChar velke = znak.toUpper();
    const qsizetype pozice = CeskaAbeceda.indexOf(velke);
    // For example 'ř' upper-cases to 'Ř', which is at position 26 of CeskaAbeceda, and position 26
    // of ZakladniPismena is 'R'. A character not found, such as '1', comes back upper-cased.
    return pozice < 0 ? velke : ZakladniPismena.at(pozice);
}

QString OdstranDiakritiku(const QString &text)
{
    QString vysledek = text;
    for (QChar &znak : vysledek)
        znak = ZakladniPismeno(znak);
    return vysledek;
}

} // namespace game
