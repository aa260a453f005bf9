#include "Barvy.h"
#include "Nastaveni.h"

#include <QTemporaryDir>
#include <QTest>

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
    const std::optional<quint32> vysledek = mdlHlavni::TextNaBarvu(radek);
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
    QCOMPARE(mdlHlavni::BarvaZObsahu(obsah, radek).has_value(), ok);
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
    const std::optional<QPoint> vysledek = Nastaveni::RozeberPozici(text);
    QCOMPARE(vysledek.has_value(), platna);
    if (platna)
        QCOMPARE(*vysledek, bod);
}

void TestVzhledLogika::poziceNapsanaRucne()
{
    // Pozice=100,200 typed without quotes reads as the program's own "100,200".
    QTemporaryDir slozka;
    const QString cesta = slozka.filePath("Kolovrat.conf");
    QFile soubor(cesta);
    QVERIFY(soubor.open(QIODevice::WriteOnly));
    soubor.write("[Nastaven\xc3\xad]\nPozice=100,200\nVzhled=Noc\n");
    soubor.close();
    QSettings nastaveni(cesta, QSettings::IniFormat);
    QCOMPARE(Nastaveni::CtiText(nastaveni, Nastaveni::KlicPozice), QStringLiteral("100,200"));
    QCOMPARE(Nastaveni::CtiVzhled(nastaveni), QStringLiteral("Noc"));

    QSettings prazdne(slozka.filePath("prazdne.conf"), QSettings::IniFormat);
    QCOMPARE(Nastaveni::CtiVzhled(prazdne), QStringLiteral("Standard"));
    QCOMPARE(Nastaveni::CtiText(prazdne, Nastaveni::KlicPozice), QString());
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
    QCOMPARE(Nastaveni::JeNazevVzhledu(nazev), platny);
}

QTEST_GUILESS_MAIN(TestVzhledLogika)
#include "tst_vzhledlogika.moc"
