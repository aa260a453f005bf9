#include "words/SeznamTajenek.h"

#include "game/Abeceda.h"
#include "platform/Soubory.h"
#include "platform/Texty.h"

#include <QSet>
#include <array>
#include <optional>
#include <vector>

namespace words {

namespace {

using platform::DvaCr;
using platform::VUvozovkach;

// The 42 characters a word line may hold once upper-cased, as a table by character code
// (they all lie below U+0180), so that checking a line costs one look-up per character.
const std::array<bool, 0x180> PovoleneZnaky = [] {
    std::array<bool, 0x180> tabulka{};
    tabulka[' '] = true;
    for (QChar znak : game::CeskaAbeceda)
        tabulka[znak.unicode()] = true;
    return tabulka;
}();

// A line as a message quotes it: whole when it fits a message box, otherwise its start.
// Lone CR and LF inside a line show as line breaks, so they count as lines of the box.
QString Citace(const QString &radek)
{
    qsizetype konec = qMin<qsizetype>(radek.size(), NejdelsiCitace);
    int zlomu = 0;
    for (qsizetype i = 0; i < konec; ++i) {
        const QChar znak = radek.at(i);
        if (znak != QLatin1Char('\r') && znak != QLatin1Char('\n'))
            continue;
        // CR LF cannot occur inside a line; a lone CR or LF is one break each.
        if (++zlomu >= NejviceRadkuCitace) {
            konec = i;
            break;
        }
    }
    if (konec == radek.size())
        return radek;
    // Never cut between the halves of a character outside the basic plane.
    if (konec > 0 && radek.at(konec - 1).isHighSurrogate())
        --konec;
    return radek.left(konec) + QChar(0x2026);
}

// Counts the lines of the bytes (CR LF ends a line) without decoding them; stops counting
// once the limit is passed.
qsizetype PocetRadku(const QByteArray &obsah, qsizetype nejvice)
{
    qsizetype pocet = 1;
    for (qsizetype od = obsah.indexOf("\r\n"); od >= 0 && pocet <= nejvice; od = obsah.indexOf("\r\n", od + 2))
        ++pocet;
    return pocet;
}

bool JeTajenka(const QString &radek)
{
    return !radek.isEmpty() && radek.front() != QLatin1Char('!');
}

void OdstranUvodniMezery(QString &radek)
{
    qsizetype i = 0;
    while (i < radek.size() && radek.at(i) == QLatin1Char(' '))
        ++i;
    if (i > 0)
        radek.remove(0, i);
}

// What the checks need to know of one upper-cased line, found in a single pass.
struct RozborRadku
{
    bool povoleneZnaky = true;
    bool dvojitaMezera = false;
    qsizetype pismen = 0;
};

RozborRadku Rozeber(QStringView velka)
{
    RozborRadku rozbor;
    bool predchoziMezera = false;
    for (QChar znak : velka) {
        const char16_t kod = znak.unicode();
        if (kod >= PovoleneZnaky.size() || !PovoleneZnaky[kod])
            rozbor.povoleneZnaky = false;
        const bool mezera = kod == u' ';
        rozbor.dvojitaMezera = rozbor.dvojitaMezera || (mezera && predchoziMezera);
        rozbor.pismen += mezera ? 0 : 1;
        predchoziMezera = mezera;
    }
    return rozbor;
}

} // namespace

QString ChybaSeznamu::Zprava() const
{
    if (druh == Druh::ChybiSoubor)
        return QStringLiteral("Ve složce ") + VUvozovkach(QStringLiteral("Data"))
               + QStringLiteral(" nebyl nalezen soubor tajenek (") + VUvozovkach(QStringLiteral("Tajenky.txt"))
               + QStringLiteral(").");
    const QString hlava = QStringLiteral("Byla nalezena chyba v souboru ") + VUvozovkach(QStringLiteral("Tajenky.txt"))
                          + QStringLiteral(".");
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
    QString zprava = hlava + QStringLiteral("\r\nřádek ") + QString::number(radek) + QStringLiteral(": ")
                     + VUvozovkach(Citace(text));
    if (druh == Druh::ShodnaSlova)
        zprava += QStringLiteral(" a řádek ") + QString::number(druhyRadek) + QStringLiteral(": ")
                  + VUvozovkach(Citace(druhyText));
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
    // Counted before decoding, so that an oversized file costs no more than its bytes.
    if (PocetRadku(obsah, NejviceRadku) > NejviceRadku)
        return ChybaSeznamu{ChybaSeznamu::Druh::PrilisMnohoRadku};
    SeznamTajenek seznam;
    seznam.Radky = platform::TextZWindows1250(obsah).split(QStringLiteral("\r\n"));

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
        std::optional<ChybaSeznamu::Druh> druh;
        int shodny = -1;
        const RozborRadku rozbor = Rozeber(velke[i]);
        if (!rozbor.povoleneZnaky) {
            druh = ChybaSeznamu::Druh::NepovoleneZnaky;
        } else if (maPozdejsiShodu[i]) {
            druh = ChybaSeznamu::Druh::ShodnaSlova;
            shodny = i + 1;
            while (velke[shodny] != velke[i])
                ++shodny;
        } else if (rozbor.dvojitaMezera) {
            druh = ChybaSeznamu::Druh::DvojitaMezera;
        } else if (radek.size() > NejdelsiTajenka) {
            druh = ChybaSeznamu::Druh::PrilisDlouhe;
        } else if (rozbor.pismen < NejkratsiTajenka) {
            druh = ChybaSeznamu::Druh::PrilisKratke;
        }
        if (druh) {
            ChybaSeznamu chyba{*druh, i + 1, radek};
            if (shodny >= 0) {
                chyba.druhyRadek = shodny + 1;
                chyba.druhyText = seznam.Radky.at(shodny);
            }
            return chyba;
        }
    }
    return seznam;
}

VysledekSeznamu NactiSouborSeznamu(const QString &cesta)
{
    const std::variant<QByteArray, platform::ChybaSouboru> obsah = platform::PrectiSoubor(cesta, NejvetsiSoubor);
    if (const auto *chyba = std::get_if<platform::ChybaSouboru>(&obsah))
        return ChybaSeznamu{chyba->druh == platform::ChybaSouboru::Druh::PrilisVelky ? ChybaSeznamu::Druh::PrilisVelky
                                                                                     : ChybaSeznamu::Druh::ChybiSoubor};
    return NactiSeznam(std::get<QByteArray>(obsah));
}

} // namespace words
