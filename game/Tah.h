#pragma once

#include <QString>

namespace game {

// What one guessed letter does to the current word.
struct VysledekTahu
{
    QString zobrazeni;      // the masked display after the guess
    int odkryto = 0;        // interior positions uncovered by this guess
    bool dokonceno = false; // the guess uncovered the last hidden letter
    qint16 body = 0;        // points earned for uncovered letters (the completing one earns none)

    bool zasah() const { return odkryto > 0; }
};

// The masked display of a word: first and last character shown, the interior as "_" (spaces
// stay spaces), every character followed by a separating space, 2L - 1 characters in all.
QString MaskovanaTajenka(const QString &tajenka);

// Evaluates the guess of a base letter (A to Z) against the upper-cased word and its current
// display. Only interior positions are examined; the end letters are shown from the start.
// The scan stops at the occurrence that completes the word.
VysledekTahu VyhodnotTah(const QString &tajenka, const QString &zobrazeni, QChar pismeno);

// True when no interior letter of the display is still hidden.
bool JeDokonceno(const QString &tajenka, const QString &zobrazeni);

} // namespace game
