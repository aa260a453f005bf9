#pragma once

#include <QByteArray>
#include <QString>
#include <optional>

namespace appearance {

// The six label colours of an appearance, one "red,green,blue" line each in Colors.dat.
enum RadekBarvy : int {
    BarvaCasti = 0,  // the miss counter
    BarvaTajenky,    // the masked word
    BarvaSkore,      // the score line
    BarvaPoradi,     // the high-score table: ranks,
    BarvaJmen,       // names
    BarvaBodu,       // and scores
};

// The colour value red + 256 * green + 65536 * blue of one line; nothing when the line has
// fewer than three numeric fields. Fields after the third are ignored; a component above
// 255 counts as 255, a negative one as 0.
std::optional<quint32> TextNaBarvu(const QString &radek);

// Line n (from 0) of the colour file's bytes, lines separated by CR LF only.
std::optional<quint32> BarvaZObsahu(const QByteArray &obsah, int n);

} // namespace appearance
