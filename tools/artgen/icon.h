// The application icon: the spinning wheel in front of a small gallows.
#pragma once

#include <QByteArray>
#include <QImage>
#include <QList>
#include <QString>

namespace icon {

// The theme name of the icon, also the application id.
inline const QString Name = QStringLiteral("io.github.kolovrat.Kolovrat");

// The sizes written into the hicolor theme.
inline const QList<int> Sizes{16, 24, 32, 48, 64, 128, 256};

// The sizes up to this one have a layout of their own, drawn on whole pixels;
// only 16, 24 and 32 are laid out.
inline constexpr int LargestSmallSize = 32;

// A square, transparent picture of the given edge length in pixels. From 48
// pixels up the full picture is painted, with bolder lines the smaller it
// gets; below that a simpler one whose straight parts sit on whole pixels,
// so that panels and menus show it crisp rather than as a blur.
QImage paint(int size);

// The full picture as a scalable drawing for the hicolor theme's "scalable" folder: the
// same shapes as the largest PNG, on the 256-unit grid.
QByteArray svg();

} // namespace icon
