#include "Pomocnici.h"
#include "platform/Soubory.h"
#include "scores/Sifra.h"
#include "scores/TabulkaSkore.h"

#include <QTest>

using namespace scores;


namespace {
// A table file as the program writes it, from the plain text.
QByteArray Soubor(const QString &prosty)
{
    return *Zakoduj(*platform::TextDoWindows1250(prosty), KlicSkore) + "\r\n";
}

QStringList Radky(const QString &prosty)
{
    return *TabulkaSkore::RozsifrujRadky(Soubor(prosty));
}
} // namespace

class TestSkoreLogika : public QObject
{
    Q_OBJECT

private slots:
    void klic();
    void sifraTamAZpet();
    void parovaniKlice();
    void preteceni();
    void prazdnyKlic();
    void prilisDlouhyText();
    void zapsanaTabulka();
    void dlouhaTabulkaTamAZpet();
    void hlavicka_data();
    void hlavicka();
    void zaznamy_data();
    void zaznamy();
    void kratkyADlouhySeznam();
    void umisteni_data();
    void umisteni();
    void znakyJmena_data();
    void znakyJmena();
    void upravaJmena_data();
    void upravaJmena();
};

void TestSkoreLogika::klic()
{
    // The key is 21 Windows-1250 characters ending with ť and ¤.
    QCOMPARE(KlicSkore.size(), 21);
    QCOMPARE(platform::TextZWindows1250(KlicSkore), QStringLiteral("k%5R!m$t^0(e)z+9?P=ť¤"));
}

void TestSkoreLogika::sifraTamAZpet()
{
    // Unscrambling what was scrambled gives the text back, for every byte value.
    QByteArray vsechny;
    for (int opakovani = 0; opakovani < 3; ++opakovani)
        for (int kod = 0; kod < 256; ++kod)
            vsechny.append(char(kod));
    const QByteArray sifra = *Zakoduj(vsechny, KlicSkore);
    QCOMPARE(sifra.size(), vsechny.size());
    QVERIFY(sifra != vsechny);
    QCOMPARE(*Dekoduj(sifra, KlicSkore), vsechny);
}

void TestSkoreLogika::parovaniKlice()
{
    // Text position 1 goes with key position 2, position m with key position 1.
    const QByteArray klic("\x01\x02\x03", 3);
    QCOMPARE(*Zakoduj(QByteArray(4, '\0'), klic), QByteArray("\x02\x03\x01\x02", 4));
    QCOMPARE(*Zakoduj(QByteArray(1, 'A'), KlicSkore), QByteArray(1, char('A' + '%')));
    QCOMPARE(Zakoduj(QByteArray(21, '\0'), KlicSkore)->at(20), 'k');
}

void TestSkoreLogika::preteceni()
{
    // Sums and differences wrap modulo 256.
    const QByteArray klic("\x00\x64", 2); // text position 1 pairs with 100
    QCOMPARE(quint8(Zakoduj(QByteArray(1, char(200)), klic)->at(0)), quint8(44));
    QCOMPARE(quint8(Dekoduj(QByteArray(1, char(44)), klic)->at(0)), quint8(200));
}

void TestSkoreLogika::prazdnyKlic()
{
    QCOMPARE(*Zakoduj("abc", QByteArray()), QByteArray("abc"));
    QCOMPARE(*Dekoduj("abc", QByteArray()), QByteArray("abc"));
}

void TestSkoreLogika::prilisDlouhyText()
{
    // Positions are 16-bit: a text of 32767 characters or more cannot be unscrambled.
    QVERIFY(!Dekoduj(QByteArray(32767, 'a'), KlicSkore));
    QVERIFY(Dekoduj(QByteArray(32766, 'a'), KlicSkore));
    QVERIFY(!TabulkaSkore::RozsifrujRadky(QByteArray(40000, 'a')));
}

