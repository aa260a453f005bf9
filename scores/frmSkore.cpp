#include "frmSkore.h"

#include "DataPaths.h"
#include "MessageSeam.h"
#include "PictureBox.h"
#include "Barvy.h"
#include "CteniSouboru.h"
#include "Sifra.h"

#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPointer>
#include <QPushButton>
#include <QSaveFile>
#include <QValidator>

namespace {

const QString PrazdneJmeno = QStringLiteral("<jméno>");

// Twips of the design, 15 to a pixel.
constexpr double Twipy = 15.0;
constexpr double HorniOkrajSloupcu = 480.0;
constexpr double VyskaSloupcu = 3015.0;

// Refuses what the file cannot store: commas, line breaks (also when pasted) and characters
// without a Windows-1250 code.
class JmenoValidator : public QValidator
{
public:
    using QValidator::QValidator;
    State validate(QString &vstup, int &) const override
    {
        if (vstup.size() > TabulkaSkore::NejdelsiJmeno)
            return Invalid;
        for (QChar znak : vstup) {
            if (!TabulkaSkore::PovolenyZnakJmena(znak))
                return Invalid;
        }
        return Acceptable;
    }
};

QFont Pismo(qreal body, bool tucne = false)
{
    QFont pismo = QApplication::font();
    pismo.setPointSizeF(body);
    pismo.setBold(tucne);
    return pismo;
}

// A column of the table: ten rows, each a tenth of its height, so that the name box covers
// exactly one row whatever the font's own line spacing.
class SloupecTabulky : public QLabel
{
public:
    using QLabel::QLabel;

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.setPen(palette().color(QPalette::WindowText));
        painter.setFont(font());
        const QStringList radky = text().split(QLatin1Char('\n'));
        const double vyska = height() / double(TabulkaSkore::PocetMist);
        for (int k = 0; k < radky.size() && k < TabulkaSkore::PocetMist; ++k) {
            const QRectF radek(0, k * vyska, width(), vyska);
            painter.drawText(radek, int(alignment() & Qt::AlignHorizontal_Mask) | Qt::AlignVCenter, radky.at(k));
        }
    }
};

QLabel *Sloupec(QWidget *rodic, const char *jmeno, int x, int sirka, Qt::Alignment zarovnani)
{
    auto *label = new SloupecTabulky(rodic);
    label->setObjectName(QLatin1String(jmeno));
    label->setGeometry(x, qRound(HorniOkrajSloupcu / Twipy), sirka, qRound(VyskaSloupcu / Twipy));
    label->setAlignment(zarovnani | Qt::AlignTop);
    label->setFont(Pismo(12));
    label->setAttribute(Qt::WA_TranslucentBackground);
    label->setTextFormat(Qt::PlainText);
    return label;
}

} // namespace

