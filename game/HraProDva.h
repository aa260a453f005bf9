#pragma once

#include "game/Hra.h"

#include <QString>

// A round for two: one player types a word, the other guesses it with the usual rules and
// scoring. The round ends with its word, solved or lost, and says who won.
namespace game {

// The message at the round's end: the one who guessed wins with the word solved, the one who
// typed it when the tenth miss ends the round; the word and the guesser's score follow.
QString ZpravaHryProDva(const Hra &hra);

} // namespace game
