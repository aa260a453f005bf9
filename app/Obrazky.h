#pragma once

#include <QImage>
#include <QPixmap>
#include <QString>
#include <optional>

// Loads a picture whatever its file name says: the format is recognised from the content
// (BMP, ICO, CUR, GIF, JPEG, PNG and the other formats Qt reads). Nothing for a missing
// file, a text file or a broken picture.
std::optional<QPixmap> NactiObrazek(const QString &cesta);

// The same as an image, which may be decoded off the user-interface thread; null on failure.
QImage NactiObraz(const QString &cesta);
