// Checks a word list from the command line with the game's own rules: prints the message
// the game would show for the first fault, or that the list is fine and how many words it
// holds. check_wordlist.py runs it before its spell check and takes the words from it.
// It also tells how hard the words of a list are, as the game measures it.
#include "game/Abeceda.h"
#include "game/Obtiznost.h"
#include "words/ModelTajenek.h"
#include "words/NabidkaTajenek.h"
#include "words/SeznamTajenek.h"
#include "words/UpravySeznamu.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>
#include <algorithm>
#include <cstdio>
#include <tuple>

namespace {

// What the exit status says: the list passes, it has a fault, or it could not be checked.
enum Vysledek { Projde = 0, Chyba = 1, NelzeZkontrolovat = 2 };

void Vypis(std::FILE *kam, QString text)
{
    // A message box breaks lines at CR LF and at each lone CR; a terminal wants LF.
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    if (!text.endsWith(QLatin1Char('\n')))
        text += QLatin1Char('\n');
    std::fputs(text.toUtf8().constData(), kam);
}

// Each word with its theme and third: line, theme (empty under no heading), difficulty,
// the misses of the measuring player, and the word in capitals.
QString Tretiny(const words::SeznamTajenek &seznam)
{
    const words::NabidkaTajenek nabidka(seznam.Radky, seznam.Tajenky);
    QString vypis;
    qsizetype index = 0;
    for (qsizetype i = 0; i < seznam.Radky.size(); ++i) {
        if (!words::JeTajenka(seznam.Radky.at(i)))
            continue;
        const QString &tajenka = seznam.Radky.at(i);
        vypis += QString::number(i + 1) + QLatin1Char('\t') + nabidka.TemaTajenky(index) + QLatin1Char('\t')
                 + game::NazevObtiznosti(nabidka.ObtiznostTajenky(index)) + QLatin1Char('\t')
                 + QString::number(game::ChybyHrace(tajenka)) + QLatin1Char('\t') + game::VelkaPismena(tajenka)
                 + QLatin1Char('\n');
        ++index;
    }
    return vypis;
}

// The thirds of a list in a Markdown table: how many words, the median number of letters,
// the range of misses and four words spread over the third from its easiest to its hardest.
QString Souhrn(const words::SeznamTajenek &seznam)
{
    const words::NabidkaTajenek nabidka(seznam.Radky, seznam.Tajenky);
    QString vypis = QStringLiteral("| Obtížnost | Tajenek | Medián počtu písmen | Chyby | Příklady |\n"
                                   "|---|---:|---:|---:|---|\n");
    for (game::Obtiznost obtiznost : {game::Obtiznost::Lehka, game::Obtiznost::Stredni, game::Obtiznost::Tezka}) {
        struct Slovo
        {
            int chyby;
            int pismen;
            qsizetype index;
            qsizetype delka;
        };
        QList<Slovo> tretina;
        for (qsizetype i = 0; i < seznam.Tajenky.size(); ++i) {
            if (nabidka.ObtiznostTajenky(i) != obtiznost)
                continue;
            const QString &tajenka = seznam.Tajenky.at(i);
            tretina.append({game::ChybyHrace(tajenka), game::RuznychPismenUvnitr(tajenka), i,
                            tajenka.size() - tajenka.count(QLatin1Char(' '))});
        }
        if (tretina.isEmpty())
            continue;
        // The order the thirds are cut from.
        std::sort(tretina.begin(), tretina.end(), [](const Slovo &a, const Slovo &b) {
            return std::tuple(a.chyby, a.pismen, a.index) < std::tuple(b.chyby, b.pismen, b.index);
        });
        QList<qsizetype> delky;
        for (const Slovo &slovo : std::as_const(tretina))
            delky << slovo.delka;
        std::sort(delky.begin(), delky.end());
        const qsizetype n = delky.size();
        const qsizetype dvojnasobek = delky.at((n - 1) / 2) + delky.at(n / 2);
        const QString median =
            QString::number(dvojnasobek / 2) + (dvojnasobek % 2 ? QStringLiteral(",5") : QString());
        QStringList priklady;
        for (qsizetype k = 1; k < 8; k += 2) {
            const QString tajenka = game::VelkaPismena(seznam.Tajenky.at(tretina.at(n * k / 8).index));
            if (!priklady.contains(tajenka))
                priklady << tajenka;
        }
        vypis += QStringLiteral("| %1 | %2 | %3 | %4–%5 | %6 |\n")
                     .arg(game::NazevObtiznosti(obtiznost), words::CeskeCislo(n), median,
                          QString::number(tretina.front().chyby), QString::number(tretina.back().chyby),
                          priklady.join(QStringLiteral(", ")));
    }
    return vypis;
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication aplikace(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("kolovrat-wordlist"));
    // The parser's own words ("Použití", "Volby") in Czech, when Qt's translations are there.
    QTranslator preklad;
    if (preklad.load(QLocale(QLocale::Czech), QStringLiteral("qtbase"), QStringLiteral("_"),
                     QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(&preklad);

    QCommandLineParser volby;
    volby.setApplicationDescription(
        QStringLiteral("Zkontroluje seznam tajenek pravidly hry Kolovrat a vypíše zprávu, kterou by\n"
                       "hra ukázala u první chyby, nebo počet tajenek, když je seznam v pořádku.\n"
                       "Návratový kód: 0 seznam je v pořádku, 1 seznam má chybu, 2 soubor nelze\n"
                       "přečíst nebo chybí argument."));
    // Qt's own help option would describe itself in English.
    const QCommandLineOption napoveda({QStringLiteral("h"), QStringLiteral("help")},
                                      QStringLiteral("Vypíše tuto nápovědu."));
    volby.addOption(napoveda);
    const QCommandLineOption vypsatTajenky(
        QStringLiteral("tajenky"),
        QStringLiteral("Místo počtu vypíše tajenky seznamu, který je v pořádku, jednu na řádek: číslo řádku, "
                       "tabulátor a tajenku velkými písmeny (UTF-8)."));
    volby.addOption(vypsatTajenky);
    const QCommandLineOption vypsatTretiny(
        QStringLiteral("tretiny"),
        QStringLiteral("Vypíše tajenky seznamu s jejich tématem a obtížností, jednu na řádek: číslo řádku, "
                       "téma (prázdné bez nadpisu), obtížnost, chyby měřicího hráče a tajenku, oddělené "
                       "tabulátorem (UTF-8)."));
    volby.addOption(vypsatTretiny);
    const QCommandLineOption vypsatSouhrn(
        QStringLiteral("souhrn"),
        QStringLiteral("Vypíše tabulku (Markdown) tří obtížností seznamu: počet tajenek, medián počtu "
                       "písmen, rozsah chyb měřicího hráče a příklady."));
    volby.addOption(vypsatSouhrn);
    volby.addPositionalArgument(QStringLiteral("soubor"),
                                QStringLiteral("Seznam tajenek: text ve Windows-1250 s řádky CR LF, "
                                               "například Data/Tajenky.txt."));
    if (!volby.parse(QCoreApplication::arguments())) {
        Vypis(stderr, volby.errorText() + QStringLiteral("\n\n") + volby.helpText());
        return NelzeZkontrolovat;
    }
    if (volby.isSet(napoveda)) {
        Vypis(stdout, volby.helpText());
        return Projde;
    }
    const QStringList argumenty = volby.positionalArguments();
    if (argumenty.size() != 1) {
        Vypis(stderr, volby.helpText());
        return NelzeZkontrolovat;
    }

    const words::VysledekSeznamu vysledek = words::NactiSouborSeznamu(argumenty.front());
    if (const auto *chyba = std::get_if<words::ChybaSeznamu>(&vysledek)) {
        Vypis(stdout, chyba->Zprava());
        return chyba->druh == words::ChybaSeznamu::Druh::ChybiSoubor ? NelzeZkontrolovat : Chyba;
    }
    const words::SeznamTajenek &seznam = std::get<words::SeznamTajenek>(vysledek);
    if (volby.isSet(vypsatTretiny)) {
        std::fputs(Tretiny(seznam).toUtf8().constData(), stdout);
        return Projde;
    }
    if (volby.isSet(vypsatSouhrn)) {
        std::fputs(Souhrn(seznam).toUtf8().constData(), stdout);
        return Projde;
    }
    if (!volby.isSet(vypsatTajenky)) {
        Vypis(stdout, QStringLiteral("OK: ") + words::PocetTajenekText(seznam.Tajenky.size()) + QLatin1Char('.'));
        return Projde;
    }
    QString vypis;
    for (qsizetype i = 0; i < seznam.Radky.size(); ++i) {
        if (words::JeTajenka(seznam.Radky.at(i)))
            vypis += QString::number(i + 1) + QLatin1Char('\t') + game::VelkaPismena(seznam.Radky.at(i)) + QLatin1Char('\n');
    }
    std::fputs(vypis.toUtf8().constData(), stdout);
    return Projde;
}
