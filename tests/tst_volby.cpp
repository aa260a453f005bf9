#include "Psani.h"
#include "app/frmHraProDva.h"
#include "platform/Oznameni.h"
#include "words/frmTemata.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>

using app::frmHraProDva;
using words::frmTemata;

class TestVolby : public QObject
{
    Q_OBJECT

private slots:
    void temataVychoziVse();
    void temataVyber();
    void temataAsponJedno();
    void hraProDvaSkryva();
    void hraProDvaDuvod_data();
    void hraProDvaDuvod();
};

namespace {
const QList<frmTemata::Polozka> Temata{{QStringLiteral("Zvířata"), 255}, {QStringLiteral("Jídlo a pití"), 1230}, {{}, 3}};

QStringList Radky(const frmTemata &okno)
{
    QStringList radky;
    for (int i = 0; i < okno.lstTemata->count(); ++i)
        radky << okno.lstTemata->item(i)->text() + (okno.lstTemata->item(i)->checkState() == Qt::Checked ? " +" : " -");
    return radky;
}
} // namespace

void TestVolby::temataVychoziVse()
{
    // Every theme of the list with its count; all chosen by default, which comes back as "all".
    frmTemata okno(Temata, {});
    QCOMPARE(okno.windowTitle(), QStringLiteral("Témata"));
    QCOMPARE(Radky(okno), (QStringList{"Zvířata (255) +", QStringLiteral("Jídlo a pití (1\u00a0230) +"), "Bez tématu (3) +"}));
    QVERIFY(okno.Vybrana().isEmpty());
    QVERIFY(okno.cmdOK->isEnabled());
    QCOMPARE(okno.lblSouhrn->text(), QStringLiteral("Vybraná témata: 3 z 3, tajenek: 1\u00a0488."));
    QCOMPARE(okno.lstTemata->accessibleName(), QStringLiteral("Témata"));
}

void TestVolby::temataVyber()
{
    // A stored choice is ticked; space toggles the current theme; the names come back.
    frmTemata okno(Temata, {QStringLiteral("Zvířata"), QStringLiteral("Zaniklé téma")});
    QCOMPARE(Radky(okno), (QStringList{"Zvířata (255) +", QStringLiteral("Jídlo a pití (1\u00a0230) -"), "Bez tématu (3) -"}));
    okno.show();
    okno.lstTemata->setFocus();
    okno.lstTemata->setCurrentRow(2);
    QTest::keyClick(okno.lstTemata, Qt::Key_Space);
    QCOMPARE(okno.Vybrana(), (QStringList{"Zvířata", ""}));
    QCOMPARE(okno.lblSouhrn->text(), QStringLiteral("Vybraná témata: 2 z 3, tajenek: 258."));
    okno.hide();
}

void TestVolby::temataAsponJedno()
{
    // With no theme chosen there is nothing to deal: OK waits and the window says why.
    frmTemata okno(Temata, {});
    okno.cmdNic->click();
    QVERIFY(!okno.cmdOK->isEnabled());
    QCOMPARE(okno.lblSouhrn->text(), QStringLiteral("Vyberte aspoň jedno téma."));
    okno.cmdVse->click();
    QVERIFY(okno.cmdOK->isEnabled());
    QVERIFY(okno.Vybrana().isEmpty());
}

void TestVolby::hraProDvaSkryva()
{
    // The word is hidden as it is typed unless the player chooses to see it; the clue is not.
    frmHraProDva okno;
    okno.show();
    QCOMPARE(okno.windowTitle(), QStringLiteral("Hra pro dva"));
    QCOMPARE(okno.txtTajenka->echoMode(), QLineEdit::Password);
    Pis(okno.txtTajenka, QStringLiteral("žlutý kůň "));
    QCOMPARE(okno.Tajenka(), QStringLiteral("ŽLUTÝ KŮŇ"));
    okno.chkUkazat->click();
    QCOMPARE(okno.txtTajenka->echoMode(), QLineEdit::Normal);
    okno.chkUkazat->click();
    QCOMPARE(okno.txtTajenka->echoMode(), QLineEdit::Password);
    Pis(okno.txtNapoveda, QStringLiteral("  zvíře   na louce "));
    QCOMPARE(okno.Napoveda(), QStringLiteral("zvíře na louce"));
    QVERIFY(okno.cmdHrat->isEnabled());
    QTest::keyClick(okno.txtTajenka, Qt::Key_Return);
    QCOMPARE(okno.result(), int(QDialog::Accepted));
}

void TestVolby::hraProDvaDuvod_data()
{
    QTest::addColumn<QString>("zadani");
    QTest::addColumn<QString>("duvod"); // empty: accepted
    QTest::newRow("a word") << "kočka" << "";
    QTest::newRow("a phrase") << "malá kočka" << "";
    QTest::newRow("a digit") << "kočka1" << QStringLiteral("Nepovolený znak \"1\". Povolena jsou jen písmena české abecedy a mezera.");
    QTest::newRow("two letters") << "ab" << QStringLiteral("Tajenka musí mít alespoň 3 písmena (mezery se nepočítají).");
    QTest::newRow("two spaces") << "a  bc" << QStringLiteral("Tajenka obsahuje dvojitou mezeru.");
}

void TestVolby::hraProDvaDuvod()
{
    // The entry follows the word list's rules and says why not in the word list's words.
    QFETCH(QString, zadani);
    QFETCH(QString, duvod);
    frmHraProDva okno;
    Pis(okno.txtTajenka, zadani);
    QCOMPARE(okno.lblDuvod->text(), duvod);
    QCOMPARE(okno.cmdHrat->isEnabled(), duvod.isEmpty());
}

QTEST_MAIN(TestVolby)
#include "tst_volby.moc"
