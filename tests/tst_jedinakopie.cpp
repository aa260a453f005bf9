#include "platform/JedinaKopie.h"

#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>
#include <unistd.h>

using platform::JedinaKopie;
using Vysledek = JedinaKopie::Vysledek;

class TestJedinaKopie : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void jenJednaKopie();
    void opustenyZamekNebrani_data();
    void opustenyZamekNebrani();
    void nepouzitelneMisto_data();
    void nepouzitelneMisto();
    void zavodOZamek();
    void slozkaZamku_data();
    void slozkaZamku();

private:
    std::unique_ptr<QTemporaryDir> m_slozka;
};

void TestJedinaKopie::init()
{
    // Every case has a lock folder of its own.
    m_slozka = std::make_unique<QTemporaryDir>();
    QVERIFY(m_slozka->isValid());
    JedinaKopie::NastavSlozku(m_slozka->path());
}

void TestJedinaKopie::cleanup()
{
    JedinaKopie::NastavSlozku({});
    JedinaKopie::NastavMeziKrok({});
    m_slozka.reset();
}

void TestJedinaKopie::jenJednaKopie()
{
    // While one copy holds the lock a second is refused; once it is gone the next may start.
    auto prvni = std::make_unique<JedinaKopie>();
    QCOMPARE(prvni->Zamkni(), Vysledek::Zamceno);
    QCOMPARE(prvni->Zamkni(), Vysledek::Zamceno); // asking again changes nothing
    JedinaKopie druha;
    QCOMPARE(druha.Zamkni(), Vysledek::JinaKopie);
    prvni.reset();
    QCOMPARE(druha.Zamkni(), Vysledek::Zamceno);
}

void TestJedinaKopie::opustenyZamekNebrani_data()
{
    QTest::addColumn<QByteArray>("obsah");
    QTest::newRow("empty: killed before it wrote anything") << QByteArray();
    QTest::newRow("the number of a process that is gone") << QByteArray("999999\nKolovrat\nstroj\n");
    QTest::newRow("the number of a process that runs, not a game") << QByteArray::number(::getppid()) + "\nbash\nstroj\n";
}

void TestJedinaKopie::opustenyZamekNebrani()
{
    // What a lock file says does not matter, only whether a running copy holds it.
    QFETCH(QByteArray, obsah);
    QFile zamek(JedinaKopie::CestaZamku());
    QVERIFY(zamek.open(QIODevice::WriteOnly));
    zamek.write(obsah);
    zamek.close();
    JedinaKopie kopie;
    QCOMPARE(kopie.Zamkni(), Vysledek::Zamceno);
}

void TestJedinaKopie::nepouzitelneMisto_data()
{
    QTest::addColumn<QString>("pripad");
    QTest::newRow("a pipe") << "roura";
    QTest::newRow("a link to a device") << "zarizeni";
    QTest::newRow("a link to an ordinary file") << "odkaz";
    QTest::newRow("a folder") << "slozka";
    QTest::newRow("a file where the folder should be") << "prekazka";
    QTest::newRow("a file of another user") << "cizi";
}

void TestJedinaKopie::nepouzitelneMisto()
{
    // A lock place that is not an ordinary file of this player is unusable, at once: nothing
    // waits on a pipe, reads a device or calls a folder another copy.
    QFETCH(QString, pripad);
    const QByteArray cesta = QFile::encodeName(JedinaKopie::CestaZamku());
    if (pripad == "roura") {
        QCOMPARE(::mkfifo(cesta.constData(), 0600), 0);
    } else if (pripad == "zarizeni") {
        QCOMPARE(::symlink("/dev/zero", cesta.constData()), 0);
    } else if (pripad == "odkaz") {
        QFile jiny(m_slozka->filePath("jiny"));
        QVERIFY(jiny.open(QIODevice::WriteOnly));
        QCOMPARE(::symlink(QFile::encodeName(jiny.fileName()).constData(), cesta.constData()), 0);
    } else if (pripad == "slozka") {
        QVERIFY(QDir().mkdir(JedinaKopie::CestaZamku()));
    } else if (pripad == "prekazka") {
        QFile soubor(m_slozka->filePath("soubor"));
        QVERIFY(soubor.open(QIODevice::WriteOnly));
        JedinaKopie::NastavSlozku(m_slozka->filePath("soubor/zamky"));
    } else {
        if (::geteuid() != 0)
            QSKIP("only root can give a file to another user");
        QFile zamek(JedinaKopie::CestaZamku());
        QVERIFY(zamek.open(QIODevice::WriteOnly));
        zamek.close();
        QCOMPARE(::chown(cesta.constData(), 65534, 65534), 0);
    }
    JedinaKopie kopie;
    QCOMPARE(kopie.Zamkni(), Vysledek::NelzeZamknout);
}

