#include "Fixture.h"
#include "app/frmHlavni.h"
#include "app/frmNavod.h"
#include "appearance/frmVzhled.h"
#include "game/Hlaseni.h"
#include "words/frmTajenky.h"
#include "platform/JedinaKopie.h"
#include "platform/Klavesy.h"
#include "platform/PictureBox.h"
#include "scores/frmSkore.h"
#include "words/SeznamTajenek.h"

#include <QAccessible>
#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QTemporaryDir>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTest>
#include <unistd.h>
#include <QTimer>

using namespace app;
using namespace platform;
using namespace scores;


namespace {

void Klik(frmHlavni &okno, QChar pismeno)
{
    QTest::mouseClick(okno.cmdPismeno[pismeno.unicode() - 'A'], Qt::LeftButton);
}

void Hadej(frmHlavni &okno, const QString &pismena)
{
    for (QChar pismeno : pismena)
        Klik(okno, pismeno);
}

void Stiskni(QWidget *cil, int klavesa, Qt::KeyboardModifiers modifikatory, const QString &text = {})
{
    QKeyEvent udalost(QEvent::KeyPress, klavesa, modifikatory, text);
    QApplication::sendEvent(cil, &udalost);
}

void Pust(QWidget *cil, int klavesa, Qt::KeyboardModifiers modifikatory, bool opakovani = false)
{
    QKeyEvent udalost(QEvent::KeyRelease, klavesa, modifikatory, QString(), opakovani);
    QApplication::sendEvent(cil, &udalost);
}

// Types a character as a key press that produces it.
void Napis(frmHlavni &okno, const QString &znak, Qt::KeyboardModifiers modifikatory = Qt::NoModifier)
{
    Stiskni(okno.picProstor, Qt::Key_unknown, modifikatory, znak);
    Pust(okno.picProstor, Qt::Key_unknown, modifikatory);
}

QList<int> CerveneIndexy(const frmHlavni &okno)
{
    QList<int> cervene;
    for (int i = 0; i < frmHlavni::PocetPismen; ++i) {
        if (okno.Hra().JeCervene(i))
            cervene << i;
    }
    return cervene;
}

QList<int> SkryteIndexy(const frmHlavni &okno)
{
    QList<int> skryte;
    for (int i = 0; i < frmHlavni::PocetPismen; ++i) {
        if (okno.cmdPismeno[i]->isHidden())
            skryte << i;
    }
    return skryte;
}

} // namespace

class TestHlavniOkno : public QObject
{
    Q_OBJECT

private slots:
    void cleanup();
    void rozvrzeni();
    void poradiTabulatoru();
    void slovoBezChyby();
    void desataChybaAno();
    void desataChybaNe();
    void hadaniBehemKonceSlova();
    void desataChybaNabidneSkorePredChybou();
    void novaNabidneSkore();
    void prilisVelkySeznam();
    void vycerpaniJednohoSlova();
    void vycerpaniDvouSlov();
    void klavesnice_data();
    void klavesnice();
    void klavesniceSCtrl();
    void napoveda();
    void fokusSeVraci();
    void chybiSeznam();
    void vzhledPredSeznamem();
    void chybnySeznam();
    void druhaKopie();
    void prazdnyZamekNebrani();
    void nepouzitelnyZamek_data();
    void nepouzitelnyZamek();
    void nabidky();
    void ctrlNJeNova();
    void oProgramu();
    void velikostOkna();
    void velikostSeUlozi_data();
    void velikostSeUlozi();
    void pozice_data();
    void pozice();
    void minimalizovaneOkno();
    void ctrlQJeKonec();
    void navodNaF1();
    void nejdelsiFrazeSeVejde_data();
    void nejdelsiFrazeSeVejde();
    void altSPismenemNehada();
    void opakovaniKlavesyNeukonciNapovedu();
    void skryteOknoHada();
    void ohlasTahu();
    void ohlasNoveTajenky_data();
    void ohlasNoveTajenky();
    void prvniTajenkaPoAktivaci();
    void stavNaF2();
    void pristupoveKlavesy();
    void f10OteviraNabidku();
    void zkratky_data();
    void zkratky();
    void velikostZKlavesnice();
    void napovedaNeniZkratkou();
    void konecHryCekaNaOdpoved();
    void zpravyVeVelikostiOkna();
};

// Tests end with hide() rather than close(): a close would offer the score to the table.
void TestHlavniOkno::cleanup()
{
    QTRY_VERIFY2(QApplication::topLevelWidgets().isEmpty() || std::none_of(QApplication::topLevelWidgets().cbegin(),
                                                                          QApplication::topLevelWidgets().cend(),
                                                                          [](QWidget *w) { return w->isVisible(); }),
                 "no window is left open");
}

