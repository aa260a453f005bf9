#pragma once

#include <QByteArray>
#include <QString>
#include <optional>

// The six label colours of an appearance, one "red,green,blue" line each in Colors.dat.
namespace mdlHlavni {

// The colour value red + 256 * green + 65536 * blue of one line; nothing when the line has
// fewer than three numeric fields. Fields after the third are ignored; a component above
// 255 counts as 255, a negative one as 0.
std::optional<quint32> TextNaBarvu(const QString &radek);

// Line n (from 0) of the colour file's bytes, lines separated by CR LF only.
std::optional<quint32> BarvaZObsahu(const QByteArray &obsah, int n);

} // namespace mdlHlavni

// Indexes of the lines of Colors.dat.
namespace Barva {
inline constexpr int Cast = 0;
inline constexpr int Tajenka = 1;
inline constexpr int Skore = 2;
inline constexpr int SkorePoradi = 3;
inline constexpr int SkoreJmeno = 4;
inline constexpr int SkoreBody = 5;
} // namespace Barva
