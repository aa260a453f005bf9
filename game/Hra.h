#pragma once

#include "game/Klavesnice.h"

#include <QString>
#include <bitset>

namespace game {

// The state of one game: the word being guessed, its masked display, the letters guessed on
// it, the score, the misses and the hint. A guess is answered with what it did; the window
// shows the state and never keeps any of it.
class Hra
{
public:
    static constexpr int PocetPismen = 26;

    enum class Stav {
        VeHre,    // the word is being guessed
        Vyreseno, // the word is solved; the next one has not been drawn yet
        Prohra,   // the tenth miss on one word: the game is over
    };

    enum class Vysledek {
        Nic,      // no guess: the letter was guessed already, or no word is in play
        Zasah,    // letters uncovered
        Chyba,    // a miss that the game survives
        Vyreseno, // the guess completed the word (its bonus is in the score)
        Prohra,   // the tenth miss: the game is over, the score stays as before it
    };

    // A new game: score 0, and no word in play until the first is drawn.
    void NovaHra();
    // The next word of the same game: no misses, no letter guessed, no hint shown.
    void NovaTajenka(const QString &tajenka);

    // The guess of the letter with button index 0 (A) to 25 (Z).
    Vysledek Hadej(int index);

    void PrictiBody(qint16 body);
    void OdectiBody(qint16 body);

    // Keyboard: a key-down and a real key-up of the keyboard sink. True when the hint's
    // colours changed.
    bool KlavesaDolu(int klavesa, bool ctrl);
    bool KlavesaNahoru(int klavesa, bool ctrl);
    // The letter a typed character guesses, or -1: only a Czech letter typed without Ctrl.
    int PismenoZnaku(QChar znak) const;

    const QString &Tajenka() const { return m_tajenka; }
    const QString &Zobrazeni() const { return m_zobrazeni; }
    qint16 Skore() const { return m_skore; }
    qint16 Chyby() const { return m_chyby; }
    // The stage picture and the miss counter: the game-over question still shows stage 9.
    int Stadium() const;
    Stav StavHry() const { return m_stav; }
    bool JeHadano(int index) const { return m_hadano.test(index); }
    bool JeCervene(int index) const { return m_cervena.test(index); }

    // The miss counter, for example "3 / 9", and the score line "Skóre: 120".
    QString TextChyb() const;
    QString TextSkore() const;
    // The messages at the end of a word: solved (with the points it earned) and lost.
    QString ZpravaVyreseni() const;
    QString ZpravaProhry() const;

private:
    QString m_tajenka;
    QString m_zobrazeni;
    qint16 m_skore = 0;
    qint16 m_chyby = 0;
    qint16 m_bonus = 0;
    Stav m_stav = Stav::Vyreseno;
    std::bitset<PocetPismen> m_hadano;
    std::bitset<PocetPismen> m_cervena;
    Klavesnice m_klavesnice;
};

} // namespace game
