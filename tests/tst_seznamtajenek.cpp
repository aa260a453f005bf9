/*
 * Exercises the loader of the word list, NactiSeznam for raw bytes and NactiSouborSeznamu for a
 * path. Each result is a variant that holds either a SeznamTajenek, with its accepted words in
 * Tajenky and every physical line in Radky, or a ChybaSeznamu whose Zprava() builds the message. A
 * message is the head line, then "\r\n" and the quoted faulty lines when there are any, then
 * "\r\r" and the "Příčina = …" cause. The data-driven slots pair file contents with the exact
 * message or words expected, and most contents pass through Soubor so the loader sees Windows-1250
 * bytes as on disk.
 */
#include "platform/Soubory.h"
#include "platform/Texty.h"
#include "words/SeznamTajenek.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

using namespace words;

namespace {
// Turns test text into the Windows-1250 bytes a saved list would have; the result of
// TextDoWindows1250 is dereferenced as it is, so every text given here must be encodable in that
// code page.
QByteArray Soubor(const QString &text)
{
    return *platform::TextDoWindows1250(text);
}

// The head used for bytes given straight to NactiSeznam and for the portable Data/Tajenky.txt;
// zpravyNazyvajiSoubor shows other files named by their full path instead.
QString Hlava()
{
    return QStringLiteral("Byla nalezena chyba v souboru \"Tajenky.txt\".");
}
} // namespace

class TestSeznamTajenek : public QObject
{
    Q_OBJECT

private slots:
    void chyby_data();
    void chyby();
    void prijate_data();
    void prijate();
    void radkyBezUvodnichMezer();
    void prilisMnohoRadku();
    void citaceVeZprave_data();
    void citaceVeZprave();
    void citaceShodnychRadku();
    void obrovskyRadek();
    void zpravaChybejicihoSouboru();
    void zpravyNazyvajiSoubor_data();
    void zpravyNazyvajiSoubor();
    void dodanySeznamProjde();
};

