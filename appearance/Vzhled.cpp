/*
 * Finds an appearance's folder, lists the appearances on offer and reads one colour from
 * Colors.dat. SlozkaVzhledu returns nothing for a name that JeNazevVzhledu rejects, so NactiBarvu
 * never builds a path from such a name. NactiBarvu turns every failure (a rejected name, a file
 * PrectiSoubor does not return, or content that BarvaZObsahu gives no value for) into the same
 * ChybaVzhledu naming Colors.dat.
 */
#include "appearance/Vzhled.h"

#include "appearance/Barvy.h"
#include "appearance/NazevVzhledu.h"
#include "platform/Slozky.h"
#include "platform/Soubory.h"
#include "platform/Texty.h"

#include <QCollator>
#include <QDir>
#include <QFileInfo>
#include <QLocale>
#include <QSet>
#include <algorithm>

namespace appearance {

namespace {
const QString Appearances = QStringLiteral("Appearances");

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
    // The name comes from the settings file, where anything can be typed: quoted within the
    // bound of a message box like any other text from outside.
    return platform::ZpravaNelzeNacist(platform::Citace(vzhled), soubor);
}

QString SlozkaVzhledu(const QString &vzhled)
{
    if (!JeNazevVzhledu(vzhled))
        return {};
    const QString podcesta = Appearances + QLatin1Char('/') + vzhled;
    const QString hracova = platform::HracuvSoubor(podcesta);
    // The player's folder is used only when it is a directory. Otherwise the shipped path is
    // returned without checking that it exists, so a missing appearance shows up only when its
    // files fail to open.
    return QFileInfo(hracova).isDir() ? hracova : platform::DodanySoubor(podcesta);
}

std::optional<QStringList> SeznamVzhledu()
{
    const QDir dodane(platform::DodanySoubor(Appearances));
    const QDir hracovy(platform::HracuvSoubor(Appearances));
    // Only when both folders are missing; an existing but empty folder gives an empty list.
    if (!dodane.exists() && !hracovy.exists())
        return std::nullopt;
    // A set, so a name present in both folders is offered once.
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
        // Names the collator holds equal are ordered by plain comparison, which keeps the order
        // strict and the same on every run.
        return poradi != 0 ? poradi < 0 : a < b;
    });
    return seznam;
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
    // The low byte is red, the next green, the third blue, and the top byte is ignored: 0x00FF8000
    // gives red 0, green 0x80, blue 0xFF.
    return QColor(int(hodnota & 0xff), int((hodnota >> 8) & 0xff), int((hodnota >> 16) & 0xff));
}

} // namespace appearance
