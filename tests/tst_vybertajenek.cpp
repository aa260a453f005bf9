#include "Fixture.h"
#include "Psani.h"
#include "app/frmHlavni.h"
#include "app/frmHraProDva.h"
#include "game/Hlaseni.h"
#include "game/Klavesnice.h"
#include "platform/HlasitaPlocha.h"
#include "platform/Oznameni.h"
#include "words/frmTemata.h"

#include <QAccessible>
#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QRandomGenerator>
#include <QSet>
#include <QTest>
#include <QTimer>

// The main window's choice of words: themes, a difficulty, the theme as a clue, and a round
// for two, as the player reaches them from the menus.

using namespace app;
using namespace platform;
using Obtiznost = std::optional<game::Obtiznost>;

namespace {

// Themes headed twice, as a player's list may have them: Zvířata (4), Jídlo a pití (2).
const QStringList SeznamSTematy{"! Zvířata", "PES", "KOČKA", "KRÁVA", "", "! Jídlo a pití", "CHLÉB", "SÝR",
                                "", "! Zvířata", "LEV"};

// Six words in three clear thirds: PES and LES need no miss, SENO and SENA three, OXO and
// QWQ more than twenty.
const QStringList SeznamTretin{"PES", "OXO", "SENO", "LES", "QWQ", "SENA"};

// A draw that always starts with the list's first word and then goes on at random, the same
// on every run.
words::ZasobaTajenek::NahodneCislo NahodaOdPrvni(quint32 seme)
{
    auto generator = std::make_shared<QRandomGenerator>(seme);
    auto prvni = std::make_shared<bool>(true);
    return [generator, prvni] {
        if (std::exchange(*prvni, false))
            return 0.0f;
        return float(generator->generateDouble());
    };
}

void Klik(frmHlavni &okno, int index)
{
    QTest::mouseClick(okno.cmdPismeno[index], Qt::LeftButton);
}

// Guesses every letter inside the word on screen, which solves it.
void Vyres(frmHlavni &okno)
{
    for (int index : game::Klavesnice::PismenaUvnitr(okno.Hra().Tajenka())) {
        if (!okno.Hra().JeHadano(index))
            Klik(okno, index);
    }
}

// Letters the word on screen lacks inside, as many as asked.
void Chybuj(frmHlavni &okno, int kolik)
{
    const QList<int> uvnitr = game::Klavesnice::PismenaUvnitr(okno.Hra().Tajenka());
    for (int index = 0; index < frmHlavni::PocetPismen && kolik > 0; ++index) {
        if (!uvnitr.contains(index) && !okno.Hra().JeHadano(index)) {
            Klik(okno, index);
            --kolik;
        }
    }
}

QAction *Polozka(const QList<QAction *> &polozky, const QString &nazev)
{
    for (QAction *polozka : polozky) {
        if (QString(polozka->text()).remove(QLatin1Char('&')) == nazev)
            return polozka;
    }
    qFatal("no menu item %s", qPrintable(nazev));
}

// Every modal dialog that opens while this lives: its class is recorded, the next of the
// given actions runs on it, and it is closed if the action has not closed it. A dialog
// nobody expected thus never hangs the test, and shows in the record.
class Dialogy
{
public:
    explicit Dialogy(QList<std::function<void(QWidget *)>> akce = {})
        : m_akce(std::move(akce))
    {
        QObject::connect(&m_casovac, &QTimer::timeout, &m_casovac, [this] {
            QPointer<QWidget> dialog = QApplication::activeModalWidget();
            if (!dialog || !dialog->isVisible())
                return;
            Otevrene << QString::fromLatin1(dialog->metaObject()->className());
            if (!m_akce.isEmpty())
                m_akce.takeFirst()(dialog);
            if (dialog && dialog->isVisible())
                dialog->close();
        });
        m_casovac.start(10);
    }

