#include "appearance/Barvy.h"
#include "appearance/Nastaveni.h"
#include "appearance/Velikost.h"

#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <sys/stat.h>

using namespace appearance;

class TestVzhledLogika : public QObject
{
    Q_OBJECT

private slots:
    void textNaBarvu_data();
    void textNaBarvu();
    void radkySouboruBarev_data();
    void radkySouboruBarev();
    void pozice_data();
    void pozice();
    void poziceNapsanaRucne();
    void hodnotyNapsaneRucne_data();
    void hodnotyNapsaneRucne();
    void zapisJakoQSettings();
    void souborNeniObycejny();
    void poziceNaObrazovce_data();
    void poziceNaObrazovce();
    void meritko_data();
    void meritko();
    void ulozenaVelikost_data();
    void ulozenaVelikost();
    void nazevVzhledu_data();
    void nazevVzhledu();
};

void TestVzhledLogika::textNaBarvu_data()
{
    QTest::addColumn<QString>("radek");
    QTest::addColumn<qint64>("barva"); // -1: failure
    QTest::newRow("dark blue") << "0,0,128" << qint64(128) * 65536;
    QTest::newRow("red is the lowest byte") << "10,20,30" << qint64(10 + 20 * 256 + 30 * 65536);
    QTest::newRow("fourth field ignored") << "10,20,30,40" << qint64(10 + 20 * 256 + 30 * 65536);
    QTest::newRow("300 counts as 255") << "300,0,0" << qint64(255);
    QTest::newRow("negative counts as 0") << "-5,0,1" << qint64(65536);
    QTest::newRow("two fields") << "10,20" << qint64(-1);
    QTest::newRow("not a number") << "10,x,30" << qint64(-1);
    QTest::newRow("beyond 16 bits") << "40000,0,0" << qint64(-1);
    QTest::newRow("empty") << "" << qint64(-1);
}

void TestVzhledLogika::textNaBarvu()
{
    // "red,green,blue" becomes red + 256 green + 65536 blue.
    QFETCH(QString, radek);
    QFETCH(qint64, barva);
    const std::optional<quint32> vysledek = TextNaBarvu(radek);
    QCOMPARE(vysledek ? qint64(*vysledek) : -1, barva);
}

void TestVzhledLogika::radkySouboruBarev_data()
{
    QTest::addColumn<QByteArray>("obsah");
    QTest::addColumn<int>("radek");
    QTest::addColumn<bool>("ok");
    QTest::newRow("third of three CR LF lines") << QByteArray("1,1,1\r\n2,2,2\r\n3,3,3") << 2 << true;
    QTest::newRow("fourth of three lines") << QByteArray("1,1,1\r\n2,2,2\r\n3,3,3\r\n") << 4 << false;
    QTest::newRow("LF-only lines are one line") << QByteArray("1,1,1\n2,2,2\n") << 0 << false;
}

void TestVzhledLogika::radkySouboruBarev()
{
    // Colors.dat lines end with CR LF; a line feed alone does not end a line.
    QFETCH(QByteArray, obsah);
    QFETCH(int, radek);
    QFETCH(bool, ok);
    QCOMPARE(BarvaZObsahu(obsah, radek).has_value(), ok);
}

void TestVzhledLogika::pozice_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("platna");
    QTest::addColumn<QPoint>("bod");
    QTest::newRow("100,200") << "100,200" << true << QPoint(100, 200);
    QTest::newRow("off screen") << "-900,-900" << true << QPoint(-900, -900);
    QTest::newRow("third field ignored") << "100,200,300" << true << QPoint(100, 200);
    QTest::newRow("fractional centre") << "723.5,352.5" << true << QPoint(724, 353);
    QTest::newRow("one field") << "100" << false << QPoint();
    QTest::newRow("not numbers") << "x,y" << false << QPoint();
    QTest::newRow("empty") << "" << false << QPoint();
}

