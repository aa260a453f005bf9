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

} // namespace platform