    QStringList Otevrene;

private:
    QList<std::function<void(QWidget *)>> m_akce;
    QTimer m_casovac;
};

// What the themes dialog shows: each row with its tick.
QStringList Radky(const words::frmTemata &dialog)
{
    QStringList radky;
    for (int i = 0; i < dialog.lstTemata->count(); ++i) {
        const QListWidgetItem *polozka = dialog.lstTemata->item(i);
        radky << polozka->text() + (polozka->checkState() == Qt::Checked ? " +" : " -");
    }
    return radky;
}

// Ticks only the rows whose text starts with one of the names, and confirms.
void ZvolTemata(QWidget *okenko, const QStringList &nazvy, QStringList *videno = nullptr)
{
    auto *dialog = qobject_cast<words::frmTemata *>(okenko);
    if (!dialog)
        return;
    if (videno)
        *videno = Radky(*dialog);
    dialog->cmdNic->click();
    for (int i = 0; i < dialog->lstTemata->count(); ++i) {
        for (const QString &nazev : nazvy) {
            if (dialog->lstTemata->item(i)->text().startsWith(nazev + QStringLiteral(" (")))
                dialog->lstTemata->item(i)->setCheckState(Qt::Checked);
        }
    }
    dialog->cmdOK->click();
}

// Solves the word on screen and the words after it, while none comes a second time
// or the supply is exhausted; returns the words dealt after the first, in order.
QStringList TajenkyDoVycerpani(frmHlavni &okno, Fixture &fixture, int nejvic = 20)
{
    QStringList tajenky;
    for (int i = 0; i < nejvic; ++i) {
        const qsizetype zprav = fixture.Zpravy.size();
        Vyres(okno);
        tajenky << okno.Hra().Tajenka();
        if (fixture.Tituly().mid(zprav).contains(QStringLiteral("Vyčerpaná zásoba")))
            break;
    }
    return tajenky;
}

QSet<QString> Mnozina(const QStringList &seznam)
{
    return QSet<QString>(seznam.cbegin(), seznam.cend());
}

} // namespace

class TestVyberTajenek : public QObject
{
    Q_OBJECT

private slots:
    void cleanup();
    void temata();
    void zanikleTemaJeIgnorovano_data();
    void zanikleTemaJeIgnorovano();
    void obtiznost_data();
    void obtiznost();
    void obtiznostMimoTemata();
    void ulozeniVoleb_data();
    void ulozeniVoleb();
    void popisekTematu_data();
    void popisekTematu();
    void popisekTematuSeZapamatuje();
    void hraProDvaOdmitnuta();
    void hraProDvaVyhrana();
    void hraProDvaProhrana();
    void hraProDvaZavreni();
};

void TestVyberTajenek::cleanup()
{
    QTRY_VERIFY2(std::none_of(QApplication::topLevelWidgets().cbegin(), QApplication::topLevelWidgets().cend(),
                              [](QWidget *w) { return w->isVisible(); }),
                 "no window is left open");
}

