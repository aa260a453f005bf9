#include "appearance/AktivniVzhled.h"

#include "appearance/Barvy.h"
#include "appearance/ObrazBmp.h"
#include "platform/Obrazky.h"

#include <QDir>
#include <QFileInfo>
#include <QFuture>
#include <QImageReader>
#include <QtConcurrent/QtConcurrentRun>
#include <vector>

namespace appearance {

namespace {

// A picture of the appearance; the shipped ones are plain bitmaps, read the quick way, into
// the memory of `zasoba` where it fits.
QImage NactiObraz(const QString &cesta, const QSize &vidno, QImage zasoba = {})
{
    if (std::optional<QImage> bmp = NactiBmp(cesta, vidno, std::move(zasoba)))
        return *std::move(bmp);
    return platform::NactiObraz(cesta, vidno);
}

// The stage pictures, or the first stage that cannot be read.
struct NacteneStadia
{
    Stadia stadia;
    int chybne = -1;
};

// The stages are read one after the other: each is kept as what it adds to the one before,
// so that beside the first the memory of two pictures serves all ten; fresh memory costs more
// than reading a bitmap into it.
NacteneStadia NactiStadia(const QString &slozka)
{
    NacteneStadia vysledek;
    QImage predchozi;
    QImage zasoba;
    for (int stadium = 0; stadium < game::PocetStadii; ++stadium) {
        QImage obraz = slozka.isEmpty()
                           ? QImage()
                           : NactiObraz(QDir(slozka).filePath(SouborStadia(stadium)), VelikostSceny, std::move(zasoba));
        if (obraz.isNull()) {
            vysledek.chybne = stadium;
            return vysledek;
        }
        vysledek.stadia.Pridej(obraz, predchozi);
        zasoba = std::move(predchozi);
        predchozi = std::move(obraz);
    }
    return vysledek;
}

// A double-size copy is checked by its header only: its format and its size.
bool JeDvojity(const QString &cesta, const QSize &velikost)
{
    if (!QFileInfo(cesta).isFile())
        return false;
    QImageReader ctecka(cesta);
    ctecka.setDecideFormatFromContent(true);
    return ctecka.canRead() && ctecka.size() == velikost * 2;
}

QPixmap NactiDvojity(const QString &cesta, const QSize &velikost)
{
    if (cesta.isEmpty())
        return {};
    return QPixmap::fromImage(NactiObraz(cesta, velikost * 2));
}

} // namespace

std::optional<ChybaVzhledu> AktivniVzhled::Nacti(const QString &nazev, bool dvojite, int stadium)
{
    const QString slozka = SlozkaVzhledu(nazev);
    const auto cestaK = [&slozka](const QString &soubor) {
        return slozka.isEmpty() ? QString() : QDir(slozka).filePath(soubor);
    };
    // The pictures in the order they are reported in; the stages come as one.
    struct Obraz
    {
        QString soubor;
        QSize velikost;
        bool ukazany = false; // its double-size copy shows as soon as the load is done
        QFuture<QImage> jednoduchy;
        QString cestaDvojita;
        QFuture<bool> dvojity;
        QFuture<QImage> dvojityObraz;
    };
    std::vector<Obraz> obrazy;
    for (int i = 0; i < game::PocetStadii; ++i)
        obrazy.push_back({SouborStadia(i), VelikostSceny, i == stadium});
    obrazy.push_back({SouborDolniCasti, VelikostDolniCasti, true});
    obrazy.push_back({SouborPozadiSkore, VelikostPozadiSkore});
    Obraz &dolniCast = obrazy[game::PocetStadii];
    Obraz &pozadiSkore = obrazy[game::PocetStadii + 1];

    // The other pictures are read on other threads while this one reads the stages, then
    // everything is taken in order, so that the first bad file is named. The double-size
    // copies that show at once take longest: they start first.
    if (dvojite) {
        for (Obraz &obraz : obrazy) {
            const QString cesta = cestaK(DvojityNazev(obraz.soubor));
            if (!QFileInfo::exists(cesta))
                continue;
            obraz.cestaDvojita = cesta;
            if (obraz.ukazany) {
                obraz.dvojityObraz =
                    QtConcurrent::run([cesta, vidno = obraz.velikost * 2] { return NactiObraz(cesta, vidno); });
            }
        }
    }
    for (Obraz *obraz : {&dolniCast, &pozadiSkore}) {
        obraz->jednoduchy = QtConcurrent::run([cesta = cestaK(obraz->soubor), vidno = obraz->velikost] {
            return cesta.isEmpty() ? QImage() : NactiObraz(cesta, vidno);
        });
    }
    for (Obraz &obraz : obrazy) {
        if (!obraz.cestaDvojita.isEmpty())
            obraz.dvojity = QtConcurrent::run(JeDvojity, obraz.cestaDvojita, obraz.velikost);
    }

    NacteneStadia nactenaStadia = NactiStadia(slozka);
    if (nactenaStadia.chybne >= 0)
        return ChybaVzhledu{nazev, obrazy[nactenaStadia.chybne].soubor};
    for (Obraz *obraz : {&dolniCast, &pozadiSkore}) {
        if (obraz->jednoduchy.result().isNull())
            return ChybaVzhledu{nazev, obraz->soubor};
    }
    for (Obraz &obraz : obrazy) {
        if (!obraz.cestaDvojita.isEmpty() && !obraz.dvojity.result())
            return ChybaVzhledu{nazev, DvojityNazev(obraz.soubor)};
    }
    BarvyOkna barvy;
    const std::array<std::pair<QColor *, int>, 3> radky{
        {{&barvy.cast, BarvaCasti}, {&barvy.tajenka, BarvaTajenky}, {&barvy.skore, BarvaSkore}}};
    for (const auto &[barva, radek] : radky) {
        const auto nactena = appearance::NactiBarvu(nazev, radek);
        if (const auto *chyba = std::get_if<ChybaVzhledu>(&nactena))
            return *chyba;
        *barva = std::get<QColor>(nactena);
    }

    // Everything could be used: the new appearance replaces the old one.
    const auto dvojityObraz = [](const Obraz &obraz) {
        return obraz.dvojityObraz.isValid() ? QPixmap::fromImage(obraz.dvojityObraz.result()) : QPixmap();
    };
    m_nazev = nazev;
    m_dvojite = dvojite;
    m_stadia = std::move(nactenaStadia.stadia);
    m_dolniCast = QPixmap::fromImage(dolniCast.jednoduchy.result());
    m_pozadiSkore = QPixmap::fromImage(pozadiSkore.jednoduchy.result());
    m_barvy = barvy;
    for (int i = 0; i < game::PocetStadii; ++i) {
        m_souboryCastiDvojite[i] = obrazy[i].cestaDvojita;
        m_castiDvojite[i] = dvojityObraz(obrazy[i]);
    }
    m_souborDolniCastiDvojite = dolniCast.cestaDvojita;
    m_dolniCastDvojita = dvojityObraz(dolniCast);
    m_souborPozadiSkoreDvojiteho = pozadiSkore.cestaDvojita;
    return std::nullopt;
}

QPixmap AktivniVzhled::Cast(int stadium) const
{
    return QPixmap::fromImage(m_stadia.Obraz(stadium));
}

QPixmap AktivniVzhled::CastDvojita(int stadium) const
{
    if (stadium < 0 || stadium >= game::PocetStadii)
        return {};
    if (m_castiDvojite[stadium].isNull())
        m_castiDvojite[stadium] = NactiDvojity(m_souboryCastiDvojite[stadium], VelikostSceny);
    return m_castiDvojite[stadium];
}

QPixmap AktivniVzhled::DolniCastDvojita() const
{
    if (m_dolniCastDvojita.isNull())
        m_dolniCastDvojita = NactiDvojity(m_souborDolniCastiDvojite, VelikostDolniCasti);
    return m_dolniCastDvojita;
}

QPixmap AktivniVzhled::PozadiSkoreDvojite() const
{
    return NactiDvojity(m_souborPozadiSkoreDvojiteho, VelikostPozadiSkore);
}

std::variant<QColor, ChybaVzhledu> AktivniVzhled::NactiBarvu(int n) const
{
    return appearance::NactiBarvu(m_nazev, n);
}

} // namespace appearance
