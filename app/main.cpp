#include "app/frmHlavni.h"
#include "app/frmUvod.h"
#include "platform/Aplikace.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

#include <cstdio>
#include <optional>

namespace {

// --help and --version answer before any window, lock or display exists, so that they work
// on a console, over ssh and in scripts. Returns the exit status when the game must not start.
std::optional<int> ZpracujPrikazovouRadku(int argc, char *argv[])
{
    QStringList argumenty;
    for (int i = 0; i < argc; ++i)
        argumenty << QString::fromLocal8Bit(argv[i]);
    QCommandLineParser parser;
    const QCommandLineOption napoveda({QStringLiteral("h"), QStringLiteral("help")}, QString());
    const QCommandLineOption verze({QStringLiteral("v"), QStringLiteral("version")}, QString());
    parser.addOption(napoveda);
    parser.addOption(verze);
    // The game takes no file and no value: anything else is a mistake, said in Czech (the
    // parser's own texts are English).
    QString chyba;
    if (!parser.parse(argumenty))
        chyba = parser.unknownOptionNames().isEmpty()
                    ? QStringLiteral("volby --help a --version nemají hodnotu")
                    : QStringLiteral("neznámá volba „%1“").arg(parser.unknownOptionNames().constFirst());
    else if (!parser.positionalArguments().isEmpty())
        chyba = QStringLiteral("nečekaný argument „%1“").arg(parser.positionalArguments().constFirst());
    if (!chyba.isEmpty()) {
        std::fprintf(stderr, "kolovrat: %s\nNápovědu vypíše: kolovrat --help\n", chyba.toLocal8Bit().constData());
        return 2;
    }
    if (parser.isSet(napoveda)) {
        std::fputs("Použití: kolovrat [VOLBA]\n"
                   "Šibenice s českými slovy. Bez voleb spustí hru.\n"
                   "\n"
                   "  -h, --help     vypíše tuto nápovědu a skončí\n"
                   "  -v, --version  vypíše verzi hry a skončí\n"
                   "\n"
                   "Průvodce hráče otevře ve hře klávesa F1; více v manuálu: man kolovrat\n",
                   stdout);
        return 0;
    }
    if (parser.isSet(verze)) {
        std::printf("%s %s\n", platform::Titul.toLocal8Bit().constData(), platform::PlnaVerze().toLocal8Bit().constData());
        return 0;
    }
    return std::nullopt;
}

} // namespace

int main(int argc, char *argv[])
{
    if (const std::optional<int> konec = ZpracujPrikazovouRadku(argc, argv))
        return *konec;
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