// The rows also fix the order of the checks: bad characters before duplicates on one line,
// duplicates and double spaces before length, and otherwise the earliest faulty line.
void TestSeznamTajenek::chyby_data()
{
    QTest::addColumn<QString>("obsah");
    QTest::addColumn<QString>("zprava");

    // Two bare CRs separate the located part of a message from its cause line.
    const QString cr2 = QStringLiteral("\r\r");
    QTest::newRow("empty file has no words") << QString() << Hlava() + cr2 + "Příčina = soubor neobsahuje tajenky.";
    QTest::newRow("only comments, spaces and empty lines")
        << "! komentář\r\n   \r\n\r\n   !další" << Hlava() + cr2 + "Příčina = soubor neobsahuje tajenky.";
    QTest::newRow("digit") << "PES\r\nKOČKA1" << Hlava() + "\r\nřádek 2: \"KOČKA1\"" + cr2 + "Příčina = nepovolené znaky.";
    QTest::newRow("hyphen") << "KOČKA-PES" << Hlava() + "\r\nřádek 1: \"KOČKA-PES\"" + cr2 + "Příčina = nepovolené znaky.";
    QTest::newRow("leading tab is not stripped")
        << "\tPES" << Hlava() + "\r\nřádek 1: \"\tPES\"" + cr2 + "Příčina = nepovolené znaky.";
    QTest::newRow("no-break space") << "PES\u00a0A" << Hlava() + "\r\nřádek 1: \"PES\u00a0A\"" + cr2 + "Příčina = nepovolené znaky.";
    QTest::newRow("foreign accent ä") << "MÄDCHEN" << Hlava() + "\r\nřádek 1: \"MÄDCHEN\"" + cr2 + "Příčina = nepovolené znaky.";
    // Only CR LF ends a line, so LF-only text is one line, numbered 1, and its LF characters are
    // not allowed.
    QTest::newRow("LF-only lines make one line")
        << "PES\nKOČKA\nMYŠ" << Hlava() + "\r\nřádek 1: \"PES\nKOČKA\nMYŠ\"" + cr2 + "Příčina = nepovolené znaky.";
    QTest::newRow("lone CR stays in the line")
        << "PES\rKOČKA" << Hlava() + "\r\nřádek 1: \"PES\rKOČKA\"" + cr2 + "Příčina = nepovolené znaky.";
    QTest::newRow("duplicate in other case, each as written")
        << "!a\r\n\r\nPES\r\nKOČKA\r\nMYŠ\r\n\r\n!b\r\n!c\r\nLES\r\npes"
        << Hlava() + "\r\nřádek 3: \"PES\" a řádek 10: \"pes\"" + cr2 + "Příčina = shodná slova.";
    QTest::newRow("first later duplicate is named")
        << "OSEL\r\nosel\r\nOsel" << Hlava() + "\r\nřádek 1: \"OSEL\" a řádek 2: \"osel\"" + cr2 + "Příčina = shodná slova.";
    QTest::newRow("duplicate before length: ab twice")
        << "PES\r\nab\r\nLES\r\nMŮRA\r\nab" << Hlava() + "\r\nřádek 2: \"ab\" a řádek 5: \"ab\"" + cr2 + "Příčina = shodná slova.";
    QTest::newRow("duplicate found after leading spaces removed")
        << "PES\r\n   pes" << Hlava() + "\r\nřádek 1: \"PES\" a řádek 2: \"pes\"" + cr2 + "Příčina = shodná slova.";
    // "a  b" is long enough at four characters, but the double space is what is reported.
    QTest::newRow("double space before length")
        << "a  b" << Hlava() + "\r\nřádek 1: \"a  b\"" + cr2 + "Příčina = slovo obsahuje dvojitou mezeru.";
    QTest::newRow("41 characters") << QString(41, QLatin1Char('A'))
                                   << Hlava() + "\r\nřádek 1: \"" + QString(41, QLatin1Char('A')) + "\"" + cr2
                                          + "Příčina = slovo je delší než 40 znaků.";
    // Forty letters and one trailing space make 41 characters, because trailing spaces are kept
    // and counted.
    QTest::newRow("trailing spaces count towards 40")
        << QString(40, QLatin1Char('B')) + " "
        << Hlava() + "\r\nřádek 1: \"" + QString(40, QLatin1Char('B')) + " \"" + cr2 + "Příčina = slovo je delší než 40 znaků.";
    QTest::newRow("two letters") << "PES\r\nab" << Hlava() + "\r\nřádek 2: \"ab\"" + cr2 + "Příčina = slovo je kratší než 3 znaky.";
    // "a b" has three characters yet counts as shorter than 3, while "a b c" is accepted, so the
    // minimum counts letters, not spaces.
    QTest::newRow("two letters and a space")
        << "a b" << Hlava() + "\r\nřádek 1: \"a b\"" + cr2 + "Příčina = slovo je kratší než 3 znaky.";
    QTest::newRow("fault after four comment lines is line 5")
        << "!1\r\n!2\r\n!3\r\n!4\r\nPES!" << Hlava() + "\r\nřádek 5: \"PES!\"" + cr2 + "Příčina = nepovolené znaky.";
    QTest::newRow("characters checked before duplicates on one line")
        << "PES1\r\nPES1" << Hlava() + "\r\nřádek 1: \"PES1\"" + cr2 + "Příčina = nepovolené znaky.";
    QTest::newRow("earliest faulty line wins")
        << "ab\r\nPES1" << Hlava() + "\r\nřádek 1: \"ab\"" + cr2 + "Příčina = slovo je kratší než 3 znaky.";
    // The quotation drops the two leading spaces but keeps the mixed case as written.
    QTest::newRow("quoted line keeps its case, leading spaces removed")
        << "  Kočka9" << Hlava() + "\r\nřádek 1: \"Kočka9\"" + cr2 + "Příčina = nepovolené znaky.";
}

void TestSeznamTajenek::chyby()
{
    // Every fault ends the load with its exact message naming the earliest faulty line.
    QFETCH(QString, obsah);
    QFETCH(QString, zprava);
    // get_if gives null when the list was accepted, and QVERIFY2 stops the row before Zprava()
    // would be called through it.
    const VysledekSeznamu vysledek = NactiSeznam(Soubor(obsah));
    const auto *chyba = std::get_if<ChybaSeznamu>(&vysledek);
    QVERIFY2(chyba, "the list should have been refused");
    QCOMPARE(chyba->Zprava(), zprava);
}

