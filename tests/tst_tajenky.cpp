#include "Pomocnici.h"
#include "Psani.h"
#include "Fixture.h"
#include "app/frmHlavni.h"
#include "platform/Slozky.h"
#include "platform/Soubory.h"
#include "words/ModelTajenek.h"
#include "words/SeznamTajenek.h"
#include "words/frmDovoz.h"
#include "words/frmTajenky.h"

#include <QAbstractItemModelTester>
#include <QAccessible>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QImage>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <QTreeView>
#include <QTreeWidget>

using namespace platform;
using namespace words;

namespace {

const QStringList MalySeznam{
    "! Kolovrat – seznam tajenek",
    "!",
    "",
    "! Zvířata",
    "KOČKA",
    "PES",
    "",
    "! Rostliny",
    "STROM",
    "",
};

const QString Povolena = QStringLiteral(" Povolena jsou jen písmena české abecedy a mezera.");

QByteArray Cp1250(const QStringList &radky)
{
    return *platform::TextDoWindows1250(radky.join(QStringLiteral("\r\n")));
}

QByteArray Obsah(const QString &cesta)
{
    QFile soubor(cesta);
    return soubor.open(QIODevice::ReadOnly) ? soubor.readAll() : QByteArray();
}

void Prepis(QLineEdit *pole, const QString &text)
{
    pole->selectAll();
    QTest::keyClick(pole, Qt::Key_Delete);
    Pis(pole, text);
}

// A row of the list as its view has it: a theme, or an entry of the theme.
QModelIndex Radek(const frmTajenky &okno, int tema, int tajenka = -1, int sloupec = 0)
{
    const QAbstractItemModel *model = okno.trvSeznam->model();
    if (tajenka < 0)
        return model->index(tema, sloupec);
    return model->index(tajenka, sloupec, model->index(tema, 0));
}

int PocetTemat(const frmTajenky &okno)
{
    return okno.trvSeznam->model()->rowCount();
}

QStringList Deti(const frmTajenky &okno, int tema, int sloupec = 0)
{
    const QAbstractItemModel *model = okno.trvSeznam->model();
    const QModelIndex rodic = model->index(tema, 0);
    QStringList texty;
    for (int i = 0; i < model->rowCount(rodic); ++i)
        texty << model->index(i, sloupec, rodic).data().toString();
    return texty;
}

QStringList Temata(const frmTajenky &okno)
{
    QStringList texty;
    for (int i = 0; i < PocetTemat(okno); ++i)
        texty << Radek(okno, i).data().toString();
    return texty;
}

// Distinct words of the list's alphabet: KAAA, KAAB, …
QStringList Slova(int pocet, QChar prvni = QLatin1Char('K'))
{
    QStringList slova;
    for (int i = 0; i < pocet; ++i) {
        slova << QString(prvni) + QChar(u'A' + i / 676 % 26) + QChar(u'A' + i / 26 % 26) + QChar(u'A' + i % 26);
    }
    return slova;
}

// Pixels of a row that are drawn in the red of a fault.
int Cervenych(const frmTajenky &okno, const QModelIndex &radek)
{
    const QImage obraz = okno.trvSeznam->viewport()->grab(okno.trvSeznam->visualRect(radek)).toImage();
    int pocet = 0;
    for (int y = 0; y < obraz.height(); ++y) {
        for (int x = 0; x < obraz.width(); ++x) {
            const QColor barva = obraz.pixelColor(x, y);
            pocet += barva.red() > 150 && barva.green() < 60 && barva.blue() < 60 ? 1 : 0;
        }
    }
    return pocet;
}

// Owns the timers of SDialogem: one whose dialog never came is stopped when its test ends,
// before it can reach the next test's dialog with the last test's variables.
QObject *Casovace()
{
    static QObject casovace;
    return &casovace;
}

// Runs akce on the first modal dialog of type T, then closes it if akce has not: a polling
// timer, since the dialog opens inside the action that the test starts next.
template <typename T>
void SDialogem(std::function<void(T *)> akce)
{
    auto *casovac = new QTimer(Casovace());
    casovac->setInterval(10);
    QObject::connect(casovac, &QTimer::timeout, casovac, [casovac, akce] {
        QPointer<T> dialog = qobject_cast<T *>(QApplication::activeModalWidget());
        if (!dialog)
            return;
        casovac->stop();
        casovac->deleteLater();
        const auto zavri = qScopeGuard([dialog] {
            if (dialog && dialog->isVisible())
                dialog->close();
        });
        akce(dialog);
    });
    casovac->start();
}

// A file of the test's own, written as given.
QString Soubor(const QTemporaryDir &slozka, const QString &nazev, const QByteArray &obsah)
{
    const QString cesta = slozka.filePath(nazev);
    QFile soubor(cesta);
    if (!soubor.open(QIODevice::WriteOnly))
        qFatal("cannot write %s", qPrintable(cesta));
    soubor.write(obsah);
    return cesta;
}

} // namespace

class TestTajenky : public QObject
{
    Q_OBJECT

private slots:
    void cleanup();
    void zobrazeniSeznamu();
    void duvodPriPsani_data();
    void duvodPriPsani();
    void duvodSeMeniSKazdymZnakem();
    void duvodIStavSeOzvou();
    void velikostOkna();
    void vlozenyTabulator();
    void pridaniEnterem();
    void zmenaVybraneTajenky();
    void deleteOdebere();
    void rozbaleniZustava();
    void chybaCervene();
    void temata();
    void chybnySeznamNelzeUlozit();
    void prazdnySeznamNelzeUlozit();
    void ulozeniDoPrenosneKopie();
    void ulozeniDoVlastniSlozky();
    void dalsiSlovoZNovehoSeznamu();
    void bezUlozeniZustavaStarySeznam();
    void neuspesneUlozeni_data();
    void neuspesneUlozeni();
    void obnovitPuvodni_data();
    void obnovitPuvodni();
    void obnovitPuvodniNe();
    void vestavenyPuvodniSeznam();
    void dovozZeSouboru();
    void dovozStorno();
    void dovozDoExistujicihoTematu();
    void dovozEnteremDoNovehoTematu();
    void dovozBezPrijatychRadku();
    void dlouhyRadek_data();
    void dlouhyRadek();
    void dlouhyRadekVNahledu();
    void ceskeCislo_data();
    void ceskeCislo();
    void pocetVeSkupinach();
    void escapeSeZepta();
    void klavesnice();
    void pristupoveKlavesy();
    void pristupneNazvy();
    void velikostOknaVeVetsimMeritku();
    void otevreniDodanehoSeznamu();
};

void TestTajenky::cleanup()
{
    qDeleteAll(Casovace()->findChildren<QTimer *>());
    QTRY_VERIFY2(std::none_of(QApplication::topLevelWidgets().cbegin(), QApplication::topLevelWidgets().cend(),
                              [](QWidget *w) { return w->isVisible(); }),
                 "no window is left open");
}

void TestTajenky::zobrazeniSeznamu()
{
    // The list the game uses, grouped by its themes with their counts; lower-case words as
    // the game shows them.
    Fixture fixture(MalySeznam + QStringList{"! Moje", "žluťoučký kůň"});
    frmTajenky okno;
    QCOMPARE(okno.windowTitle(), QStringLiteral("Tajenky"));
    QCOMPARE(Temata(okno), (QStringList{"Zvířata (2)", "Rostliny (1)", "Moje (1)"}));
    QCOMPARE(Deti(okno, 0), (QStringList{"KOČKA", "PES"}));
    QCOMPARE(Deti(okno, 2), QStringList{"ŽLUŤOUČKÝ KŮŇ"});
    QCOMPARE(okno.cboTema->count(), 3);
    // The first theme is current, its name ready to be changed.
    QCOMPARE(okno.cboTema->currentIndex(), 0);
    QCOMPARE(okno.txtTema->text(), QStringLiteral("Zvířata"));
    QCOMPARE(okno.trvSeznam->currentIndex(), Radek(okno, 0));
    QCOMPARE(okno.lblStav->text(), QStringLiteral("Tajenek v seznamu: 4, témat: 3."));
    QVERIFY(!okno.cmdUlozit->isEnabled());
    QCOMPARE(okno.cmdUlozit->toolTip(), QStringLiteral("Seznam nebyl změněn."));
    QVERIFY(fixture.Zpravy.isEmpty());
}