void TestVyberTajenek::temata()
{
    // Témata... lists the list's themes with their counts, all ticked; the choice deals from
    // the next word on, only from the chosen theme, each word once until the supply runs dry.
    Fixture fixture(SeznamSTematy);
    auto okno = fixture.Okno();
    okno->NastavNahodu(NahodaOdPrvni(7));
    okno->Zobraz();
    QCOMPARE(okno->Hra().Tajenka(), QStringLiteral("PES"));
    QStringList videno;
    {
        Dialogy dialogy({[&](QWidget *dialog) { ZvolTemata(dialog, {QStringLiteral("Jídlo a pití")}, &videno); }});
        okno->mnuTemata->trigger();
        QCOMPARE(dialogy.Otevrene, QStringList{"words::frmTemata"});
    }
    QCOMPARE(videno, (QStringList{"Zvířata (4) +", QStringLiteral("Jídlo a pití (2) +")}));
    QCOMPARE(okno->Temata(), QStringList{QStringLiteral("Jídlo a pití")});
    QCOMPARE(okno->Hra().Tajenka(), QStringLiteral("PES"));

    const QStringList tajenky = TajenkyDoVycerpani(*okno, fixture);
    QCOMPARE(tajenky.size(), 3);
    QCOMPARE(Mnozina(tajenky.mid(0, 2)), (QSet<QString>{QStringLiteral("CHLÉB"), QStringLiteral("SÝR")}));
    QVERIFY2(tajenky.at(2) == QStringLiteral("CHLÉB") || tajenky.at(2) == QStringLiteral("SÝR"),
             qPrintable(tajenky.at(2)));
    QCOMPARE(fixture.Tituly().count(QStringLiteral("Vyčerpaná zásoba")), 1);

    // Back to every theme: the dialog shows the choice, and "all" is no name at all.
    videno.clear();
    Dialogy zpet({[&](QWidget *dialog) {
        auto *temata = qobject_cast<words::frmTemata *>(dialog);
        videno = Radky(*temata);
        temata->cmdVse->click();
        temata->cmdOK->click();
    }});
    okno->mnuTemata->trigger();
    QCOMPARE(videno, (QStringList{"Zvířata (4) -", QStringLiteral("Jídlo a pití (2) +")}));
    QVERIFY(okno->Temata().isEmpty());
    QCOMPARE(okno->Zasoba().PocetVybranych(), 6);
    okno->hide();
}

void TestVyberTajenek::zanikleTemaJeIgnorovano_data()
{
    QTest::addColumn<QString>("ulozena");
    QTest::addColumn<QStringList>("zaskrtnuto"); // the rows ticked in the dialog
    QTest::addColumn<int>("vybranych");
    QTest::newRow("only a theme the list no longer has: every word")
        << QStringLiteral("Ptáci|") << QStringList{"Zvířata (4) +", QStringLiteral("Jídlo a pití (2) +")} << 6;
    QTest::newRow("a theme gone beside one still there")
        << QStringLiteral("Ptáci|Jídlo a pití|") << QStringList{"Zvířata (4) -", QStringLiteral("Jídlo a pití (2) +")}
        << 2;
    QTest::newRow("junk") << QStringLiteral("\\\\||\u0001") << QStringList{"Zvířata (4) +", QStringLiteral("Jídlo a pití (2) +")}
                          << 6;
}

void TestVyberTajenek::zanikleTemaJeIgnorovano()
{
    // A stored choice is read with the list; names the list does not have are ignored.
    QFETCH(QString, ulozena);
    QFETCH(QStringList, zaskrtnuto);
    QFETCH(int, vybranych);
    Fixture fixture(SeznamSTematy);
    fixture.Nastaveni()->setValue("Nastavení/Temata", ulozena);
    auto okno = fixture.Okno();
    okno->Zobraz();
    QCOMPARE(okno->Zasoba().PocetVybranych(), vybranych);
    QStringList videno;
    Dialogy dialogy({[&](QWidget *dialog) { videno = Radky(*qobject_cast<words::frmTemata *>(dialog)); }});
    okno->mnuTemata->trigger();
    QCOMPARE(videno, zaskrtnuto);
    QVERIFY(fixture.Zpravy.isEmpty());
    okno->hide();
}

void TestVyberTajenek::obtiznost_data()
{
    QTest::addColumn<QString>("polozka");
    QTest::addColumn<Obtiznost>("obtiznost");
    QTest::addColumn<QStringList>("tajenky");
    QTest::newRow("Lehká") << QStringLiteral("Lehká") << Obtiznost(game::Obtiznost::Lehka) << QStringList{"PES", "LES"};
    QTest::newRow("Střední") << QStringLiteral("Střední") << Obtiznost(game::Obtiznost::Stredni)
                             << QStringList{"SENO", "SENA"};
    QTest::newRow("Těžká") << QStringLiteral("Těžká") << Obtiznost(game::Obtiznost::Tezka) << QStringList{"OXO", "QWQ"};
    QTest::newRow("Jakákoli") << QStringLiteral("Jakákoli") << Obtiznost() << SeznamTretin;
}

