#include "game/Abeceda.h"
#include "game/Bodovani.h"
#include "game/Hlaseni.h"
#include "game/Hra.h"
#include "game/HraProDva.h"
#include "game/Klavesnice.h"
#include "game/Obtiznost.h"
#include "game/Tah.h"
#include "words/ZasobaTajenek.h"

#include <QTest>

using namespace game;
using namespace words;

class TestHra : public QObject
{
    Q_OBJECT

private slots:
    void odstranDiakritiku_data();
    void odstranDiakritiku();
    void velkaPismenaNemeniDelku();
    void maskovanaTajenka_data();
    void maskovanaTajenka();
    void tah_data();
    void tah();
    void body();
    void kandidatniIndex_data();
    void kandidatniIndex();
    void zasobaBezOpakovani();
    void zasobaJednohoSlova();
    void zasobaZVyberu();
    void chybyHrace_data();
    void chybyHrace();
    void tretiny();
    void zpravaHryProDva_data();
    void zpravaHryProDva();
    void znakyKlavesnice_data();
    void znakyKlavesnice();
    void vsechnaCeskaPismenaMajiTlacitko();
    void pismenaUvnitr_data();
    void pismenaUvnitr();
    void napoveda();
    void hra_data();
    void hra();
    void hadaneNeboPoKonciNic();
    void zpravyKonceSlova();
    void znakySCtrl();
    void napovedaHry();
    void napovedaPocitanaUvolneni();
    void tajenkaNahlas_data();
    void tajenkaNahlas();
    void hlaseniTahu_data();
    void hlaseniTahu();
    void hlaseniStavu_data();
    void hlaseniStavu();
    void hlaseniTajenky_data();
    void hlaseniTajenky();
    void popisyStadii();
};

void TestHra::odstranDiakritiku_data()
{
    QTest::addColumn<QString>("vstup");
    QTest::addColumn<QString>("vystup");
    QTest::newRow("čeština") << "čeština" << "CESTINA";
    QTest::newRow("ŘEŘICHA") << "ŘEŘICHA" << "RERICHA";
    QTest::newRow("ů and Ú") << "ůÚ" << "UU";
    QTest::newRow("ě é E") << "ěéE" << "EEE";
    QTest::newRow("all accented") << "áčďéěíňóřšťúůýž" << "ACDEEINORSTUUYZ";
    QTest::newRow("space stays") << "a b" << "A B";
    QTest::newRow("empty") << "" << "";
    QTest::newRow("ö only upper-cased") << "ö" << "Ö";
    QTest::newRow("digits and punctuation") << "x1-!" << "X1-!";
}

void TestHra::odstranDiakritiku()
{
    // Folding maps each Czech letter to its base letter, keeping length and positions.
    QFETCH(QString, vstup);
    QFETCH(QString, vystup);
    QCOMPARE(OdstranDiakritiku(vstup), vystup);
}

void TestHra::velkaPismenaNemeniDelku()
{
    // The simple mapping: ß stays one character, where a full mapping would give SS.
    QCOMPARE(VelkaPismena(QStringLiteral("ßkočka")), QStringLiteral("ßKOČKA"));
}

void TestHra::maskovanaTajenka_data()
{
    QTest::addColumn<QString>("tajenka");
    QTest::addColumn<QString>("zobrazeni");
    QTest::newRow("SLOVO") << "SLOVO" << "S _ _ _ O";
    QTest::newRow("three letters") << "PES" << "P _ S";
    QTest::newRow("phrase space shows as three spaces") << "AB CD" << "A _   _ D";
    QTest::newRow("end letter inside stays masked") << "ANANAS" << "A _ _ _ _ S";
    QTest::newRow("trailing space is the last character") << "PES " << "P _ _  ";
}

void TestHra::maskovanaTajenka()
{
    // First and last character shown, 2L - 1 characters in all.
    QFETCH(QString, tajenka);
    QFETCH(QString, zobrazeni);
    QCOMPARE(MaskovanaTajenka(tajenka), zobrazeni);
    QCOMPARE(zobrazeni.size(), 2 * tajenka.size() - 1);
}

void TestHra::tah_data()
{
    QTest::addColumn<QString>("tajenka");
    QTest::addColumn<QString>("zobrazeni");
    QTest::addColumn<QChar>("pismeno");
    QTest::addColumn<QString>("potom");
    QTest::addColumn<int>("body");
    QTest::addColumn<bool>("dokonceno");
    QTest::addColumn<bool>("zasah");

    QTest::newRow("O in SLOVO uncovers only the inner O") << "SLOVO" << "S _ _ _ O" << QChar('O') << "S _ O _ O" << 10 << false << true;
    QTest::newRow("V completes SLOVO without points") << "SLOVO" << "S L O _ O" << QChar('V') << "S L O V O" << 0 << true << true;
    QTest::newRow("letter twice inside") << "KAKADU" << "K _ _ _ _ U" << QChar('A') << "K A _ A _ U" << 20 << false << true;
    QTest::newRow("letter only at the ends is a miss") << "KABÁT" << "K _ _ _ T" << QChar('T') << "K _ _ _ T" << 0 << false << false;
    QTest::newRow("E uncovers É and Ě with their accents") << "MĚSTÉČKO" << "M _ _ _ _ _ _ O" << QChar('E')
                                                           << "M Ě _ _ É _ _ O" << 20 << false << true;
    QTest::newRow("phrase spaces count as uncovered") << "AB CD" << "A _   _ D" << QChar('B') << "A B   _ D" << 10 << false << true;
    QTest::newRow("completing with two occurrences: first earns, second completes")
        << "XAAX" << "X _ _ X" << QChar('A') << "X A A X" << 10 << true << true;
}