void TestJedinaKopie::zavodOZamek()
{
    // A copy that has opened the lock file but not yet locked it, held there, while a second
    // copy starts: exactly one of them runs, never both.
    JedinaKopie prvni;
    JedinaKopie druha;
    std::optional<Vysledek> druhaDosla;
    bool vDruhe = false;
    JedinaKopie::NastavMeziKrok([&] {
        // Only the first copy is held here; the second goes straight through.
        if (vDruhe)
            return;
        vDruhe = true;
        druhaDosla = druha.Zamkni();
    });
    const Vysledek prvniDosla = prvni.Zamkni();
    QVERIFY(druhaDosla.has_value());
    QCOMPARE(*druhaDosla, Vysledek::Zamceno);
    QCOMPARE(prvniDosla, Vysledek::JinaKopie);
    JedinaKopie treti;
    QCOMPARE(treti.Zamkni(), Vysledek::JinaKopie);
}

void TestJedinaKopie::slozkaZamku_data()
{
    QTest::addColumn<QString>("beh"); // XDG_RUNTIME_DIR: "" unset, "dobra" a usable folder, "spatna" none
    QTest::addColumn<bool>("vCache");
    QTest::newRow("a runtime folder") << "dobra" << false;
    QTest::newRow("no runtime folder") << "" << true;
    QTest::newRow("a runtime folder that cannot exist") << "spatna" << true;
}

void TestJedinaKopie::slozkaZamku()
{
    // Without a usable runtime folder the lock lies in the player's cache folder, never in
    // the temporary folder that every user shares.
    QFETCH(QString, beh);
    QFETCH(bool, vCache);
    JedinaKopie::NastavSlozku({});
    const QByteArray puvodniBeh = qgetenv("XDG_RUNTIME_DIR");
    const QByteArray puvodniCache = qgetenv("XDG_CACHE_HOME");
    QTemporaryDir misto;
    qputenv("XDG_CACHE_HOME", QFile::encodeName(misto.filePath("cache")));
    if (beh == "dobra") {
        QVERIFY(QDir().mkdir(misto.filePath("beh")));
        QVERIFY(QFile::setPermissions(misto.filePath("beh"), QFileDevice::ReadOwner | QFileDevice::WriteOwner
                                                                 | QFileDevice::ExeOwner));
        qputenv("XDG_RUNTIME_DIR", QFile::encodeName(misto.filePath("beh")));
    } else if (beh == "spatna") {
        QFile soubor(misto.filePath("soubor"));
        QVERIFY(soubor.open(QIODevice::WriteOnly));
        qputenv("XDG_RUNTIME_DIR", QFile::encodeName(misto.filePath("soubor/beh")));
    } else {
        qunsetenv("XDG_RUNTIME_DIR");
    }
    const QString cesta = JedinaKopie::CestaZamku();
    puvodniBeh.isNull() ? qunsetenv("XDG_RUNTIME_DIR") : qputenv("XDG_RUNTIME_DIR", puvodniBeh);
    puvodniCache.isNull() ? qunsetenv("XDG_CACHE_HOME") : qputenv("XDG_CACHE_HOME", puvodniCache);

    QVERIFY2(!QDir::cleanPath(cesta).startsWith(QDir::tempPath() + "/runtime-"), qPrintable(cesta));
    if (vCache)
        QVERIFY2(cesta.startsWith(misto.filePath("cache") + '/') && cesta.endsWith("/kolovrat.lock"), qPrintable(cesta));
    else
        QCOMPARE(cesta, misto.filePath("beh/kolovrat.lock"));
}

QTEST_GUILESS_MAIN(TestJedinaKopie)
#include "tst_jedinakopie.moc"
