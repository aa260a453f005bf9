#include "Fixture.h"
#include "app/frmHlavni.h"
#include "appearance/Vzhled.h"
#include "appearance/frmVzhled.h"
#include "platform/Obrazky.h"
#include "platform/PictureBox.h"

#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

using namespace app;
using namespace appearance;
using namespace platform;

namespace {

QRgb BodScenty(const frmHlavni &okno)
{
    return okno.picScena[0]->picture().toImage().pixel(5, 5);
}

QString ZpravaVzhledu(const QString &vzhled, const QString &soubor)
{
    return QStringLiteral("Ve složce \"") + vzhled + QStringLiteral("\" nelze načíst soubor \"") + soubor
           + QStringLiteral("\".\r\rZřejmě neexistuje, nebo je poškozen.");
}

} // namespace

class TestVzhled : public QObject
{
    Q_OBJECT

private slots:
    void cleanup();
    void chybnySoubor_data();
    void chybnySoubor();
    void tajnyNazevNevedeVen_data();
    void tajnyNazevNevedeVen();
    void barvyPopisku();
    void obrazkyPodleObsahu_data();
    void obrazkyPodleObsahu();
    void pozice_data();
    void pozice();
    void minimalizovaneOkno();
    void obrovskyObrazek();
    void dvojiteKopie();
    void poskozenaDvojitaKopie();
    void zacatekPng_data();
    void zacatekPng();
    void podvrzenaHodnotaNastaveni();
    void vyber();
    void vyberVelikostPismen();
    void poradiBezOhleduNaVelikost();
    void zvolenyVzhledSeUlozi();
    void vyberStorno();
    void vyberDvojklik();
    void vyberBezSlozky();
    void prazdnaSlozka();
    void zmenaBehemHry();
};

void TestVzhled::cleanup()
{
    QTRY_VERIFY(!QApplication::activeModalWidget());
}