void TestHra::tah()
{
    // Each uncovered interior occurrence earns 10, except the one that completes the word.
    QFETCH(QString, tajenka);
    QFETCH(QString, zobrazeni);
    QFETCH(QChar, pismeno);
    QFETCH(QString, potom);
    QFETCH(int, body);
    QFETCH(bool, dokonceno);
    QFETCH(bool, zasah);
    const VysledekTahu vysledek = VyhodnotTah(tajenka, zobrazeni, pismeno);
    QCOMPARE(vysledek.zobrazeni, potom);
    QCOMPARE(int(vysledek.body), body);
    QCOMPARE(vysledek.dokonceno, dokonceno);
    QCOMPARE(vysledek.zasah(), zasah);
}

void TestHra::body()
{
    // Misses floor at 0; additions stop at the largest 16-bit score instead of wrapping.
    QCOMPARE(Bodovani::Odecti(10, 20), qint16(0));
    QCOMPARE(Bodovani::Odecti(20, 20), qint16(0));
    QCOMPARE(Bodovani::Odecti(70, 20), qint16(50));
    QCOMPARE(Bodovani::Pricti(120, 100), qint16(220));
    QCOMPARE(Bodovani::Pricti(32700, 100), qint16(32767));
    QCOMPARE(Bodovani::Pricti(32767, 10), qint16(32767));
}

void TestHra::kandidatniIndex_data()
{
    QTest::addColumn<float>("r");
    QTest::addColumn<int>("posledni");
    QTest::addColumn<int>("index");
    QTest::newRow("two words, below half") << 0.49f << 1 << 0;
    QTest::newRow("two words, exactly half goes to even 0") << 0.5f << 1 << 0;
    QTest::newRow("two words, above half") << 0.51f << 1 << 1;
    QTest::newRow("four words, 1.5 goes to even 2") << 0.5f << 3 << 2;
    QTest::newRow("six words, 2.5 goes to even 2") << 0.5f << 5 << 2;
    QTest::newRow("one word") << 0.99f << 0 << 0;
    QTest::newRow("largest r stays in range") << 0.99999994f << 9 << 9;
}

void TestHra::kandidatniIndex()
{
    // The candidate is PosledniIndex * r rounded to nearest, ties to even.
    QFETCH(float, r);
    QFETCH(int, posledni);
    QFETCH(int, index);
    QCOMPARE(ZasobaTajenek::KandidatniIndex(r, qint16(posledni)), index);
}

void TestHra::zasobaBezOpakovani()
{
    // No word comes twice until all have been drawn; then the supply renews exactly once.
    ZasobaTajenek zasoba;
    zasoba.NastavTajenky({"JEDNA", "DVA", "TRI"});
    QList<float> cisla{0.0f, 0.0f, 0.5f, 0.0f, 0.99f, 0.99f, 0.99f};
    int vycerpano = 0;
    const auto nahoda = [&] { return cisla.takeFirst(); };
    QList<int> tazene;
    for (int i = 0; i < 3; ++i)
        tazene << zasoba.DalsiIndex(nahoda, [&] { ++vycerpano; });
    QCOMPARE(tazene, (QList<int>{0, 1, 2}));
    QCOMPARE(vycerpano, 0);
    QCOMPARE(zasoba.DalsiIndex(nahoda, [&] { ++vycerpano; }), 2);
    QCOMPARE(vycerpano, 1);
    QVERIFY(cisla.isEmpty());
}

void TestHra::zasobaJednohoSlova()
{
    // One word: every further draw renews the supply and deals the same word.
    ZasobaTajenek zasoba;
    zasoba.NastavTajenky({"PES"});
    int vycerpano = 0;
    const auto nahoda = [] { return 0.7f; };
    QCOMPARE(zasoba.DalsiIndex(nahoda, [&] { ++vycerpano; }), 0);
    QCOMPARE(vycerpano, 0);
    QCOMPARE(zasoba.DalsiIndex(nahoda, [&] { ++vycerpano; }), 0);
    QCOMPARE(vycerpano, 1);
    zasoba.ObnovZasobu();
    QVERIFY(!zasoba.JePouzito(0));
}

