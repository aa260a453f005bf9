#include "platform/Soubory.h"
#include "words/SeznamTajenek.h"
#include "words/NabidkaTajenek.h"
#include "words/UpravySeznamu.h"
#include "words/ZasobaTajenek.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QRandomGenerator>
#include <QSet>
#include <QStringEncoder>
#include <QTemporaryDir>
#include <QTest>
#include <algorithm>

using namespace words;

namespace {

// The sentence of a fault, or `zadna` when there is none.
QString Veta(const std::optional<ChybaUpravy> &chyba, const QString &zadna = {})
{
    return chyba ? chyba->Veta() : zadna;
}

const QString Povolena = QStringLiteral(" Povolena jsou jen písmena české abecedy a mezera.");

QByteArray Cp1250(const QStringList &radky)
{
    return *platform::TextDoWindows1250(radky.join(QStringLiteral("\r\n")));
}

// A list in the shipped file's layout: a header, then groups of words under their themes,
// one with a comment among its words and one word as a player wrote it, in lower case.
const QStringList MalySeznam{
    "! Kolovrat – seznam tajenek",
    "!",
    "!  * Jen písmena české abecedy.",
    "",
    "! Zvířata",
    "KOČKA",
    "PES",
    "! domácí i divoká",
    "ŽIRAFA",
    "",
    "! Rostliny",
    "STROM",
    "pampeliška",
    "",
    "! Nářadí",
    "KLADIVO",
    "",
};

QByteArray Obsah(const QString &cesta)
{
    QFile soubor(cesta);
    return soubor.open(QIODevice::ReadOnly) ? soubor.readAll() : QByteArray();
}

QStringList Nazvy(const UpravySeznamu &seznam)
{
    QStringList nazvy;
    for (const Tema &tema : seznam.Temata())
        nazvy << tema.nazev;
    return nazvy;
}

// The rule the first faulty line breaks as the game reads the file, or -1 when it starts.
int PravidloHry(const QByteArray &obsah, int *radek = nullptr)
{
    const VysledekSeznamu vysledek = NactiSeznam(obsah);
    const auto *chyba = std::get_if<ChybaSeznamu>(&vysledek);
    if (!chyba)
        return -1;
    if (radek)
        *radek = chyba->radek;
    return chyba->druh == ChybaSeznamu::Druh::ChybnaTajenka ? int(chyba->pravidlo) : -2;
}

// The same for a fault the editor found: -1 for none, -2 for one that is no rule of a line.
int PravidloUpravy(const std::optional<ChybaUpravy> &chyba)
{
    if (!chyba)
        return -1;
    return chyba->druh == ChybaUpravy::Druh::PorusenePravidlo ? int(chyba->pravidlo) : -2;
}

QStringList TajenkySouboru(const QByteArray &obsah)
{
    const VysledekSeznamu vysledek = NactiSeznam(obsah);
    if (const auto *chyba = std::get_if<ChybaSeznamu>(&vysledek))
        return {QStringLiteral("refused: ") + chyba->Zprava()};
    return std::get<SeznamTajenek>(vysledek).Tajenky;
}

} // namespace

class TestUpravySeznamu : public QObject
{
    Q_OBJECT

private slots:
    void nabidkaTemat();
    void nabidkaVyberu();
    void nabidkaDodanehoSeznamu();
    void nabidkaVZasobe_data();
    void nabidkaVZasobe();
    void tajenka_data();
    void tajenka();
    void zmenaNaSebeSama();
    void nazevTematu_data();
    void nazevTematu();
    void rozebrani();
    void pokracovaniSkupiny();
    void dodanySeznamBezeZmeny();
    void upravyAUlozeni();
    void prazdneTemaPoUlozeniZustane();
    void seznamBezHlavicky();
    void kontrolaCelehoSeznamu();
    void prazdnyAPrilisDlouhySeznam();
    void dekodovani_data();
    void dekodovani();
    void dovoz();
    void dovozNeulozitelnychZnaku();
    void dovozPrilisMnohoRadku();
    void dovozMilionuRuznychZnaku();
    void pravidlaJakoHra_data();
    void pravidlaJakoHra();
    void upravenySeznamHraNacte();
    void pocetTajenek_data();
    void pocetTajenek();
};

void TestUpravySeznamu::tajenka_data()
{
    QTest::addColumn<QString>("zadani");
    QTest::addColumn<QString>("tajenka"); // as the game shows it
    QTest::addColumn<QString>("duvod");   // empty: accepted

    const QString dlouha = QString(41, QLatin1Char('A'));
    QTest::newRow("lower case is upper-cased") << "kachna" << "KACHNA" << "";
    QTest::newRow("every Czech accent") << "žluťoučký kůň úpěl ďábelské ódy" << "ŽLUŤOUČKÝ KŮŇ ÚPĚL ĎÁBELSKÉ ÓDY" << "";
    QTest::newRow("spaces at the ends dropped") << "  lev  " << "LEV" << "";
    QTest::newRow("exactly 40 characters") << QString(40, QLatin1Char('b')) << QString(40, QLatin1Char('B')) << "";
    QTest::newRow("three letters with spaces") << "a b c" << "A B C" << "";
    QTest::newRow("accents make words differ") << "pés" << "PÉS" << "";
    QTest::newRow("digit") << "pes1" << "PES1" << "Nepovolený znak \"1\"." + Povolena;
    QTest::newRow("several characters, each once, in order")
        << "a-b?c-" << "A-B?C-" << "Nepovolené znaky \"-\" a \"?\"." + Povolena;
    QTest::newRow("tab named") << "kos\tkos" << "KOS\tKOS" << "Nepovolený znak tabulátor." + Povolena;
    QTest::newRow("no-break space named") << "kos\u00a0kos" << "KOS\u00a0KOS" << "Nepovolený znak pevná mezera." + Povolena;
    QTest::newRow("foreign letter") << "mädchen" << "MÄDCHEN" << "Nepovolený znak \"Ä\"." + Povolena;
    QTest::newRow("letters Windows-1250 cannot hold") << "łódź" << "ŁÓDŹ" << "Nepovolené znaky \"Ł\" a \"Ź\"." + Povolena;
    QTest::newRow("emoji as one character") << "kočka😀" << "KOČKA😀" << "Nepovolený znak \"😀\"." + Povolena;
    QTest::newRow("at most five characters named")
        << "a1b2c3d4e5f6" << "A1B2C3D4E5F6" << "Nepovolené znaky \"1\", \"2\", \"3\", \"4\", \"5\" a další." + Povolena;
    QTest::newRow("comment mark") << "!komentář" << "!KOMENTÁŘ" << "Nepovolený znak \"!\"." + Povolena;
    QTest::newRow("equal entry in other case") << "pes" << "PES" << "Tajenka už je v seznamu (téma \"Zvířata\").";
    QTest::newRow("characters checked before equality") << "kočka1" << "KOČKA1" << "Nepovolený znak \"1\"." + Povolena;
    QTest::newRow("double space") << "velký  pes" << "VELKÝ  PES" << "Tajenka obsahuje dvojitou mezeru.";
    QTest::newRow("41 characters") << dlouha << dlouha << "Tajenka je delší než 40 znaků (má 41).";
    QTest::newRow("two letters") << "ab" << "AB" << "Tajenka musí mít alespoň 3 písmena (mezery se nepočítají).";
    QTest::newRow("two letters and a space") << "a b" << "A B" << "Tajenka musí mít alespoň 3 písmena (mezery se nepočítají).";
    QTest::newRow("nothing but spaces") << "   " << "" << "Tajenka je prázdná.";
}

