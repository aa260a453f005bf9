#include "appearance/frmVzhled.h"

#include <QKeyEvent>
#include <QListWidget>
#include <QPushButton>

namespace appearance {

frmVzhled::frmVzhled(const QStringList &nazvy, QString &vzhled, std::function<void()> nactiVzhled, QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
    , m_vzhled(vzhled)
    , m_nactiVzhled(std::move(nactiVzhled))
{
    setWindowTitle(QStringLiteral("Vybrat vzhled"));
    setFixedSize(199, 154);

    lstVzhledy = new QListWidget(this);
    lstVzhledy->setObjectName(QStringLiteral("lstVzhledy"));
    lstVzhledy->setAccessibleName(QStringLiteral("Vzhledy"));
    lstVzhledy->setGeometry(0, 0, 198, 121);
    lstVzhledy->setSelectionMode(QAbstractItemView::SingleSelection);

    cmdOK = new QPushButton(QStringLiteral("OK"), this);
    cmdOK->setObjectName(QStringLiteral("cmdOK"));
    cmdOK->setGeometry(104, 128, 89, 22);
    cmdOK->setDefault(true);
    cmdOK->setEnabled(false);

    cmdStorno = new QPushButton(QStringLiteral("Storno"), this);
    cmdStorno->setObjectName(QStringLiteral("cmdStorno"));
    cmdStorno->setGeometry(8, 128, 89, 22);
    cmdStorno->setAutoDefault(false);

    setTabOrder(lstVzhledy, cmdOK);
    setTabOrder(cmdOK, cmdStorno);

    connect(lstVzhledy, &QListWidget::itemSelectionChanged, this, &frmVzhled::lstVzhledy_Click);
    connect(lstVzhledy, &QListWidget::itemDoubleClicked, this, [this] {
        if (!lstVzhledy->selectedItems().isEmpty())
            cmdOK_Click();
    });
    connect(cmdOK, &QPushButton::clicked, this, &frmVzhled::cmdOK_Click);
    connect(cmdStorno, &QPushButton::clicked, this, &QDialog::reject);

    Form_Load(nazvy);
}

void frmVzhled::Form_Load(const QStringList &nazvy)
{
    lstVzhledy->addItems(nazvy);
    for (int i = 0; i < lstVzhledy->count(); ++i) {
        if (lstVzhledy->item(i)->text() == m_vzhled)
            lstVzhledy->setCurrentRow(i);
    }
}

void frmVzhled::keyPressEvent(QKeyEvent *event)
{
    // Enter confirms the selected entry, unless the focus is on Storno, which it then presses.
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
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
    m_vzhled = vybrane.front()->text();
    m_nactiVzhled();
    accept();
}

} // namespace appearance
