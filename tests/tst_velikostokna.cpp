#include "app/VelikostOkna.h"

#include <QTest>

using namespace app;

class TestVelikostOkna : public QObject
{
    Q_OBJECT

private slots:
    void pozice_data();
    void pozice();
    void poziceNaObrazovce_data();
    void poziceNaObrazovce();
    void meritko_data();
    void meritko();
    void ulozenaVelikost_data();
    void ulozenaVelikost();
};

void TestVelikostOkna::pozice_data()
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
    QTest::newRow("the left a number, the top not") << "100,x" << false << QPoint();
    QTest::newRow("the top a number, the left not") << "x,100" << false << QPoint();
    QTest::newRow("beyond the integer range") << "4294967396,100" << false << QPoint();
    QTest::newRow("beyond the integer range, negative") << "100,-4294967396" << false << QPoint();
    QTest::newRow("empty") << "" << false << QPoint();
}

void TestVelikostOkna::pozice()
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

void TestVelikostOkna::poziceNaObrazovce_data()
{
    QTest::addColumn<QRect>("okno");
    QTest::addColumn<bool>("platna");
    QTest::newRow("on the screen") << QRect(100, 100, 480, 420) << true;
    QTest::newRow("partly off") << QRect(-400, -100, 480, 420) << true;
    QTest::newRow("on the second screen") << QRect(2000, 100, 480, 420) << true;
    QTest::newRow("off every screen") << QRect(-900, -900, 480, 420) << false;
    QTest::newRow("between the screens, below them") << QRect(1500, 1300, 480, 420) << false;
    QTest::newRow("beyond 16 bits") << QRect(40000, 100, 480, 420) << false;
    QTest::newRow("only a corner of 4 x 4 on the screen") << QRect(-476, -416, 480, 420) << false;
    QTest::newRow("a strip of 10 pixels") << QRect(-470, 100, 480, 420) << false;
    QTest::newRow("50 x 50 on the screen") << QRect(-430, -370, 480, 420) << true;
}

void TestVelikostOkna::poziceNaObrazovce()
{
    // A stored position counts only when the window would show on a screen and X11 can
    // hold it.
    QFETCH(QRect, okno);
    QFETCH(bool, platna);
    const QList<QRect> obrazovky{QRect(0, 0, 1920, 1080), QRect(1920, 0, 1280, 1024)};
    QCOMPARE(JePoziceNaObrazovce(okno, obrazovky), platna);
}

void TestVelikostOkna::meritko_data()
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

void TestVelikostOkna::meritko()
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

void TestVelikostOkna::ulozenaVelikost_data()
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

void TestVelikostOkna::ulozenaVelikost()
{
    // A stored size reads back as written; anything else is no choice.
    QFETCH(QString, text);
    QFETCH(int, volba);
    const std::optional<int> prectena = RozeberVelikost(text);
    QCOMPARE(prectena.value_or(-1), volba);
    if (prectena)
        QCOMPARE(RozeberVelikost(ZapisVelikost(*prectena)), prectena);
}

QTEST_GUILESS_MAIN(TestVelikostOkna)
#include "tst_velikostokna.moc"
