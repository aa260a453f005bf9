#include "app/frmHlavni.h"
#include "app/frmUvod.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

int main(int argc, char *argv[])
{
    QApplication aplikace(argc, argv);
    // The player's data folder and the lock's fallback folder are named after the game.
    QCoreApplication::setApplicationName(QStringLiteral("Kolovrat"));
    QApplication::setStyle(QStringLiteral("Fusion"));
    // Qt's own texts (the line edit's context menu, standard buttons) speak Czech too.
    QTranslator preklad;
    if (preklad.load(QLocale(QLocale::Czech), QStringLiteral("qtbase"), QStringLiteral("_"),
                     QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(&preklad);
    // Lets the desktop match the window to its launcher and icon.
    QGuiApplication::setDesktopFileName(QStringLiteral("io.github.kolovrat.Kolovrat"));
    app::frmHlavni hlavni;
    app::frmUvod uvod(&hlavni);
    uvod.Spust();
    return QApplication::exec();
}