void TestVyberTajenek::obtiznost()
{
    // Obtížnost deals from the next word on only words of its third; Jakákoli is every word.
    QFETCH(QString, polozka);
    QFETCH(Obtiznost, obtiznost);
    QFETCH(QStringList, tajenky);
    Fixture fixture(SeznamTretin);
    auto okno = fixture.Okno();
    okno->NastavNahodu(NahodaOdPrvni(3));
    okno->Zobraz();
    QCOMPARE(okno->Hra().Tajenka(), QStringLiteral("PES"));
    QAction *volba = Polozka(okno->mnuObtiznosti, polozka);
    QVERIFY(Polozka(okno->mnuObtiznosti, QStringLiteral("Jakákoli"))->isChecked());
    volba->trigger();
    QVERIFY(volba->isChecked());
    QCOMPARE(okno->Obtiznost(), obtiznost);
    QCOMPARE(okno->Hra().Tajenka(), QStringLiteral("PES"));

    // PES, already dealt, comes again only once the others of the third have come.
    QStringList cekane = tajenky;
    cekane.removeAll(QStringLiteral("PES"));
    const QStringList dalsi = TajenkyDoVycerpani(*okno, fixture);
    QCOMPARE(dalsi.size(), cekane.size() + 1);
    QCOMPARE(Mnozina(dalsi.mid(0, cekane.size())), Mnozina(cekane));
    QVERIFY2(tajenky.contains(dalsi.last()), qPrintable(dalsi.last()));
    QVERIFY(!fixture.Tituly().contains(QStringLiteral("Obtížnost")));
    okno->hide();
}

void TestVyberTajenek::obtiznostMimoTemata()
{
    // A theme with no word of the chosen difficulty deals its words of any: the player who
    // chose is told, a stored choice says nothing at the start.
    const QStringList seznam{"! Snadná", "PES", "LES", "", "! Těžká slova", "OXO", "QWQ", "SENO"};
    const QString zprava = QStringLiteral("Ve zvolených tématech není žádná tajenka obtížnosti \"Lehká\".\r\r"
                                          "Tajenky se budou vybírat ze zvolených témat bez ohledu na obtížnost.");
    {
        Fixture fixture(seznam);
        fixture.Nastaveni()->setValue("Nastavení/Temata", QStringLiteral("Těžká slova|"));
        auto okno = fixture.Okno();
        okno->Zobraz();
        QCOMPARE(okno->Zasoba().PocetVybranych(), 3);
        Polozka(okno->mnuObtiznosti, QStringLiteral("Lehká"))->trigger();
        QCOMPARE(fixture.Tituly(), QStringList{"Obtížnost"});
        QCOMPARE(fixture.Zpravy.front().text, zprava);
        QCOMPARE(okno->Zasoba().PocetVybranych(), 3);
        const QStringList tajenky = TajenkyDoVycerpani(*okno, fixture);
        QVERIFY2(Mnozina(tajenky).subtract({"OXO", "QWQ", "SENO"}).isEmpty(), qPrintable(tajenky.join(' ')));
        okno->hide();
    }
    Fixture fixture(seznam);
    fixture.Nastaveni()->setValue("Nastavení/Temata", QStringLiteral("Těžká slova|"));
    fixture.Nastaveni()->setValue("Nastavení/Obtiznost", QStringLiteral("Lehka"));
    auto okno = fixture.Okno();
    okno->Zobraz();
    QVERIFY(fixture.Zpravy.isEmpty());
    QVERIFY(Polozka(okno->mnuObtiznosti, QStringLiteral("Lehká"))->isChecked());
    QCOMPARE(okno->Zasoba().PocetVybranych(), 3);
    okno->hide();
}