void TestSeznamTajenek::prijate_data()
{
    QTest::addColumn<QString>("obsah");
    QTest::addColumn<QStringList>("tajenky");

    QTest::newRow("leading spaces removed") << "   pes" << QStringList{"pes"};
    QTest::newRow("comment after spaces") << "   !poznámka\r\nLES" << QStringList{"LES"};
    QTest::newRow("lower case kept as written") << "Kočka" << QStringList{"Kočka"};
    QTest::newRow("three letters with spaces") << "a b c" << QStringList{"a b c"};
    // Together with the 41-character row, this shows that the 40-character limit is inclusive.
    QTest::newRow("exactly 40 characters") << QString(40, QLatin1Char('A')) << QStringList{QString(40, QLatin1Char('A'))};
    QTest::newRow("accents make words differ") << "ŽELVA\r\nZELVA" << QStringList{"ŽELVA", "ZELVA"};
    // Case is ignored when looking for duplicates, but a trailing space is not, so these two words
    // differ.
    QTest::newRow("trailing space makes words differ") << "PES\r\nPES " << QStringList{"PES", "PES "};
    QTest::newRow("all Czech letters")
        << "áčďéěíňóřšťúůýž\r\nÁČĎÉĚÍŇÓŘŠŤÚŮÝŽ x" << QStringList{"áčďéěíňóřšťúůýž", "ÁČĎÉĚÍŇÓŘŠŤÚŮÝŽ x"};
    // The final CR LF leaves an empty last line, which is kept in Radky but is not a word.
    QTest::newRow("trailing CR LF adds an empty line") << "PES\r\nLES\r\n" << QStringList{"PES", "LES"};
}

void TestSeznamTajenek::prijate()
{
    // Good lines are kept in file order, as written without their leading spaces.
    QFETCH(QString, obsah);
    QFETCH(QStringList, tajenky);
    const VysledekSeznamu vysledek = NactiSeznam(Soubor(obsah));
    const auto *seznam = std::get_if<SeznamTajenek>(&vysledek);
    // The message is built only when seznam is null, so std::get never meets the wrong alternative
    // and throws.
    QVERIFY2(seznam, seznam ? "" : qPrintable(std::get<ChybaSeznamu>(vysledek).Zprava()));
    QCOMPARE(seznam->Tajenky, tajenky);
}

void TestSeznamTajenek::radkyBezUvodnichMezer()
{
    // Every physical line is kept, leading spaces removed, trailing ones and case kept.
    const VysledekSeznamu vysledek = NactiSeznam(Soubor("  !kom\r\n\r\n  Pes \r\n"));
    const auto &seznam = std::get<SeznamTajenek>(vysledek);
    // Radky keeps all four lines, including the comment, the empty line and the empty line after
    // the last CR LF, while only "Pes " is a word.
    QCOMPARE(seznam.Radky, (QStringList{"!kom", "", "Pes ", ""}));
}

void TestSeznamTajenek::prilisMnohoRadku()
{
    // A 16-bit line number cannot count past 32767 lines; such a list is refused, not misread.
    QByteArray obsah;
    // NejviceRadku comment lines plus "PES" give one line too many and the file is refused;
    // chopped(3) drops one "!\r\n", leaving exactly NejviceRadku lines, which pass.
    for (int i = 0; i < NejviceRadku; ++i)
        obsah += "!\r\n";
    const VysledekSeznamu prilisDlouhy = NactiSeznam(obsah + "PES");
    const auto *chyba = std::get_if<ChybaSeznamu>(&prilisDlouhy);
    QVERIFY(chyba);
    QCOMPARE(chyba->Zprava(), Hlava() + "\r\rPříčina = soubor obsahuje více než 32767 řádků.");

    QVERIFY(std::holds_alternative<SeznamTajenek>(NactiSeznam(obsah.chopped(3) + "PES")));
}

