#include "scores/TabulkaSkore.h"

#include "platform/Aplikace.h"
#include "platform/Slozky.h"
#include "platform/Soubory.h"
#include "platform/Texty.h"
#include "scores/Sifra.h"

#include <limits>

namespace scores {

namespace {
const QString &Titul = platform::Titul;
const QString CrLf = QStringLiteral("\r\n");
const QString SouborTabulky = QStringLiteral("Main/HighScore.dat");
using platform::VUvozovkach;
} // namespace

QString CestaCteniTabulky()
{
    return platform::NajdiSoubor(SouborTabulky);
}

QString CestaZapisuTabulky()
{
    return platform::HracuvSoubor(SouborTabulky);
}

std::optional<QStringList> TabulkaSkore::RozsifrujRadky(const QByteArray &obsah)
{
    const std::optional<QByteArray> prosty = Dekoduj(obsah, KlicSkore);
    if (!prosty)
        return std::nullopt;
    return platform::TextZWindows1250(*prosty).split(CrLf);
}

std::optional<TabulkaSkore::ChybaCteni> TabulkaSkore::ZkontrolujHlavicku(const QStringList &radky)
{
    const QString hlavicka = radky.isEmpty() ? QString() : radky.front().toLower();
    if (radky.isEmpty() || !hlavicka.startsWith(QLatin1String("[compatibility=")) || !hlavicka.endsWith(QLatin1Char(']')))
        return ChybaCteni::BezHlavicky;
    if (!hlavicka.contains(Titul.toLower()))
        return ChybaCteni::Nekompatibilni;
    return std::nullopt;
}

void TabulkaSkore::NactiZaznamy(const QStringList &radky)
{
    for (int k = 0; k < PocetMist && k + 1 < radky.size(); ++k) {
        const QString &zaznam = radky.at(k + 1);
        const qsizetype carka = zaznam.indexOf(QLatin1Char(','));
        if (carka >= 0)
            jmena[k] = zaznam.left(carka);
        bool ok = false;
        const qint16 skore = (carka >= 0 ? zaznam.mid(carka + 1) : zaznam).trimmed().toShort(&ok);
        if (ok)
            body[k] = skore;
    }
}

QString TabulkaSkore::ProstyText() const
{
    // A name is written with at most the characters the name box takes: a longer one can come
    // only from a file made elsewhere, and written whole it could make a table too long to
    // read back.
    QString text = QStringLiteral("[Compatibility=") + Titul + QLatin1Char(']') + CrLf;
    for (int k = 0; k < PocetMist; ++k)
        text += jmena[k].left(NejdelsiJmeno) + QLatin1Char(',') + QString::number(body[k]) + CrLf;
    return text;
}

std::optional<QByteArray> TabulkaSkore::ObsahSouboru() const
{
    const std::optional<QByteArray> prosty = platform::TextDoWindows1250(ProstyText());
    if (!prosty)
        return std::nullopt;
    const std::optional<QByteArray> sifrovany = Zakoduj(*prosty, KlicSkore);
    if (!sifrovany)
        return std::nullopt;
    return *sifrovany + QByteArrayLiteral("\r\n");
}

std::optional<int> TabulkaSkore::Umisti(qint16 skore, const QString &jmeno)
{
    if (skore <= body[PocetMist - 1])
        return std::nullopt;
    int k = 0;
    while (skore <= body[k])
        ++k;
    for (int i = PocetMist - 1; i > k; --i) {
        jmena[i] = jmena[i - 1];
        body[i] = body[i - 1];
    }
    jmena[k] = jmeno;
    body[k] = skore;
    return k;
}

QString TabulkaSkore::Zprava(ChybaCteni chyba)
{
    const QString soubor = VUvozovkach(QStringLiteral("HighScore.dat"));
    switch (chyba) {
    case ChybaCteni::Nelze:
        return platform::ZpravaNelzeNacist(QStringLiteral("Main"), QStringLiteral("HighScore.dat"));
    case ChybaCteni::BezHlavicky:
        return QStringLiteral("Soubor ") + soubor
               + QStringLiteral(" neobsahuje hlavičku, určující kompatibilitu.\r\rZřejmě je poškozen.");
    case ChybaCteni::Nekompatibilni:
        break;
    }
    return QStringLiteral("Soubor ") + soubor
           + QStringLiteral(" není kompatibilní s touto aplikací.\r\rZřejmě byl nahrazen nesprávným souborem, nebo je poškozen.");
}

bool TabulkaSkore::PovolenyZnakJmena(QChar znak)
{
    return znak != QLatin1Char(',') && znak.category() != QChar::Other_Control && platform::LzeZapsatVeWindows1250(znak);
}

std::optional<QString> TabulkaSkore::UpravJmeno(const QString &stare, const QString &nove, qsizetype *konecVlozeneho)
{
    for (QChar znak : nove) {
        if (!PovolenyZnakJmena(znak))
            return std::nullopt;
    }
    // What the edit put in: the new text less what it shares with the old at both ends.
    qsizetype zacatek = 0;
    while (zacatek < stare.size() && zacatek < nove.size() && stare.at(zacatek) == nove.at(zacatek))
        ++zacatek;
    qsizetype konec = 0;
    while (konec < stare.size() - zacatek && konec < nove.size() - zacatek
           && stare.at(stare.size() - 1 - konec) == nove.at(nove.size() - 1 - konec))
        ++konec;
    // Every allowed character is a single UTF-16 unit, so sizes count characters and the cut
    // never splits one. Only as much of the inserted text is kept as there is room for: a
    // key typed into a full box changes nothing, a pasted text is cut.
    const qsizetype misto = qMax<qsizetype>(0, NejdelsiJmeno - zacatek - konec);
    const QString vlozene = nove.mid(zacatek, nove.size() - zacatek - konec).left(misto);
    if (konecVlozeneho)
        *konecVlozeneho = zacatek + vlozene.size();
    return nove.left(zacatek) + vlozene + nove.right(konec);
}

} // namespace scores
