#include "app/frmNavod.h"

#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>
#include <QTextBlock>

class TestNavod : public QObject
{
    Q_OBJECT

private slots:
    void ctenyKurzorem_data();
    void ctenyKurzorem();
};

void TestNavod::ctenyKurzorem_data()
{
    QTest::addColumn<qreal>("meritko");
    QTest::newRow("100 %") << 1.0;
    QTest::newRow("300 %") << 3.0;
}

void TestNavod::ctenyKurzorem()
{
    // The guide has a caret that the arrow keys move line by line, as a screen reader reads
    // it, and its lines wrap to the window at every size: nothing hides to the right.
    QFETCH(qreal, meritko);
    app::frmNavod navod(meritko);
    navod.show();
    navod.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&navod));
    QPlainTextEdit *text = navod.txtNavod;
    QVERIFY(text->textInteractionFlags().testFlag(Qt::TextSelectableByKeyboard));
    QVERIFY(text->isReadOnly());
    QCOMPARE(text->horizontalScrollBar()->maximum(), 0);
    // Even in a narrow window.
    navod.resize(300, 400);
    QCoreApplication::processEvents();
    QCOMPARE(text->horizontalScrollBar()->maximum(), 0);
    QVERIFY(!text->horizontalScrollBar()->isVisible());
    QVERIFY2(text->toPlainText().contains(QStringLiteral("Kolovrat")), "the guide is the game's own");
    QCOMPARE(text->textCursor().blockNumber(), 0);
    QTest::keyClick(text, Qt::Key_Down);
    QTest::keyClick(text, Qt::Key_Down);
    QVERIFY(text->textCursor().block().blockNumber() > 0 || text->textCursor().position() > 0);
    QVERIFY(text->hasFocus());
    QCOMPARE(navod.cmdZavrit->text(), QStringLiteral("&Zavřít"));
    QTest::keyClick(text, Qt::Key_Z, Qt::AltModifier);
    QTRY_VERIFY(!navod.isVisible());
}

QTEST_MAIN(TestNavod)
#include "tst_navod.moc"
