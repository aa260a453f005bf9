#include "scores/frmSkore.h"

#include "appearance/AktivniVzhled.h"
#include "appearance/Barvy.h"
#include "platform/Meritko.h"
#include "platform/PictureBox.h"
#include "platform/Soubory.h"
#include "platform/Texty.h"
#include "platform/Zpravy.h"
#include "scores/Sifra.h"

#include <QApplication>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPointer>
#include <QPushButton>
#include <QValidator>

namespace scores {

namespace {

const QString PrazdneJmeno = QStringLiteral("<jméno>");

// Twips of the design, 15 to a pixel.
constexpr double Twipy = 15.0;
constexpr double HorniOkrajSloupcu = 480.0;
constexpr double VyskaSloupcu = 3015.0;

// Refuses what the file cannot store (commas, control characters, characters without a
// Windows-1250 code), also when pasted, and anything beyond the allowed number of whole
// characters. The box has no length limit of its own: that one counts UTF-16 units and
// would cut a pasted character in half.
class JmenoValidator : public QValidator
{
public:
    explicit JmenoValidator(QLineEdit *pole)
        : QValidator(pole)
        , m_stare(pole->text())
    {
        // The text before an edit: what the edit is measured against.
        connect(pole, &QLineEdit::textChanged, this, [this](const QString &text) { m_stare = text; });
    }
    State validate(QString &vstup, int &pozice) const override
    {
        qsizetype konec = 0;
        const std::optional<QString> jmeno = TabulkaSkore::UpravJmeno(m_stare, vstup, &konec);
        if (!jmeno)
            return Invalid;
        if (*jmeno != vstup) {
            vstup = *jmeno;
            pozice = int(konec);
        }
        return Acceptable;
    }

private:
    QString m_stare;
};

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
    platform::NastavNavrh(label, QRect(x, qRound(HorniOkrajSloupcu / Twipy), sirka, qRound(VyskaSloupcu / Twipy)), 12);
    label->setAlignment(zarovnani | Qt::AlignTop);
    label->setAttribute(Qt::WA_TranslucentBackground);
    label->setTextFormat(Qt::PlainText);
    return label;
}

} // namespace

frmSkore::Okno::Okno(QWidget *parent, qreal meritko)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
    , m_meritko(meritko)
{
    setWindowTitle(QStringLiteral("Nejlepší skóre"));
    platform::NastavNavrh(this, QRect(0, 0, 454, 295), 0, false, true);

    picSkore = new platform::PictureBox(this);
    picSkore->setObjectName(QStringLiteral("picSkore"));
    platform::NastavNavrh(picSkore, QRect(0, 0, 454, 295));
    picSkore->setBackground(QColor(128, 128, 128));

    lblPoradi = Sloupec(picSkore, "lblPoradi", 11, 25, Qt::AlignRight);
    QStringList poradi;
    for (int k = 1; k <= TabulkaSkore::PocetMist; ++k)
        poradi << QString::number(k) + QLatin1Char('.');
    lblPoradi->setText(poradi.join(QLatin1Char('\n')));
    // The rank column is drawn by the row labels below; the names and the scores by their
    // columns, whose short names keep a screen reader from reading them column by column.
    lblPoradi->hide();
    lblJmeno = Sloupec(picSkore, "lblJmeno", 48, 297, Qt::AlignLeft);
    lblJmeno->setAccessibleName(QStringLiteral("Jména"));
    lblSkore = Sloupec(picSkore, "lblSkore", 360, 73, Qt::AlignRight);
    lblSkore->setAccessibleName(QStringLiteral("Body"));
    const double radek = VyskaSloupcu / TabulkaSkore::PocetMist;
    for (int k = 0; k < TabulkaSkore::PocetMist; ++k) {
        auto *label = new QLabel(QString::number(k + 1) + QLatin1Char('.'), picSkore);
        label->setObjectName(QStringLiteral("lblRadek_%1").arg(k));
        const int nahore = qRound((HorniOkrajSloupcu + radek * k) / Twipy);
        const int dole = qRound((HorniOkrajSloupcu + radek * (k + 1)) / Twipy);
        platform::NastavNavrh(label, QRect(11, nahore, 25, dole - nahore), 12);
        label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        label->setAttribute(Qt::WA_TranslucentBackground);
        label->setTextFormat(Qt::PlainText);
        lblRadek[k] = label;
    }

    txtJmeno = new QLineEdit(PrazdneJmeno, picSkore);
    txtJmeno->setObjectName(QStringLiteral("txtJmeno"));
    txtJmeno->setAccessibleName(QStringLiteral("Jméno"));
    platform::NastavNavrh(txtJmeno, QRect(48, 32, 297, 19));
    txtJmeno->setValidator(new JmenoValidator(txtJmeno));
    txtJmeno->hide();

    cmdZavrit = new QPushButton(QStringLiteral("&Zavřít"), picSkore);
    cmdZavrit->setObjectName(QStringLiteral("cmdZavrit"));
    platform::NastavNavrh(cmdZavrit, QRect(352, 256, 89, 22));
    cmdZavrit->setDefault(true);
    connect(cmdZavrit, &QPushButton::clicked, this, &QDialog::accept);

    setTabOrder(txtJmeno, cmdZavrit);
    setTabOrder(cmdZavrit, picSkore);

    // Drawn at the main window's size; at the design size with the desktop's own font.
    if (m_meritko != 1.0)
        setFont(platform::Pismo(QApplication::font().pointSizeF(), false, m_meritko));
    platform::Rozmisti(this, m_meritko);
    picSkore->setScale(m_meritko);
}

