#include "Pomocnici.h"
#include "platform/Soubory.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>
#include <sys/stat.h>

using namespace platform;

namespace {

QByteArray Obsah(const QString &cesta)
{
    QFile soubor(cesta);
    return soubor.open(QIODevice::ReadOnly) ? soubor.readAll() : QByteArray();
}

} // namespace

class TestSoubory : public QObject
{
    Q_OBJECT

private slots:
    void cteni_data();
    void cteni();
    void zapisAtomicky();
    void zapisNechaSouboryHrace();
    void zapisZachovaOpravneni();
    void zapisPresOdkaz();
    void zapisDoSlozkyKteraNemuzeVzniknout();
    void prerusenyZapisNechaStaryList();
    void odstraneni();
    void zamekSlozky();
};

void TestSoubory::cteni_data()
{
    QTest::addColumn<QString>("nazev"); // what stands at the path, made by the test below
    QTest::addColumn<int>("druh");      // the fault, or -1 for the bytes
    QTest::addColumn<QString>("veta");
    QTest::newRow("an ordinary file within the bound") << "maly" << -1 << "";
    QTest::newRow("exactly the bound") << "presne" << -1 << "";
    QTest::newRow("nothing there") << "nic" << int(ChybaSouboru::Druh::Chybi) << "Soubor \"%1\" neexistuje.";
    QTest::newRow("a folder") << "slozka" << int(ChybaSouboru::Druh::NeniSoubor) << "\"%1\" není obyčejný soubor.";
    QTest::newRow("a pipe") << "roura" << int(ChybaSouboru::Druh::NeniSoubor) << "\"%1\" není obyčejný soubor.";
    QTest::newRow("a link to a device") << "zarizeni" << int(ChybaSouboru::Druh::NeniSoubor)
                                          << "\"%1\" není obyčejný soubor.";
    QTest::newRow("one byte over the bound") << "velky" << int(ChybaSouboru::Druh::PrilisVelky)
                                             << "Soubor \"%1\" je příliš velký.";
    QTest::newRow("a dangling link") << "odkaz" << int(ChybaSouboru::Druh::Chybi) << "Soubor \"%1\" neexistuje.";
}

void TestSoubory::cteni()
{
    // A data file is read whole only when it is an ordinary file within its bound; otherwise
    // the fault says why, and nothing waits on a pipe or reads a device without end.
    QFETCH(QString, nazev);
    QFETCH(int, druh);
    QFETCH(QString, veta);
    QTemporaryDir slozka;
    const QString cesta = slozka.filePath(nazev);
    const auto zapis = [](const QString &kam, const QByteArray &obsah) {
        QFile soubor(kam);
        return soubor.open(QIODevice::WriteOnly) && soubor.write(obsah) == obsah.size();
    };
    if (nazev == "maly")
        QVERIFY(zapis(cesta, "PES\r\n"));
    else if (nazev == "presne")
        QVERIFY(zapis(cesta, QByteArray(16, 'a')));
    else if (nazev == "velky")
        QVERIFY(zapis(cesta, QByteArray(17, 'a')));
    else if (nazev == "slozka")
        QVERIFY(QDir().mkdir(cesta));
    else if (nazev == "roura")
        QCOMPARE(::mkfifo(QFile::encodeName(cesta).constData(), 0600), 0);
    else if (nazev == "zarizeni")
        QVERIFY(QFile::link(QStringLiteral("/dev/zero"), cesta));
    else if (nazev == "odkaz")
        QVERIFY(QFile::link(slozka.filePath(QStringLiteral("nikde")), cesta));

    const std::variant<QByteArray, ChybaSouboru> vysledek = PrectiSoubor(cesta, 16);
    if (druh < 0) {
        QVERIFY(std::holds_alternative<QByteArray>(vysledek));
        QCOMPARE(std::get<QByteArray>(vysledek), Obsah(cesta));
        return;
    }
    const auto *chyba = std::get_if<ChybaSouboru>(&vysledek);
    QVERIFY(chyba);
    QCOMPARE(int(chyba->druh), druh);
    QCOMPARE(chyba->Veta(), veta.arg(QDir::toNativeSeparators(cesta)));
}

void TestSoubory::zapisAtomicky()
{
    // The folder is made when missing; a second write replaces the file whole.
    QTemporaryDir slozka;
    const QString cesta = slozka.filePath(QStringLiteral("a/b/Tajenky.txt"));
    QVERIFY(!ZapisAtomicky(cesta, "PES\r\n"));
    QCOMPARE(Obsah(cesta), QByteArray("PES\r\n"));
    QVERIFY(!ZapisAtomicky(cesta, "LES\r\n"));
    QCOMPARE(Obsah(cesta), QByteArray("LES\r\n"));
    QCOMPARE(QDir(slozka.filePath(QStringLiteral("a/b"))).entryList(QDir::Files | QDir::Hidden), QStringList{"Tajenky.txt"});
}

void TestSoubory::zapisNechaSouboryHrace()
{
    // The player's own copies beside a file the game saves are never taken for the game's
    // leftovers, whatever their names look like.
    QTemporaryDir slozka;
    const QStringList hracovy{"Tajenky.txt.zaloha", "Tajenky.txt.backup", "Tajenky.txt.puvodn", "Tajenky.txt.Ab12Cd",
                              ".Tajenky.txt.Ab12Cd", "Tajenky.txt.kolovrat-Ab12Cd"};
    for (const QString &nazev : hracovy) {
        QFile soubor(slozka.filePath(nazev));
        QVERIFY(soubor.open(QIODevice::WriteOnly));
        soubor.write(nazev.toUtf8());
    }
    QVERIFY(!ZapisAtomicky(slozka.filePath("Tajenky.txt"), "PES\r\n"));
    for (const QString &nazev : hracovy)
        QCOMPARE(Obsah(slozka.filePath(nazev)), nazev.toUtf8());
    QCOMPARE(QDir(slozka.path()).entryList(QDir::Files | QDir::Hidden).size(), hracovy.size() + 1);
}

