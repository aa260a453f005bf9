#include "TabulkaSkore.h"

#include "Sifra.h"
#include "Windows1250.h"

#include <limits>

namespace {
const QString Titul = QStringLiteral("Kolovrat");
const QString CrLf = QStringLiteral("\r\n");

QString VUvozovkach(const QString &text)
{
    return QLatin1Char('"') + text + QLatin1Char('"');
}
} // namespace

std::optional<QStringList> TabulkaSkore::RozsifrujRadky(const QByteArray &obsah)
{
    const std::optional<QByteArray> prosty = mdlHlavni::Dekoduj(obsah, mdlHlavni::KlicSkore);
    if (!prosty)
        return std::nullopt;
    return Windows1250::Dekoduj(*prosty).split(CrLf);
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
            Jmena[k] = zaznam.left(carka);
        bool ok = false;
        const qint16 body = (carka >= 0 ? zaznam.mid(carka + 1) : zaznam).trimmed().toShort(&ok);
        if (ok)
            Body[k] = body;
    }
}

QString TabulkaSkore::ProstyText() const
{
    QString text = QStringLiteral("[Compatibility=") + Titul + QLatin1Char(']') + CrLf;
    for (int k = 0; k < PocetMist; ++k)
        text += Jmena[k] + QLatin1Char(',') + QString::number(Body[k]) + CrLf;
    return text;
}

std::optional<QByteArray> TabulkaSkore::ObsahSouboru() const
{
    const std::optional<QByteArray> prosty = Windows1250::Zakoduj(ProstyText());
    if (!prosty)
        return std::nullopt;
    const std::optional<QByteArray> sifrovany = mdlHlavni::Zakoduj(*prosty, mdlHlavni::KlicSkore);
    if (!sifrovany)
        return std::nullopt;
    return *sifrovany + QByteArrayLiteral("\r\n");
}

std::optional<int> TabulkaSkore::Umisti(qint16 skore, const QString &jmeno)
{
    if (skore <= Body[PocetMist - 1])
        return std::nullopt;
    int k = 0;
    while (skore <= Body[k])
        ++k;
    for (int i = PocetMist - 1; i > k; --i) {
        Jmena[i] = Jmena[i - 1];
        Body[i] = Body[i - 1];
    }
    Jmena[k] = jmeno;
    Body[k] = skore;
    return k;
}

QString TabulkaSkore::Zprava(ChybaCteni chyba)
{
    const QString soubor = VUvozovkach(QStringLiteral("HighScore.dat"));
    switch (chyba) {
    case ChybaCteni::Nelze:
        return QStringLiteral("Ve složce ") + VUvozovkach(QStringLiteral("Main")) + QStringLiteral(" nelze načíst soubor ")
               + soubor + QStringLiteral(".\r\rZřejmě neexistuje, nebo je poškozen.");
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
    return znak != QLatin1Char(',') && znak != QLatin1Char('\r') && znak != QLatin1Char('\n')
           && Windows1250::LzeZakodovat(znak);
}
