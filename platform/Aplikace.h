#pragma once

#include <QString>

// The game's identity: the caption shows the title with the major and minor version, the
// About box the full version; the settings and the high-score header use the title.
namespace platform {

inline const QString Titul = QStringLiteral("Kolovrat");
inline constexpr int HlavniVerze = 1;
inline constexpr int VedlejsiVerze = 1;
inline constexpr int Revize = 0;

inline QString Zahlavi()
{
    return Titul + QLatin1Char(' ') + QString::number(HlavniVerze) + QLatin1Char('.') + QString::number(VedlejsiVerze);
}

inline QString PlnaVerze()
{
    return QString::number(HlavniVerze) + QLatin1Char('.') + QString::number(VedlejsiVerze) + QLatin1Char('.')
           + QString::number(Revize);
}

} // namespace platform
