#pragma once

#include "words/PravidlaTajenky.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <variant>

namespace words {

// The word list Tajenky.txt: one word or phrase per CR LF line, comments start with "!".

struct ChybaSeznamu
{
    enum class Druh {
        ChybiSoubor,      // missing, or nothing the game can read
        ZadnaTajenka,     // only empty and comment lines
        PrilisMnohoRadku, // more lines than a 16-bit line number can count
        PrilisVelky,      // a file far larger than any word list
        ChybnaTajenka,    // a word line breaks `pravidlo`
    };

    Druh druh = Druh::ZadnaTajenka;
    Pravidlo pravidlo = Pravidlo::Znaky;
    int radek = 0;       // line number from 1, when the fault is in a line
    QString text;        // that line as written, leading spaces removed
    int druhyRadek = 0;  // for duplicates: the later equal line
    QString druhyText;
    // The file's full path when it is not the game's own Data/Tajenky.txt; the message then
    // names it, so that a player with lists in two places knows which one to mend.
    QString soubor;

    // The message for the error box. A quoted line too long for a message box (a file with
    // the wrong line ends is one huge line) is shortened to its start and "…".
    QString Zprava() const;
};

struct SeznamTajenek
{
    QStringList Radky;   // every line, leading spaces removed
    QStringList Tajenky; // the word lines in file order, as written
};

using VysledekSeznamu = std::variant<SeznamTajenek, ChybaSeznamu>;

// Far more than 32767 lines of words can fill; a larger file is refused unread.
inline constexpr qint64 NejvetsiSoubor = 16 * 1024 * 1024;

// Splits, validates and returns the words of the file's bytes, or the first fault: the
// earliest faulty word line with the first rule it breaks.
VysledekSeznamu NactiSeznam(const QByteArray &obsah);

// Reads the file and validates it: what cannot be read at all counts as missing, a file
// far larger than any word list as too large. A file other than one named Tajenky.txt in a
// folder named Data is named in its messages by its full path.
VysledekSeznamu NactiSouborSeznamu(const QString &cesta);

} // namespace words
