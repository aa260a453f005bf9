#pragma once

#include <QPoint>
#include <QSettings>
#include <QString>
#include <optional>

// The two values kept per user between runs: the appearance and the window position.
namespace Nastaveni {

inline const QString Skupina = QStringLiteral("Nastavení");
inline const QString KlicVzhled = QStringLiteral("Vzhled");
inline const QString KlicPozice = QStringLiteral("Pozice");
inline const QString VychoziVzhled = QStringLiteral("Standard");

// Reads a value as text. A value typed by hand without quotes, such as Pozice=100,200, comes
// back from the settings file as a list; it reads the same as the quoted text.
QString CtiText(QSettings &nastaveni, const QString &klic);

// The stored appearance name, "Standard" when absent or empty.
QString CtiVzhled(QSettings &nastaveni);

// The position of "left,top" (further fields ignored); nothing when it has fewer than two
// fields or either of them is not a number. An empty text also gives nothing.
std::optional<QPoint> RozeberPozici(const QString &text);

QString ZapisPozici(QPoint pozice);

// An appearance name is one folder name under Data/Appearances; anything that could lead
// elsewhere (a path separator, "." or "..") names no appearance.
bool JeNazevVzhledu(const QString &nazev);

} // namespace Nastaveni
