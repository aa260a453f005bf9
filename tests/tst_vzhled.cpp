#include "Fixture.h"
#include "app/frmHlavni.h"
#include "appearance/AktivniVzhled.h"
#include "appearance/ObrazBmp.h"
#include "appearance/Stadia.h"
#include "appearance/Vzhled.h"
#include "appearance/frmVzhled.h"
#include "platform/Obrazky.h"
#include "platform/PictureBox.h"
#include "platform/Texty.h"

#include <QApplication>
#include <QBuffer>
#include <QDir>
#include <QImageReader>
#include <QLabel>
#include <QListWidget>
#include <QPainter>
#include <QPushButton>
#include <QRandomGenerator>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QtEndian>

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

QImage Vyplneny(QSize velikost, const QColor &barva)
{
    QImage obraz(velikost, QImage::Format_RGB32);
    obraz.fill(barva);
    return obraz;
}

// The pixel bytes of an uncompressed 24-bit bitmap of `obraz`, written by hand so that each
// variant of the format can be had: a longer header, a gap before the rows, rows from the
// top down, rows missing at the end.
struct TvarBmp
{
    int delkaHlavicky = 40;
    int mezera = 0;
    bool odshora = false;
    int chybiBajtu = 0;
    quint16 bitu = 24;
    quint32 komprese = 0;
};

QByteArray Bmp(const QImage &obraz, const TvarBmp &tvar = {})
{
    const int delkaRadku = (obraz.width() * 3 + 3) / 4 * 4;
    const int zacatek = 14 + tvar.delkaHlavicky + tvar.mezera;
    QByteArray bajty(zacatek + delkaRadku * obraz.height(), '\0');
    auto zapis32 = [&bajty](int kde, quint32 hodnota) { qToLittleEndian(hodnota, bajty.data() + kde); };
    auto zapis16 = [&bajty](int kde, quint16 hodnota) { qToLittleEndian(hodnota, bajty.data() + kde); };
    bajty[0] = 'B';
    bajty[1] = 'M';
    zapis32(2, quint32(bajty.size()));
    zapis32(10, quint32(zacatek));
    zapis32(14, quint32(tvar.delkaHlavicky));
    zapis32(18, quint32(obraz.width()));
    zapis32(22, quint32(tvar.odshora ? -obraz.height() : obraz.height()));
    zapis16(26, 1);
    zapis16(28, tvar.bitu);
    zapis32(30, tvar.komprese);
    zapis32(34, quint32(delkaRadku * obraz.height()));
    zapis32(38, 3780);
    zapis32(42, 3780);
    for (int y = 0; y < obraz.height(); ++y) {
        const int radek = tvar.odshora ? y : obraz.height() - 1 - y;
        char *cil = bajty.data() + zacatek + radek * delkaRadku;
        for (int x = 0; x < obraz.width(); ++x) {
            const QRgb pixel = obraz.pixel(x, y);
            cil[3 * x] = char(qBlue(pixel));
            cil[3 * x + 1] = char(qGreen(pixel));
            cil[3 * x + 2] = char(qRed(pixel));
        }
    }
    bajty.chop(tvar.chybiBajtu);
    return bajty;
}

// A picture whose every pixel differs from its neighbours.
QImage Pestry(QSize velikost, quint32 seminko)
{
    QRandomGenerator nahoda(seminko);
    QImage obraz(velikost, QImage::Format_RGB32);
    for (int y = 0; y < obraz.height(); ++y) {
        auto *radek = reinterpret_cast<QRgb *>(obraz.scanLine(y));
        for (int x = 0; x < obraz.width(); ++x)
            radek[x] = 0xff000000u | (nahoda.generate() & 0xffffffu);
    }
    return obraz;
}

} // namespace