void TestUpravySeznamu::tajenka()
{
    // Each entry is checked as typed with the rules of the file, and shown upper-cased.
    QFETCH(QString, zadani);
    QFETCH(QString, tajenka);
    QFETCH(QString, duvod);
    const UpravySeznamu seznam = UpravySeznamu::Rozeber(Cp1250(MalySeznam));
    QCOMPARE(UpravZadani(zadani), tajenka);
    QCOMPARE(Veta(seznam.ZkontrolujTajenku(UpravZadani(zadani))), duvod);

    // What the editor accepts, the game accepts in a file of that one word, and the reverse
    // (a word that Windows-1250 cannot even hold never reaches the game).
    const std::optional<QByteArray> soubor = platform::TextDoWindows1250(tajenka);
    if (duvod.isEmpty() || duvod.startsWith(QStringLiteral("Tajenka už je"))) {
        QVERIFY(soubor);
        QCOMPARE(TajenkySouboru(*soubor), QStringList{tajenka});
    } else if (soubor) {
        const QStringList jedna = TajenkySouboru(*soubor);
        QVERIFY2(jedna.value(0).startsWith(QStringLiteral("refused")), qPrintable(jedna.value(0)));
    }
}

void TestUpravySeznamu::zmenaNaSebeSama()
{
    // Changing an entry may keep its own text; equal to another entry it may not.
    UpravySeznamu seznam = UpravySeznamu::Rozeber(Cp1250(MalySeznam));
    const MistoTajenky pes{0, 1};
    QCOMPARE(seznam.Tajenka(pes), QStringLiteral("PES"));
    QVERIFY(!seznam.ZkontrolujTajenku(QStringLiteral("PES"), pes));
    QVERIFY(seznam.ZkontrolujTajenku(QStringLiteral("PES")));
    QCOMPARE(Veta(seznam.ZkontrolujTajenku(QStringLiteral("STROM"), pes)),
             QStringLiteral("Tajenka už je v seznamu (téma \"Rostliny\")."));
    // The lower-case word of the file is equal to its capitals.
    QCOMPARE(Veta(seznam.ZkontrolujTajenku(QStringLiteral("PAMPELIŠKA"))),
             QStringLiteral("Tajenka už je v seznamu (téma \"Rostliny\")."));
    // After the change the old text is free and the new one taken.
    seznam.ZmenTajenku(pes, QStringLiteral("jezevčík"));
    QVERIFY(!seznam.ZkontrolujTajenku(QStringLiteral("PES")));
    QVERIFY(seznam.ZkontrolujTajenku(QStringLiteral("JEZEVČÍK")));
}

void TestUpravySeznamu::nazevTematu_data()
{
    QTest::addColumn<QString>("nazev");
    QTest::addColumn<int>("krome");
    QTest::addColumn<QString>("duvod");
    QTest::newRow("a new name") << "Moje slova" << -1 << "";
    QTest::newRow("empty") << "  " << -1 << "Zadejte název tématu.";
    QTest::newRow("taken, in another case") << "zvířata" << -1 << "Téma \"Zvířata\" už existuje.";
    QTest::newRow("the theme's own name when renaming it") << "zvířata" << 0 << "";
    QTest::newRow("another theme's name when renaming") << "Rostliny" << 0 << "Téma \"Rostliny\" už existuje.";
    QTest::newRow("characters Windows-1250 cannot hold")
        << "Кот" << -1 << "Znaky \"К\", \"о\" a \"т\" nelze v souboru tajenek uložit.";
    // Polish letters are in Windows-1250: fine in a comment, though never in a word.
    QTest::newRow("Polish letters Windows-1250 holds") << "Łódź a okolí" << -1 << "";
    QTest::newRow("emoji") << "Zvířátka 🐱" << -1 << "Znak \"🐱\" nelze v souboru tajenek uložit.";
    QTest::newRow("tab") << "Moje\tslova" << -1 << "Název tématu nesmí obsahovat tabulátor.";
    QTest::newRow("punctuation is fine in a comment") << "Hry, sport!" << -1 << "";
}

void TestUpravySeznamu::nazevTematu()
{
    // A theme name is a comment line: any character the file can hold, one line, not taken.
    QFETCH(QString, nazev);
    QFETCH(int, krome);
    QFETCH(QString, duvod);
    const UpravySeznamu seznam = UpravySeznamu::Rozeber(Cp1250(MalySeznam));
    QCOMPARE(Veta(seznam.ZkontrolujNazevTematu(nazev, krome)), duvod);
}

