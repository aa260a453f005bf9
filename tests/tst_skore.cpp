#include "Pomocnici.h"
#include "Psani.h"
#include "Fixture.h"
#include "app/frmHlavni.h"
#include "appearance/AktivniVzhled.h"
#include "platform/PictureBox.h"
#include "scores/Sifra.h"
#include "scores/frmSkore.h"

#include <QAccessible>
#include <QApplication>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QScopeGuard>
#include <QTest>
#include <QTimer>

using namespace app;
using namespace appearance;
using namespace platform;
using namespace scores;

namespace {

// How many dialogs a test expects and has not yet met, and which test armed them: a handler
// left over from a test whose dialog never opened must not act in the next one.
int CekajiciObsluhy = 0;
int Kolo = 0;

// Runs `akce` on the high-score dialog once it is open and modal.
void SDialogem(std::function<void(frmSkore::Okno *)> akce)
{
    ++CekajiciObsluhy;
    QTimer::singleShot(0, [akce, kolo = Kolo] {
        if (kolo != Kolo)
            return;
        QTRY_VERIFY(qobject_cast<frmSkore::Okno *>(QApplication::activeModalWidget()));
        --CekajiciObsluhy;
        QPointer<frmSkore::Okno> okno = qobject_cast<frmSkore::Okno *>(QApplication::activeModalWidget());
        // A failed check returns early: the dialog is closed all the same, so the test ends.
        const auto zavri = qScopeGuard([okno] {
            if (okno && okno->isVisible())
                okno->close();
        });
        akce(okno);
    });
}

QByteArray Obsah(const QString &cesta)
{
    QFile soubor(cesta);
    return soubor.open(QIODevice::ReadOnly) ? soubor.readAll() : QByteArray();
}

// The dialog on the fixture's appearance "Standard", loaded as the main window loads it.
struct Dialog
{
    Dialog()
    {
        if (vzhled.Nacti(QStringLiteral("Standard")))
            qFatal("the fixture's appearance does not load");
    }
    AktivniVzhled vzhled;
    frmSkore skore{vzhled};
};

} // namespace

class TestSkore : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void rozvrzeni();
    void ctenePoRadcich();
    void jmenoNaPrvnimMiste();
    void rovneSkoreNeniNabidnuto();
    void jenZobrazeni();
    void zavreniBezPsani();
    void dveNabidkyVJednomBehu();
    void jmenoOdmitaNeulozitelne();
    void plneJmenoNepretece();
    void vlozeneEmojiNerozdeliZnak();
    void chybyCteni_data();
    void chybyCteni();
    void spatneBarvyPredHlavickou();
    void pozadiZVzhledu();
    void dveKopieJednaSlozka();
    void zapisJenjednouPoZapisu();
    void nezdarenyZapisOznamenJednou();
    void prerusenyZapisNechaStarouTabulku();
    void zavreniOknaNabidneSkore();

private:
    QTimer *m_hlidac = nullptr;
    QElapsedTimer m_otevreno;
    bool m_neocekavany = false;
};

void TestSkore::init()
{
    // A dialog that no test expects (a score placed where it should not enter) would wait for
    // a player for ever: it is closed after a few seconds and the test fails instead.
    m_neocekavany = false;
    m_otevreno.invalidate();
    m_hlidac = new QTimer(this);
    connect(m_hlidac, &QTimer::timeout, this, [this] {
        QWidget *dialog = QApplication::activeModalWidget();
        if (!dialog || CekajiciObsluhy > 0) {
            m_otevreno.invalidate();
            return;
        }
        if (!m_otevreno.isValid())
            m_otevreno.start();
        else if (m_otevreno.elapsed() > 3000) {
            m_neocekavany = true;
            dialog->close();
        }
    });
    m_hlidac->start(100);
}

void TestSkore::cleanup()
{
    delete m_hlidac;
    const int nesplnene = CekajiciObsluhy;
    CekajiciObsluhy = 0;
    ++Kolo;
    QVERIFY2(!m_neocekavany, "a dialog opened that the test did not expect");
    QVERIFY2(nesplnene == 0, "a dialog the test expected never opened");
    QTRY_VERIFY(!QApplication::activeModalWidget());
}

