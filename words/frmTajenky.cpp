/*
 * Edits the word list of themes and their words. It reads the list file, or the built-in list when
 * that cannot be read, into a ModelTajenek and shows it as a tree. The user can add, change and
 * remove words and themes, import lines through frmDovoz, restore the shipped list and save. Every
 * edit goes through the model, and then Zmeneno stores a status sentence and sets m_zmeneno.
 * ObnovTlacitka then recomputes every reason and enabled state from the model and the selection.
 * Click handlers check their own button's enabled state, so Enter and Delete routed through
 * eventFilter obey the same rules. The tree's current row drives the theme box, and choosing in
 * the box selects that theme in the tree. m_zmeneno guards closing; saving or restoring sets
 * m_ulozeno.
 */
#include "words/frmTajenky.h"

#include "game/Abeceda.h"
#include "platform/Slozky.h"
#include "platform/Soubory.h"
#include "platform/Meritko.h"
#include "platform/Oznameni.h"
#include "platform/Texty.h"
#include "platform/Zpravy.h"
#include "words/ModelTajenek.h"
#include "words/SeznamTajenek.h"
#include "words/frmDovoz.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QGridLayout>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyledItemDelegate>
#include <QTreeView>
#include <QValidator>
#include <QVBoxLayout>

namespace words {

// The list built into the program's resources; an empty array when the resource cannot be opened.
QByteArray PuvodniSeznam()
{
    QFile soubor(QStringLiteral(":/kolovrat/Tajenky.txt"));
    if (!soubor.open(QIODevice::ReadOnly))
        return {};
    return soubor.readAll();
}

namespace {

// The one file name used to find, save and restore the list.
const QString Soubor = QStringLiteral("Tajenky.txt");
const QString Titulek = QStringLiteral("Tajenky");
const QColor Cervena(0xC0, 0, 0);

using platform::VUvozovkach;

// What is typed shows as the game will show it: in capitals. The length never changes, so
// the cursor stays where it was.
class VelkaPismenaValidator : public QValidator
{
public:
    using QValidator::QValidator;
    // Every input is accepted after being put into capitals, so the validator never refuses a
    // keystroke; the cursor position is left as it was.
    State validate(QString &vstup, int &) const override
    {
        vstup = game::VelkaPismena(vstup);
        return Acceptable;
    }
};

// Only the label's own palette changes: its WindowText colour.
void NastavBarvu(QLabel *label, const QColor &barva)
{
    QPalette barvy = label->palette();
    barvy.setColor(QPalette::WindowText, barva);
    label->setPalette(barvy);
}

// A reason in red under its box, spoken as it changes.
platform::Oznameni *Duvod(QWidget *rodic, const char *jmeno)
{
    auto *label = platform::Oznameni::Vytvor(rodic);
    label->setObjectName(QLatin1String(jmeno));
    label->setWordWrap(true);
    NastavBarvu(label, Cervena);
    // Room for two lines from the start, so that a reason does not move the controls below.
    label->setMinimumHeight(2 * label->fontMetrics().lineSpacing());
    // Top alignment keeps a one-line reason directly under its box inside the two-line room.
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    return label;
}

QPushButton *Tlacitko(QWidget *rodic, const QString &text, const char *jmeno, const QString &pristupnyNazev)
{
    auto *tlacitko = new QPushButton(text, rodic);
    tlacitko->setObjectName(QLatin1String(jmeno));
    tlacitko->setAccessibleName(pristupnyNazev);
    // Enter belongs to the boxes (it adds a word); the dialog presses a focused button itself.
    tlacitko->setAutoDefault(false);
    return tlacitko;
}

// An entry with a fault is written in the red of the reasons beside the boxes.
class CervenaChyba : public QStyledItemDelegate
{
public:
    using QStyledItemDelegate::QStyledItemDelegate;

protected:
    // Only rows whose ChybnaRole is true get red text; all other painting stays the base
    // delegate's.
    void initStyleOption(QStyleOptionViewItem *volba, const QModelIndex &index) const override
    {
        QStyledItemDelegate::initStyleOption(volba, index);
        if (index.data(ModelTajenek::ChybnaRole).toBool())
            volba->palette.setBrush(QPalette::Text, Cervena);
    }
};

// A word or a theme inside a sentence: the start that its row shows.
QString Nazev(const QString &text)
{
    // Shortened and quoted, so a long word or theme cannot flood a message.
    return VUvozovkach(ZacatekTextu(text));
}

} // namespace

frmTajenky::frmTajenky(QWidget *parent, qreal meritko)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
{
    setObjectName(QStringLiteral("frmTajenky"));
    setWindowTitle(Titulek);
    // Room for the list and the reasons, and well inside a 1366 x 768 screen with the frame;
    // larger with the main window, as far as the screen allows. The type first: the reasons
    // keep room for two of its lines.
    platform::NastavVelikostOkna(this, QSize(1000, 600), meritko);
    // The model exists before the controls, because the tree and the theme box take it in
    // VytvorOvladaci. Nacti then fills it and selects a theme in the finished controls.
    m_model = new ModelTajenek(this);
    VytvorOvladaci();
    Nacti();
    txtTajenka->setFocus();
}

void frmTajenky::VytvorOvladaci()
{
    auto *lblSeznam = new QLabel(QStringLiteral("Tajen&ky v seznamu:"), this);
    trvSeznam = new QTreeView(this);
    trvSeznam->setObjectName(QStringLiteral("trvSeznam"));
    trvSeznam->setAccessibleName(QStringLiteral("Tajenky v seznamu"));
    trvSeznam->setAccessibleDescription(QStringLiteral("Témata a jejich tajenky; Delete odebere vybranou položku"));
    trvSeznam->setModel(m_model);
    // The delegate is parented to the tree, which owns it.
    trvSeznam->setItemDelegate(new CervenaChyba(trvSeznam));
    // Nothing is edited in place: words change only through the entry box and Změnit, so every
    // change is checked first.
    trvSeznam->setEditTriggers(QAbstractItemView::NoEditTriggers);
    trvSeznam->setUniformRowHeights(true);
    trvSeznam->setColumnWidth(0, 220);
    // The tree's filter turns Delete into removing the selected word or theme.
    trvSeznam->installEventFilter(this);
    lblSeznam->setBuddy(trvSeznam);

    // The entry: the box, the reason beside it, the theme it goes to.
    auto *grpTajenka = new QGroupBox(QStringLiteral("Úprava tajenek"), this);
    auto *lblTajenka = new QLabel(QStringLiteral("&Tajenka:"), grpTajenka);
    txtTajenka = new QLineEdit(grpTajenka);
    txtTajenka->setObjectName(QStringLiteral("txtTajenka"));
    txtTajenka->setAccessibleName(QStringLiteral("Tajenka"));
    txtTajenka->setValidator(new VelkaPismenaValidator(txtTajenka));
    lblTajenka->setBuddy(txtTajenka);
    lblDuvod = Duvod(grpTajenka, "lblDuvod");
    auto *lblTema = new QLabel(QStringLiteral("&Do tématu:"), grpTajenka);
    cboTema = new QComboBox(grpTajenka);
    cboTema->setObjectName(QStringLiteral("cboTema"));
    cboTema->setAccessibleName(QStringLiteral("Do tématu"));
    // The box lists the model's theme names. The code treats a box index and a theme index as the
    // same number, for example in VybraneTema and cboTema_Changed.
    cboTema->setModel(m_model->NazvyTemat());
    // The box keeps its width whatever the names: a long one would widen the window.
    cboTema->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    cboTema->setMinimumContentsLength(16);
    lblTema->setBuddy(cboTema);
    cmdPridat = Tlacitko(grpTajenka, QStringLiteral("&Přidat"), "cmdPridat", QStringLiteral("Přidat tajenku"));
    cmdZmenit = Tlacitko(grpTajenka, QStringLiteral("&Změnit"), "cmdZmenit", QStringLiteral("Změnit vybranou tajenku"));
    cmdOdebrat = Tlacitko(grpTajenka, QStringLiteral("&Odebrat"), "cmdOdebrat", QStringLiteral("Odebrat vybranou tajenku"));
    auto *mrizkaTajenky = new QGridLayout(grpTajenka);
    mrizkaTajenky->addWidget(lblTajenka, 0, 0);
    mrizkaTajenky->addWidget(txtTajenka, 0, 1);
    mrizkaTajenky->addWidget(lblDuvod, 1, 1);
    mrizkaTajenky->addWidget(lblTema, 2, 0);
    mrizkaTajenky->addWidget(cboTema, 2, 1);
    auto *tlacitkaTajenky = new QHBoxLayout;
    tlacitkaTajenky->addWidget(cmdPridat);
    tlacitkaTajenky->addWidget(cmdZmenit);
    tlacitkaTajenky->addWidget(cmdOdebrat);
    mrizkaTajenky->addLayout(tlacitkaTajenky, 3, 0, 1, 2);
    mrizkaTajenky->setColumnStretch(1, 1);

    auto *grpTema = new QGroupBox(QStringLiteral("Úprava témat"), this);
    auto *lblNazevTematu = new QLabel(QStringLiteral("&Název:"), grpTema);
    txtTema = new QLineEdit(grpTema);
    txtTema->setObjectName(QStringLiteral("txtTema"));
    txtTema->setAccessibleName(QStringLiteral("Název tématu"));
    lblNazevTematu->setBuddy(txtTema);
    lblDuvodTematu = Duvod(grpTema, "lblDuvodTematu");
    cmdNoveTema = Tlacitko(grpTema, QStringLiteral("Nové té&ma"), "cmdNoveTema", QStringLiteral("Přidat nové téma"));
    cmdPrejmenovatTema = Tlacitko(grpTema, QStringLiteral("Př&ejmenovat téma"), "cmdPrejmenovatTema",
                                  QStringLiteral("Přejmenovat vybrané téma"));
    cmdOdebratTema = Tlacitko(grpTema, QStringLiteral("Odeb&rat téma"), "cmdOdebratTema",
                              QStringLiteral("Odebrat vybrané téma i s jeho tajenkami"));
    auto *mrizkaTematu = new QGridLayout(grpTema);
    mrizkaTematu->addWidget(lblNazevTematu, 0, 0);
    mrizkaTematu->addWidget(txtTema, 0, 1);
    mrizkaTematu->addWidget(lblDuvodTematu, 1, 1);
    auto *tlacitkaTematu = new QHBoxLayout;
    tlacitkaTematu->addWidget(cmdNoveTema);
    tlacitkaTematu->addWidget(cmdPrejmenovatTema);
    tlacitkaTematu->addWidget(cmdOdebratTema);
    mrizkaTematu->addLayout(tlacitkaTematu, 2, 0, 1, 2);
    mrizkaTematu->setColumnStretch(1, 1);

    cmdNacist = Tlacitko(this, QStringLiteral("Načíst ze &souboru..."), "cmdNacist",
                         QStringLiteral("Načíst tajenky ze souboru"));
    cmdObnovit = Tlacitko(this, QStringLiteral("O&bnovit původní"), "cmdObnovit",
                          QStringLiteral("Obnovit původní seznam tajenek"));

    // What the last action did and what stands in the way of saving, spoken as it changes.
    lblStav = platform::Oznameni::Vytvor(this);
    lblStav->setObjectName(QStringLiteral("lblStav"));
    lblStav->setWordWrap(true);
    cmdUlozit = Tlacitko(this, QStringLiteral("&Uložit"), "cmdUlozit", QStringLiteral("Uložit seznam"));
    cmdZavrit = Tlacitko(this, QStringLiteral("Z&avřít"), "cmdZavrit", QStringLiteral("Zavřít okno"));

    auto *prava = new QVBoxLayout;
    prava->addWidget(grpTajenka);
    prava->addWidget(grpTema);
    prava->addWidget(cmdNacist);
    prava->addWidget(cmdObnovit);
    prava->addStretch(1);
    auto *leva = new QVBoxLayout;
    leva->addWidget(lblSeznam);
    leva->addWidget(trvSeznam, 1);
    auto *horni = new QHBoxLayout;
    horni->addLayout(leva, 3);
    horni->addLayout(prava, 2);
    auto *dolni = new QHBoxLayout;
    dolni->addWidget(lblStav, 1);
    dolni->addWidget(cmdUlozit);
    dolni->addWidget(cmdZavrit);
    auto *rozvrzeni = new QVBoxLayout(this);
    rozvrzeni->addLayout(horni, 1);
    rozvrzeni->addLayout(dolni);

    // In the order the eye reads the window: the list, the entry, the theme, the file, saving.
    const QList<QWidget *> poradi{trvSeznam, txtTajenka, cboTema, cmdPridat, cmdZmenit, cmdOdebrat,
                                  txtTema, cmdNoveTema, cmdPrejmenovatTema, cmdOdebratTema, cmdNacist,
                                  cmdObnovit, cmdUlozit, cmdZavrit};
    // Each widget is chained to the one before it, from the second on, so 14 widgets give 13
    // links.
    for (qsizetype i = 1; i < poradi.size(); ++i)
        setTabOrder(poradi.at(i - 1), poradi.at(i));

    // These filters let Enter in a box add its word or theme instead of reaching keyPressEvent.
    txtTajenka->installEventFilter(this);
    txtTema->installEventFilter(this);

    connect(trvSeznam->selectionModel(), &QItemSelectionModel::currentChanged, this,
            &frmTajenky::trvSeznam_CurrentChanged);
    connect(cboTema, &QComboBox::currentIndexChanged, this, &frmTajenky::cboTema_Changed);
    // Each keystroke in either box rechecks the reasons and buttons.
    connect(txtTajenka, &QLineEdit::textChanged, this, &frmTajenky::ObnovTlacitka);
    connect(txtTema, &QLineEdit::textChanged, this, &frmTajenky::ObnovTlacitka);
    connect(cmdPridat, &QPushButton::clicked, this, &frmTajenky::cmdPridat_Click);
    connect(cmdZmenit, &QPushButton::clicked, this, &frmTajenky::cmdZmenit_Click);
    connect(cmdOdebrat, &QPushButton::clicked, this, &frmTajenky::cmdOdebrat_Click);
    connect(cmdNoveTema, &QPushButton::clicked, this, &frmTajenky::cmdNoveTema_Click);
    connect(cmdPrejmenovatTema, &QPushButton::clicked, this, &frmTajenky::cmdPrejmenovatTema_Click);
    connect(cmdOdebratTema, &QPushButton::clicked, this, &frmTajenky::cmdOdebratTema_Click);
    connect(cmdNacist, &QPushButton::clicked, this, &frmTajenky::cmdNacist_Click);
    connect(cmdObnovit, &QPushButton::clicked, this, &frmTajenky::cmdObnovit_Click);
    connect(cmdUlozit, &QPushButton::clicked, this, &frmTajenky::cmdUlozit_Click);
    // Zavřít goes through reject, which asks before dropping unsaved changes; Escape and the
    // window's close button end there too.
    connect(cmdZavrit, &QPushButton::clicked, this, &frmTajenky::reject);
}

// ---------------------------------------------------------------- loading and showing

void frmTajenky::Nacti()
{
    // The path comes from NajdiSoubor, and the read is capped at NejvetsiSoubor; a file it cannot
    // read falls back to the built-in list.
    const QString cesta = platform::NajdiSoubor(Soubor);
    const std::variant<QByteArray, platform::ChybaSouboru> precteno = platform::PrectiSoubor(cesta, NejvetsiSoubor);
    const QByteArray puvodni = PuvodniSeznam();
    const QByteArray *obsah = std::get_if<QByteArray>(&precteno);
    if (!obsah) {
        platform::UkazZpravu({QStringLiteral("Soubor ") + VUvozovkach(QDir::toNativeSeparators(cesta))
                                  + QStringLiteral(" nelze přečíst.\r\rOkno ukazuje původní seznam tajenek."),
                              Titulek, platform::Ikona::Varovani, platform::Tlacitka::OK});
        obsah = &puvodni;
    }
    UpravySeznamu seznam = UpravySeznamu::Rozeber(*obsah);
    // The loaded list's header is completed from the built-in list's header.
    seznam.DoplnHlavicku(UpravySeznamu::Rozeber(puvodni).Hlavicka());
    // The chosen theme is read before the model is reset, because the box follows the model.
    const int vybrane = VybraneTema();
    // A freshly loaded list counts as unchanged, so saving stays off until the first edit.
    m_zmeneno = false;
    m_model->Nastav(std::move(seznam));
    // Faults are seen at once; a list of one theme needs no opening.
    int otevrene = -1;
    // A theme is expanded once per run of faults in it: faults in themes 2, 2, 5 expand theme 2
    // and then theme 5.
    for (const ChybaTajenky &chyba : m_model->Kontrola().chyby) {
        if (chyba.misto.tema != otevrene)
            trvSeznam->expand(m_model->IndexTematu(chyba.misto.tema));
        otevrene = chyba.misto.tema;
    }
    const int temat = m_model->rowCount();
    if (temat == 1)
        trvSeznam->expand(m_model->IndexTematu(0));
    // The theme chosen before stays chosen, the first one at first: its name stands in the
    // theme box.
    if (temat > 0)
        Vyber(m_model->IndexTematu(qBound(0, vybrane, temat - 1)));
    ObnovTlacitka();
}

const UpravySeznamu &frmTajenky::Seznam() const
{
    return m_model->Seznam();
}

std::optional<MistoTajenky> frmTajenky::VybranaTajenka() const
{
    // Empty when the current row is a theme or there is none.
    return m_model->MistoRadku(trvSeznam->currentIndex());
}

int frmTajenky::VybraneTema() const
{
    // -1 when the box has no theme, that is, when the list has none.
    return cboTema->currentIndex();
}

void frmTajenky::Vyber(const QModelIndex &radek)
{
    trvSeznam->setCurrentIndex(radek);
    // Scrolling happens only for a real row.
    if (radek.isValid())
        trvSeznam->scrollTo(radek);
}

void frmTajenky::ObnovTlacitka()
{
    const UpravySeznamu &seznam = m_model->Seznam();
    // The entry: what stops it from being added, or from replacing the selected one.
    const QString zadani = UpravZadani(txtTajenka->text());
    const std::optional<MistoTajenky> vybrana = VybranaTajenka();
    const int tema = VybraneTema();
    std::optional<ChybaUpravy> duvodPridani;
    std::optional<ChybaUpravy> duvodZmeny;
    if (!zadani.isEmpty()) {
        duvodPridani = seznam.ZkontrolujTajenku(zadani);
        // Changing passes the selected place, so the word may be checked differently from adding,
        // for example against its own entry. With no word selected both reasons are the same.
        duvodZmeny = vybrana ? seznam.ZkontrolujTajenku(zadani, vybrana) : duvodPridani;
    }
    // With a word selected, the reason shown is the one against replacing it; otherwise it is the
    // one against adding.
    const std::optional<ChybaUpravy> &chyba = vybrana ? duvodZmeny : duvodPridani;
    std::optional<QString> ukazany = chyba ? std::optional(chyba->Veta()) : std::nullopt;
    // A word typed into an empty list, with no theme yet, gets this sentence instead of a silent
    // disabled button.
    if (!ukazany && !zadani.isEmpty() && tema < 0)
        ukazany = QStringLiteral("Nejprve založte téma.");
    lblDuvod->Oznam(ukazany.value_or(QString()));
    txtTajenka->setAccessibleDescription(ukazany.value_or(QString()));
    cmdPridat->setEnabled(!zadani.isEmpty() && !duvodPridani && tema >= 0);
    // Změnit also needs the entry to differ from the stored word, so selecting a word, which fills
    // the box with it, leaves Změnit off.
    cmdZmenit->setEnabled(vybrana && !zadani.isEmpty() && !duvodZmeny && zadani != seznam.Tajenka(*vybrana));
    cmdOdebrat->setEnabled(vybrana.has_value());

    // The theme: a new name must be free; a rename must change something.
    const QString nazev = txtTema->text().trimmed();
    const std::optional<ChybaUpravy> chybaNoveho = seznam.ZkontrolujNazevTematu(nazev);
    const QString duvodNoveho = chybaNoveho ? chybaNoveho->Veta() : QString();
    const QString soucasny = tema >= 0 ? seznam.Temata().at(tema).nazev : QString();
    // The selected theme's own name, which selecting a row puts into the box, counts as no change.
    const bool stejnyNazev = tema >= 0 && nazev == soucasny;
    // An empty name or the theme's own name shows no red reason, though the buttons may still be
    // off.
    lblDuvodTematu->Oznam(nazev.isEmpty() || stejnyNazev ? QString() : duvodNoveho);
    txtTema->setAccessibleDescription(lblDuvodTematu->text());
    cmdNoveTema->setEnabled(!chybaNoveho);
    // Renaming checks against the other themes by passing the theme's index.
    cmdPrejmenovatTema->setEnabled(tema >= 0 && !stejnyNazev && !seznam.ZkontrolujNazevTematu(nazev, tema));
    cmdOdebratTema->setEnabled(tema >= 0);

    // Saving: only a list the game would accept, and only once something changed.
    const QString stav = QStringLiteral("Tajenek v seznamu: %1, témat: %2.")
                             .arg(CeskeCislo(seznam.PocetTajenek()), CeskeCislo(seznam.Temata().size()));
    // A list with faults cannot be saved. The status turns red with the model's summary, and the
    // early return hides the last action's sentence.
    if (!m_model->Kontrola().JeVPoradku()) {
        const QString &proc = m_model->Shrnuti();
        lblStav->Oznam(stav + QLatin1Char(' ') + proc);
        NastavBarvu(lblStav, Cervena);
        cmdUlozit->setEnabled(false);
        cmdUlozit->setToolTip(proc);
        cmdUlozit->setAccessibleDescription(proc);
        return;
    }
    lblStav->Oznam(m_akce.isEmpty() ? stav : stav + QLatin1Char(' ') + m_akce);
    // The colour is set back to the dialog's text colour, because NastavBarvu may have turned it
    // red before.
    NastavBarvu(lblStav, palette().color(QPalette::WindowText));
    const QString proc = m_zmeneno ? QString() : QStringLiteral("Seznam nebyl změněn.");
    cmdUlozit->setEnabled(m_zmeneno);
    cmdUlozit->setToolTip(proc);
    cmdUlozit->setAccessibleDescription(proc);
}

void frmTajenky::Zmeneno(const QString &akce)
{
    // Every edit path calls this after the model has changed, so the status shows the new counts
    // with the action's sentence.
    m_zmeneno = true;
    m_akce = akce;
    ObnovTlacitka();
}

// ---------------------------------------------------------------- the tree and the theme box

void frmTajenky::trvSeznam_CurrentChanged(const QModelIndex &radek)
{
    // The theme box follows the list; a word fills the box for changing it.
    const int tema = m_model->TemaRadku(radek);
    // A row of no theme leaves the boxes as they are; only the buttons are rechecked.
    if (tema >= 0) {
        // The box's index change calls cboTema_Changed, which finds the tree already on this theme
        // and selects nothing.
        cboTema->setCurrentIndex(tema);
        txtTema->setText(m_model->Seznam().Temata().at(tema).nazev);
        if (const std::optional<MistoTajenky> vybrana = m_model->MistoRadku(radek)) {
            const QString tajenka = m_model->Seznam().Tajenka(*vybrana);
            // The stored word is cut to the box's maxLength and put into capitals, as the
            // validator would show it.
            txtTajenka->setText(game::VelkaPismena(tajenka.left(txtTajenka->maxLength())));
        }
    }
    // Needed also for theme rows, where the entry text does not change and textChanged does not
    // fire.
    ObnovTlacitka();
}

void frmTajenky::cboTema_Changed(int index)
{
    // A theme chosen in the box is selected in the list, unless the box only follows the
    // list, which then shows that theme or a word of it already.
    if (index >= 0 && m_model->TemaRadku(trvSeznam->currentIndex()) != index)
        Vyber(m_model->IndexTematu(index));
}

// ---------------------------------------------------------------- entries

void frmTajenky::cmdPridat_Click()
{
    // Enter in the word box calls this directly, so the enabled state is checked here.
    if (!cmdPridat->isEnabled())
        return;
    const int tema = VybraneTema();
    // The model returns where the new word went, and its text is read back from there for the
    // message.
    const MistoTajenky misto = m_model->PridejTajenku(tema, txtTajenka->text());
    const QModelIndex radekTematu = m_model->IndexTematu(tema);
    trvSeznam->expand(radekTematu);
    // The theme stays selected: the next word typed is checked against the one just added.
    Vyber(radekTematu);
    // The new word is scrolled into view while the theme row stays current.
    trvSeznam->scrollTo(m_model->IndexTajenky(misto));
    // Clearing triggers textChanged, which rechecks the buttons with the empty entry.
    txtTajenka->clear();
    Zmeneno(QStringLiteral("Přidána tajenka ") + Nazev(m_model->Seznam().Tajenka(misto)) + QLatin1Char('.'));
}

void frmTajenky::cmdZmenit_Click()
{
    const std::optional<MistoTajenky> misto = VybranaTajenka();
    if (!cmdZmenit->isEnabled() || !misto)
        return;
    // The old word is taken before the model changes it, shortened and in capitals for the
    // message.
    const QString puvodni = game::VelkaPismena(ZacatekTextu(m_model->Seznam().Tajenka(*misto)));
    m_model->ZmenTajenku(*misto, txtTajenka->text());
    Zmeneno(QStringLiteral("Tajenka ") + VUvozovkach(puvodni) + QStringLiteral(" změněna na ")
            + Nazev(m_model->Seznam().Tajenka(*misto)) + QLatin1Char('.'));
}

void frmTajenky::cmdOdebrat_Click()
{
    const std::optional<MistoTajenky> misto = VybranaTajenka();
    if (!misto)
        return;
    // The text is captured before removal, because the place no longer holds it afterwards.
    const QString text = game::VelkaPismena(ZacatekTextu(m_model->Seznam().Tajenka(*misto)));
    m_model->OdeberTajenku(*misto);
    // The neighbour below takes the place, or the one above, or the theme.
    const int zbyva = m_model->rowCount(m_model->IndexTematu(misto->tema));
    if (zbyva > 0) {
        // qMin picks the row now at the same place, or the last one: removing word 5 of a theme
        // with words 0 to 5 leaves five words and selects word 4.
        Vyber(m_model->IndexTajenky({misto->tema, qMin(misto->tajenka, zbyva - 1)}));
    } else {
        Vyber(m_model->IndexTematu(misto->tema));
        // A theme row does not fill the entry, so without clearing it the box would still hold the
        // removed word.
        txtTajenka->clear();
    }
    Zmeneno(QStringLiteral("Odebrána tajenka ") + VUvozovkach(text) + QLatin1Char('.'));
}

// ---------------------------------------------------------------- themes

void frmTajenky::cmdNoveTema_Click()
{
    // Enter in the theme box calls this directly, so the enabled state is checked here.
    if (!cmdNoveTema->isEnabled())
        return;
    const int tema = m_model->PridejTema(txtTema->text());
    Vyber(m_model->IndexTematu(tema));
    // The focus moves to the word box, ready to fill the new theme.
    txtTajenka->setFocus();
    Zmeneno(QStringLiteral("Přidáno téma ") + Nazev(m_model->Seznam().Temata().at(tema).nazev) + QLatin1Char('.'));
}

void frmTajenky::cmdPrejmenovatTema_Click()
{
    const int tema = VybraneTema();
    if (!cmdPrejmenovatTema->isEnabled() || tema < 0)
        return;
    // The old name is taken before the rename, for the message.
    const QString puvodni = NazevTematu(m_model->Seznam().Temata().at(tema));
    m_model->PrejmenujTema(tema, txtTema->text());
    Zmeneno(QStringLiteral("Téma ") + Nazev(puvodni) + QStringLiteral(" přejmenováno na ")
            + Nazev(m_model->Seznam().Temata().at(tema).nazev) + QLatin1Char('.'));
}

void frmTajenky::cmdOdebratTema_Click()
{
    const int tema = VybraneTema();
    if (tema < 0)
        return;
    // The reference points into the list, so the name is copied before OdeberTema removes the
    // theme.
    const Tema &odebirane = m_model->Seznam().Temata().at(tema);
    const QString nazev = NazevTematu(odebirane);
    // An empty theme goes at once; one with words asks first, with No as the default answer.
    if (odebirane.PocetTajenek() > 0) {
        const platform::Odpoved odpoved = platform::UkazZpravu(
            {QStringLiteral("Odebrat téma ") + Nazev(nazev) + QStringLiteral(" i s jeho tajenkami?\r\r")
                 + QStringLiteral("Počet tajenek v tématu: %1.").arg(CeskeCislo(odebirane.PocetTajenek())),
             QStringLiteral("Odebrat téma"), platform::Ikona::Varovani, platform::Tlacitka::AnoNe, platform::Odpoved::Ne});
        if (odpoved != platform::Odpoved::Ano)
            return;
    }
    m_model->OdeberTema(tema);
    // The theme below takes the place, or the one above.
    const int temat = m_model->rowCount();
    if (temat > 0)
        Vyber(m_model->IndexTematu(qMin(tema, temat - 1)));
    Zmeneno(QStringLiteral("Odebráno téma ") + Nazev(nazev) + QLatin1Char('.'));
}

// ---------------------------------------------------------------- a text file

void frmTajenky::cmdNacist_Click()
{
    // m_vyberSouboru, when set, picks the file instead of the file dialog.
    const QString cesta = m_vyberSouboru ? m_vyberSouboru(this)
                                         : QFileDialog::getOpenFileName(this, QStringLiteral("Načíst tajenky ze souboru"),
                                                                        QDir::homePath(),
                                                                        QStringLiteral("Textové soubory (*.txt);;Všechny soubory (*)"));
    // A cancelled dialog gives an empty path and nothing happens.
    if (cesta.isEmpty())
        return;
    const QString hlava = QStringLiteral("Tajenky ze souboru ") + VUvozovkach(QDir::toNativeSeparators(cesta))
                          + QStringLiteral(" nelze načíst.\r\r");
    const auto oznam = [this](const QString &text) {
        platform::UkazZpravu({text, QStringLiteral("Načíst tajenky ze souboru"), platform::Ikona::Varovani,
                              platform::Tlacitka::OK});
    };
    // The same size cap as for the list; a file that is too large gets its own sentence.
    const std::variant<QByteArray, platform::ChybaSouboru> obsah = platform::PrectiSoubor(cesta, NejvetsiSoubor);
    if (const auto *chyba = std::get_if<platform::ChybaSouboru>(&obsah)) {
        oznam(hlava + (chyba->druh == platform::ChybaSouboru::Druh::PrilisVelky ? QStringLiteral("Soubor je příliš velký.")
                                                                               : QStringLiteral("Soubor nelze přečíst.")));
        return;
    }
    // The lines are judged against the current list. A refusal of the whole file, or a file with
    // no text line, stops before the preview.
    const Dovoz dovoz = RozeberDovoz(std::get<QByteArray>(obsah), m_model->Seznam());
    if (dovoz.odmitnuti || dovoz.radky.isEmpty()) {
        oznam(hlava + (dovoz.odmitnuti ? dovoz.odmitnuti->Veta() : QStringLiteral("Soubor neobsahuje žádný řádek s textem.")));
        return;
    }
    // The preview only reads the list; the model changes only after it is accepted.
    frmDovoz nahled(cesta, dovoz, m_model->Seznam(), this);
    if (nahled.exec() != QDialog::Accepted)
        return;

    // A theme name that is already in the list takes the words; otherwise the theme is created
    // first.
    int tema = m_model->Seznam().NajdiTema(nahled.Tema());
    if (tema < 0)
        tema = m_model->PridejTema(nahled.Tema());
    // Only the lines the preview showed as taken are added.
    const QStringList prijate = dovoz.Prijate();
    m_model->PridejTajenky(tema, prijate);
    const QModelIndex radekTematu = m_model->IndexTematu(tema);
    trvSeznam->expand(radekTematu);
    Vyber(radekTematu);
    Zmeneno(QStringLiteral("Tajenky přidané ze souboru: %1 (téma ").arg(CeskeCislo(prijate.size()))
            + Nazev(m_model->Seznam().Temata().at(tema).nazev) + QStringLiteral(")."));
}

// ---------------------------------------------------------------- saving and the way back

void frmTajenky::cmdUlozit_Click()
{
    if (!cmdUlozit->isEnabled())
        return;
    const std::optional<QByteArray> obsah = m_model->Seznam().Obsah();
    // No content to write means no save, and no message.
    if (!obsah)
        return;
    // The write goes to the player's copy, atomically. On failure the flags stay, so the changes
    // remain unsaved.
    if (const std::optional<platform::ChybaSouboru> proc = platform::ZapisAtomicky(platform::HracuvSoubor(Soubor), *obsah)) {
        platform::UkazZpravu({QStringLiteral("Seznam tajenek se nepodařilo uložit.\r\r") + proc->Veta(), Titulek,
                              platform::Ikona::Varovani, platform::Tlacitka::OK});
        return;
    }
    m_ulozeno = true;
    m_zmeneno = false;
    m_akce = QStringLiteral("Seznam byl uložen, hra ho použije od příští tajenky.");
    ObnovTlacitka();
}

void frmTajenky::cmdObnovit_Click()
{
    const platform::Odpoved odpoved = platform::UkazZpravu(
        {QStringLiteral("Obnovit původní seznam tajenek?\r\rVlastní tajenky a všechny úpravy seznamu budou ztraceny."),
         QStringLiteral("Obnovit původní"), platform::Ikona::Varovani, platform::Tlacitka::AnoNe, platform::Odpoved::Ne});
    if (odpoved != platform::Odpoved::Ano)
        return;
    // A player's own folder holds only the player's copy: without it the shipped list applies.
    // A portable copy keeps the one list in its Data folder: the original is written back
    // there, and so it is where a damaged installation has no usable shipped list.
    const QString cesta = platform::HracuvSoubor(Soubor);
    // The shipped list counts only if its file reads as a valid SeznamTajenek.
    const bool dodanyPlati =
        std::holds_alternative<SeznamTajenek>(NactiSouborSeznamu(platform::DodanySoubor(Soubor)));
    // With a folder of the player's own and a valid shipped list, the player's copy is deleted;
    // otherwise the built-in bytes are written to the player's path.
    const std::optional<platform::ChybaSouboru> proc = platform::MaVlastniSlozku() && dodanyPlati
                                                           ? platform::OdstranSoubor(cesta)
                                                           : platform::ZapisAtomicky(cesta, PuvodniSeznam());
    if (proc) {
        platform::UkazZpravu({QStringLiteral("Původní seznam tajenek se nepodařilo obnovit.\r\r") + proc->Veta(), Titulek,
                              platform::Ikona::Varovani, platform::Tlacitka::OK});
        return;
    }
    m_ulozeno = true;
    // Nacti reloads whatever now applies and clears m_zmeneno. The sentence is set afterwards, so
    // the buttons are rechecked again to show it.
    Nacti();
    m_akce = QStringLiteral("Byl obnoven původní seznam, hra ho použije od příští tajenky.");
    ObnovTlacitka();
}

void frmTajenky::reject()
{
    // Only unsaved edits ask; No, the default, keeps the window open.
    if (m_zmeneno) {
        const platform::Odpoved odpoved = platform::UkazZpravu(
            {QStringLiteral("Seznam tajenek obsahuje neuložené změny.\r\rZavřít okno a změny zahodit?"), Titulek,
             platform::Ikona::Varovani, platform::Tlacitka::AnoNe, platform::Odpoved::Ne});
        if (odpoved != platform::Odpoved::Ano)
            return;
    }
    QDialog::reject();
}

// ---------------------------------------------------------------- keyboard

namespace {
bool JeEnter(const QKeyEvent *klavesa)
{
    return klavesa->key() == Qt::Key_Return || klavesa->key() == Qt::Key_Enter;
}
} // namespace

void frmTajenky::keyPressEvent(QKeyEvent *event)
{
    // Enter presses the focused button; on the list it goes to the box of the selected word.
    if (JeEnter(event)) {
        QWidget *fokus = focusWidget();
        // A disabled focused button falls through to the list check, and on any other widget Enter
        // is just swallowed.
        if (auto *tlacitko = qobject_cast<QPushButton *>(fokus); tlacitko && tlacitko->isEnabled())
            tlacitko->click();
        else if (fokus == trvSeznam && VybranaTajenka())
            txtTajenka->setFocus();
        // Returning keeps QDialog's default-button handling of Enter out.
        return;
    }
    QDialog::keyPressEvent(event);
}

bool frmTajenky::eventFilter(QObject *objekt, QEvent *udalost)
{
    // Only key presses are looked at; everything else goes to QDialog.
    if (udalost->type() != QEvent::KeyPress)
        return QDialog::eventFilter(objekt, udalost);
    const auto *klavesa = static_cast<QKeyEvent *>(udalost);
    // Enter in a box adds what it holds: the word, or a new theme.
    if (objekt == txtTajenka && JeEnter(klavesa)) {
        cmdPridat_Click();
        return true;
    }
    if (objekt == txtTema && JeEnter(klavesa)) {
        cmdNoveTema_Click();
        return true;
    }
    // Delete on a word removes it without asking. On a theme row it removes the theme, asking
    // first if it holds words. On no row it does nothing, and it is consumed in every case.
    if (objekt == trvSeznam && klavesa->key() == Qt::Key_Delete) {
        if (VybranaTajenka())
            cmdOdebrat_Click();
        else if (trvSeznam->currentIndex().isValid())
            cmdOdebratTema_Click();
        return true;
    }
    return QDialog::eventFilter(objekt, udalost);
}

} // namespace words
