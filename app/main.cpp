#include "frmHlavni.h"
#include "frmUvod.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication aplikace(argc, argv);
    QApplication::setStyle(QStringLiteral("Fusion"));
    // Lets the desktop match the window to its launcher and icon.
    QGuiApplication::setDesktopFileName(QStringLiteral("io.github.kolovrat.Kolovrat"));
    frmHlavni hlavni;
    frmUvod uvod(&hlavni);
    uvod.Spust();
    return QApplication::exec();
}