void TestHlavniOkno::rozvrzeni()
{
    // The window has the designed caption, fixed client size and control positions.
    Fixture fixture;
    auto okno = fixture.Okno();
    okno->Zobraz();
    QCOMPARE(okno->windowTitle(), QStringLiteral("Kolovrat 1.1"));
    QCOMPARE(okno->centralWidget(), okno->picProstor);
    QCOMPARE(okno->picProstor->size(), QSize(474, 375));
    QCOMPARE(okno->size(), okno->minimumSize());
    QCOMPARE(okno->size(), okno->maximumSize());
    QVERIFY(!okno->windowFlags().testFlag(Qt::WindowMaximizeButtonHint));
    QVERIFY(okno->windowFlags().testFlag(Qt::WindowMinimizeButtonHint));

    QCOMPARE(okno->picScena[0]->geometry(), QRect(0, 0, 473, 249));
    QCOMPARE(okno->picScena[1]->geometry(), QRect(0, 249, 473, 122));
    QCOMPARE(okno->lblCast->geometry(), QRect(408, 8, 49, 25));
    QCOMPARE(okno->lblTajenka->geometry(), QRect(16, 6, 313, 41));
    QCOMPARE(okno->lblSkore->geometry(), QRect(328, 6, 129, 25));
    QCOMPARE(okno->lblSkore->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignRight);
    QCOMPARE(okno->lblCast->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignRight);
    QCOMPARE(okno->lblTajenka->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignLeft);
    QCOMPARE(okno->cmdPismeno[0]->geometry(), QRect(16, 48, 24, 24));
    QCOMPARE(okno->cmdPismeno[17]->geometry(), QRect(424, 48, 24, 24));
    QCOMPARE(okno->cmdPismeno[18]->geometry(), QRect(16, 72, 24, 24));
    QCOMPARE(okno->cmdPismeno[25]->geometry(), QRect(184, 72, 24, 24));
    QString popisky;
    for (QPushButton *tlacitko : okno->cmdPismeno)
        popisky += tlacitko->text();
    QCOMPARE(popisky, QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZ"));
    QVERIFY(okno->cmdPismeno[0]->font().bold());
    QCOMPARE(okno->cmdPismeno[0]->font().pointSizeF(), 9.75);
    QCOMPARE(okno->lblTajenka->font().pointSizeF(), 12.0);

    QCOMPARE(okno->lblTajenka->text(), QStringLiteral("S _ _ _ O"));
    QCOMPARE(okno->lblSkore->text(), QStringLiteral("Skóre: 0"));
    QCOMPARE(okno->lblCast->text(), QStringLiteral("0 / 9"));
    QCOMPARE(fixture.Zpravy.size(), 0);

    // A screen reader can tell the letters, the word (spelled, its blanks as words), the
    // score, the misses and what the scene shows.
    QCOMPARE(QAccessible::queryAccessibleInterface(okno->cmdPismeno[4])->text(QAccessible::Name), QStringLiteral("Písmeno E"));
    QCOMPARE(QAccessible::queryAccessibleInterface(okno->lblTajenka)->text(QAccessible::Name),
             QStringLiteral("S, prázdné, prázdné, prázdné, O"));
    QCOMPARE(QAccessible::queryAccessibleInterface(okno->picScena[0])->text(QAccessible::Description),
             QStringLiteral("Šibenice ještě nestojí."));
    QCOMPARE(QAccessible::queryAccessibleInterface(okno->lblSkore)->text(QAccessible::Name), QStringLiteral("Skóre: 0"));
    QCOMPARE(QAccessible::queryAccessibleInterface(okno->lblCast)->text(QAccessible::Name), QStringLiteral("0 / 9"));
    QCOMPARE(QAccessible::queryAccessibleInterface(okno->lblCast)->text(QAccessible::Description), QStringLiteral("Chyby"));
    okno->hide();
}

void TestHlavniOkno::poradiTabulatoru()
{
    // The keyboard sink comes first in the tab order and holds the focus at start.
    Fixture fixture;
    auto okno = fixture.Okno();
    okno->Zobraz();
    QVERIFY(QTest::qWaitForWindowActive(okno.get()));
    QCOMPARE(QApplication::focusWidget(), okno->picProstor);
    QCOMPARE(okno->picProstor->nextInFocusChain(), okno->cmdPismeno[0]);
    okno->hide();
}

void TestHlavniOkno::slovoBezChyby()
{
    // SLOVO: O +10, L +10, V completes with the bonus of 100: 120 in all.
    Fixture fixture;
    auto okno = fixture.Okno();
    okno->Zobraz();
    Klik(*okno, 'O');
    QCOMPARE(okno->lblTajenka->text(), QStringLiteral("S _ O _ O"));
    QCOMPARE(okno->Hra().Skore(), qint16(10));
    QVERIFY(okno->cmdPismeno[14]->isHidden());
    Hadej(*okno, "LV");
    QCOMPARE(okno->Hra().Skore(), qint16(120));
    QCOMPARE(okno->lblSkore->text(), QStringLiteral("Skóre: 120"));
    QCOMPARE(fixture.Tituly(), (QStringList{"Slovo dokončeno", "Vyčerpaná zásoba"}));
    const Zprava &zprava = fixture.Zpravy.front();
    QCOMPARE(zprava.text, QStringLiteral("Výborně! Bylo uhodnuto \"SLOVO\".\r\rBONUS!\r\nZa BEZCHYBNÉ vyplnění přičteno 100 "
                                         "bodů!\r\rPokračujte kliknutím na OK..."));
    QCOMPARE(zprava.ikona, Ikona::Informace);
    QCOMPARE(zprava.tlacitka, Tlacitka::OK);
    // The next word starts afresh, the score stays.
    QCOMPARE(okno->lblTajenka->text(), QStringLiteral("S _ _ _ O"));
    QVERIFY(SkryteIndexy(*okno).isEmpty());
    QCOMPARE(okno->lblCast->text(), QStringLiteral("0 / 9"));
    okno->hide();
}





void TestHlavniOkno::desataChybaAno()
{
    // Nine misses leave 9 / 9; the tenth asks "Konec hry" and Yes starts a new game at 0.
    Fixture fixture;
    auto okno = fixture.Okno();
    okno->Zobraz();
    Hadej(*okno, "OL");
    Hadej(*okno, "ABCDEFGHI");
    QCOMPARE(okno->lblCast->text(), QStringLiteral("9 / 9"));
    QCOMPARE(okno->Hra().Skore(), qint16(0));
    QVERIFY(fixture.Zpravy.isEmpty());
    fixture.Odpovedi = {Odpoved::Ano};
    Klik(*okno, 'J');
    QCOMPARE(fixture.Tituly(), QStringList{"Konec hry"});
    QCOMPARE(fixture.Zpravy.front().text,
             QStringLiteral("KONEC HRY - nebylo uhodnuto \"SLOVO\".\r\rChcete hrát novou hru?"));
    QCOMPARE(fixture.Zpravy.front().tlacitka, Tlacitka::AnoNe);
    QCOMPARE(okno->lblCast->text(), QStringLiteral("0 / 9"));
    QCOMPARE(okno->Hra().Chyby(), qint16(0));
    QCOMPARE(okno->Hra().Skore(), qint16(0));
    QCOMPARE(okno->lblTajenka->text(), QStringLiteral("S _ _ _ O"));
    QVERIFY(SkryteIndexy(*okno).isEmpty());
    QVERIFY(okno->isVisible());
    okno->hide();
}

void TestHlavniOkno::desataChybaNe()
{
    // No closes the window: the settings are written and the program ends.
    Fixture fixture;
    auto okno = fixture.Okno();
    okno->Zobraz();
    fixture.Odpovedi = {Odpoved::Ne};
    Hadej(*okno, "ABCDEFGHIJ");
    QCOMPARE(fixture.Tituly(), QStringList{"Konec hry"});
    QVERIFY(!okno->isVisible());
    QCOMPARE(fixture.Nastaveni()->value("Nastavení/Vzhled").toString(), QStringLiteral("Standard"));
    // Nothing after the game-over question ran: the counter stayed at the lost word's 9 / 9.
    QCOMPARE(okno->lblCast->text(), QStringLiteral("9 / 9"));
}

void TestHlavniOkno::hadaniBehemKonceSlova()
{
    // A key waiting while the solved word is painted is not a guess on that word.
    Fixture fixture;
    auto okno = fixture.Okno();
    okno->Zobraz();
    Hadej(*okno, "OL");
    QCoreApplication::postEvent(okno->picProstor, new QKeyEvent(QEvent::KeyPress, Qt::Key_X, Qt::NoModifier, "x"));
    qint16 skorePriZprave = -1;
    NastavOdpovidac([&](const Zprava &zprava) {
        fixture.Zpravy.append(zprava);
        if (zprava.titulek == QStringLiteral("Slovo dokončeno"))
            skorePriZprave = okno->Hra().Skore();
        return Odpoved::OK;
    });
    Klik(*okno, 'V');
    QCOMPARE(skorePriZprave, qint16(120));
    QCOMPARE(fixture.Tituly().count(QStringLiteral("Slovo dokončeno")), 1);
    QCOMPARE(okno->Hra().Chyby(), qint16(0));
    okno->hide();
}

void TestHlavniOkno::desataChybaNabidneSkorePredChybou()
{
    // The tenth miss costs nothing: the table is offered the score before it, then Yes
    // starts a new game at 0.
    Fixture fixture({"KOLOVRAT"});
    auto okno = fixture.Okno();
    okno->Zobraz();
    okno->PrictiBody(380);
    Hadej(*okno, "BCDEFGHIJ"); // nine misses: 380 - 180
    QCOMPARE(okno->Hra().Skore(), qint16(200));
    fixture.Odpovedi = {Odpoved::Ano};
    bool nabidnuto = false;
    SModalnimDialogem([&](QWidget *okenko) {
        auto *dialog = qobject_cast<frmSkore::Okno *>(okenko);
        nabidnuto = dialog && dialog->lblSkore->text().startsWith(QStringLiteral("200\n"));
    });
    Klik(*okno, 'M');
    QVERIFY2(nabidnuto, "200 offered at rank 1");
    QCOMPARE(int(fixture.CtiTabulku().body[0]), 200);
    QCOMPARE(okno->Hra().Skore(), qint16(0));
    QCOMPARE(okno->lblCast->text(), QStringLiteral("0 / 9"));
    okno->hide();
}

void TestHlavniOkno::novaNabidneSkore()
{
    // "Nová" offers the running score first, then starts the new game.
    Fixture fixture({"KOLOVRAT"});
    auto okno = fixture.Okno();
    okno->Zobraz();
    okno->PrictiBody(95);
    qint16 skorePriNabidce = -1;
    SModalnimDialogem([&](QWidget *) { skorePriNabidce = okno->Hra().Skore(); });
    okno->mnuNova->trigger();
    QCOMPARE(skorePriNabidce, qint16(95));
    QCOMPARE(int(fixture.CtiTabulku().body[1]), 95);
    QCOMPARE(okno->Hra().Skore(), qint16(0));
    okno->hide();
}

void TestHlavniOkno::prilisVelkySeznam()
{
    // A word list far larger than any real one is refused unread, with a clear cause.
    Fixture fixture;
    QFile soubor(fixture.Cesta("Tajenky.txt"));
    QVERIFY(soubor.open(QIODevice::ReadWrite));
    QVERIFY(soubor.resize(17 * 1024 * 1024));
    soubor.close();
    auto okno = fixture.Okno();
    QVERIFY_THROWS_EXCEPTION(KonecProgramu, okno->Zobraz());
    QCOMPARE(fixture.Zpravy.front().text,
             QStringLiteral("Byla nalezena chyba v souboru \"Tajenky.txt\".\r\rPříčina = soubor je příliš velký."));
}

void TestHlavniOkno::vycerpaniJednohoSlova()
{
    // One word: each further draw shows the exhaustion message and deals it again.
    Fixture fixture({"PES"});
    auto okno = fixture.Okno();
    okno->Zobraz();
    QVERIFY(fixture.Zpravy.isEmpty());
    Klik(*okno, 'E');
    QCOMPARE(fixture.Tituly(), (QStringList{"Slovo dokončeno", "Vyčerpaná zásoba"}));
    const Zprava &vycerpano = fixture.Zpravy.at(1);
    QCOMPARE(vycerpano.text, QStringLiteral("Zásoba tajenek byla vyčerpána a bude znovu náhodně načtena."));
    QCOMPARE(vycerpano.ikona, Ikona::Informace);
    QCOMPARE(okno->lblTajenka->text(), QStringLiteral("P _ S"));
    okno->hide();
}

void TestHlavniOkno::vycerpaniDvouSlov()
{
    // Two words: both are dealt before the supply runs dry, then the message comes once.
    Fixture fixture({"PES", "LES"});
    auto okno = fixture.Okno({0.2f, 0.2f, 0.9f, 0.7f});
    okno->Zobraz();
    QCOMPARE(okno->Hra().Tajenka(), QStringLiteral("PES"));
    Klik(*okno, 'E');
    QCOMPARE(okno->Hra().Tajenka(), QStringLiteral("LES"));
    QCOMPARE(fixture.Tituly(), QStringList{"Slovo dokončeno"});
    Klik(*okno, 'E');
    QCOMPARE(fixture.Tituly(), (QStringList{"Slovo dokončeno", "Slovo dokončeno", "Vyčerpaná zásoba"}));
    QCOMPARE(okno->Hra().Tajenka(), QStringLiteral("LES"));
    okno->hide();
}


void TestHlavniOkno::klavesnice_data()
{
    QTest::addColumn<QString>("tajenka");
    QTest::addColumn<QString>("znak");
    QTest::addColumn<QString>("zobrazeni");
    QTest::newRow("a") << "KAPR" << "a" << "K A _ R";
    QTest::newRow("A") << "KAPR" << "A" << "K A _ R";
    QTest::newRow("á guesses A") << "KAPR" << "á" << "K A _ R";
    QTest::newRow("Á guesses A and shows Á") << "KÁPR" << "Á" << "K Á _ R";
    QTest::newRow("ů guesses U") << "DŮM PÚ" << "ů" << "D Ů _   _ Ú";
    QTest::newRow("ě guesses E") << "PEŠEK" << "ě" << "P E _ E K";
    QTest::newRow("digit does nothing") << "KAPR" << "5" << "K _ _ R";
    QTest::newRow("space does nothing") << "KAPR" << " " << "K _ _ R";
    QTest::newRow("ä does nothing") << "KAPR" << "ä" << "K _ _ R";
}

void TestHlavniOkno::klavesnice()
{
    // Typed letters, plain or accented, in either case, guess their base letter.
    QFETCH(QString, tajenka);
    QFETCH(QString, znak);
    QFETCH(QString, zobrazeni);
    Fixture fixture({tajenka});
    auto okno = fixture.Okno();
    okno->Zobraz();
    Napis(*okno, znak);
    QCOMPARE(okno->lblTajenka->text(), zobrazeni);
    QCOMPARE(okno->Hra().Chyby(), qint16(0));
    okno->hide();
}


void TestHlavniOkno::klavesniceSCtrl()
{
    // While Ctrl is down, typed characters guess nothing.
    Fixture fixture({"KAPR"});
    auto okno = fixture.Okno();
    okno->Zobraz();
    Stiskni(okno->picProstor, Qt::Key_Control, Qt::ControlModifier);
    Stiskni(okno->picProstor, Qt::Key_A, Qt::ControlModifier, "a");
    QCOMPARE(okno->lblTajenka->text(), QStringLiteral("K _ _ R"));
    Pust(okno->picProstor, Qt::Key_Control, Qt::NoModifier);
    Napis(*okno, "a");
    QCOMPARE(okno->lblTajenka->text(), QStringLiteral("K A _ R"));
    okno->hide();
}

void TestHlavniOkno::napoveda()
{
    // Ctrl with K, O, L and V held reddens exactly the interior letters, hidden ones too.
    Fixture fixture({"KOLOVRAT"});
    auto okno = fixture.Okno();
    okno->Zobraz();
    Klik(*okno, 'O');
    Klik(*okno, 'T'); // a miss: T is only at the end
    QCOMPARE(okno->Hra().Chyby(), qint16(1));
    Stiskni(okno->picProstor, Qt::Key_Control, Qt::ControlModifier);
    for (int klavesa : {Qt::Key_K, Qt::Key_O, Qt::Key_L})
        Stiskni(okno->picProstor, klavesa, Qt::ControlModifier);
    QVERIFY(CerveneIndexy(*okno).isEmpty());
    Stiskni(okno->picProstor, Qt::Key_V, Qt::ControlModifier);
    // Interior of KOLOVRAT: O L O V R A
    QCOMPARE(CerveneIndexy(*okno), (QList<int>{0, 11, 14, 17, 21}));
    QVERIFY(okno->cmdPismeno[14]->isHidden());
    QCOMPARE(okno->lblTajenka->text(), QStringLiteral("K O _ O _ _ _ T"));
    QCOMPARE(okno->Hra().Chyby(), qint16(1));

    // Auto-repeat releases are not real releases: the hint stays.
    Pust(okno->picProstor, Qt::Key_V, Qt::ControlModifier, true);
    Stiskni(okno->picProstor, Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(CerveneIndexy(*okno).size(), 5);

    Pust(okno->picProstor, Qt::Key_O, Qt::ControlModifier);
    QVERIFY(CerveneIndexy(*okno).isEmpty());
    okno->hide();
}


void TestHlavniOkno::fokusSeVraci()
{
    // Clicked buttons and the two panels hand the focus back to the keyboard sink.
    Fixture fixture({"KAPR"});
    auto okno = fixture.Okno();
    okno->Zobraz();
    QVERIFY(QTest::qWaitForWindowActive(okno.get()));
    okno->cmdPismeno[1]->setFocus();
    QCOMPARE(QApplication::focusWidget(), okno->cmdPismeno[1]);
    QTest::mouseClick(okno->picScena[0], Qt::LeftButton);
    QCOMPARE(QApplication::focusWidget(), okno->picProstor);
    okno->cmdPismeno[2]->setFocus();
    okno->picScena[1]->setFocus();
    QCOMPARE(QApplication::focusWidget(), okno->picProstor);
    okno->cmdPismeno[2]->setFocus();
    Klik(*okno, 'A');
    QCOMPARE(okno->lblTajenka->text(), QStringLiteral("K A _ R"));
    QCOMPARE(QApplication::focusWidget(), okno->picProstor);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_P, Qt::NoModifier);
    QCOMPARE(fixture.Tituly().value(0), QStringLiteral("Slovo dokončeno"));
    okno->hide();
}

void TestHlavniOkno::chybiSeznam()
{
    // Without the word list the program ends with its message before the first word.
    Fixture fixture;
    fixture.Smaz("Tajenky.txt");
    auto okno = fixture.Okno();
    try {
        okno->Zobraz();
        QFAIL("the program should have ended");
    } catch (const KonecProgramu &konec) {
        QCOMPARE(konec.status, 1);
    }
    QCOMPARE(fixture.Zpravy.size(), 1);
    QCOMPARE(fixture.Zpravy.front().titulek, QStringLiteral("Chyba"));
    QCOMPARE(fixture.Zpravy.front().ikona, Ikona::Kriticka);
    QCOMPARE(fixture.Zpravy.front().text,
             QStringLiteral("Ve složce \"Data\" nebyl nalezen soubor tajenek (\"Tajenky.txt\")."));
    QVERIFY(!okno->isVisible());
    QVERIFY2(!QFile::exists(fixture.Data() + "/../Kolovrat.conf"), "no settings were written");
}

void TestHlavniOkno::vzhledPredSeznamem()
{
    // The appearance is loaded before the word list: with both faulty, only the
    // appearance's fault is reported, and a word list fault only once the appearance loaded.
    Fixture fixture({"PES", "a  b"});
    fixture.Smaz("Appearances/Standard/Part2.dat");
    auto okno = fixture.Okno();
    QVERIFY_THROWS_EXCEPTION(KonecProgramu, okno->Zobraz());
    QCOMPARE(fixture.Tituly(), QStringList{"Chyba"});
    QCOMPARE(fixture.Zpravy.front().text, QStringLiteral("Ve složce \"Standard\" nelze načíst soubor \"Part2.dat\".\r\r"
                                                         "Zřejmě neexistuje, nebo je poškozen."));

    Fixture opravena({"PES", "a  b"});
    auto druhe = opravena.Okno();
    QVERIFY_THROWS_EXCEPTION(KonecProgramu, druhe->Zobraz());
    QCOMPARE(opravena.Tituly(), QStringList{"Chyba"});
    QVERIFY2(opravena.Zpravy.front().text.contains(QStringLiteral("řádek 2")), qPrintable(opravena.Zpravy.front().text));
    QCOMPARE(druhe->Vzhled(), QStringLiteral("Standard"));
}

void TestHlavniOkno::chybnySeznam()
{
    // A faulty word reaches the error box with the line and the cause.
    Fixture fixture({"!komentář", "PES", "a  b"});
    auto okno = fixture.Okno();
    QVERIFY_THROWS_EXCEPTION(KonecProgramu, okno->Zobraz());
    QCOMPARE(fixture.Zpravy.front().text, QStringLiteral("Byla nalezena chyba v souboru \"Tajenky.txt\".\r\nřádek 3: \"a  b\""
                                                         "\r\rPříčina = slovo obsahuje dvojitou mezeru."));
}

void TestHlavniOkno::druhaKopie()
{
    // A second copy ends with its message while the first keeps its lock.
    Fixture fixture;
    JedinaKopie prvni;
    QCOMPARE(prvni.Zamkni(), JedinaKopie::Vysledek::Zamceno);
    auto okno = fixture.Okno();
    QVERIFY_THROWS_EXCEPTION(KonecProgramu, okno->Zobraz());
    QCOMPARE(fixture.Zpravy.front().text, QStringLiteral("Nelze spustit současně více kopií tohoto programu."));
    QCOMPARE(fixture.Zpravy.front().titulek, QStringLiteral("Chyba"));
}

void TestHlavniOkno::prazdnyZamekNebrani()
{
    // A copy killed between creating its lock and writing its process number leaves an
    // empty lock: that is a stale lock, and the next start goes ahead.
    Fixture fixture;
    QFile zamek(JedinaKopie::CestaZamku());
    QVERIFY(zamek.open(QIODevice::WriteOnly));
    zamek.close();
    auto okno = fixture.Okno();
    okno->Zobraz();
    QVERIFY(fixture.Zpravy.isEmpty());
    QVERIFY(okno->isVisible());
    okno->hide();
}

void TestHlavniOkno::nepouzitelnyZamek_data()
{
    QTest::addColumn<QString>("pripad");
    QTest::newRow("the lock's folder cannot be made") << "slozka";
    QTest::newRow("the lock belongs to another user") << "cizi";
}

void TestHlavniOkno::nepouzitelnyZamek()
{
    // A lock that cannot be used is reported as such, never as another running copy.
    QFETCH(QString, pripad);
    Fixture fixture;
    QTemporaryDir misto;
    if (pripad == QLatin1String("slozka")) {
        QFile soubor(misto.filePath("soubor"));
        QVERIFY(soubor.open(QIODevice::WriteOnly));
        JedinaKopie::NastavSlozku(misto.filePath("soubor/zamky"));
    } else {
        if (::geteuid() != 0)
            QSKIP("only root can give a file to another user");
        JedinaKopie::NastavSlozku(misto.path());
        QFile zamek(JedinaKopie::CestaZamku());
        QVERIFY(zamek.open(QIODevice::WriteOnly));
        zamek.write("12345\nkolovrat\nstroj\n");
        zamek.close();
        QVERIFY(::chown(QFile::encodeName(zamek.fileName()).constData(), 65534, 65534) == 0);
    }
    auto okno = fixture.Okno();
    QVERIFY_THROWS_EXCEPTION(KonecProgramu, okno->Zobraz());
    QCOMPARE(fixture.Tituly(), QStringList{"Chyba"});
    const QString text = fixture.Zpravy.front().text;
    QVERIFY2(text.startsWith(QStringLiteral("Nelze zjistit, zda neběží jiná kopie tohoto programu.\r\rSoubor zámku \"")),
             qPrintable(text));
    QVERIFY(text.contains(JedinaKopie::CestaZamku()));
}

void TestHlavniOkno::nabidky()
{
    // The menu bar has the designed captions in order, each menu and item with an access key
    // that only underlines, and the shortcuts listed beside the items.
    Fixture fixture;
    auto okno = fixture.Okno();
    QStringList nabidky;
    for (QAction *nabidka : okno->menuBar()->actions()) {
        QStringList polozky;
        for (QAction *polozka : nabidka->menu()->actions()) {
            const QString zkratka = polozka->shortcut().toString();
            polozky << (polozka->isSeparator() ? QStringLiteral("-")
                                                : polozka->text() + (zkratka.isEmpty() ? QString() : " (" + zkratka + ")"));
        }
        nabidky << nabidka->text() + ": " + polozky.join(", ");
    }
    QCOMPARE(nabidky, (QStringList{"&Hra: &Nová (Ctrl+N), Nejlepší &skóre (Ctrl+H), S&tav hry (F2), Hra pro &dva..., -, &Konec (Ctrl+Q)",
                                   "&Nastavení: &Vzhled... (Ctrl+Shift+A), &Tajenky... (Ctrl+T), Velikost &okna, -, "
                                   "Té&mata..., O&btížnost, &Ukazovat téma",
                                   "Nápo&věda: &Návod ke hře (F1), &O programu..."}));
    QStringList velikosti;
    for (QAction *polozka : okno->mnuVelikost->actions()) {
        const QString zkratka = polozka->shortcut().toString();
        velikosti << (polozka->isSeparator() ? QStringLiteral("-")
                                              : polozka->text() + (zkratka.isEmpty() ? QString() : " (" + zkratka + ")"));
    }
    QCOMPARE(velikosti, (QStringList{"&Větší (Ctrl++)", "&Menší (Ctrl+-)", "-", "&100\u00a0% (Ctrl+0)", "1&25\u00a0%",
                                     "1&50\u00a0%", "2&00\u00a0%", "2&50\u00a0%", "&300\u00a0%", "&Největší, která se vejde"}));

    // Within a menu no two items share a key, so one key press chooses; only the sizes 150
    // and 250 share their 5.
    QList<QMenu *> vsechny{okno->mnuHra, okno->mnuNastaveni, okno->mnuNapoveda};
    for (QMenu *nabidka : vsechny) {
        QList<QKeySequence> klavesy;
        for (QAction *polozka : nabidka->actions()) {
            if (polozka->isSeparator())
                continue;
            const QKeySequence klavesa = QKeySequence::mnemonic(polozka->text());
            QVERIFY2(!klavesa.isEmpty(), qPrintable(polozka->text()));
            QVERIFY2(!klavesy.contains(klavesa), qPrintable(polozka->text()));
            klavesy << klavesa;
        }
    }
    QList<QKeySequence> lista;
    for (QAction *nabidka : okno->menuBar()->actions())
        lista << QKeySequence::mnemonic(nabidka->text());
    QCOMPARE(lista, (QList<QKeySequence>{QKeySequence(Qt::ALT | Qt::Key_H), QKeySequence(Qt::ALT | Qt::Key_N),
                                          QKeySequence(Qt::ALT | Qt::Key_V)}));
}

void TestHlavniOkno::ctrlNJeNova()
{
    // Ctrl+N abandons the game and starts a new one at score 0.
    Fixture fixture({"KOLOVRAT"});
    auto okno = fixture.Okno();
    okno->Zobraz();
    QVERIFY(QTest::qWaitForWindowActive(okno.get()));
    Hadej(*okno, "OZ");
    QCOMPARE(okno->Hra().Skore(), qint16(0));
    QCOMPARE(okno->Hra().Chyby(), qint16(1));
    QTest::keyClick(okno.get(), Qt::Key_N, Qt::ControlModifier);
    QCOMPARE(okno->Hra().Chyby(), qint16(0));
    QCOMPARE(okno->lblTajenka->text(), QStringLiteral("K _ _ _ _ _ _ T"));
    QVERIFY(fixture.Zpravy.isEmpty());
    okno->hide();
}

void TestHlavniOkno::oProgramu()
{
    // The About box names the full version and points to Readme.txt.
    Fixture fixture;
    auto okno = fixture.Okno();
    okno->Zobraz();
    okno->mnuOProgramu->trigger();
    QCOMPARE(fixture.Zpravy.size(), 1);
    const Zprava &zprava = fixture.Zpravy.front();
    QCOMPARE(zprava.titulek, QStringLiteral("O programu"));
    QCOMPARE(zprava.ikona, Ikona::Informace);
    const QStringList casti = zprava.text.split(QStringLiteral("\r\r"));
    QCOMPARE(casti.size(), 3);
    QCOMPARE(casti.at(0), QStringLiteral("Kolovrat " KOLOVRAT_VERZE));
    QCOMPARE(casti.at(1).count(QStringLiteral("\r\n")), 1);
    QCOMPARE(casti.at(2), QStringLiteral("Další informace o tomto produktu naleznete v přiloženém souboru Readme.txt"));
    QCOMPARE(TextNaObrazovce(zprava.text).count(QLatin1Char('\n')), 5);
    okno->hide();

    // An installed copy has no Readme.txt beside the program: the box names F1 and the file.
    const QString instalovany = frmHlavni::TextOProgramu(QStringLiteral("/usr/share/doc/kolovrat/Readme.utf8.txt"));
    QCOMPARE(instalovany.split(QStringLiteral("\r\r")).at(2),
             QStringLiteral("Další informace o tomto produktu naleznete v návodu ke hře (klávesa F1) a v souboru "
                            "/usr/share/doc/kolovrat/Readme.utf8.txt"));
}

void TestHlavniOkno::altSPismenemNehada()
{
    // Alt with a letter is a menu command: it guesses nothing and costs no miss.
    Fixture fixture({"KAPR"});
    auto okno = fixture.Okno();
    okno->Zobraz();
    Napis(*okno, "h", Qt::AltModifier);
    Napis(*okno, "n", Qt::AltModifier);
    QCOMPARE(okno->Hra().Chyby(), qint16(0));
    QVERIFY(SkryteIndexy(*okno).isEmpty());
    Napis(*okno, "a", Qt::AltModifier);
    QCOMPARE(okno->lblTajenka->text(), QStringLiteral("K _ _ R"));
    Napis(*okno, "a");
    QCOMPARE(okno->lblTajenka->text(), QStringLiteral("K A _ R"));
    okno->hide();
}

void TestHlavniOkno::opakovaniKlavesyNeukonciNapovedu()
{
    // A release of a key that is still held is the X server repeating it: with Ctrl let go
    // and V still down, its repeated release and press leave the hint shown.
    Fixture fixture({"KOLOVRAT"});
    auto okno = fixture.Okno();
    okno->Zobraz();
    constexpr quint32 KodV = 55;
    bool drzenaV = true;
    NastavDrzeneKlavesy([&](quint32 kod) { return kod == KodV && drzenaV; });
    const auto pust = [&](int klavesa, Qt::KeyboardModifiers modifikatory, quint32 kod) {
        QKeyEvent udalost(QEvent::KeyRelease, klavesa, modifikatory, kod, 0, 0);
        QApplication::sendEvent(okno->picProstor, &udalost);
    };
    Stiskni(okno->picProstor, Qt::Key_Control, Qt::ControlModifier);
    for (int klavesa : {Qt::Key_K, Qt::Key_O, Qt::Key_L, Qt::Key_V})
        Stiskni(okno->picProstor, klavesa, Qt::ControlModifier);
    QCOMPARE(CerveneIndexy(*okno).size(), 5);
    Pust(okno->picProstor, Qt::Key_Control, Qt::NoModifier);
    for (int opakovani = 0; opakovani < 3; ++opakovani) {
        pust(Qt::Key_V, Qt::NoModifier, KodV);
        Stiskni(okno->picProstor, Qt::Key_V, Qt::NoModifier);
    }
    QCOMPARE(CerveneIndexy(*okno).size(), 5);
    // Let go for real: the hint ends.
    drzenaV = false;
    pust(Qt::Key_V, Qt::NoModifier, KodV);
    QVERIFY(CerveneIndexy(*okno).isEmpty());
    NastavDrzeneKlavesy({});
    okno->hide();
}

void TestHlavniOkno::skryteOknoHada()
{
    // The guessed letters are the game's, not the buttons' visibility: a minimised or
    // hidden window still takes a guess from the keyboard path.
    Fixture fixture;
    auto okno = fixture.Okno();
    okno->Zobraz();
    okno->hide();
    okno->StiskniPismeno(14);
    QCOMPARE(okno->Hra().Zobrazeni(), QStringLiteral("S _ O _ O"));
    QCOMPARE(okno->Hra().Skore(), qint16(10));
    okno->StiskniPismeno(14);
    QCOMPARE(okno->Hra().Skore(), qint16(10));
}

void TestHlavniOkno::velikostOkna()
{
    // At 200 % every part of the window doubles, fonts and pictures included; the game in
    // progress stays as it was, and 100 % gives back the design exactly.
    Fixture fixture({"KOLOVRAT"});
    auto okno = fixture.Okno();
    okno->Zobraz();
    Hadej(*okno, "OZ");
    const QString zobrazeni = okno->lblTajenka->text();
    const int vyskaNabidky = okno->menuBar()->height();
    okno->NastavVelikost(200);
    QCOMPARE(okno->Meritko(), 2.0);
    QCOMPARE(okno->mnuVelikosti.at(3)->isChecked(), true);
    QCOMPARE(okno->picProstor->size(), QSize(948, 750));
    QCOMPARE(okno->picScena[1]->geometry(), QRect(0, 498, 946, 244));
    QCOMPARE(okno->lblTajenka->geometry(), QRect(32, 12, 626, 82));
    QCOMPARE(okno->cmdPismeno[25]->geometry(), QRect(368, 144, 48, 48));
    QCOMPARE(okno->cmdPismeno[0]->font().pointSizeF(), 19.5);
    QCOMPARE(okno->lblSkore->font().pointSizeF(), 24.0);
    QVERIFY(okno->menuBar()->height() > vyskaNabidky);
    QCOMPARE(okno->picScena[0]->scale(), 2.0);
    QVERIFY2(okno->picScena[0]->usesDoubleSize() || okno->picScena[0]->doubleSizePicture().isNull(),
             "a double-size copy, where there is one, is used at 200 %");
    QCOMPARE(okno->lblTajenka->text(), zobrazeni);
    QCOMPARE(okno->Hra().Chyby(), qint16(1));
    QVERIFY(okno->cmdPismeno[14]->isHidden());

    okno->NastavVelikost(100);
    QCOMPARE(okno->picProstor->size(), QSize(474, 375));
    QCOMPARE(okno->lblTajenka->geometry(), QRect(16, 6, 313, 41));
    QCOMPARE(okno->cmdPismeno[0]->font().pointSizeF(), 9.75);
    QCOMPARE(okno->lblTajenka->font().pointSizeF(), 12.0);
    QCOMPARE(okno->menuBar()->height(), vyskaNabidky);
    okno->hide();
}

void TestHlavniOkno::velikostSeUlozi_data()
{
    QTest::addColumn<QString>("ulozena"); // a null string: none stored
    QTest::addColumn<int>("volba");
    QTest::newRow("none: 100 %") << QString() << 100;
    QTest::newRow("150") << "150" << 150;
    QTest::newRow("largest") << "max" << 0;
    QTest::newRow("not a choice: 100 %") << "175" << 100;
    QTest::newRow("malformed: 100 %") << "dvojnásob" << 100;
}

void TestHlavniOkno::velikostSeUlozi()
{
    // The size is read with the other settings (a missing or malformed one is 100 %) and
    // written back beside Vzhled and Pozice at the close.
    QFETCH(QString, ulozena);
    QFETCH(int, volba);
    Fixture fixture;
    if (!ulozena.isNull())
        fixture.Nastaveni()->setValue("Nastavení/Velikost", ulozena);
    auto okno = fixture.Okno();
    okno->Zobraz();
    QCOMPARE(okno->VolbaVelikosti(), volba);
    okno->NastavVelikost(125);
    okno->close();
    QCOMPARE(fixture.Nastaveni()->value("Nastavení/Velikost").toString(), QStringLiteral("125"));
    QCOMPARE(fixture.Nastaveni()->value("Nastavení/Vzhled").toString(), QStringLiteral("Standard"));
}

void TestHlavniOkno::pozice_data()
{
    QTest::addColumn<QString>("ulozena"); // a null string: no value
    QTest::addColumn<QPoint>("ocekavana"); // (-1, -1): centred
    QTest::newRow("absent: centred") << QString() << QPoint(-1, -1);
    QTest::newRow("100,200") << "100,200" << QPoint(100, 200);
    QTest::newRow("partly off the screen, not corrected") << "-100,-50" << QPoint(-100, -50);
    QTest::newRow("off every screen: centred") << "-900,-900" << QPoint(-1, -1);
    QTest::newRow("beyond 16-bit X11 positions: centred") << "40000,100" << QPoint(-1, -1);
    QTest::newRow("third field ignored") << "100,200,300" << QPoint(100, 200);
    QTest::newRow("one field: not moved") << "100" << QPoint(-2, -2);
    QTest::newRow("not numbers: not moved") << "x,y" << QPoint(-2, -2);
}

void TestHlavniOkno::pozice()
{
    // The stored position is applied unchanged; malformed ones leave the window where it was,
    // and one that would hide the window on every screen centres it.
    QFETCH(QString, ulozena);
    QFETCH(QPoint, ocekavana);
    Fixture fixture;
    if (!ulozena.isNull())
        fixture.Nastaveni()->setValue("Nastavení/Pozice", ulozena);
    auto okno = fixture.Okno();
    const QPoint puvodni = okno->pos();
    okno->Zobraz();
    if (ocekavana == QPoint(-1, -1)) {
        const QRect obrazovka = QGuiApplication::primaryScreen()->geometry();
        const QPoint posun = okno->frameGeometry().center() - obrazovka.center();
        QVERIFY2(qAbs(posun.x()) <= 1 && qAbs(posun.y()) <= 1, "the window is centred on the screen");
    } else if (ocekavana == QPoint(-2, -2)) {
        QCOMPARE(okno->pos(), puvodni);
    } else {
        QCOMPARE(okno->pos(), ocekavana);
    }
    // Whatever was read, the close writes where the window is.
    const QPoint konecna = okno->pos();
    okno->close();
    QCOMPARE(fixture.Nastaveni()->value("Nastavení/Pozice").toString(),
             QString::number(konecna.x()) + "," + QString::number(konecna.y()));
}

void TestHlavniOkno::minimalizovaneOkno()
{
    // Closed while minimised, the window keeps its stored position; the appearance is saved.
    Fixture fixture;
    fixture.Nastaveni()->setValue("Nastavení/Pozice", "10,20");
    auto okno = fixture.Okno();
    okno->Zobraz();
    okno->move(300, 300);
    okno->showMinimized();
    QTRY_VERIFY(okno->isMinimized());
    okno->close();
    QCOMPARE(fixture.Nastaveni()->value("Nastavení/Pozice").toString(), QStringLiteral("10,20"));
    QCOMPARE(fixture.Nastaveni()->value("Nastavení/Vzhled").toString(), QStringLiteral("Standard"));
}

void TestHlavniOkno::ctrlQJeKonec()
{
    // Ctrl+Q ends the game as "Konec" does: the score is offered, the settings are saved.
    Fixture fixture({"KOLOVRAT"});
    auto okno = fixture.Okno();
    okno->Zobraz();
    QVERIFY(QTest::qWaitForWindowActive(okno.get()));
    okno->PrictiBody(250);
    bool nabidnuto = false;
    SModalnimDialogem([&](QWidget *dialog) { nabidnuto = qobject_cast<frmSkore::Okno *>(dialog) != nullptr; });
    QTest::keyClick(okno.get(), Qt::Key_Q, Qt::ControlModifier);
    QTRY_VERIFY(!okno->isVisible());
    QVERIFY(nabidnuto);
    QCOMPARE(fixture.CtiTabulku().body[0], qint16(250));
    QCOMPARE(fixture.Nastaveni()->value("Nastavení/Vzhled").toString(), QStringLiteral("Standard"));
}

void TestHlavniOkno::navodNaF1()
{
    // F1 opens the shipped guide in a window of the game, decoded and scrollable; the key
    // is no guess.
    Fixture fixture({"KAPR"});
    auto okno = fixture.Okno();
    okno->Zobraz();
    QVERIFY(QTest::qWaitForWindowActive(okno.get()));
    QString text;
    bool posuvny = false;
    SModalnimDialogem([&](QWidget *dialog) {
        if (auto *navod = qobject_cast<frmNavod *>(dialog)) {
            text = navod->txtNavod->toPlainText();
            posuvny = navod->txtNavod->verticalScrollBar()->maximum() > 0;
            QCOMPARE(navod->windowTitle(), QStringLiteral("Návod ke hře"));
        }
    });
    QTest::keyClick(okno.get(), Qt::Key_F1);
    QVERIFY2(text.contains(QStringLiteral("průvodce hráče")), qPrintable(text.left(200)));
    QVERIFY2(text.contains(QStringLiteral("Písmena s diakritikou")), "decoded from Windows-1250");
    QVERIFY(!text.contains(QLatin1Char('\r')));
    QVERIFY(posuvny);
    QCOMPARE(okno->Hra().Chyby(), qint16(0));
    okno->hide();
}

void TestHlavniOkno::nejdelsiFrazeSeVejde_data()
{
    QTest::addColumn<int>("volba");
    for (int volba : {100, 125, 150, 200, 250, 300})
        QTest::newRow(qPrintable(QStringLiteral("%1 %").arg(volba))) << volba;
}

void TestHlavniOkno::nejdelsiFrazeSeVejde()
{
    // The longest phrase of the shipped list fits on the word line at every size, above the
    // letter buttons; a short word keeps the design's type.
    QFETCH(int, volba);
    QFile seznam(QStringLiteral(KOLOVRAT_DATA_DIR "/Tajenky.txt"));
    QVERIFY(seznam.open(QIODevice::ReadOnly));
    const auto vysledek = words::NactiSeznam(seznam.readAll());
    QStringList tajenky = std::get<words::SeznamTajenek>(vysledek).Tajenky;
    std::sort(tajenky.begin(), tajenky.end(), [](const QString &a, const QString &b) { return a.size() > b.size(); });
    // The widest of the longest: W and M take the most room.
    const QString nejdelsi = QStringLiteral("WMWMWMWMWMWMWMWMWMWMWMWMWMWMWMWMWMWMWMWM");
    for (const QString &tajenka : {tajenky.front(), nejdelsi}) {
        Fixture fixture({tajenka});
        auto okno = fixture.Okno();
        okno->Zobraz();
        okno->NastavVelikost(volba);
        const QRect misto(QPoint(0, 0), okno->lblTajenka->size());
        const QRect potreba = QFontMetrics(okno->lblTajenka->font())
                                  .boundingRect(misto, Qt::TextWordWrap | Qt::AlignLeft | Qt::AlignTop, okno->lblTajenka->text());
        QVERIFY2(potreba.height() <= misto.height(), qPrintable(tajenka));
        QVERIFY(okno->lblTajenka->geometry().bottom() < okno->cmdPismeno[0]->geometry().top());
        okno->hide();
    }
    Fixture kratke({"PES"});
    auto okno = kratke.Okno();
    okno->Zobraz();
    okno->NastavVelikost(volba);
    QCOMPARE(okno->Meritko(), qMin(volba / 100.0, 2.73)); // 1920 x 1080: 300 % does not fit
    QCOMPARE(okno->lblTajenka->font().pointSizeF(), 12.0 * okno->Meritko());
    okno->hide();
}

void TestHlavniOkno::ohlasTahu()
{
    // Each guess is spoken once the window shows it: the letter, hit or miss, the word as it
    // now stands with its blanks as words, the misses; a letter guessed before says so.
    Fixture fixture({"ŽLUTÁ LIŠKA"});
    auto okno = fixture.Okno();
    okno->Zobraz();
    QVERIFY(QTest::qWaitForWindowActive(okno.get()));
    Napis(*okno, "x");
    QCOMPARE(okno->picProstor->PosledniOhlas(),
             QStringLiteral("Písmeno X, chyba. Ž, prázdné, prázdné, prázdné, prázdné, mezera, prázdné, prázdné, prázdné, "
                            "prázdné, A. Chyby 1 z 9."));
    QCOMPARE(okno->lblCast->text(), QStringLiteral("1 / 9"));
    Napis(*okno, "l");
    QCOMPARE(okno->picProstor->PosledniOhlas(),
             QStringLiteral("Písmeno L, zásah. Ž, L, prázdné, prázdné, prázdné, mezera, L, prázdné, prázdné, prázdné, A. "
                            "Chyby 1 z 9."));
    Klik(*okno, 'A');
    QCOMPARE(okno->picProstor->PosledniOhlas(),
             QStringLiteral("Písmeno A, zásah. Ž, L, prázdné, prázdné, Á, mezera, L, prázdné, prázdné, prázdné, A. "
                            "Chyby 1 z 9."));
    Napis(*okno, "á");
    QCOMPARE(okno->picProstor->PosledniOhlas(), QStringLiteral("Písmeno A už bylo hádáno."));
    QCOMPARE(okno->Hra().Chyby(), qint16(1));
    // The word's label is read the same way; what the window draws stays as designed.
    QCOMPARE(okno->lblTajenka->text(), QStringLiteral("Ž L _ _ Á   L _ _ _ A"));
    QCOMPARE(okno->lblTajenka->accessibleName(),
             QStringLiteral("Ž, L, prázdné, prázdné, Á, mezera, L, prázdné, prázdné, prázdné, A"));
    QCOMPARE(okno->picScena[0]->accessibleDescription(), QStringLiteral("Stojí podstavec šibenice."));
    QCOMPARE(QApplication::focusWidget(), okno->picProstor);
    okno->hide();
}

void TestHlavniOkno::ohlasNoveTajenky_data()
{
    QTest::addColumn<QString>("cesta");
    QTest::newRow("a solved word") << "vyreseno";
    QTest::newRow("the last word: the supply renewed") << "vycerpano";
    QTest::newRow("Ano after the tenth miss") << "prohra";
    QTest::newRow("Nová") << "nova";
}

void TestHlavniOkno::ohlasNoveTajenky()
{
    // A new word is spoken when the boxes that end the last one have gone, never while a box
    // is being read.
    QFETCH(QString, cesta);
    Fixture fixture({"PES", "KOZA"});
    auto okno = fixture.Okno({0.2f, 0.9f, 0.2f});
    okno->Zobraz();
    QCOMPARE(okno->Hra().Tajenka(), QStringLiteral("PES"));
    QStringList ohlasyPriZpravach;
    NastavOdpovidac([&](const Zprava &zprava) {
        fixture.Zpravy.append(zprava);
        ohlasyPriZpravach << okno->picProstor->PosledniOhlas();
        return zprava.tlacitka == Tlacitka::OK ? Odpoved::OK : Odpoved::Ano;
    });
    okno->picProstor->Ohlas(QStringLiteral("před"));
    QString ocekavana = QStringLiteral("Nová tajenka. K, prázdné, prázdné, A.");
    if (cesta == QLatin1String("vyreseno")) {
        Klik(*okno, 'E');
        QCOMPARE(fixture.Tituly(), QStringList{"Slovo dokončeno"});
    } else if (cesta == QLatin1String("vycerpano")) {
        Hadej(*okno, "EOZ");
        QCOMPARE(fixture.Tituly(), (QStringList{"Slovo dokončeno", "Slovo dokončeno", "Vyčerpaná zásoba"}));
        ocekavana = QStringLiteral("Nová tajenka. P, prázdné, S.");
    } else if (cesta == QLatin1String("prohra")) {
        Hadej(*okno, "ABCDFGHIJK");
        QCOMPARE(fixture.Tituly(), QStringList{"Konec hry"});
    } else {
        okno->mnuNova->trigger();
    }
    QVERIFY2(!ohlasyPriZpravach.contains(ocekavana), "the new word waits until the box has gone");
    QCOMPARE(okno->picProstor->PosledniOhlas(), ocekavana);
    QCOMPARE(okno->Hra().Zobrazeni(), cesta == QLatin1String("vycerpano") ? QStringLiteral("P _ S")
                                                                          : QStringLiteral("K _ _ A"));
    okno->hide();
}

void TestHlavniOkno::prvniTajenkaPoAktivaci()
{
    // The first word is spoken once the window has the keyboard, after the screen reader has
    // presented the window.
    Fixture fixture({"KOZA"});
    auto okno = fixture.Okno();
    okno->Zobraz();
    QVERIFY(QTest::qWaitForWindowActive(okno.get()));
    QTRY_COMPARE(okno->picProstor->PosledniOhlas(), QStringLiteral("Nová tajenka. K, prázdné, prázdné, A."));
    // Once only: coming back to the window later says nothing new.
    okno->picProstor->Ohlas(QStringLiteral("jiný"));
    okno->cmdPismeno[1]->setFocus();
    okno->picScena[0]->setFocus();
    QCOMPARE(QApplication::focusWidget(), okno->picProstor);
    QCoreApplication::processEvents();
    QCOMPARE(okno->picProstor->PosledniOhlas(), QStringLiteral("jiný"));
    okno->hide();
}

void TestHlavniOkno::stavNaF2()
{
    // F2 says the state at any time (score, misses, the word, the scene in words) and is no
    // guess; the menu offers it too.
    Fixture fixture({"KOLOVRAT"});
    auto okno = fixture.Okno();
    okno->Zobraz();
    QVERIFY(QTest::qWaitForWindowActive(okno.get()));
    Hadej(*okno, "OBCD");
    QTest::keyClick(okno->picProstor, Qt::Key_F2);
    QCOMPARE(okno->picProstor->PosledniOhlas(),
             QStringLiteral("Skóre 0. Chyby 3 z 9. Tajenka, K, O, prázdné, O, prázdné, prázdné, prázdné, T. Sloup nese trám."));
    QCOMPARE(okno->Hra().Chyby(), qint16(3));
    okno->picProstor->Ohlas(QString());
    okno->mnuStav->trigger();
    QCOMPARE(okno->picProstor->PosledniOhlas(), game::HlaseniStavu(okno->Hra()));
    okno->hide();
}

void TestHlavniOkno::pristupoveKlavesy()
{
    // Alt with a menu's key opens it and guesses nothing; a letter in the open menu chooses
    // its item and never reaches the game.
    Fixture fixture({"KOLOVRAT"});
    auto okno = fixture.Okno();
    okno->Zobraz();
    QVERIFY(QTest::qWaitForWindowActive(okno.get()));
    Klik(*okno, 'Z');
    QCOMPARE(okno->Hra().Chyby(), qint16(1));
    QTest::keyClick(okno.get(), Qt::Key_H, Qt::AltModifier);
    QTRY_VERIFY(okno->mnuHra->isVisible());
    QCOMPARE(okno->Hra().Chyby(), qint16(1));
    QVERIFY(!okno->Hra().JeHadano(7));
    QTest::keyClick(okno->mnuHra, Qt::Key_N);
    QTRY_VERIFY(!okno->mnuHra->isVisible());
    QCOMPARE(okno->Hra().Chyby(), qint16(0));
    QVERIFY2(!okno->Hra().JeHadano(13) && !okno->Hra().JeHadano(25), "Nová started a new game, N was no guess");

    QTest::keyClick(okno.get(), Qt::Key_N, Qt::AltModifier);
    QTRY_VERIFY(okno->mnuNastaveni->isVisible());
    QTest::keyClick(okno->mnuNastaveni, Qt::Key_Escape);
    QTRY_VERIFY(!okno->mnuNastaveni->isVisible());
    QTest::keyClick(okno->menuBar(), Qt::Key_Escape);
    QTest::keyClick(okno.get(), Qt::Key_V, Qt::AltModifier);
    QTRY_VERIFY(okno->mnuNapoveda->isVisible());
    QTest::keyClick(okno->mnuNapoveda, Qt::Key_Escape);
    QTRY_VERIFY(!okno->mnuNapoveda->isVisible());
    QTest::keyClick(okno->menuBar(), Qt::Key_Escape);
    QVERIFY(!okno->Hra().JeHadano(21));
    QCOMPARE(okno->Hra().Chyby(), qint16(0));
    okno->hide();
}

void TestHlavniOkno::f10OteviraNabidku()
{
    // F10 opens the first menu, its caption drawn highlighted on the menu bar.
    Fixture fixture({"KOLOVRAT"});
    auto okno = fixture.Okno();
    okno->Zobraz();
    QVERIFY(QTest::qWaitForWindowActive(okno.get()));
    const QRect hra = okno->menuBar()->actionGeometry(okno->mnuHra->menuAction());
    const QImage predtim = okno->menuBar()->grab(hra).toImage();
    QTest::keyClick(okno->picProstor, Qt::Key_F10);
    QTRY_VERIFY(okno->mnuHra->isVisible());
    QCOMPARE(okno->menuBar()->activeAction(), okno->mnuHra->menuAction());
    QCOMPARE(okno->mnuHra->activeAction(), nullptr);
    const QImage potom = okno->menuBar()->grab(hra).toImage();
    QVERIFY2(potom != predtim, "the caption Hra looks highlighted");
    QTest::keyClick(okno->mnuHra, Qt::Key_Down);
    QCOMPARE(okno->mnuHra->activeAction(), okno->mnuNova);
    QTest::keyClick(okno->mnuHra, Qt::Key_Escape);
    QTRY_VERIFY(!okno->mnuHra->isVisible());
    QTest::keyClick(okno->menuBar(), Qt::Key_Escape);
    QCOMPARE(okno->Hra().Chyby(), qint16(0));
    okno->hide();
}

void TestHlavniOkno::zkratky_data()
{
    QTest::addColumn<int>("klavesa");
    QTest::addColumn<int>("modifikatory");
    QTest::addColumn<QString>("okno");
    QTest::newRow("Ctrl+H: the high-score table") << int(Qt::Key_H) << int(Qt::ControlModifier) << "frmSkore";
    QTest::newRow("Ctrl+Shift+A: the appearance chooser") << int(Qt::Key_A) << int(Qt::ControlModifier | Qt::ShiftModifier)
                                                         << "frmVzhled";
    QTest::newRow("Ctrl+T: the word list") << int(Qt::Key_T) << int(Qt::ControlModifier) << "frmTajenky";
    QTest::newRow("F1: the guide") << int(Qt::Key_F1) << int(Qt::NoModifier) << "frmNavod";
}

void TestHlavniOkno::zkratky()
{
    // Each shortcut opens its window from the keyboard sink, and none of them is a guess.
    QFETCH(int, klavesa);
    QFETCH(int, modifikatory);
    QFETCH(QString, okno);
    Fixture fixture({"KOLOVRAT"});
    auto hlavni = fixture.Okno();
    hlavni->Zobraz();
    QVERIFY(QTest::qWaitForWindowActive(hlavni.get()));
    QString otevreno;
    SModalnimDialogem([&](QWidget *dialog) {
        if (qobject_cast<scores::frmSkore::Okno *>(dialog))
            otevreno = QStringLiteral("frmSkore");
        else if (qobject_cast<appearance::frmVzhled *>(dialog))
            otevreno = QStringLiteral("frmVzhled");
        else if (qobject_cast<words::frmTajenky *>(dialog))
            otevreno = QStringLiteral("frmTajenky");
        else if (qobject_cast<frmNavod *>(dialog))
            otevreno = QStringLiteral("frmNavod");
        else
            otevreno = dialog->metaObject()->className();
    });
    QTest::keyClick(hlavni->picProstor, Qt::Key(klavesa), Qt::KeyboardModifiers(modifikatory));
    QCOMPARE(otevreno, okno);
    QCOMPARE(hlavni->Hra().Chyby(), qint16(0));
    QVERIFY(SkryteIndexy(*hlavni).isEmpty());
    hlavni->hide();
}

void TestHlavniOkno::velikostZKlavesnice()
{
    // Ctrl with + (or =) and - step through the sizes, Ctrl+0 goes back to 100 %; a size the
    // screen cannot hold is stepped over, and beyond the ends nothing changes.
    Fixture fixture({"KOLOVRAT"});
    auto okno = fixture.Okno();
    okno->Zobraz();
    QVERIFY(QTest::qWaitForWindowActive(okno.get()));
    QTest::keyClick(okno->picProstor, Qt::Key_Minus, Qt::ControlModifier);
    QCOMPARE(okno->VolbaVelikosti(), 100);
    QTest::keyClick(okno->picProstor, Qt::Key_Plus, Qt::ControlModifier);
    QCOMPARE(okno->VolbaVelikosti(), 125);
    QTest::keyClick(okno->picProstor, Qt::Key_Equal, Qt::ControlModifier);
    QCOMPARE(okno->VolbaVelikosti(), 150);
    QVERIFY(okno->mnuVelikosti.at(2)->isChecked());
    QTest::keyClick(okno->picProstor, Qt::Key_Minus, Qt::ControlModifier);
    QCOMPARE(okno->VolbaVelikosti(), 125);
    QCOMPARE(okno->Meritko(), 1.25);
    QTest::keyClick(okno->picProstor, Qt::Key_0, Qt::ControlModifier);
    QCOMPARE(okno->VolbaVelikosti(), 100);
    QCOMPARE(okno->Meritko(), 1.0);
    // 1920 x 1080: 300 % is drawn at the largest that fits, and there is nothing larger.
    okno->NastavVelikost(250);
    QTest::keyClick(okno->picProstor, Qt::Key_Plus, Qt::ControlModifier);
    QCOMPARE(okno->VolbaVelikosti(), 300);
    const qreal nejvetsi = okno->Meritko();
    QVERIFY(nejvetsi > 2.5);
    QTest::keyClick(okno->picProstor, Qt::Key_Plus, Qt::ControlModifier);
    QCOMPARE(okno->VolbaVelikosti(), 300);
    okno->NastavVelikost(Nejvetsi);
    QTest::keyClick(okno->picProstor, Qt::Key_Minus, Qt::ControlModifier);
    QCOMPARE(okno->VolbaVelikosti(), 250);
    QCOMPARE(okno->Hra().Chyby(), qint16(0));
    QVERIFY(SkryteIndexy(*okno).isEmpty());
    okno->NastavVelikost(100);
    okno->hide();
}

void TestHlavniOkno::napovedaNeniZkratkou()
{
    // The hint's keys held with Ctrl reach the game through the keyboard's whole path: no
    // shortcut takes Ctrl with K, O, L or V.
    Fixture fixture({"KOLOVRAT"});
    auto okno = fixture.Okno();
    okno->Zobraz();
    QVERIFY(QTest::qWaitForWindowActive(okno.get()));
    QTest::keyPress(okno->picProstor, Qt::Key_Control, Qt::ControlModifier);
    for (Qt::Key klavesa : {Qt::Key_K, Qt::Key_O, Qt::Key_L, Qt::Key_V})
        QTest::keyPress(okno->picProstor, klavesa, Qt::ControlModifier);
    QCOMPARE(CerveneIndexy(*okno), (QList<int>{0, 11, 14, 17, 21}));
    for (Qt::Key klavesa : {Qt::Key_V, Qt::Key_L, Qt::Key_O, Qt::Key_K})
        QTest::keyRelease(okno->picProstor, klavesa, Qt::ControlModifier);
    QTest::keyRelease(okno->picProstor, Qt::Key_Control, Qt::NoModifier);
    QVERIFY(CerveneIndexy(*okno).isEmpty());
    QVERIFY(SkryteIndexy(*okno).isEmpty());
    okno->hide();
}

void TestHlavniOkno::konecHryCekaNaOdpoved()
{
    // On "Konec hry" Esc and the close box do nothing: the question waits for Ano or Ne, and
    // Enter answers Ano, which plays on.
    Fixture fixture({"KOZA"});
    auto okno = fixture.Okno();
    okno->Zobraz();
    Hadej(*okno, "BCDEFGHIJ");
    NastavOdpovidac({});
    bool poEsc = false;
    bool poZavreni = false;
    QString text;
    SModalnimDialogem([&](QWidget *dialog) {
        auto *box = qobject_cast<QMessageBox *>(dialog);
        QVERIFY(box);
        text = box->text();
        QTest::keyClick(box, Qt::Key_Escape);
        poEsc = box->isVisible();
        box->close();
        poZavreni = box->isVisible();
        QTest::keyClick(box, Qt::Key_Return);
    });
    Klik(*okno, 'L');
    QVERIFY2(poEsc, "Esc left the question open");
    QVERIFY2(poZavreni, "the close box left the question open");
    QCOMPARE(text, QStringLiteral("KONEC HRY - nebylo uhodnuto \"KOZA\".\n\nChcete hrát novou hru?"));
    QVERIFY(okno->isVisible());
    QCOMPARE(okno->Hra().Chyby(), qint16(0));
    QCOMPARE(okno->lblCast->text(), QStringLiteral("0 / 9"));
    okno->hide();
}

void TestHlavniOkno::zpravyVeVelikostiOkna()
{
    // At 200 % the message boxes and the word list window are drawn with type twice the
    // desktop's, as the main window is.
    Fixture fixture({"KOZA"});
    auto okno = fixture.Okno();
    okno->Zobraz();
    okno->NastavVelikost(200);
    NastavOdpovidac({});
    const qreal pismo = QApplication::font().pointSizeF();
    qreal vOkne = 0;
    SModalnimDialogem([&](QWidget *dialog) { vOkne = dialog->font().pointSizeF(); });
    okno->mnuOProgramu->trigger();
    QCOMPARE(vOkne, 2 * pismo);
    vOkne = 0;
    SModalnimDialogem([&](QWidget *dialog) {
        if (qobject_cast<words::frmTajenky *>(dialog))
            vOkne = dialog->font().pointSizeF();
    });
    okno->mnuTajenky->trigger();
    QCOMPARE(vOkne, 2 * pismo);
    // Back at 100 % the boxes are the desktop's size again.
    okno->NastavVelikost(100);
    vOkne = 0;
    SModalnimDialogem([&](QWidget *dialog) { vOkne = dialog->font().pointSizeF(); });
    okno->mnuOProgramu->trigger();
    QCOMPARE(vOkne, pismo);
    okno->hide();
}

QTEST_MAIN(TestHlavniOkno)
#include "tst_hlavniokno.moc"