void TestHra::zasobaZVyberu()
{
    // With a choice, only the chosen words are drawn, none twice; the supply runs dry when
    // the chosen ones are used up, whatever the others; an empty choice means every word.
    ZasobaTajenek zasoba;
    zasoba.NastavTajenky({"A0", "A1", "A2", "A3", "A4", "A5"});
    zasoba.NastavVyber({false, true, false, true, false, true});
    QCOMPARE(zasoba.PocetVybranych(), 3);
    int vycerpano = 0;
    QList<float> cisla{0.99f, 0.99f, 0.0f, 0.5f, 0.5f, 0.0f};
    const auto nahoda = [&] { return cisla.takeFirst(); };
    QList<int> tazene;
    for (int i = 0; i < 3; ++i)
        tazene << zasoba.DalsiIndex(nahoda, [&] { ++vycerpano; });
    QCOMPARE(tazene, (QList<int>{5, 1, 3}));
    QCOMPARE(vycerpano, 0);
    QCOMPARE(zasoba.DalsiIndex(nahoda, [&] { ++vycerpano; }), 1);
    QCOMPARE(vycerpano, 1);
    QVERIFY(cisla.isEmpty());
    QVERIFY(!zasoba.JePouzito(0) && !zasoba.JePouzito(2) && !zasoba.JePouzito(4));

    zasoba.NastavVyber({false, false});
    QCOMPARE(zasoba.PocetVybranych(), 6);
    zasoba.NastavTajenky({"B0", "B1"});
    QCOMPARE(zasoba.PocetVybranych(), 2);
}

void TestHra::chybyHrace_data()
{
    QTest::addColumn<QString>("tajenka");
    QTest::addColumn<int>("chyby");
    // The player guesses E O A I N S T R V U L K D P M Z Y C J B H F G X W Q in turn.
    QTest::newRow("a word of common letters") << "PES" << 0;
    QTest::newRow("the shown letters are guessed too: O is no help inside SENO") << "SENO" << 3;
    QTest::newRow("a longer word of common letters") << "KOSTRA" << 4;
    QTest::newRow("three letters with a rare one inside") << "OXO" << 23;
    QTest::newRow("a rare letter only at an end costs nothing") << "FAX" << 2;
    QTest::newRow("accents fold: Ě is E") << "MĚSTO" << 4;
    QTest::newRow("a letter shown at the ends is a miss inside") << "EVE" << 8;
    QTest::newRow("a phrase: spaces are not guessed") << "ŽLUTÝ PES" << 11;
    QTest::newRow("nothing to guess inside") << "A B" << 0;
}

void TestHra::chybyHrace()
{
    // How hard a word is: the misses of a player who sees the first and the last letter and
    // guesses the others from the most frequent letter in Czech to the least.
    QFETCH(QString, tajenka);
    QFETCH(int, chyby);
    QCOMPARE(game::ChybyHrace(tajenka), chyby);
}

void TestHra::tretiny()
{
    // A list splits into three equal parts by the misses, ties by the number of different
    // letters inside; a remainder goes to the easier parts.
    using game::Obtiznost;
    const QStringList seznam{"OXO", "SENO", "KOSTRA", "FAX", "PES", "SENA", "SESTRA", "QWQ", "MĚSTO", "ŽLUTÝ PES"};
    QList<int> chyby;
    for (const QString &tajenka : seznam)
        chyby << game::ChybyHrace(tajenka);
    QCOMPARE(chyby, (QList<int>{23, 3, 4, 2, 0, 3, 4, 24, 4, 11}));
    // In order: PES, FAX, SENO, SENA | MĚSTO (3 letters inside), KOSTRA, SESTRA (4 each, in
    // list order) | ŽLUTÝ PES, OXO, QWQ.
    const QList<Obtiznost> tretiny = game::RozdelNaTretiny(seznam);
    const QList<Obtiznost> ocekavane{Obtiznost::Tezka,   Obtiznost::Lehka, Obtiznost::Stredni, Obtiznost::Lehka,
                                     Obtiznost::Lehka,   Obtiznost::Lehka, Obtiznost::Stredni, Obtiznost::Tezka,
                                     Obtiznost::Stredni, Obtiznost::Tezka};
    QCOMPARE(tretiny, ocekavane);
    QCOMPARE(game::RozdelNaTretiny({"PES"}), QList<Obtiznost>{Obtiznost::Lehka});
    QVERIFY(game::RozdelNaTretiny({}).isEmpty());
}

void TestHra::zpravaHryProDva_data()
{
    QTest::addColumn<QString>("tajenka");
    QTest::addColumn<QString>("pismena"); // guessed in turn
    QTest::addColumn<QString>("zprava");
    const QString dale = QStringLiteral("\r\rPo kliknutí na OK začne nová hra se slovy ze seznamu.");
    QTest::newRow("solved without a miss: the guesser wins, with the bonus")
        << "PES" << "E" << QStringLiteral("Vyhrál hádající! Bylo uhodnuto \"PES\".\r\rSkóre: 100") + dale;
    QTest::newRow("solved after misses: the guesser still wins")
        << "KOČKA" << "XOČK" << QStringLiteral("Vyhrál hádající! Bylo uhodnuto \"KOČKA\".\r\rSkóre: 70") + dale;
    QTest::newRow("a phrase solved")
        << "MALÝ PES" << "AYEPL" << QStringLiteral("Vyhrál hádající! Bylo uhodnuto \"MALÝ PES\".\r\rSkóre: 140") + dale;
    QTest::newRow("the tenth miss: the one who typed it wins")
        << "PES" << "ABCDFGHIJK" << QStringLiteral("Vyhrál zadávající! Nebylo uhodnuto \"PES\".\r\rSkóre: 0") + dale;
    QTest::newRow("lost after a hit")
        << "KOČKA" << "OABDEFGHIJL"
        << QStringLiteral("Vyhrál zadávající! Nebylo uhodnuto \"KOČKA\".\r\rSkóre: 0") + dale;
}

