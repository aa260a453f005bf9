#include "appearance/AktivniVzhled.h"

#include "appearance/Barvy.h"
#include "appearance/ObrazBmp.h"
#include "platform/Obrazky.h"

#include <QDir>
#include <QFileInfo>
#include <QFuture>
#include <QImageReader>
#include <QtConcurrent/QtConcurrentRun>
#include <tuple>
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

// Reads and checks the files, in the order they are reported in.
std::variant<SouboryVzhledu, ChybaVzhledu> Precti(const QString &nazev, const QString &slozka, bool dvojite)
{
    const auto cestaK = [&slozka](const QString &soubor) {
        return slozka.isEmpty() ? QString() : QDir(slozka).filePath(soubor);
    };
    // The panel and the high-score background are read on other threads while this one
    // reads the stages; the double-size copies are checked meanwhile too.
    const auto nacti = [&cestaK](const QString &soubor, const QSize &vidno) {
        return QtConcurrent::run(
            [cesta = cestaK(soubor), vidno] { return cesta.isEmpty() ? QImage() : NactiObraz(cesta, vidno); });
    };
    QFuture<QImage> dolniCast = nacti(SouborDolniCasti, VelikostDolniCasti);
    QFuture<QImage> pozadiSkore = nacti(SouborPozadiSkore, VelikostPozadiSkore);
    SouboryVzhledu soubory;
    struct Kopie
    {
        QString soubor;
        QString cesta;
        QString *cil; // where the copy is noted once it passed
        QFuture<bool> spravna;
    };
    std::vector<Kopie> kopie;
    if (dvojite) {
        std::vector<std::tuple<QString, QSize, QString *>> obrazy;
        for (int stadium = 0; stadium < game::PocetStadii; ++stadium)
            obrazy.emplace_back(SouborStadia(stadium), VelikostSceny, &soubory.castiDvojite[stadium]);
        obrazy.emplace_back(SouborDolniCasti, VelikostDolniCasti, &soubory.dolniCastDvojita);
        obrazy.emplace_back(SouborPozadiSkore, VelikostPozadiSkore, &soubory.pozadiSkoreDvojite);
        for (const auto &[soubor, velikost, cil] : obrazy) {
            const QString cesta = cestaK(DvojityNazev(soubor));
            if (QFileInfo::exists(cesta))
                kopie.push_back({soubor, cesta, cil, QtConcurrent::run(JeDvojity, cesta, velikost)});
        }
    }

    NacteneStadia stadia = NactiStadia(slozka);
    if (stadia.chybne >= 0)
        return ChybaVzhledu{nazev, SouborStadia(stadia.chybne)};
    soubory.stadia = std::move(stadia.stadia);
    soubory.dolniCast = dolniCast.result();
    if (soubory.dolniCast.isNull())
        return ChybaVzhledu{nazev, SouborDolniCasti};
    soubory.pozadiSkore = pozadiSkore.result();
    if (soubory.pozadiSkore.isNull())
        return ChybaVzhledu{nazev, SouborPozadiSkore};
    for (Kopie &dvojita : kopie) {
        if (!dvojita.spravna.result())
            return ChybaVzhledu{nazev, DvojityNazev(dvojita.soubor)};
        *dvojita.cil = dvojita.cesta;
    }
    const std::array<std::pair<QColor *, int>, 3> radky{{{&soubory.barvy.cast, BarvaCasti},
                                                          {&soubory.barvy.tajenka, BarvaTajenky},
                                                          {&soubory.barvy.skore, BarvaSkore}}};
    for (const auto &[barva, radek] : radky) {
        const auto nactena = NactiBarvu(nazev, radek);
        if (const auto *chyba = std::get_if<ChybaVzhledu>(&nactena))
            return *chyba;
        *barva = std::get<QColor>(nactena);
    }
    return soubory;
}

} // namespace

CteniVzhledu CtiVzhled(const QString &nazev, bool dvojite, int stadium)
{
    const QString slozka = SlozkaVzhledu(nazev);
    CteniVzhledu cteni{nazev, dvojite, stadium};
    // The double-size copies that show at once take longest: they start first.
    const auto dvojity = [&slozka](const QString &soubor, const QSize &velikost) -> QFuture<QImage> {
        const QString cesta = QDir(slozka).filePath(DvojityNazev(soubor));
        if (!QFileInfo::exists(cesta))
            return {};
        return QtConcurrent::run([cesta, vidno = velikost * 2] { return NactiObraz(cesta, vidno); });
    };
    if (dvojite && !slozka.isEmpty()) {
        if (stadium >= 0 && stadium < game::PocetStadii)
            cteni.castDvojita = dvojity(SouborStadia(stadium), VelikostSceny);
        cteni.dolniCastDvojita = dvojity(SouborDolniCasti, VelikostDolniCasti);
    }
    cteni.soubory = QtConcurrent::run(Precti, nazev, slozka, dvojite);
    return cteni;
}

std::optional<ChybaVzhledu> AktivniVzhled::Nacti(CteniVzhledu cteni)
{
    const std::variant<SouboryVzhledu, ChybaVzhledu> vysledek = cteni.soubory.result();
    if (const auto *chyba = std::get_if<ChybaVzhledu>(&vysledek))
        return *chyba;
    const SouboryVzhledu &soubory = std::get<SouboryVzhledu>(vysledek);

    // Everything could be used: the new appearance replaces the old one.
    m_nazev = cteni.nazev;
    m_dvojite = cteni.dvojite;
    m_stadia = soubory.stadia;
    m_dolniCast = QPixmap::fromImage(soubory.dolniCast);
    m_pozadiSkore = QPixmap::fromImage(soubory.pozadiSkore);
    m_barvy = soubory.barvy;
    m_souboryCastiDvojite = soubory.castiDvojite;
    m_souborDolniCastiDvojite = soubory.dolniCastDvojita;
    m_souborPozadiSkoreDvojiteho = soubory.pozadiSkoreDvojite;
    // The copies decoded beside the rest are kept where they passed the check.
    m_castiDvojite = {};
    m_dolniCastDvojita = {};
    if (cteni.castDvojita.isValid() && !m_souboryCastiDvojite[cteni.stadium].isEmpty())
        m_castiDvojite[cteni.stadium] = QPixmap::fromImage(cteni.castDvojita.result());
    if (cteni.dolniCastDvojita.isValid() && !m_souborDolniCastiDvojite.isEmpty())
        m_dolniCastDvojita = QPixmap::fromImage(cteni.dolniCastDvojita.result());
    return std::nullopt;
}

std::optional<ChybaVzhledu> AktivniVzhled::Nacti(const QString &nazev, bool dvojite, int stadium)
{
    return Nacti(CtiVzhled(nazev, dvojite, stadium));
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
