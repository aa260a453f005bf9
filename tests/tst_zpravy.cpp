/*
 * Tests the modal message boxes shown by UkazZpravu. Each test first queues an action that waits
 * for the box to become the active modal widget and then presses keys or clicks on it. Only then
 * does the test call UkazZpravu, whose modal loop runs the queued action, and the test checks the
 * answer it returns. cleanup restores the message scale and waits until no window is left visible.
 */
#include "platform/Zpravy.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>

using namespace platform;

namespace {

// Runs `akce` on the message box once it is open and modal.
void SeZpravou(std::function<void(QMessageBox *)> akce)
{
    // A zero timer fires only once the caller is inside UkazZpravu's event loop, so the box exists
    // by then.
    QTimer::singleShot(0, [akce] {
        QMessageBox *box = nullptr;
        // QTRY_VERIFY keeps processing events until a QMessageBox is the active modal widget or
        // its timeout passes.
        QTRY_VERIFY((box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget())) != nullptr);
        akce(box);
    });
}

QPushButton *Tlacitko(QMessageBox *box, const QString &text)
{
    // Texts are compared exactly, so a mnemonic ampersand such as the one in "&Ne" must be
    // included.
    for (QAbstractButton *tlacitko : box->buttons()) {
        if (tlacitko->text() == text)
            return qobject_cast<QPushButton *>(tlacitko);
    }
    return nullptr;
}

} // namespace

class TestZpravy : public QObject
{
    Q_OBJECT

private slots:
    void cleanup();
    void otazkaBezZruseni();
    void zrusitelnaOtazka();
    void vychoziOdpoved_data();
    void vychoziOdpoved();
    void velikostPisma();
};

void TestZpravy::cleanup()
{
    // Undoes velikostPisma's 2.0 so the larger type does not carry into later tests.
    NastavMeritkoZprav(1.0);
    QTRY_VERIFY2(QApplication::topLevelWidgets().isEmpty()
                     || std::none_of(QApplication::topLevelWidgets().cbegin(), QApplication::topLevelWidgets().cend(),
                                     [](QWidget *okno) { return okno->isVisible(); }),
                 "no box is left open");
}

void TestZpravy::otazkaBezZruseni()
{
    // A question that must be answered waits for Ano or Ne: Esc and the close box do nothing.
    bool zustala = false;
    SeZpravou([&zustala](QMessageBox *box) {
        QTest::keyClick(box, Qt::Key_Escape);
        box->close();
        // Lets the close request be handled before visibility is read; the Ne click afterwards
        // ends the box so UkazZpravu returns.
        QCoreApplication::processEvents();
        zustala = box->isVisible();
        Tlacitko(box, QStringLiteral("&Ne"))->click();
    });
    // Unlike zrusitelnaOtazka, which leaves the trailing fields at their defaults, this names Ano
    // as the default and passes false as the last field.
    const Odpoved odpoved = UkazZpravu({QStringLiteral("Chcete hrát novou hru?"), QStringLiteral("Konec hry"),
                                        Ikona::Informace, Tlacitka::AnoNe, Odpoved::Ano, false});
    QVERIFY2(zustala, "Esc or the close box ended a question that must be answered");
    QCOMPARE(odpoved, Odpoved::Ne);
}

void TestZpravy::zrusitelnaOtazka()
{
    // Any other question takes Esc for Ne.
    SeZpravou([](QMessageBox *box) { QTest::keyClick(box, Qt::Key_Escape); });
    QCOMPARE(UkazZpravu({QStringLiteral("Zavřít?"), QStringLiteral("Tajenky"), Ikona::Varovani, Tlacitka::AnoNe}),
             Odpoved::Ne);
}

void TestZpravy::vychoziOdpoved_data()
{
    QTest::addColumn<int>("vychozi");
    QTest::newRow("Ano") << int(Odpoved::Ano);
    QTest::newRow("Ne, where Ano would lose something") << int(Odpoved::Ne);
}

void TestZpravy::vychoziOdpoved()
{
    // Enter gives the default answer, which a question names.
    QFETCH(int, vychozi);
    SeZpravou([](QMessageBox *box) { QTest::keyClick(box, Qt::Key_Return); });
    Zprava zprava{QStringLiteral("Zavřít okno a změny zahodit?"), QStringLiteral("Tajenky"), Ikona::Varovani,
                  Tlacitka::AnoNe};
    zprava.vychozi = Odpoved(vychozi);
    QCOMPARE(int(UkazZpravu(zprava)), vychozi);
}

void TestZpravy::velikostPisma()
{
    // At a larger window size the boxes' type grows with it.
    NastavMeritkoZprav(2.0);
    qreal body = 0;
    SeZpravou([&body](QMessageBox *box) {
        body = box->font().pointSizeF();
        box->accept();
    });
    UkazZpravu({QStringLiteral("Výborně!"), QStringLiteral("Slovo dokončeno")});
    // Twice the application font's point size, within 0.01 for rounding; on failure the measured
    // size is printed.
    QVERIFY2(qAbs(body - 2 * QApplication::font().pointSizeF()) < 0.01, qPrintable(QString::number(body)));
}

QTEST_MAIN(TestZpravy)
#include "tst_zpravy.moc"
