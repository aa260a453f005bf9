#pragma once

#include <QList>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>
#include <optional>

// The main window's size and position as the settings keep them, and the rules that fit them
// to the screen. The size is a factor on every length of the window's design; the desktop's
// own scale factor multiplies with it, and both work in the desktop's logical pixels here.
namespace app {

inline const QString KlicPozice = QStringLiteral("Pozice");
inline const QString KlicVelikost = QStringLiteral("Velikost");

// The choices in percent; 0 is "the largest that fits".
inline constexpr int Nejvetsi = 0;
inline const QList<int> VolbyVelikosti{100, 125, 150, 200, 250, 300, Nejvetsi};

// The caption of a choice in the menu, such as "150 %".
QString PopisVelikosti(int volba);

// The stored choice; nothing when the text is no choice (then 100 % applies).
std::optional<int> RozeberVelikost(const QString &text);
QString ZapisVelikost(int volba);

// The window at 100 %: its client area and the menu bar above it.
struct NavrhOkna
{
    QSize klient{474, 375};
    int nabidka = 0; // the menu bar's height at 100 %
    QSize ramecek{0, 0}; // what the window manager's frame adds, which does not scale
};

// The largest factor at which the whole window fits the free area of the screen, in steps
// of 1/100; never below 1, which is the design.
double NejvetsiMeritko(const NavrhOkna &okno, const QSize &volnaPlocha);

// The factor of a choice on that screen: the choice itself while it fits, else the largest
// that fits, so the window always stays on the screen.
double Meritko(int volba, const NavrhOkna &okno, const QSize &volnaPlocha);

// The position of "left,top" (further fields ignored); nothing when it has fewer than two
// fields or either of them is not a number. An empty text also gives nothing.
std::optional<QPoint> RozeberPozici(const QString &text);

QString ZapisPozici(QPoint pozice);

// A stored position is used only when the window placed there shows a usable part (50 × 50
// pixels, or the whole of a smaller window) on one of the screens and its coordinates fit the
// windowing system's 16-bit ones.
bool JePoziceNaObrazovce(const QRect &okno, const QList<QRect> &obrazovky);

} // namespace app