void TestSkore::rozvrzeni()
{
    // The dialog has its caption, size, columns and tab order; Enter closes it.
    Fixture fixture;
    Dialog dialog;
    frmSkore &skore = dialog.skore;
    bool videno = false;
    SDialogem([&](frmSkore::Okno *okno) {
        videno = true;
        QCOMPARE(okno->windowTitle(), QStringLiteral("Nejlepší skóre"));
        QCOMPARE(okno->size(), QSize(454, 295));
        QCOMPARE(okno->cmdZavrit->text(), QStringLiteral("&Zavřít")); // shown as Zavřít, Alt+Z
        QCOMPARE(okno->cmdZavrit->geometry(), QRect(352, 256, 89, 22));
        QVERIFY(okno->cmdZavrit->isDefault());
        QCOMPARE(okno->lblJmeno->geometry(), QRect(48, 32, 297, 201));
        QCOMPARE(okno->lblPoradi->text(), QStringLiteral("1.\n2.\n3.\n4.\n5.\n6.\n7.\n8.\n9.\n10."));
        QVERIFY(okno->txtJmeno->isHidden());
        QCOMPARE(okno->lblPoradi->palette().color(QPalette::WindowText), QColor(255, 0, 0));
        // The ranks are drawn a row each, in the rank column's colour, where the column was.
        for (int k = 0; k < TabulkaSkore::PocetMist; ++k) {
            QCOMPARE(okno->lblRadek[k]->text(), QString::number(k + 1) + '.');
            QCOMPARE(okno->lblRadek[k]->palette().color(QPalette::WindowText), QColor(255, 0, 0));
            QVERIFY(okno->lblPoradi->geometry().contains(okno->lblRadek[k]->geometry()));
        }
        QCOMPARE(okno->lblJmeno->palette().color(QPalette::WindowText), QColor(0, 255, 0));
        QCOMPARE(okno->lblSkore->palette().color(QPalette::WindowText), QColor(0, 0, 255));
        QCOMPARE(okno->txtJmeno->nextInFocusChain(), okno->cmdZavrit);
        QTest::keyClick(okno, Qt::Key_Return);
    });
    QVERIFY(!skore.Zobraz(false, 0));
    QVERIFY(videno);
}

void TestSkore::ctenePoRadcich()
{
    // A screen reader reads the table row by row, place, name and score, and the name box
    // says which place the score reached; the columns themselves are not read as lists.
    Fixture fixture;
    Dialog dialog;
    SDialogem([](frmSkore::Okno *okno) {
        const auto jmeno = [](QWidget *w) { return QAccessible::queryAccessibleInterface(w)->text(QAccessible::Name); };
        QCOMPARE(jmeno(okno->lblRadek[0]), QStringLiteral("1. místo: Hráč 1, 100 bodů"));
        QCOMPARE(jmeno(okno->lblRadek[2]), QStringLiteral("3. místo: Hráč 3, 80 bodů"));
        QCOMPARE(jmeno(okno->lblRadek[3]), QStringLiteral("4. místo: <jméno>, 75 bodů"));
        QCOMPARE(jmeno(okno->lblRadek[9]), QStringLiteral("10. místo: Hráč 9, 20 bodů"));
        QCOMPARE(jmeno(okno->lblJmeno), QStringLiteral("Jména"));
        QCOMPARE(jmeno(okno->lblSkore), QStringLiteral("Body"));
        QVERIFY2(!okno->lblPoradi->isVisible(), "the ranks are read with their rows, not as a column");
        QCOMPARE(okno->txtJmeno->accessibleDescription(), QStringLiteral("Skóre 75 patří na 4. místo."));
        okno->close();
    });
    QVERIFY(!dialog.skore.Zobraz(true, 75));
}