void TestTajenky::duvodPriPsani_data()
{
    QTest::addColumn<QString>("napsano");
    QTest::addColumn<QString>("zobrazeno");
    QTest::addColumn<QString>("duvod");

    QTest::newRow("a new word in lower case") << "kachna" << "KACHNA" << "";
    QTest::newRow("accents") << "žába" << "ŽÁBA" << "";
    QTest::newRow("a phrase") << "mořská panna" << "MOŘSKÁ PANNA" << "";
    QTest::newRow("a digit") << "pes1" << "PES1" << "Nepovolený znak \"1\"." + Povolena;
    QTest::newRow("punctuation") << "kočka!" << "KOČKA!" << "Nepovolený znak \"!\"." + Povolena;
    QTest::newRow("a Polish letter") << "łoś" << "ŁOŚ" << "Nepovolené znaky \"Ł\" a \"Ś\"." + Povolena;
    QTest::newRow("already in the list, other case") << "kočka" << "KOČKA" << "Tajenka už je v seznamu (téma \"Zvířata\").";
    QTest::newRow("double space") << "mořská  panna" << "MOŘSKÁ  PANNA" << "Tajenka obsahuje dvojitou mezeru.";
    QTest::newRow("two letters") << "ab" << "AB" << "Tajenka musí mít alespoň 3 písmena (mezery se nepočítají).";
    QTest::newRow("41 characters") << QString(41, QLatin1Char('x')) << QString(41, QLatin1Char('X'))
                                   << "Tajenka je delší než 40 znaků (má 41).";
}

void TestTajenky::duvodPriPsani()
{
    // As an entry is typed it shows in capitals, and what is wrong with it stands beside it;
    // a faulty entry cannot be added.
    QFETCH(QString, napsano);
    QFETCH(QString, zobrazeno);
    QFETCH(QString, duvod);
    Fixture fixture(MalySeznam);
    frmTajenky okno;
    okno.show();
    Pis(okno.txtTajenka, napsano);
    QCOMPARE(okno.txtTajenka->text(), zobrazeno);
    QCOMPARE(okno.lblDuvod->text(), duvod);
    QCOMPARE(okno.cmdPridat->isEnabled(), duvod.isEmpty());
    QCOMPARE(okno.txtTajenka->accessibleDescription(), duvod);
    okno.hide();
}

void TestTajenky::duvodSeMeniSKazdymZnakem()
{
    // The reason follows every key: too short, then fine, then a bad character, then fine.
    Fixture fixture(MalySeznam);
    frmTajenky okno;
    okno.show();
    Pis(okno.txtTajenka, "le");
    QCOMPARE(okno.lblDuvod->text(), QStringLiteral("Tajenka musí mít alespoň 3 písmena (mezery se nepočítají)."));
    Pis(okno.txtTajenka, "v");
    QCOMPARE(okno.lblDuvod->text(), QString());
    QVERIFY(okno.cmdPridat->isEnabled());
    Pis(okno.txtTajenka, "3");
    QCOMPARE(okno.lblDuvod->text(), "Nepovolený znak \"3\"." + Povolena);
    QVERIFY(!okno.cmdPridat->isEnabled());
    QTest::keyClick(okno.txtTajenka, Qt::Key_Backspace);
    QCOMPARE(okno.txtTajenka->text(), QStringLiteral("LEV"));
    QCOMPARE(okno.lblDuvod->text(), QString());
    QVERIFY(okno.cmdPridat->isEnabled());
    okno.hide();
}

void TestTajenky::velikostOknaVeVetsimMeritku()
{
    // At a larger window size the word list window's type grows with the main window, and
    // the window itself as far as the screen has room.
    Fixture fixture(MalySeznam);
    frmTajenky okno(nullptr, 2.0);
    QVERIFY2(qAbs(okno.font().pointSizeF() - 2 * QApplication::font().pointSizeF()) < 0.01,
             qPrintable(QString::number(okno.font().pointSizeF())));
    const QSize volno = QGuiApplication::primaryScreen()->availableGeometry().size();
    QCOMPARE(okno.size(), QSize(2000, 1200).boundedTo(volno * 0.9));
    QCOMPARE(okno.txtTajenka->font().pointSizeF(), okno.font().pointSizeF());
}

void TestTajenky::duvodIStavSeOzvou()
{
    // The reason under the box and the status line are notifications to a screen reader,
    // named by what they say, so that a blind player hears each new one while typing.
    Fixture fixture(MalySeznam);
    frmTajenky okno;
    okno.show();
    Pis(okno.txtTajenka, "le");
    for (QLabel *popisek : {static_cast<QLabel *>(okno.lblDuvod), static_cast<QLabel *>(okno.lblStav)}) {
        QAccessibleInterface *rozhrani = QAccessible::queryAccessibleInterface(popisek);
        QVERIFY(rozhrani);
        QCOMPARE(rozhrani->role(), QAccessible::Notification);
        QCOMPARE(rozhrani->text(QAccessible::Name), popisek->text());
        QVERIFY(!popisek->text().isEmpty());
        QVERIFY(popisek->isVisible());
    }
    QTest::keyClick(okno.txtTajenka, Qt::Key_Return);
    QCOMPARE(QAccessible::queryAccessibleInterface(okno.lblStav)->text(QAccessible::Name), okno.lblStav->text());
    okno.hide();
}

void TestTajenky::vlozenyTabulator()
{
    // A pasted tab is named for what it is.
    Fixture fixture(MalySeznam);
    frmTajenky okno;
    okno.show();
    okno.txtTajenka->insert(QStringLiteral("kos\tkos"));
    QCOMPARE(okno.txtTajenka->text(), QStringLiteral("KOS\tKOS"));
    QCOMPARE(okno.lblDuvod->text(), "Nepovolený znak tabulátor." + Povolena);
    okno.hide();
}

void TestTajenky::pridaniEnterem()
{
    // Enter adds the entry to the chosen theme and clears the box for the next one; the same
    // word again is refused beside the box.
    Fixture fixture(MalySeznam);
    frmTajenky okno;
    okno.show();
    okno.cboTema->setCurrentIndex(1);
    Pis(okno.txtTajenka, "pampeliška");
    QTest::keyClick(okno.txtTajenka, Qt::Key_Return);
    QCOMPARE(Deti(okno, 1), (QStringList{"STROM", "PAMPELIŠKA"}));
    QCOMPARE(Temata(okno), (QStringList{"Zvířata (2)", "Rostliny (2)"}));
    QCOMPARE(okno.txtTajenka->text(), QString());
    QVERIFY(okno.cmdUlozit->isEnabled());
    QCOMPARE(okno.lblStav->text(),
             QStringLiteral("Tajenek v seznamu: 4, témat: 2. Přidána tajenka \"PAMPELIŠKA\"."));
    Pis(okno.txtTajenka, "Pampeliška");
    QCOMPARE(okno.lblDuvod->text(), QStringLiteral("Tajenka už je v seznamu (téma \"Rostliny\")."));
    QTest::keyClick(okno.txtTajenka, Qt::Key_Return);
    QCOMPARE(okno.Seznam().PocetTajenek(), 4);
    // Nothing is written before Uložit.
    QCOMPARE(Obsah(fixture.Cesta("Tajenky.txt")), Cp1250(MalySeznam));
    fixture.Odpovedi = {Odpoved::Ano};
    okno.close();
}

void TestTajenky::zmenaVybraneTajenky()
{
    // A selected entry fills the box; Změnit replaces it, and an entry equal to another is
    // refused while its own text is not.
    Fixture fixture(MalySeznam);
    frmTajenky okno;
    okno.show();
    okno.trvSeznam->setCurrentIndex(Radek(okno, 0, 1));
    QCOMPARE(okno.txtTajenka->text(), QStringLiteral("PES"));
    QCOMPARE(okno.lblDuvod->text(), QString());
    QVERIFY(!okno.cmdZmenit->isEnabled());
    QCOMPARE(okno.cboTema->currentIndex(), 0);
    Prepis(okno.txtTajenka, "kočka");
    QCOMPARE(okno.lblDuvod->text(), QStringLiteral("Tajenka už je v seznamu (téma \"Zvířata\")."));
    QVERIFY(!okno.cmdZmenit->isEnabled());
    Prepis(okno.txtTajenka, "pes domácí");
    QVERIFY(okno.cmdZmenit->isEnabled());
    QTest::mouseClick(okno.cmdZmenit, Qt::LeftButton);
    QCOMPARE(Deti(okno, 0), (QStringList{"KOČKA", "PES DOMÁCÍ"}));
    QCOMPARE(okno.Seznam().Temata().at(0).Tajenky(), (QStringList{"KOČKA", "PES DOMÁCÍ"}));
    QVERIFY(!okno.cmdZmenit->isEnabled());
    fixture.Odpovedi = {Odpoved::Ano};
    okno.close();
}