void TestUpravySeznamu::rozebrani()
{
    // The header, the themes in order, their words as written, the comment kept in place.
    const UpravySeznamu seznam = UpravySeznamu::Rozeber(Cp1250(MalySeznam));
    QCOMPARE(seznam.Hlavicka(), MalySeznam.mid(0, 3));
    QCOMPARE(Nazvy(seznam), (QStringList{"Zvířata", "Rostliny", "Nářadí"}));
    QCOMPARE(seznam.Temata().at(0).Tajenky(), (QStringList{"KOČKA", "PES", "ŽIRAFA"}));
    QCOMPARE(seznam.Temata().at(0).radky.at(2).text, QStringLiteral("! domácí i divoká"));
    QVERIFY(seznam.Temata().at(0).radky.at(2).poznamka);
    QCOMPARE(seznam.Temata().at(1).Tajenky(), (QStringList{"STROM", "pampeliška"}));
    QCOMPARE(seznam.PocetTajenek(), 6);
    QVERIFY(seznam.Zkontroluj().JeVPoradku());
    QCOMPARE(seznam.Obsah(), Cp1250(MalySeznam));
}

void TestUpravySeznamu::pokracovaniSkupiny()
{
    // Words after an empty line under no heading belong to the group above; words before
    // any heading make a group of their own; leading spaces go as the game drops them.
    const UpravySeznamu seznam =
        UpravySeznamu::Rozeber(Cp1250({"LEV", "  tygr", "", "! Zvířata", "PES", "", "", "KOČKA", "!"}));
    QVERIFY(seznam.Hlavicka().isEmpty());
    QCOMPARE(Nazvy(seznam), (QStringList{"", "Zvířata"}));
    QCOMPARE(seznam.Temata().at(0).Tajenky(), (QStringList{"LEV", "tygr"}));
    QCOMPARE(seznam.Temata().at(1).Tajenky(), (QStringList{"PES", "KOČKA"}));
    QCOMPARE(NazevTematu(seznam.Temata().at(0)), QStringLiteral("(bez tématu)"));
    // The words and their order are what the game reads from the original.
    QCOMPARE(TajenkySouboru(*seznam.Obsah()), (QStringList{"LEV", "tygr", "PES", "KOČKA"}));
}

void TestUpravySeznamu::dodanySeznamBezeZmeny()
{
    // The shipped list comes back byte for byte when nothing was edited, and has no fault.
    const QByteArray dodany = Obsah(QStringLiteral(KOLOVRAT_DATA_DIR "/Tajenky.txt"));
    QVERIFY(!dodany.isEmpty());
    QElapsedTimer mereni;
    mereni.start();
    const UpravySeznamu seznam = UpravySeznamu::Rozeber(dodany);
    const KontrolaSeznamu kontrola = seznam.Zkontroluj();
    qInfo("take apart and check the shipped list (%lld words): %lld ms", qlonglong(seznam.PocetTajenek()),
          qlonglong(mereni.elapsed()));
    QVERIFY2(kontrola.JeVPoradku(), qPrintable(kontrola.Shrnuti(seznam.Temata())));
    QVERIFY(seznam.Temata().size() >= 10);
    QVERIFY(seznam.Hlavicka().size() >= 5);
    QCOMPARE(seznam.Obsah(), dodany);
    QStringList tajenky;
    for (const Tema &tema : seznam.Temata())
        tajenky << tema.Tajenky();
    QCOMPARE(tajenky, TajenkySouboru(dodany));
}

void TestUpravySeznamu::upravyAUlozeni()
{
    // Add, change, remove, a new theme: the bytes are the file format exactly, and the game
    // reads the words in their order.
    UpravySeznamu seznam = UpravySeznamu::Rozeber(Cp1250(MalySeznam));
    seznam.PridejTajenku(1, QStringLiteral(" mrkev "));
    seznam.ZmenTajenku({0, 1}, QStringLiteral("pes domácí"));
    seznam.OdeberTajenku({2, 0});
    const int moje = seznam.PridejTema(QStringLiteral("  Moje slova "));
    QCOMPARE(moje, 3);
    QCOMPARE(seznam.PridejTajenku(moje, QStringLiteral("žluťoučký kůň")), (MistoTajenky{3, 0}));
    QVERIFY(seznam.Zkontroluj().JeVPoradku());

    const QByteArray ocekavane = Cp1250({
        "! Kolovrat – seznam tajenek",
        "!",
        "!  * Jen písmena české abecedy.",
        "",
        "! Zvířata",
        "KOČKA",
        "PES DOMÁCÍ",
        "! domácí i divoká",
        "ŽIRAFA",
        "",
        "! Rostliny",
        "STROM",
        "pampeliška",
        "MRKEV",
        "",
        "! Nářadí",
        "",
        "! Moje slova",
        "ŽLUŤOUČKÝ KŮŇ",
        "",
    });
    QCOMPARE(seznam.Obsah(), ocekavane);
    QCOMPARE(seznam.PocetRadku(), qsizetype(ocekavane.count("\r\n") + 1));
    QCOMPARE(TajenkySouboru(ocekavane),
             (QStringList{"KOČKA", "PES DOMÁCÍ", "ŽIRAFA", "STROM", "pampeliška", "MRKEV", "ŽLUŤOUČKÝ KŮŇ"}));

    // Read again, the themes come back, the empty one too.
    const UpravySeznamu znovu = UpravySeznamu::Rozeber(ocekavane);
    QCOMPARE(Nazvy(znovu), (QStringList{"Zvířata", "Rostliny", "Nářadí", "Moje slova"}));
    QCOMPARE(znovu.Obsah(), ocekavane);

    // Renaming and removing a theme.
    seznam.PrejmenujTema(3, QStringLiteral("Naše slova"));
    seznam.OdeberTema(2);
    QCOMPARE(Nazvy(seznam), (QStringList{"Zvířata", "Rostliny", "Naše slova"}));
    QVERIFY(seznam.Obsah()->endsWith(Cp1250({"MRKEV", "", "! Naše slova", "ŽLUŤOUČKÝ KŮŇ", ""})));
}

