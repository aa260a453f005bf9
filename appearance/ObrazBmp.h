#pragma once

#include <QImage>
#include <QSize>
#include <QString>
#include <optional>

namespace appearance {

// An uncompressed 24-bit Windows bitmap that fits within `vidno`, read straight into an
// RGB32 image: the same pixels Qt's reader gives, at a small part of its cost, which matters
// because a whole appearance of such pictures is decoded at every start. Nothing for any
// other file (another format or depth, a compressed or oversized bitmap, one shorter than its
// header says): the caller then reads it the usual way, so what is accepted stays Qt's
// decision. The picture goes into the memory of `zasoba` where that is a picture of the same
// size held nowhere else: a new page of memory costs more than reading a bitmap into it.
// May run off the user-interface thread.
std::optional<QImage> NactiBmp(const QString &cesta, const QSize &vidno, QImage zasoba = {});

} // namespace appearance
