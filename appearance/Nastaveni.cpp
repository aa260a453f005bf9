/*
 * Reads and writes the per-user settings kept under the group "Nastavení": the appearance name,
 * with a fallback, and the window position as "x,y" text, and checks appearance names.
 */
#include "Nastaveni.h"

#include <QStringList>
#include <cmath>

namespace Nastaveni {

QString CtiText(QSettings &nastaveni, const QString &klic)
{
    // Keys are read from inside the group, for example "Nastavení/Pozice".
    const QVariant hodnota = nastaveni.value(Skupina + QLatin1Char('/') + klic);
    // Joining with commas turns the list ["100","200"] back into "100,200".
    if (hodnota.typeId() == QMetaType::QStringList)
        return hodnota.toStringList().join(QLatin1Char(','));
    return hodnota.toString();
}

QString CtiVzhled(QSettings &nastaveni)
{
    const QString vzhled = CtiText(nastaveni, KlicVzhled);
    return vzhled.isEmpty() ? VychoziVzhled : vzhled;
}

std::optional<QPoint> RozeberPozici(const QString &text)
{
    const QStringList pole = text.split(QLatin1Char(','));
    if (pole.size() < 2)
        return std::nullopt;
    bool okX = false;
    bool okY = false;
    const double x = pole.at(0).trimmed().toDouble(&okX);
    const double y = pole.at(1).trimmed().toDouble(&okY);
    // The 1e6 bound keeps std::lround and the int conversion in range; NaN or infinite values are
    // also rejected.
    if (!okX || !okY || !std::isfinite(x) || !std::isfinite(y) || std::abs(x) > 1e6 || std::abs(y) > 1e6)
        return std::nullopt;
    // Rounds to the nearest integer, so " 100.6 , 200.4" gives (101, 200).
    return QPoint(int(std::lround(x)), int(std::lround(y)));
}

QString ZapisPozici(QPoint pozice)
{
    // Writes integers only, so the result reads back unchanged through RozeberPozici.
    return QString::number(pozice.x()) + QLatin1Char(',') + QString::number(pozice.y());
}

bool JeNazevVzhledu(const QString &nazev)
{
    // "Standard" passes, while "../Jiny" and "a\\b" fail because they contain a separator.
    return !nazev.isEmpty() && nazev != QLatin1String(".") && nazev != QLatin1String("..")
           && !nazev.contains(QLatin1Char('/')) && !nazev.contains(QLatin1Char('\\'));
}

} // namespace Nastaveni