void TestUpravySeznamu::prazdneTemaPoUlozeniZustane()
{
    // A theme without words right after the header is not taken for part of the header.
    UpravySeznamu seznam = UpravySeznamu::Rozeber(Cp1250(MalySeznam));
    for (int tema = int(seznam.Temata().size()) - 1; tema >= 0; --tema)
        seznam.OdeberTema(tema);
    seznam.PridejTema(QStringLiteral("Prázdné"));
    seznam.PridejTajenku(seznam.PridejTema(QStringLiteral("Plné")), QStringLiteral("OSEL"));
    const UpravySeznamu znovu = UpravySeznamu::Rozeber(*seznam.Obsah());
    QCOMPARE(znovu.Hlavicka(), seznam.Hlavicka());
    QCOMPARE(Nazvy(znovu), (QStringList{"Prázdné", "Plné"}));
}

void TestUpravySeznamu::seznamBezHlavicky()
{
    // A list of bare words gets the header given; one that has its own keeps it.
    UpravySeznamu holy = UpravySeznamu::Rozeber(Cp1250({"SLOVO"}));
    QVERIFY(holy.Hlavicka().isEmpty());
    holy.DoplnHlavicku({"! Hlavička", "!"});
    QCOMPARE(holy.Obsah(), Cp1250({"! Hlavička", "!", "", "SLOVO", ""}));

    UpravySeznamu sHlavickou = UpravySeznamu::Rozeber(Cp1250(MalySeznam));
    sHlavickou.DoplnHlavicku({"! Jiná"});
    QCOMPARE(sHlavickou.Hlavicka(), MalySeznam.mid(0, 3));
}

void TestUpravySeznamu::kontrolaCelehoSeznamu()
{
    // Every faulty entry is named with its reason, an equal pair across themes both times;
    // the summary names the first and how many there are.
    const UpravySeznamu seznam = UpravySeznamu::Rozeber(
        Cp1250({"! h", "", "! Zvířata", "PES", "kos1", "", "! Ptáci", "Pes", "KOS", "", "! Jiné", "ab"}));
    const KontrolaSeznamu kontrola = seznam.Zkontroluj();
    QVERIFY(!kontrola.JeVPoradku());
    QVERIFY(!kontrola.celkova);
    QCOMPARE(kontrola.chyby.size(), 4);
    QCOMPARE(kontrola.chyby.at(0).misto, (MistoTajenky{0, 0}));
    QCOMPARE(kontrola.chyby.at(0).chyba.Veta(), QStringLiteral("Tajenka je v seznamu vícekrát (také v tématu \"Ptáci\")."));
    QCOMPARE(kontrola.chyby.at(1).misto, (MistoTajenky{0, 1}));
    QCOMPARE(kontrola.chyby.at(1).chyba.Veta(), "Nepovolený znak \"1\"." + Povolena);
    QCOMPARE(kontrola.chyby.at(2).misto, (MistoTajenky{1, 0}));
    QCOMPARE(kontrola.chyby.at(2).chyba.Veta(), QStringLiteral("Tajenka je v seznamu vícekrát (také v tématu \"Zvířata\")."));
    QCOMPARE(kontrola.chyby.at(3).misto, (MistoTajenky{2, 0}));
    QCOMPARE(kontrola.Shrnuti(seznam.Temata()),
             QStringLiteral("Seznam nelze uložit. Chybu mají 4 tajenky, první z nich je \"PES\" (téma \"Zvířata\") – "
                            "tajenka je v seznamu vícekrát (také v tématu \"Ptáci\")."));
    // The game refuses the same list.
    QVERIFY(TajenkySouboru(*seznam.Obsah()).front().startsWith(QStringLiteral("refused")));

    const UpravySeznamu jedna = UpravySeznamu::Rozeber(Cp1250({"! Jiné", "PES", "ab"}));
    QCOMPARE(jedna.Zkontroluj().Shrnuti(jedna.Temata()),
             QStringLiteral("Seznam nelze uložit. Chybu má 1 tajenka: \"AB\" (téma \"Jiné\") – tajenka musí mít "
                            "alespoň 3 písmena (mezery se nepočítají)."));
}

void TestUpravySeznamu::prazdnyAPrilisDlouhySeznam()
{
    // A list without words and one longer than the game can count cannot be saved.
    UpravySeznamu prazdny = UpravySeznamu::Rozeber(Cp1250(MalySeznam));
    for (int tema = int(prazdny.Temata().size()) - 1; tema >= 0; --tema)
        prazdny.OdeberTema(tema);
    QCOMPARE(prazdny.Zkontroluj().Shrnuti(prazdny.Temata()),
             QStringLiteral("Seznam nelze uložit. V seznamu není žádná tajenka."));

    UpravySeznamu dlouhy;
    QCOMPARE(dlouhy.PridejTema(QStringLiteral("Slova")), 0);
    // Three-letter words from the alphabet, all different: 32766 words with the heading make
    // 32767 lines and the empty one after the last line end 32768, one too many.
    const QString abeceda = QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZÁČĎÉĚÍŇÓŘŠŤÚŮÝŽ");
    QStringList slova;
    for (QChar a : abeceda) {
        for (QChar b : abeceda) {
            for (QChar c : abeceda)
                slova << QString(a) + b + c;
        }
    }
    dlouhy.PridejTajenky(0, slova.mid(0, 32766));
    QCOMPARE(dlouhy.PocetRadku(), 32768);
    QCOMPARE(dlouhy.Zkontroluj().celkova.value_or(ChybaUpravy()).Veta(), QStringLiteral("Seznam má více než 32\u00a0767 řádků."));
    QVERIFY(TajenkySouboru(*dlouhy.Obsah()).front().startsWith(QStringLiteral("refused")));
    dlouhy.OdeberTajenku({0, 0});
    QVERIFY(dlouhy.Zkontroluj().JeVPoradku());
    QCOMPARE(TajenkySouboru(*dlouhy.Obsah()).size(), 32765);
}