void TestSkore::jmenoNaPrvnimMiste()
{
    // A score above the first enters at rank 1, the name box over row 1 with its text selected.
    Fixture fixture;
    Dialog dialog;
    frmSkore &skore = dialog.skore;
    SDialogem([](frmSkore::Okno *okno) {
        QVERIFY(okno->txtJmeno->isVisible());
        QCOMPARE(okno->txtJmeno->y(), 32);
        QCOMPARE(okno->txtJmeno->text(), QStringLiteral("<jméno>"));
        QCOMPARE(okno->txtJmeno->selectedText(), QStringLiteral("<jméno>"));
        QCOMPARE(okno->focusWidget(), okno->txtJmeno);
        QVERIFY(okno->lblJmeno->text().startsWith(QStringLiteral("<jméno>\nHráč 1\n")));
        QVERIFY(okno->lblSkore->text().startsWith(QStringLiteral("500\n100\n")));
        Pis(okno->txtJmeno, QStringLiteral("Žofie"));
        QTest::keyClick(okno->txtJmeno, Qt::Key_Return);
    });
    QVERIFY(!skore.Zobraz(true, 500));
    const TabulkaSkore tabulka = fixture.CtiTabulku();
    QCOMPARE(tabulka.jmena[0], QStringLiteral("Žofie"));
    QCOMPARE(int(tabulka.body[0]), 500);
    QCOMPARE(tabulka.jmena[1], QStringLiteral("Hráč 1"));
    QCOMPARE(int(tabulka.body[9]), 20);
    QVERIFY2(!skore.Zmeneno(), "the entry is written, nothing waits to be written");
}

void TestSkore::rovneSkoreNeniNabidnuto()
{
    // A score equal to the tenth does not enter: nothing is shown and nothing written.
    Fixture fixture;
    const QByteArray pred = Obsah(fixture.Cesta("Main/HighScore.dat"));
    Dialog dialog;
    frmSkore &skore = dialog.skore;
    QVERIFY(!skore.Zobraz(true, 10));
    QVERIFY(!QApplication::activeModalWidget());
    QCOMPARE(Obsah(fixture.Cesta("Main/HighScore.dat")), pred);
    QVERIFY(!skore.Zmeneno());
}

void TestSkore::jenZobrazeni()
{
    // Showing the table never adds an entry, whatever the score, and writes nothing.
    Fixture fixture;
    const QByteArray pred = Obsah(fixture.Cesta("Main/HighScore.dat"));
    Dialog dialog;
    frmSkore &skore = dialog.skore;
    SDialogem([](frmSkore::Okno *okno) {
        QVERIFY(okno->txtJmeno->isHidden());
        QCOMPARE(okno->focusWidget(), okno->cmdZavrit);
        okno->close();
    });
    QVERIFY(!skore.Zobraz(false, 30000));
    QCOMPARE(Obsah(fixture.Cesta("Main/HighScore.dat")), pred);
}

void TestSkore::zavreniBezPsani()
{
    // A player who does not type keeps "<jméno>"; one who deletes it stores an empty name.
    Fixture fixture;
    Dialog dialog;
    frmSkore &skore = dialog.skore;
    SDialogem([](frmSkore::Okno *okno) { okno->close(); });
    QVERIFY(!skore.Zobraz(true, 75));
    QCOMPARE(fixture.CtiTabulku().jmena[3], QStringLiteral("<jméno>"));
    QCOMPARE(int(fixture.CtiTabulku().body[3]), 75);

    SDialogem([](frmSkore::Okno *okno) {
        QCOMPARE(okno->txtJmeno->y(), qRound((480 + 301.5 * 9) / 15));
        QTest::keyClick(okno->txtJmeno, Qt::Key_Delete);
        QTest::keyClick(okno->txtJmeno, Qt::Key_Return);
    });
    QVERIFY(!skore.Zobraz(true, 25));
    QCOMPARE(fixture.CtiTabulku().jmena[9], QString());
    QCOMPARE(int(fixture.CtiTabulku().body[9]), 25);
}