void TestHra::zpravaHryProDva()
{
    // A round for two ends with who won, the word and the guesser's score.
    QFETCH(QString, tajenka);
    QFETCH(QString, pismena);
    QFETCH(QString, zprava);
    Hra hra;
    hra.NovaHra();
    hra.NovaTajenka(tajenka);
    for (QChar pismeno : pismena) {
        QCOMPARE(hra.StavHry(), Hra::Stav::VeHre);
        hra.Hadej(Klavesnice::IndexTlacitka(pismeno));
    }
    QVERIFY(hra.StavHry() != Hra::Stav::VeHre);
    QCOMPARE(ZpravaHryProDva(hra), zprava);
}

void TestHra::znakyKlavesnice_data()
{
    QTest::addColumn<QChar>("znak");
    QTest::addColumn<int>("index");
    QTest::newRow("a") << QChar('a') << 0;
    QTest::newRow("A") << QChar('A') << 0;
    QTest::newRow("á") << QChar(u'á') << 0;
    QTest::newRow("Á") << QChar(u'Á') << 0;
    QTest::newRow("ů") << QChar(u'ů') << 20;
    QTest::newRow("Ú") << QChar(u'Ú') << 20;
    QTest::newRow("ě") << QChar(u'ě') << 4;
    QTest::newRow("ž") << QChar(u'ž') << 25;
    QTest::newRow("ť") << QChar(u'ť') << 19;
    QTest::newRow("digit") << QChar('5') << -1;
    QTest::newRow("space") << QChar(' ') << -1;
    QTest::newRow("comma") << QChar(',') << -1;
    QTest::newRow("ä") << QChar(u'ä') << -1;
    QTest::newRow("ö") << QChar(u'ö') << -1;
    QTest::newRow("ô") << QChar(u'ô') << -1;
    QTest::newRow("long s folds upper to S but is no Czech letter") << QChar(u'ſ') << -1;
    QTest::newRow("control character") << QChar(0x0b) << -1;
}

void TestHra::znakyKlavesnice()
{
    // The 82 Czech letters in both cases guess their base letter; nothing else guesses.
    QFETCH(QChar, znak);
    QFETCH(int, index);
    QCOMPARE(Klavesnice::IndexTlacitka(znak), index);
}

void TestHra::vsechnaCeskaPismenaMajiTlacitko()
{
    // Exactly 82 characters map to buttons, each to the button of its folded letter.
    int pocet = 0;
    for (char16_t kod = 0; kod < 0x3000; ++kod) {
        const int index = Klavesnice::IndexTlacitka(QChar(kod));
        if (index < 0)
            continue;
        ++pocet;
        QCOMPARE(QChar('A' + index), OdstranDiakritiku(QString(QChar(kod))).front());
    }
    QCOMPARE(pocet, 82);
}

void TestHra::pismenaUvnitr_data()
{
    QTest::addColumn<QString>("tajenka");
    QTest::addColumn<QList<int>>("indexy");
    QTest::newRow("SLOVO: L, O, V") << "SLOVO" << QList<int>{11, 14, 21};
    QTest::newRow("ends only are not marked") << "KABÁT" << QList<int>{0, 1};
    QTest::newRow("accents fold") << "ŽĎÁR" << QList<int>{0, 3};
}

void TestHra::pismenaUvnitr()
{
    // The hint marks the letters between the first and the last character.
    QFETCH(QString, tajenka);
    QFETCH(QList<int>, indexy);
    QCOMPARE(Klavesnice::PismenaUvnitr(tajenka), indexy);
}