void TestUpravySeznamu::dekodovani_data()
{
    QTest::addColumn<QByteArray>("obsah");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("kodovani");

    const QString slova = QStringLiteral("kůň\nžába");
    QTest::newRow("UTF-8 with LF") << slova.toUtf8() << slova << "UTF-8";
    QTest::newRow("UTF-8 with a BOM") << QByteArray("\xEF\xBB\xBF") + slova.toUtf8() << slova << "UTF-8";
    QTest::newRow("UTF-8 BOM on ASCII") << QByteArray("\xEF\xBB\xBFpes") << "pes" << "UTF-8";
    QTest::newRow("Windows-1250 with CR LF") << *platform::TextDoWindows1250(QStringLiteral("kůň\r\nžába")) << "kůň\r\nžába"
                                             << "Windows-1250";
    QTest::newRow("one Windows-1250 letter") << QByteArray("\xE8") << "č" << "Windows-1250";
    // C5 BE is "Ĺž" in Windows-1250 and "ž" in UTF-8: valid UTF-8 wins.
    QTest::newRow("bytes valid both ways are UTF-8") << QByteArray("\xC5\xBE") << "ž" << "UTF-8";
    QTest::newRow("plain ASCII") << QByteArray("pes\r\nles") << "pes\r\nles" << "ASCII";
    QStringEncoder utf16(QStringConverter::Utf16LE, QStringConverter::Flag::WriteBom);
    QTest::newRow("UTF-16 with its BOM") << QByteArray(utf16.encode(slova)) << slova << "UTF-16";
}

void TestUpravySeznamu::dekodovani()
{
    // Valid UTF-8 with other than ASCII is UTF-8; a byte order mark decides; the rest is
    // Windows-1250.
    QFETCH(QByteArray, obsah);
    QFETCH(QString, text);
    QFETCH(QString, kodovani);
    QString nalezene;
    QCOMPARE(DekodujText(obsah, &nalezene), text);
    QCOMPARE(nalezene, kodovani);
}

void TestUpravySeznamu::dovoz()
{
    // A UTF-8 file with LF and CR LF mixed: empty lines skipped, spaces at the ends dropped,
    // each line taken or refused with its reason; an equal line refused in favour of the
    // first, an entry already in the list refused with its theme.
    const UpravySeznamu seznam = UpravySeznamu::Rozeber(Cp1250(MalySeznam));
    const QByteArray soubor = QStringLiteral("žirafa\n"            // 1: in the list already
                                             "  velbloud \r\n"     // 2
                                             "\n"                  // 3: empty
                                             "   \t \n"            // 4: only white space
                                             "kočka2\n"            // 5
                                             "Velbloud\n"          // 6: equal to line 2
                                             "! poznámka\n"        // 7
                                             "ab\n"                // 8
                                             "AB\n"                // 9: equal to a refused line
                                             "mořská  panna\n"     // 10
                                             "hroch\n")            // 11
                                  .toUtf8();
    const Dovoz dovoz = RozeberDovoz(soubor, seznam);
    QVERIFY(!dovoz.odmitnuti);
    QCOMPARE(dovoz.kodovani, QStringLiteral("UTF-8"));
    QStringList vysledek;
    for (const RadekDovozu &radek : dovoz.radky)
        vysledek << QString::number(radek.cislo) + ": " + radek.tajenka + " " + Veta(radek.odmitnuti, "taken");
    const QString kratka = QStringLiteral("Tajenka musí mít alespoň 3 písmena (mezery se nepočítají).");
    QCOMPARE(vysledek, (QStringList{
                           "1: ŽIRAFA Tajenka už je v seznamu (téma \"Zvířata\").",
                           "2: VELBLOUD taken",
                           "5: KOČKA2 Nepovolený znak \"2\"." + Povolena,
                           "6: VELBLOUD Stejná tajenka už je na řádku 2.",
                           "7: ! POZNÁMKA Řádek je poznámka (začíná znakem \"!\").",
                           "8: AB " + kratka,
                           "9: AB " + kratka,
                           "10: MOŘSKÁ  PANNA Tajenka obsahuje dvojitou mezeru.",
                           "11: HROCH taken",
                       }));
    QCOMPARE(dovoz.radky.at(1).text, QStringLiteral("  velbloud "));
    QCOMPARE(dovoz.PocetPrijatych(), 2);
    QCOMPARE(dovoz.Prijate(), (QStringList{"VELBLOUD", "HROCH"}));

    // The same words in Windows-1250 with CR LF give the same verdicts.
    const Dovoz cp1250 = RozeberDovoz(*platform::TextDoWindows1250(QString::fromUtf8(soubor).replace("\n", "\r\n")), seznam);
    QCOMPARE(cp1250.kodovani, QStringLiteral("Windows-1250"));
    QCOMPARE(cp1250.Prijate(), dovoz.Prijate());
    QCOMPARE(cp1250.radky.size(), dovoz.radky.size());
}

void TestUpravySeznamu::dovozNeulozitelnychZnaku()
{
    // Names the game's file cannot hold are refused with the characters named.
    const UpravySeznamu seznam = UpravySeznamu::Rozeber(Cp1250(MalySeznam));
    const Dovoz dovoz = RozeberDovoz(QStringLiteral("ŁÓDŹ\r\nkočka 🐈\r\nbrno\r\n").toUtf8(), seznam);
    QCOMPARE(dovoz.radky.size(), 3);
    QCOMPARE(Veta(dovoz.radky.at(0).odmitnuti), "Nepovolené znaky \"Ł\" a \"Ź\"." + Povolena);
    QCOMPARE(Veta(dovoz.radky.at(1).odmitnuti), "Nepovolený znak \"🐈\"." + Povolena);
    QCOMPARE(dovoz.Prijate(), QStringList{"BRNO"});
}

