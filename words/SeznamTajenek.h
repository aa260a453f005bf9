#pragma once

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
        ZadnaTajenka,    // only empty and comment lines
        PrilisMnohoRadku, // more lines than a 16-bit line number can count
        PrilisVelky,      // a file far larger than any word list
        NepovoleneZnaky,
        ShodnaSlova,
        DvojitaMezera,
        PrilisDlouhe,
        PrilisKratke,
    };

    Druh druh = Druh::ZadnaTajenka;
    int radek = 0;       // line number from 1, when the fault is in a line
    QString text;        // that line as written, leading spaces removed
    int druhyRadek = 0;  // for duplicates: the later equal line
    QString druhyText;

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

inline constexpr int NejviceRadku = 32767;
// Far more than 32767 lines of words can fill; a larger file is refused unread.
inline constexpr qint64 NejvetsiSoubor = 16 * 1024 * 1024;
inline constexpr int NejdelsiTajenka = 40;
inline constexpr int NejkratsiTajenka = 3;

// The longest quotation of a line in a message, in characters and in line breaks.
inline constexpr int NejdelsiCitace = 200;
inline constexpr int NejviceRadkuCitace = 3;

// Splits, validates and returns the words of the file's bytes, or the first fault: the
// earliest faulty word line with the first check it fails.
VysledekSeznamu NactiSeznam(const QByteArray &obsah);

// Reads the file and validates it: what cannot be read at all counts as missing, a file
// far larger than any word list as too large.
VysledekSeznamu NactiSouborSeznamu(const QString &cesta);

} // namespace words