void TestHra::napoveda()
{
    // Hint flags: set with Ctrl only; key 1 released counts only with Ctrl, keys 2-4 always.
    Klavesnice k;
    QVERIFY(!k.KlavesaDolu(Qt::Key_K, false)); // without Ctrl nothing is set
    QVERIFY(!k.JeStisknuta(0));
    QVERIFY(!k.KlavesaDolu(Qt::Key_Control, true));
    QVERIFY(!k.ZnakyPovoleny());
    QVERIFY(!k.KlavesaDolu(Qt::Key_K, true));
    QVERIFY(!k.KlavesaDolu(Qt::Key_O, true));
    QVERIFY(!k.KlavesaDolu(Qt::Key_L, true));
    QVERIFY(k.KlavesaDolu(Qt::Key_V, true));
    QVERIFY2(k.KlavesaDolu(Qt::Key_V, true), "auto-repeat renews the hint");
    QVERIFY2(k.KlavesaDolu(Qt::Key_A, true), "any key-down in that state renews it");

    QVERIFY(!k.KlavesaNahoru(Qt::Key_Control, false));
    QVERIFY(k.ZnakyPovoleny());
    QVERIFY2(!k.KlavesaNahoru(Qt::Key_K, false), "key 1 without Ctrl does not count");
    QVERIFY(k.JeStisknuta(0));
    QVERIFY2(k.KlavesaNahoru(Qt::Key_O, false), "key 2 counts without Ctrl");
    QVERIFY(!k.JeStisknuta(1));
    QVERIFY(k.KlavesaNahoru(Qt::Key_L, false));
    QVERIFY(k.KlavesaNahoru(Qt::Key_V, false));

    // Key 1's flag is still set, so Ctrl with keys 2 to 4 alone shows the hint.
    QVERIFY(!k.KlavesaDolu(Qt::Key_O, true));
    QVERIFY(!k.KlavesaDolu(Qt::Key_L, true));
    QVERIFY(k.KlavesaDolu(Qt::Key_V, true));
    QVERIFY(k.KlavesaNahoru(Qt::Key_K, true));
    QVERIFY(!k.JeStisknuta(0));
}

namespace {
// A game on the word with the given start score.
Hra HraNa(const QString &tajenka, int body = 0)
{
    Hra hra;
    hra.NovaHra();
    hra.NovaTajenka(tajenka);
    hra.PrictiBody(qint16(body));
    return hra;
}
} // namespace

void TestHra::hra_data()
{
    QTest::addColumn<QString>("tajenka");
    QTest::addColumn<int>("body");     // the score before the guesses
    QTest::addColumn<QString>("tahy"); // the letters guessed, in order
    QTest::addColumn<QString>("zobrazeni");
    QTest::addColumn<int>("skore");
    QTest::addColumn<int>("chyby");
    QTest::addColumn<int>("posledni"); // what the last guess did

    const int Zasah = int(Hra::Vysledek::Zasah);
    const int Chyba = int(Hra::Vysledek::Chyba);
    const int Vyreseno = int(Hra::Vysledek::Vyreseno);
    const int Prohra = int(Hra::Vysledek::Prohra);
    QTest::newRow("SLOVO: O uncovers the inner O only") << "SLOVO" << 0 << "O" << "S _ O _ O" << 10 << 0 << Zasah;
    QTest::newRow("SLOVO without a miss: 10 + 10 + bonus 100") << "SLOVO" << 0 << "OLV" << "S L O V O" << 120 << 0 << Vyreseno;
    QTest::newRow("SLOVO after a miss: floored at 0, then 20 + 50") << "SLOVO" << 0 << "AOLV" << "S L O V O" << 70 << 1 << Vyreseno;
    QTest::newRow("a miss at 10 leaves 0, not -10") << "SLOVO" << 10 << "A" << "S _ _ _ O" << 0 << 1 << Chyba;
    QTest::newRow("letter twice inside gives 20 at once") << "KAKADU" << 0 << "A" << "K A _ A _ U" << 20 << 0 << Zasah;
    QTest::newRow("letter only at the ends is a miss") << "KABÁT" << 0 << "AT" << "K A _ Á T" << 0 << 1 << Chyba;
    QTest::newRow("the first letter alone is a miss") << "KABÁT" << 0 << "K" << "K _ _ _ T" << 0 << 1 << Chyba;
    QTest::newRow("phrase spaces are never guessed") << "ŽLUTÝ PES" << 0 << "LUTYP" << "Ž L U T Ý   P _ S" << 50 << 0 << Zasah;
    QTest::newRow("phrase solved without a miss") << "ŽLUTÝ PES" << 0 << "LUTYPE" << "Ž L U T Ý   P E S" << 150 << 0 << Vyreseno;
    QTest::newRow("nine misses leave the game running at 9 / 9")
        << "SLOVO" << 0 << "OLABCDEFGHI" << "S L O _ O" << 0 << 9 << Chyba;
    QTest::newRow("the tenth miss ends the game without costing points")
        << "KOLOVRAT" << 380 << "BCDEFGHIJM" << "K _ _ _ _ _ _ T" << 200 << 10 << Prohra;
    QTest::newRow("the score stops at 32767") << "SLOVO" << 32760 << "O" << "S _ O _ O" << 32767 << 0 << Zasah;
    QTest::newRow("accents uncover with their own letter") << "MĚSTÉČKO" << 0 << "E" << "M Ě _ _ É _ _ O" << 20 << 0 << Zasah;
}