void TestUpravySeznamu::dovozPrilisMnohoRadku()
{
    // A file of more lines than a word list may have is refused as a whole.
    const UpravySeznamu seznam = UpravySeznamu::Rozeber(Cp1250(MalySeznam));
    QByteArray soubor;
    for (int i = 0; i < NejviceRadku; ++i)
        soubor += "\n";
    QVERIFY(!RozeberDovoz(soubor.chopped(1), seznam).odmitnuti);
    const Dovoz dovoz = RozeberDovoz(soubor + "pes", seznam);
    QCOMPARE(Veta(dovoz.odmitnuti), QStringLiteral("Soubor má více než 32\u00a0767 řádků."));
    QCOMPARE(dovoz.odmitnuti.value_or(ChybaUpravy()).druh, ChybaUpravy::Druh::SouborPrilisDlouhy);
    QVERIFY(dovoz.radky.isEmpty());
}

void TestUpravySeznamu::dovozMilionuRuznychZnaku()
{
    // A 4 MB UTF-32 file of a million different characters is refused at once, naming the
    // first few: finding them must not look through every character seen so far (that took
    // minutes, and the test's watchdog ends it).
    QByteArray soubor("\xFF\xFE\0\0", 4);
    char32_t kod = 0x4E00;
    for (int i = 0; i < 1 << 20; ++i, ++kod) {
        if (kod == 0xD800)
            kod = 0xE000;
        for (int bajt = 0; bajt < 4; ++bajt)
            soubor.append(char((kod >> (8 * bajt)) & 0xFF));
    }
    QCOMPARE(soubor.size(), 4 * 1024 * 1024 + 4);
    const Dovoz dovoz = RozeberDovoz(soubor, UpravySeznamu::Rozeber(Cp1250(MalySeznam)));
    QCOMPARE(dovoz.kodovani, QStringLiteral("UTF-32"));
    QCOMPARE(dovoz.radky.size(), 1);
    QCOMPARE(Veta(dovoz.radky.front().odmitnuti),
             "Nepovolené znaky \"一\", \"丁\", \"丂\", \"七\", \"丄\" a další." + Povolena);
    QCOMPARE(dovoz.radky.front().odmitnuti->znaky.size(), 6);
}

void TestUpravySeznamu::pravidlaJakoHra_data()
{
    QTest::addColumn<QString>("radek"); // as typed, without spaces at its ends
    QTest::addColumn<QString>("druhy"); // another line of the list, or none
    QTest::addColumn<int>("pravidlo");  // the first rule broken; -1: none

    const int Znaky = int(Pravidlo::Znaky);
    const int Jedinecnost = int(Pravidlo::Jedinecnost);
    const int JednaMezera = int(Pravidlo::JednaMezera);
    const int NejvyseZnaku = int(Pravidlo::NejvyseZnaku);
    const int AlesponPismen = int(Pravidlo::AlesponPismen);
    const QString a20 = QString(20, QLatin1Char('a'));
    QTest::newRow("a plain word") << "kachna" << "" << -1;
    QTest::newRow("every Czech accent") << "žluťoučký kůň úpěl ďábelské ódy" << "" << -1;
    QTest::newRow("40 characters") << QString(40, QLatin1Char('b')) << "" << -1;
    QTest::newRow("three letters with spaces") << "a b c" << "" << -1;
    QTest::newRow("ŽELVA and ZELVA differ") << "želva" << "ZELVA" << -1;
    QTest::newRow("digit") << "pes1" << "" << Znaky;
    QTest::newRow("hyphen") << "kočka-pes" << "" << Znaky;
    QTest::newRow("tab") << "kos\tkos" << "" << Znaky;
    QTest::newRow("no-break space") << "kos\u00a0kos" << "" << Znaky;
    QTest::newRow("foreign letter") << "mädchen" << "" << Znaky;
    QTest::newRow("line end inside") << "pes\nkos" << "" << Znaky;
    QTest::newRow("characters before equality") << "pes1" << "PES1" << Znaky;
    QTest::newRow("characters before length") << "ab1" << "" << Znaky;
    QTest::newRow("equal in other case") << "pes" << "PES" << Jedinecnost;
    QTest::newRow("equality before length") << "ab" << "AB" << Jedinecnost;
    QTest::newRow("double space") << "velký  pes" << "" << JednaMezera;
    QTest::newRow("double space before too few letters") << "a  b" << "" << JednaMezera;
    QTest::newRow("double space before too many characters") << a20 + "  " + a20 << "" << JednaMezera;
    QTest::newRow("41 characters") << QString(41, QLatin1Char('a')) << "" << NejvyseZnaku;
    QTest::newRow("two letters") << "ab" << "" << AlesponPismen;
    QTest::newRow("two letters and a space") << "a b" << "" << AlesponPismen;
}

void TestUpravySeznamu::pravidlaJakoHra()
{
    // The game's loader, the entry box, the check before saving and the import find the same
    // first rule broken: they share one implementation of the rules.
    QFETCH(QString, radek);
    QFETCH(QString, druhy);
    QFETCH(int, pravidlo);
    const QStringList druhe = druhy.isEmpty() ? QStringList() : QStringList{druhy};

    int radekHry = 0;
    QCOMPARE(PravidloHry(Cp1250(QStringList{radek} + druhe), &radekHry), pravidlo);
    QCOMPARE(radekHry, pravidlo < 0 ? 0 : 1);

    UpravySeznamu seznam;
    seznam.PridejTajenky(seznam.PridejTema(QStringLiteral("Téma")), druhe);
    QCOMPARE(PravidloUpravy(seznam.ZkontrolujTajenku(UpravZadani(radek))), pravidlo);
    if (druhe.isEmpty())
        QCOMPARE(PravidloUpravy(ChybaZadani(UpravZadani(radek))), pravidlo);

    seznam.PridejTajenku(0, radek);
    const KontrolaSeznamu kontrola = seznam.Zkontroluj();
    QCOMPARE(PravidloUpravy(kontrola.chyby.isEmpty() ? std::nullopt : std::optional(kontrola.chyby.back().chyba)), pravidlo);

    if (!radek.contains(QLatin1Char('\n'))) {
        UpravySeznamu bezRadku;
        bezRadku.PridejTajenky(bezRadku.PridejTema(QStringLiteral("Téma")), druhe);
        const Dovoz dovoz = RozeberDovoz(radek.toUtf8(), bezRadku);
        QCOMPARE(dovoz.radky.size(), 1);
        QCOMPARE(PravidloUpravy(dovoz.radky.front().odmitnuti), pravidlo);
    }
}