void TestTajenky::deleteOdebere()
{
    // Delete on an entry removes it and selects its neighbour; on a theme with words it asks.
    Fixture fixture(MalySeznam);
    frmTajenky okno;
    okno.show();
    okno.trvSeznam->setCurrentIndex(Radek(okno, 0, 0));
    QTest::keyClick(okno.trvSeznam, Qt::Key_Delete);
    QCOMPARE(Deti(okno, 0), QStringList{"PES"});
    QCOMPARE(okno.trvSeznam->currentIndex().data().toString(), QStringLiteral("PES"));
    QVERIFY(fixture.Zpravy.isEmpty());

    okno.trvSeznam->setCurrentIndex(Radek(okno, 1));
    fixture.Odpovedi = {Odpoved::Ne};
    QTest::keyClick(okno.trvSeznam, Qt::Key_Delete);
    QCOMPARE(fixture.Tituly(), QStringList{"Odebrat téma"});
    QCOMPARE(fixture.Zpravy.front().text,
             QStringLiteral("Odebrat téma \"Rostliny\" i s jeho tajenkami?\r\rPočet tajenek v tématu: 1."));
    QCOMPARE(fixture.Zpravy.front().tlacitka, Tlacitka::AnoNe);
    QCOMPARE(fixture.Zpravy.front().vychozi, Odpoved::Ne);
    QCOMPARE(Temata(okno), (QStringList{"Zvířata (1)", "Rostliny (1)"}));
    fixture.Odpovedi = {Odpoved::Ano};
    QTest::keyClick(okno.trvSeznam, Qt::Key_Delete);
    QCOMPARE(Temata(okno), QStringList{"Zvířata (1)"});
    QCOMPARE(okno.cboTema->count(), 1);
    QCOMPARE(okno.Seznam().Obsah(), Cp1250({"! Kolovrat – seznam tajenek", "!", "", "! Zvířata", "PES", ""}));
    fixture.Odpovedi = {Odpoved::Ano};
    okno.close();
}

void TestTajenky::rozbaleniZustava()
{
    // Edits keep the themes the player opened open and a word chosen chosen, also when words
    // come from a file or a theme before them goes; every view is told each change as it
    // happens.
    Fixture fixture(MalySeznam + QStringList{"", "! Ptáci", "KOS", "SOVA"});
    QTemporaryDir slozka;
    const QString cesta = Soubor(slozka, QStringLiteral("slova.txt"), "klokan\n");
    frmTajenky okno;
    QAbstractItemModelTester tester(okno.trvSeznam->model(), QAbstractItemModelTester::FailureReportingMode::QtTest);
    okno.NastavVyberSouboru([&](QWidget *) { return cesta; });
    okno.show();
    okno.trvSeznam->expand(Radek(okno, 1));
    okno.trvSeznam->expand(Radek(okno, 2));
    okno.trvSeznam->setCurrentIndex(Radek(okno, 2, 1));
    const QPersistentModelIndex sova(Radek(okno, 2, 1));
    QCOMPARE(sova.data().toString(), QStringLiteral("SOVA"));

    SDialogem<frmDovoz>([](frmDovoz *nahled) { QTest::keyClick(nahled->cboTema, Qt::Key_Return); });
    QTest::mouseClick(okno.cmdNacist, Qt::LeftButton);
    QCOMPARE(Temata(okno), (QStringList{"Zvířata (2)", "Rostliny (1)", "Ptáci (2)", "Moje slova (1)"}));
    QVERIFY(!okno.trvSeznam->isExpanded(Radek(okno, 0)));
    QVERIFY(okno.trvSeznam->isExpanded(Radek(okno, 1)));
    QVERIFY(okno.trvSeznam->isExpanded(Radek(okno, 2)));
    QVERIFY(okno.trvSeznam->isExpanded(Radek(okno, 3)));
    QCOMPARE(okno.cboTema->currentText(), QStringLiteral("Moje slova"));

    // The first theme goes; the one below takes its place, and the others stay as they were.
    okno.trvSeznam->setCurrentIndex(Radek(okno, 0));
    fixture.Odpovedi = {Odpoved::Ano};
    QTest::mouseClick(okno.cmdOdebratTema, Qt::LeftButton);
    QCOMPARE(Temata(okno), (QStringList{"Rostliny (1)", "Ptáci (2)", "Moje slova (1)"}));
    QCOMPARE(okno.trvSeznam->currentIndex(), Radek(okno, 0));
    QCOMPARE(okno.cboTema->currentIndex(), 0);
    QCOMPARE(okno.txtTema->text(), QStringLiteral("Rostliny"));
    for (int tema = 0; tema < 3; ++tema)
        QVERIFY2(okno.trvSeznam->isExpanded(Radek(okno, tema)), qPrintable(Radek(okno, tema).data().toString()));
    QCOMPARE(QModelIndex(sova), Radek(okno, 1, 1));
    QCOMPARE(sova.parent(), Radek(okno, 1));

    // A word of a theme below keeps its row while a word above it goes.
    okno.trvSeznam->setCurrentIndex(Radek(okno, 1, 0));
    QTest::keyClick(okno.trvSeznam, Qt::Key_Delete);
    QCOMPARE(Deti(okno, 1), QStringList{"SOVA"});
    QCOMPARE(okno.trvSeznam->currentIndex(), QModelIndex(sova));
    QCOMPARE(okno.txtTajenka->text(), QStringLiteral("SOVA"));
    QCOMPARE(okno.cboTema->currentText(), QStringLiteral("Ptáci"));

    // Removing the last theme chooses the one above; removing a theme with a word chosen in
    // it chooses the theme in its place.
    okno.trvSeznam->setCurrentIndex(Radek(okno, 2));
    QTest::mouseClick(okno.cmdOdebratTema, Qt::LeftButton);
    QCOMPARE(Temata(okno), (QStringList{"Rostliny (1)", "Ptáci (1)"}));
    QCOMPARE(okno.trvSeznam->currentIndex(), Radek(okno, 1));
    QCOMPARE(okno.cboTema->currentText(), QStringLiteral("Ptáci"));
    okno.trvSeznam->setCurrentIndex(Radek(okno, 0, 0));
    QTest::mouseClick(okno.cmdOdebratTema, Qt::LeftButton);
    QCOMPARE(Temata(okno), QStringList{"Ptáci (1)"});
    QCOMPARE(okno.trvSeznam->currentIndex(), Radek(okno, 0));
    QCOMPARE(okno.txtTema->text(), QStringLiteral("Ptáci"));
    QVERIFY(okno.trvSeznam->isExpanded(Radek(okno, 0)));

    // A word added, a theme added and renamed: the chosen word keeps its row throughout.
    Prepis(okno.txtTajenka, "čáp");
    QTest::keyClick(okno.txtTajenka, Qt::Key_Return);
    okno.trvSeznam->setCurrentIndex(sova);
    Prepis(okno.txtTema, "Sovy");
    QTest::keyClick(okno.txtTema, Qt::Key_Return);
    Prepis(okno.txtTema, "Sovy a výři");
    QTest::mouseClick(okno.cmdPrejmenovatTema, Qt::LeftButton);
    QCOMPARE(Temata(okno), (QStringList{"Ptáci (2)", "Sovy a výři (0)"}));
    QCOMPARE(okno.cboTema->itemText(1), QStringLiteral("Sovy a výři"));
    QCOMPARE(Deti(okno, 0), (QStringList{"SOVA", "ČÁP"}));
    QCOMPARE(QModelIndex(sova), Radek(okno, 0, 0));
    fixture.Odpovedi = {Odpoved::Ano};
    okno.close();
}

void TestTajenky::chybaCervene()
{
    // An entry with a fault is drawn in red with its reason beside it and as its tooltip;
    // once fixed it is drawn as the others.
    Fixture fixture({"! Zvířata", "PES", "kos1", "LEV"});
    frmTajenky okno;
    okno.show();
    const QString duvod = "Nepovolený znak \"1\"." + Povolena;
    QCOMPARE(Radek(okno, 0, 1, 1).data().toString(), duvod);
    QCOMPARE(Radek(okno, 0, 1).data(Qt::ToolTipRole).toString(), duvod);
    QCOMPARE(Radek(okno, 0, 1, 1).data(Qt::ToolTipRole).toString(), duvod);
    QVERIFY(!Radek(okno, 0, 0).data(Qt::ToolTipRole).isValid());
    QVERIFY(Cervenych(okno, Radek(okno, 0, 1)) > 0);
    QVERIFY(Cervenych(okno, Radek(okno, 0, 1, 1)) > 0);
    QCOMPARE(Cervenych(okno, Radek(okno, 0, 0)), 0);
    QCOMPARE(Cervenych(okno, Radek(okno, 0, 2)), 0);

    okno.trvSeznam->setCurrentIndex(Radek(okno, 0, 1));
    Prepis(okno.txtTajenka, "kos");
    QTest::mouseClick(okno.cmdZmenit, Qt::LeftButton);
    okno.trvSeznam->setCurrentIndex(Radek(okno, 0));
    QCOMPARE(Deti(okno, 0), (QStringList{"PES", "KOS", "LEV"}));
    QCOMPARE(Radek(okno, 0, 1, 1).data().toString(), QString());
    QVERIFY(!Radek(okno, 0, 1).data(Qt::ToolTipRole).isValid());
    QCOMPARE(Cervenych(okno, Radek(okno, 0, 1)), 0);
    fixture.Odpovedi = {Odpoved::Ano};
    okno.close();
}