void TestSkoreLogika::zapsanaTabulka()
{
    // The file is the scrambled plain text (n bytes) followed by a plain CR LF.
    TabulkaSkore tabulka = TabulkaSBody({500, 400, 300, 200, 100, 90, 80, 70, 60, -5});
    tabulka.jmena[0] = QStringLiteral("Žofie");
    const QString prosty = tabulka.ProstyText();
    QVERIFY(prosty.startsWith(QStringLiteral("[Compatibility=Kolovrat]\r\nŽofie,500\r\nHráč 2,400\r\n")));
    QVERIFY(prosty.endsWith(QStringLiteral("Hráč 10,-5\r\n")));
    const QByteArray obsah = *tabulka.ObsahSouboru();
    QCOMPARE(obsah.size(), prosty.size() + 2);
    QVERIFY(obsah.endsWith("\r\n"));

    TabulkaSkore nactena;
    const QStringList radky = *TabulkaSkore::RozsifrujRadky(obsah);
    QVERIFY(!TabulkaSkore::ZkontrolujHlavicku(radky));
    nactena.NactiZaznamy(radky);
    QCOMPARE(nactena.jmena, tabulka.jmena);
    QCOMPARE(nactena.body, tabulka.body);
}

void TestSkoreLogika::dlouhaTabulkaTamAZpet()
{
    // A table made elsewhere, just short enough to read, with one very long name: what the
    // game writes back after an entry is read again, the long name cut to what the name box
    // takes and everything else kept.
    QString prosty = QStringLiteral("[compatibility=kolovrat]\r\n");
    // A file of 32,763 bytes: the plain text, then CR LF; nine short records of 5 characters.
    const QString dlouheJmeno(32763 - 2 - prosty.size() - 4 - 9 * 5, QLatin1Char('x'));
    prosty += dlouheJmeno + QStringLiteral(",9\r\n");
    for (int k = 1; k < TabulkaSkore::PocetMist; ++k)
        prosty += QStringLiteral("a,%1\r\n").arg(9 - k);
    const QByteArray soubor = Soubor(prosty);
    QCOMPARE(soubor.size(), 32763);

    const std::optional<QStringList> radky = TabulkaSkore::RozsifrujRadky(soubor);
    QVERIFY(radky);
    QVERIFY(!TabulkaSkore::ZkontrolujHlavicku(*radky));
    TabulkaSkore tabulka;
    tabulka.NactiZaznamy(*radky);
    QCOMPARE(tabulka.jmena[0], dlouheJmeno);
    QCOMPARE(tabulka.Umisti(5, QStringLiteral("Eva")), 5);

    const std::optional<QByteArray> zapsany = tabulka.ObsahSouboru();
    QVERIFY(zapsany);
    const std::optional<QStringList> znovu = TabulkaSkore::RozsifrujRadky(*zapsany);
    QVERIFY2(znovu, "the table the game wrote can be read back");
    QVERIFY(!TabulkaSkore::ZkontrolujHlavicku(*znovu));
    TabulkaSkore nactena;
    nactena.NactiZaznamy(*znovu);
    QCOMPARE(nactena.jmena[0], dlouheJmeno.left(TabulkaSkore::NejdelsiJmeno));
    for (int k = 1; k < TabulkaSkore::PocetMist; ++k) {
        QCOMPARE(nactena.jmena[k], tabulka.jmena[k]);
        QCOMPARE(nactena.body[k], tabulka.body[k]);
    }
}

void TestSkoreLogika::hlavicka_data()
{
    QTest::addColumn<QByteArray>("obsah");
    QTest::addColumn<int>("chyba"); // -1: none

    const int bez = int(TabulkaSkore::ChybaCteni::BezHlavicky);
    const int jina = int(TabulkaSkore::ChybaCteni::Nekompatibilni);
    QTest::newRow("written header") << Soubor("[Compatibility=Kolovrat]\r\n") << -1;
    QTest::newRow("all capitals") << Soubor("[COMPATIBILITY=KOLOVRAT]\r\n") << -1;
    QTest::newRow("extra text around the title") << Soubor("[compatibility=Hra Kolovrat 2]\r\n") << -1;
    QTest::newRow("blank after the bracket") << Soubor("[Compatibility=Kolovrat] \r\n") << bez;
    QTest::newRow("nothing between = and ]") << Soubor("[Compatibility=]\r\n") << jina;
    QTest::newRow("another program") << Soubor("[Compatibility=Piskvorky]\r\n") << jina;
    QTest::newRow("plain unscrambled file") << QByteArray("[Compatibility=Kolovrat]\r\nA,1\r\n") << bez;
    QTest::newRow("empty file") << QByteArray() << bez;
}

