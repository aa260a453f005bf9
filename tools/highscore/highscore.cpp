// Writes the shipped top-ten table: placeholder names with low scores, so that a player's
// first real games enter it. With --print, shows a table file's plain text instead.
#include "scores/TabulkaSkore.h"

#include <QCoreApplication>
#include <QFile>
#include <QSaveFile>
#include <cstdio>

int main(int argc, char *argv[])
{
    QCoreApplication aplikace(argc, argv);
    if (argc == 3 && QByteArray(argv[1]) == "--print") {
        QFile soubor(QString::fromLocal8Bit(argv[2]));
        std::optional<QStringList> radky;
        if (soubor.open(QIODevice::ReadOnly))
            radky = scores::TabulkaSkore::RozsifrujRadky(soubor.readAll());
        if (!radky) {
            std::fprintf(stderr, "cannot read %s\n", argv[2]);
            return 1;
        }
        // The last line is what is left of the plain CR LF at the end of the file.
        for (const QString &radek : radky->mid(0, radky->size() - 1))
            std::printf("%s\n", radek.toUtf8().constData());
        return 0;
    }
    if (argc != 2) {
        std::fprintf(stderr, "usage: kolovrat-highscore <Data/Main/HighScore.dat>\n"
                             "       kolovrat-highscore --print <HighScore.dat>\n");
        return 2;
    }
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
    QSaveFile soubor(QString::fromLocal8Bit(argv[1]));
    if (!soubor.open(QIODevice::WriteOnly) || soubor.write(*tabulka.ObsahSouboru()) < 0 || !soubor.commit()) {
        std::fprintf(stderr, "cannot write %s\n", argv[1]);
        return 1;
    }
    return 0;
}
