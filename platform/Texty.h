#pragma once

#include <QString>

// Pieces of the game's messages that several messages share.
namespace platform {

// A name inside a message stands in straight double quotation marks.
inline QString VUvozovkach(const QString &text)
{
    return QLatin1Char('"') + text + QLatin1Char('"');
}

// A statement and its explanation are parted by two carriage returns: an empty line.
inline const QString DvaCr = QStringLiteral("\r\r");

// The message for a file of a folder that cannot be loaded: the splash picture, a file of an
// appearance, the high-score table.
inline QString ZpravaNelzeNacist(const QString &slozka, const QString &soubor)
{
    return QStringLiteral("Ve složce ") + VUvozovkach(slozka) + QStringLiteral(" nelze načíst soubor ")
           + VUvozovkach(soubor) + QLatin1Char('.') + DvaCr + QStringLiteral("Zřejmě neexistuje, nebo je poškozen.");
}

// A number as the game writes it for the player: digits in groups of three parted by a
// no-break space, "32 767".
QString CeskeCislo(qsizetype cislo);

// The Czech form of a noun after a count: 1 znak, 2 až 4 znaky, 0 or 5 and more znaků.
QString TvarPoctu(qsizetype pocet, const QString &jeden, const QString &dva, const QString &pet);

// A text quoted in a message box, whole while it fits `radkuOkna` lines of a box on the
// smallest screen (640 × 480), each line holding ZnakuNaRadekCitace characters before it
// wraps; a longer one (such as a whole file without line ends) is cut to its start and "…".
// Lone CR and LF show as line breaks. Only the part shown is looked at, so a text of many
// megabytes costs no more than a short one.
inline constexpr int NejviceRadkuCitace = 10;
inline constexpr int ZnakuNaRadekCitace = 60;
QString Citace(const QString &text, int radkuOkna = NejviceRadkuCitace);

} // namespace platform