class TestVzhled : public QObject
{
    Q_OBJECT

private slots:
    void cleanup();
    void dlouhyNazevVeZprave_data();
    void dlouhyNazevVeZprave();
    void chybnySoubor_data();
    void chybnySoubor();
    void tajnyNazevNevedeVen_data();
    void tajnyNazevNevedeVen();
    void barvyPopisku();
    void obrazkyPodleObsahu_data();
    void obrazkyPodleObsahu();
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
    void vyberPoskozenehoVzhledu();
    void neuspesneNacteniNechaPredchozi();
    void dvojitaKopieAzPriZobrazeni();
    void stadiaPixelZaPixelem_data();
    void stadiaPixelZaPixelem();
    void stadiaSkladneji();
    void bmpJakoQt_data();
    void bmpJakoQt();
    void bmpJinakPoQt_data();
    void bmpJinakPoQt();
    void bmpDoVolnePameti();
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
    QCOMPARE(okno->AktivniVzhled().Cast(0).size(), QSize(473, 249));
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
    frmVzhled dialog(*SeznamVzhledu(), okno->Vzhled());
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
    QCOMPARE(dialog.VybranyVzhled(), QStringLiteral("Zelený"));
    QCOMPARE(okno->Vzhled(), QStringLiteral("Standard")); // the window loads it, not the dialog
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
    frmVzhled dialog(*SeznamVzhledu(), QStringLiteral("standard"));
    QVERIFY(dialog.lstVzhledy->selectedItems().isEmpty());
    QVERIFY(!dialog.cmdOK->isEnabled());
    dialog.lstVzhledy->setCurrentRow(0);
    QVERIFY(dialog.cmdOK->isEnabled());
    QTest::keyClick(dialog.lstVzhledy, Qt::Key_Return);
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    QCOMPARE(dialog.VybranyVzhled(), QStringLiteral("Standard"));
}

void TestVzhled::vyberStorno()
{
    // Storno after choosing another entry changes nothing; so does closing the window.
    Fixture fixture;
    fixture.VytvorVzhled("Modrý");
    frmVzhled dialog(*SeznamVzhledu(), QStringLiteral("Standard"));
    dialog.lstVzhledy->setCurrentRow(0);
    QTest::mouseClick(dialog.cmdStorno, Qt::LeftButton);
    QCOMPARE(dialog.result(), int(QDialog::Rejected));
    QCOMPARE(dialog.VybranyVzhled(), QString());

    frmVzhled druhy(*SeznamVzhledu(), QStringLiteral("Standard"));
    druhy.show();
    druhy.lstVzhledy->setCurrentRow(0);
    druhy.close();
    QCOMPARE(druhy.result(), int(QDialog::Rejected));
    QCOMPARE(druhy.VybranyVzhled(), QString());
}

