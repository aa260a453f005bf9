#pragma once

#include <QByteArray>
#include <QString>
#include <optional>

namespace words {

// Replaces the file atomically, creating its folder when needed: a kill or a full disk
// leaves the old file or the new one, never a torn one. Nothing when it worked, otherwise
// why not, in a sentence for the player that names the file or folder in quotation marks.
std::optional<QString> ZapisAtomicky(const QString &cesta, const QByteArray &obsah);

// Removes the file if it is there. Nothing when it is gone, otherwise why it is not.
std::optional<QString> OdstranSoubor(const QString &cesta);

} // namespace words