void TestVzhled::chybnySoubor_data()
{
    QTest::addColumn<QString>("soubor");
    QTest::addColumn<QByteArray>("obsah"); // empty: the file is removed
    QTest::addColumn<QString>("hlaseny");
    QTest::newRow("stage 7 missing") << "Part7.dat" << QByteArray() << "Part7.dat";
    QTest::newRow("text file as stage 0") << "Part0.dat" << QByteArray("toto není obrázek\r\n") << "Part0.dat";
    QTest::newRow("empty stage 3") << "Part3.dat" << QByteArray("") << "Part3.dat";
    QTest::newRow("broken PNG") << "Part3.dat" << QByteArray("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16) << "Part3.dat";
    QTest::newRow("lower panel missing") << "DownPart.dat" << QByteArray() << "DownPart.dat";
    QTest::newRow("score background missing") << "ScoreBackground.dat" << QByteArray() << "ScoreBackground.dat";
    QTest::newRow("colours missing") << "Colors.dat" << QByteArray() << "Colors.dat";
    QTest::newRow("colours with LF-only lines") << "Colors.dat" << QByteArray("1,2,3\n4,5,6\n7,8,9\n") << "Colors.dat";
    QTest::newRow("colours with a short line") << "Colors.dat" << QByteArray("1,2,3\r\n4,5\r\n7,8,9\r\n") << "Colors.dat";
    QTest::newRow("two colour lines") << "Colors.dat" << QByteArray("1,2,3\r\n4,5,6") << "Colors.dat";
}

void TestVzhled::chybnySoubor()
{
    // The first file that cannot be used is named in the message, and the program ends.
    QFETCH(QString, soubor);
    QFETCH(QByteArray, obsah);
    QFETCH(QString, hlaseny);
    Fixture fixture;
    const QString cesta = "Appearances/Standard/" + soubor;
    if (obsah.isNull())
        fixture.Smaz(cesta);
    else
        fixture.ZapisSoubor(cesta, obsah);
    auto okno = fixture.Okno();
    QVERIFY_THROWS_EXCEPTION(KonecProgramu, okno->Zobraz());
    QCOMPARE(fixture.Zpravy.size(), 1);
    QCOMPARE(fixture.Zpravy.front().text, ZpravaVzhledu("Standard", hlaseny));
    QCOMPARE(fixture.Kurzory.front(), int(Qt::WaitCursor)); // busy while the appearance loads
    QVERIFY2(!QGuiApplication::overrideCursor(), "the pointer is restored");
    QVERIFY(!QFile::exists(fixture.Data() + "/../Kolovrat.conf"));
}

void TestVzhled::tajnyNazevNevedeVen_data()
{
    QTest::addColumn<QString>("vzhled");
    QTest::newRow("parent folder") << "..";
    QTest::newRow("path up and over") << "../Appearances/Standard";
    QTest::newRow("absolute path") << "/tmp";
    QTest::newRow("folder that does not exist") << "Neexistuje";
}

void TestVzhled::tajnyNazevNevedeVen()
{
    // A stored name that is not a plain folder name names no appearance: the stage-0 load
    // fails with the usual message, even where the path would lead to real pictures.
    QFETCH(QString, vzhled);
    Fixture fixture;
    fixture.Nastaveni()->setValue("Nastavení/Vzhled", vzhled);
    auto okno = fixture.Okno();
    QVERIFY_THROWS_EXCEPTION(KonecProgramu, okno->Zobraz());
    QCOMPARE(fixture.Zpravy.front().text, ZpravaVzhledu(vzhled, "Part0.dat"));
}

void TestVzhled::barvyPopisku()
{
    // Lines 0 to 2 colour the counter, the word and the score; a fourth field is ignored,
    // 300 counts as 255, and three good lines are enough for the main window.
    Fixture fixture;
    fixture.ZapisSoubor("Appearances/Standard/Colors.dat", "10,20,30,40\r\n300,0,7\r\n0,0,128");
    auto okno = fixture.Okno();
    okno->Zobraz();
    QCOMPARE(okno->lblCast->palette().color(QPalette::WindowText), QColor(10, 20, 30));
    QCOMPARE(okno->lblTajenka->palette().color(QPalette::WindowText), QColor(255, 0, 7));
    QCOMPARE(okno->lblSkore->palette().color(QPalette::WindowText), QColor(0, 0, 128));
    QVERIFY(!QGuiApplication::overrideCursor());
    QVERIFY(fixture.Zpravy.isEmpty());
    okno->hide();
}

void TestVzhled::obrazkyPodleObsahu_data()
{
    QTest::addColumn<QByteArray>("format");
    QTest::newRow("BMP") << QByteArray("BMP");
    QTest::newRow("PNG") << QByteArray("PNG");
    QTest::newRow("JPEG") << QByteArray("JPEG");
    QTest::newRow("ICO") << QByteArray("ICO");
    QTest::newRow("CUR") << QByteArray("CUR");
}

void TestVzhled::obrazkyPodleObsahu()
{
    // A stage picture loads whatever its format, recognised from the content of a .dat file.
    QFETCH(QByteArray, format);
    Fixture fixture;
    QImage obrazek(format == "ICO" || format == "CUR" ? QSize(64, 64) : QSize(473, 249), QImage::Format_RGB32);
    obrazek.fill(QColor(12, 200, 40));
    QVERIFY2(obrazek.save(fixture.Cesta("Appearances/Standard/Part0.dat"), format), "Qt cannot write this format here");
    auto okno = fixture.Okno();
    okno->Zobraz();
    const QColor barva = QColor(BodScenty(*okno));
    QVERIFY2(qAbs(barva.green() - 200) < 8 && barva.red() < 30, qPrintable(barva.name()));
    okno->hide();
}

void TestVzhled::pozice_data()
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

void TestVzhled::pozice()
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

void TestVzhled::obrovskyObrazek()
{
    // A picture far larger than its box costs only what shows: the game keeps its visible
    // corner, at the box's size.
    Fixture fixture;
    QImage obrovsky(5700, 5700, QImage::Format_RGB32);
    obrovsky.fill(QColor(30, 60, 90));
    QVERIFY(obrovsky.save(fixture.Cesta("Appearances/Standard/Part0.dat"), "PNG"));
    auto okno = fixture.Okno();
    okno->Zobraz();
    QCOMPARE(okno->picCast[0].size(), QSize(473, 249));
    QCOMPARE(BodScenty(*okno), QColor(30, 60, 90).rgb());
    okno->hide();
}

void TestVzhled::dvojiteKopie()
{
    // The double-size copies are used at 200 %, not even read at 100 %; a picture without
    // one is scaled.
    Fixture fixture;
    QImage dvojita(946, 498, QImage::Format_RGB32);
    dvojita.fill(QColor(200, 10, 10));
    QVERIFY(dvojita.save(fixture.Cesta("Appearances/Standard/Part0@2x.dat"), "PNG"));
    auto okno = fixture.Okno();
    okno->Zobraz();
    QVERIFY(okno->picScena[0]->doubleSizePicture().isNull());
    okno->NastavVelikost(200);
    QVERIFY(okno->picScena[0]->usesDoubleSize());
    QCOMPARE(okno->picScena[0]->doubleSizePicture().toImage().pixel(5, 5), QColor(200, 10, 10).rgb());
    QVERIFY2(!okno->picScena[1]->usesDoubleSize(), "the lower panel has no copy: it is scaled");
    const QImage scena = okno->picScena[0]->grab().toImage();
    QCOMPARE(scena.size(), QSize(946, 498));
    QCOMPARE(scena.pixel(600, 400), QColor(200, 10, 10).rgb());
    okno->hide();
}

void TestVzhled::poskozenaDvojitaKopie()
{
    // A broken double-size copy is reported like a broken picture, naming its file.
    Fixture fixture;
    fixture.ZapisSoubor("Appearances/Standard/Part3@2x.dat", "toto není obrázek");
    fixture.Nastaveni()->setValue("Nastavení/Velikost", "200");
    auto okno = fixture.Okno();
    QVERIFY_THROWS_EXCEPTION(KonecProgramu, okno->Zobraz());
    QCOMPARE(fixture.Zpravy.front().text, ZpravaVzhledu("Standard", "Part3@2x.dat"));

    // One of the wrong size is no double-size copy either.
    Fixture druha;
    QImage mala(473, 249, QImage::Format_RGB32);
    mala.fill(Qt::white);
    QVERIFY(mala.save(druha.Cesta("Appearances/Standard/DownPart@2x.dat"), "PNG"));
    druha.Nastaveni()->setValue("Nastavení/Velikost", "200");
    auto druheOkno = druha.Okno();
    QVERIFY_THROWS_EXCEPTION(KonecProgramu, druheOkno->Zobraz());
    QCOMPARE(druha.Zpravy.front().text, ZpravaVzhledu("Standard", "DownPart@2x.dat"));
}

void TestVzhled::zacatekPng_data()
{
    QTest::addColumn<int>("format");
    QTest::newRow("palette") << int(QImage::Format_Indexed8);
    QTest::newRow("grey") << int(QImage::Format_Grayscale8);
    QTest::newRow("16-bit grey") << int(QImage::Format_Grayscale16);
    QTest::newRow("RGB") << int(QImage::Format_RGB32);
    QTest::newRow("RGBA") << int(QImage::Format_ARGB32);
    QTest::newRow("16-bit RGBA") << int(QImage::Format_RGBA64);
}

void TestVzhled::zacatekPng()
{
    // The visible corner of an oversized PNG, read row by row, is the corner Qt would show.
    QFETCH(int, format);
    QImage vzor(900, 600, QImage::Format_ARGB32);
    for (int y = 0; y < vzor.height(); ++y) {
        for (int x = 0; x < vzor.width(); ++x)
            vzor.setPixel(x, y, qRgba(x % 256, y % 256, (x * y) % 256, 128 + (x + y) % 128));
    }
    QTemporaryDir slozka;
    const QString cesta = slozka.filePath("obraz.dat");
    QImage ulozeny = vzor.convertToFormat(QImage::Format(format));
    QVERIFY(ulozeny.save(cesta, "PNG"));
    const QImage zacatek = NactiObraz(cesta, QSize(473, 249));
    QCOMPARE(zacatek.size(), QSize(473, 249));
    const QImage cely = QImage(cesta).copy(0, 0, 473, 249).convertToFormat(QImage::Format_ARGB32);
    QCOMPARE(zacatek.convertToFormat(QImage::Format_ARGB32), cely);
}

void TestVzhled::podvrzenaHodnotaNastaveni()
{
    // A serialised variant typed into the settings never reaches Qt's deserialisation: it
    // reads as no value, and the game starts as without one.
    Fixture fixture;
    fixture.ZapisSoubor("../Kolovrat.conf", "[Nastaven%ED]\nPozice=@Variant(\\0\\0\\0\\x7f\\0\\0\\0\\xffQRect\\0\\xff\\xff)\n"
                                           "Vzhled=@Variant(\\0\\0\\0\\n\\xff\\xff\\xff\\xff)\n");
    auto okno = fixture.Okno();
    okno->Zobraz();
    QCOMPARE(okno->Vzhled(), QStringLiteral("Standard"));
    QVERIFY(fixture.Zpravy.isEmpty());
    okno->hide();
}

void TestVzhled::minimalizovaneOkno()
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

void TestVzhled::vyber()
{
    // The chooser lists the folders alphabetically, preselects the current one, and OK
    // loads the choice at once.
    Fixture fixture;
    fixture.VytvorVzhled("Zelený");
    fixture.VytvorVzhled("Modrý");
    fixture.ZapisSoubor("Appearances/soubor.txt", "not an appearance");
    auto okno = fixture.Okno();
    okno->Zobraz();
    QString vzhled = okno->Vzhled();
    frmVzhled dialog(*SeznamVzhledu(), vzhled, [] {});
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Vybrat vzhled"));
    QCOMPARE(dialog.size(), QSize(199, 154));
    QCOMPARE(dialog.cmdOK->geometry(), QRect(104, 128, 89, 22));
    QCOMPARE(dialog.cmdStorno->geometry(), QRect(8, 128, 89, 22));
    QCOMPARE(dialog.lstVzhledy->geometry(), QRect(0, 0, 198, 121));
    QVERIFY(dialog.cmdOK->isDefault());
    QWidget *dalsi = dialog.lstVzhledy->nextInFocusChain();
    while (!(dalsi->focusPolicy() & Qt::TabFocus))
        dalsi = dalsi->nextInFocusChain();
    QCOMPARE(dalsi, dialog.cmdOK);
    QStringList polozky;
    for (int i = 0; i < dialog.lstVzhledy->count(); ++i)
        polozky << dialog.lstVzhledy->item(i)->text();
    QCOMPARE(polozky, (QStringList{"Modrý", "Standard", "Zelený"}));
    QCOMPARE(dialog.lstVzhledy->currentItem()->text(), QStringLiteral("Standard"));
    QVERIFY(dialog.cmdOK->isEnabled());

    dialog.lstVzhledy->setCurrentRow(2);
    QTest::mouseClick(dialog.cmdOK, Qt::LeftButton);
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    QCOMPARE(vzhled, QStringLiteral("Zelený"));
    okno->hide();
}

void TestVzhled::poradiBezOhleduNaVelikost()
{
    // The list is in Czech alphabetical order whatever the case of a letter: noc before
    // Zelený, Č after C.
    Fixture fixture;
    for (const char *nazev : {"Zelený", "noc", "Modrý", "Čtverec", "Cihla"})
        fixture.VytvorVzhled(QString::fromUtf8(nazev));
    QCOMPARE(*SeznamVzhledu(), (QStringList{"Cihla", "Čtverec", "Modrý", "noc", "Standard", "Zelený"}));
}

void TestVzhled::zvolenyVzhledSeUlozi()
{
    // The choice made in the menu's chooser loads at once and is stored at the close.
    Fixture fixture;
    fixture.VytvorVzhled("Zelený");
    auto okno = fixture.Okno();
    okno->Zobraz();
    QTimer::singleShot(0, [] {
        QTRY_VERIFY(qobject_cast<frmVzhled *>(QApplication::activeModalWidget()));
        auto *dialog = qobject_cast<frmVzhled *>(QApplication::activeModalWidget());
        dialog->lstVzhledy->setCurrentRow(1);
        QTest::mouseClick(dialog->cmdOK, Qt::LeftButton);
    });
    okno->mnuVzhled->trigger();
    QCOMPARE(okno->Vzhled(), QStringLiteral("Zelený"));
    QCOMPARE(BodScenty(*okno), Fixture::BarvaStadia("Zelený", 0).rgb());
    okno->close();
    QCOMPARE(fixture.Nastaveni()->value("Nastavení/Vzhled").toString(), QStringLiteral("Zelený"));
}

void TestVzhled::vyberVelikostPismen()
{
    // A name differing only in case is not preselected; OK stays disabled until a choice.
    Fixture fixture;
    QString vzhled = QStringLiteral("standard");
    int nacteno = 0;
    frmVzhled dialog(*SeznamVzhledu(), vzhled, [&] { ++nacteno; });
    QVERIFY(dialog.lstVzhledy->selectedItems().isEmpty());
    QVERIFY(!dialog.cmdOK->isEnabled());
    dialog.lstVzhledy->setCurrentRow(0);
    QVERIFY(dialog.cmdOK->isEnabled());
    QTest::keyClick(dialog.lstVzhledy, Qt::Key_Return);
    QCOMPARE(vzhled, QStringLiteral("Standard"));
    QCOMPARE(nacteno, 1);
}

void TestVzhled::vyberStorno()
{
    // Storno after choosing another entry changes nothing; so does closing the window.
    Fixture fixture;
    fixture.VytvorVzhled("Modrý");
    QString vzhled = QStringLiteral("Standard");
    int nacteno = 0;
    frmVzhled dialog(*SeznamVzhledu(), vzhled, [&] { ++nacteno; });
    dialog.lstVzhledy->setCurrentRow(0);
    QTest::mouseClick(dialog.cmdStorno, Qt::LeftButton);
    QCOMPARE(dialog.result(), int(QDialog::Rejected));
    QCOMPARE(vzhled, QStringLiteral("Standard"));
    QCOMPARE(nacteno, 0);

    frmVzhled druhy(*SeznamVzhledu(), vzhled, [&] { ++nacteno; });
    druhy.show();
    druhy.lstVzhledy->setCurrentRow(0);
    druhy.close();
    QCOMPARE(vzhled, QStringLiteral("Standard"));
    QCOMPARE(nacteno, 0);
}

void TestVzhled::vyberDvojklik()
{
    // A double-click on an entry chooses it and closes the dialog in one step.
    Fixture fixture;
    fixture.VytvorVzhled("Modrý");
    QString vzhled = QStringLiteral("Standard");
    int nacteno = 0;
    frmVzhled dialog(*SeznamVzhledu(), vzhled, [&] { ++nacteno; });
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    const QRect misto = dialog.lstVzhledy->visualItemRect(dialog.lstVzhledy->item(0));
    QTest::mouseClick(dialog.lstVzhledy->viewport(), Qt::LeftButton, {}, misto.center());
    QTest::mouseDClick(dialog.lstVzhledy->viewport(), Qt::LeftButton, {}, misto.center());
    QCOMPARE(vzhled, QStringLiteral("Modrý"));
    QCOMPARE(nacteno, 1);
    QVERIFY(!dialog.isVisible());
}

void TestVzhled::vyberBezSlozky()
{
    // Without Data/Appearances the chooser ends the program with its message.
    Fixture fixture;
    auto okno = fixture.Okno();
    okno->Zobraz();
    QDir(fixture.Cesta("Appearances")).removeRecursively();
    QVERIFY_THROWS_EXCEPTION(KonecProgramu, okno->mnuVzhled->trigger());
    QCOMPARE(fixture.Zpravy.front().text, QStringLiteral("Nebyla nalezena složka \"Appearances\"."));
}

void TestVzhled::prazdnaSlozka()
{
    // An empty Data/Appearances gives an empty list and a disabled OK.
    Fixture fixture;
    QDir(fixture.Cesta("Appearances")).removeRecursively();
    QDir().mkpath(fixture.Cesta("Appearances"));
    QString vzhled = QStringLiteral("Standard");
    frmVzhled dialog(*SeznamVzhledu(), vzhled, [] {});
    QCOMPARE(dialog.lstVzhledy->count(), 0);
    QVERIFY(!dialog.cmdOK->isEnabled());
}

void TestVzhled::zmenaBehemHry()
{
    // A new appearance during a game with four misses shows its stage 4; the game stays.
    Fixture fixture({"KOLOVRAT"});
    fixture.VytvorVzhled("Modrý");
    auto okno = fixture.Okno();
    okno->Zobraz();
    for (QChar pismeno : QStringLiteral("OBCDE"))
        QTest::mouseClick(okno->cmdPismeno[pismeno.unicode() - 'A'], Qt::LeftButton);
    QCOMPARE(okno->lblCast->text(), QStringLiteral("4 / 9"));
    const QString zobrazeni = okno->lblTajenka->text();
    const qint16 skore = okno->Hra().Skore();

    QTimer::singleShot(0, [] {
        QTRY_VERIFY(qobject_cast<frmVzhled *>(QApplication::activeModalWidget()));
        auto *dialog = qobject_cast<frmVzhled *>(QApplication::activeModalWidget());
        dialog->lstVzhledy->setCurrentRow(0);
        QTest::keyClick(dialog->lstVzhledy, Qt::Key_Return);
    });
    okno->mnuVzhled->trigger();
    QCOMPARE(okno->Vzhled(), QStringLiteral("Modrý"));
    QCOMPARE(BodScenty(*okno), Fixture::BarvaStadia("Modrý", 4).rgb());
    QCOMPARE(okno->lblCast->text(), QStringLiteral("4 / 9"));
    QCOMPARE(okno->lblTajenka->text(), zobrazeni);
    QCOMPARE(okno->Hra().Skore(), skore);
    QVERIFY(okno->cmdPismeno[1]->isHidden());
    okno->hide();
}

QTEST_MAIN(TestVzhled)
#include "tst_vzhled.moc"

