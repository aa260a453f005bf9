/*
 * Turns the lines of an appearance's colour file into packed colour values, with red in the low
 * byte and blue in the third byte.
 */
#include "appearance/Barvy.h"

#include "platform/Soubory.h"

#include <QStringList>
#include <algorithm>

namespace appearance {

std::optional<quint32> TextNaBarvu(const QString &radek)
{
    const QStringList pole = radek.split(QLatin1Char(','));
    if (pole.size() < 3)
        return std::nullopt;
    quint32 barva = 0;
    for (int i = 0; i < 3; ++i) {
        bool ok = false;
        // A field outside the range of short, such as "40000", fails here and rejects the whole
        // line instead of being clamped.
        const short slozka = pole.at(i).trimmed().toShort(&ok);
        if (!ok)
            return std::nullopt;
        // For example, "10,20,30" gives 10 + 20·256 + 30·65536 = 0x1E140A.
        barva |= quint32(std::clamp<int>(slozka, 0, 255)) << (8 * i);
    }
    return barva;
}

std::optional<quint32> BarvaZObsahu(const QByteArray &obsah, int n)
{
    // A file using bare LF splits into one line, so only n = 0 exists.
    const QStringList radky = platform::TextZWindows1250(obsah).split(QStringLiteral("\r\n"));
    if (n < 0 || n >= radky.size())
        return std::nullopt;
    return TextNaBarvu(radky.at(n));
}

} // namespace appearance
