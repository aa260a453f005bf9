#pragma once

#include <QString>
#include <functional>

// Every modal message box of the program goes through here, so that tests can answer them.
namespace platform {

enum class Ikona { Informace, Varovani, Kriticka };
enum class Tlacitka { OK, AnoNe };
enum class Odpoved { OK, Ano, Ne };

struct Zprava
{
    QString text; // as the game builds it, with its CR CR and CR LF
    QString titulek;
    Ikona ikona = Ikona::Informace;
    Tlacitka tlacitka = Tlacitka::OK;
    // Of Ano and Ne: the button Enter presses, the safe one where an answer loses something.
    Odpoved vychozi = Odpoved::Ano;
    // Whether Esc and the close box answer Ne; a question that must be answered ignores them.
    bool lzeZrusit = true;
};

// Shows the box modally and returns the button chosen.
Odpoved UkazZpravu(const Zprava &zprava);

// The boxes are drawn at the main window's size: the desktop's type times this factor.
void NastavMeritkoZprav(qreal meritko);

// Tests answer the boxes instead of the player; an empty function restores the real boxes.
using Odpovidac = std::function<Odpoved(const Zprava &)>;
void NastavOdpovidac(Odpovidac odpovidac);

// The text as the screen shows it: CR LF, a lone CR and a lone LF are each one line break.
QString TextNaObrazovce(const QString &text);

} // namespace platform