void TestSkore::dveNabidkyVJednomBehu()
{
    // Each offer reads the file afresh: the first entry is in the table at the second.
    Fixture fixture;
    Dialog dialog;
    frmSkore &skore = dialog.skore;
    SDialogem([](frmSkore::Okno *okno) {
        Pis(okno->txtJmeno, QStringLiteral("První"));
        okno->close();
    });
    QVERIFY(!skore.Zobraz(true, 95));
    SDialogem([](frmSkore::Okno *okno) {
        QCOMPARE(okno->lblJmeno->text().split('\n').mid(0, 3), (QStringList{"Hráč 1", "První", "<jméno>"}));
        Pis(okno->txtJmeno, QStringLiteral("Druhý"));
        okno->close();
    });
    QVERIFY(!skore.Zobraz(true, 92));
    const TabulkaSkore tabulka = fixture.CtiTabulku();
    QCOMPARE(tabulka.jmena[1], QStringLiteral("První"));
    QCOMPARE(tabulka.jmena[2], QStringLiteral("Druhý"));

    // A later showing leaves the table as it is on the disk.
    fixture.Smaz("Main/HighScore.dat");
    fixture.ZapisTabulku(TabulkaSBody({7, 6, 5, 4, 3, 2, 1, 0, 0, 0}));
    SDialogem([](frmSkore::Okno *okno) { okno->close(); });
    QVERIFY(!skore.Zobraz(false, 0));
    QCOMPARE(int(fixture.CtiTabulku().body[0]), 7);
}

void TestSkore::jmenoOdmitaNeulozitelne()
{
    // The name takes at most 30 characters and no comma, line break or foreign character.
    Fixture fixture;
    Dialog dialog;
    frmSkore &skore = dialog.skore;
    SDialogem([](frmSkore::Okno *okno) {
        QTest::keyClick(okno->txtJmeno, Qt::Key_Delete);
        Pis(okno->txtJmeno, QStringLiteral("Eva, Petr"));
        QCOMPARE(okno->txtJmeno->text(), QStringLiteral("Eva Petr"));
        okno->txtJmeno->clear();
        okno->txtJmeno->insert(QStringLiteral("Eva\nPetr"));
        QCOMPARE(okno->txtJmeno->text(), QString());
        okno->txtJmeno->insert(QStringLiteral("Жанна"));
        QCOMPARE(okno->txtJmeno->text(), QString());
        for (const QString &ridici : {QStringLiteral("\t"), QStringLiteral("\x01"), QStringLiteral("\x7f"), QString(QChar(0))}) {
            okno->txtJmeno->insert(QStringLiteral("A") + ridici);
            QVERIFY2(okno->txtJmeno->text().isEmpty(), "control characters are refused like commas");
        }
        Pis(okno->txtJmeno, QString(40, QLatin1Char('x')));
        QCOMPARE(okno->txtJmeno->text().size(), 30);
        okno->close();
    });
    QVERIFY(!skore.Zobraz(true, 200));
    QCOMPARE(fixture.CtiTabulku().jmena[0], QString(30, QLatin1Char('x')));
}

void TestSkore::plneJmenoNepretece()
{
    // A key typed into a full name box is refused wherever the cursor stands: the name
    // typed so far stays whole.
    Fixture fixture;
    Dialog dialog;
    frmSkore &skore = dialog.skore;
    const QString plne = QStringLiteral("Anna Marie Dvořáková Nováková!");
    QCOMPARE(plne.size(), 30);
    SDialogem([plne](frmSkore::Okno *okno) {
        QTest::keyClick(okno->txtJmeno, Qt::Key_Delete);
        Pis(okno->txtJmeno, plne);
        QTest::keyClick(okno->txtJmeno, Qt::Key_Home);
        QTest::keyClicks(okno->txtJmeno, QStringLiteral("X"));
        QTest::keyClick(okno->txtJmeno, Qt::Key_Left);
        QTest::keyClick(okno->txtJmeno, Qt::Key_Right);
        QTest::keyClicks(okno->txtJmeno, QStringLiteral("Y"));
        QCOMPARE(okno->txtJmeno->text(), plne);
        okno->close();
    });
    QVERIFY(!skore.Zobraz(true, 200));
    QCOMPARE(fixture.CtiTabulku().jmena[0], plne);
}