void TestHra::hra()
{
    // Each hit earns 10 per letter (not the completing one), a miss costs 20 floored at 0,
    // a solved word 50 or, without a miss, 100; the tenth miss ends the game.
    QFETCH(QString, tajenka);
    QFETCH(int, body);
    QFETCH(QString, tahy);
    QFETCH(QString, zobrazeni);
    QFETCH(int, skore);
    QFETCH(int, chyby);
    QFETCH(int, posledni);
    Hra hra = HraNa(tajenka, body);
    Hra::Vysledek vysledek = Hra::Vysledek::Nic;
    for (QChar pismeno : tahy)
        vysledek = hra.Hadej(pismeno.unicode() - u'A');
    QCOMPARE(hra.Zobrazeni(), zobrazeni);
    QCOMPARE(int(hra.Skore()), skore);
    QCOMPARE(int(hra.Chyby()), chyby);
    QCOMPARE(int(vysledek), posledni);
    for (QChar pismeno : tahy)
        QVERIFY(hra.JeHadano(pismeno.unicode() - u'A'));
    QCOMPARE(hra.Stadium(), qMin(chyby, 9));
    QCOMPARE(hra.TextChyb(), QStringLiteral("%1 / 9").arg(qMin(chyby, 9)));
    QCOMPARE(hra.TextSkore(), QStringLiteral("Skóre: %1").arg(skore));
}

void TestHra::hadaneNeboPoKonciNic()
{
    // A letter guessed already, any guess on a solved word and any after the game is lost
    // change nothing; the next word starts afresh and keeps the score.
    Hra hra = HraNa(QStringLiteral("KAPR"));
    QCOMPARE(hra.Hadej(23), Hra::Vysledek::Chyba); // X
    QCOMPARE(hra.Hadej(23), Hra::Vysledek::Nic);
    QCOMPARE(hra.Chyby(), qint16(1));
    hra.Hadej(0);
    QCOMPARE(hra.Hadej(15), Hra::Vysledek::Vyreseno);
    const qint16 skore = hra.Skore();
    QCOMPARE(hra.Hadej(1), Hra::Vysledek::Nic);
    QCOMPARE(hra.Skore(), skore);
    QCOMPARE(hra.StavHry(), Hra::Stav::Vyreseno);

    hra.NovaTajenka(QStringLiteral("pes"));
    QCOMPARE(hra.Tajenka(), QStringLiteral("PES"));
    QCOMPARE(hra.Zobrazeni(), QStringLiteral("P _ S"));
    QCOMPARE(hra.Chyby(), qint16(0));
    QCOMPARE(hra.Skore(), skore);
    for (int i = 0; i < Hra::PocetPismen; ++i)
        QVERIFY(!hra.JeHadano(i));

    for (QChar pismeno : QStringLiteral("ABCDFGHIJK"))
        hra.Hadej(pismeno.unicode() - u'A');
    QCOMPARE(hra.StavHry(), Hra::Stav::Prohra);
    QCOMPARE(hra.Hadej(4), Hra::Vysledek::Nic);
    hra.NovaHra();
    QCOMPARE(hra.Skore(), qint16(0));
}

void TestHra::zpravyKonceSlova()
{
    // The end-of-word messages name the word and the points the scoring rules gave.
    Hra bezChyby = HraNa(QStringLiteral("SLOVO"));
    for (QChar pismeno : QStringLiteral("OLV"))
        bezChyby.Hadej(pismeno.unicode() - u'A');
    QCOMPARE(bezChyby.ZpravaVyreseni(), QStringLiteral("Výborně! Bylo uhodnuto \"SLOVO\".\r\rBONUS!\r\nZa BEZCHYBNÉ "
                                                        "vyplnění přičteno 100 bodů!\r\rPokračujte kliknutím na OK..."));
    Hra sChybou = HraNa(QStringLiteral("SLOVO"));
    for (QChar pismeno : QStringLiteral("AOLV"))
        sChybou.Hadej(pismeno.unicode() - u'A');
    QCOMPARE(sChybou.ZpravaVyreseni(), QStringLiteral("Výborně! Bylo uhodnuto \"SLOVO\".\r\rZa vyplnění přičteno 50 bodů."
                                                       "\r\rPokračujte kliknutím na OK..."));
    QCOMPARE(sChybou.ZpravaProhry(), QStringLiteral("KONEC HRY - nebylo uhodnuto \"SLOVO\".\r\rChcete hrát novou hru?"));
}

void TestHra::znakySCtrl()
{
    // A typed character guesses its letter only while Ctrl was up at the last key event.
    Hra hra = HraNa(QStringLiteral("KAPR"));
    QCOMPARE(hra.PismenoZnaku(QChar(u'á')), 0);
    hra.KlavesaDolu(Qt::Key_Control, true);
    QCOMPARE(hra.PismenoZnaku(QChar(u'a')), -1);
    hra.KlavesaNahoru(Qt::Key_Control, false);
    QCOMPARE(hra.PismenoZnaku(QChar(u'ů')), 20);
    QCOMPARE(hra.PismenoZnaku(QChar(u'5')), -1);
}

