#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

// How hard a word is to guess. Not its length: a short word of rare letters is the hard one.
// The measure plays the word as a player who sees the first and last letter and guesses the
// letters of the folded alphabet from the most frequent in Czech to the least, and counts the
// misses before the word is solved. A list is split into three equal parts by that count.
namespace game {

enum class Obtiznost { Lehka, Stredni, Tezka };

// The folded letters A to Z from the most frequent in Czech text to the least (accented
// letters counted with their base letter).
inline const QString PoradiCetnosti = QStringLiteral("EOAINSTRVULKDPMZYCJBHFGXWQ");

// The misses of that player on the word (upper- or lower-case, accents allowed).
int ChybyHrace(const QString &tajenka);

// The number of different letters (folded) inside the word, between its first and last.
int RuznychPismenUvnitr(const QString &tajenka);

// The third each word of the list falls in: ordered by the misses, ties by the number of
// different letters inside, then by the order of the list; the first third of that order is
// easy, the last hard. A list of fewer than three words puts its words from easy up.
QList<Obtiznost> RozdelNaTretiny(const QStringList &tajenky);

// The name of a difficulty for the player: "Lehká", "Střední", "Těžká".
QString NazevObtiznosti(Obtiznost obtiznost);

} // namespace game
