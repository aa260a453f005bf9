/*
 * Builds the theme-choice dialog: a checkable list with one row per theme, all-or-none buttons, a
 * summary line, and OK and Storno. Rows are created in the order of m_temata, so row i always
 * stands for m_temata.at(i), and Vybrana and ObnovSouhrn rely on that match. Every tick change
 * reaches ObnovSouhrn, which recounts the summary and enables OK only while a theme is ticked.
 * Vybrana reads the ticks back as names.
 */
#include "words/frmTemata.h"

#include "platform/Meritko.h"
#include "words/ModelTajenek.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace words {

frmTemata::frmTemata(const QList<Polozka> &temata, const QStringList &vybrana, QWidget *parent, qreal meritko)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
    , m_temata(temata)
{
    setObjectName(QStringLiteral("frmTemata"));
    setWindowTitle(QStringLiteral("Témata"));
    // The font is replaced only for a non-default scale; at 1.0 the application font stays.
    if (meritko != 1.0)
        setFont(platform::Pismo(QApplication::font().pointSizeF(), false, meritko));

    lblTemata = new QLabel(QStringLiteral("&Hádat tajenky z těchto témat:"), this);
    lstTemata = new QListWidget(this);
    lstTemata->setObjectName(QStringLiteral("lstTemata"));
    lstTemata->setAccessibleName(QStringLiteral("Témata"));
    lblTemata->setBuddy(lstTemata);
    for (const Polozka &tema : temata) {
        auto *polozka = new QListWidgetItem(ZobrazenyNazev(tema.nazev) + QStringLiteral(" (") + CeskeCislo(tema.pocet)
                                                + QLatin1Char(')'),
                                            lstTemata);
        polozka->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsUserCheckable);
        // An empty vybrana ticks every row. Otherwise a row is matched by its stored name, not by
        // the label built above.
        polozka->setCheckState(vybrana.isEmpty() || vybrana.contains(tema.nazev) ? Qt::Checked : Qt::Unchecked);
    }
    lstTemata->setCurrentRow(0);

    cmdVse = new QPushButton(QStringLiteral("Vybrat &všechna"), this);
    cmdVse->setObjectName(QStringLiteral("cmdVse"));
    cmdNic = new QPushButton(QStringLiteral("&Zrušit výběr"), this);
    cmdNic->setObjectName(QStringLiteral("cmdNic"));
    lblSouhrn = new QLabel(this);
    lblSouhrn->setObjectName(QStringLiteral("lblSouhrn"));
    cmdOK = new QPushButton(QStringLiteral("OK"), this);
    cmdOK->setObjectName(QStringLiteral("cmdOK"));
    cmdOK->setDefault(true);
    cmdStorno = new QPushButton(QStringLiteral("Storno"), this);
    cmdStorno->setObjectName(QStringLiteral("cmdStorno"));

    auto *vyber = new QHBoxLayout;
    vyber->addWidget(cmdVse);
    vyber->addWidget(cmdNic);
    vyber->addStretch();
    auto *tlacitka = new QHBoxLayout;
    tlacitka->addStretch();
    tlacitka->addWidget(cmdOK);
    tlacitka->addWidget(cmdStorno);
    auto *rozlozeni = new QVBoxLayout(this);
    rozlozeni->addWidget(lblTemata);
    rozlozeni->addWidget(lstTemata, 1);
    rozlozeni->addLayout(vyber);
    rozlozeni->addWidget(lblSouhrn);
    rozlozeni->addLayout(tlacitka);

    // OznacVse changes each row in turn, so the summary is recomputed once per row.
    connect(lstTemata, &QListWidget::itemChanged, this, &frmTemata::ObnovSouhrn);
    connect(cmdVse, &QPushButton::clicked, this, [this] { OznacVse(true); });
    connect(cmdNic, &QPushButton::clicked, this, [this] { OznacVse(false); });
    connect(cmdOK, &QPushButton::clicked, this, &QDialog::accept);
    connect(cmdStorno, &QPushButton::clicked, this, &QDialog::reject);

    // The ticks set in the loop came before this connection, so no itemChanged has filled the
    // summary yet.
    ObnovSouhrn();
    // The base size is scaled by meritko, e.g. 1.5 gives 540×630.
    resize(QSize(360, 420) * meritko);
}

QString frmTemata::ZobrazenyNazev(const QString &nazev)
{
    return nazev.isEmpty() ? QStringLiteral("Bez tématu") : nazev;
}

QStringList frmTemata::Vybrana() const
{
    QStringList nazvy;
    for (int i = 0; i < lstTemata->count(); ++i) {
        if (lstTemata->item(i)->checkState() == Qt::Checked)
            nazvy << m_temata.at(i).nazev;
    }
    // With 5 themes, ticking all 5 gives an empty list and ticking 4 gives those 4 names. A dialog
    // with no themes also gives an empty list.
    return nazvy.size() == m_temata.size() ? QStringList() : nazvy;
}

void frmTemata::OznacVse(bool oznacit)
{
    for (int i = 0; i < lstTemata->count(); ++i)
        lstTemata->item(i)->setCheckState(oznacit ? Qt::Checked : Qt::Unchecked);
}

void frmTemata::ObnovSouhrn()
{
    qsizetype temat = 0;
    qsizetype tajenek = 0;
    for (int i = 0; i < lstTemata->count(); ++i) {
        if (lstTemata->item(i)->checkState() == Qt::Checked) {
            ++temat;
            // The word count sums only ticked themes, e.g. themes of 12 and 30 words give 42.
            tajenek += m_temata.at(i).pocet;
        }
    }
    // The game needs at least one theme to deal from.
    cmdOK->setEnabled(temat > 0);
    lblSouhrn->setText(temat == 0 ? QStringLiteral("Vyberte aspoň jedno téma.")
                                  : QStringLiteral("Vybraná témata: %1 z %2, tajenek: %3.")
                                        .arg(CeskeCislo(temat), CeskeCislo(m_temata.size()), CeskeCislo(tajenek)));
}

} // namespace words
