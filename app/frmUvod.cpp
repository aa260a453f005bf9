#include "frmUvod.h"

#include "DataPaths.h"
#include "MessageSeam.h"
#include "Obrazky.h"
#include "frmHlavni.h"

#include <QGuiApplication>
#include <QScreen>
#include <QTimer>

frmUvod::frmUvod(frmHlavni *hlavni)
    : PictureBox(nullptr)
    , m_hlavni(hlavni)
{
    // A splash screen: no frame, no caption and no task-bar entry.
    setWindowFlags(Qt::SplashScreen | Qt::FramelessWindowHint);
    setObjectName(QStringLiteral("frmUvod"));
    setFixedSize(400, 300);
    setBackground(Qt::black);
}

void frmUvod::Spust()
{
    const std::optional<QPixmap> obrazek = NactiObrazek(DataPaths::Soubor(QStringLiteral("Main/WaitLogo.dat")));
    if (!obrazek)
        mdlHlavni::OznamChybu(
            QStringLiteral("Ve složce \"Main\" nelze načíst soubor \"WaitLogo.dat\".\r\rZřejmě neexistuje, nebo je poškozen."));
    setPicture(*obrazek);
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
