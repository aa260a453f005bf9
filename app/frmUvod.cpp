#include "app/frmUvod.h"

#include "app/OznamChybu.h"
#include "app/frmHlavni.h"
#include "platform/Obrazky.h"
#include "platform/Slozky.h"
#include "platform/Texty.h"

#include <QGuiApplication>
#include <QScreen>
#include <QTimer>

namespace app {

namespace {
constexpr QSize VelikostUvodu(400, 300);
}

frmUvod::frmUvod(frmHlavni *hlavni)
    : PictureBox(nullptr)
    , m_hlavni(hlavni)
{
    // A splash screen: no frame, no caption and no task-bar entry.
    setWindowFlags(Qt::SplashScreen | Qt::FramelessWindowHint);
    setObjectName(QStringLiteral("frmUvod"));
    setFixedSize(VelikostUvodu);
    setBackground(Qt::black);
}

void frmUvod::Spust()
{
    const QImage obrazek = platform::NactiObraz(platform::DodanySoubor(QStringLiteral("Main/WaitLogo.dat")), VelikostUvodu);
    if (obrazek.isNull())
        OznamChybu(platform::ZpravaNelzeNacist(QStringLiteral("Main"), QStringLiteral("WaitLogo.dat")));
    setPicture(QPixmap::fromImage(obrazek));
    const QRect obrazovka = QGuiApplication::primaryScreen()->geometry();
    move(obrazovka.center() - rect().center());
    show();
}

void frmUvod::paintEvent(QPaintEvent *event)
{
    PictureBox::paintEvent(event);
    if (m_vykresleno)
        return;
    m_vykresleno = true;
    // Hand over once this paint has reached the screen, so the picture shows during the load.
    QTimer::singleShot(0, this, &frmUvod::PrvniVykresleni);
}

void frmUvod::PrvniVykresleni()
{
    m_hlavni->Zobraz();
    hide();
}

} // namespace app
