#pragma once

#include "game/Hra.h"

#include <QString>

// What a player who cannot see the window hears of the game: the texts a screen reader speaks
// after a guess, when a word starts and when the state is asked for. The word is spelled
// letter by letter with commas between, which a speech synthesiser reads as letters with a
// pause after each; a hidden letter and the gap between the words of a phrase are words too,
// never the symbols the window draws.
namespace game {

// The word as it stands now, from its masked display: "S, A, prázdné, prázdné, N, mezera,
// V, prázdné, A".
QString TajenkaNahlas(const QString &zobrazeni);

// What the scene shows at stage 0 to 9, a sentence in words that fit every appearance.
QString PopisStadia(int stadium);

// The result of the guess of the letter with button index 0 (A) to 25 (Z): "Písmeno E,
// zásah. S, E, prázdné, E, O. Chyby 2 z 9."
QString HlaseniTahu(const Hra &hra, int index, Hra::Vysledek vysledek);

// A word that has just started: "Nová tajenka. K, prázdné, …, T." A clue (the word's theme,
// a friend's hint) comes before the word.
QString HlaseniTajenky(const Hra &hra, const QString &napoveda = {});

// The state at any moment: "Skóre 120. Chyby 3 z 9. Tajenka, S, A, …. Sloup nese trám."
QString HlaseniStavu(const Hra &hra, const QString &napoveda = {});

} // namespace game
