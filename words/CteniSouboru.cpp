/*
 * Returns the whole file, or nullopt when the path is not an ordinary file, exceeds the limit,
 * cannot be opened or fails to read.
 */
#include "words/CteniSouboru.h"

#include <QFile>
#include <QFileInfo>

namespace words {

std::optional<QByteArray> PrectiSoubor(const QString &cesta, qint64 nejvice)
{
    const QFileInfo info(cesta);
    if (!info.isFile() || info.size() > nejvice)
        return std::nullopt;
    QFile soubor(cesta);
    if (!soubor.open(QIODevice::ReadOnly))
        return std::nullopt;
    // Asking for one byte past the limit catches a file that grew after the size check.
    QByteArray obsah = soubor.read(nejvice + 1);
    if (soubor.error() != QFileDevice::NoError || obsah.size() > nejvice)
        return std::nullopt;
    return obsah;
}

} // namespace words
