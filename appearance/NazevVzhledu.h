#pragma once

#include <QString>

namespace platform {
class SouborNastaveni;
}

// The name of an appearance: the folder it lives in under Data/Appearances, kept in the
// settings under "Vzhled".
namespace appearance {

inline const QString KlicVzhled = QStringLiteral("Vzhled");
inline const QString VychoziVzhled = QStringLiteral("Standard");

// The stored appearance name, "Standard" when absent or empty.
QString UlozenyVzhled(const platform::SouborNastaveni &nastaveni);

// An appearance name is one folder name under Data/Appearances; anything that could lead
// elsewhere (a path separator, "." or "..") names no appearance.
bool JeNazevVzhledu(const QString &nazev);

} // namespace appearance
