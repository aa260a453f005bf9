/*
 * Checks two text helpers against data-driven rows: CeskeCislo, which groups a number's digits by
 * three with no-break spaces, and Citace, which cuts a quoted text to the lines the box holds.
 * Each *_data slot fills a table that its twin slot fetches row by row and compares.
 */
#include "platform/Texty.h"

#include <QTest>

using namespace platform;

class TestTexty : public QObject
{
    Q_OBJECT

private slots:
    void ceskeCislo_data();
    void ceskeCislo();
    void citace_data();
    void citace();
};

void TestTexty::ceskeCislo_data()
{
    QTest::addColumn<qlonglong>("cislo");
    QTest::addColumn<QString>("text");
    QTest::newRow("under a thousand") << 999LL << "999";
    // Grouping runs from the right: 3865 splits into "3" and "865", joined by U+00A0.
    QTest::newRow("thousands, parted by a no-break space") << 3865LL << QStringLiteral("3\u00a0865");
    QTest::newRow("the largest line number") << 32767LL << QStringLiteral("32\u00a0767");
    QTest::newRow("millions") << 16777216LL << QStringLiteral("16\u00a0777\u00a0216");
    QTest::newRow("zero") << 0LL << "0";
}

void TestTexty::ceskeCislo()
{
    // Numbers for the player are grouped by three as Czech writes them, never broken apart.
    QFETCH(qlonglong, cislo);
    QFETCH(QString, text);
    QCOMPARE(CeskeCislo(cislo), text);
}

void TestTexty::citace_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("citace");
    // Each box line holds ZnakuNaRadekCitace characters, so NejviceRadkuCitace copies of radek
    // fill the box exactly.
    const QString radek(ZnakuNaRadekCitace, QLatin1Char('a'));
    QStringList deset;
    for (int i = 0; i < NejviceRadkuCitace; ++i)
        deset << QStringLiteral("slovo");
    QTest::newRow("a short text, whole") << "pes" << "pes";
    QTest::newRow("ten lines by LF, whole") << deset.join('\n') << deset.join('\n');
    // The cut quote ends at the last fitting line with U+2026 appended directly, with no newline
    // kept before it.
    QTest::newRow("eleven lines: the tenth is the last") << (deset + QStringList{"navic"}).join('\n')
                                                         << deset.join('\n') + QChar(0x2026);
    QTest::newRow("ten full lines of the box, whole") << radek.repeated(NejviceRadkuCitace)
                                                       << radek.repeated(NejviceRadkuCitace);
    // The extra "b" wraps to a line past the limit, so it is dropped for the ellipsis.
    QTest::newRow("one character more wraps to an eleventh") << radek.repeated(NejviceRadkuCitace) + "b"
                                                             << radek.repeated(NejviceRadkuCitace) + QChar(0x2026);
}

void TestTexty::citace()
{
    // A quoted text is whole while it fits the box on the smallest screen, else its start.
    QFETCH(QString, text);
    QFETCH(QString, citace);
    QCOMPARE(Citace(text), citace);
}

QTEST_GUILESS_MAIN(TestTexty)
#include "tst_texty.moc"
