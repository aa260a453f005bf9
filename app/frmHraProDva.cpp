/*
 * Builds a dialog where one player types a word, hidden unless "Ukázat tajenku" is ticked, and may
 * add a clue for the other player. Each change to the word re-runs ObnovDuvod. ObnovDuvod checks
 * the normalized word against the word list's rules, shows the reason in red and enables Hrat only
 * when the word is accepted. After exec(), Tajenka and Napoveda return the cleaned texts.
 */
#include "app/frmHraProDva.h"

#include "platform/Meritko.h"
#include "platform/Oznameni.h"
#include "words/UpravySeznamu.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace app {

frmHraProDva::frmHraProDva(QWidget *parent, qreal meritko)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
{
    setObjectName(QStringLiteral("frmHraProDva"));
    setWindowTitle(QStringLiteral("Hra pro dva"));
    platform::NastavVelikostOkna(this, QSize(460, 220), meritko);

    auto *uvod = new QLabel(QStringLiteral("Jeden hráč napíše tajenku, druhý ji bude hádat."), this);
    uvod->setWordWrap(true);

    txtTajenka = new QLineEdit(this);
    txtTajenka->setObjectName(QStringLiteral("txtTajenka"));
    txtTajenka->setAccessibleName(QStringLiteral("Tajenka"));
    // Hidden as it is typed: the one who guesses may be watching.
    txtTajenka->setEchoMode(QLineEdit::Password);
    txtTajenka->setMaxLength(200);
    chkUkazat = new QCheckBox(QStringLiteral("&Ukázat tajenku"), this);
    chkUkazat->setObjectName(QStringLiteral("chkUkazat"));
    lblDuvod = platform::Oznameni::Vytvor(this);
    lblDuvod->setObjectName(QStringLiteral("lblDuvod"));
    lblDuvod->setWordWrap(true);
    // The refusal reason is drawn in dark red by overriding only the label's text colour.
    QPalette cervena = lblDuvod->palette();
    cervena.setColor(QPalette::WindowText, QColor(0xC0, 0, 0));
    lblDuvod->setPalette(cervena);

    txtNapoveda = new QLineEdit(this);
    txtNapoveda->setObjectName(QStringLiteral("txtNapoveda"));
    txtNapoveda->setAccessibleName(QStringLiteral("Nápověda pro hádajícího"));
    // Caps the clue at NejdelsiNapoveda characters, that is 80.
    txtNapoveda->setMaxLength(NejdelsiNapoveda);

    cmdHrat = new QPushButton(QStringLiteral("&Hrát"), this);
    cmdHrat->setObjectName(QStringLiteral("cmdHrat"));
    cmdHrat->setDefault(true);
    cmdStorno = new QPushButton(QStringLiteral("Storno"), this);
    cmdStorno->setObjectName(QStringLiteral("cmdStorno"));

    auto *formular = new QFormLayout;
    formular->addRow(QStringLiteral("&Tajenka:"), txtTajenka);
    formular->addRow(QString(), chkUkazat);
    formular->addRow(QString(), lblDuvod);
    formular->addRow(QStringLiteral("&Nápověda (nepovinná):"), txtNapoveda);
    auto *tlacitka = new QHBoxLayout;
    tlacitka->addStretch();
    tlacitka->addWidget(cmdHrat);
    tlacitka->addWidget(cmdStorno);
    auto *rozlozeni = new QVBoxLayout(this);
    rozlozeni->addWidget(uvod);
    rozlozeni->addLayout(formular);
    rozlozeni->addStretch();
    rozlozeni->addLayout(tlacitka);

    // Every edit of the word, including one made by the program, re-checks it at once.
    connect(txtTajenka, &QLineEdit::textChanged, this, &frmHraProDva::ObnovDuvod);
    connect(chkUkazat, &QCheckBox::toggled, this, [this](bool ukazat) {
        txtTajenka->setEchoMode(ukazat ? QLineEdit::Normal : QLineEdit::Password);
    });
    // Accepts only while Hrat is enabled, that is while ObnovDuvod last found a non-empty word
    // with no fault.
    connect(cmdHrat, &QPushButton::clicked, this, [this] {
        if (cmdHrat->isEnabled())
            accept();
    });
    connect(cmdStorno, &QPushButton::clicked, this, &QDialog::reject);
    // Run once at the start so that Hrat begins disabled and the reason label empty.
    ObnovDuvod();
    txtTajenka->setFocus();
}

QString frmHraProDva::Tajenka() const
{
    // ObnovDuvod checks this same normalized text, so the word that was checked is the word that
    // is returned.
    return words::UpravZadani(txtTajenka->text());
}

QString frmHraProDva::Napoveda() const
{
    // Trims both ends and collapses inner whitespace runs, so "  dům   u lesa " becomes "dům u
    // lesa" and an all-space clue becomes empty.
    return txtNapoveda->text().simplified();
}

void frmHraProDva::ObnovDuvod()
{
    // The rules of the word list, with its reasons; nothing to say while the box is empty.
    const QString tajenka = Tajenka();
    // An empty word is not passed to ChybaZadani, so no reason appears before typing starts.
    const std::optional<words::ChybaUpravy> chyba = tajenka.isEmpty() ? std::nullopt : words::ChybaZadani(tajenka);
    // An empty text clears the label once the word is fixed.
    lblDuvod->Oznam(chyba ? chyba->Veta() : QString());
    cmdHrat->setEnabled(!tajenka.isEmpty() && !chyba);
}

} // namespace app
