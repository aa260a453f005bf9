#include "SeznamTajenek.h"

#include "Abeceda.h"
#include "Windows1250.h"

#include <QHash>

namespace {

const QString Uvozovka = QStringLiteral("\"");
const QString DvaCr = QStringLiteral("\r\r");

QString VUvozovkach(const QString &text)
{
    return Uvozovka + text + Uvozovka;
}

// The 42 characters a word line may hold once upper-cased.
const QString PovoleneZnaky = QLatin1Char(' ') + mdlHlavni::CeskaAbeceda;

bool JeTajenka(const QString &radek)
{
    return !radek.isEmpty() && radek.front() != QLatin1Char('!');
}

QString BezUvodnichMezer(const QString &radek)
{
    qsizetype i = 0;
    while (i < radek.size() && radek.at(i) == QLatin1Char(' '))
        ++i;
    return radek.mid(i);
}

bool MaPovoleneZnaky(const QString &velka)
{
    for (QChar znak : velka) {
        if (!PovoleneZnaky.contains(znak))
            return false;
    }
    return true;
}

qsizetype PocetPismen(const QString &radek)
{
    return radek.size() - radek.count(QLatin1Char(' '));
}

} // namespace

QString ZpravaChybiSoubor()
{
    return QStringLiteral("Ve složce ") + VUvozovkach(QStringLiteral("Data"))
           + QStringLiteral(" nebyl nalezen soubor tajenek (") + VUvozovkach(QStringLiteral("Tajenky.txt"))
           + QStringLiteral(").");
}

QString ChybaSeznamu::Zprava() const
{
    const QString hlava = QStringLiteral("Byla nalezena chyba v souboru ") + VUvozovkach(QStringLiteral("Tajenky.txt"))
                          + QStringLiteral(".");
    switch (druh) {
    case Druh::ZadnaTajenka:
        return hlava + DvaCr + QStringLiteral("Příčina = soubor neobsahuje tajenky.");
    case Druh::PrilisMnohoRadku:
        return hlava + DvaCr + QStringLiteral("Příčina = soubor obsahuje více než %1 řádků.").arg(NejviceRadku);
    default:
        break;
    }
    QString zprava = hlava + QStringLiteral("\r\nřádek ") + QString::number(radek) + QStringLiteral(": ")
                     + VUvozovkach(text);
    if (druh == Druh::ShodnaSlova)
        zprava += QStringLiteral(" a řádek ") + QString::number(druhyRadek) + QStringLiteral(": ") + VUvozovkach(druhyText);
    zprava += DvaCr;
    switch (druh) {
    case Druh::NepovoleneZnaky:
        return zprava + QStringLiteral("Příčina = nepovolené znaky.");
    case Druh::ShodnaSlova:
        return zprava + QStringLiteral("Příčina = shodná slova.");
    case Druh::DvojitaMezera:
        return zprava + QStringLiteral("Příčina = slovo obsahuje dvojitou mezeru.");
    case Druh::PrilisDlouhe:
        return zprava + QStringLiteral("Příčina = slovo je delší než 40 znaků.");
    default:
        return zprava + QStringLiteral("Příčina = slovo je kratší než 3 znaky.");
    }
}

VysledekSeznamu NactiSeznam(const QByteArray &obsah)
{
    // Only the pair CR LF ends a line; a lone CR or LF stays in the line.
    const QStringList surove = Windows1250::Dekoduj(obsah).split(QStringLiteral("\r\n"));
    if (surove.size() > NejviceRadku)
        return ChybaSeznamu{ChybaSeznamu::Druh::PrilisMnohoRadku};

    SeznamTajenek seznam;
    seznam.Radky.reserve(surove.size());
    for (const QString &radek : surove) {
        seznam.Radky.append(BezUvodnichMezer(radek));
        if (JeTajenka(seznam.Radky.back()))
            seznam.Tajenky.append(seznam.Radky.back());
    }
    if (seznam.Tajenky.isEmpty())
        return ChybaSeznamu{ChybaSeznamu::Druh::ZadnaTajenka};

    // Each upper-cased line with the number of its last occurrence; a line whose last
    // occurrence lies further down has a later duplicate, found by the scan below.
    QStringList velke;
    velke.reserve(seznam.Radky.size());
    QHash<QString, int> posledniVyskyt;
    for (int i = 0; i < seznam.Radky.size(); ++i) {
        velke.append(mdlHlavni::VelkaPismena(seznam.Radky.at(i)));
        posledniVyskyt.insert(velke.back(), i);
    }

    for (int i = 0; i < seznam.Radky.size(); ++i) {
        const QString &radek = seznam.Radky.at(i);
        if (!JeTajenka(radek))
            continue;
        ChybaSeznamu chyba{ChybaSeznamu::Druh::NepovoleneZnaky, i + 1, radek};
        const QString &velky = velke.at(i);
        if (!MaPovoleneZnaky(velky))
            return chyba;
        if (posledniVyskyt.value(velky) > i) {
            // The first later equal line; any line, comment or not, counts as the partner.
            const int j = int(velke.indexOf(velky, i + 1));
            chyba.druh = ChybaSeznamu::Druh::ShodnaSlova;
            chyba.druhyRadek = j + 1;
            chyba.druhyText = seznam.Radky.at(j);
            return chyba;
        }
        if (radek.contains(QStringLiteral("  "))) {
            chyba.druh = ChybaSeznamu::Druh::DvojitaMezera;
            return chyba;
        }
        if (radek.size() > NejdelsiTajenka) {
            chyba.druh = ChybaSeznamu::Druh::PrilisDlouhe;
            return chyba;
        }
        if (PocetPismen(radek) < NejkratsiTajenka) {
            chyba.druh = ChybaSeznamu::Druh::PrilisKratke;
            return chyba;
        }
    }
    return seznam;
}