void TestTajenky::temata()
{
    // A new theme from its name and Enter, then words into it; a taken name is refused beside
    // the box; a rename keeps the words.
    Fixture fixture(MalySeznam);
    frmTajenky okno;
    okno.show();
    okno.txtTema->setFocus();
    Prepis(okno.txtTema, "rostliny");
    QCOMPARE(okno.lblDuvodTematu->text(), QStringLiteral("Téma \"Rostliny\" už existuje."));
    QVERIFY(!okno.cmdNoveTema->isEnabled());
    Prepis(okno.txtTema, "Moje slova");
    QCOMPARE(okno.lblDuvodTematu->text(), QString());
    QTest::keyClick(okno.txtTema, Qt::Key_Return);
    QCOMPARE(Temata(okno), (QStringList{"Zvířata (2)", "Rostliny (1)", "Moje slova (0)"}));
    QCOMPARE(okno.cboTema->currentText(), QStringLiteral("Moje slova"));
    QCOMPARE(okno.focusWidget(), okno.txtTajenka);
    Pis(okno.txtTajenka, "klokan");
    QTest::keyClick(okno.txtTajenka, Qt::Key_Return);
    QCOMPARE(Deti(okno, 2), QStringList{"KLOKAN"});

    Prepis(okno.txtTema, "Naše slova");
    QTest::mouseClick(okno.cmdPrejmenovatTema, Qt::LeftButton);
    QCOMPARE(Temata(okno), (QStringList{"Zvířata (2)", "Rostliny (1)", "Naše slova (1)"}));
    QVERIFY(okno.Seznam().Obsah()->endsWith(Cp1250({"STROM", "", "! Naše slova", "KLOKAN", ""})));
    fixture.Odpovedi = {Odpoved::Ano};
    okno.close();
}

void TestTajenky::chybnySeznamNelzeUlozit()
{
    // A list with faults shows each beside its entry; saving is off and says why until the
    // last fault is gone.
    Fixture fixture({"! Zvířata", "PES", "kos1", "", "! Ptáci", "pes"});
    frmTajenky okno;
    okno.show();
    QCOMPARE(Deti(okno, 0, 1),
             (QStringList{"Tajenka je v seznamu vícekrát (také v tématu \"Ptáci\").", "Nepovolený znak \"1\"." + Povolena}));
    QVERIFY(okno.trvSeznam->isExpanded(Radek(okno, 0)));
    QVERIFY(!okno.cmdUlozit->isEnabled());
    const QString proc = QStringLiteral("Seznam nelze uložit. Chybu mají 3 tajenky, první z nich je \"PES\" (téma "
                                        "\"Zvířata\") – tajenka je v seznamu vícekrát (také v tématu \"Ptáci\").");
    QCOMPARE(okno.cmdUlozit->toolTip(), proc);
    QCOMPARE(okno.lblStav->text(), "Tajenek v seznamu: 3, témat: 2. " + proc);

    okno.trvSeznam->setCurrentIndex(Radek(okno, 0, 1));
    Prepis(okno.txtTajenka, "kos");
    QTest::mouseClick(okno.cmdZmenit, Qt::LeftButton);
    QVERIFY(!okno.cmdUlozit->isEnabled());
    okno.trvSeznam->setCurrentIndex(Radek(okno, 1, 0));
    QTest::keyClick(okno.trvSeznam, Qt::Key_Delete);
    QCOMPARE(Deti(okno, 0, 1), (QStringList{"", ""}));
    QVERIFY(okno.cmdUlozit->isEnabled());
    QCOMPARE(okno.cmdUlozit->toolTip(), QString());
    fixture.Odpovedi = {Odpoved::Ano};
    okno.close();
}

void TestTajenky::prazdnySeznamNelzeUlozit()
{
    // Removing the last word leaves a list the game would refuse.
    Fixture fixture({"! Zvířata", "PES"});
    frmTajenky okno;
    okno.show();
    okno.trvSeznam->setCurrentIndex(Radek(okno, 0, 0));
    QTest::mouseClick(okno.cmdOdebrat, Qt::LeftButton);
    QVERIFY(!okno.cmdUlozit->isEnabled());
    QCOMPARE(okno.cmdUlozit->toolTip(), QStringLiteral("Seznam nelze uložit. V seznamu není žádná tajenka."));
    fixture.Odpovedi = {Odpoved::Ano};
    okno.close();
}

void TestTajenky::ulozeniDoPrenosneKopie()
{
    // In a writable portable copy the list is written to Data/Tajenky.txt itself, in the
    // game's format, and the game's own check accepts it.
    Fixture fixture(MalySeznam);
    frmTajenky okno;
    okno.show();
    QVERIFY(QTest::qWaitForWindowActive(&okno));
    Pis(okno.txtTajenka, "kachna");
    QTest::keyClick(okno.txtTajenka, Qt::Key_Return);
    QTest::keyClick(&okno, Qt::Key_U, Qt::AltModifier);
    QTRY_VERIFY(okno.Ulozeno());
    QVERIFY(fixture.Zpravy.isEmpty());
    const QByteArray ulozeny = Obsah(fixture.Cesta("Tajenky.txt"));
    QCOMPARE(ulozeny, Cp1250({"! Kolovrat – seznam tajenek", "!", "", "! Zvířata", "KOČKA", "PES", "KACHNA", "",
                              "! Rostliny", "STROM", ""}));
    QVERIFY(std::holds_alternative<SeznamTajenek>(NactiSeznam(ulozeny)));
    QVERIFY(!okno.cmdUlozit->isEnabled());
    QCOMPARE(okno.lblStav->text(),
             QStringLiteral("Tajenek v seznamu: 4, témat: 2. Seznam byl uložen, hra ho použije od příští tajenky."));
    // Nothing left unsaved: closing asks nothing.
    okno.close();
    QVERIFY(fixture.Zpravy.isEmpty());
}

void TestTajenky::ulozeniDoVlastniSlozky()
{
    // With a folder of the player's own, the list goes there (made if missing) with the
    // shipped list's header added to a bare list; the shipped file stays as it was.
    Fixture fixture({"SLOVO"});
    QTemporaryDir vlastni;
    const QString hracova = vlastni.filePath(QStringLiteral("Kolovrat"));
    NastavData(fixture.Data(), hracova);
    frmTajenky okno;
    okno.show();
    Pis(okno.txtTajenka, "vlak");
    QTest::keyClick(okno.txtTajenka, Qt::Key_Return);
    QTest::mouseClick(okno.cmdUlozit, Qt::LeftButton);
    QVERIFY(fixture.Zpravy.isEmpty());
    QCOMPARE(Obsah(fixture.Cesta("Tajenky.txt")), QByteArray("SLOVO"));
    const QByteArray ulozeny = Obsah(hracova + QStringLiteral("/Tajenky.txt"));
    const UpravySeznamu puvodni = UpravySeznamu::Rozeber(PuvodniSeznam());
    QCOMPARE(ulozeny, Cp1250(puvodni.Hlavicka() + QStringList{"", "SLOVO", "VLAK", ""}));
    QCOMPARE(std::get<SeznamTajenek>(NactiSeznam(ulozeny)).Tajenky, (QStringList{"SLOVO", "VLAK"}));
    QCOMPARE(NajdiSoubor(QStringLiteral("Tajenky.txt")), hracova + QStringLiteral("/Tajenky.txt"));
    okno.close();
}

void TestTajenky::dalsiSlovoZNovehoSeznamu()
{
    // Saved from the menu while PES is guessed: PES stays on screen, and the next draw comes
    // from a fresh supply of the new list: KOČKA, with no exhausted supply for a one-word list.
    Fixture fixture({"PES"});
    auto hlavni = fixture.Okno({0.0f, 0.9f});
    hlavni->Zobraz();
    QCOMPARE(hlavni->Hra().Tajenka(), QStringLiteral("PES"));
    bool videno = false;
    SDialogem<frmTajenky>([&](frmTajenky *okno) {
        videno = true;
        Pis(okno->txtTajenka, "kočka");
        QTest::keyClick(okno->txtTajenka, Qt::Key_Return);
        QTest::mouseClick(okno->cmdUlozit, Qt::LeftButton);
        QTest::keyClick(okno, Qt::Key_Escape);
    });
    hlavni->mnuTajenky->trigger();
    QVERIFY(videno);
    QVERIFY(fixture.Zpravy.isEmpty());
    QCOMPARE(hlavni->lblTajenka->text(), QStringLiteral("P _ S"));
    QCOMPARE(hlavni->Zasoba().Tajenky(), (QStringList{"PES", "KOČKA"}));
    QTest::mouseClick(hlavni->cmdPismeno['E' - 'A'], Qt::LeftButton);
    QCOMPARE(fixture.Tituly(), QStringList{"Slovo dokončeno"});
    QCOMPARE(hlavni->Hra().Tajenka(), QStringLiteral("KOČKA"));
    hlavni->hide();
}