void TestVzhledLogika::pozice()
{
    // "left,top" moves the window; anything malformed leaves it where it is.
    QFETCH(QString, text);
    QFETCH(bool, platna);
    QFETCH(QPoint, bod);
    const std::optional<QPoint> vysledek = RozeberPozici(text);
    QCOMPARE(vysledek.has_value(), platna);
    if (platna)
        QCOMPARE(*vysledek, bod);
}

void TestVzhledLogika::poziceNapsanaRucne()
{
    // Pozice=100,200 typed without quotes reads as the program's own "100,200"; a section
    // typed in UTF-8 reads like the one QSettings writes.
    const QByteArray obsah = "[Nastaven\xc3\xad]\nPozice=100,200\nVzhled=Noc\n";
    QCOMPARE(CtiHodnotu(obsah, Skupina, KlicPozice).value_or(QString()), QStringLiteral("100,200"));
    QCOMPARE(CtiHodnotu(obsah, Skupina, KlicVzhled).value_or(QString()), QStringLiteral("Noc"));
    QVERIFY(!CtiHodnotu(QByteArray(), Skupina, KlicPozice));
}

void TestVzhledLogika::hodnotyNapsaneRucne_data()
{
    QTest::addColumn<QByteArray>("radek");
    QTest::addColumn<QString>("hodnota"); // a null string: no text
    QTest::newRow("name with a comma and a space") << QByteArray("Vzhled=Noc, tmav\xc3\xa1") << QString::fromUtf8("Noc, tmavá");
    QTest::newRow("quoted") << QByteArray("Vzhled=\"Noc, tmav\xc3\xa1\"") << QString::fromUtf8("Noc, tmavá");
    QTest::newRow("blanks around") << QByteArray("Vzhled =  Standard  ") << QStringLiteral("Standard");
    QTest::newRow("comment after it") << QByteArray("Vzhled=Standard ; my choice") << QStringLiteral("Standard");
    QTest::newRow("semicolon in quotes") << QByteArray("Vzhled=\"a;b\"") << QStringLiteral("a;b");
    QTest::newRow("escapes") << QByteArray("Vzhled=\"a\\\\b \\\"c\\\"\"") << QStringLiteral("a\\b \"c\"");
    QTest::newRow("at sign doubled") << QByteArray("Vzhled=@@Noc") << QStringLiteral("@Noc");
    QTest::newRow("a serialised variant is no text") << QByteArray("Vzhled=@Variant(\\0\\0\\0\\x7f\\0\\0\\0\\x1)") << QString();
    QTest::newRow("a byte array is no text") << QByteArray("Vzhled=@ByteArray(Noc)") << QString();
    QTest::newRow("other key") << QByteArray("Vzhledy=Noc") << QString();
}

void TestVzhledLogika::hodnotyNapsaneRucne()
{
    // A value typed by hand reads exactly as typed, commas included; a serialised variant
    // never reaches Qt's deserialisation and reads as absent.
    QFETCH(QByteArray, radek);
    QFETCH(QString, hodnota);
    const QByteArray obsah = "[Jin\xc3\xa1]\nVzhled=Jiny\n\n[Nastaven%ED]\n" + radek + "\n";
    const std::optional<QString> prectena = CtiHodnotu(obsah, Skupina, KlicVzhled);
    QCOMPARE(prectena.has_value(), !hodnota.isNull());
    if (prectena)
        QCOMPARE(*prectena, hodnota);
}