void TestSeznamTajenek::citaceVeZprave_data()
{
    QTest::addColumn<QString>("obsah");
    QTest::addColumn<QString>("citace"); // the quoted line as the message shows it
    // The ellipsis character that ends a quotation cut short.
    const QString tri = QChar(0x2026);
    // Joins copies with LF, which gives one file line that still breaks into several lines of the
    // message box.
    const auto radky = [](int pocet, const QString &radek) {
        return QStringList(QList<QString>(pocet, radek)).join(QLatin1Char('\n'));
    };
    // A stretch exactly one box line wide, used to probe how long text wraps.
    const QString sirka = QString(platform::ZnakuNaRadekCitace, QLatin1Char('D')); // one full line of the box
    QTest::newRow("41 characters fit whole") << QString(41, QLatin1Char('A')) << QString(41, QLatin1Char('A'));
    QTest::newRow("200 characters fit whole") << QString(200, QLatin1Char('B')) << QString(200, QLatin1Char('B'));
    // 600 characters fill the quotation and stay whole, while 5000 are cut to those same 600
    // followed by the ellipsis.
    QTest::newRow("ten lines of the box fit whole") << QString(600, QLatin1Char('C')) << QString(600, QLatin1Char('C'));
    QTest::newRow("a longer line is cut to its start")
        << QString(5000, QLatin1Char('C')) << QString(600, QLatin1Char('C')) + tri;
    QTest::newRow("a three-word LF-only list is quoted whole") << "pes\nkos\nmyš" << "pes\nkos\nmyš";
    QTest::newRow("LF line ends: five lines fit whole") << "PES\nLES\nVES\nNOS\nKOS" << "PES\nLES\nVES\nNOS\nKOS";
    // Lone CRs do not end a file line, but they do break lines in the quotation, so ten
    // CR-separated words fit as ten box lines.
    QTest::newRow("lone CRs count as line breaks too") << radky(10, "ŽÁBA").replace('\n', '\r') << radky(10, "ŽÁBA").replace('\n', '\r');
    QTest::newRow("ten LF lines fit whole") << radky(10, "KOČKA") << radky(10, "KOČKA");
    // Each LF starts a new box line, so of 3000 LF-joined words only the first ten fit, followed
    // by the ellipsis.
    QTest::newRow("a whole LF list as one line: ten lines of it")
        << radky(3000, "KOČKA") << radky(10, "KOČKA") + tri;
    // Eight short lines, then a stretch one character wider than a box line that wraps onto two,
    // make ten box lines, so "\nLES" is dropped and the ellipsis follows the wide stretch.
    QTest::newRow("a long stretch wraps and takes lines of its own")
        << radky(8, "KOS") + "\n" + sirka + "D" + "\nLES" << radky(8, "KOS") + "\n" + sirka + "D" + tri;
    // Nine lines plus one stretch exactly a box line wide make ten box lines, kept whole with no
    // ellipsis.
    QTest::newRow("a stretch just as wide as the box takes one line")
        << radky(9, "KOS") + "\n" + sirka << radky(9, "KOS") + "\n" + sirka;
}

void TestSeznamTajenek::citaceVeZprave()
{
    // The quoted line stays whole while it fits a message box; a longer one (a list saved
    // with LF line ends is one huge line) is shortened to its start and "…".
    QFETCH(QString, obsah);
    QFETCH(QString, citace);
    const VysledekSeznamu vysledek = NactiSeznam(Soubor(obsah));
    const auto *chyba = std::get_if<ChybaSeznamu>(&vysledek);
    QVERIFY(chyba);
    // The cause is taken from the message itself by section("\r\r", -1), so this comparison checks
    // only the quotation, whatever fault the content caused.
    QCOMPARE(chyba->Zprava(), Hlava() + "\r\nřádek 1: \"" + citace + "\"\r\r" + chyba->Zprava().section("\r\r", -1));
    // text holds the offending line uncut, even when the message shows only its start.
    QCOMPARE(chyba->text, obsah); // the fault itself keeps the whole line
}

