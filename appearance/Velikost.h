#pragma once

#include <QList>
#include <QSize>
#include <QString>
#include <optional>

// The size the main window is drawn at: a factor on every length of its design, kept in the
// settings beside the appearance and the position. The desktop's own scale factor multiplies
// with it; both work in the desktop's logical pixels here.
namespace appearance {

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

} // namespace appearance
