/*
 * Tests the themes dialog, the two-player entry dialog and the text forms in which the chosen
 * themes, difficulty and yes/no options are stored. Each private slot is one QTest case, and a
 * slot ending in _data fills the rows for the slot of the same name, which QFETCH reads and which
 * runs once per row. The dialog cases build a window, act on its widgets by click, key or typed
 * text, then compare what the widgets show and what the getters return. The storage cases write a
 * value, read it back and check that the two agree.
 */
#include "Psani.h"
#include "app/VolbyTajenek.h"
#include "app/frmHraProDva.h"
#include "platform/Nastaveni.h"
#include "platform/Oznameni.h"
#include "words/frmTemata.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>

using app::frmHraProDva;
using words::frmTemata;
using Obtiznost = std::optional<game::Obtiznost>;

class TestVolby : public QObject
{
    Q_OBJECT

private slots:
    void temataVychoziVse();
    void temataVyber();
    void temataAsponJedno();
    void hraProDvaSkryva();
    void hraProDvaDuvod_data();
    void hraProDvaDuvod();
    void ulozenaTemata_data();
    void ulozenaTemata();
    void rucneZapsanaTemata_data();
    void rucneZapsanaTemata();
    void ulozenaObtiznost_data();
    void ulozenaObtiznost();
    void ulozeneAnoNe_data();
    void ulozeneAnoNe();
};

namespace {
// Three themes with their word counts; the empty name holds the words under no heading, shown as
// "Bez tématu". Together they give 255 + 1230 + 3 = 1488 words, the total the summary line
// reports.
const QList<frmTemata::Polozka> Temata{{QStringLiteral("Zvířata"), 255}, {QStringLiteral("Jídlo a pití"), 1230}, {{}, 3}};

// Turns each row into its text plus " +" when ticked or " -" when not, so that the whole list's
// state is checked by one comparison.
QStringList Radky(const frmTemata &okno)
{
    QStringList radky;
    for (int i = 0; i < okno.lstTemata->count(); ++i)
        radky << okno.lstTemata->item(i)->text() + (okno.lstTemata->item(i)->checkState() == Qt::Checked ? " +" : " -");
    return radky;
}
} // namespace

void TestVolby::temataVychoziVse()
{
    // Every theme of the list with its count; all chosen by default, which comes back as "all".
    frmTemata okno(Temata, {});
    QCOMPARE(okno.windowTitle(), QStringLiteral("Témata"));
    // Counts are grouped with a no-break space, so 1230 shows as "1 230".
    QCOMPARE(Radky(okno), (QStringList{"Zvířata (255) +", QStringLiteral("Jídlo a pití (1\u00a0230) +"), "Bez tématu (3) +"}));
    // With every theme ticked the choice comes back empty, which stands for all themes.
    QVERIFY(okno.Vybrana().isEmpty());
    QVERIFY(okno.cmdOK->isEnabled());
    QCOMPARE(okno.lblSouhrn->text(), QStringLiteral("Vybraná témata: 3 z 3, tajenek: 1\u00a0488."));
    QCOMPARE(okno.lstTemata->accessibleName(), QStringLiteral("Témata"));
}

void TestVolby::temataVyber()
{
    // A stored choice is ticked; space toggles the current theme; the names come back.
    frmTemata okno(Temata, {QStringLiteral("Zvířata"), QStringLiteral("Zaniklé téma")});
    // The stored name the list lacks gets no row, and only Zvířata is ticked.
    QCOMPARE(Radky(okno), (QStringList{"Zvířata (255) +", QStringLiteral("Jídlo a pití (1\u00a0230) -"), "Bez tématu (3) -"}));
    // The list is shown and focused so that the key press below reaches it.
    okno.show();
    okno.lstTemata->setFocus();
    okno.lstTemata->setCurrentRow(2);
    // Row 2 is the no-heading theme, so space ticks it, and its name comes back as "". The summary
    // counts 255 + 3 = 258 words.
    QTest::keyClick(okno.lstTemata, Qt::Key_Space);
    QCOMPARE(okno.Vybrana(), (QStringList{"Zvířata", ""}));
    QCOMPARE(okno.lblSouhrn->text(), QStringLiteral("Vybraná témata: 2 z 3, tajenek: 258."));
    okno.hide();
}

void TestVolby::temataAsponJedno()
{
    // With no theme chosen there is nothing to deal: OK waits and the window says why.
    frmTemata okno(Temata, {});
    // cmdNic unticks every row.
    okno.cmdNic->click();
    QVERIFY(!okno.cmdOK->isEnabled());
    QCOMPARE(okno.lblSouhrn->text(), QStringLiteral("Vyberte aspoň jedno téma."));
    // cmdVse ticks every row again, so the choice once more comes back empty.
    okno.cmdVse->click();
    QVERIFY(okno.cmdOK->isEnabled());
    QVERIFY(okno.Vybrana().isEmpty());
}

