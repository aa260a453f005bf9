#include "appearance/Vzhled.h"

#include "appearance/Barvy.h"
#include "appearance/Nastaveni.h"
#include "platform/Obrazky.h"
#include "platform/Slozky.h"
#include "platform/Soubory.h"
#include "platform/Texty.h"

#include <QCollator>
#include <QDir>
#include <QFileInfo>
#include <QFuture>
#include <QImageReader>
#include <QLocale>
#include <QSet>
#include <QtConcurrent/QtConcurrentRun>
#include <vector>

namespace appearance {

namespace {
const QString Appearances = QStringLiteral("Appearances");
const QString SouborBarev = QStringLiteral("Colors.dat");
const QString DolniCast = QStringLiteral("DownPart.dat");
const QString PozadiSkore = QStringLiteral("ScoreBackground.dat");

// Six short lines; anything near this size is not a colour file.
constexpr qint64 NejvetsiSouborBarev = 64 * 1024;
} // namespace

QString SouborStadia(int stadium)
{
    return QStringLiteral("Part") + QString::number(stadium) + QStringLiteral(".dat");
}

QString DvojityNazev(const QString &soubor)
{
    const qsizetype tecka = soubor.lastIndexOf(QLatin1Char('.'));
    return tecka < 0 ? soubor + QStringLiteral("@2x") : soubor.left(tecka) + QStringLiteral("@2x") + soubor.mid(tecka);
}

QString ChybaVzhledu::Zprava() const
{
    return platform::ZpravaNelzeNacist(vzhled, soubor);
}

QString SlozkaVzhledu(const QString &vzhled)
{
    if (!JeNazevVzhledu(vzhled))
        return {};
    const QString podcesta = Appearances + QLatin1Char('/') + vzhled;
    const QString hracova = platform::HracuvSoubor(podcesta);
    return QFileInfo(hracova).isDir() ? hracova : platform::DodanySoubor(podcesta);
}

std::optional<QStringList> SeznamVzhledu()
{
    const QDir dodane(platform::DodanySoubor(Appearances));
    const QDir hracovy(platform::HracuvSoubor(Appearances));
    if (!dodane.exists() && !hracovy.exists())
        return std::nullopt;
    QSet<QString> nazvy;
    for (const QDir &slozka : {dodane, hracovy}) {
        for (const QString &nazev : slozka.entryList(QDir::Dirs | QDir::NoDotAndDotDot))
            nazvy.insert(nazev);
    }
    QStringList seznam(nazvy.cbegin(), nazvy.cend());
    QCollator razeni{QLocale(QLocale::Czech, QLocale::Czechia)};
    razeni.setCaseSensitivity(Qt::CaseInsensitive);
    std::sort(seznam.begin(), seznam.end(), [&razeni](const QString &a, const QString &b) {
        const int poradi = razeni.compare(a, b);
        return poradi != 0 ? poradi < 0 : a < b;
    });
    return seznam;
}

namespace {
// A double-size copy is checked by its header only: its format and its size.
bool JeDvojity(const QString &cesta, const QSize &velikost)
{
    if (!QFileInfo(cesta).isFile())
        return false;
    QImageReader ctecka(cesta);
    ctecka.setDecideFormatFromContent(true);
    return ctecka.canRead() && ctecka.size() == velikost * 2;
}
} // namespace

std::variant<NactenyVzhled, ChybaVzhledu> NactiVzhled(const QString &vzhled, bool dvojite)
{
    const QString slozka = SlozkaVzhledu(vzhled);
    struct Obraz
    {
        QString soubor;
        QSize velikost;
        QPixmap *cil;
        QString *cilDvojity;
        QFuture<QImage> jednoduchy;
        QFuture<bool> dvojity;
        QString cestaDvojita;
    };
    NactenyVzhled vysledek;
    std::vector<Obraz> obrazy;
    for (int stadium = 0; stadium < PocetStadii; ++stadium)
        obrazy.push_back({SouborStadia(stadium), VelikostSceny, &vysledek.casti[stadium], &vysledek.castiDvojite[stadium]});
    obrazy.push_back({DolniCast, VelikostDolniCasti, &vysledek.dolniCast, &vysledek.dolniCastDvojita});
    obrazy.push_back({PozadiSkore, VelikostPozadiSkore, &vysledek.pozadiSkore, &vysledek.pozadiSkoreDvojite});

    // Everything is decoded side by side first, then handed out in the order the files are
    // reported in, so the first bad one is named.
    for (Obraz &obraz : obrazy) {
        const QString cesta = slozka.isEmpty() ? QString() : QDir(slozka).filePath(obraz.soubor);
        obraz.jednoduchy = QtConcurrent::run([cesta, vidno = obraz.velikost] {
            return cesta.isEmpty() ? QImage() : platform::NactiObraz(cesta, vidno);
        });
        const QString cestaDvojita = slozka.isEmpty() ? QString() : QDir(slozka).filePath(DvojityNazev(obraz.soubor));
        if (dvojite && QFileInfo::exists(cestaDvojita)) {
            obraz.cestaDvojita = cestaDvojita;
            obraz.dvojity = QtConcurrent::run(JeDvojity, cestaDvojita, obraz.velikost);
        }
    }
    for (Obraz &obraz : obrazy) {
        const QImage obrazek = obraz.jednoduchy.result();
        if (obrazek.isNull())
            return ChybaVzhledu{vzhled, obraz.soubor};
        *obraz.cil = QPixmap::fromImage(obrazek);
    }
    for (Obraz &obraz : obrazy) {
        if (obraz.cestaDvojita.isEmpty())
            continue;
        if (!obraz.dvojity.result())
            return ChybaVzhledu{vzhled, DvojityNazev(obraz.soubor)};
        *obraz.cilDvojity = obraz.cestaDvojita;
    }

    const std::array<std::pair<QColor *, int>, 3> barvy{
        {{&vysledek.barvaCasti, BarvaCasti}, {&vysledek.barvaTajenky, BarvaTajenky}, {&vysledek.barvaSkore, BarvaSkore}}};
    for (const auto &[barva, radek] : barvy) {
        const auto nactena = NactiBarvu(vzhled, radek);
        if (const auto *chyba = std::get_if<ChybaVzhledu>(&nactena))
            return *chyba;
        *barva = std::get<QColor>(nactena);
    }
    return vysledek;
}

QPixmap NactiDvojity(const QString &cesta, const QSize &velikost)
{
    if (cesta.isEmpty())
        return {};
    return QPixmap::fromImage(platform::NactiObraz(cesta, velikost * 2));
}

std::variant<QColor, ChybaVzhledu> NactiBarvu(const QString &vzhled, int n)
{
    const QString slozka = SlozkaVzhledu(vzhled);
    std::optional<quint32> barva;
    if (!slozka.isEmpty()) {
        const auto obsah = platform::PrectiSoubor(QDir(slozka).filePath(SouborBarev), NejvetsiSouborBarev);
        if (const auto *bajty = std::get_if<QByteArray>(&obsah))
            barva = BarvaZObsahu(*bajty, n);
    }
    if (!barva)
        return ChybaVzhledu{vzhled, SouborBarev};
    return BarvaZHodnoty(*barva);
}

QColor BarvaZHodnoty(quint32 hodnota)
{
    return QColor(int(hodnota & 0xff), int((hodnota >> 8) & 0xff), int((hodnota >> 16) & 0xff));
}

} // namespace appearance