void TestSkore::vlozeneEmojiNerozdeliZnak()
{
    // With 29 characters typed, a pasted emoji is refused whole instead of being cut in
    // half; the name is then stored and the table written.
    Fixture fixture;
    Dialog dialog;
    frmSkore &skore = dialog.skore;
    const QString jmeno = QString(29, QLatin1Char('e'));
    SDialogem([&](frmSkore::Okno *okno) {
        okno->txtJmeno->clear();
        okno->txtJmeno->insert(jmeno);
        okno->txtJmeno->insert(QStringLiteral("😀"));
        QCOMPARE(okno->txtJmeno->text(), jmeno);
        okno->txtJmeno->insert(QStringLiteral("šť"));
        QCOMPARE(okno->txtJmeno->text(), jmeno + QStringLiteral("š"));
        okno->close();
    });
    QVERIFY(!skore.Zobraz(true, 200));
    QVERIFY(fixture.Zpravy.isEmpty());
    QCOMPARE(fixture.CtiTabulku().jmena[0], jmeno + QStringLiteral("š"));
}

void TestSkore::chybyCteni_data()
{
    QTest::addColumn<QByteArray>("obsah");
    QTest::addColumn<bool>("chybi");
    QTest::addColumn<QString>("zprava");
    QTest::newRow("missing file") << QByteArray() << true
                                  << "Ve složce \"Main\" nelze načíst soubor \"HighScore.dat\".\r\rZřejmě neexistuje, nebo je poškozen.";
    QTest::newRow("plain unscrambled file")
        << QByteArray("[Compatibility=Kolovrat]\r\nA,1\r\n") << false
        << "Soubor \"HighScore.dat\" neobsahuje hlavičku, určující kompatibilitu.\r\rZřejmě je poškozen.";
    QTest::newRow("empty file") << QByteArray() << false
                                << "Soubor \"HighScore.dat\" neobsahuje hlavičku, určující kompatibilitu.\r\rZřejmě je poškozen.";
    QTest::newRow("blank after the header's bracket")
        << *Zakoduj("[Compatibility=Kolovrat] \r\nA,1\r\n", KlicSkore) + "\r\n" << false
        << "Soubor \"HighScore.dat\" neobsahuje hlavičku, určující kompatibilitu.\r\rZřejmě je poškozen.";
    QTest::newRow("header naming another program")
        << *Zakoduj("[Compatibility=Piskvorky]\r\nA,1\r\n", KlicSkore) + "\r\n" << false
        << "Soubor \"HighScore.dat\" není kompatibilní s touto aplikací.\r\rZřejmě byl nahrazen nesprávným souborem, "
           "nebo je poškozen.";
    QTest::newRow("too long to unscramble") << QByteArray(40000, 'x') << false
                                            << "Ve složce \"Main\" nelze načíst soubor \"HighScore.dat\".\r\rZřejmě neexistuje, nebo je poškozen.";
}

void TestSkore::chybyCteni()
{
    // A table that cannot be used is reported, nothing is shown, and the program ends.
    QFETCH(QByteArray, obsah);
    QFETCH(bool, chybi);
    QFETCH(QString, zprava);
    Fixture fixture;
    if (chybi)
        fixture.Smaz("Main/HighScore.dat");
    else
        fixture.ZapisSoubor("Main/HighScore.dat", obsah);
    Dialog dialog;
    frmSkore &skore = dialog.skore;
    QCOMPARE(skore.Zobraz(false, 0).value_or(QString()), zprava);
    QVERIFY(fixture.Zpravy.isEmpty());

    // The window that asked shows it in the error box and ends the program.
    auto okno = fixture.Okno();
    okno->Zobraz();
    QVERIFY_THROWS_EXCEPTION(KonecProgramu, okno->mnuSkore->trigger());
    QCOMPARE(fixture.Zpravy.size(), 1);
    QCOMPARE(fixture.Zpravy.front().text, zprava);
    QCOMPARE(fixture.Zpravy.front().titulek, QStringLiteral("Chyba"));
    okno->hide();
}