void TestTajenky::bezUlozeniZustavaStarySeznam()
{
    // Edits closed without saving change nothing in the game: the one-word supply runs out.
    Fixture fixture({"PES"});
    auto hlavni = fixture.Okno({0.0f, 0.9f});
    hlavni->Zobraz();
    SDialogem<frmTajenky>([&](frmTajenky *okno) {
        Pis(okno->txtTajenka, "kočka");
        QTest::keyClick(okno->txtTajenka, Qt::Key_Return);
        QTest::keyClick(okno, Qt::Key_Escape);
    });
    hlavni->mnuTajenky->trigger();
    QCOMPARE(fixture.Tituly(), QStringList{"Tajenky"}); // unsaved changes: Ano closes
    QCOMPARE(hlavni->Zasoba().Tajenky(), QStringList{"PES"});
    QCOMPARE(Obsah(fixture.Cesta("Tajenky.txt")), QByteArray("PES"));
    QTest::mouseClick(hlavni->cmdPismeno['E' - 'A'], Qt::LeftButton);
    QCOMPARE(fixture.Tituly(), (QStringList{"Tajenky", "Slovo dokončeno", "Vyčerpaná zásoba"}));
    hlavni->hide();
}

void TestTajenky::neuspesneUlozeni_data()
{
    QTest::addColumn<QString>("pripad");
    QTest::addColumn<QString>("proc");
    QTest::newRow("the player's folder cannot be made") << "slozka" << "Složku \"%1\" nelze vytvořit.";
    QTest::newRow("the disk is full") << "disk" << "Soubor \"%1\" nelze zapsat.";
}

void TestTajenky::neuspesneUlozeni()
{
    // A save that fails says why, leaves the old list whole, and keeps the window and its edits.
    QFETCH(QString, pripad);
    QFETCH(QString, proc);
    Fixture fixture(MalySeznam);
    QTemporaryDir misto;
    QString cil = fixture.Cesta("Tajenky.txt");
    if (pripad == QLatin1String("slozka")) {
        // A file where the folder should be: no write succeeds there, not even as root.
        Soubor(misto, QStringLiteral("soubor"), "x");
        NastavData(fixture.Data(), misto.filePath(QStringLiteral("soubor/Kolovrat")));
        proc = proc.arg(misto.filePath(QStringLiteral("soubor/Kolovrat")));
    } else {
        proc = proc.arg(cil);
    }
    frmTajenky okno;
    okno.show();
    Pis(okno.txtTajenka, "kachna");
    QTest::keyClick(okno.txtTajenka, Qt::Key_Return);
    {
        std::optional<PlnyDisk> disk;
        if (pripad == QLatin1String("disk"))
            disk.emplace(16); // less than the list
        QTest::mouseClick(okno.cmdUlozit, Qt::LeftButton);
    }

    QCOMPARE(fixture.Tituly(), QStringList{"Tajenky"});
    QCOMPARE(fixture.Zpravy.front().text, "Seznam tajenek se nepodařilo uložit.\r\r" + proc);
    QCOMPARE(fixture.Zpravy.front().ikona, Ikona::Varovani);
    QCOMPARE(Obsah(cil), Cp1250(MalySeznam));
    QCOMPARE(QDir(fixture.Data()).entryList({"*Tajenky*"}, QDir::Files | QDir::Hidden), QStringList{"Tajenky.txt"});
    QVERIFY(!okno.Ulozeno());
    QVERIFY(okno.isVisible());
    QCOMPARE(Deti(okno, 0), (QStringList{"KOČKA", "PES", "KACHNA"}));
    QVERIFY(okno.cmdUlozit->isEnabled());
    fixture.Odpovedi = {Odpoved::Ano};
    okno.close();
}

void TestTajenky::obnovitPuvodni_data()
{
    QTest::addColumn<bool>("vlastniSlozka");
    QTest::addColumn<QByteArray>("dodany"); // the shipped list of a copy with its own folder
    QTest::addColumn<bool>("hracuvZustane");
    QTest::newRow("a portable copy whose list was overwritten") << false << QByteArray() << false;
    QTest::newRow("a copy with the player's own folder") << true << PuvodniSeznam() << false;
    // Without a usable shipped list the player's copy becomes the original instead.
    QTest::newRow("own folder, the shipped list faulty") << true << QByteArray("PES\r\npes") << true;
}

void TestTajenky::obnovitPuvodni()
{
    // After Ano, a portable copy gets the built-in original written to Data/Tajenky.txt; a
    // player's own copy is removed, so the shipped one applies again. Either way the window
    // shows the original list and the game reads it again.
    QFETCH(bool, vlastniSlozka);
    QFETCH(QByteArray, dodany);
    QFETCH(bool, hracuvZustane);
    Fixture fixture({"SLOVO"});
    QTemporaryDir vlastni;
    const QString hracuv = vlastni.filePath(QStringLiteral("Tajenky.txt"));
    if (vlastniSlozka) {
        fixture.ZapisSoubor(QStringLiteral("Tajenky.txt"), dodany);
        Soubor(vlastni, QStringLiteral("Tajenky.txt"), "MOJE");
        NastavData(fixture.Data(), vlastni.path());
    }
    frmTajenky okno;
    okno.show();
    QVERIFY(QTest::qWaitForWindowActive(&okno));
    QCOMPARE(Temata(okno), QStringList{"(bez tématu) (1)"});
    QCOMPARE(Deti(okno, 0), QStringList{vlastniSlozka ? "MOJE" : "SLOVO"});
    QTest::keyClick(&okno, Qt::Key_B, Qt::AltModifier);
    QTRY_COMPARE(fixture.Tituly(), QStringList{"Obnovit původní"});
    QCOMPARE(fixture.Zpravy.front().text, QStringLiteral("Obnovit původní seznam tajenek?\r\r"
                                                         "Vlastní tajenky a všechny úpravy seznamu budou ztraceny."));
    QCOMPARE(fixture.Zpravy.front().tlacitka, Tlacitka::AnoNe);
    QCOMPARE(fixture.Zpravy.front().vychozi, Odpoved::Ne);
    QVERIFY(okno.Ulozeno());
    if (vlastniSlozka)
        QCOMPARE(QFileInfo::exists(hracuv), hracuvZustane);
    QCOMPARE(Obsah(NajdiSoubor(QStringLiteral("Tajenky.txt"))), PuvodniSeznam());
    QCOMPARE(okno.Seznam().Obsah(), PuvodniSeznam());
    QVERIFY(PocetTemat(okno) > 10);
    QCOMPARE(Radek(okno, 0).data().toString().section(QLatin1Char(' '), 0, 0), QStringLiteral("Zvířata"));
    QVERIFY(!okno.cmdUlozit->isEnabled());
    okno.close();
    QCOMPARE(fixture.Zpravy.size(), 1);
}

void TestTajenky::obnovitPuvodniNe()
{
    // Ne changes nothing, on disk or in the window.
    Fixture fixture(MalySeznam);
    frmTajenky okno;
    okno.show();
    Pis(okno.txtTajenka, "kachna");
    QTest::keyClick(okno.txtTajenka, Qt::Key_Return);
    fixture.Odpovedi = {Odpoved::Ne};
    QTest::mouseClick(okno.cmdObnovit, Qt::LeftButton);
    QCOMPARE(fixture.Tituly(), QStringList{"Obnovit původní"});
    QVERIFY(!okno.Ulozeno());
    QCOMPARE(Obsah(fixture.Cesta("Tajenky.txt")), Cp1250(MalySeznam));
    QCOMPARE(Deti(okno, 0), (QStringList{"KOČKA", "PES", "KACHNA"}));
    fixture.Odpovedi = {Odpoved::Ano};
    okno.close();
}

void TestTajenky::vestavenyPuvodniSeznam()
{
    // The built-in original is the repository's shipped list, byte for byte.
    const QByteArray puvodni = PuvodniSeznam();
    QVERIFY(!puvodni.isEmpty());
    QCOMPARE(puvodni, Obsah(QStringLiteral(KOLOVRAT_DATA_DIR "/Tajenky.txt")));
}

