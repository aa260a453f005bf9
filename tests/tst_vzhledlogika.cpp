/*
 * Tests the appearance helpers with table-driven Qt test cases: each _data slot lists rows of
 * input and expected result, and its twin fetches one row and compares. The cases cover parsing a
 * "red,green,blue" line into a packed colour, picking one line out of a colour file's bytes,
 * accepting appearance names, and reading the stored appearance from a settings file written into
 * a temporary folder.
 */
#include "appearance/Barvy.h"
#include "appearance/NazevVzhledu.h"
#include "platform/Nastaveni.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace appearance;

class TestVzhledLogika : public QObject
{
    Q_OBJECT

private slots:
    void textNaBarvu_data();
    void textNaBarvu();
    void radkySouboruBarev_data();
    void radkySouboruBarev();
    void nazevVzhledu_data();
    void nazevVzhledu();
    void ulozenyVzhled_data();
    void ulozenyVzhled();
};

void TestVzhledLogika::textNaBarvu_data()
{
    QTest::addColumn<QString>("radek");
    QTest::addColumn<qint64>("barva"); // -1: failure
    // 128 × 65536 = 8388608, so blue lands in the third byte.
    QTest::newRow("dark blue") << "0,0,128" << qint64(128) * 65536;
    QTest::newRow("red is the lowest byte") << "10,20,30" << qint64(10 + 20 * 256 + 30 * 65536);
    QTest::newRow("fourth field ignored") << "10,20,30,40" << qint64(10 + 20 * 256 + 30 * 65536);
    // Values from 256 up are clamped to 255 rather than rejected, unlike the 40000 row below,
    // which fails.
    QTest::newRow("300 counts as 255") << "300,0,0" << qint64(255);
    // -5 clamps to 0, and blue 1 gives 0 + 0 + 65536.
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
    // An empty optional becomes -1 so failures and colours share one qint64 column; a packed
    // colour is never negative, so -1 cannot clash with one.
    QCOMPARE(vysledek ? qint64(*vysledek) : -1, barva);
}

void TestVzhledLogika::radkySouboruBarev_data()
{
    QTest::addColumn<QByteArray>("obsah");
    QTest::addColumn<int>("radek");
    QTest::addColumn<bool>("ok");
    // Line indices start at 0, so 2 is the last line, which needs no trailing CR LF.
    QTest::newRow("third of three CR LF lines") << QByteArray("1,1,1\r\n2,2,2\r\n3,3,3") << 2 << true;
    // The trailing CR LF still leaves no line at index 4.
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

void TestVzhledLogika::ulozenyVzhled_data()
{
    QTest::addColumn<QByteArray>("obsah");
    QTest::addColumn<QString>("vzhled");
    QTest::newRow("no file") << QByteArray() << "Standard";
    QTest::newRow("stored") << QByteArray("[Nastaven%ED]\nVzhled=Tabule\n") << "Tabule";
    QTest::newRow("empty") << QByteArray("[Nastaven%ED]\nVzhled=\n") << "Standard";
    // The same key as in "stored", but under a different section, so it is not found.
    QTest::newRow("in another section") << QByteArray("[Jin\xc3\xa1]\nVzhled=Tabule\n") << "Standard";
}

void TestVzhledLogika::ulozenyVzhled()
{
    // The appearance stored in the settings, "Standard" where there is none.
    QFETCH(QByteArray, obsah);
    QFETCH(QString, vzhled);
    QTemporaryDir slozka;
    const QString cesta = slozka.filePath("Kolovrat.conf");
    // QByteArray() is null, so the "no file" row writes nothing and settings are read from a
    // missing path, while "empty" writes a file whose key has an empty value.
    if (!obsah.isNull()) {
        QFile soubor(cesta);
        QVERIFY(soubor.open(QIODevice::WriteOnly));
        soubor.write(obsah);
    }
    platform::SouborNastaveni nastaveni(cesta);
    nastaveni.Nacti();
    QCOMPARE(UlozenyVzhled(nastaveni), vzhled);
}

QTEST_GUILESS_MAIN(TestVzhledLogika)
#include "tst_vzhledlogika.moc"