void TestHra::napovedaHry()
{
    // Ctrl with K, O, L and V reddens exactly the interior letters, guessed ones too; a
    // counted release clears all; a new word clears the colours but keeps the held keys.
    Hra hra = HraNa(QStringLiteral("KOLOVRAT"));
    hra.Hadej(14); // O
    hra.Hadej(19); // T, only at the end: a miss
    QVERIFY(!hra.KlavesaDolu(Qt::Key_Control, true));
    for (int klavesa : {Qt::Key_K, Qt::Key_O, Qt::Key_L})
        QVERIFY(!hra.KlavesaDolu(klavesa, true));
    QVERIFY(hra.KlavesaDolu(Qt::Key_V, true));
    QList<int> cervene;
    for (int i = 0; i < Hra::PocetPismen; ++i) {
        if (hra.JeCervene(i))
            cervene << i;
    }
    QCOMPARE(cervene, (QList<int>{0, 11, 14, 17, 21}));
    QVERIFY2(!hra.KlavesaDolu(Qt::Key_V, true), "renewed, but nothing changed");
    QCOMPARE(hra.Chyby(), qint16(1));

    hra.NovaTajenka(QStringLiteral("PES"));
    for (int i = 0; i < Hra::PocetPismen; ++i)
        QVERIFY2(!hra.JeCervene(i), "a new word starts with no letter red");
    QVERIFY2(hra.KlavesaDolu(Qt::Key_A, true), "the keys are still held: any key-down shows the hint");
    QVERIFY(hra.JeCervene(4));
    QVERIFY(hra.KlavesaNahoru(Qt::Key_O, true));
    QVERIFY(!hra.JeCervene(4));
}

void TestHra::napovedaPocitanaUvolneni()
{
    // Key 1 released without Ctrl does not count and keeps its flag; keys 2-4 always count.
    Hra hra = HraNa(QStringLiteral("KOLOVRAT"));
    hra.KlavesaDolu(Qt::Key_Control, true);
    for (int klavesa : {Qt::Key_K, Qt::Key_O, Qt::Key_L, Qt::Key_V})
        hra.KlavesaDolu(klavesa, true);
    QVERIFY(hra.JeCervene(14));
    hra.KlavesaNahoru(Qt::Key_Control, false);
    QVERIFY(!hra.KlavesaNahoru(Qt::Key_K, false));
    QVERIFY(hra.JeCervene(14));
    QVERIFY(hra.KlavesaNahoru(Qt::Key_L, false));
    QVERIFY(!hra.JeCervene(14));
    hra.KlavesaNahoru(Qt::Key_O, false);
    hra.KlavesaNahoru(Qt::Key_V, false);
    hra.KlavesaDolu(Qt::Key_Control, true);
    for (int klavesa : {Qt::Key_O, Qt::Key_L, Qt::Key_V})
        hra.KlavesaDolu(klavesa, true);
    QVERIFY2(hra.JeCervene(14), "K's flag stayed set");
}

void TestHra::tajenkaNahlas_data()
{
    QTest::addColumn<QString>("tajenka");
    QTest::addColumn<QString>("odkryto"); // letters guessed before it is read
    QTest::addColumn<QString>("nahlas");
    QTest::newRow("a new word") << "SLOVO" << "" << "S, prázdné, prázdné, prázdné, O";
    QTest::newRow("the gap of a phrase is a word") << "SAMEC VLKA" << ""
                                                  << "S, prázdné, prázdné, prázdné, prázdné, mezera, prázdné, prázdné, prázdné, A";
    QTest::newRow("uncovered letters with their accents") << "ŘEŽŮ" << "EZ" << "Ř, E, Ž, Ů";
    QTest::newRow("a guess inside a phrase") << "MALÝ PES" << "ALE" << "M, A, L, prázdné, mezera, prázdné, E, S";
    QTest::newRow("solved") << "PES" << "E" << "P, E, S";
}

void TestHra::tajenkaNahlas()
{
    // The word is spelled: its letters as letters, a hidden one and the gap between words as
    // words, a comma after each, nothing of the underscores the window draws.
    QFETCH(QString, tajenka);
    QFETCH(QString, odkryto);
    QFETCH(QString, nahlas);
    Hra hra;
    hra.NovaTajenka(tajenka);
    for (QChar pismeno : odkryto)
        hra.Hadej(pismeno.unicode() - u'A');
    QCOMPARE(TajenkaNahlas(hra.Zobrazeni()), nahlas);
    QVERIFY(!TajenkaNahlas(hra.Zobrazeni()).contains(QLatin1Char('_')));
}

void TestHra::hlaseniTahu_data()
{
    QTest::addColumn<QString>("tajenka");
    QTest::addColumn<QString>("tahy"); // the letters guessed; the last one is reported
    QTest::addColumn<QString>("hlaseni");
    QTest::newRow("a hit") << "KOZA" << "O" << "Písmeno O, zásah. K, O, prázdné, A. Chyby 0 z 9.";
    QTest::newRow("a miss after a hit") << "KOZA" << "OX" << "Písmeno X, chyba. K, O, prázdné, A. Chyby 1 z 9.";
    QTest::newRow("a hit in a phrase")
        << "ŽLUTÁ LIŠKA" << "L" << "Písmeno L, zásah. Ž, L, prázdné, prázdné, prázdné, mezera, L, prázdné, prázdné, prázdné, A. Chyby 0 z 9.";
    QTest::newRow("a hit shows the accented letter")
        << "ŽLUTÁ LIŠKA" << "A" << "Písmeno A, zásah. Ž, prázdné, prázdné, prázdné, Á, mezera, prázdné, prázdné, prázdné, prázdné, A. Chyby 0 z 9.";
    QTest::newRow("the ninth miss") << "KOZA" << "BCDEFGHIJ" << "Písmeno J, chyba. K, prázdné, prázdné, A. Chyby 9 z 9.";
    QTest::newRow("the solving letter") << "KOZA" << "OZ" << "Písmeno Z, zásah, tajenka je uhodnuta.";
    QTest::newRow("the tenth miss") << "KOZA" << "BCDEFGHIJL" << "Písmeno L, desátá chyba, konec hry.";
    QTest::newRow("a letter guessed before") << "KOZA" << "OO" << "Písmeno O už bylo hádáno.";
}