void frmSkore::Okno::PojmenujRadky(const TabulkaSkore &tabulka)
{
    for (int k = 0; k < TabulkaSkore::PocetMist; ++k) {
        const int body = tabulka.body[k];
        const QString slovo = platform::TvarPoctu(body, QStringLiteral("bod"), QStringLiteral("body"), QStringLiteral("bodů"));
        lblRadek[k]->setAccessibleName(QStringLiteral("%1. místo: %2, %3 %4")
                                           .arg(k + 1)
                                           .arg(tabulka.jmena[k].isEmpty() ? QStringLiteral("bez jména") : tabulka.jmena[k])
                                           .arg(body)
                                           .arg(slovo));
    }
}

void frmSkore::Okno::UkazJmeno(int k, qint16 skore)
{
    const double radek = VyskaSloupcu / TabulkaSkore::PocetMist;
    const QRect navrh(48, qRound((HorniOkrajSloupcu + radek * k) / Twipy), 297, 19);
    txtJmeno->setGeometry(platform::VMeritku(navrh, m_meritko));
    txtJmeno->setAccessibleDescription(QStringLiteral("Skóre %1 patří na %2. místo.").arg(skore).arg(k + 1));
    txtJmeno->show();
    txtJmeno->selectAll();
    txtJmeno->setFocus();
}

frmSkore::frmSkore(const appearance::AktivniVzhled &vzhled, QWidget *rodic)
    : m_vzhled(vzhled)
    , m_rodic(rodic)
{
}