void TestUpravySeznamu::upravenySeznamHraNacte()
{
    // Whatever lists the editor is given, one it would save is one the game starts with, and
    // one it refuses the game refuses at the same entry for the same rule.
    const QStringList kusy{"A", "Á", "ž", "b", "č", "e", " ", "  ", "1", "-", "\t", "\u00a0", "ä", "!", "😀"};
    QRandomGenerator nahoda(20261213);
    int prijatych = 0;
    int odmitnutych = 0;
    QSet<int> pravidla; // the rules the game and the editor agreed on
    for (int pokus = 0; pokus < 3000; ++pokus) {
        UpravySeznamu seznam;
        QStringList tajenky;
        const int temat = 1 + nahoda.bounded(2);
        for (int t = 0; t < temat; ++t) {
            seznam.PridejTema(QStringLiteral("Téma %1").arg(t));
            for (int j = nahoda.bounded(1, 4); j > 0; --j) {
                QString tajenka;
                if (!tajenky.isEmpty() && nahoda.bounded(10) == 0) {
                    tajenka = tajenky.at(nahoda.bounded(int(tajenky.size()))).toLower();
                } else {
                    // Mostly letters, so that many lists pass; some long enough to be too long.
                    const int delka = nahoda.bounded(nahoda.bounded(8) == 0 ? 45 : 12);
                    tajenka = QStringLiteral("K");
                    for (int k = 0; k < delka; ++k)
                        tajenka += nahoda.bounded(12) == 0 ? kusy.at(nahoda.bounded(int(kusy.size())))
                                                          : kusy.at(nahoda.bounded(6));
                    tajenka += QLatin1Char('S');
                }
                seznam.PridejTajenku(t, tajenka);
                tajenky << UpravZadani(tajenka);
            }
        }
        const KontrolaSeznamu kontrola = seznam.Zkontroluj();
        const std::optional<QByteArray> obsah = seznam.Obsah();
        const QString popis = tajenky.join(QStringLiteral(" | "));
        if (kontrola.JeVPoradku()) {
            ++prijatych;
            QVERIFY2(obsah, qPrintable(popis));
            QCOMPARE(TajenkySouboru(*obsah), tajenky);
            continue;
        }
        ++odmitnutych;
        QVERIFY2(!kontrola.chyby.isEmpty(), qPrintable(popis));
        if (!obsah)
            continue; // a character Windows-1250 lacks: the game never sees the list
        const ChybaTajenky &prvni = kontrola.chyby.front();
        const VysledekSeznamu vysledek = NactiSeznam(*obsah);
        const auto *chyba = std::get_if<ChybaSeznamu>(&vysledek);
        QVERIFY2(chyba, qPrintable(popis));
        QCOMPARE(chyba->druh, ChybaSeznamu::Druh::ChybnaTajenka);
        QCOMPARE(int(chyba->pravidlo), PravidloUpravy(prvni.chyba));
        QCOMPARE(chyba->text, seznam.Tajenka(prvni.misto));
        pravidla.insert(int(chyba->pravidlo));
    }
    // Both ways were walked often, and every rule was met.
    QVERIFY2(prijatych > 300 && odmitnutych > 300, qPrintable(QStringLiteral("%1 / %2").arg(prijatych).arg(odmitnutych)));
    QCOMPARE(pravidla.size(), 5);
}

void TestUpravySeznamu::pocetTajenek_data()
{
    QTest::addColumn<int>("pocet");
    QTest::addColumn<QString>("text");
    QTest::newRow("0") << 0 << "0 tajenek";
    QTest::newRow("1") << 1 << "1 tajenka";
    QTest::newRow("2") << 2 << "2 tajenky";
    QTest::newRow("4") << 4 << "4 tajenky";
    QTest::newRow("5") << 5 << "5 tajenek";
    QTest::newRow("22") << 22 << "22 tajenek";
    QTest::newRow("digits grouped with a no-break space") << 3865 << "3\u00a0865 tajenek";
    QTest::newRow("32767") << 32767 << "32\u00a0767 tajenek";
}

void TestUpravySeznamu::pocetTajenek()
{
    QFETCH(int, pocet);
    QFETCH(QString, text);
    QCOMPARE(PocetTajenekText(pocet), text);
}

namespace {
// A list as the game reads it: its lines (leading spaces gone) and its words in order.
NabidkaTajenek Nabidka(const QStringList &radky)
{
    const VysledekSeznamu seznam = NactiSeznam(Cp1250(radky));
    const auto &tajenky = std::get<SeznamTajenek>(seznam);
    return NabidkaTajenek(tajenky.Radky, tajenky.Tajenky);
}

const QStringList SeznamSTematy{"! hlavička", "", "slovo bez tématu", "", "! Zvířata", "PES", "kočka", "", "! Jídlo",
                                "CHLÉB", "", "", "! Zvířata", "LEV", "! poznámka mezi slovy", "OXO"};
} // namespace

void TestUpravySeznamu::nabidkaTemat()
{
    // The themes are the window's groups: a heading once, with every word under it counted,
    // words under no heading in a theme of their own.
    const NabidkaTajenek nabidka = Nabidka(SeznamSTematy);
    QStringList temata;
    for (const NabidkaTajenek::Tema &tema : nabidka.Temata())
        temata << tema.nazev + ':' + QString::number(tema.pocet);
    QCOMPARE(temata, (QStringList{":1", "Zvířata:4", "Jídlo:1"}));
    QStringList poSlovech;
    for (int i = 0; i < 6; ++i)
        poSlovech << nabidka.TemaTajenky(i);
    QCOMPARE(poSlovech, (QStringList{"", "Zvířata", "Zvířata", "Jídlo", "Zvířata", "Zvířata"}));
}

