#pragma once

#include <QImage>
#include <QSize>
#include <QString>

// Loads a picture whatever its file name says: the format is recognised from the content
// (BMP, ICO, CUR, GIF, JPEG, PNG and the other formats Qt reads). A null image for a missing
// file, a text file or a broken picture. The game shows pictures unscaled from their top-left
// corner and clipped to their box, so only the part within `vidno` is kept (all of it when
// `vidno` is empty). May run off the user-interface thread.
namespace platform {

QImage NactiObraz(const QString &cesta, const QSize &vidno = {});

} // namespace platform
