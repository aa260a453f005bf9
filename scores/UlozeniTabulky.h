#pragma once

#include <QByteArray>
#include <QString>
#include <optional>

namespace scores {

// Where the high-score table is read from and written to: the player's copy where it
// exists, otherwise the shipped one; it is always written to the player's folder.
QString CestaCteniTabulky();
QString CestaZapisuTabulky();

// Replaces the table file atomically: a kill or a full disk leaves the old table or the new
// one, never a torn file. Leftovers of a write that was killed are removed first. Nothing
// when it worked, otherwise why it did not, in a sentence for the player.
std::optional<QString> ZapisTabulku(const QString &cesta, const QByteArray &obsah);

} // namespace scores
