#pragma once

#include <QByteArray>
#include <QString>
#include <optional>

namespace words {

// Reads a data file in one piece. Only an ordinary file no larger than the limit is read, so
// a damaged installation (a huge file, a link to a device or a pipe) ends with the file's
// message instead of exhausting memory or waiting for ever.
std::optional<QByteArray> PrectiSoubor(const QString &cesta, qint64 nejvice);

} // namespace words
