#include "platform/Nastaveni.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <sys/stat.h>

using namespace platform;

namespace {
// Two keys the game keeps.
const QString KlicVzhled = QStringLiteral("Vzhled");
const QString KlicPozice = QStringLiteral("Pozice");
} // namespace

class TestNastaveni : public QObject
{
    Q_OBJECT

private slots:
    void poziceNapsanaRucne();
    void hodnotyNapsaneRucne_data();
    void hodnotyNapsaneRucne();
    void zapisJakoQSettings();
    void souborNeniObycejny();
    void cteniJakoQSettings_data();
    void cteniJakoQSettings();
    void zdvojenyKlicPoZapisu();
    void systemoveNastaveni();
};

void TestNastaveni::poziceNapsanaRucne()
{
    // Pozice=100,200 typed without quotes reads as the program's own "100,200"; a section
    // typed in UTF-8 reads like the one QSettings writes.
    const QByteArray obsah = "[Nastaven\xc3\xad]\nPozice=100,200\nVzhled=Noc\n";
    QCOMPARE(CtiHodnotu(obsah, Skupina, KlicPozice).value_or(QString()), QStringLiteral("100,200"));
    QCOMPARE(CtiHodnotu(obsah, Skupina, KlicVzhled).value_or(QString()), QStringLiteral("Noc"));
    QVERIFY(!CtiHodnotu(QByteArray(), Skupina, KlicPozice));
}

void TestNastaveni::hodnotyNapsaneRucne_data()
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

void TestNastaveni::hodnotyNapsaneRucne()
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

void TestNastaveni::zapisJakoQSettings()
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
    QCOMPARE(nastaveni.Text(KlicVzhled), QStringLiteral("Tabule"));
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

void TestNastaveni::souborNeniObycejny()
{
    // Settings that are not an ordinary file (a pipe that nobody writes to) read as absent
    // at once, and the next save puts an ordinary file in its place.
    QTemporaryDir slozka;
    const QString cesta = slozka.filePath("Kolovrat.conf");
    QVERIFY(::mkfifo(QFile::encodeName(cesta).constData(), 0600) == 0);
    SouborNastaveni nastaveni(cesta);
    nastaveni.Nacti();
    QCOMPARE(nastaveni.Text(KlicVzhled), QString());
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
    QCOMPARE(znovu.Text(KlicVzhled), QStringLiteral("Tabule"));
}

void TestNastaveni::cteniJakoQSettings_data()
{
    QTest::addColumn<QByteArray>("obsah");
    QTest::addColumn<QString>("vzhled");
    QTest::newRow("LF") << QByteArray("[Nastaven\xc3\xad]\nVzhled=Noc\n") << "Noc";
    QTest::newRow("CR LF") << QByteArray("[Nastaven\xc3\xad]\r\nVzhled=Noc\r\n") << "Noc";
    QTest::newRow("CR alone") << QByteArray("[Nastaven\xc3\xad]\rPozice=1,2\rVzhled=Noc\r") << "Noc";
    QTest::newRow("a key twice: the last") << QByteArray("[Nastaven\xc3\xad]\nVzhled=Noc\nVzhled=Zima\n") << "Zima";
    QTest::newRow("the section twice: the last") << QByteArray("[Nastaven\xc3\xad]\nVzhled=Noc\n[Jine]\nX=1\n[Nastaven\xc3\xad]\nVzhled=Zima\n") << "Zima";
    QTest::newRow("a section after the game's never gives its values")
        << QByteArray("[Nastaven\xc3\xad]\nVzhled=Noc\n[Jin\xc3\xa1]\nVzhled=Zima\n") << "Noc";
    QTest::newRow("only another section") << QByteArray("[Jin\xc3\xa1]\nVzhled=Zima\n") << "";
}

void TestNastaveni::cteniJakoQSettings()
{
    // The file reads as QSettings reads it: any line ends, the last of a key given twice, and
    // only the game's own section.
    QFETCH(QByteArray, obsah);
    QFETCH(QString, vzhled);
    QCOMPARE(CtiHodnotu(obsah, Skupina, KlicVzhled).value_or(QString()), vzhled);
    QTemporaryDir slozka;
    const QString cesta = slozka.filePath("Kolovrat.conf");
    QFile soubor(cesta);
    QVERIFY(soubor.open(QIODevice::WriteOnly));
    soubor.write(obsah);
    soubor.close();
    QSettings qt(cesta, QSettings::IniFormat);
    QCOMPARE(qt.value("Nastavení/Vzhled").toString(), vzhled);
}

void TestNastaveni::zdvojenyKlicPoZapisu()
{
    // A value saved over a key given twice by hand is the one read back.
    const QByteArray obsah = "[Nastaven\xc3\xad]\nVzhled=Noc\nPozice=1,2\nVzhled=Zima\n";
    const QByteArray novy = ZapisHodnoty(obsah, Skupina, {{KlicVzhled, QStringLiteral("Tabule")}});
    QCOMPARE(CtiHodnotu(novy, Skupina, KlicVzhled).value_or(QString()), QStringLiteral("Tabule"));
    QCOMPARE(CtiHodnotu(novy, Skupina, KlicPozice).value_or(QString()), QStringLiteral("1,2"));
}

void TestNastaveni::systemoveNastaveni()
{
    // A system may give every user settings: a key the player's file lacks comes from the
    // first system file that has it, the player's own value wins, and only the player's
    // file is written.
    QTemporaryDir slozka;
    const QString hracuv = slozka.filePath("home/Kolovrat/Kolovrat.conf");
    const QString systemovy = slozka.filePath("xdg/Kolovrat/Kolovrat.conf");
    QVERIFY(QDir().mkpath(QFileInfo(systemovy).absolutePath()));
    QFile soubor(systemovy);
    QVERIFY(soubor.open(QIODevice::WriteOnly));
    soubor.write("[Nastaven\xc3\xad]\nVzhled=Noc\nVelikost=200\n");
    soubor.close();

    SouborNastaveni nastaveni(hracuv, {systemovy});
    nastaveni.Nacti();
    QCOMPARE(nastaveni.Text(KlicVzhled), QStringLiteral("Noc"));
    nastaveni.Nastav(KlicVzhled, QStringLiteral("Zima"));
    QVERIFY(nastaveni.Uloz());
    SouborNastaveni znovu(hracuv, {systemovy});
    znovu.Nacti();
    QCOMPARE(znovu.Text(KlicVzhled), QStringLiteral("Zima"));
    QCOMPARE(znovu.Text(QStringLiteral("Velikost")), QStringLiteral("200"));
    QVERIFY(soubor.open(QIODevice::ReadOnly));
    QCOMPARE(soubor.readAll(), QByteArray("[Nastaven\xc3\xad]\nVzhled=Noc\nVelikost=200\n"));

    // The places: XDG_CONFIG_DIRS, as QSettings looks.
    const QByteArray puvodni = qgetenv("XDG_CONFIG_DIRS");
    qputenv("XDG_CONFIG_DIRS", QFile::encodeName(slozka.filePath("xdg")));
    const QStringList cesty = SouborNastaveni::ZalozniCesty();
    puvodni.isNull() ? qunsetenv("XDG_CONFIG_DIRS") : qputenv("XDG_CONFIG_DIRS", puvodni);
    QVERIFY2(cesty.contains(systemovy), qPrintable(cesty.join(' ')));
}

QTEST_GUILESS_MAIN(TestNastaveni)
#include "tst_nastaveni.moc"