void TestVzhledLogika::zapisJakoQSettings()
{
    // What the game writes QSettings reads back, and the other lines of the file stay.
    QTemporaryDir slozka;
    const QString cesta = slozka.filePath("Kolovrat.conf");
    {
        QSettings cizi(cesta, QSettings::IniFormat);
        cizi.setValue("Jiná skupina/Klic", "hodnota");
        cizi.setValue("Nastavení/Vzhled", "Tabule");
    }
    SouborNastaveni nastaveni(cesta);
    nastaveni.Nacti();
    QCOMPARE(Vzhled(nastaveni), QStringLiteral("Tabule"));
    nastaveni.Nastav(KlicVzhled, QString::fromUtf8("Noc, tmavá"));
    nastaveni.Nastav(KlicPozice, QStringLiteral("-20,35"));
    nastaveni.Nastav(QStringLiteral("Jiný"), QStringLiteral("@zavináč \"uvozovky\" \\ ; a = b"));
    QVERIFY(nastaveni.Uloz());

    QSettings prectene(cesta, QSettings::IniFormat);
    QCOMPARE(prectene.value("Nastavení/Vzhled").toString(), QString::fromUtf8("Noc, tmavá"));
    QCOMPARE(prectene.value("Nastavení/Pozice").toString(), QStringLiteral("-20,35"));
    QCOMPARE(prectene.value("Nastavení/Jiný").toString(), QStringLiteral("@zavináč \"uvozovky\" \\ ; a = b"));
    QCOMPARE(prectene.value("Jiná skupina/Klic").toString(), QStringLiteral("hodnota"));

    SouborNastaveni znovu(cesta);
    znovu.Nacti();
    QCOMPARE(znovu.Text(KlicVzhled), QString::fromUtf8("Noc, tmavá"));
    QCOMPARE(znovu.Text(KlicPozice), QStringLiteral("-20,35"));
}

void TestVzhledLogika::souborNeniObycejny()
{
    // Settings that are not an ordinary file (a pipe that nobody writes to) read as absent
    // at once, and the next save puts an ordinary file in its place.
    QTemporaryDir slozka;
    const QString cesta = slozka.filePath("Kolovrat.conf");
    QVERIFY(::mkfifo(QFile::encodeName(cesta).constData(), 0600) == 0);
    SouborNastaveni nastaveni(cesta);
    nastaveni.Nacti();
    QCOMPARE(Vzhled(nastaveni), QStringLiteral("Standard"));
    QCOMPARE(nastaveni.Text(KlicPozice), QString());
    nastaveni.Nastav(KlicVzhled, QStringLiteral("Noc"));
    QVERIFY(nastaveni.Uloz());
    QVERIFY(QFileInfo(cesta).isFile());

    // A lock file left behind by QSettings does not stop the save.
    QFile zamek(cesta + ".lock");
    QVERIFY(zamek.open(QIODevice::WriteOnly));
    zamek.close();
    nastaveni.Nastav(KlicVzhled, QStringLiteral("Tabule"));
    QVERIFY(nastaveni.Uloz());
    SouborNastaveni znovu(cesta);
    znovu.Nacti();
    QCOMPARE(Vzhled(znovu), QStringLiteral("Tabule"));
}

void TestVzhledLogika::poziceNaObrazovce_data()
{
    QTest::addColumn<QRect>("okno");
    QTest::addColumn<bool>("platna");
    QTest::newRow("on the screen") << QRect(100, 100, 480, 420) << true;
    QTest::newRow("partly off") << QRect(-400, -100, 480, 420) << true;
    QTest::newRow("on the second screen") << QRect(2000, 100, 480, 420) << true;
    QTest::newRow("off every screen") << QRect(-900, -900, 480, 420) << false;
    QTest::newRow("between the screens, below them") << QRect(1500, 1300, 480, 420) << false;
    QTest::newRow("beyond 16 bits") << QRect(40000, 100, 480, 420) << false;
}

void TestVzhledLogika::poziceNaObrazovce()
{
    // A stored position counts only when the window would show on a screen and X11 can
    // hold it.
    QFETCH(QRect, okno);
    QFETCH(bool, platna);
    const QList<QRect> obrazovky{QRect(0, 0, 1920, 1080), QRect(1920, 0, 1280, 1024)};
    QCOMPARE(JePoziceNaObrazovce(okno, obrazovky), platna);
}

