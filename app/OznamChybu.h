#pragma once

#include <QString>

namespace app {

// Shows a fatal message (title "Chyba", critical icon, OK) and ends the program at once,
// without closing any window or saving anything. Only the game's top-level handlers call
// it; the libraries below return their faults.
[[noreturn]] void OznamChybu(const QString &zprava);

} // namespace app