std::optional<QString> frmSkore::Zobraz(bool Konec, qint16 Skore)
{
    // Read afresh on every call: a score entered at an earlier offer is already in the file.
    // A file too long to unscramble is refused unread.
    std::optional<QStringList> radky;
    const auto obsah = platform::PrectiSoubor(CestaCteniTabulky(), NejdelsiSifrovanyText);
    if (const auto *bajty = std::get_if<QByteArray>(&obsah))
        radky = TabulkaSkore::RozsifrujRadky(*bajty);
    if (!radky)
        return TabulkaSkore::Zprava(TabulkaSkore::ChybaCteni::Nelze);
    m_radkyTabulky = *radky;

    // The colours come before the header check, so a bad colour file is reported first.
    std::array<QColor, 3> barvy;
    const std::array<int, 3> radkyBarev{appearance::BarvaPoradi, appearance::BarvaJmen, appearance::BarvaBodu};
    for (int i = 0; i < 3; ++i) {
        const auto barva = m_vzhled.NactiBarvu(radkyBarev[i]);
        if (const auto *chyba = std::get_if<appearance::ChybaVzhledu>(&barva))
            return chyba->Zprava();
        barvy[i] = std::get<QColor>(barva);
    }
    if (const auto chyba = TabulkaSkore::ZkontrolujHlavicku(m_radkyTabulky))
        return TabulkaSkore::Zprava(*chyba);
    m_tabulka.NactiZaznamy(m_radkyTabulky);

    // The dialog is modal and short-lived; QPointer guards against it being deleted while a
    // nested event loop runs.
    QPointer<Okno> okno = new Okno(m_rodic, m_meritko);
    okno->setAttribute(Qt::WA_DeleteOnClose, false);
    okno->picSkore->setPicture(m_vzhled.PozadiSkore(), m_vzhled.PozadiSkoreDvojite());
    const std::array<QLabel *, 3> sloupce{okno->lblPoradi, okno->lblJmeno, okno->lblSkore};
    for (int i = 0; i < 3; ++i) {
        QPalette paleta = sloupce[i]->palette();
        paleta.setColor(QPalette::WindowText, barvy[i]);
        sloupce[i]->setPalette(paleta);
        if (i == 0) {
            for (QLabel *radek : okno->lblRadek)
                radek->setPalette(paleta);
        }
    }

    bool ukazat = true;
    if (Konec) {
        m_predUmistenim = m_tabulka;
        const std::optional<int> pozice = m_tabulka.Umisti(Skore, okno->txtJmeno->text());
        ukazat = pozice.has_value();
        if (pozice) {
            m_novaPozice = *pozice;
            okno->UkazJmeno(m_novaPozice, Skore);
            m_zmeneno = true;
            QObject::connect(okno->txtJmeno, &QLineEdit::textChanged, okno,
                             [this](const QString &text) { m_tabulka.jmena[m_novaPozice] = text; });
        }
    }

    QString jmena;
    QString body;
    for (int k = 0; k < TabulkaSkore::PocetMist; ++k) {
        jmena += m_tabulka.jmena[k] + QLatin1Char('\n');
        body += QString::number(m_tabulka.body[k]) + QLatin1Char('\n');
    }
    okno->lblJmeno->setText(jmena);
    okno->lblSkore->setText(body);
    okno->PojmenujRadky(m_tabulka);

    if (ukazat) {
        if (okno->txtJmeno->isHidden())
            okno->cmdZavrit->setFocus();
        okno->exec();
    }
    delete okno;
    Zapis();
    return std::nullopt;
}

void frmSkore::Zapis()
{
    // Written once after a new entry, not at every later showing of the table.
    if (!m_zmeneno)
        return;
    m_zmeneno = false;

    // Another copy of the game using the same folder may have entered a score since this one
    // read the table: the new entry goes into the table as it is on the disk now, under a lock
    // that keeps the other copy out until it is written.
    const platform::ZamekSlozky zamek(QFileInfo(CestaZapisuTabulky()).absolutePath());
    const QString jmeno = m_tabulka.jmena[m_novaPozice];
    const qint16 skore = m_tabulka.body[m_novaPozice];
    const auto obsahNaDisku = platform::PrectiSoubor(CestaCteniTabulky(), NejdelsiSifrovanyText);
    if (const auto *bajty = std::get_if<QByteArray>(&obsahNaDisku)) {
        const std::optional<QStringList> radky = TabulkaSkore::RozsifrujRadky(*bajty);
        if (radky && radky != m_radkyTabulky && !TabulkaSkore::ZkontrolujHlavicku(*radky)) {
            TabulkaSkore naDisku = m_predUmistenim;
            naDisku.NactiZaznamy(*radky);
            // Pushed out by the other copy's better scores: the table stays as that copy left it.
            if (!naDisku.Umisti(skore, jmeno))
                return;
            m_tabulka = naDisku;
        }
    }

    std::optional<QString> proc;
    if (const std::optional<QByteArray> obsah = m_tabulka.ObsahSouboru()) {
        if (const std::optional<platform::ChybaSouboru> chyba = platform::ZapisAtomicky(CestaZapisuTabulky(), *obsah))
            proc = chyba->Veta();
    } else {
        proc = QStringLiteral("Jméno obsahuje znak, který nelze uložit.");
    }
    if (!proc)
        return;
    // The game goes on; the player only learns that this score is not kept.
    platform::UkazZpravu({QStringLiteral("Výsledek se nepodařilo uložit do tabulky nejlepších výsledků.\r\r") + *proc,
                          QStringLiteral("Nejlepší skóre"), platform::Ikona::Varovani, platform::Tlacitka::OK});
}

} // namespace scores