void TestVolby::hraProDvaSkryva()
{
    // The word is hidden as it is typed unless the player chooses to see it; the clue is not.
    frmHraProDva okno;
    okno.show();
    QCOMPARE(okno.windowTitle(), QStringLiteral("Hra pro dva"));
    QCOMPARE(okno.txtTajenka->echoMode(), QLineEdit::Password);
    // The trailing space is dropped and the letters are upper-cased, accents kept.
    Pis(okno.txtTajenka, QStringLiteral("žlutý kůň "));
    QCOMPARE(okno.Tajenka(), QStringLiteral("ŽLUTÝ KŮŇ"));
    okno.chkUkazat->click();
    QCOMPARE(okno.txtTajenka->echoMode(), QLineEdit::Normal);
    okno.chkUkazat->click();
    QCOMPARE(okno.txtTajenka->echoMode(), QLineEdit::Password);
    // Runs of spaces inside the clue shrink to one and the ends are trimmed.
    Pis(okno.txtNapoveda, QStringLiteral("  zvíře   na louce "));
    QCOMPARE(okno.Napoveda(), QStringLiteral("zvíře na louce"));
    QVERIFY(okno.cmdHrat->isEnabled());
    // Return in the word field plays the entry, which the dialog reports as accepted.
    QTest::keyClick(okno.txtTajenka, Qt::Key_Return);
    QCOMPARE(okno.result(), int(QDialog::Accepted));
}

void TestVolby::hraProDvaDuvod_data()
{
    QTest::addColumn<QString>("zadani");
    // An empty reason means the entry is accepted; the test then expects cmdHrat to be enabled.
    QTest::addColumn<QString>("duvod"); // empty: accepted
    QTest::newRow("a word") << "kočka" << "";
    QTest::newRow("a phrase") << "malá kočka" << "";
    QTest::newRow("a digit") << "kočka1" << QStringLiteral("Nepovolený znak \"1\". Povolena jsou jen písmena české abecedy a mezera.");
    QTest::newRow("two letters") << "ab" << QStringLiteral("Tajenka musí mít alespoň 3 písmena (mezery se nepočítají).");
    QTest::newRow("two spaces") << "a  bc" << QStringLiteral("Tajenka obsahuje dvojitou mezeru.");
}

void TestVolby::hraProDvaDuvod()
{
    // The entry follows the word list's rules and says why not in the word list's words.
    QFETCH(QString, zadani);
    QFETCH(QString, duvod);
    frmHraProDva okno;
    Pis(okno.txtTajenka, zadani);
    QCOMPARE(okno.lblDuvod->text(), duvod);
    QCOMPARE(okno.cmdHrat->isEnabled(), duvod.isEmpty());
}

void TestVolby::ulozenaTemata_data()
{
    QTest::addColumn<QStringList>("temata");
    QTest::addColumn<QString>("text");
    // No themes at all means every theme, written as an empty text.
    QTest::newRow("every theme") << QStringList() << "";
    QTest::newRow("one") << QStringList{"Zvířata"} << QStringLiteral("Zvířata|");
    QTest::newRow("two, with spaces") << QStringList{"Zvířata", "Jídlo a pití"} << QStringLiteral("Zvířata|Jídlo a pití|");
    QTest::newRow("a | inside a name") << QStringList{"Ano|Ne", "Pes"} << "Ano\\|Ne|Pes|";
    QTest::newRow("a \\ inside a name") << QStringList{"C:\\hry"} << "C:\\\\hry|";
    QTest::newRow("a \\ ending a name") << QStringList{"konec\\", "Pes"} << "konec\\\\|Pes|";
    QTest::newRow("\\| in a name") << QStringList{"a\\|b"} << "a\\\\\\|b|";
    // One empty name is written as "|", so it is not mistaken for the empty text that means every
    // theme.
    QTest::newRow("words under no heading alone") << QStringList{""} << "|";
    QTest::newRow("words under no heading among others") << QStringList{"Zvířata", "", "Pes"} << QStringLiteral("Zvířata||Pes|");
    QTest::newRow("what the settings file quotes or escapes")
        << QStringList{"Co děláme, kde jsme", "a;b", "\"uvozovky\"", " mezery "}
        << QStringLiteral("Co děláme, kde jsme|a;b|\"uvozovky\"| mezery |");
    QTest::newRow("a space the text starts with") << QStringList{" úvodní"} << QStringLiteral(" úvodní|");
}

void TestVolby::ulozenaTemata()
{
    // The chosen themes are written as one text and read back as they were, through the
    // settings file too, whatever characters their names hold.
    QFETCH(QStringList, temata);
    QFETCH(QString, text);
    QCOMPARE(app::ZapisTemata(temata), text);
    QCOMPARE(app::RozeberTemata(text), temata);
    // The text is stored under app::KlicTemata in the platform::Skupina section of a settings file
    // built from nothing, and read back from those bytes. Commas, semicolons, quotes and edge
    // spaces must survive unchanged.
    const QByteArray soubor = platform::ZapisHodnoty({}, platform::Skupina, {{app::KlicTemata, text}});
    QCOMPARE(platform::CtiHodnotu(soubor, platform::Skupina, app::KlicTemata), std::optional<QString>(text));
}

