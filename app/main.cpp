#include "frmHlavni.h"
#include "frmUvod.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

int main(int argc, char *argv[])
{
    QApplication aplikace(argc, argv);
    QApplication::setStyle(QStringLiteral("Fusion"));
    // Qt's own texts (the line edit's context menu, standard buttons) speak Czech too.
    QTranslator preklad;
    if (preklad.load(QLocale(QLocale::Czech), QStringLiteral("qtbase"), QStringLiteral("_"),
                     QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(&preklad);
    // Lets the desktop match the window to its launcher and icon.
    QGuiApplication::setDesktopFileName(QStringLiteral("io.github.kolovrat.Kolovrat"));
    frmHlavni hlavni;
    frmUvod uvod(&hlavni);
    uvod.Spust();
    return QApplication::exec();
}