void TestVyberTajenek::ulozeniVoleb_data()
{
    QTest::addColumn<QStringList>("ulozene"); // key=value stored before the start
    QTest::addColumn<QStringList>("kroky");   // menu items chosen, in turn
    QTest::addColumn<QStringList>("klice");   // key=value after the close; absent keys are not listed
    QTest::newRow("nothing chosen: no key written") << QStringList() << QStringList() << QStringList();
    QTest::newRow("a difficulty chosen and then Jakákoli again: no key")
        << QStringList() << QStringList{"Lehká", "Jakákoli"} << QStringList();
    QTest::newRow("Těžká") << QStringList() << QStringList{"Těžká"} << QStringList{"Obtiznost=Tezka"};
    QTest::newRow("Ukazovat téma") << QStringList() << QStringList{"Ukazovat téma"} << QStringList{"UkazovatTema=true"};
    QTest::newRow("Ukazovat téma twice: no key")
        << QStringList() << QStringList{"Ukazovat téma", "Ukazovat téma"} << QStringList();
    QTest::newRow("a theme") << QStringList() << QStringList{"Témata: Jídlo a pití"}
                             << QStringList{QStringLiteral("Temata=Jídlo a pití|")};
    QTest::newRow("a stored choice set back to the default is written as the default")
        << QStringList{"Obtiznost=Stredni", "UkazovatTema=true", "Temata=Zvířata|"}
        << QStringList{"Jakákoli", "Ukazovat téma", "Témata: Zvířata, Jídlo a pití"}
        << QStringList{"Obtiznost=", "Temata=", "UkazovatTema=false"};
    QTest::newRow("a stored choice kept as it is") << QStringList{"Obtiznost=Stredni", "Temata=Ptáci|"} << QStringList()
                                                   << QStringList{"Obtiznost=Stredni", "Temata=Ptáci|"};
}

void TestVyberTajenek::ulozeniVoleb()
{
    // The choices are kept at the close, under the settings' section, and only once the
    // player has made them: a player who never chose keeps a file without them.
    QFETCH(QStringList, ulozene);
    QFETCH(QStringList, kroky);
    QFETCH(QStringList, klice);
    Fixture fixture(SeznamSTematy);
    for (const QString &par : ulozene)
        fixture.Nastaveni()->setValue("Nastavení/" + par.section('=', 0, 0), par.section('=', 1));
    auto okno = fixture.Okno();
    okno->Zobraz();
    for (const QString &krok : kroky) {
        if (krok.startsWith(QStringLiteral("Témata: "))) {
            Dialogy dialogy({[&](QWidget *dialog) { ZvolTemata(dialog, krok.mid(8).split(QStringLiteral(", "))); }});
            okno->mnuTemata->trigger();
            QCOMPARE(dialogy.Otevrene.size(), 1);
        } else if (krok == QStringLiteral("Ukazovat téma")) {
            okno->mnuUkazovatTema->trigger();
        } else {
            Polozka(okno->mnuObtiznosti, krok)->trigger();
        }
    }
    okno->close();
    const auto nastaveni = fixture.Nastaveni();
    QStringList zapsane;
    for (const QString &klic : {QStringLiteral("Obtiznost"), QStringLiteral("Temata"), QStringLiteral("UkazovatTema")}) {
        if (nastaveni->contains("Nastavení/" + klic))
            zapsane << klic + '=' + nastaveni->value("Nastavení/" + klic).toString();
    }
    zapsane.sort();
    klice.sort();
    QCOMPARE(zapsane, klice);
    QCOMPARE(nastaveni->value("Nastavení/Vzhled").toString(), QStringLiteral("Standard"));
}

