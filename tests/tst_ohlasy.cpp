#include "platform/HlasitaPlocha.h"
#include "platform/Oznameni.h"

#include <QAccessible>
#include <QApplication>
#include <QTest>
#include <QVBoxLayout>

using namespace platform;

class TestOhlasy : public QObject
{
    Q_OBJECT

private slots:
    void hlasitaPlocha();
    void udalostProCtecku();
    void oznameni();
};

void TestOhlasy::hlasitaPlocha()
{
    // Each text to be spoken is a new object that takes the accessible focus inside the panel,
    // while the keyboard focus stays on the panel itself.
    QWidget okno;
    HlasitaPlocha *plocha = HlasitaPlocha::Vytvor(&okno);
    okno.show();
    okno.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&okno));
    plocha->setFocus();
    QAccessibleInterface *rozhrani = QAccessible::queryAccessibleInterface(plocha);
    QVERIFY(rozhrani);
    QCOMPARE(rozhrani->childCount(), 0);

    plocha->Ohlas(QStringLiteral("Písmeno A, zásah."));
    QCOMPARE(rozhrani->childCount(), 1);
    QAccessibleInterface *prvni = rozhrani->child(0);
    QCOMPARE(prvni->text(QAccessible::Name), QStringLiteral("Písmeno A, zásah."));
    QCOMPARE(rozhrani->focusChild(), prvni);
    QCOMPARE(prvni->parent(), rozhrani);

    plocha->Ohlas(QStringLiteral("Písmeno B, chyba."));
    QAccessibleInterface *druhy = rozhrani->child(0);
    QVERIFY2(druhy != prvni, "every text is a new object, so the screen reader presents it");
    QCOMPARE(druhy->text(QAccessible::Name), QStringLiteral("Písmeno B, chyba."));
    QVERIFY(druhy->state().focused);
    QCOMPARE(plocha->PosledniOhlas(), QStringLiteral("Písmeno B, chyba."));
    QCOMPARE(QApplication::focusWidget(), plocha);
}

void TestOhlasy::udalostProCtecku()
{
    // Where Qt can announce, the text goes out as an assertive announcement of the panel;
    // with an older Qt the newest text claims the accessible focus.
    QWidget okno;
    HlasitaPlocha *plocha = HlasitaPlocha::Vytvor(&okno);
    okno.show();
    plocha->setFocus();
    QVERIFY(!plocha->UdalostOhlasu());

    const QString text = QStringLiteral("Nová tajenka. K, prázdné, prázdné, A.");
    plocha->Ohlas(text);
    const std::unique_ptr<QAccessibleEvent> udalost = plocha->UdalostOhlasu();
    QVERIFY(udalost);
    QAccessibleInterface *rozhrani = QAccessible::queryAccessibleInterface(plocha);
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
    QCOMPARE(udalost->type(), QAccessible::Announcement);
    QCOMPARE(udalost->accessibleInterface(), rozhrani);
    const auto *ohlas = static_cast<QAccessibleAnnouncementEvent *>(udalost.get());
    QCOMPARE(ohlas->message(), text);
    QCOMPARE(ohlas->politeness(), QAccessible::AnnouncementPoliteness::Assertive);
#else
    QCOMPARE(udalost->type(), QAccessible::Focus);
    QCOMPARE(udalost->accessibleInterface(), rozhrani->child(0));
    QCOMPARE(udalost->accessibleInterface()->text(QAccessible::Name), text);
#endif
}

void TestOhlasy::oznameni()
{
    // A notification says its text; a new text shows it anew, the same text changes nothing.
    QWidget okno;
    auto *rozlozeni = new QVBoxLayout(&okno);
    Oznameni *oznameni = Oznameni::Vytvor(&okno);
    rozlozeni->addWidget(oznameni);
    okno.show();
    oznameni->Oznam(QStringLiteral("Tajenka obsahuje dvojitou mezeru."));
    QAccessibleInterface *rozhrani = QAccessible::queryAccessibleInterface(oznameni);
    QCOMPARE(rozhrani->role(), QAccessible::Notification);
    QCOMPARE(rozhrani->text(QAccessible::Name), QStringLiteral("Tajenka obsahuje dvojitou mezeru."));
    QCOMPARE(oznameni->text(), QStringLiteral("Tajenka obsahuje dvojitou mezeru."));
    QVERIFY(oznameni->isVisible());
}

QTEST_MAIN(TestOhlasy)
#include "tst_ohlasy.moc"
