#include "Abeceda.h"

namespace mdlHlavni {

QString VelkaPismena(const QString &text)
{
    QString vysledek = text;
    for (QChar &znak : vysledek)
        znak = znak.toUpper();
    return vysledek;
}

QChar ZakladniPismeno(QChar znak)
{
    const QChar velke = znak.toUpper();
    const qsizetype pozice = CeskaAbeceda.indexOf(velke);
    return pozice < 0 ? velke : ZakladniPismena.at(pozice);
}

QString OdstranDiakritiku(const QString &text)
{
    QString vysledek = text;
    for (QChar &znak : vysledek)
        znak = ZakladniPismeno(znak);
    return vysledek;
}

} // namespace mdlHlavni
