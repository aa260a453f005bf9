// The application icon: the spinning wheel in front of a small gallows.
#pragma once

#include <QImage>
#include <QList>
#include <QString>

namespace icon {

// The theme name of the icon, also the application id.
inline const QString Name = QStringLiteral("io.github.kolovrat.Kolovrat");

// The sizes written into the hicolor theme.
inline const QList<int> Sizes{48, 64, 128, 256};

// A square, transparent picture of the given edge length in pixels. Small
// sizes are painted with fewer, bolder details rather than scaled down, so
// the wheel and the figure still read at 48 pixels.
QImage paint(int size);

} // namespace icon