void TestSeznamTajenek::citaceShodnychRadku()
{
    // Two equal lines share the room of one quotation: short ones stay whole, long ones are
    // cut alike.
    const QString dlouhy = QString(1000, QLatin1Char('F'));
    // Each of the two quotations gets half the room: half of NejviceRadkuCitace box lines, in
    // integer division, times ZnakuNaRadekCitace characters, then the ellipsis.
    const QString pulka = QString(platform::NejviceRadkuCitace / 2 * platform::ZnakuNaRadekCitace, QLatin1Char('F')) + QChar(0x2026);
    const VysledekSeznamu vysledek = NactiSeznam(Soubor(dlouhy + "\r\nPES\r\n" + dlouhy.toLower()));
    const auto *chyba = std::get_if<ChybaSeznamu>(&vysledek);
    QVERIFY(chyba);
    QCOMPARE(chyba->Zprava(), Hlava() + "\r\nřádek 1: \"" + pulka + "\" a řádek 3: \"" + pulka.toLower()
                                  + "\"\r\rPříčina = shodná slova.");
}

void TestSeznamTajenek::obrovskyRadek()
{
    // The largest file the game reads, all of it one line (LF line ends): its message is
    // built from the start of the line only, and is as short as any other.
    QByteArray obsah(NejvetsiSoubor, 'A');
    // Setting every sixth byte from index 5 to LF gives "AAAAA\n" repeated: a single file line
    // whose expected quotation is ten "AAAAA" pieces and the ellipsis.
    for (qsizetype i = 5; i < obsah.size(); i += 6)
        obsah[i] = '\n';
    const VysledekSeznamu vysledek = NactiSeznam(obsah);
    const auto *chyba = std::get_if<ChybaSeznamu>(&vysledek);
    QVERIFY(chyba);
    // The fault keeps the whole file-sized line, while the message is built from its start only.
    QCOMPARE(chyba->text.size(), NejvetsiSoubor);
    const QString radek = QStringLiteral("AAAAA");
    QCOMPARE(chyba->Zprava(), Hlava() + "\r\nřádek 1: \"" + QStringList(QList<QString>(10, radek)).join('\n') + QChar(0x2026)
                                  + "\"\r\rPříčina = nepovolené znaky.");
}

void TestSeznamTajenek::zpravaChybejicihoSouboru()
{
    // A list that is not there, or is no file the game can read, is reported as missing: the
    // portable copy's Data/Tajenky.txt as it always was, any other file by its full path.
    QTemporaryDir slozka;
    QVERIFY(slozka.isValid());
    // Creating a subfolder inside Data/Tajenky.txt makes that path a folder, so it exists but is
    // not a readable file.
    QVERIFY(QDir(slozka.path()).mkpath(QStringLiteral("Data/Tajenky.txt/slozka")));
    QVERIFY(QDir(slozka.path()).mkpath(QStringLiteral("Kolovrat")));
    const QString zprava = QStringLiteral("Ve složce \"Data\" nebyl nalezen soubor tajenek (\"Tajenky.txt\").");
    // An empty expected message stands for the generic one that names the full native path.
    const QList<std::pair<QString, QString>> pripady{
        {QStringLiteral("Data/Tajenky.txt"), zprava}, // a folder of that name
        {QStringLiteral("Kolovrat/Tajenky.txt"), {}},
        {QStringLiteral("Kolovrat"), {}},
    };
    for (const auto &[podcesta, ocekavana] : pripady) {
        const QString cesta = slozka.filePath(podcesta);
        const VysledekSeznamu vysledek = NactiSouborSeznamu(cesta);
        const auto *chyba = std::get_if<ChybaSeznamu>(&vysledek);
        QVERIFY2(chyba, qPrintable(cesta));
        QCOMPARE(chyba->druh, ChybaSeznamu::Druh::ChybiSoubor);
        // The path in the message uses the platform's own separators, as QDir::toNativeSeparators
        // gives them.
        QCOMPARE(chyba->Zprava(), ocekavana.isEmpty() ? "Nebyl nalezen soubor tajenek \"" + QDir::toNativeSeparators(cesta) + "\"."
                                                      : ocekavana);
    }
}

void TestSeznamTajenek::zpravyNazyvajiSoubor_data()
{
    QTest::addColumn<QString>("podcesta");
    QTest::addColumn<bool>("celaCesta"); // the message names the file by its full path
    // Only a Tajenky.txt inside a Data folder gets the short head; a different name in Data, or
    // the same name in any other folder, is named by its full path.
    QTest::newRow("the portable Data/Tajenky.txt") << "hra/Data/Tajenky.txt" << false;
    QTest::newRow("the player's own list") << "home/.local/share/Kolovrat/Tajenky.txt" << true;
    QTest::newRow("an installed copy's list") << "usr/share/games/kolovrat/Tajenky.txt" << true;
    QTest::newRow("another name in Data") << "hra/Data/Slova.txt" << true;
}

