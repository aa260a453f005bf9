/*
 * Previews a text-file import before anything in the word list changes. The constructor fills a
 * summary, one tree row per file line with its result, and an editable theme box set to the
 * default theme, then sizes the window. Tema turns the box into a theme name. ObnovTlacitka runs
 * on every edit of the box text and enables the add button only when the name is usable and at
 * least one line was taken. Enter in the box, on the dialog or on the add button leads to accept
 * only while that button is enabled. frmTajenky reads Tema after exec returns Accepted. m_seznam
 * is a reference, so the list must outlive the dialog.
 */
#include "words/frmDovoz.h"

#include "platform/Meritko.h"
#include "platform/Texty.h"
#include "words/ModelTajenek.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QGridLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace words {

namespace {
// The red of refused lines and of the theme reason; the word list window uses the same value.
const QColor Cervena(0xC0, 0, 0);

using platform::VUvozovkach;
} // namespace

// The import itself is not kept: only its count of taken lines is copied, because ObnovTlacitka
// needs it on every edit.
frmDovoz::frmDovoz(const QString &cesta, const Dovoz &dovoz, const UpravySeznamu &seznam, QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
    , m_seznam(seznam)
    , m_prijatych(dovoz.PocetPrijatych())
{
    setObjectName(QStringLiteral("frmDovoz"));
    setWindowTitle(QStringLiteral("Tajenky ze souboru"));

    lblShrnuti = new QLabel(this);
    lblShrnuti->setObjectName(QStringLiteral("lblShrnuti"));
    lblShrnuti->setTextFormat(Qt::PlainText);
    lblShrnuti->setWordWrap(true);
    // The refused count is the total rows minus the taken ones: 10 lines with 7 taken shows
    // "Přijaté řádky: 7, odmítnuté řádky: 3".
    lblShrnuti->setText(QStringLiteral("Soubor ") + VUvozovkach(QDir::toNativeSeparators(cesta))
                        + QStringLiteral(" (kódování ") + dovoz.kodovani + QStringLiteral(")\n")
                        + QStringLiteral("Přijaté řádky: %1, odmítnuté řádky: %2.")
                              .arg(CeskeCislo(m_prijatych), CeskeCislo(dovoz.radky.size() - m_prijatych)));

    auto *lblRadky = new QLabel(QStringLiteral("Řá&dky souboru:"), this);
    trvRadky = new QTreeWidget(this);
    trvRadky->setObjectName(QStringLiteral("trvRadky"));
    trvRadky->setAccessibleName(QStringLiteral("Řádky souboru"));
    trvRadky->setRootIsDecorated(false);
    trvRadky->setUniformRowHeights(true);
    trvRadky->setHeaderLabels({QStringLiteral("Řádek"), QStringLiteral("Text v souboru"), QStringLiteral("Výsledek")});
    lblRadky->setBuddy(trvRadky);
    // A row shows the start of its line: a file without line ends is one line of megabytes.
    QList<QTreeWidgetItem *> polozky;
    for (const RadekDovozu &radek : dovoz.radky) {
        auto *polozka = new QTreeWidgetItem;
        polozka->setText(0, CeskeCislo(radek.cislo));
        polozka->setTextAlignment(0, Qt::AlignRight | Qt::AlignVCenter);
        polozka->setText(1, ZacatekTextu(radek.text));
        if (radek.odmitnuti) {
            // The refusal sentence is cut to its start like the text, and both columns turn red so
            // refused rows stand out.
            polozka->setText(2, ZacatekTextu(QStringLiteral("Odmítnuto: ") + radek.odmitnuti->Veta()));
            polozka->setForeground(1, Cervena);
            polozka->setForeground(2, Cervena);
        } else {
            polozka->setText(2, QStringLiteral("Přijato jako ") + VUvozovkach(ZacatekTextu(radek.tajenka)));
        }
        // The tooltip shows the same result text when the column is too narrow for it.
        polozka->setToolTip(2, polozka->text(2));
        polozky << polozka;
    }
    // One call inserts every row, and the tree takes ownership of the items created without a
    // parent.
    trvRadky->addTopLevelItems(polozky);
    trvRadky->header()->setSectionResizeMode(0, QHeaderView::ResizeToContents);
    trvRadky->setColumnWidth(1, 220);
    // A file with rows gets a current row at once, so the tree has a place to start when tabbed
    // into.
    if (!polozky.isEmpty())
        trvRadky->setCurrentItem(polozky.front());

    auto *lblTema = new QLabel(QStringLiteral("Přidat do &tématu:"), this);
    cboTema = new QComboBox(this);
    cboTema->setObjectName(QStringLiteral("cboTema"));
    cboTema->setAccessibleName(QStringLiteral("Přidat do tématu"));
    cboTema->setEditable(true);
    // A typed name is not added to the items; Tema reads it from the edit text instead.
    cboTema->setInsertPolicy(QComboBox::NoInsert);
    // The box keeps its width whatever the names: a long one would widen the window.
    cboTema->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    cboTema->setMinimumContentsLength(16);
    // Each theme shows the start of its name and keeps the name whole.
    for (const words::Tema &tema : seznam.Temata()) {
        // Themes without a name are skipped; the item text is the shortened start, and the item
        // data is the full name that Tema returns.
        if (!tema.nazev.isEmpty())
            cboTema->addItem(ZacatekTextu(tema.nazev), tema.nazev);
    }
    // When no item shows the default name, that name is typed into the box instead, to be created
    // as a new theme.
    const int vychozi = cboTema->findText(VychoziTema());
    if (vychozi >= 0)
        cboTema->setCurrentIndex(vychozi);
    else
        cboTema->setEditText(VychoziTema());
    lblTema->setBuddy(cboTema);
    lblDuvodTematu = new QLabel(this);
    lblDuvodTematu->setObjectName(QStringLiteral("lblDuvodTematu"));
    lblDuvodTematu->setAccessibleName(QStringLiteral("Chyba názvu tématu"));
    lblDuvodTematu->setTextFormat(Qt::PlainText);
    lblDuvodTematu->setWordWrap(true);
    QPalette barvy = lblDuvodTematu->palette();
    barvy.setColor(QPalette::WindowText, Cervena);
    lblDuvodTematu->setPalette(barvy);

    cmdPridat = new QPushButton(QStringLiteral("&Přidat"), this);
    cmdPridat->setObjectName(QStringLiteral("cmdPridat"));
    cmdPridat->setAccessibleName(QStringLiteral("Přidat přijaté tajenky"));
    // Enter is handled by keyPressEvent and the filter, not by a default button.
    cmdPridat->setAutoDefault(false);
    cmdStorno = new QPushButton(QStringLiteral("&Storno"), this);
    cmdStorno->setObjectName(QStringLiteral("cmdStorno"));
    cmdStorno->setAutoDefault(false);

    auto *rozvrzeni = new QVBoxLayout(this);
    rozvrzeni->addWidget(lblShrnuti);
    rozvrzeni->addWidget(lblRadky);
    rozvrzeni->addWidget(trvRadky, 1);
    auto *radekTematu = new QGridLayout;
    radekTematu->addWidget(lblTema, 0, 0);
    radekTematu->addWidget(cboTema, 0, 1);
    radekTematu->addWidget(lblDuvodTematu, 1, 1);
    radekTematu->setColumnStretch(1, 1);
    rozvrzeni->addLayout(radekTematu);
    auto *tlacitka = new QHBoxLayout;
    tlacitka->addStretch(1);
    tlacitka->addWidget(cmdPridat);
    tlacitka->addWidget(cmdStorno);
    rozvrzeni->addLayout(tlacitka);

    setTabOrder(trvRadky, cboTema);
    setTabOrder(cboTema, cmdPridat);
    setTabOrder(cmdPridat, cmdStorno);

    // Enter in the theme box adds the lines; the box itself would put back the theme
    // chosen before and keep the key.
    cboTema->installEventFilter(this);
    // The editable box's line edit receives the keys itself, so the filter is installed on it as
    // well as on the box.
    cboTema->lineEdit()->installEventFilter(this);
    // editTextChanged fires both on typing and on choosing an item, so every change of the theme
    // reruns the check.
    connect(cboTema, &QComboBox::editTextChanged, this, &frmDovoz::ObnovTlacitka);
    // A click on a disabled button is ignored here as well, so accept never runs without a usable
    // theme.
    connect(cmdPridat, &QPushButton::clicked, this, [this] {
        if (cmdPridat->isEnabled())
            accept();
    });
    connect(cmdStorno, &QPushButton::clicked, this, &QDialog::reject);

    // The size of the word list window that opens it.
    platform::NastavVelikostOkna(this, QSize(760, 520), parent ? parent->font().pointSizeF() / QApplication::font().pointSizeF() : 1.0);
    ObnovTlacitka();
    cboTema->setFocus();
}

QString frmDovoz::Tema() const
{
    const int vybrane = cboTema->currentIndex();
    // An item shows only the start of a long name, so while the edit text still equals the current
    // item's text, the full name comes from the item data. Once the user types, the typed text is
    // taken, trimmed.
    if (vybrane >= 0 && cboTema->currentText() == cboTema->itemText(vybrane))
        return cboTema->itemData(vybrane).toString();
    return cboTema->currentText().trimmed();
}

void frmDovoz::ObnovTlacitka()
{
    // An existing theme takes the words; a new name must be one the list can hold.
    const QString nazev = Tema();
    std::optional<QString> duvod;
    // A name already in the list needs no check. An empty or unknown name must pass
    // ZkontrolujNazevTematu, whose sentence becomes the reason.
    if (nazev.isEmpty() || m_seznam.NajdiTema(nazev) < 0) {
        if (const std::optional<ChybaUpravy> chyba = m_seznam.ZkontrolujNazevTematu(nazev))
            duvod = chyba->Veta();
    }
    // With no taken line the dialog cannot add anything, whatever the theme, so this reason
    // overrides the name check.
    if (m_prijatych == 0)
        duvod = QStringLiteral("Ze souboru nelze přidat žádnou tajenku.");
    // An empty reason clears the label and the tooltip.
    lblDuvodTematu->setText(duvod.value_or(QString()));
    cmdPridat->setEnabled(!duvod);
    cmdPridat->setToolTip(duvod.value_or(QString()));
}

bool frmDovoz::eventFilter(QObject *objekt, QEvent *udalost)
{
    if ((objekt == cboTema || objekt == cboTema->lineEdit()) && udalost->type() == QEvent::KeyPress) {
        const int klavesa = static_cast<QKeyEvent *>(udalost)->key();
        if (klavesa == Qt::Key_Return || klavesa == Qt::Key_Enter) {
            if (cmdPridat->isEnabled())
                accept();
            // Enter is consumed even when adding is disabled, so the combo box never handles it.
            return true;
        }
    }
    return QDialog::eventFilter(objekt, udalost);
}

void frmDovoz::keyPressEvent(QKeyEvent *event)
{
    // Enter adds the taken lines, unless the focus is on a button, which it then presses.
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        // A focused button gets the click only when enabled; a disabled one swallows Enter.
        if (auto *tlacitko = qobject_cast<QPushButton *>(focusWidget())) {
            if (tlacitko->isEnabled())
                tlacitko->click();
        } else if (cmdPridat->isEnabled()) {
            accept();
        }
        // Returning here keeps QDialog from handling Enter through a default button.
        return;
    }
    QDialog::keyPressEvent(event);
}

} // namespace words
