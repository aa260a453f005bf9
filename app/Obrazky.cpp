#include "Obrazky.h"

#include <QImageReader>

std::optional<QPixmap> NactiObrazek(const QString &cesta)
{
    QImageReader ctecka(cesta);
    ctecka.setDecideFormatFromContent(true);
    const QImage obrazek = ctecka.read();
    if (obrazek.isNull())
        return std::nullopt;
    return QPixmap::fromImage(obrazek);
}