void TestSkoreLogika::hlavicka()
{
    // The first line must be "[compatibility=...]" naming this game, in any case.
    QFETCH(QByteArray, obsah);
    QFETCH(int, chyba);
    const auto vysledek = TabulkaSkore::ZkontrolujHlavicku(*TabulkaSkore::RozsifrujRadky(obsah));
    QCOMPARE(vysledek ? int(*vysledek) : -1, chyba);
}

void TestSkoreLogika::zaznamy_data()
{
    QTest::addColumn<QString>("zaznam");
    QTest::addColumn<QString>("jmeno");
    QTest::addColumn<int>("body");
    QTest::newRow("good record") << "Eva,120" << "Eva" << 120;
    QTest::newRow("empty name") << ",7" << "" << 7;
    QTest::newRow("no comma, not a number: nothing") << "nesmysl" << "Staré" << 55;
    QTest::newRow("no comma, a number: score only") << "42" << "Staré" << 42;
    QTest::newRow("score not a number: name only") << "Eva,sto" << "Eva" << 55;
    QTest::newRow("score above 32767: name only") << "Eva,40000" << "Eva" << 55;
    QTest::newRow("negative score") << "Eva,-3" << "Eva" << -3;
    QTest::newRow("second comma belongs to the score text") << "Eva,1,2" << "Eva" << 55;
}

void TestSkoreLogika::zaznamy()
{
    // Name and score of a record are read independently; what cannot be read stays.
    QFETCH(QString, zaznam);
    QFETCH(QString, jmeno);
    QFETCH(int, body);
    TabulkaSkore tabulka;
    tabulka.jmena[0] = QStringLiteral("Staré");
    tabulka.body[0] = 55;
    tabulka.NactiZaznamy(Radky("[Compatibility=Kolovrat]\r\n" + zaznam + "\r\n"));
    QCOMPARE(tabulka.jmena[0], jmeno);
    QCOMPARE(int(tabulka.body[0]), body);
}

void TestSkoreLogika::kratkyADlouhySeznam()
{
    // Fewer than ten records leave the rest; more than ten are read up to the tenth.
    TabulkaSkore tabulka = TabulkaSBody({9, 8, 7, 6, 5, 4, 3, 2, 1, 0});
    tabulka.NactiZaznamy(Radky("[Compatibility=Kolovrat]\r\nA,100\r\nB,90\r\n"));
    QCOMPARE(tabulka.jmena[1], QStringLiteral("B"));
    QCOMPARE(tabulka.jmena[2], QStringLiteral("Hráč 3"));
    QCOMPARE(int(tabulka.body[2]), 7);

    QString dlouhy = "[Compatibility=Kolovrat]\r\n";
    for (int k = 0; k < 12; ++k)
        dlouhy += QStringLiteral("R%1,%2\r\n").arg(k).arg(100 - k);
    tabulka.NactiZaznamy(Radky(dlouhy));
    QCOMPARE(tabulka.jmena[9], QStringLiteral("R9"));
    QVERIFY(!tabulka.ProstyText().contains(QStringLiteral("R10")));
}

void TestSkoreLogika::umisteni_data()
{
    QTest::addColumn<int>("skore");
    QTest::addColumn<int>("pozice"); // -1: does not enter
    QTest::newRow("above the first: rank 1") << 1000 << 0;
    QTest::newRow("equal to some: placed below them") << 300 << 4;
    QTest::newRow("equal to the tenth: does not enter") << 10 << -1;
    QTest::newRow("below the tenth") << 5 << -1;
    QTest::newRow("just above the tenth") << 11 << 9;
}