void TestVzhled::vyberDvojklik()
{
    // A double-click on an entry chooses it and closes the dialog in one step.
    Fixture fixture;
    fixture.VytvorVzhled("Modrý");
    frmVzhled dialog(*SeznamVzhledu(), QStringLiteral("Standard"));
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    const QRect misto = dialog.lstVzhledy->visualItemRect(dialog.lstVzhledy->item(0));
    QTest::mouseClick(dialog.lstVzhledy->viewport(), Qt::LeftButton, {}, misto.center());
    QTest::mouseDClick(dialog.lstVzhledy->viewport(), Qt::LeftButton, {}, misto.center());
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    QCOMPARE(dialog.VybranyVzhled(), QStringLiteral("Modrý"));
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
    frmVzhled dialog(*SeznamVzhledu(), QStringLiteral("Standard"));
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

void TestVzhled::vyberPoskozenehoVzhledu()
{
    // A damaged appearance picked in the chooser ends the program with its message, shown
    // once the chooser has closed, while the pointer is busy; the settings are not written.
    Fixture fixture;
    fixture.VytvorVzhled("Rozbitý");
    fixture.Smaz("Appearances/Rozbitý/DownPart.dat");
    auto okno = fixture.Okno();
    okno->Zobraz();
    QWidget *otevrenyDialog = okno.get();
    int kurzor = -1;
    NastavOdpovidac([&](const Zprava &zprava) {
        fixture.Zpravy.append(zprava);
        otevrenyDialog = QApplication::activeModalWidget();
        kurzor = QGuiApplication::overrideCursor() ? int(QGuiApplication::overrideCursor()->shape()) : -1;
        return Odpoved::OK;
    });
    QTimer::singleShot(0, [] {
        QTRY_VERIFY(qobject_cast<frmVzhled *>(QApplication::activeModalWidget()));
        auto *dialog = qobject_cast<frmVzhled *>(QApplication::activeModalWidget());
        dialog->lstVzhledy->setCurrentRow(0);
        QTest::mouseClick(dialog->cmdOK, Qt::LeftButton);
    });
    QVERIFY_THROWS_EXCEPTION(KonecProgramu, okno->mnuVzhled->trigger());
    QCOMPARE(fixture.Zpravy.size(), 1);
    QCOMPARE(fixture.Zpravy.front().text, ZpravaVzhledu("Rozbitý", "DownPart.dat"));
    QCOMPARE(fixture.Zpravy.front().titulek, QStringLiteral("Chyba"));
    QVERIFY2(!otevrenyDialog, "the chooser has closed before the message");
    QCOMPARE(kurzor, int(Qt::WaitCursor));
    QVERIFY(!QFile::exists(fixture.CestaNastaveni()));
    okno->hide();
}

void TestVzhled::neuspesneNacteniNechaPredchozi()
{
    // A load that fails names its first bad file and leaves the appearance in use whole:
    // its name, its pictures and its colours.
    Fixture fixture;
    fixture.VytvorVzhled("Rozbitý");
    fixture.Smaz("Appearances/Rozbitý/Part7.dat");
    fixture.ZapisSoubor("Appearances/Rozbitý/Colors.dat", "9,9,9\r\n9,9,9\r\n9,9,9\r\n");
    AktivniVzhled vzhled;
    QCOMPARE(vzhled.Nazev(), QString());
    QVERIFY(vzhled.Cast(0).isNull());
    QVERIFY(!vzhled.Nacti("Standard"));
    const std::optional<ChybaVzhledu> chyba = vzhled.Nacti("Rozbitý");
    QVERIFY(chyba);
    QCOMPARE(chyba->vzhled, QStringLiteral("Rozbitý"));
    QCOMPARE(chyba->soubor, QStringLiteral("Part7.dat"));
    QCOMPARE(vzhled.Nazev(), QStringLiteral("Standard"));
    for (int stadium = 0; stadium < game::PocetStadii; ++stadium)
        QCOMPARE(vzhled.Cast(stadium).toImage().pixel(5, 5), Fixture::BarvaStadia("Standard", stadium).rgb());
    QCOMPARE(vzhled.Barvy().tajenka, QColor(255, 255, 255));
    QCOMPARE(std::get<QColor>(vzhled.NactiBarvu(5)), QColor(0, 0, 255));
    QCOMPARE(vzhled.PozadiSkore().toImage().pixelColor(5, 5), QColor(Qt::darkGreen));
}

void TestVzhled::dvojitaKopieAzPriZobrazeni()
{
    // A double-size copy is checked at the load and decoded when first shown, then kept: the
    // scene's current stage at once, any other stage when it comes; at the design size no
    // copy is even looked at.
    Fixture fixture;
    for (const QString &soubor : {QStringLiteral("Part0@2x.dat"), QStringLiteral("Part3@2x.dat")})
        QVERIFY(Vyplneny(QSize(946, 498), Qt::red).save(fixture.Cesta("Appearances/Standard/" + soubor), "PNG"));
    AktivniVzhled vzhled;
    QVERIFY(!vzhled.Nacti("Standard", false));
    QVERIFY(!vzhled.MaDvojite());
    QVERIFY(vzhled.CastDvojita(0).isNull());

    QVERIFY(!vzhled.Nacti("Standard", true));
    QVERIFY(vzhled.MaDvojite());
    QVERIFY(Vyplneny(QSize(946, 498), Qt::green).save(fixture.Cesta("Appearances/Standard/Part0@2x.dat"), "PNG"));
    QCOMPARE(vzhled.CastDvojita(0).toImage().pixelColor(5, 5), QColor(Qt::red));
    // Stage 3's copy is replaced after the load: what shows is the file as it is when shown.
    QVERIFY(Vyplneny(QSize(946, 498), Qt::green).save(fixture.Cesta("Appearances/Standard/Part3@2x.dat"), "PNG"));
    QCOMPARE(vzhled.CastDvojita(3).toImage().pixelColor(5, 5), QColor(Qt::green));
    // Once decoded it stays.
    QVERIFY(Vyplneny(QSize(946, 498), Qt::blue).save(fixture.Cesta("Appearances/Standard/Part3@2x.dat"), "PNG"));
    QCOMPARE(vzhled.CastDvojita(3).toImage().pixelColor(5, 5), QColor(Qt::green));
    QVERIFY2(vzhled.CastDvojita(5).isNull(), "stage 5 has no copy: it is scaled");
}

void TestVzhled::stadiaPixelZaPixelem_data()
{
    QTest::addColumn<QList<QImage>>("obrazy");
    const QSize velikost(473, 249);
    QList<QImage> postava;
    QImage scena = Pestry(velikost, 1);
    for (int stadium = 0; stadium < game::PocetStadii; ++stadium) {
        QPainter kreslic(&scena);
        kreslic.fillRect(QRect(40 + 20 * stadium, 30 + 15 * stadium, 30, 40), QColor::fromHsv(stadium * 36, 255, 200));
        kreslic.end();
        postava << scena.copy();
    }
    QTest::newRow("a figure that grows") << postava;

    QList<QImage> ruzne;
    for (int stadium = 0; stadium < game::PocetStadii; ++stadium)
        ruzne << Pestry(velikost, quint32(10 + stadium));
    ruzne[2] = ruzne[1];                                                   // nothing added
    ruzne[4] = ruzne[4].convertToFormat(QImage::Format_Indexed8);          // a palette picture
    ruzne[5] = Pestry(QSize(200, 100), 7);                                 // smaller than the scene
    ruzne[6] = Pestry(velikost, 8).convertToFormat(QImage::Format_ARGB32); // with an alpha channel
    ruzne[7] = ruzne[6].copy();
    ruzne[7].setPixel(472, 248, qRgba(1, 2, 3, 4));                        // one pixel in a corner
    QTest::newRow("stages that share nothing") << ruzne;
}

void TestVzhled::stadiaPixelZaPixelem()
{
    // Each stage comes back exactly as it was given, in whatever order it is asked for.
    QFETCH(QList<QImage>, obrazy);
    const Stadia stadia(obrazy);
    QCOMPARE(stadia.Pocet(), obrazy.size());
    for (int stadium : {9, 0, 4, 5, 3, 8, 1, 7, 2, 6}) {
        const QImage obraz = stadia.Obraz(stadium);
        QCOMPARE(obraz.format(), obrazy.at(stadium).format());
        QVERIFY2(obraz == obrazy.at(stadium), qPrintable(QStringLiteral("stage %1").arg(stadium)));
    }
    QVERIFY(stadia.Obraz(-1).isNull());
    QVERIFY(stadia.Obraz(game::PocetStadii).isNull());
}

void TestVzhled::stadiaSkladneji()
{
    // Ten stages that each add a piece to one scene keep little more than one picture, and
    // so does the shipped appearance "Standard".
    QList<QImage> obrazy;
    QImage scena = Pestry(VelikostSceny, 2);
    for (int stadium = 0; stadium < game::PocetStadii; ++stadium) {
        QPainter(&scena).fillRect(QRect(100 + 10 * stadium, 50, 10, 60), Qt::black);
        obrazy << scena.copy();
    }
    const qsizetype jeden = obrazy.front().sizeInBytes();
    QVERIFY2(Stadia(obrazy).Bajtu() < jeden * 12 / 10, qPrintable(QString::number(Stadia(obrazy).Bajtu())));

    // "Standard" ships as plain bitmaps, which every start reads the quick way.
    QList<QImage> dodane;
    for (int stadium = 0; stadium < game::PocetStadii; ++stadium) {
        const std::optional<QImage> obraz =
            NactiBmp(QStringLiteral(KOLOVRAT_DATA_DIR "/Appearances/Standard/") + SouborStadia(stadium), VelikostSceny);
        QVERIFY2(obraz, qPrintable(SouborStadia(stadium)));
        dodane << *obraz;
    }
    QVERIFY2(Stadia(dodane).Bajtu() < jeden * 3 / 2, qPrintable(QString::number(Stadia(dodane).Bajtu())));
}

void TestVzhled::bmpJakoQt_data()
{
    QTest::addColumn<QSize>("velikost");
    QTest::addColumn<int>("delkaHlavicky");
    QTest::addColumn<int>("mezera");
    QTest::addColumn<bool>("odshora");
    QTest::newRow("a scene, rows padded") << QSize(473, 249) << 40 << 0 << false;
    QTest::newRow("one pixel") << QSize(1, 1) << 40 << 0 << false;
    QTest::newRow("width of whole words") << QSize(4, 3) << 40 << 0 << false;
    QTest::newRow("rows from the top down") << QSize(37, 21) << 40 << 0 << true;
    QTest::newRow("version 4 header") << QSize(37, 21) << 108 << 0 << false;
    QTest::newRow("version 5 header") << QSize(37, 21) << 124 << 0 << false;
    QTest::newRow("a gap before the rows") << QSize(37, 21) << 40 << 64 << false;
}

void TestVzhled::bmpJakoQt()
{
    // An uncompressed 24-bit bitmap read the quick way gives exactly what Qt's reader gives.
    QFETCH(QSize, velikost);
    QFETCH(int, delkaHlavicky);
    QFETCH(int, mezera);
    QFETCH(bool, odshora);
    QTemporaryDir slozka;
    const QString cesta = slozka.filePath("Part0.dat");
    QFile soubor(cesta);
    QVERIFY(soubor.open(QIODevice::WriteOnly));
    soubor.write(Bmp(Pestry(velikost, 3), {delkaHlavicky, mezera, odshora}));
    soubor.close();
    QImageReader ctecka(cesta);
    ctecka.setDecideFormatFromContent(true);
    const QImage odQt = ctecka.read();
    QVERIFY2(!odQt.isNull(), qPrintable(ctecka.errorString()));
    const std::optional<QImage> rychle = NactiBmp(cesta, VelikostSceny);
    QVERIFY2(rychle, "read the quick way");
    QCOMPARE(rychle->format(), odQt.format());
    QVERIFY(*rychle == odQt);
    QVERIFY(*rychle == Pestry(velikost, 3));
}

void TestVzhled::bmpJinakPoQt_data()
{
    QTest::addColumn<QByteArray>("obsah");
    const QImage obraz = Pestry(QSize(37, 21), 4);
    QTest::newRow("rows missing at the end") << Bmp(obraz, {40, 0, false, 10});
    QTest::newRow("only the header") << Bmp(obraz).left(54);
    QTest::newRow("wider than the scene") << Bmp(Pestry(QSize(474, 10), 5));
    QTest::newRow("taller than the scene") << Bmp(Pestry(QSize(10, 250), 5));
    QTest::newRow("compressed") << Bmp(obraz, {40, 0, false, 0, 24, 1});
    QTest::newRow("16 bits a pixel") << Bmp(obraz, {40, 0, false, 0, 16});
    QTest::newRow("an OS/2 header") << Bmp(obraz, {12});
    QTest::newRow("a PNG") << [&obraz] {
        QByteArray png;
        QBuffer buffer(&png);
        buffer.open(QIODevice::WriteOnly);
        obraz.save(&buffer, "PNG");
        return png;
    }();
    QTest::newRow("text") << QByteArray("BM toto není obrázek");
}

void TestVzhled::bmpJinakPoQt()
{
    // Any other file is left to Qt's reader, which alone decides whether it is a picture and
    // what it shows: a short bitmap is never taken for a whole one.
    QFETCH(QByteArray, obsah);
    Fixture fixture;
    fixture.ZapisSoubor("Appearances/Standard/Part3.dat", obsah);
    const QString cesta = fixture.Cesta("Appearances/Standard/Part3.dat");
    QVERIFY(!NactiBmp(cesta, VelikostSceny));
    const QImage odQt = NactiObraz(cesta, VelikostSceny);
    AktivniVzhled vzhled;
    const std::optional<ChybaVzhledu> chyba = vzhled.Nacti("Standard");
    QCOMPARE(chyba.has_value(), odQt.isNull());
    // Qt takes a bitmap with rows missing and leaves those rows undefined: only the size
    // can be compared.
    if (chyba)
        QCOMPARE(chyba->soubor, QStringLiteral("Part3.dat"));
    else
        QCOMPARE(vzhled.Cast(3).size(), odQt.size());
    QVERIFY2(!NactiBmp(fixture.Cesta("Appearances/Standard"), VelikostSceny), "a folder is no picture");
}

void TestVzhled::dlouhyNazevVeZprave_data()
{
    QTest::addColumn<QString>("nazev");
    QTest::newRow("60,000 characters") << QString(60000, QLatin1Char('x'));
    QTest::newRow("20,000 line breaks") << QStringLiteral("a\n").repeated(20000);
}

void TestVzhled::dlouhyNazevVeZprave()
{
    // An appearance name typed into the settings file is quoted in its message within the
    // bound of a message box, so that the box and its OK stay on the screen.
    QFETCH(QString, nazev);
    const QString zprava = appearance::ChybaVzhledu{nazev, QStringLiteral("Part0.dat")}.Zprava();
    QVERIFY2(zprava.size() < 1000, qPrintable(QString::number(zprava.size())));
    QVERIFY(zprava.startsWith(QStringLiteral("Ve složce \"") + nazev.left(10)));
    QVERIFY(zprava.contains(QChar(0x2026)));
    QVERIFY(zprava.endsWith(QStringLiteral("\" nelze načíst soubor \"Part0.dat\".\r\rZřejmě neexistuje, nebo je poškozen.")));
    QVERIFY(zprava.count(QLatin1Char('\n')) <= platform::NejviceRadkuCitace);
}

void TestVzhled::bmpDoVolnePameti()
{
    // A bitmap is read into the memory of a picture that nobody else holds, and never into
    // one that is still held elsewhere.
    QTemporaryDir slozka;
    const auto zapis = [&slozka](const QString &nazev, const QColor &barva) {
        QFile soubor(slozka.filePath(nazev));
        soubor.open(QIODevice::WriteOnly);
        soubor.write(Bmp(Vyplneny(QSize(37, 21), barva)));
        return soubor.fileName();
    };
    const QString cervena = zapis("cervena.dat", Qt::red);
    const QString modra = zapis("modra.dat", Qt::blue);

    QImage prvni = *NactiBmp(cervena, VelikostSceny);
    const QImage drzena = prvni;
    const QImage druha = *NactiBmp(modra, VelikostSceny, std::move(prvni));
    QCOMPARE(drzena.pixelColor(3, 3), QColor(Qt::red));
    QCOMPARE(druha.pixelColor(3, 3), QColor(Qt::blue));
    QVERIFY(druha.constBits() != drzena.constBits());

    QImage volna = druha.copy();
    const uchar *pamet = volna.constBits();
    const QImage treti = *NactiBmp(cervena, VelikostSceny, std::move(volna));
    QCOMPARE(treti.constBits(), pamet);
    QCOMPARE(treti, Vyplneny(QSize(37, 21), Qt::red));
}

QTEST_MAIN(TestVzhled)
#include "tst_vzhled.moc"