void TestVolby::rucneZapsanaTemata_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("temata");
    // A missing final "|" still ends the last name.
    QTest::newRow("one name without its |") << QStringLiteral("Zvířata") << QStringList{"Zvířata"};
    QTest::newRow("the last name without its |") << QStringLiteral("Zvířata|Jídlo a pití")
                                                 << QStringList{"Zvířata", "Jídlo a pití"};
    // Text of only spaces reads as every theme, while spaces after the last "|" are simply
    // dropped.
    QTest::newRow("only spaces: every theme") << "   " << QStringList();
    QTest::newRow("spaces after the last |") << "Pes|  " << QStringList{"Pes"};
    // A "\" with nothing after it stays in the name. A "\" before an ordinary letter is dropped
    // and the letter kept.
    QTest::newRow("a lone \\ at the end stays") << "Pes\\" << QStringList{"Pes\\"};
    QTest::newRow("\\ before an ordinary letter") << "\\Pes|" << QStringList{"Pes"};
    QTest::newRow("a | alone") << "|" << QStringList{""};
    QTest::newRow("junk: control characters") << QStringLiteral("\u0001\u0002|") << QStringList{QStringLiteral("\u0001\u0002")};
}

void TestVolby::rucneZapsanaTemata()
{
    // A list typed by hand reads as meant; what is no theme's name is left for the game to
    // ignore, never a crash.
    QFETCH(QString, text);
    QFETCH(QStringList, temata);
    QCOMPARE(app::RozeberTemata(text), temata);
}

void TestVolby::ulozenaObtiznost_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<Obtiznost>("obtiznost");
    // Writing always gives one fixed spelling, and reading that spelling back must yield the same
    // difficulty.
    QTest::addColumn<QString>("zapsana"); // as it is written back
    QTest::newRow("Lehka") << "Lehka" << Obtiznost(game::Obtiznost::Lehka) << "Lehka";
    QTest::newRow("Stredni") << "Stredni" << Obtiznost(game::Obtiznost::Stredni) << "Stredni";
    QTest::newRow("Tezka") << "Tezka" << Obtiznost(game::Obtiznost::Tezka) << "Tezka";
    QTest::newRow("absent: any") << "" << Obtiznost() << "";
    // Reading ignores case, surrounding spaces and accents, but a prefix such as "Leh" matches
    // nothing. "Jakákoli" and junk give no difficulty, which is written as an empty text.
    QTest::newRow("by hand, other case and spaces") << "  tEZKA " << Obtiznost(game::Obtiznost::Tezka) << "Tezka";
    QTest::newRow("by hand, with accents") << QStringLiteral("Střední") << Obtiznost(game::Obtiznost::Stredni) << "Stredni";
    QTest::newRow("by hand, accents and lower case") << QStringLiteral("lehká") << Obtiznost(game::Obtiznost::Lehka) << "Lehka";
    QTest::newRow("Jakákoli is any") << QStringLiteral("Jakákoli") << Obtiznost() << "";
    QTest::newRow("junk: any") << "3" << Obtiznost() << "";
    QTest::newRow("a prefix is no name") << "Leh" << Obtiznost() << "";
}

void TestVolby::ulozenaObtiznost()
{
    QFETCH(QString, text);
    QFETCH(Obtiznost, obtiznost);
    QFETCH(QString, zapsana);
    QCOMPARE(app::RozeberObtiznost(text), obtiznost);
    QCOMPARE(app::ZapisObtiznost(obtiznost), zapsana);
    QCOMPARE(app::RozeberObtiznost(zapsana), obtiznost);
}

void TestVolby::ulozeneAnoNe_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("ano");
    QTest::newRow("true") << "true" << true;
    QTest::newRow("false") << "false" << false;
    // An empty or unknown text reads as false. "1" and "0" are accepted, and " TRUE " shows that
    // case and surrounding spaces are ignored.
    QTest::newRow("absent") << "" << false;
    QTest::newRow("1") << "1" << true;
    QTest::newRow("0") << "0" << false;
    QTest::newRow("by hand: TRUE with spaces") << " TRUE " << true;
    QTest::newRow("junk") << "ano" << false;
}

void TestVolby::ulozeneAnoNe()
{
    QFETCH(QString, text);
    QFETCH(bool, ano);
    QCOMPARE(app::RozeberAnoNe(text), ano);
    // Whatever ZapisAnoNe writes must read back as the value it was given.
    QCOMPARE(app::RozeberAnoNe(app::ZapisAnoNe(ano)), ano);
}

// QTEST_MAIN is used here rather than the GUI-less form because the cases build real dialogs and
// send them key presses.
QTEST_MAIN(TestVolby)
#include "tst_volby.moc"
