#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QStringView>
#include <optional>

// The rules of a line of Tajenky.txt, in one place for the game's loader, the word list
// window and the command-line checker: how the file falls into lines, which lines are words,
// and what a word must be.
namespace words {

// A 16-bit line number counts at most this many lines.
inline constexpr int NejviceRadku = 32767;
// A word has at most this many characters, spaces included ...
inline constexpr int NejdelsiTajenka = 40;
// ... and at least this many without its spaces.
inline constexpr int NejkratsiTajenka = 3;

// The rules of a word line in the order they are checked: a faulty line is reported with the
// first rule of this list it breaks.
enum class Pravidlo {
    Znaky,         // only the Czech capitals and the space, once upper-cased
    Jedinecnost,   // no other line equal to it once both are upper-cased
    JednaMezera,   // no two spaces in a row
    NejvyseZnaku,  // at most NejdelsiTajenka characters
    AlesponPismen, // at least NejkratsiTajenka characters that are not spaces
};

// The file's lines: Windows-1250 text split at CR LF only, so that a lone CR or LF stays
// inside its line.
QStringList RadkySouboru(const QByteArray &obsah);

// How many lines the bytes hold, counted without decoding them, and no further than one past
// `nejvice`.
qsizetype PocetRadkuSouboru(const QByteArray &obsah, qsizetype nejvice);

// A line without its leading spaces (the space only: a tab stays).
QStringView BezUvodnichMezer(QStringView radek);

// A comment: a line whose first character is "!".
bool JePoznamka(QStringView radek);

// A word line: not empty and not a comment, once its leading spaces are gone.
bool JeTajenka(QStringView radek);

// One of the 42 characters a word may hold once upper-cased: the space and the Czech capitals.
bool JePovolenyZnak(char32_t kod);

// What the rules need to know of an upper-cased word, found in one pass over it.
struct RozborTajenky
{
    bool povoleneZnaky = true;
    bool dvojitaMezera = false;
    qsizetype znaku = 0;
    qsizetype pismen = 0; // characters that are not spaces

    // The first rule the word breaks, or nothing; maShodu tells whether an equal line exists,
    // which only the caller can know.
    std::optional<Pravidlo> PrvniPorusene(bool maShodu) const;
};

RozborTajenky RozeberTajenku(QStringView velka);

} // namespace words
