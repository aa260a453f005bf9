#include "Obrazky.h"

#include <QImageReader>

QImage NactiObraz(const QString &cesta)
{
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
