#pragma once

#include "app/VelikostOkna.h"

class QMainWindow;

namespace platform {
class SouborNastaveni;
}

namespace app {

// The main window's size and place on the screen: the size chosen in the menu and the factor
// it gives on the window's screen, the stored position, centring, and keeping a grown window
// on its screen. It lays the window's design out at the factor (the panels, the controls on
// them, the menus); what the window shows at that size is the window's own business.
class RozmeryOkna
{
public:
    // okno's central widget holds the design of the client area `klient`.
    RozmeryOkna(QMainWindow *okno, QSize klient);

    // Once the menus exist: measures the menu bar at the design size and settles the window's
    // fixed size, which placing the window needs before it is shown.
    void ZmerNavrh();

    // Reads the size and the position and applies them: the window is laid out at its factor
    // and moved to the stored position, or centred when there is none or it would hide the
    // window on every screen. A malformed position leaves the window where it is. True when
    // the factor is not the design's.
    bool Nacti(const platform::SouborNastaveni &nastaveni);
    // Writes the position, unless the window is minimised, and the size.
    void Uloz(platform::SouborNastaveni &nastaveni) const;

    // Once the window is shown its frame is known: the largest size that fits may be a
    // little smaller with it, and the centre moves. True when the factor changed.
    bool PoZobrazeni();

    // A size chosen in the menu: applied at once, and a grown window kept on its screen.
    // True when the factor changed.
    bool NastavVolbu(int volba);

    int Volba() const { return m_volba; }
    qreal Meritko() const { return m_meritko; }
    // Pictures drawn at 1.5 screen pixels or more per picture pixel come from their
    // double-size copies.
    bool ChceDvojite() const;

private:
    qreal UrciMeritko() const;
    bool Uplatni();
    void UdrzNaObrazovce();
    void Vycentruj();

    QMainWindow *m_okno;
    NavrhOkna m_navrh;
    int m_volba = 100;
    qreal m_meritko = 1.0;
    bool m_vycentrovat = false; // no stored position: centre once the frame is known
};

} // namespace app
