#pragma once

#include "game/Obtiznost.h"

#include <QString>
#include <QStringList>
#include <optional>

// The player's choice of what to guess as the settings keep it: the themes by name, the
// difficulty, and whether the word's theme shows as a clue. Absent keys are the defaults:
// every theme, any difficulty, no clue.
namespace app {

inline const QString KlicTemata = QStringLiteral("Temata");
inline const QString KlicObtiznost = QStringLiteral("Obtiznost");
inline const QString KlicUkazovatTema = QStringLiteral("UkazovatTema");

// The themes chosen, each name ended by "|" ("Zvířata|Jídlo a pití|"); a "|" or "\" inside a
// name is written after a "\". Words under no heading have the empty name, so that theme alone
// is a lone "|". No theme at all is the empty text: every theme.
QString ZapisTemata(const QStringList &temata);
// Reads what ZapisTemata wrote, and a list typed by hand without the last "|".
QStringList RozeberTemata(const QString &text);

// "Lehka", "Stredni", "Tezka" (read in any case, and as the menu names them, "Lehká"...);
// any other text is any difficulty.
QString ZapisObtiznost(std::optional<game::Obtiznost> obtiznost);
std::optional<game::Obtiznost> RozeberObtiznost(const QString &text);

// "true" or "false", as QSettings writes them; "1" reads as true as well.
QString ZapisAnoNe(bool ano);
bool RozeberAnoNe(const QString &text);

} // namespace app