void TestSoubory::zapisZachovaOpravneni()
{
    // A replaced file keeps its permissions, and a new one gets those of any new file, so
    // that a table in a folder several players share stays theirs to read and write.
    QTemporaryDir slozka;
    const QString cesta = slozka.filePath("HighScore.dat");
    const mode_t maska = ::umask(022);
    QVERIFY(!ZapisAtomicky(cesta, "nova"));
    // Compared as the user, group and others see them (the owner bits say the same as the user's).
    constexpr int BezVlastnika = 0x0fff;
    QCOMPARE(QFileInfo(cesta).permissions() & BezVlastnika,
             QFileDevice::Permissions(QFileDevice::ReadUser | QFileDevice::WriteUser | QFileDevice::ReadGroup
                                      | QFileDevice::ReadOther));
    const auto sdilena = QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadUser | QFileDevice::WriteUser
                         | QFileDevice::ReadGroup | QFileDevice::WriteGroup | QFileDevice::ReadOther
                         | QFileDevice::WriteOther;
    QVERIFY(QFile::setPermissions(cesta, sdilena));
    QVERIFY(!ZapisAtomicky(cesta, "dalsi"));
    ::umask(maska);
    QCOMPARE(QFileInfo(cesta).permissions() & BezVlastnika, sdilena & BezVlastnika);
    QCOMPARE(Obsah(cesta), QByteArray("dalsi"));
}

void TestSoubory::zapisPresOdkaz()
{
    // A link stays a link: the file it names is the one replaced.
    QTemporaryDir slozka;
    QVERIFY(QDir().mkdir(slozka.filePath("jinde")));
    const QString cil = slozka.filePath("jinde/Tajenky.txt");
    QVERIFY(!ZapisAtomicky(cil, "PES\r\n"));
    const QString odkaz = slozka.filePath("Tajenky.txt");
    QVERIFY(QFile::link(cil, odkaz));
    QVERIFY(!ZapisAtomicky(odkaz, "LES\r\n"));
    QVERIFY(QFileInfo(odkaz).isSymLink());
    QCOMPARE(Obsah(cil), QByteArray("LES\r\n"));
}

void TestSoubory::zapisDoSlozkyKteraNemuzeVzniknout()
{
    // A folder whose place is taken by a file cannot be made, whoever runs the game.
    QTemporaryDir slozka;
    QFile prekazka(slozka.filePath(QStringLiteral("soubor")));
    QVERIFY(prekazka.open(QIODevice::WriteOnly));
    prekazka.close();
    const QString cesta = slozka.filePath(QStringLiteral("soubor/Kolovrat/Tajenky.txt"));
    QCOMPARE(ZapisAtomicky(cesta, "PES\r\n").value_or(ChybaSouboru{}).Veta(),
             QStringLiteral("Složku \"") + QDir::toNativeSeparators(slozka.filePath(QStringLiteral("soubor/Kolovrat")))
                 + QStringLiteral("\" nelze vytvořit."));
    QVERIFY(!QFileInfo::exists(cesta));
}

void TestSoubory::prerusenyZapisNechaStaryList()
{
    // A write cut short (here by the file-size limit, as on a full disk) leaves the old list
    // whole and no temporary file.
    QTemporaryDir slozka;
    const QString cesta = slozka.filePath(QStringLiteral("Tajenky.txt"));
    QVERIFY(!ZapisAtomicky(cesta, "PES\r\n"));

    PlnyDisk disk(64);
    const std::optional<ChybaSouboru> proc = ZapisAtomicky(cesta, QByteArray(1000, 'A'));
    disk.Uvolni();

    QVERIFY(proc);
    QCOMPARE(proc->Veta(), QStringLiteral("Soubor \"") + QDir::toNativeSeparators(cesta) + QStringLiteral("\" nelze zapsat."));
    QCOMPARE(Obsah(cesta), QByteArray("PES\r\n"));
    QCOMPARE(QDir(slozka.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"Tajenky.txt"});
}

void TestSoubory::odstraneni()
{
    QTemporaryDir slozka;
    const QString cesta = slozka.filePath(QStringLiteral("Tajenky.txt"));
    QVERIFY2(!OdstranSoubor(cesta), "a missing file is already gone");
    QVERIFY(!ZapisAtomicky(cesta, "PES\r\n"));
    QVERIFY(!OdstranSoubor(cesta));
    QVERIFY(!QFileInfo::exists(cesta));
}

void TestSoubory::zamekSlozky()
{
    // One copy at a time holds a folder; the other waits its turn, and does not wait for ever.
    QTemporaryDir slozka;
    const QString main = slozka.filePath("Main");
    auto prvni = std::make_unique<ZamekSlozky>(main);
    QVERIFY(prvni->JeZamceno());
    QVERIFY(QFileInfo(main).isDir());
    {
        const ZamekSlozky druhy(main, 50);
        QVERIFY2(!druhy.JeZamceno(), "a second lock waits a moment and gives up");
    }
    prvni.reset();
    const ZamekSlozky treti(main, 0);
    QVERIFY(treti.JeZamceno());
}

QTEST_GUILESS_MAIN(TestSoubory)
#include "tst_soubory.moc"
