#include "Pomocnici.h"
#include "Fixture.h"
#include "app/frmHlavni.h"
#include "appearance/AktivniVzhled.h"
#include "appearance/Vzhled.h"
#include "platform/Slozky.h"
#include "platform/Soubory.h"
#include "scores/TabulkaSkore.h"
#include "scores/frmSkore.h"

#include <QApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QScopeGuard>
#include <QTest>
#include <QTimer>
#include <unistd.h>

using namespace app;
using namespace appearance;
using namespace platform;
using namespace scores;

namespace {

QByteArray Obsah(const QString &cesta)
{
    QFile soubor(cesta);
    return soubor.open(QIODevice::ReadOnly) ? soubor.readAll() : QByteArray();
}

// Takes the write permission of a folder tree away, and gives it back when it goes.
class JenKeCteni
{
public:
    explicit JenKeCteni(const QString &slozka)
        : m_slozka(slozka)
    {
        Nastav(false);
    }
    ~JenKeCteni() { Nastav(true); }

private:
    void Nastav(bool zapis)
    {
        const QFileDevice::Permissions cteni = QFileDevice::ReadOwner | QFileDevice::ReadGroup | QFileDevice::ReadOther;
        const QFileDevice::Permissions slozky = cteni | QFileDevice::ExeOwner | QFileDevice::ExeGroup | QFileDevice::ExeOther;
        QDirIterator vse(m_slozka, QDir::AllEntries | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
        QStringList cesty{m_slozka};
        while (vse.hasNext())
            cesty << vse.next();
        for (const QString &cesta : cesty) {
            const bool jeSlozka = QFileInfo(cesta).isDir();
            QFile::setPermissions(cesta, (jeSlozka ? slozky : cteni) | (zapis ? QFileDevice::WriteOwner : QFileDevice::Permissions()));
        }
    }
    QString m_slozka;
};

// A game installed read-only, with the player's own folder beside it.
struct Instalace
{
    Fixture fixture;
    QTemporaryDir hracova;

    explicit Instalace(const QStringList &tajenky = {QStringLiteral("SLOVO")})
        : fixture(tajenky)
    {
        NastavData(fixture.Data(), hracova.path());
    }
    QString Hracuv(const QString &podcesta) const { return QDir(hracova.path()).filePath(podcesta); }
};

// Runs `akce` on the high-score dialog once it is open and modal.
void SDialogem(std::function<void(frmSkore::Okno *)> akce)
{
    SModalnimDialogem([akce](QWidget *okno) {
        if (auto *dialog = qobject_cast<frmSkore::Okno *>(okno))
            akce(dialog);
    });
}

} // namespace

class TestHracovaData : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();
    void slozky();
    void vlastniSlozkaHry();
    void tabulkaVeSlozceHrace();
    void vlastniTajenky();
    void vlastniVzhledy();
    void zapisNikam();
    void jenKeCteniSlozkaMain();
    void pozustatkyZapisu();
    void prerusenyZapis_data();
    void prerusenyZapis();
};

void TestHracovaData::initTestCase()
{
    if (::geteuid() == 0)
        QSKIP("folder permissions mean nothing to root: run through jako_nobody.sh");
}

void TestHracovaData::cleanup()
{
    QTRY_VERIFY(!QApplication::activeModalWidget());
}