void TestTajenky::dovozZeSouboru()
{
    // A UTF-8 file with LF: the preview lists each line taken or refused with the reason,
    // nothing changes before Přidat, then the taken words go to a new theme "Moje slova".
    Fixture fixture(MalySeznam);
    QTemporaryDir slozka;
    const QString cesta = Soubor(slozka, QStringLiteral("slova.txt"), "žirafa\nkočka\n\nvelbloud 2\nhroch\n");
    frmTajenky okno;
    okno.NastavVyberSouboru([&](QWidget *) { return cesta; });
    okno.show();
    QVERIFY(QTest::qWaitForWindowActive(&okno));
    bool videno = false;
    SDialogem<frmDovoz>([&](frmDovoz *nahled) {
        videno = true;
        QCOMPARE(nahled->windowTitle(), QStringLiteral("Tajenky ze souboru"));
        QCOMPARE(nahled->lblShrnuti->text(), "Soubor \"" + cesta + "\" (kódování UTF-8)\nPřijaté řádky: 2, odmítnuté řádky: 2.");
        QStringList radky;
        for (int i = 0; i < nahled->trvRadky->topLevelItemCount(); ++i) {
            const QTreeWidgetItem *radek = nahled->trvRadky->topLevelItem(i);
            radky << radek->text(0) + " | " + radek->text(1) + " | " + radek->text(2);
        }
        QCOMPARE(radky, (QStringList{
                            "1 | žirafa | Přijato jako \"ŽIRAFA\"",
                            "2 | kočka | Odmítnuto: Tajenka už je v seznamu (téma \"Zvířata\").",
                            "4 | velbloud 2 | Odmítnuto: Nepovolený znak \"2\"." + Povolena,
                            "5 | hroch | Přijato jako \"HROCH\"",
                        }));
        QCOMPARE(nahled->cboTema->currentText(), QStringLiteral("Moje slova"));
        QVERIFY(nahled->cmdPridat->isEnabled());
        QCOMPARE(okno.Seznam().PocetTajenek(), 3);
        // A button's letter clicks it a moment later, as if pressed.
        // The offscreen platform leaves a window opened from a modal one inactive.
        nahled->activateWindow();
        QTRY_COMPARE(QApplication::activeWindow(), nahled);
        QTest::keyClick(nahled, Qt::Key_P, Qt::AltModifier);
        QTRY_VERIFY(!nahled->isVisible());
        QCOMPARE(nahled->result(), int(QDialog::Accepted));
    });
    QTest::keyClick(&okno, Qt::Key_S, Qt::AltModifier);
    QTRY_VERIFY(videno);
    QTRY_COMPARE(PocetTemat(okno), 3);
    QCOMPARE(Temata(okno), (QStringList{"Zvířata (2)", "Rostliny (1)", "Moje slova (2)"}));
    QCOMPARE(Deti(okno, 2), (QStringList{"ŽIRAFA", "HROCH"}));
    QVERIFY(okno.trvSeznam->isExpanded(Radek(okno, 2)));
    QCOMPARE(okno.lblStav->text(),
             QStringLiteral("Tajenek v seznamu: 5, témat: 3. Tajenky přidané ze souboru: 2 (téma \"Moje slova\")."));
    QCOMPARE(Obsah(fixture.Cesta("Tajenky.txt")), Cp1250(MalySeznam));
    QTest::mouseClick(okno.cmdUlozit, Qt::LeftButton);
    QVERIFY(Obsah(fixture.Cesta("Tajenky.txt")).endsWith(Cp1250({"STROM", "", "! Moje slova", "ŽIRAFA", "HROCH", ""})));
    okno.close();
}

void TestTajenky::dovozStorno()
{
    // Storno in the preview adds nothing; a file of no text is reported without a preview.
    Fixture fixture(MalySeznam);
    QTemporaryDir slozka;
    QString cesta = Soubor(slozka, QStringLiteral("slova.txt"), *platform::TextDoWindows1250("kůň\r\nvůz\r\n"));
    frmTajenky okno;
    okno.NastavVyberSouboru([&](QWidget *) { return cesta; });
    okno.show();
    QString kodovani;
    SDialogem<frmDovoz>([&](frmDovoz *nahled) {
        kodovani = nahled->lblShrnuti->text().section('\n', 0, 0);
        QTest::mouseClick(nahled->cmdStorno, Qt::LeftButton);
    });
    QTest::mouseClick(okno.cmdNacist, Qt::LeftButton);
    QVERIFY(kodovani.endsWith(QStringLiteral("(kódování Windows-1250)")));
    QCOMPARE(okno.Seznam().PocetTajenek(), 3);
    QVERIFY(!okno.cmdUlozit->isEnabled());

    cesta = Soubor(slozka, QStringLiteral("prazdny.txt"), "\n  \n");
    QTest::mouseClick(okno.cmdNacist, Qt::LeftButton);
    QCOMPARE(fixture.Tituly(), QStringList{"Načíst tajenky ze souboru"});
    QCOMPARE(fixture.Zpravy.front().text, "Tajenky ze souboru \"" + cesta
                                              + "\" nelze načíst.\r\rSoubor neobsahuje žádný řádek s textem.");
    okno.close();
}

void TestTajenky::dovozDoExistujicihoTematu()
{
    // The taken words may go to a theme that exists; a new name the file cannot hold is refused.
    Fixture fixture(MalySeznam);
    QTemporaryDir slozka;
    const QString cesta = Soubor(slozka, QStringLiteral("slova.txt"), "\xEF\xBB\xBFklokan\r\n");
    frmTajenky okno;
    okno.NastavVyberSouboru([&](QWidget *) { return cesta; });
    okno.show();
    SDialogem<frmDovoz>([&](frmDovoz *nahled) {
        // Typed where the player types: the box, which passes the keys to its line.
        QComboBox *radek = nahled->cboTema;
        nahled->cboTema->lineEdit()->selectAll();
        Pis(radek, QStringLiteral("Кот"));
        QCOMPARE(nahled->lblDuvodTematu->text(), QStringLiteral("Znaky \"К\", \"о\" a \"т\" nelze v souboru tajenek uložit."));
        QVERIFY(!nahled->cmdPridat->isEnabled());
        QTest::keyClick(radek, Qt::Key_Return);
        QVERIFY(nahled->isVisible());
        nahled->cboTema->lineEdit()->selectAll();
        Pis(radek, QStringLiteral("zvířata"));
        QCOMPARE(nahled->lblDuvodTematu->text(), QString());
        QTest::keyClick(radek, Qt::Key_Return);
        QVERIFY(!nahled->isVisible());
    });
    QTest::mouseClick(okno.cmdNacist, Qt::LeftButton);
    QCOMPARE(Deti(okno, 0), (QStringList{"KOČKA", "PES", "KLOKAN"}));
    QCOMPARE(PocetTemat(okno), 2);
    fixture.Odpovedi = {Odpoved::Ano};
    okno.close();
}

void TestTajenky::dovozEnteremDoNovehoTematu()
{
    // Enter in the theme box takes the lines into the new theme it names, not into the
    // theme the box held before.
    Fixture fixture(MalySeznam);
    QTemporaryDir slozka;
    const QString cesta = Soubor(slozka, QStringLiteral("slova.txt"), "klokan\n");
    frmTajenky okno;
    okno.NastavVyberSouboru([&](QWidget *) { return cesta; });
    okno.show();
    SDialogem<frmDovoz>([&](frmDovoz *nahled) {
        QCOMPARE(nahled->focusWidget(), nahled->cboTema);
        QTest::keyClick(nahled->cboTema, Qt::Key_Return);
        QVERIFY(!nahled->isVisible());
    });
    QTest::mouseClick(okno.cmdNacist, Qt::LeftButton);
    QCOMPARE(Temata(okno), (QStringList{"Zvířata (2)", "Rostliny (1)", "Moje slova (1)"}));
    fixture.Odpovedi = {Odpoved::Ano};
    okno.close();
}

void TestTajenky::dovozBezPrijatychRadku()
{
    // A file whose every line is refused can only be looked at: Přidat is off and says why.
    Fixture fixture(MalySeznam);
    QTemporaryDir slozka;
    const QString cesta = Soubor(slozka, QStringLiteral("slova.txt"), "pes\r\nab\r\n");
    frmTajenky okno;
    okno.NastavVyberSouboru([&](QWidget *) { return cesta; });
    okno.show();
    bool videno = false;
    SDialogem<frmDovoz>([&](frmDovoz *nahled) {
        videno = true;
        QVERIFY(!nahled->cmdPridat->isEnabled());
        QCOMPARE(nahled->lblDuvodTematu->text(), QStringLiteral("Ze souboru nelze přidat žádnou tajenku."));
        QTest::keyClick(nahled->cboTema, Qt::Key_Return);
        QVERIFY(nahled->isVisible());
        QTest::keyClick(nahled->cboTema, Qt::Key_Escape);
        QVERIFY(!nahled->isVisible());
    });
    QTest::mouseClick(okno.cmdNacist, Qt::LeftButton);
    QVERIFY(videno);
    QCOMPARE(okno.Seznam().PocetTajenek(), 3);
    QCOMPARE(PocetTemat(okno), 2);
    okno.close();
    QVERIFY(fixture.Zpravy.isEmpty());
}

void TestTajenky::dlouhyRadek_data()
{
    QTest::addColumn<bool>("tema"); // the line is a theme's heading, not a word
    QTest::newRow("a word of 16 MiB") << false;
    QTest::newRow("a theme's name of 16 MiB") << true;
}

