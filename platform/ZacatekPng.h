#pragma once

#include <QImage>
#include <QSize>
#include <QString>
#include <optional>

namespace platform {

// The top-left corner of a PNG picture, decoded row by row and stopped once the rows that
// show are read, so that a huge picture costs what its visible part costs. Nothing when the
// file is no PNG, is interlaced (its first rows need the whole file) or cannot be read: the
// caller then decodes it the usual way.
std::optional<QImage> NactiZacatekPng(const QString &cesta, const QSize &vidno);

} // namespace platform