void TestHracovaData::slozky()
{
    // A writable portable copy keeps everything in Data; an installed copy, or a portable
    // one whose Data/Main cannot take a new file, keeps the player's files apart.
    QTemporaryDir koren;
    const QDir dir(koren.path());
    const QString vlastni = koren.filePath("vlastni");
    dir.mkpath("prenosna/Data/Main");
    dir.mkpath("instalace/games");
    dir.mkpath("instalace/share/games/kolovrat/Main");

    const QString navod = "../share/doc/kolovrat/Readme.utf8.txt";
    const Slozky prenosna = UrciSlozky(koren.filePath("prenosna"), "../share/games/kolovrat", vlastni, navod);
    QCOMPARE(prenosna.dodana, koren.filePath("prenosna/Data"));
    QCOMPARE(prenosna.hracova, koren.filePath("prenosna/Data"));
    QVERIFY2(prenosna.navod.isEmpty(), "a portable copy's guide is beside the program");

    const Slozky instalovana = UrciSlozky(koren.filePath("instalace/games"), "../share/games/kolovrat", vlastni, navod);
    QCOMPARE(instalovana.dodana, koren.filePath("instalace/share/games/kolovrat"));
    QCOMPARE(instalovana.hracova, vlastni);
    QCOMPARE(instalovana.navod, koren.filePath("instalace/share/doc/kolovrat/Readme.utf8.txt"));

    JenKeCteni main(koren.filePath("prenosna/Data/Main"));
    const Slozky bezMain = UrciSlozky(koren.filePath("prenosna"), "../share/games/kolovrat", vlastni);
    QCOMPARE(bezMain.dodana, koren.filePath("prenosna/Data"));
    QCOMPARE(bezMain.hracova, vlastni);
}

void TestHracovaData::vlastniSlozkaHry()
{
    // The player's own folder is the game's: ~/.local/share/Kolovrat, whatever the program
    // is called (here a test, not "kolovrat").
    QTemporaryDir domov;
    const QByteArray puvodni = qgetenv("XDG_DATA_HOME");
    qputenv("XDG_DATA_HOME", QFile::encodeName(domov.path()));
    NastavData({});
    const QString hracova = HracovaData();
    puvodni.isNull() ? qunsetenv("XDG_DATA_HOME") : qputenv("XDG_DATA_HOME", puvodni);
    NastavData({});
    QCOMPARE(hracova, domov.filePath("Kolovrat"));
    QVERIFY(MaVlastniSlozku());
}

void TestHracovaData::tabulkaVeSlozceHrace()
{
    // A score entered in an installed game is written to the player's folder, starting
    // from the shipped table, and is read from there at the next offer.
    Instalace instalace;
    JenKeCteni dodana(instalace.fixture.Data());
    const QByteArray dodanaTabulka = Obsah(instalace.fixture.Cesta("Main/HighScore.dat"));
    AktivniVzhled vzhled;
    QVERIFY(!vzhled.Nacti(QStringLiteral("Standard")));
    frmSkore skore(vzhled);
    SDialogem([](frmSkore::Okno *okno) {
        okno->txtJmeno->setText(QStringLiteral("Čeňěk"));
        okno->close();
    });
    QVERIFY(!skore.Zobraz(true, 190));
    QVERIFY(instalace.fixture.Zpravy.isEmpty());
    QCOMPARE(Obsah(instalace.fixture.Cesta("Main/HighScore.dat")), dodanaTabulka);
    QCOMPARE(CestaCteniTabulky(), instalace.Hracuv("Main/HighScore.dat"));

    frmSkore znovu(vzhled);
    QString jmena;
    SDialogem([&](frmSkore::Okno *okno) { jmena = okno->lblJmeno->text(); });
    QVERIFY(!znovu.Zobraz(false, 0));
    QVERIFY2(jmena.startsWith(QStringLiteral("Čeňěk\n")), qPrintable(jmena));
    // The shipped entries moved down by one, the tenth dropped out.
    QVERIFY(jmena.contains(QStringLiteral("Hráč 1\n")));
    QVERIFY(!jmena.contains(QStringLiteral("Hráč 10\n")));
}