void TestTajenky::dlouhyRadek()
{
    // A list replaced by a file with no CR LF is one line of megabytes: its row shows the
    // start of it, and so do the theme box and the sentences that name it; the list keeps the
    // line whole.
    QFETCH(bool, tema);
    const qsizetype delka = NejvetsiSoubor - 1024; // the most the window reads, less the words around
    const QString zacatek(200, tema ? QLatin1Char('y') : QLatin1Char('X'));
    const QString ukazany = zacatek + QChar(0x2026);
    Fixture fixture;
    QByteArray obsah = Cp1250(MalySeznam) + "\r\n";
    obsah += tema ? "! " + QByteArray(delka, 'y') + "\r\nKOZA" : QByteArray(delka, 'x');
    fixture.ZapisSoubor(QStringLiteral("Tajenky.txt"), obsah);
    frmTajenky okno;
    okno.show();
    QVERIFY(QTest::qWaitForWindowExposed(&okno));
    QCOMPARE(PocetTemat(okno), tema ? 3 : 2);
    QVERIFY(okno.minimumSizeHint().width() <= 1300 - 20);
    if (tema) {
        QCOMPARE(Radek(okno, 2).data().toString(), ukazany + QStringLiteral(" (1)"));
        QCOMPARE(okno.cboTema->itemText(2), ukazany);
        QCOMPARE(okno.Seznam().Temata().at(2).nazev.size(), delka);
        okno.cboTema->setCurrentIndex(2);
        QCOMPARE(okno.trvSeznam->currentIndex(), Radek(okno, 2));
        QVERIFY(okno.txtTema->text().size() <= okno.txtTema->maxLength());
        // Words go into it, and it is saved whole.
        Pis(okno.txtTajenka, "kachna");
        QTest::keyClick(okno.txtTajenka, Qt::Key_Return);
        QCOMPARE(Deti(okno, 2), (QStringList{"KOZA", "KACHNA"}));
        QTest::mouseClick(okno.cmdUlozit, Qt::LeftButton);
        QVERIFY(fixture.Zpravy.isEmpty());
        QCOMPARE(Obsah(fixture.Cesta("Tajenky.txt")), obsah + "\r\nKACHNA\r\n");
        // The question before removing it quotes the start.
        fixture.Odpovedi = {Odpoved::Ne};
        QTest::mouseClick(okno.cmdOdebratTema, Qt::LeftButton);
        QCOMPARE(fixture.Zpravy.front().text, "Odebrat téma \"" + ukazany
                                                  + "\" i s jeho tajenkami?\r\rPočet tajenek v tématu: 2.");
    } else {
        // A group without a heading after a theme is the rest of that theme.
        QCOMPARE(Temata(okno), (QStringList{"Zvířata (2)", "Rostliny (2)"}));
        QVERIFY(okno.trvSeznam->isExpanded(Radek(okno, 1)));
        QCOMPARE(Radek(okno, 1, 1).data().toString(), ukazany);
        QCOMPARE(okno.Seznam().Tajenka({1, 1}).size(), delka);
        QVERIFY(!Radek(okno, 1, 1, 1).data().toString().isEmpty());
        QVERIFY(Radek(okno, 1, 1, 1).data().toString().size() <= 201);
        QVERIFY(Radek(okno, 1, 1).data(Qt::ToolTipRole).toString().size() <= 201);
        QVERIFY(!okno.cmdUlozit->isEnabled());
        QVERIFY(okno.lblStav->text().size() < 300);
        okno.trvSeznam->setCurrentIndex(Radek(okno, 1, 1));
        QCOMPARE(okno.txtTajenka->text().size(), okno.txtTajenka->maxLength());
        QTest::keyClick(okno.trvSeznam, Qt::Key_Delete);
        QCOMPARE(okno.lblStav->text(), "Tajenek v seznamu: 3, témat: 2. Odebrána tajenka \"" + ukazany + "\".");
        // Without it the list is the one it was.
        QTest::mouseClick(okno.cmdUlozit, Qt::LeftButton);
        QVERIFY(fixture.Zpravy.isEmpty());
        QCOMPARE(Obsah(fixture.Cesta("Tajenky.txt")), Cp1250(MalySeznam));
    }
    okno.close();
}

void TestTajenky::dlouhyRadekVNahledu()
{
    // A text file of one line of 16 MiB: the preview's row shows the start of the line.
    const UpravySeznamu seznam = UpravySeznamu::Rozeber(Cp1250(MalySeznam) + "\r\n! " + QByteArray(1000, 'y'));
    const Dovoz dovoz = RozeberDovoz("kachna\n" + QByteArray(16 * 1024 * 1024 - 64, 'x'), seznam);
    QCOMPARE(dovoz.radky.size(), 2);
    frmDovoz nahled(QStringLiteral("slova.txt"), dovoz, seznam);
    nahled.show();
    QVERIFY(QTest::qWaitForWindowExposed(&nahled));
    QCOMPARE(nahled.trvRadky->topLevelItem(0)->text(1), QStringLiteral("kachna"));
    const QTreeWidgetItem *dlouhy = nahled.trvRadky->topLevelItem(1);
    QCOMPARE(dlouhy->text(1), QString(200, QLatin1Char('x')) + QChar(0x2026));
    QVERIFY(dlouhy->text(2).startsWith(QStringLiteral("Odmítnuto: ")));
    QVERIFY(dlouhy->text(2).size() <= 201);
    // A long theme's name shows its start and is chosen whole.
    const int tema = nahled.cboTema->findText(QString(200, QLatin1Char('y')) + QChar(0x2026));
    QVERIFY(tema >= 0);
    nahled.cboTema->setCurrentIndex(tema);
    QCOMPARE(nahled.Tema(), QString(1000, QLatin1Char('y')));
    QVERIFY(nahled.cmdPridat->isEnabled());
    QVERIFY(nahled.minimumSizeHint().width() <= 1300 - 20);
    nahled.close();
}

void TestTajenky::ceskeCislo_data()
{
    QTest::addColumn<qlonglong>("cislo");
    QTest::addColumn<QString>("text");
    QTest::newRow("0") << 0LL << "0";
    QTest::newRow("three digits stay whole") << 999LL << "999";
    QTest::newRow("a thousand") << 1000LL << "1\u00A0000";
    QTest::newRow("the most lines of a list") << 32767LL << "32\u00A0767";
    QTest::newRow("millions") << 1234567LL << "1\u00A0234\u00A0567";
}

void TestTajenky::ceskeCislo()
{
    // Numbers in the window are grouped by three with a no-break space, as Czech writes them.
    QFETCH(qlonglong, cislo);
    QFETCH(QString, text);
    QCOMPARE(CeskeCislo(cislo), text);
}

void TestTajenky::pocetVeSkupinach()
{
    // A thousand words: the theme's count, the status line, the question before removing the
    // theme, and the preview's counts and line numbers are written in groups.
    Fixture fixture(QStringList{"! Hodně"} + Slova(1000));
    QTemporaryDir slozka;
    const QString cesta = Soubor(slozka, QStringLiteral("slova.txt"), Slova(1001, QLatin1Char('L')).join('\n').toLatin1());
    frmTajenky okno;
    okno.NastavVyberSouboru([&](QWidget *) { return cesta; });
    okno.show();
    QCOMPARE(Temata(okno), QStringList{"Hodně (1\u00A0000)"});
    QCOMPARE(okno.lblStav->text(), QStringLiteral("Tajenek v seznamu: 1\u00A0000, témat: 1."));
    fixture.Odpovedi = {Odpoved::Ne};
    QTest::mouseClick(okno.cmdOdebratTema, Qt::LeftButton);
    QCOMPARE(fixture.Zpravy.front().text,
             QStringLiteral("Odebrat téma \"Hodně\" i s jeho tajenkami?\r\rPočet tajenek v tématu: 1\u00A0000."));

    bool videno = false;
    SDialogem<frmDovoz>([&](frmDovoz *nahled) {
        videno = true;
        QVERIFY(nahled->lblShrnuti->text().endsWith(QStringLiteral("Přijaté řádky: 1\u00A0001, odmítnuté řádky: 0.")));
        QCOMPARE(nahled->trvRadky->topLevelItem(999)->text(0), QStringLiteral("1\u00A0000"));
        QTest::keyClick(nahled->cboTema, Qt::Key_Return);
    });
    QTest::mouseClick(okno.cmdNacist, Qt::LeftButton);
    QVERIFY(videno);
    QCOMPARE(Temata(okno), (QStringList{"Hodně (1\u00A0000)", "Moje slova (1\u00A0001)"}));
    QCOMPARE(okno.lblStav->text(), QStringLiteral("Tajenek v seznamu: 2\u00A0001, témat: 2. Tajenky přidané ze souboru: "
                                                  "1\u00A0001 (téma \"Moje slova\")."));
    fixture.Odpovedi = {Odpoved::Ano};
    okno.close();
}

