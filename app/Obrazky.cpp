#include "Obrazky.h"

#include <QFileInfo>
#include <QImageReader>

QImage NactiObraz(const QString &cesta)
{
    // A link to a device or a folder is no picture; reading one could wait for ever.
    if (!QFileInfo(cesta).isFile())
        return {};
    QImageReader ctecka(cesta);
    ctecka.setDecideFormatFromContent(true);
    return ctecka.read();
}

std::optional<QPixmap> NactiObrazek(const QString &cesta)
{
    const QImage obrazek = NactiObraz(cesta);
    if (obrazek.isNull())
        return std::nullopt;
    return QPixmap::fromImage(obrazek);
}
