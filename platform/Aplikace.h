#pragma once

#include "Verze.h"

#include <QString>

// The game's identity: the caption shows the title with the major and minor version, the
// About box the full version; the settings and the high-score header use the title. The
// version is the project's, from the generated Verze.h.
namespace platform {

inline const QString Titul = QStringLiteral("Kolovrat");
inline constexpr int HlavniVerze = KOLOVRAT_VERZE_HLAVNI;
inline constexpr int VedlejsiVerze = KOLOVRAT_VERZE_VEDLEJSI;
inline constexpr int Revize = KOLOVRAT_VERZE_REVIZE;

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