void TestHracovaData::vlastniTajenky()
{
    // The player's own word list replaces the shipped one; the shipped list stays unread.
    Instalace instalace({"SLOVO"});
    instalace.fixture.ZapisSoubor("Tajenky.txt", "tohle nen\xed seznam\r\n1 2 3\r\n");
    QDir().mkpath(instalace.hracova.path());
    QFile vlastni(instalace.Hracuv("Tajenky.txt"));
    QVERIFY(vlastni.open(QIODevice::WriteOnly));
    vlastni.write("! moje slova\r\nKOCOUR\r\n");
    vlastni.close();
    auto okno = instalace.fixture.Okno();
    okno->Zobraz();
    QCOMPARE(okno->Hra().Tajenka(), QStringLiteral("KOCOUR"));
    QVERIFY(instalace.fixture.Zpravy.isEmpty());
    okno->hide();
}

void TestHracovaData::vlastniVzhledy()
{
    // The player's appearances are offered beside the shipped ones; the player's folder of a
    // shipped name wins.
    Instalace instalace;
    instalace.fixture.VytvorVzhled("Modrý");
    // The player's copy is made in the fixture's folder first, then moved over.
    instalace.fixture.VytvorVzhled("Vlastní");
    QDir().mkpath(instalace.Hracuv("Appearances"));
    QVERIFY(QDir().rename(instalace.fixture.Cesta("Appearances/Vlastní"), instalace.Hracuv("Appearances/Vlastní")));
    instalace.fixture.VytvorVzhled("Zelený");
    QVERIFY(QDir().rename(instalace.fixture.Cesta("Appearances/Zelený"), instalace.Hracuv("Appearances/Standard")));
    JenKeCteni dodana(instalace.fixture.Data());

    QCOMPARE(*SeznamVzhledu(), (QStringList{"Modrý", "Standard", "Vlastní"}));
    QCOMPARE(SlozkaVzhledu("Standard"), instalace.Hracuv("Appearances/Standard"));
    QCOMPARE(SlozkaVzhledu("Modrý"), instalace.fixture.Cesta("Appearances/Modrý"));
    AktivniVzhled vzhled;
    QVERIFY(!vzhled.Nacti(QStringLiteral("Vlastní")));
    QVERIFY(!vzhled.Nacti(QStringLiteral("Standard")));
    QCOMPARE(vzhled.Cast(0).toImage().pixel(3, 3), Fixture::BarvaStadia("Zelený", 0).rgb());
}

void TestHracovaData::zapisNikam()
{
    // When the table cannot be written anywhere the player is told why, the game goes on,
    // and nothing else is lost: the shipped table and the player's folder stay as they were.
    Instalace instalace;
    const QByteArray dodanaTabulka = Obsah(instalace.fixture.Cesta("Main/HighScore.dat"));
    JenKeCteni dodana(instalace.fixture.Data());
    JenKeCteni hracova(instalace.hracova.path());
    auto okno = instalace.fixture.Okno();
    okno->Zobraz();
    okno->PrictiBody(500);
    SDialogem([](frmSkore::Okno *dialog) {
        dialog->txtJmeno->setText(QStringLiteral("Bez místa"));
        dialog->close();
    });
    okno->mnuNova->trigger();
    QCOMPARE(instalace.fixture.Tituly(), QStringList{"Nejlepší skóre"});
    const Zprava &zprava = instalace.fixture.Zpravy.front();
    QCOMPARE(zprava.ikona, Ikona::Varovani);
    QVERIFY2(zprava.text.startsWith(QStringLiteral("Výsledek se nepodařilo uložit do tabulky nejlepších výsledků.\r\r")),
             qPrintable(zprava.text));
    QVERIFY2(zprava.text.contains(instalace.hracova.path()), "the message names the folder");
    QVERIFY(okno->isVisible());
    QCOMPARE(okno->Hra().Skore(), qint16(0));
    QCOMPARE(Obsah(instalace.fixture.Cesta("Main/HighScore.dat")), dodanaTabulka);
    QVERIFY(QDir(instalace.hracova.path()).isEmpty());
    okno->hide();
}

