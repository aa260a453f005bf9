#include "frmHlavni.h"
#include "frmUvod.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication aplikace(argc, argv);
    QApplication::setStyle(QStringLiteral("Fusion"));
    frmHlavni hlavni;
    frmUvod uvod(&hlavni);
    uvod.Spust();
    return QApplication::exec();
}
