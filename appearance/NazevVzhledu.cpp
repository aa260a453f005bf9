/*
 * Reads the stored appearance name from the platform settings file, falling back to VychoziVzhled,
 * and checks that a name is a single folder name.
 */
#include "appearance/NazevVzhledu.h"

#include "platform/Nastaveni.h"

namespace appearance {

QString UlozenyVzhled(const platform::SouborNastaveni &nastaveni)
{
    // A missing or empty value both fall back to VychoziVzhled.
    const QString vzhled = nastaveni.Text(KlicVzhled);
    return vzhled.isEmpty() ? VychoziVzhled : vzhled;
}

bool JeNazevVzhledu(const QString &nazev)
{
    return !nazev.isEmpty() && nazev != QLatin1String(".") && nazev != QLatin1String("..")
           && !nazev.contains(QLatin1Char('/')) && !nazev.contains(QLatin1Char('\\'));
}

} // namespace appearance