void TestHracovaData::jenKeCteniSlozkaMain()
{
    // Data/Main that takes no new file, with HighScore.dat itself writable: the table is
    // never rewritten in place (a kill would tear it); it goes to the player's folder.
    Fixture fixture;
    QTemporaryDir vlastni;
    QTemporaryDir program;
    const QString data = QDir(program.path()).filePath("Data");
    QVERIFY(QDir().rename(fixture.Data(), data));
    QFile::setPermissions(QDir(data).filePath("Main/HighScore.dat"), QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    QFile::setPermissions(QDir(data).filePath("Main"), QFileDevice::ReadOwner | QFileDevice::ExeOwner);
    const auto vrat = qScopeGuard([&] { QFile::setPermissions(QDir(data).filePath("Main"), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner); });
    const Slozky slozky = UrciSlozky(program.path(), "../share/games/kolovrat", vlastni.path());
    NastavData(slozky.dodana, slozky.hracova);
    const QByteArray puvodni = Obsah(QDir(data).filePath("Main/HighScore.dat"));

    AktivniVzhled vzhled;
    QVERIFY(!vzhled.Nacti(QStringLiteral("Standard")));
    frmSkore skore(vzhled);
    SDialogem([](frmSkore::Okno *okno) { okno->close(); });
    QVERIFY(!skore.Zobraz(true, 150));
    QVERIFY(fixture.Zpravy.isEmpty());
    QCOMPARE(Obsah(QDir(data).filePath("Main/HighScore.dat")), puvodni);
    QVERIFY(QFile::exists(QDir(vlastni.path()).filePath("Main/HighScore.dat")));
}

void TestHracovaData::pozustatkyZapisu()
{
    // A temporary left by a write killed before its rename is cleaned up by the next write;
    // the player's own files beside the table stay, whatever they are called.
    QTemporaryDir slozka;
    const QString tabulka = slozka.filePath("Main/HighScore.dat");
    QDir().mkpath(slozka.filePath("Main"));
    for (const char *nazev : {"Main/.HighScore.dat.kolovrat-Ab12Cd", "Main/HighScore.dat.Ab12Cd", "Main/HighScore.dat.zaloha",
                              "Main/HighScore.dat.bak", "Main/.Jiny.dat.kolovrat-Ab12Cd"}) {
        QFile soubor(slozka.filePath(nazev));
        QVERIFY(soubor.open(QIODevice::WriteOnly));
    }
    QVERIFY(!platform::ZapisAtomicky(tabulka, "tabulka"));
    QCOMPARE(Obsah(tabulka), QByteArray("tabulka"));
    QCOMPARE(QDir(slozka.filePath("Main")).entryList(QDir::Files | QDir::Hidden),
             (QStringList{".Jiny.dat.kolovrat-Ab12Cd", "HighScore.dat", "HighScore.dat.Ab12Cd", "HighScore.dat.bak",
                          "HighScore.dat.zaloha"}));
}

void TestHracovaData::prerusenyZapis_data()
{
    QTest::addColumn<int>("bajtu"); // how many bytes of the new table reach the disk
    QTest::newRow("none") << 0;
    QTest::newRow("one") << 1;
    QTest::newRow("half") << 150;
    QTest::newRow("all but the last") << 299;
}

void TestHracovaData::prerusenyZapis()
{
    // A write cut off at any byte leaves the old table whole and no temporary behind.
    QFETCH(int, bajtu);
    QTemporaryDir slozka;
    const QString tabulka = slozka.filePath("HighScore.dat");
    QVERIFY(!platform::ZapisAtomicky(tabulka, QByteArray(120, 'o')));

    PlnyDisk disk{rlim_t(bajtu)};
    const std::optional<platform::ChybaSouboru> proc = platform::ZapisAtomicky(tabulka, QByteArray(300, 'n'));
    disk.Uvolni();

    QVERIFY(proc.has_value());
    QCOMPARE(Obsah(tabulka), QByteArray(120, 'o'));
    QCOMPARE(QDir(slozka.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"HighScore.dat"});
}

QTEST_MAIN(TestHracovaData)
#include "tst_hracovadata.moc"