void TestSkore::spatneBarvyPredHlavickou()
{
    // A colour file with three good lines passes the main window, then fails here, and is
    // reported before a bad header.
    Fixture fixture;
    fixture.ZapisSoubor("Appearances/Standard/Colors.dat", "1,1,1\r\n2,2,2\r\n3,3,3\r\n");
    fixture.ZapisSoubor("Main/HighScore.dat", "[Compatibility=Kolovrat]\r\n");
    auto okno = fixture.Okno();
    okno->Zobraz();
    QVERIFY(fixture.Zpravy.isEmpty());
    QVERIFY_THROWS_EXCEPTION(KonecProgramu, okno->mnuSkore->trigger());
    QCOMPARE(fixture.Zpravy.front().text,
             QStringLiteral("Ve složce \"Standard\" nelze načíst soubor \"Colors.dat\".\r\rZřejmě neexistuje, nebo je poškozen."));
    okno->hide();
}

void TestSkore::pozadiZVzhledu()
{
    // The table shows the background and the column colours of the appearance in use; a
    // load that fails leaves both as they were.
    Fixture fixture;
    fixture.VytvorVzhled("Modrý");
    QImage modre(454, 295, QImage::Format_RGB32);
    modre.fill(QColor(20, 40, 200));
    QVERIFY(modre.save(fixture.Cesta("Appearances/Modrý/ScoreBackground.dat"), "PNG"));
    fixture.ZapisSoubor("Appearances/Modrý/Colors.dat", "1,1,1\r\n2,2,2\r\n3,3,3\r\n4,4,4\r\n5,5,5\r\n6,6,6\r\n");
    fixture.VytvorVzhled("Rozbitý");
    fixture.Smaz("Appearances/Rozbitý/Part5.dat");

    AktivniVzhled vzhled;
    frmSkore skore(vzhled);
    const auto ukazano = [&] {
        std::pair<QColor, QColor> videno;
        SDialogem([&](frmSkore::Okno *okno) {
            videno = {okno->picSkore->picture().toImage().pixelColor(5, 5),
                      okno->lblJmeno->palette().color(QPalette::WindowText)};
        });
        if (skore.Zobraz(false, 0))
            qFatal("the table cannot be shown");
        return videno;
    };
    QVERIFY(!vzhled.Nacti("Standard"));
    QCOMPARE(ukazano(), std::make_pair(QColor(Qt::darkGreen), QColor(0, 255, 0)));
    QVERIFY(!vzhled.Nacti("Modrý"));
    QCOMPARE(ukazano(), std::make_pair(QColor(20, 40, 200), QColor(5, 5, 5)));
    QCOMPARE(vzhled.Nacti("Rozbitý").value_or(ChybaVzhledu{}).soubor, QStringLiteral("Part5.dat"));
    QCOMPARE(ukazano(), std::make_pair(QColor(20, 40, 200), QColor(5, 5, 5)));
}

void TestSkore::dveKopieJednaSlozka()
{
    // Two copies of the game on one portable folder, each with its own player: the second
    // enters a score while the first still has its dialog open; both entries are kept.
    Fixture fixture;
    Dialog prvni;
    Dialog druha;
    SDialogem([&druha](frmSkore::Okno *okno) {
        Pis(okno->txtJmeno, QStringLiteral("Anna"));
        SDialogem([](frmSkore::Okno *jine) {
            Pis(jine->txtJmeno, QStringLiteral("Petr"));
            jine->close();
        });
        QVERIFY(!druha.skore.Zobraz(true, 85));
        okno->close();
    });
    QVERIFY(!prvni.skore.Zobraz(true, 95));
    const TabulkaSkore tabulka = fixture.CtiTabulku();
    QCOMPARE(tabulka.jmena[0], QStringLiteral("Hráč 1"));
    QCOMPARE(tabulka.jmena[1], QStringLiteral("Anna"));
    QCOMPARE(int(tabulka.body[1]), 95);
    QCOMPARE(tabulka.jmena[2], QStringLiteral("Hráč 2"));
    QCOMPARE(tabulka.jmena[3], QStringLiteral("Petr"));
    QCOMPARE(int(tabulka.body[3]), 85);
}