void TestVyberTajenek::popisekTematu_data()
{
    QTest::addColumn<QStringList>("seznam");
    QTest::addColumn<QString>("text");    // on screen
    QTest::addColumn<QString>("nahlas");  // as a screen reader is told
    QTest::newRow("a theme") << SeznamSTematy << QStringLiteral("Téma: Zvířata") << QStringLiteral("Téma Zvířata");
    QTest::newRow("a list without headings") << QStringList{"PES", "LES"} << QStringLiteral("Bez tématu")
                                             << QStringLiteral("Bez tématu");
    QTest::newRow("words before the first heading")
        << QStringList{"! hlavička", "", "PES", "", "! Ptáci", "KOS"} << QStringLiteral("Bez tématu")
        << QStringLiteral("Bez tématu");
    QTest::newRow("a long theme name")
        << QStringList{"! Velmi dlouhý název tématu, který se do okna nevejde celý ani zmenšený", "PES"}
        << QStringLiteral("Téma: Velmi dlouhý název tématu, který se do okna nevejde celý ani zmenšený")
        << QStringLiteral("Téma Velmi dlouhý název tématu, který se do okna nevejde celý ani zmenšený");
}

void TestVyberTajenek::popisekTematu()
{
    // Off by default; Ukazovat téma shows the word's theme above the word, names it to a
    // screen reader with the word and the state, and hides it again.
    QFETCH(QStringList, seznam);
    QFETCH(QString, text);
    QFETCH(QString, nahlas);
    Fixture fixture(seznam);
    auto okno = fixture.Okno({0.0f});
    okno->Zobraz();
    QVERIFY(okno->lblTema->isHidden());
    QVERIFY(!okno->mnuUkazovatTema->isChecked());
    okno->mnuStav->trigger();
    QCOMPARE(okno->picProstor->PosledniOhlas(), game::HlaseniStavu(okno->Hra()));

    okno->mnuUkazovatTema->trigger();
    QVERIFY(okno->mnuUkazovatTema->isChecked());
    QVERIFY(okno->lblTema->isVisible());
    QCOMPARE(okno->lblTema->text(), text);
    QCOMPARE(QAccessible::queryAccessibleInterface(okno->lblTema)->text(QAccessible::Name), text);
    okno->mnuStav->trigger();
    QCOMPARE(okno->picProstor->PosledniOhlas(), game::HlaseniStavu(okno->Hra(), nahlas));
    QVERIFY(okno->picProstor->PosledniOhlas().contains(nahlas));

    // Over the scene, above the word, at every size.
    const QRect mista = okno->lblTema->geometry();
    const qreal pismo = okno->lblTema->font().pointSizeF();
    QVERIFY(okno->picScena[0]->rect().contains(mista));
    okno->NastavVelikost(200);
    QCOMPARE(okno->lblTema->geometry(), QRect(mista.topLeft() * 2, mista.size() * 2));
    QCOMPARE(okno->lblTema->font().pointSizeF(), 2 * pismo);
    QVERIFY(okno->lblTema->isVisible());
    okno->NastavVelikost(100);
    QCOMPARE(okno->lblTema->geometry(), mista);

    okno->mnuUkazovatTema->trigger();
    QVERIFY(okno->lblTema->isHidden());
    okno->mnuStav->trigger();
    QCOMPARE(okno->picProstor->PosledniOhlas(), game::HlaseniStavu(okno->Hra()));
    okno->hide();
}

void TestVyberTajenek::popisekTematuSeZapamatuje()
{
    // The clue stays on for the next start, for every word dealt, and after a new appearance.
    Fixture fixture(SeznamSTematy);
    fixture.Nastaveni()->setValue("Nastavení/UkazovatTema", "true");
    auto okno = fixture.Okno();
    okno->NastavNahodu(NahodaOdPrvni(11));
    okno->Zobraz();
    QVERIFY(okno->mnuUkazovatTema->isChecked());
    QVERIFY(okno->lblTema->isVisible());
    QCOMPARE(okno->lblTema->text(), QStringLiteral("Téma: Zvířata"));
    for (int i = 0; i < 5; ++i) {
        Vyres(*okno);
        const bool jidlo = okno->Hra().Tajenka() == QStringLiteral("CHLÉB") || okno->Hra().Tajenka() == QStringLiteral("SÝR");
        QCOMPARE(okno->lblTema->text(), jidlo ? QStringLiteral("Téma: Jídlo a pití") : QStringLiteral("Téma: Zvířata"));
        QVERIFY(okno->lblTema->isVisible());
    }
    okno->hide();
}

