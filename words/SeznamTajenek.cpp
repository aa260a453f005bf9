#include "words/SeznamTajenek.h"

#include "game/Abeceda.h"
#include "platform/Soubory.h"
#include "platform/Texty.h"

#include <QDir>
#include <QFileInfo>
#include <QSet>
#include <vector>

namespace words {

namespace {

using platform::DvaCr;
using platform::VUvozovkach;

QString PricinaPravidla(Pravidlo pravidlo)
{
    switch (pravidlo) {
    case Pravidlo::Znaky:
        return QStringLiteral("Příčina = nepovolené znaky.");
    case Pravidlo::Jedinecnost:
        return QStringLiteral("Příčina = shodná slova.");
    case Pravidlo::JednaMezera:
        return QStringLiteral("Příčina = slovo obsahuje dvojitou mezeru.");
    case Pravidlo::NejvyseZnaku:
        return QStringLiteral("Příčina = slovo je delší než %1 ").arg(NejdelsiTajenka)
               + platform::TvarPoctu(NejdelsiTajenka, QStringLiteral("znak"), QStringLiteral("znaky"), QStringLiteral("znaků"))
               + QLatin1Char('.');
    case Pravidlo::AlesponPismen:
        break;
    }
    return QStringLiteral("Příčina = slovo je kratší než %1 ").arg(NejkratsiTajenka)
           + platform::TvarPoctu(NejkratsiTajenka, QStringLiteral("znak"), QStringLiteral("znaky"), QStringLiteral("znaků"))
           + QLatin1Char('.');
}

void OdstranUvodniMezery(QString &radek)
{
    const qsizetype mezer = radek.size() - BezUvodnichMezer(radek).size();
    if (mezer > 0)
        radek.remove(0, mezer);
}

} // namespace

QString ChybaSeznamu::Zprava() const
{
    if (druh == Druh::ChybiSoubor) {
        if (!soubor.isEmpty())
            return QStringLiteral("Nebyl nalezen soubor tajenek ") + VUvozovkach(soubor) + QLatin1Char('.');
        return QStringLiteral("Ve složce ") + VUvozovkach(QStringLiteral("Data"))
               + QStringLiteral(" nebyl nalezen soubor tajenek (") + VUvozovkach(QStringLiteral("Tajenky.txt"))
               + QStringLiteral(").");
    }
    const QString hlava = QStringLiteral("Byla nalezena chyba v souboru ")
                          + VUvozovkach(soubor.isEmpty() ? QStringLiteral("Tajenky.txt") : soubor) + QLatin1Char('.');
    switch (druh) {
    case Druh::ZadnaTajenka:
        return hlava + DvaCr + QStringLiteral("Příčina = soubor neobsahuje tajenky.");
    case Druh::PrilisMnohoRadku:
        return hlava + DvaCr + QStringLiteral("Příčina = soubor obsahuje více než %1 řádků.").arg(NejviceRadku);
    case Druh::PrilisVelky:
        return hlava + DvaCr + QStringLiteral("Příčina = soubor je příliš velký.");
    default:
        break;
    }
    // Two quoted lines share the room of one.
    const bool dvaRadky = pravidlo == Pravidlo::Jedinecnost;
    const int radkuOkna = dvaRadky ? platform::NejviceRadkuCitace / 2 : platform::NejviceRadkuCitace;
    QString zprava = hlava + QStringLiteral("\r\nřádek ") + QString::number(radek) + QStringLiteral(": ")
                     + VUvozovkach(platform::Citace(text, radkuOkna));
    if (dvaRadky)
        zprava += QStringLiteral(" a řádek ") + QString::number(druhyRadek) + QStringLiteral(": ")
                  + VUvozovkach(platform::Citace(druhyText, radkuOkna));
    return zprava + DvaCr + PricinaPravidla(pravidlo);
}

VysledekSeznamu NactiSeznam(const QByteArray &obsah)
{
    // Counted before decoding, so that an oversized file costs no more than its bytes.
    if (PocetRadkuSouboru(obsah, NejviceRadku) > NejviceRadku)
        return ChybaSeznamu{ChybaSeznamu::Druh::PrilisMnohoRadku};
    SeznamTajenek seznam;
    seznam.Radky = RadkySouboru(obsah);

    seznam.Tajenky.reserve(seznam.Radky.size());
    for (QString &radek : seznam.Radky) {
        OdstranUvodniMezery(radek);
        if (JeTajenka(radek))
            seznam.Tajenky.append(radek);
    }
    if (seznam.Tajenky.isEmpty())
        return ChybaSeznamu{ChybaSeznamu::Druh::ZadnaTajenka};

    // Which word lines have an equal line further down: one pass from the bottom over the set
    // of upper-cased lines seen so far, so the check stays linear. Lines already in capitals
    // (nearly all) are looked at in place; only the others get an upper-cased copy. Empty and
    // comment lines can never equal a word line and need no entry.
    const int pocet = int(seznam.Radky.size());
    std::vector<QStringView> velke(pocet);
    std::vector<QString> prevedene;
    std::vector<bool> maPozdejsiShodu(pocet, false);
    QSet<QStringView> videne;
    videne.reserve(seznam.Tajenky.size());
    for (int i = pocet - 1; i >= 0; --i) {
        const QString &radek = seznam.Radky.at(i);
        if (!JeTajenka(radek))
            continue;
        if (game::JsouVelka(radek)) {
            velke[i] = radek;
        } else {
            prevedene.push_back(game::VelkaPismena(radek));
            velke[i] = prevedene.back(); // the characters stay put when the vector grows
        }
        const qsizetype predtim = videne.size();
        videne.insert(velke[i]);
        maPozdejsiShodu[i] = videne.size() == predtim;
    }

    for (int i = 0; i < pocet; ++i) {
        const QString &radek = seznam.Radky.at(i);
        if (!JeTajenka(radek))
            continue;
        const std::optional<Pravidlo> pravidlo = RozeberTajenku(velke[i]).PrvniPorusene(maPozdejsiShodu[i]);
        if (!pravidlo)
            continue;
        ChybaSeznamu chyba;
        chyba.druh = ChybaSeznamu::Druh::ChybnaTajenka;
        chyba.pravidlo = *pravidlo;
        chyba.radek = i + 1;
        chyba.text = radek;
        if (*pravidlo == Pravidlo::Jedinecnost) {
            int shodny = i + 1;
            while (velke[shodny] != velke[i])
                ++shodny;
            chyba.druhyRadek = shodny + 1;
            chyba.druhyText = seznam.Radky.at(shodny);
        }
        return chyba;
    }
    return seznam;
}

VysledekSeznamu NactiSouborSeznamu(const QString &cesta)
{
    // The messages have always named the game's list as the file Tajenky.txt of the folder
    // Data; that stays true of the portable copy's list only. Any other (the player's own
    // list, an installed copy's, a file given to the checker) is named by its full path.
    const QFileInfo info(cesta);
    const bool vDatech = info.fileName() == QLatin1String("Tajenky.txt")
                         && info.absoluteDir().dirName() == QLatin1String("Data");
    const QString soubor = vDatech ? QString() : QDir::toNativeSeparators(info.absoluteFilePath());

    const std::variant<QByteArray, platform::ChybaSouboru> obsah = platform::PrectiSoubor(cesta, NejvetsiSoubor);
    VysledekSeznamu vysledek;
    if (const auto *chyba = std::get_if<platform::ChybaSouboru>(&obsah))
        vysledek = ChybaSeznamu{chyba->druh == platform::ChybaSouboru::Druh::PrilisVelky ? ChybaSeznamu::Druh::PrilisVelky
                                                                                        : ChybaSeznamu::Druh::ChybiSoubor};
    else
        vysledek = NactiSeznam(std::get<QByteArray>(obsah));
    if (auto *chyba = std::get_if<ChybaSeznamu>(&vysledek))
        chyba->soubor = soubor;
    return vysledek;
}

} // namespace words