void TestHra::hlaseniTahu()
{
    // The result of a guess as it is spoken: the letter, hit or miss, the word as it now
    // stands and the misses so far.
    QFETCH(QString, tajenka);
    QFETCH(QString, tahy);
    QFETCH(QString, hlaseni);
    Hra hra;
    hra.NovaTajenka(tajenka);
    Hra::Vysledek vysledek = Hra::Vysledek::Nic;
    for (QChar pismeno : tahy)
        vysledek = hra.Hadej(pismeno.unicode() - u'A');
    QCOMPARE(HlaseniTahu(hra, tahy.back().unicode() - u'A', vysledek), hlaseni);
}

void TestHra::hlaseniStavu_data()
{
    QTest::addColumn<QString>("tajenka");
    QTest::addColumn<int>("body");
    QTest::addColumn<QString>("tahy");
    QTest::addColumn<QString>("napoveda");
    QTest::addColumn<QString>("hlaseni");
    QTest::newRow("a new word")
        << "KOZA" << 0 << "" << "" << "Skóre 0. Chyby 0 z 9. Tajenka, K, prázdné, prázdné, A. Šibenice ještě nestojí.";
    QTest::newRow("three misses")
        << "KOLOVRAT" << 120 << "OBCD" << "" << "Skóre 80. Chyby 3 z 9. Tajenka, K, O, prázdné, O, prázdné, prázdné, prázdné, T. Sloup nese trám.";
    QTest::newRow("nine misses")
        << "KOZA" << 0 << "BCDEFGHIJ" << "" << "Skóre 0. Chyby 9 z 9. Tajenka, K, prázdné, prázdné, A. Oběšenec je celý, další chyba ukončí hru.";
    QTest::newRow("with a clue")
        << "KOZA" << 0 << "" << "Téma Zvířata" << "Skóre 0. Chyby 0 z 9. Téma Zvířata. Tajenka, K, prázdné, prázdné, A. Šibenice ještě nestojí.";
}

void TestHra::hlaseniStavu()
{
    // The state said again at any time: score, misses of nine, the word, the scene in words.
    QFETCH(QString, tajenka);
    QFETCH(int, body);
    QFETCH(QString, tahy);
    QFETCH(QString, napoveda);
    QFETCH(QString, hlaseni);
    Hra hra;
    hra.NovaHra();
    hra.NovaTajenka(tajenka);
    hra.PrictiBody(qint16(body));
    for (QChar pismeno : tahy)
        hra.Hadej(pismeno.unicode() - u'A');
    QCOMPARE(HlaseniStavu(hra, napoveda), hlaseni);
}

void TestHra::hlaseniTajenky_data()
{
    QTest::addColumn<QString>("napoveda");
    QTest::addColumn<QString>("hlaseni");
    QTest::newRow("no clue") << "" << "Nová tajenka. K, prázdné, prázdné, A.";
    QTest::newRow("a clue") << "Téma Zvířata" << "Nová tajenka. Téma Zvířata. K, prázdné, prázdné, A.";
    QTest::newRow("a clue with its own full stop") << "Má rohy." << "Nová tajenka. Má rohy. K, prázdné, prázdné, A.";
    QTest::newRow("a clue that asks") << "Kdo mečí?" << "Nová tajenka. Kdo mečí? K, prázdné, prázdné, A.";
}

void TestHra::hlaseniTajenky()
{
    // A new word is spoken as it starts, after its clue when it has one.
    QFETCH(QString, napoveda);
    QFETCH(QString, hlaseni);
    Hra hra;
    hra.NovaTajenka(QStringLiteral("KOZA"));
    QCOMPARE(HlaseniTajenky(hra, napoveda), hlaseni);
}

void TestHra::popisyStadii()
{
    // Each stage of the scene is told apart by ear, and a stage beyond the ends is the end.
    QStringList popisy;
    for (int stadium = 0; stadium < PocetStadii; ++stadium) {
        const QString popis = PopisStadia(stadium);
        QVERIFY2(popis.endsWith(QLatin1Char('.')), qPrintable(popis));
        QVERIFY2(!popisy.contains(popis), qPrintable(popis));
        popisy << popis;
    }
    QCOMPARE(PopisStadia(-1), popisy.front());
    QCOMPARE(PopisStadia(PocetStadii), popisy.back());
}

QTEST_GUILESS_MAIN(TestHra)
#include "tst_hra.moc"