void TestTajenky::escapeSeZepta()
{
    // Escape closes at once when nothing changed; with unsaved edits it asks, and Ne stays.
    Fixture fixture(MalySeznam);
    {
        frmTajenky okno;
        okno.show();
        QTest::keyClick(okno.txtTajenka, Qt::Key_Escape);
        QVERIFY(!okno.isVisible());
        QVERIFY(fixture.Zpravy.isEmpty());
    }
    frmTajenky okno;
    okno.show();
    Pis(okno.txtTajenka, "kachna");
    QTest::keyClick(okno.txtTajenka, Qt::Key_Return);
    fixture.Odpovedi = {Odpoved::Ne};
    QTest::keyClick(okno.txtTajenka, Qt::Key_Escape);
    QVERIFY(okno.isVisible());
    QCOMPARE(fixture.Tituly(), QStringList{"Tajenky"});
    QCOMPARE(fixture.Zpravy.front().text,
             QStringLiteral("Seznam tajenek obsahuje neuložené změny.\r\rZavřít okno a změny zahodit?"));
    QCOMPARE(fixture.Zpravy.front().tlacitka, Tlacitka::AnoNe);
    QCOMPARE(fixture.Zpravy.front().vychozi, Odpoved::Ne); // Enter keeps the changes
    fixture.Odpovedi = {Odpoved::Ano};
    QTest::mouseClick(okno.cmdZavrit, Qt::LeftButton);
    QVERIFY(!okno.isVisible());
    QCOMPARE(Obsah(fixture.Cesta("Tajenky.txt")), Cp1250(MalySeznam));
}

void TestTajenky::klavesnice()
{
    // The box for the word has the focus at first; Tab walks the window in reading order;
    // Alt with the underlined letter reaches each part.
    Fixture fixture(MalySeznam);
    frmTajenky okno;
    okno.show();
    QVERIFY(QTest::qWaitForWindowActive(&okno));
    QCOMPARE(QApplication::focusWidget(), okno.txtTajenka);
    const QList<QWidget *> poradi{okno.trvSeznam, okno.txtTajenka, okno.cboTema, okno.cmdPridat,
                                  okno.cmdZmenit, okno.cmdOdebrat, okno.txtTema, okno.cmdNoveTema,
                                  okno.cmdPrejmenovatTema, okno.cmdOdebratTema, okno.cmdNacist,
                                  okno.cmdObnovit, okno.cmdUlozit, okno.cmdZavrit};
    const auto dalsi = [](QWidget *ovladac) {
        // The next control Tab can reach, past the parts of a control (the list's viewport).
        do
            ovladac = ovladac->nextInFocusChain();
        while (!(ovladac->focusPolicy() & Qt::TabFocus) || !ovladac->isVisible());
        return ovladac;
    };
    for (qsizetype i = 1; i < poradi.size(); ++i)
        QCOMPARE(dalsi(poradi.at(i - 1)), poradi.at(i));
    // Tab itself, with disabled buttons passed over.
    QTest::keyClick(okno.txtTajenka, Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), okno.cboTema);
    QTest::keyClick(okno.cboTema, Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), okno.txtTema);

    const QList<std::pair<Qt::Key, QWidget *>> zkratky{
        {Qt::Key_K, okno.trvSeznam}, {Qt::Key_D, okno.cboTema}, {Qt::Key_N, okno.txtTema}, {Qt::Key_T, okno.txtTajenka}};
    for (const auto &[klavesa, cil] : zkratky) {
        QTest::keyClick(QApplication::focusWidget(), klavesa, Qt::AltModifier);
        QCOMPARE(QApplication::focusWidget(), cil);
    }
    // Enter on a focused button presses it; Alt with its letter too.
    Pis(okno.txtTajenka, "kachna");
    okno.cmdPridat->setFocus();
    QTest::keyClick(okno.cmdPridat, Qt::Key_Return);
    QCOMPARE(okno.Seznam().PocetTajenek(), 4);
    okno.txtTajenka->setFocus();
    Pis(okno.txtTajenka, "koza");
    QTest::keyClick(okno.txtTajenka, Qt::Key_P, Qt::AltModifier);
    QTRY_COMPARE(okno.Seznam().PocetTajenek(), 5);
    fixture.Odpovedi = {Odpoved::Ano};
    okno.close();
}

void TestTajenky::pristupoveKlavesy()
{
    // Every button of the window and of its preview has an underlined letter, no letter serves
    // two controls of one window, and Alt with the letter of Zavřít closes the window.
    Fixture fixture(MalySeznam);
    frmTajenky okno;
    const UpravySeznamu seznam = UpravySeznamu::Rozeber(Cp1250(MalySeznam));
    frmDovoz nahled(QStringLiteral("slova.txt"), RozeberDovoz("klokan\n", seznam), seznam);
    for (const QWidget *dialog : std::initializer_list<const QWidget *>{&okno, &nahled}) {
        QMap<QString, QString> pismena; // the key and the control it reaches
        const auto pridej = [&](const QString &text, const QString &kdo) {
            const QString klavesa = QKeySequence::mnemonic(text).toString();
            QVERIFY2(!klavesa.isEmpty(), qPrintable(kdo + " has no underlined letter"));
            QVERIFY2(!pismena.contains(klavesa), qPrintable(kdo + " and " + pismena.value(klavesa) + " share " + klavesa));
            pismena.insert(klavesa, kdo);
        };
        for (const QAbstractButton *tlacitko : dialog->findChildren<QAbstractButton *>())
            pridej(tlacitko->text(), tlacitko->objectName());
        for (const QLabel *popisek : dialog->findChildren<QLabel *>()) {
            if (popisek->buddy())
                pridej(popisek->text(), popisek->text());
        }
        QCOMPARE(pismena.size(), dialog == &okno ? 14 : 4);
    }
    QCOMPARE(okno.cmdPrejmenovatTema->text(), QStringLiteral("Př&ejmenovat téma"));
    QCOMPARE(okno.cmdZavrit->text(), QStringLiteral("Z&avřít"));
    QCOMPARE(nahled.cmdStorno->text(), QStringLiteral("&Storno"));
    okno.show();
    QVERIFY(QTest::qWaitForWindowActive(&okno));
    QTest::keyClick(&okno, Qt::Key_A, Qt::AltModifier);
    QTRY_VERIFY(!okno.isVisible());
    QVERIFY(fixture.Zpravy.isEmpty());
}

void TestTajenky::pristupneNazvy()
{
    // Every control the keyboard reaches has a name a screen reader can say.
    Fixture fixture(MalySeznam);
    frmTajenky okno;
    okno.show();
    int ovladacu = 0;
    for (QWidget *ovladac : okno.findChildren<QWidget *>()) {
        if (ovladac->focusPolicy() == Qt::NoFocus || !ovladac->isVisibleTo(&okno) || ovladac->parent() == nullptr
            || qobject_cast<QWidget *>(ovladac->parent())->focusProxy() == ovladac)
            continue;
        if (ovladac->inherits("QScrollBar") || ovladac->parentWidget()->inherits("QAbstractScrollArea")
            || ovladac->parentWidget()->inherits("QComboBox"))
            continue;
        ++ovladacu;
        QAccessibleInterface *rozhrani = QAccessible::queryAccessibleInterface(ovladac);
        QVERIFY2(rozhrani && !rozhrani->text(QAccessible::Name).isEmpty(), qPrintable(ovladac->objectName()));
    }
    QVERIFY(ovladacu >= 14);
    QCOMPARE(QAccessible::queryAccessibleInterface(okno.cmdUlozit)->text(QAccessible::Name), QStringLiteral("Uložit seznam"));
    okno.close();
}

void TestTajenky::velikostOkna()
{
    // The window fits a 1366 x 768 screen with its frame and panel, and its layout fits it.
    Fixture fixture(MalySeznam);
    frmTajenky okno;
    okno.show();
    QVERIFY(okno.width() <= 1300 - 20 && okno.height() <= 700 - 40);
    QVERIFY(okno.minimumSizeHint().width() <= okno.width());
    QVERIFY(okno.minimumSizeHint().height() <= okno.height());
    okno.close();
}

void TestTajenky::otevreniDodanehoSeznamu()
{
    // The window opens on the shipped list (thousands of words) without a fault, and typing
    // into its box on the full list works; how long it takes is measured by
    // bench/bench_tajenky.
    Fixture fixture;
    fixture.ZapisSoubor(QStringLiteral("Tajenky.txt"), Obsah(QStringLiteral(KOLOVRAT_DATA_DIR "/Tajenky.txt")));
    frmTajenky okno;
    okno.show();
    QVERIFY(okno.Seznam().PocetTajenek() >= 2500);
    QCOMPARE(okno.cmdUlozit->toolTip(), QStringLiteral("Seznam nebyl změněn."));
    Pis(okno.txtTajenka, "kočkodan");
    QCOMPARE(okno.txtTajenka->text(), QStringLiteral("KOČKODAN"));
    QVERIFY(okno.cmdPridat->isEnabled());
    okno.close();
}

QTEST_MAIN(TestTajenky)
#include "tst_tajenky.moc"
