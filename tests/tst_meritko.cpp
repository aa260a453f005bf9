#include "platform/Meritko.h"

#include <QPushButton>
#include <QTest>
#include <QWidget>

class TestMeritko : public QObject
{
    Q_OBJECT

private slots:
    void sousedeSeDotykaji();
};

void TestMeritko::sousedeSeDotykaji()
{
    // At every size from 100 % to 300 % in steps of 1 % (the largest size that fits any screen
    // is such a step), neighbouring letter buttons touch exactly: no overlap and no gap, across
    // a row and between the two rows.
    QWidget panel;
    QList<QPushButton *> tlacitka;
    for (int i = 0; i < 26; ++i) {
        auto *tlacitko = new QPushButton(&panel);
        const int sloupec = i < 18 ? i : i - 18;
        const int radek = i < 18 ? 0 : 1;
        platform::NastavNavrh(tlacitko, QRect(16 + 24 * sloupec, 48 + 24 * radek, 24, 24), 9.75, true);
        tlacitka << tlacitko;
    }
    for (int procent = 100; procent <= 300; ++procent) {
        const qreal meritko = procent / 100.0;
        platform::Rozmisti(&panel, meritko);
        for (int i = 0; i < 26; ++i) {
            const QRect tady = tlacitka[i]->geometry();
            if (i != 17 && i != 25) {
                const QRect vpravo = tlacitka[i + 1]->geometry();
                QVERIFY2(tady.right() + 1 == vpravo.left() && tady.top() == vpravo.top(),
                         qPrintable(QStringLiteral("%1 %: buttons %2 and %3").arg(procent).arg(i).arg(i + 1)));
            }
            if (i < 8) {
                const QRect dole = tlacitka[i + 18]->geometry();
                QVERIFY2(tady.bottom() + 1 == dole.top() && tady.left() == dole.left(),
                         qPrintable(QStringLiteral("%1 %: buttons %2 and %3").arg(procent).arg(i).arg(i + 18)));
            }
        }
    }
}

QTEST_MAIN(TestMeritko)
#include "tst_meritko.moc"
