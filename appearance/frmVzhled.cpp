/*
 * Builds the appearance dialog from fixed design rectangles, scales it with platform::Rozmisti,
 * then fills the list and selects the current appearance. OK is enabled only while the list has a
 * selection: lstVzhledy_Click follows every selection change, including the one Form_Load makes.
 * The OK button, Enter and a double-click all end in cmdOK_Click, which stores the selected name
 * in m_volba before accepting and does nothing when nothing is selected.
 */
#include "appearance/frmVzhled.h"

#include "platform/Meritko.h"

#include <QApplication>
#include <QKeyEvent>
#include <QListWidget>
#include <QPushButton>

namespace appearance {

frmVzhled::frmVzhled(const QStringList &nazvy, const QString &vzhled, QWidget *parent, qreal meritko)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
{
    setWindowTitle(QStringLiteral("Vybrat vzhled"));
    platform::NastavNavrh(this, QRect(0, 0, 199, 154), 0, false, true);

    lstVzhledy = new QListWidget(this);
    lstVzhledy->setObjectName(QStringLiteral("lstVzhledy"));
    lstVzhledy->setAccessibleName(QStringLiteral("Vzhledy"));
    platform::NastavNavrh(lstVzhledy, QRect(0, 0, 198, 121));
    lstVzhledy->setSelectionMode(QAbstractItemView::SingleSelection);

    cmdOK = new QPushButton(QStringLiteral("OK"), this);
    cmdOK->setObjectName(QStringLiteral("cmdOK"));
    platform::NastavNavrh(cmdOK, QRect(104, 128, 89, 22));
    cmdOK->setDefault(true);
    // Stays disabled until lstVzhledy_Click sees a selection.
    cmdOK->setEnabled(false);

    cmdStorno = new QPushButton(QStringLiteral("Storno"), this);
    cmdStorno->setObjectName(QStringLiteral("cmdStorno"));
    platform::NastavNavrh(cmdStorno, QRect(8, 128, 89, 22));
    // Enter is handled in keyPressEvent, so Storno does not need to become the default button when
    // it takes the focus.
    cmdStorno->setAutoDefault(false);

    setTabOrder(lstVzhledy, cmdOK);
    setTabOrder(cmdOK, cmdStorno);

    connect(lstVzhledy, &QListWidget::itemSelectionChanged, this, &frmVzhled::lstVzhledy_Click);
    // A double-click on empty space leaves the selection empty; in that case nothing happens.
    connect(lstVzhledy, &QListWidget::itemDoubleClicked, this, [this] {
        if (!lstVzhledy->selectedItems().isEmpty())
            cmdOK_Click();
    });
    connect(cmdOK, &QPushButton::clicked, this, &frmVzhled::cmdOK_Click);
    connect(cmdStorno, &QPushButton::clicked, this, &QDialog::reject);

    // Drawn at the main window's size; at the design size with the desktop's own font.
    if (meritko != 1.0)
        setFont(platform::Pismo(QApplication::font().pointSizeF(), false, meritko));
    platform::Rozmisti(this, meritko);

    // Runs after the connections are made, so selecting the current appearance here already
    // enables OK.
    Form_Load(nazvy, vzhled);
}

void frmVzhled::Form_Load(const QStringList &nazvy, const QString &vzhled)
{
    lstVzhledy->addItems(nazvy);
    for (int i = 0; i < lstVzhledy->count(); ++i) {
        // When the current appearance is not in the list, nothing is selected and OK stays
        // disabled. When a name appears twice, its last row is the one selected.
        if (lstVzhledy->item(i)->text() == vzhled)
            lstVzhledy->setCurrentRow(i);
    }
}

void frmVzhled::keyPressEvent(QKeyEvent *event)
{
    // Enter confirms the selected entry, unless the focus is on Storno, which it then presses.
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        // The key is consumed and not passed to QDialog::keyPressEvent, so the dialog's own Enter
        // handling cannot press a button as well. With OK disabled, Enter does nothing. Other
        // keys, Escape among them, go to QDialog.
        if (focusWidget() == cmdStorno)
            reject();
        else if (cmdOK->isEnabled())
            cmdOK_Click();
        return;
    }
    QDialog::keyPressEvent(event);
}

void frmVzhled::lstVzhledy_Click()
{
    cmdOK->setEnabled(!lstVzhledy->selectedItems().isEmpty());
}

void frmVzhled::cmdOK_Click()
{
    const QList<QListWidgetItem *> vybrane = lstVzhledy->selectedItems();
    if (vybrane.isEmpty())
        return;
    // Single selection mode, so the first selected item is the only one.
    m_volba = vybrane.front()->text();
    accept();
}

} // namespace appearance