void TestSkoreLogika::umisteni()
{
    // A score enters below all equal scores; the former tenth entry drops out.
    QFETCH(int, skore);
    QFETCH(int, pozice);
    TabulkaSkore tabulka = TabulkaSBody({500, 300, 300, 300, 200, 100, 50, 40, 20, 10});
    const TabulkaSkore pred = tabulka;
    const std::optional<int> vysledek = tabulka.Umisti(qint16(skore), QStringLiteral("<jméno>"));
    QCOMPARE(vysledek.value_or(-1), pozice);
    if (pozice < 0) {
        QCOMPARE(tabulka.body, pred.body);
        return;
    }
    QCOMPARE(int(tabulka.body[pozice]), skore);
    QCOMPARE(tabulka.jmena[pozice], QStringLiteral("<jméno>"));
    for (int k = pozice + 1; k < TabulkaSkore::PocetMist; ++k) {
        QCOMPARE(tabulka.body[k], pred.body[k - 1]);
        QCOMPARE(tabulka.jmena[k], pred.jmena[k - 1]);
    }
}

void TestSkoreLogika::znakyJmena_data()
{
    QTest::addColumn<QChar>("znak");
    QTest::addColumn<bool>("povolen");
    QTest::newRow("letter") << QChar('a') << true;
    QTest::newRow("Czech letter") << QChar(u'ř') << true;
    QTest::newRow("space") << QChar(' ') << true;
    QTest::newRow("comma") << QChar(',') << false;
    QTest::newRow("LF") << QChar('\n') << false;
    QTest::newRow("CR") << QChar('\r') << false;
    QTest::newRow("not in Windows-1250") << QChar(u'ж') << false;
}

void TestSkoreLogika::znakyJmena()
{
    // A name holds only what the file can store faithfully.
    QFETCH(QChar, znak);
    QFETCH(bool, povolen);
    QCOMPARE(TabulkaSkore::PovolenyZnakJmena(znak), povolen);
}

void TestSkoreLogika::upravaJmena_data()
{
    const QString plne(30, QLatin1Char('e'));
    QTest::addColumn<QString>("stare");
    QTest::addColumn<QString>("nove");
    QTest::addColumn<QString>("vysledek"); // "-" for an edit refused whole
    QTest::newRow("a key typed into room") << "Eva" << "Evaa" << "Evaa";
    QTest::newRow("a key at the end of a full name") << plne << plne + "x" << plne;
    QTest::newRow("a key at the start of a full name") << plne << "X" + plne << plne;
    QTest::newRow("a key in the middle of a full name") << plne << plne.left(10) + "X" + plne.mid(10) << plne;
    QTest::newRow("a key over a selection in a full name") << plne << plne.left(29) + "X" << plne.left(29) + "X";
    QTest::newRow("a paste cut to the room left") << plne.left(28) << plne.left(28) + "šťž" << plne.left(28) + "šť";
    QTest::newRow("a paste before the text") << QString("Eva") << QString(40, 'x') + "Eva" << QString(27, 'x') + "Eva";
    QTest::newRow("a comma anywhere refuses the edit") << "Eva" << "Eva," << "-";
    QTest::newRow("deleting") << "Eva" << "Ev" << "Ev";
}

void TestSkoreLogika::upravaJmena()
{
    // The name box never holds more than 30 characters: a key typed into a full box is
    // refused wherever the cursor stands, and only what fits of a paste is kept.
    QFETCH(QString, stare);
    QFETCH(QString, nove);
    QFETCH(QString, vysledek);
    const std::optional<QString> jmeno = TabulkaSkore::UpravJmeno(stare, nove);
    if (vysledek == "-")
        QVERIFY(!jmeno);
    else
        QCOMPARE(jmeno.value_or("-"), vysledek);
}

QTEST_GUILESS_MAIN(TestSkoreLogika)
#include "tst_skorelogika.moc"