void TestVyberTajenek::hraProDvaOdmitnuta()
{
    // A refused entry shows its reason in the dialog, cannot be played, and leaves the game
    // as it was.
    Fixture fixture({"KOLOVRAT"});
    auto okno = fixture.Okno();
    okno->Zobraz();
    Klik(*okno, 'O' - 'A');
    QString duvod;
    bool hratLze = true;
    bool poEnteruOtevreny = false;
    Dialogy dialogy({[&](QWidget *okenko) {
        auto *dialog = qobject_cast<frmHraProDva *>(okenko);
        Pis(dialog->txtTajenka, QStringLiteral("ab"));
        duvod = dialog->lblDuvod->text();
        hratLze = dialog->cmdHrat->isEnabled();
        QTest::keyClick(dialog->txtTajenka, Qt::Key_Return);
        poEnteruOtevreny = dialog->isVisible();
        dialog->cmdStorno->click();
    }});
    okno->mnuHraProDva->trigger();
    QCOMPARE(dialogy.Otevrene, QStringList{"app::frmHraProDva"});
    QCOMPARE(duvod, QStringLiteral("Tajenka musí mít alespoň 3 písmena (mezery se nepočítají)."));
    QVERIFY(!hratLze);
    QVERIFY2(poEnteruOtevreny, "Enter does not play a refused entry");
    QVERIFY(!okno->JeHraProDva());
    QCOMPARE(okno->Hra().Tajenka(), QStringLiteral("KOLOVRAT"));
    QCOMPARE(okno->lblTajenka->text(), QStringLiteral("K O _ O _ _ _ T"));
    QCOMPARE(okno->Hra().Skore(), qint16(20));
    QVERIFY(fixture.Zpravy.isEmpty());
    okno->hide();
}

void TestVyberTajenek::hraProDvaVyhrana()
{
    // An accepted entry ends the running game as Nová does (its score offered to the table),
    // is played from 0 with its clue, and at its end says who won, never offers the table,
    // and goes back to the list's words.
    Fixture fixture({"KOLOVRAT"});
    auto okno = fixture.Okno();
    okno->Zobraz();
    okno->PrictiBody(95);
    Dialogy dialogy({[](QWidget *okenko) {
                         auto *dialog = qobject_cast<frmHraProDva *>(okenko);
                         Pis(dialog->txtTajenka, QStringLiteral("žlutá kočka"));
                         Pis(dialog->txtNapoveda, QStringLiteral("zvíře"));
                         dialog->cmdHrat->click();
                     },
                     [](QWidget *) {}});
    okno->mnuHraProDva->trigger();
    QTRY_COMPARE(dialogy.Otevrene, (QStringList{"app::frmHraProDva", "scores::frmSkore::Okno"}));
    QCOMPARE(int(fixture.CtiTabulku().body[1]), 95);
    QVERIFY(okno->JeHraProDva());
    QCOMPARE(okno->Hra().Tajenka(), QStringLiteral("ŽLUTÁ KOČKA"));
    QCOMPARE(okno->lblTajenka->text(), QStringLiteral("Ž _ _ _ _   _ _ _ _ A"));
    QCOMPARE(okno->Hra().Skore(), qint16(0));
    QVERIFY(okno->lblTema->isVisible());
    QCOMPARE(okno->lblTema->text(), QStringLiteral("Nápověda: zvíře"));
    QCOMPARE(okno->picProstor->PosledniOhlas(), game::HlaseniTajenky(okno->Hra(), QStringLiteral("Hra pro dva. Nápověda, zvíře")));

    // The usual scoring: a hit, a miss; then a score the table would take.
    Klik(*okno, 'O' - 'A');
    QCOMPARE(okno->Hra().Skore(), qint16(10));
    Klik(*okno, 'X' - 'A');
    QCOMPARE(okno->Hra().Skore(), qint16(0));
    QCOMPARE(okno->lblCast->text(), QStringLiteral("1 / 9"));
    okno->PrictiBody(5000);
    const scores::TabulkaSkore pred = fixture.CtiTabulku();
    Vyres(*okno);
    QCOMPARE(fixture.Tituly(), QStringList{"Hra pro dva"});
    QVERIFY(fixture.Zpravy.front().text.startsWith(QStringLiteral("Vyhrál hádající! Bylo uhodnuto \"ŽLUTÁ KOČKA\".")));
    QCOMPARE(dialogy.Otevrene.size(), 2);
    QCOMPARE(fixture.CtiTabulku().body, pred.body);

    QVERIFY(!okno->JeHraProDva());
    QCOMPARE(okno->Hra().Tajenka(), QStringLiteral("KOLOVRAT"));
    QCOMPARE(okno->Hra().Skore(), qint16(0));
    QCOMPARE(okno->lblCast->text(), QStringLiteral("0 / 9"));
    QVERIFY(okno->lblTema->isHidden());
    QCOMPARE(okno->picProstor->PosledniOhlas(), game::HlaseniTajenky(okno->Hra()));
    okno->hide();
}