void TestSkore::zapisJenjednouPoZapisu()
{
    // After an entry the table is written once: later showings of the table, and the offer of
    // a score that does not enter it, leave the file as it is on the disk.
    Fixture fixture;
    Dialog dialog;
    SDialogem([](frmSkore::Okno *okno) { okno->close(); });
    QVERIFY(!dialog.skore.Zobraz(true, 95));
    QVERIFY(!dialog.skore.Zmeneno());
    // Another copy's table, as written by hand: a lower-case header the game would not write.
    const QByteArray jina = *Zakoduj(QByteArrayLiteral("[compatibility=kolovrat]\r\nJiná,500\r\n"), KlicSkore) + "\r\n";
    fixture.ZapisSoubor(QStringLiteral("Main/HighScore.dat"), jina);
    for (int i = 0; i < 2; ++i) {
        SDialogem([](frmSkore::Okno *okno) { okno->close(); });
        QVERIFY(!dialog.skore.Zobraz(false, 0));
    }
    QVERIFY(!dialog.skore.Zobraz(true, 0));
    QCOMPARE(Obsah(fixture.Cesta("Main/HighScore.dat")), jina);
    QVERIFY(fixture.Zpravy.isEmpty());
}

void TestSkore::nezdarenyZapisOznamenJednou()
{
    // A write that failed is reported once, not again at every later showing of the table.
    Fixture fixture;
    Dialog dialog;
    PlnyDisk disk(16); // full for the whole run
    SDialogem([](frmSkore::Okno *okno) { okno->close(); });
    QVERIFY(!dialog.skore.Zobraz(true, 300));
    QCOMPARE(fixture.Tituly(), QStringList{"Nejlepší skóre"});
    SDialogem([](frmSkore::Okno *okno) { okno->close(); });
    QVERIFY(!dialog.skore.Zobraz(false, 0));
    QVERIFY(!dialog.skore.Zobraz(true, 0));
    QCOMPARE(fixture.Tituly(), QStringList{"Nejlepší skóre"});
}

void TestSkore::prerusenyZapisNechaStarouTabulku()
{
    // A write that cannot finish (here: the file-size limit, as on a full disk) leaves the
    // old table whole and no temporary file, and the player is told the score was not kept.
    Fixture fixture;
    const QByteArray pred = Obsah(fixture.Cesta("Main/HighScore.dat"));
    Dialog dialog;
    frmSkore &skore = dialog.skore;
    SDialogem([](frmSkore::Okno *okno) {
        Pis(okno->txtJmeno, QStringLiteral("Dlouhé jméno pro velký soubor"));
        okno->close();
    });

    PlnyDisk disk(64); // less than a table
    QVERIFY(!skore.Zobraz(true, 300));
    disk.Uvolni();

    QCOMPARE(Obsah(fixture.Cesta("Main/HighScore.dat")), pred);
    QCOMPARE(fixture.Tituly(), QStringList{"Nejlepší skóre"});
    QVERIFY2(fixture.Zpravy.front().text.startsWith(QStringLiteral("Výsledek se nepodařilo uložit do tabulky nejlepších výsledků.\r\r")),
             qPrintable(fixture.Zpravy.front().text));
    QCOMPARE(fixture.Zpravy.front().ikona, Ikona::Varovani);
    QCOMPARE(QDir(fixture.Cesta("Main")).entryList(QDir::Files | QDir::Hidden).size(), 2); // no temporary left
}

void TestSkore::zavreniOknaNabidneSkore()
{
    // Closing the main window offers the score: the dialog comes, then the settings are saved.
    Fixture fixture({"KOLOVRAT"});
    auto okno = fixture.Okno();
    okno->Zobraz();
    okno->PrictiBody(250);
    bool videno = false;
    SDialogem([&](frmSkore::Okno *dialog) {
        videno = true;
        QVERIFY2(!fixture.Nastaveni()->contains("Nastavení/Vzhled"), "settings come after the dialog");
        Pis(dialog->txtJmeno, QStringLiteral("Konec"));
        dialog->close();
    });
    okno->close();
    QVERIFY(videno);
    QCOMPARE(fixture.CtiTabulku().jmena[0], QStringLiteral("Konec"));
    QCOMPARE(fixture.Nastaveni()->value("Nastavení/Vzhled").toString(), QStringLiteral("Standard"));
}

QTEST_MAIN(TestSkore)
#include "tst_skore.moc"

