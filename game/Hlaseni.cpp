#include "game/Hlaseni.h"

#include "game/Bodovani.h"

#include <QStringList>
#include <array>

namespace game {

namespace {

// Only commas and full stops: a synthesiser pauses at them, where it might name a colon.
QString Chyby(const Hra &hra)
{
    return QStringLiteral("Chyby %1 z %2.").arg(hra.Stadium()).arg(Bodovani::PosledniStadium);
}

// A clue as a sentence of its own.
QString Napoveda(const QString &napoveda)
{
    if (napoveda.isEmpty())
        return {};
    const bool konci = napoveda.endsWith(QLatin1Char('.')) || napoveda.endsWith(QLatin1Char('!'))
                       || napoveda.endsWith(QLatin1Char('?'));
    return napoveda + (konci ? QStringLiteral(" ") : QStringLiteral(". "));
}

} // namespace

QString TajenkaNahlas(const QString &zobrazeni)
{
    // The display holds the word's characters at every other place, a space between them.
    QStringList znaky;
    for (qsizetype i = 0; i < zobrazeni.size(); i += 2) {
        const QChar znak = zobrazeni.at(i);
        if (znak == QLatin1Char('_'))
            znaky << QStringLiteral("prázdné");
        else if (znak == QLatin1Char(' '))
            znaky << QStringLiteral("mezera");
        else
            znaky << QString(znak);
    }
    return znaky.join(QStringLiteral(", "));
}

QString PopisStadia(int stadium)
{
    // Each stage adds one piece: the gallows from the ground up, then the figure. Sentences
    // of their own, so that they read well after the rest of the state.
    static const std::array<QString, PocetStadii> popisy{
        QStringLiteral("Šibenice ještě nestojí."),
        QStringLiteral("Stojí podstavec šibenice."),
        QStringLiteral("Na podstavci stojí sloup."),
        QStringLiteral("Sloup nese trám."),
        QStringLiteral("Trám drží vzpěra."),
        QStringLiteral("Z trámu visí provaz."),
        QStringLiteral("Na provaze visí hlava."),
        QStringLiteral("Oběšenec má hlavu a tělo."),
        QStringLiteral("Oběšenec má hlavu, tělo a ruce."),
        QStringLiteral("Oběšenec je celý, další chyba ukončí hru."),
    };
    return popisy.at(qBound(0, stadium, PocetStadii - 1));
}

QString HlaseniTahu(const Hra &hra, int index, Hra::Vysledek vysledek)
{
    const QString pismeno = QStringLiteral("Písmeno ") + QChar(u'A' + index);
    switch (vysledek) {
    case Hra::Vysledek::Zasah:
        return pismeno + QStringLiteral(", zásah. ") + TajenkaNahlas(hra.Zobrazeni()) + QStringLiteral(". ")
               + Chyby(hra);
    case Hra::Vysledek::Chyba:
        return pismeno + QStringLiteral(", chyba. ") + TajenkaNahlas(hra.Zobrazeni()) + QStringLiteral(". ")
               + Chyby(hra);
    case Hra::Vysledek::Vyreseno:
        return pismeno + QStringLiteral(", zásah, tajenka je uhodnuta.");
    case Hra::Vysledek::Prohra:
        return pismeno + QStringLiteral(", desátá chyba, konec hry.");
    case Hra::Vysledek::Nic:
        break;
    }
    return pismeno + QStringLiteral(" už bylo hádáno.");
}

QString HlaseniTajenky(const Hra &hra, const QString &napoveda)
{
    return QStringLiteral("Nová tajenka. ") + Napoveda(napoveda) + TajenkaNahlas(hra.Zobrazeni()) + QLatin1Char('.');
}

QString HlaseniStavu(const Hra &hra, const QString &napoveda)
{
    return QStringLiteral("Skóre %1. ").arg(hra.Skore()) + Chyby(hra) + QStringLiteral(" ") + Napoveda(napoveda)
           + QStringLiteral("Tajenka, ") + TajenkaNahlas(hra.Zobrazeni()) + QStringLiteral(". ")
           + PopisStadia(hra.Stadium());
}

} // namespace game
