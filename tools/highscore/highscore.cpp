// Writes the shipped top-ten table: placeholder names with low scores, so that a player's
// first real games enter it. With --print, shows a table file's plain text instead.
#include "platform/Aplikace.h"
#include "scores/TabulkaSkore.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QFile>
#include <QSaveFile>
#include <cstdio>

namespace {

const char Pouziti[] = "usage: kolovrat-highscore <Data/Main/HighScore.dat>\n"
                       "       kolovrat-highscore --print <HighScore.dat>\n"
                       "       kolovrat-highscore --help | --version\n";

int Vypis(const QString &cesta)
{
    QFile soubor(cesta);
    std::optional<QStringList> radky;
    if (soubor.open(QIODevice::ReadOnly))
        radky = scores::TabulkaSkore::RozsifrujRadky(soubor.readAll());
    if (!radky) {
        std::fprintf(stderr, "cannot read %s\n", qPrintable(cesta));
        return 1;
    }
    // The last line is what is left of the plain CR LF at the end of the file.
    for (const QString &radek : radky->mid(0, radky->size() - 1))
        std::printf("%s\n", radek.toUtf8().constData());
    return 0;
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication aplikace(argc, argv);
    // The same parsing as the game's: an option is never taken for a file name, and a file
    // whose name starts with a dash is given after "--".
    QCommandLineParser parser;
    const QCommandLineOption napoveda({QStringLiteral("h"), QStringLiteral("help")}, QString());
    const QCommandLineOption verze({QStringLiteral("v"), QStringLiteral("version")}, QString());
    const QCommandLineOption vypis(QStringLiteral("print"), QString());
    parser.addOptions({napoveda, verze, vypis});
    if (!parser.parse(QCoreApplication::arguments())) {
        std::fprintf(stderr, "kolovrat-highscore: %s\n%s", qPrintable(parser.errorText()), Pouziti);
        return 2;
    }
    if (parser.isSet(napoveda)) {
        std::printf("Writes the high-score table a new player starts from, or with --print shows a\n"
                    "table's names and scores.\n\n%s",
                    Pouziti);
        return 0;
    }
    if (parser.isSet(verze)) {
        std::printf("kolovrat-highscore %s\n", qPrintable(platform::PlnaVerze()));
        return 0;
    }
    const QStringList soubory = parser.positionalArguments();
    if (soubory.size() != 1) {
        std::fprintf(stderr, "kolovrat-highscore: one file expected\n%s", Pouziti);
        return 2;
    }
    if (parser.isSet(vypis))
        return Vypis(soubory.constFirst());
    const std::array<std::pair<const char *, qint16>, scores::TabulkaSkore::PocetMist> zaznamy{{
        {"Kašpárek", 500},
        {"Honza", 450},
        {"Bětka", 400},
        {"Rumcajs", 350},
        {"Manka", 300},
        {"Ferda", 250},
        {"Křemílek", 200},
        {"Vochomůrka", 150},
        {"Maková panenka", 100},
        {"Žofka", 50},
    }};
    scores::TabulkaSkore tabulka;
    for (int k = 0; k < scores::TabulkaSkore::PocetMist; ++k) {
        tabulka.jmena[k] = QString::fromUtf8(zaznamy[k].first);
        tabulka.body[k] = zaznamy[k].second;
    }
    QSaveFile soubor(soubory.constFirst());
    if (!soubor.open(QIODevice::WriteOnly) || soubor.write(*tabulka.ObsahSouboru()) < 0 || !soubor.commit()) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(soubory.constFirst()));
        return 1;
    }
    return 0;
}