void TestUpravySeznamu::nabidkaVyberu()
{
    // A choice lets through the words of its themes and of its difficulty; names the list no
    // longer has are ignored, and a choice of nothing that exists is every word.
    const NabidkaTajenek nabidka = Nabidka(SeznamSTematy);
    QCOMPARE(nabidka.Vyber({"Jídlo"}, std::nullopt), (QList<bool>{false, false, false, true, false, false}));
    QCOMPARE(nabidka.Vyber({"Jídlo", "Zaniklé"}, std::nullopt), (QList<bool>{false, false, false, true, false, false}));
    QCOMPARE(nabidka.Vyber({"Zaniklé"}, std::nullopt), QList<bool>(6, true));
    QCOMPARE(nabidka.Vyber({}, std::nullopt), QList<bool>(6, true));
    // OXO (23 misses) and SLOVO BEZ TÉMATU are the hard third of six.
    QCOMPARE(nabidka.ObtiznostTajenky(5), game::Obtiznost::Tezka);
    QCOMPARE(nabidka.Vyber({"Zvířata"}, game::Obtiznost::Tezka), (QList<bool>{false, false, false, false, false, true}));
    const QList<bool> lehke = nabidka.Vyber({}, game::Obtiznost::Lehka);
    QCOMPARE(lehke.count(true), 2);
}

void TestUpravySeznamu::nabidkaDodanehoSeznamu()
{
    // The shipped list: every word under a theme of its own, the counts adding up, and each
    // difficulty a third of the list.
    const VysledekSeznamu vysledek = NactiSeznam(Obsah(QStringLiteral(KOLOVRAT_DATA_DIR "/Tajenky.txt")));
    const auto &seznam = std::get<SeznamTajenek>(vysledek);
    const NabidkaTajenek nabidka(seznam.Radky, seznam.Tajenky);
    QVERIFY(nabidka.Temata().size() >= 20);
    qsizetype soucet = 0;
    for (const NabidkaTajenek::Tema &tema : nabidka.Temata()) {
        QVERIFY2(!tema.nazev.isEmpty(), "every shipped word stands under a theme");
        soucet += tema.pocet;
    }
    QCOMPARE(soucet, seznam.Tajenky.size());
    for (game::Obtiznost obtiznost : {game::Obtiznost::Lehka, game::Obtiznost::Stredni, game::Obtiznost::Tezka}) {
        const qsizetype pocet = nabidka.Vyber({}, obtiznost).count(true);
        QVERIFY(qAbs(pocet * 3 - seznam.Tajenky.size()) <= 3);
    }
}

void TestUpravySeznamu::nabidkaVZasobe_data()
{
    // The words of SeznamSTematy: 0 SLOVO BEZ TÉMATU (no heading), 1 PES, 2 KOČKA, 4 LEV and
    // 5 OXO (Zvířata), 3 CHLÉB (Jídlo). PES and LEV need no miss; OXO needs the most.
    QTest::addColumn<QStringList>("temata");
    QTest::addColumn<std::optional<game::Obtiznost>>("obtiznost");
    QTest::addColumn<QList<int>>("tajenky");
    const std::optional<game::Obtiznost> jakakoli;
    QTest::newRow("one theme, headed twice") << QStringList{"Zvířata"} << jakakoli << QList<int>{1, 2, 4, 5};
    QTest::newRow("a theme and the words under no heading") << QStringList{"Jídlo", ""} << jakakoli << QList<int>{0, 3};
    QTest::newRow("a theme and a third") << QStringList{"Zvířata"} << std::optional(game::Obtiznost::Tezka)
                                         << QList<int>{5};
    QTest::newRow("every theme, the easy third") << QStringList() << std::optional(game::Obtiznost::Lehka)
                                                 << QList<int>{1, 4};
    QTest::newRow("a name no longer there: every word") << QStringList{"Zaniklé"} << jakakoli
                                                        << QList<int>{0, 1, 2, 3, 4, 5};
}

void TestUpravySeznamu::nabidkaVZasobe()
{
    // The game's supply dealing from a choice: only the chosen words come, each once, until
    // all of them have come; only then is the supply exhausted, and it deals from them again.
    QFETCH(QStringList, temata);
    QFETCH(std::optional<game::Obtiznost>, obtiznost);
    QFETCH(QList<int>, tajenky);
    const VysledekSeznamu vysledek = NactiSeznam(Cp1250(SeznamSTematy));
    const auto &seznam = std::get<SeznamTajenek>(vysledek);
    const NabidkaTajenek nabidka(seznam.Radky, seznam.Tajenky);
    for (quint32 seme : {1u, 2u, 3u, 4u, 5u}) {
        QRandomGenerator generator(seme);
        const ZasobaTajenek::NahodneCislo nahoda = [&generator] { return float(generator.generateDouble()); };
        ZasobaTajenek zasoba;
        zasoba.NastavTajenky(seznam.Tajenky);
        zasoba.NastavVyber(nabidka.Vyber(temata, obtiznost));
        int vycerpano = 0;
        QList<int> tazene;
        for (qsizetype i = 0; i < tajenky.size(); ++i)
            tazene << zasoba.DalsiIndex(nahoda, [&] { ++vycerpano; });
        QCOMPARE(vycerpano, 0);
        std::sort(tazene.begin(), tazene.end());
        QCOMPARE(tazene, tajenky);
        const int dalsi = zasoba.DalsiIndex(nahoda, [&] { ++vycerpano; });
        QCOMPARE(vycerpano, 1);
        QVERIFY2(tajenky.contains(dalsi), qPrintable(QString::number(dalsi)));
    }
}

QTEST_GUILESS_MAIN(TestUpravySeznamu)
#include "tst_upravyseznamu.moc"
