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

// A picture of the appearance; the shipped ones are plain bitmaps, read the quick way.
QImage NactiObraz(const QString &cesta, const QSize &vidno)
{
    if (std::optional<QImage> bmp = NactiBmp(cesta, vidno))
        return *bmp;
    return platform::NactiObraz(cesta, vidno);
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
    struct Obraz
    {
        QString soubor;
        QSize velikost;
        bool ukazany = false; // shown as soon as the load is done
        QFuture<QImage> jednoduchy;
        QFuture<bool> dvojity;
        QFuture<QImage> dvojityObraz;
        QString cestaDvojita;
    };
    std::vector<Obraz> obrazy;
    for (int i = 0; i < game::PocetStadii; ++i)
        obrazy.push_back({SouborStadia(i), VelikostSceny, i == stadium});
    obrazy.push_back({SouborDolniCasti, VelikostDolniCasti, true});
    obrazy.push_back({SouborPozadiSkore, VelikostPozadiSkore});
    const auto cestaK = [&slozka](const QString &soubor) {
        return slozka.isEmpty() ? QString() : QDir(slozka).filePath(soubor);
    };

    // Everything is decoded side by side first, then taken in the order the files are
    // reported in, so the first bad one is named. The double-size copies that show at once
    // are the longest to decode: they go first.
    for (Obraz &obraz : obrazy) {
        const QString cestaDvojita = cestaK(DvojityNazev(obraz.soubor));
        if (dvojite && QFileInfo::exists(cestaDvojita)) {
            obraz.cestaDvojita = cestaDvojita;
            if (obraz.ukazany)
                obraz.dvojityObraz = QtConcurrent::run(NactiObraz, cestaDvojita, obraz.velikost * 2);
        }
    }
    for (Obraz &obraz : obrazy) {
        const QString cesta = cestaK(obraz.soubor);
        obraz.jednoduchy = QtConcurrent::run([cesta, vidno = obraz.velikost] {
            return cesta.isEmpty() ? QImage() : NactiObraz(cesta, vidno);
        });
        if (!obraz.cestaDvojita.isEmpty())
            obraz.dvojity = QtConcurrent::run(JeDvojity, obraz.cestaDvojita, obraz.velikost);
    }
    QList<QImage> nactene;
    for (Obraz &obraz : obrazy) {
        nactene.append(obraz.jednoduchy.result());
        if (nactene.back().isNull())
            return ChybaVzhledu{nazev, obraz.soubor};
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
    m_nazev = nazev;
    m_dvojite = dvojite;
    m_pozadiSkore = QPixmap::fromImage(nactene.takeLast());
    m_dolniCast = QPixmap::fromImage(nactene.takeLast());
    m_stadia = Stadia(nactene);
    m_barvy = barvy;
    m_castiDvojite = {};
    for (int i = 0; i < game::PocetStadii; ++i) {
        m_souboryCastiDvojite[i] = obrazy[i].cestaDvojita;
        if (obrazy[i].dvojityObraz.isValid())
            m_castiDvojite[i] = QPixmap::fromImage(obrazy[i].dvojityObraz.result());
    }
    const Obraz &dolniCast = obrazy[game::PocetStadii];
    m_souborDolniCastiDvojite = dolniCast.cestaDvojita;
    m_dolniCastDvojita = dolniCast.dvojityObraz.isValid() ? QPixmap::fromImage(dolniCast.dvojityObraz.result()) : QPixmap();
    m_souborPozadiSkoreDvojiteho = obrazy[game::PocetStadii + 1].cestaDvojita;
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
