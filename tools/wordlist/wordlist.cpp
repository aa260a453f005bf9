// Checks a word list from the command line with the game's own rules: prints the message
// the game would show for the first fault, or that the list is fine and how many words it
// holds. check_wordlist.py runs it before its spell check and takes the words from it.
#include "game/Abeceda.h"
#include "words/SeznamTajenek.h"
#include "words/UpravySeznamu.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>
#include <cstdio>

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
