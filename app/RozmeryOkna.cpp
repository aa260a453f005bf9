#include "app/RozmeryOkna.h"

#include "platform/Meritko.h"
#include "platform/Nastaveni.h"
#include "platform/PictureBox.h"

#include <QApplication>
#include <QLayout>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QScreen>
#include <algorithm>

namespace app {

namespace {
// From here on a picture pixel covers enough screen pixels for the double-size copy to show.
constexpr qreal DvojiteOd = 1.5;
} // namespace

RozmeryOkna::RozmeryOkna(QMainWindow *okno, QSize klient)
    : m_okno(okno)
{
    m_navrh.klient = klient;
}

void RozmeryOkna::ZmerNavrh()
{
    m_navrh.nabidka = m_okno->menuBar()->sizeHint().height();
    m_okno->layout()->activate();
}

bool RozmeryOkna::Nacti(const platform::SouborNastaveni &nastaveni)
{
    // The size first: placing and centring need the window's size.
    m_volba = RozeberVelikost(nastaveni.Text(KlicVelikost)).value_or(100);
    const bool zmena = Uplatni();
    const QString pozice = nastaveni.Text(KlicPozice);
    const std::optional<QPoint> bod = RozeberPozici(pozice);
    QList<QRect> obrazovky;
    for (const QScreen *obrazovka : QGuiApplication::screens())
        obrazovky << obrazovka->geometry();
    // A position that would hide the window on every screen is no position.
    const bool viditelna = bod && JePoziceNaObrazovce(QRect(*bod, m_okno->frameGeometry().size()), obrazovky);
    m_vycentrovat = pozice.isEmpty() || (bod && !viditelna);
    if (m_vycentrovat)
        Vycentruj();
    else if (bod)
        m_okno->move(*bod);
    return zmena;
}

void RozmeryOkna::Uloz(platform::SouborNastaveni &nastaveni) const
{
    if (!m_okno->isMinimized())
        nastaveni.Nastav(KlicPozice, ZapisPozici(m_okno->pos()));
    nastaveni.Nastav(KlicVelikost, ZapisVelikost(m_volba));
}

bool RozmeryOkna::PoZobrazeni()
{
    const bool zmena = Uplatni();
    if (m_vycentrovat)
        Vycentruj();
    return zmena;
}

bool RozmeryOkna::NastavVolbu(int volba)
{
    m_volba = volba;
    const bool zmena = Uplatni();
    UdrzNaObrazovce();
    return zmena;
}

bool RozmeryOkna::ChceDvojite() const
{
    return m_meritko * m_okno->devicePixelRatioF() >= DvojiteOd;
}

qreal RozmeryOkna::UrciMeritko() const
{
    NavrhOkna okno = m_navrh;
    // The frame is known once the window is shown; before, the window manager's is unknown.
    if (m_okno->isVisible())
        okno.ramecek = m_okno->frameGeometry().size() - m_okno->geometry().size();
    const QScreen *obrazovka = m_okno->screen() ? m_okno->screen() : QGuiApplication::primaryScreen();
    return app::Meritko(m_volba, okno, obrazovka->availableGeometry().size());
}

bool RozmeryOkna::Uplatni()
{
    const qreal meritko = UrciMeritko();
    // The window is built at its design size, so there is nothing to do until the factor changes.
    if (meritko == m_meritko)
        return false;
    m_meritko = meritko;
    QWidget *prostor = m_okno->centralWidget();
    platform::Rozmisti(prostor, m_meritko);
    for (platform::PictureBox *panel : prostor->findChildren<platform::PictureBox *>())
        panel->setScale(m_meritko);
    // The menus grow with the window; at the design size they keep the desktop's own font.
    QMenuBar *lista = m_okno->menuBar();
    const QFont pismo =
        m_meritko == 1.0 ? QFont() : platform::Pismo(QApplication::font().pointSizeF(), false, m_meritko);
    lista->setFont(pismo);
    for (QMenu *nabidka : lista->findChildren<QMenu *>())
        nabidka->setFont(pismo);
    // The bar itself grows in step with the rest, not only with its type.
    if (m_meritko == 1.0) {
        lista->setMinimumHeight(0);
        lista->setMaximumHeight(QWIDGETSIZE_MAX);
    } else {
        lista->setFixedHeight(qRound(m_navrh.nabidka * m_meritko));
    }
    m_okno->layout()->activate();
    return true;
}

void RozmeryOkna::UdrzNaObrazovce()
{
    if (!m_okno->isVisible())
        return;
    const QRect volno = m_okno->screen()->availableGeometry();
    const QRect okno = m_okno->frameGeometry();
    const int x = std::clamp(okno.x(), volno.left(), std::max(volno.left(), volno.right() + 1 - okno.width()));
    const int y = std::clamp(okno.y(), volno.top(), std::max(volno.top(), volno.bottom() + 1 - okno.height()));
    if (QPoint(x, y) != okno.topLeft())
        m_okno->move(x, y);
}

void RozmeryOkna::Vycentruj()
{
    const QRect obrazovka = QGuiApplication::primaryScreen()->geometry();
    const QSize okno = m_okno->frameGeometry().size();
    m_okno->move(obrazovka.x() + (obrazovka.width() - okno.width()) / 2,
                 obrazovka.y() + (obrazovka.height() - okno.height()) / 2);
}

} // namespace app