void TestSeznamTajenek::zpravyNazyvajiSoubor()
{
    // Faults in a file other than the portable copy's Data/Tajenky.txt say which file they
    // are in, whatever the fault.
    QFETCH(QString, podcesta);
    QFETCH(bool, celaCesta);
    QTemporaryDir slozka;
    QVERIFY(slozka.isValid());
    const QString cesta = slozka.filePath(podcesta);
    // Creates the parent folders of the target path inside the temporary folder, so the file can
    // then be written there.
    QVERIFY(QDir().mkpath(QFileInfo(cesta).path()));
    const QString hlava = celaCesta ? "Byla nalezena chyba v souboru \"" + QDir::toNativeSeparators(cesta) + "\"."
                                    : Hlava();
    // Four kinds of fault: a bad character, a duplicate, no words, and a file one byte over
    // NejvetsiSoubor; only the first row needs Soubor, because KOČKA has a letter outside ASCII.
    const QList<std::pair<QByteArray, QString>> pripady{
        {Soubor("PES\r\nKOČKA1"), hlava + "\r\nřádek 2: \"KOČKA1\"\r\rPříčina = nepovolené znaky."},
        {"OSEL\r\nosel", hlava + "\r\nřádek 1: \"OSEL\" a řádek 2: \"osel\"\r\rPříčina = shodná slova."},
        {"! nic", hlava + "\r\rPříčina = soubor neobsahuje tajenky."},
        {QByteArray(NejvetsiSoubor + 1, 'A'), hlava + "\r\rPříčina = soubor je příliš velký."},
    };
    for (const auto &[obsah, zprava] : pripady) {
        QFile soubor(cesta);
        // Truncate makes each case replace the previous content completely, so no bytes from an
        // earlier case are left at the end.
        QVERIFY(soubor.open(QIODevice::WriteOnly | QIODevice::Truncate));
        soubor.write(obsah);
        soubor.close();
        const VysledekSeznamu vysledek = NactiSouborSeznamu(cesta);
        const auto *chyba = std::get_if<ChybaSeznamu>(&vysledek);
        // On failure, the first 20 bytes of the content name the case that was not refused.
        QVERIFY2(chyba, obsah.left(20).constData());
        QCOMPARE(chyba->Zprava(), zprava);
    }
    // A good list is read from any place.
    QFile soubor(cesta);
    QVERIFY(soubor.open(QIODevice::WriteOnly | QIODevice::Truncate));
    soubor.write("PES\r\n");
    soubor.close();
    QVERIFY(std::holds_alternative<SeznamTajenek>(NactiSouborSeznamu(cesta)));
}

void TestSeznamTajenek::dodanySeznamProjde()
{
    // The shipped list is a real one: at least 2,500 distinct words, and it passes the checks.
    QFile soubor(QStringLiteral(KOLOVRAT_DATA_DIR "/Tajenky.txt"));
    QVERIFY(soubor.open(QIODevice::ReadOnly));
    const QByteArray obsah = soubor.readAll();
    // An LF-only file would load as a single line and fail the character check, so the shipped
    // file must use CR LF line ends.
    QVERIFY2(obsah.contains("\r\n"), "lines end with CR LF");
    const VysledekSeznamu vysledek = NactiSeznam(obsah);
    const auto *seznam = std::get_if<SeznamTajenek>(&vysledek);
    QVERIFY2(seznam, seznam ? "" : qPrintable(std::get<ChybaSeznamu>(vysledek).Zprava()));
    QVERIFY2(seznam->Tajenky.size() >= 2500, qPrintable(QString::number(seznam->Tajenky.size())));
    // Radky, unlike Tajenky, keeps the comment lines, so the header can be checked here.
    QVERIFY2(seznam->Radky.front().startsWith(QLatin1Char('!')), "the file opens with a comment header");
}

// The loader is tested without any widgets, so no GUI application is started.
QTEST_GUILESS_MAIN(TestSeznamTajenek)
#include "tst_seznamtajenek.moc"

