/*
 * Turns the theme list, the difficulty and the clue switch into settings text and back. Theme
 * names each end with "|" and escape special characters with "\", so RozeberTemata splits them
 * back exactly, empty names included.
 */
#include "app/VolbyTajenek.h"

namespace app {

namespace {
constexpr QChar Konec = u'|';
constexpr QChar Unik = u'\\';
} // namespace

QString ZapisTemata(const QStringList &temata)
{
    QString text;
    for (const QString &nazev : temata) {
        for (QChar znak : nazev) {
            // For example, the name "A|B" is written as "A\|B|".
            if (znak == Konec || znak == Unik)
                text += Unik;
            text += znak;
        }
        text += Konec;
    }
    return text;
}

QStringList RozeberTemata(const QString &text)
{
    QStringList temata;
    QString nazev;
    bool rozpracovany = false; // characters since the last end of a name
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar znak = text.at(i);
        // A "\" takes the next character literally; a trailing "\" with nothing after it is kept
        // as itself by the last branch.
        if (znak == Unik && i + 1 < text.size()) {
            nazev += text.at(++i);
            rozpracovany = true;
        } else if (znak == Konec) {
            // An empty name still counts, so a lone "|" gives one theme with the empty name.
            temata << nazev;
            nazev.clear();
            rozpracovany = false;
        } else {
            nazev += znak;
            rozpracovany = true;
        }
    }
    // A name typed by hand without its "|".
    if (rozpracovany && !nazev.trimmed().isEmpty())
        temata << nazev;
    return temata;
}

QString ZapisObtiznost(std::optional<game::Obtiznost> obtiznost)
{
    if (!obtiznost)
        return {};
    switch (*obtiznost) {
    case game::Obtiznost::Lehka:
        return QStringLiteral("Lehka");
    case game::Obtiznost::Stredni:
        return QStringLiteral("Stredni");
    case game::Obtiznost::Tezka:
        // Tezka, and any value outside the three cases, gives "Tezka".
        break;
    }
    return QStringLiteral("Tezka");
}

std::optional<game::Obtiznost> RozeberObtiznost(const QString &text)
{
    const QString prosty = text.trimmed();
    for (game::Obtiznost obtiznost : {game::Obtiznost::Lehka, game::Obtiznost::Stredni, game::Obtiznost::Tezka}) {
        // The name the menu shows reads too: a player may type it into the file by hand.
        if (prosty.compare(ZapisObtiznost(obtiznost), Qt::CaseInsensitive) == 0
            || prosty.compare(game::NazevObtiznosti(obtiznost), Qt::CaseInsensitive) == 0)
            return obtiznost;
    }
    return std::nullopt;
}

QString ZapisAnoNe(bool ano)
{
    return ano ? QStringLiteral("true") : QStringLiteral("false");
}

bool RozeberAnoNe(const QString &text)
{
    const QString prosty = text.trimmed();
    // Only "true" in any case, or "1", reads as true; any other text, empty included, is false.
    return prosty.compare(QLatin1String("true"), Qt::CaseInsensitive) == 0 || prosty == QLatin1String("1");
}

} // namespace app