void TestVyberTajenek::hraProDvaProhrana()
{
    // The tenth miss ends the round: the one who typed it wins; no question, no table.
    Fixture fixture({"KOLOVRAT"});
    auto okno = fixture.Okno();
    okno->Zobraz();
    Dialogy dialogy({[](QWidget *okenko) {
        auto *dialog = qobject_cast<frmHraProDva *>(okenko);
        Pis(dialog->txtTajenka, QStringLiteral("pes"));
        QTest::keyClick(dialog->txtTajenka, Qt::Key_Return);
    }});
    okno->mnuHraProDva->trigger();
    QVERIFY(okno->JeHraProDva());
    QVERIFY2(okno->lblTema->isHidden(), "no clue given, none shown");
    okno->PrictiBody(5000);
    Chybuj(*okno, 9);
    QCOMPARE(okno->lblCast->text(), QStringLiteral("9 / 9"));
    QVERIFY(fixture.Zpravy.isEmpty());
    Chybuj(*okno, 1);
    QCOMPARE(fixture.Tituly(), QStringList{"Hra pro dva"});
    QCOMPARE(fixture.Zpravy.front().text,
             QStringLiteral("Vyhrál zadávající! Nebylo uhodnuto \"PES\".\r\rSkóre: 4820"
                            "\r\rPo kliknutí na OK začne nová hra se slovy ze seznamu."));
    QCOMPARE(dialogy.Otevrene, QStringList{"app::frmHraProDva"});
    QVERIFY(!okno->JeHraProDva());
    QCOMPARE(okno->Hra().Tajenka(), QStringLiteral("KOLOVRAT"));
    QVERIFY(okno->isVisible());
    okno->hide();
}

void TestVyberTajenek::hraProDvaZavreni()
{
    // Closing the window in a round for two offers nothing to the table either.
    Fixture fixture({"KOLOVRAT"});
    auto okno = fixture.Okno();
    okno->Zobraz();
    Dialogy dialogy({[](QWidget *okenko) {
        auto *dialog = qobject_cast<frmHraProDva *>(okenko);
        Pis(dialog->txtTajenka, QStringLiteral("pes"));
        dialog->cmdHrat->click();
    }});
    okno->mnuHraProDva->trigger();
    okno->PrictiBody(5000);
    const scores::TabulkaSkore pred = fixture.CtiTabulku();
    okno->close();
    QCOMPARE(dialogy.Otevrene, QStringList{"app::frmHraProDva"});
    QCOMPARE(fixture.CtiTabulku().body, pred.body);
}

QTEST_MAIN(TestVyberTajenek)
#include "tst_vybertajenek.moc"