frmSkore::Okno::Okno(QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
{
    setWindowTitle(QStringLiteral("Nejlepší skóre"));
    setFixedSize(454, 295);

    picSkore = new PictureBox(this);
    picSkore->setObjectName(QStringLiteral("picSkore"));
    picSkore->setGeometry(0, 0, 454, 295);
    picSkore->setBackground(QColor(128, 128, 128));

    lblPoradi = Sloupec(picSkore, "lblPoradi", 11, 25, Qt::AlignRight);
    lblPoradi->setAccessibleDescription(QStringLiteral("Pořadí"));
    QStringList poradi;
    for (int k = 1; k <= TabulkaSkore::PocetMist; ++k)
        poradi << QString::number(k) + QLatin1Char('.');
    lblPoradi->setText(poradi.join(QLatin1Char('\n')));
    lblJmeno = Sloupec(picSkore, "lblJmeno", 48, 297, Qt::AlignLeft);
    lblJmeno->setAccessibleDescription(QStringLiteral("Jména"));
    lblSkore = Sloupec(picSkore, "lblSkore", 360, 73, Qt::AlignRight);
    lblSkore->setAccessibleDescription(QStringLiteral("Body"));

    txtJmeno = new QLineEdit(PrazdneJmeno, picSkore);
    txtJmeno->setObjectName(QStringLiteral("txtJmeno"));
    txtJmeno->setAccessibleName(QStringLiteral("Jméno"));
    txtJmeno->setGeometry(48, 32, 297, 19);
    txtJmeno->setMaxLength(TabulkaSkore::NejdelsiJmeno);
    txtJmeno->setValidator(new JmenoValidator(txtJmeno));
    txtJmeno->hide();

    cmdZavrit = new QPushButton(QStringLiteral("Zavřít"), picSkore);
    cmdZavrit->setObjectName(QStringLiteral("cmdZavrit"));
    cmdZavrit->setGeometry(352, 256, 89, 22);
    cmdZavrit->setDefault(true);
    connect(cmdZavrit, &QPushButton::clicked, this, &QDialog::accept);

    setTabOrder(txtJmeno, cmdZavrit);
    setTabOrder(cmdZavrit, picSkore);
}

void frmSkore::Okno::UkazJmeno(int k)
{
    const double radek = VyskaSloupcu / TabulkaSkore::PocetMist;
    txtJmeno->move(txtJmeno->x(), qRound((HorniOkrajSloupcu + radek * k) / Twipy));
    txtJmeno->show();
    txtJmeno->selectAll();
    txtJmeno->setFocus();
}

frmSkore::frmSkore(std::function<QPixmap()> pozadi, std::function<QColor(int)> barva, QWidget *rodic)
    : m_pozadi(std::move(pozadi))
    , m_barva(std::move(barva))
    , m_rodic(rodic)
{
}

QString frmSkore::CestaSouboru()
{
    return DataPaths::Soubor(QStringLiteral("Main/HighScore.dat"));
}

void frmSkore::Zobraz(bool Konec, qint16 Skore)
{
    // Read afresh on every call: a score entered at an earlier offer is already in the file.
    std::optional<QStringList> radky;
    // A file too long to unscramble is refused unread.
    if (const std::optional<QByteArray> obsah = PrectiSoubor(CestaSouboru(), mdlHlavni::NejdelsiSifrovanyText))
        radky = TabulkaSkore::RozsifrujRadky(*obsah);
    if (!radky)
        mdlHlavni::OznamChybu(TabulkaSkore::Zprava(TabulkaSkore::ChybaCteni::Nelze));
    RadkyTabulky = *radky;

    // The dialog is modal and short-lived; QPointer guards against it being deleted while a
    // nested event loop runs.
    QPointer<Okno> okno = new Okno(m_rodic);
    okno->setAttribute(Qt::WA_DeleteOnClose, false);
    okno->picSkore->setPicture(m_pozadi());

    // The colours come before the header check, so a bad colour file is reported first.
    const auto barvaTextu = [this](QLabel *label, int radek) {
        QPalette barvy = label->palette();
        barvy.setColor(QPalette::WindowText, m_barva(radek));
        label->setPalette(barvy);
    };
    barvaTextu(okno->lblPoradi, Barva::SkorePoradi);
    barvaTextu(okno->lblJmeno, Barva::SkoreJmeno);
    barvaTextu(okno->lblSkore, Barva::SkoreBody);

    if (const auto chyba = TabulkaSkore::ZkontrolujHlavicku(RadkyTabulky))
        mdlHlavni::OznamChybu(TabulkaSkore::Zprava(*chyba));
    m_tabulka.NactiZaznamy(RadkyTabulky);

    bool ukazat = true;
    if (Konec) {
        const std::optional<int> pozice = m_tabulka.Umisti(Skore, okno->txtJmeno->text());
        ukazat = pozice.has_value();
        if (pozice) {
            NovaPozice = *pozice;
            okno->UkazJmeno(NovaPozice);
            m_zmeneno = true;
            QObject::connect(okno->txtJmeno, &QLineEdit::textChanged, okno,
                             [this](const QString &text) { m_tabulka.Jmena[NovaPozice] = text; });
        }
    }

    QString jmena;
    QString body;
    for (int k = 0; k < TabulkaSkore::PocetMist; ++k) {
        jmena += m_tabulka.Jmena[k] + QLatin1Char('\n');
        body += QString::number(m_tabulka.Body[k]) + QLatin1Char('\n');
    }
    okno->lblJmeno->setText(jmena);
    okno->lblSkore->setText(body);

    if (ukazat) {
        if (okno->txtJmeno->isHidden())
            okno->cmdZavrit->setFocus();
        okno->exec();
    }
    delete okno;
    Zapis();
}

void frmSkore::Zapis()
{
    if (!m_zmeneno)
        return;
    const std::optional<QByteArray> obsah = m_tabulka.ObsahSouboru();
    if (!obsah)
        return;
    // The new table replaces the old one only once it is complete on disk, so a crash or a
    // full disk never leaves a torn file. A failed write is not reported.
    // Unbuffered, so that a short write (a full disk) is seen here and not lost in a flush.
    QSaveFile soubor(CestaSouboru());
    // Where the folder is read-only but the file is writable, writing in place is the only way.
    soubor.setDirectWriteFallback(true);
    if (!soubor.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return;
    if (soubor.write(*obsah) != obsah->size()) {
        soubor.cancelWriting();
        return;
    }
    soubor.commit();
}