void TestVzhledLogika::meritko_data()
{
    // Screens in the desktop's logical pixels: at a desktop scale of 2 a screen has half
    // as many of them each way. The window: 474 x 375 and a menu bar of 20, no frame.
    QTest::addColumn<QSize>("obrazovka");
    QTest::addColumn<int>("skalovani");
    QTest::addColumn<QList<double>>("meritka"); // for 100 %, 125 %, ..., 300 %, the largest
    QTest::newRow("1366 x 768") << QSize(1366, 768) << 1 << QList<double>{1, 1.25, 1.5, 1.94, 1.94, 1.94, 1.94};
    QTest::newRow("1920 x 1080") << QSize(1920, 1080) << 1 << QList<double>{1, 1.25, 1.5, 2, 2.5, 2.73, 2.73};
    QTest::newRow("3840 x 2160") << QSize(3840, 2160) << 1 << QList<double>{1, 1.25, 1.5, 2, 2.5, 3, 5.46};
    QTest::newRow("1366 x 768 at desktop scale 2") << QSize(1366, 768) << 2 << QList<double>{1, 1, 1, 1, 1, 1, 1};
    QTest::newRow("1920 x 1080 at desktop scale 2") << QSize(1920, 1080) << 2 << QList<double>{1, 1.25, 1.36, 1.36, 1.36, 1.36, 1.36};
    QTest::newRow("3840 x 2160 at desktop scale 2") << QSize(3840, 2160) << 2 << QList<double>{1, 1.25, 1.5, 2, 2.5, 2.73, 2.73};
}

void TestVzhledLogika::meritko()
{
    // Each choice applies while the window fits the screen's free area, else the largest
    // factor that fits (never below the design); "the largest" fills the height.
    QFETCH(QSize, obrazovka);
    QFETCH(int, skalovani);
    QFETCH(QList<double>, meritka);
    NavrhOkna okno;
    okno.nabidka = 20;
    const QSize volno = obrazovka / skalovani;
    for (int i = 0; i < VolbyVelikosti.size(); ++i)
        QCOMPARE(Meritko(VolbyVelikosti.at(i), okno, volno), meritka.at(i));
    // The frame, which does not scale, counts too.
    okno.ramecek = QSize(10, 40);
    QVERIFY(Meritko(Nejvetsi, okno, volno) <= meritka.back());
    QVERIFY(Meritko(Nejvetsi, okno, volno) * (375 + 20) + 40 <= qMax(volno.height(), 395 + 40));
}

void TestVzhledLogika::ulozenaVelikost_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("volba"); // -1: no choice, 100 % applies
    QTest::newRow("100") << "100" << 100;
    QTest::newRow("250 with blanks") << " 250 " << 250;
    QTest::newRow("the largest") << "max" << 0;
    QTest::newRow("empty") << "" << -1;
    QTest::newRow("not offered") << "175" << -1;
    QTest::newRow("zero") << "0" << -1;
    QTest::newRow("words") << "velká" << -1;
    QTest::newRow("percent sign") << "150 %" << -1;
}

void TestVzhledLogika::ulozenaVelikost()
{
    // A stored size reads back as written; anything else is no choice.
    QFETCH(QString, text);
    QFETCH(int, volba);
    const std::optional<int> prectena = RozeberVelikost(text);
    QCOMPARE(prectena.value_or(-1), volba);
    if (prectena)
        QCOMPARE(RozeberVelikost(ZapisVelikost(*prectena)), prectena);
}

void TestVzhledLogika::nazevVzhledu_data()
{
    QTest::addColumn<QString>("nazev");
    QTest::addColumn<bool>("platny");
    QTest::newRow("Standard") << "Standard" << true;
    QTest::newRow("Czech name with space") << "Noční les" << true;
    QTest::newRow("dot") << "." << false;
    QTest::newRow("dot dot") << ".." << false;
    QTest::newRow("path up") << "../../etc" << false;
    QTest::newRow("absolute") << "/tmp" << false;
    QTest::newRow("backslash") << "..\\x" << false;
}

void TestVzhledLogika::nazevVzhledu()
{
    // An appearance name never leads outside Data/Appearances.
    QFETCH(QString, nazev);
    QFETCH(bool, platny);
    QCOMPARE(JeNazevVzhledu(nazev), platny);
}

QTEST_GUILESS_MAIN(TestVzhledLogika)
#include "tst_vzhledlogika.moc"

