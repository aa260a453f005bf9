#include "frmHlavni.h"

#include "Abeceda.h"
#include "Aplikace.h"
#include "Barvy.h"
#include "Body.h"
#include "CteniSouboru.h"
#include "DataPaths.h"
#include "MessageSeam.h"
#include "Nastaveni.h"
#include "PictureBox.h"
#include "SeznamTajenek.h"
#include "Tah.h"
#include "Vzhled.h"
#include "frmVzhled.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QFile>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLabel>
#include <QLayout>
#include <QMenuBar>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QSettings>

namespace {

const QColor CervenaNapovedy(255, 0, 0);

QColor VychoziBarvaTlacitka()
{
    return QApplication::palette().color(QPalette::Button);
}

QFont Pismo(qreal body, bool tucne = false)
{
    QFont pismo = QApplication::font();
    pismo.setPointSizeF(body);
    pismo.setBold(tucne);
    return pismo;
}

QLabel *Popisek(QWidget *rodic, const char *jmeno, const QRect &misto, Qt::Alignment zarovnani,
                const QString &pristupnyPopis)
{
    auto *label = new QLabel(rodic);
    label->setObjectName(QLatin1String(jmeno));
    label->setGeometry(misto);
    label->setAlignment(zarovnani | Qt::AlignTop);
    label->setFont(Pismo(12));
    label->setTextFormat(Qt::PlainText);
    label->setAttribute(Qt::WA_TranslucentBackground);
    // A screen reader reads a label's text as its name (the word, the score, the misses);
    // the description says what that text is.
    label->setAccessibleDescription(pristupnyPopis);
    return label;
}

QString TextSkore(qint16 skore)
{
    return QStringLiteral("Skóre: ") + QString::number(skore);
}

} // namespace

frmHlavni::frmHlavni(QWidget *parent)
    : QMainWindow(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                              | Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint)
    , m_frmSkore([this] { return picPozadiSkore; }, [this](int radek) { return mdlHlavni::NactiBarvu(Vzhled, radek); },
                 this)
    , m_nahoda(&ZasobaTajenek::SystemoveNahodneCislo)
    , m_nastaveni([] {
        return std::make_unique<QSettings>(QSettings::NativeFormat, QSettings::UserScope, Aplikace::Titul,
                                           Aplikace::Titul);
    })
{
    setObjectName(QStringLiteral("frmHlavni"));
    setWindowTitle(QStringLiteral("Záhlaví"));
    VytvorOvladaci();
    VytvorNabidky();
    // Settle the fixed size now: the load step centres the window before it is shown.
    layout()->activate();
}

frmHlavni::~frmHlavni() = default;

void frmHlavni::VytvorOvladaci()
{
    picProstor = new PictureBox(this);
    picProstor->setObjectName(QStringLiteral("picProstor"));
    picProstor->setFixedSize(474, 375);
    picProstor->setFocusPolicy(Qt::StrongFocus);
    picProstor->setAccessibleName(QStringLiteral("Hrací plocha"));
    picProstor->installEventFilter(this);
    setCentralWidget(picProstor);
    // The client area is fixed; the menu bar comes on top of it.
    layout()->setSizeConstraint(QLayout::SetFixedSize);

    const std::array<QRect, 2> mistaScen{QRect(0, 0, 473, 249), QRect(0, 249, 473, 122)};
    const std::array<QColor, 2> barvyScen{QColor(0x80, 0x80, 0x80), QColor(0x40, 0x40, 0x40)};
    const std::array<QString, 2> jmenaScen{QStringLiteral("Scéna"), QStringLiteral("Spodní panel")};
    for (int i = 0; i < 2; ++i) {
        picScena[i] = new PictureBox(picProstor);
        picScena[i]->setObjectName(QStringLiteral("picScena_%1").arg(i));
        picScena[i]->setGeometry(mistaScen[i]);
        picScena[i]->setBackground(barvyScen[i]);
        picScena[i]->setFocusPolicy(Qt::StrongFocus);
        picScena[i]->setAccessibleName(jmenaScen[i]);
        // The panels never keep the focus: typing always reaches the keyboard sink.
        connect(picScena[i], &PictureBox::focusReceived, picProstor, [this] { picProstor->setFocus(); });
    }

    lblCast = Popisek(picScena[0], "lblCast", QRect(408, 8, 49, 25), Qt::AlignRight, QStringLiteral("Chyby"));
    lblCast->setText(QStringLiteral("X / X"));
    lblTajenka = Popisek(picScena[1], "lblTajenka", QRect(16, 6, 313, 41), Qt::AlignLeft, QStringLiteral("Tajenka"));
    lblTajenka->setWordWrap(true);
    lblSkore = Popisek(picScena[1], "lblSkore", QRect(328, 6, 129, 25), Qt::AlignRight, QStringLiteral("Skóre"));
    lblSkore->setText(QStringLiteral("Skóre: X"));

    QWidget *predchozi = picProstor;
    for (int i = 0; i < PocetPismen; ++i) {
        const QString pismeno(QChar('A' + i));
        auto *tlacitko = new QPushButton(pismeno, picScena[1]);
        tlacitko->setObjectName(QStringLiteral("cmdPismeno_%1").arg(i));
        tlacitko->setAccessibleName(QStringLiteral("Písmeno ") + pismeno);
        const int sloupec = i < 18 ? i : i - 18;
        const int radek = i < 18 ? 0 : 1;
        tlacitko->setGeometry(16 + 24 * sloupec, 48 + 24 * radek, 24, 24);
        tlacitko->setFont(Pismo(9.75, true));
        // A click never takes the focus from the keyboard sink, even one dragged off the button.
        tlacitko->setFocusPolicy(Qt::TabFocus);
        // Drawn with its own background, so that the hint's red shows.
        tlacitko->setAutoFillBackground(true);
        connect(tlacitko, &QPushButton::clicked, this, [this, i] { cmdPismeno_Click(i); });
        cmdPismeno[i] = tlacitko;
        setTabOrder(predchozi, tlacitko);
        predchozi = tlacitko;
    }
    picProstor->setFocus();
}

void frmHlavni::VytvorNabidky()
{
    QMenu *mnuHra = menuBar()->addMenu(QStringLiteral("Hra"));
    mnuHra->setObjectName(QStringLiteral("mnuHra"));
    mnuNova = mnuHra->addAction(QStringLiteral("Nová"), this, &frmHlavni::mnuNova_Click);
    mnuNova->setObjectName(QStringLiteral("mnuNova"));
    mnuNova->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_N));
    mnuSkore = mnuHra->addAction(QStringLiteral("Nejlepší skóre"), this, &frmHlavni::mnuSkore_Click);
    mnuSkore->setObjectName(QStringLiteral("mnuSkore"));
    mnuHra->addSeparator()->setObjectName(QStringLiteral("mnuMezera"));
    mnuKonec = mnuHra->addAction(QStringLiteral("Konec"), this, &QWidget::close);
    mnuKonec->setObjectName(QStringLiteral("mnuKonec"));

    QMenu *mnuNastaveni = menuBar()->addMenu(QStringLiteral("Nastavení"));
    mnuNastaveni->setObjectName(QStringLiteral("mnuNastaveni"));
    mnuVzhled = mnuNastaveni->addAction(QStringLiteral("Vzhled..."), this, &frmHlavni::mnuVzhled_Click);
    mnuVzhled->setObjectName(QStringLiteral("mnuVzhled"));

    QMenu *mnuNapoveda = menuBar()->addMenu(QStringLiteral("Nápověda"));
    mnuNapoveda->setObjectName(QStringLiteral("mnuNapoveda"));
    mnuOProgramu = mnuNapoveda->addAction(QStringLiteral("O programu..."), this, &frmHlavni::mnuOProgramu_Click);
    mnuOProgramu->setObjectName(QStringLiteral("mnuOProgramu"));
}

void frmHlavni::NastavNahodu(ZasobaTajenek::NahodneCislo nahoda)
{
    m_nahoda = std::move(nahoda);
}

void frmHlavni::NastavNastaveni(std::function<std::unique_ptr<QSettings>()> nastaveni)
{
    m_nastaveni = std::move(nastaveni);
}

void frmHlavni::Zobraz()
{
    Form_Load();
    show();
    // The frame is known only once the window is shown: centre again with it.
    if (m_vycentrovat)
        Vycentruj();
    picProstor->setFocus();
}

// ---------------------------------------------------------------- load and unload

void frmHlavni::Form_Load()
{
    if (!m_jedinaKopie.Zamkni())
        mdlHlavni::OznamChybu(QStringLiteral("Nelze spustit současně více kopií tohoto programu."));
    setWindowTitle(Aplikace::Zahlavi());
    NactiNastaveni();
    NactiTajenky();
    NovaHra();
}

void frmHlavni::NactiTajenky()
{
    const QString cesta = DataPaths::Soubor(QStringLiteral("Tajenky.txt"));
    if (!QFileInfo::exists(cesta))
        mdlHlavni::OznamChybu(ZpravaChybiSoubor());
    const std::optional<QByteArray> obsah = PrectiSoubor(cesta, NejvetsiSoubor);
    if (!obsah) {
        const bool velky = QFileInfo(cesta).isFile() && QFileInfo(cesta).size() > NejvetsiSoubor;
        mdlHlavni::OznamChybu(velky ? ChybaSeznamu{ChybaSeznamu::Druh::PrilisVelky}.Zprava() : ZpravaChybiSoubor());
    }
    const VysledekSeznamu vysledek = NactiSeznam(*obsah);
    if (const auto *chyba = std::get_if<ChybaSeznamu>(&vysledek))
        mdlHlavni::OznamChybu(chyba->Zprava());
    m_zasoba.NastavTajenky(std::get<SeznamTajenek>(vysledek).Tajenky);
}

void frmHlavni::closeEvent(QCloseEvent *event)
{
    event->accept();
    if (m_uzavreno)
        return;
    m_uzavreno = true;
    Form_Unload();
}

void frmHlavni::Form_Unload()
{
    m_frmSkore.Zobraz(true, m_skore);
    UlozNastaveni();
    // The program ends as the window goes: it is the last one shown (the splash is hidden).
}

// ---------------------------------------------------------------- settings and appearance

void frmHlavni::NactiNastaveni()
{
    std::unique_ptr<QSettings> nastaveni = m_nastaveni();
    const QString pozice = Nastaveni::CtiText(*nastaveni, Nastaveni::KlicPozice);
    m_vycentrovat = pozice.isEmpty();
    if (m_vycentrovat)
        Vycentruj();
    else if (const std::optional<QPoint> bod = Nastaveni::RozeberPozici(pozice)) {
        move(*bod);
    }
    Vzhled = Nastaveni::CtiVzhled(*nastaveni);
    NactiVzhled();
}

void frmHlavni::Vycentruj()
{
    const QRect obrazovka = QGuiApplication::primaryScreen()->geometry();
    const QSize okno = frameGeometry().size();
    move(obrazovka.x() + (obrazovka.width() - okno.width()) / 2, obrazovka.y() + (obrazovka.height() - okno.height()) / 2);
}

void frmHlavni::UlozNastaveni()
{
    std::unique_ptr<QSettings> nastaveni = m_nastaveni();
    nastaveni->setValue(Nastaveni::Skupina + QLatin1Char('/') + Nastaveni::KlicVzhled, Vzhled);
    if (!isMinimized())
        nastaveni->setValue(Nastaveni::Skupina + QLatin1Char('/') + Nastaveni::KlicPozice, Nastaveni::ZapisPozici(pos()));
    nastaveni->sync();
}

void frmHlavni::NactiVzhled()
{
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    // The error box ends the program inside the loads; otherwise the pointer comes back.
    struct ObnovKurzor
    {
        ~ObnovKurzor() { QGuiApplication::restoreOverrideCursor(); }
    } obnov;
    Vzhled::Obrazky obrazky(Vzhled);
    for (int stadium = 0; stadium < Vzhled::PocetStadii; ++stadium)
        picCast[stadium] = obrazky.Vezmi(Vzhled::SouborStadia(stadium));
    ZobrazCast();
    picScena[1]->setPicture(obrazky.Vezmi(QStringLiteral("DownPart.dat")));
    picPozadiSkore = obrazky.Vezmi(QStringLiteral("ScoreBackground.dat"));
    const std::array<std::pair<QLabel *, int>, 3> popisky{
        {{lblCast, Barva::Cast}, {lblTajenka, Barva::Tajenka}, {lblSkore, Barva::Skore}}};
    for (const auto &[label, radek] : popisky) {
        QPalette barvy = label->palette();
        barvy.setColor(QPalette::WindowText, mdlHlavni::NactiBarvu(Vzhled, radek));
        label->setPalette(barvy);
    }
}

// ---------------------------------------------------------------- the game

void frmHlavni::NovaHra()
{
    m_skore = 0;
    lblSkore->setText(TextSkore(m_skore));
    ObnovZasobu();
    DalsiTajenka();
    m_chyby = 0;
    ZobrazCast();
}

void frmHlavni::ObnovZasobu()
{
    m_zasoba.ObnovZasobu();
}

void frmHlavni::DalsiTajenka()
{
    const int k = m_zasoba.DalsiIndex(m_nahoda, [] {
        MessageSeam::Ukaz({QStringLiteral("Zásoba tajenek byla vyčerpána a bude znovu náhodně načtena."),
                           QStringLiteral("Vyčerpaná zásoba"), MessageSeam::Ikona::Informace, MessageSeam::Tlacitka::OK});
    });
    m_tajenka = mdlHlavni::VelkaPismena(m_zasoba.Tajenky().at(k));
    lblTajenka->setText(MaskovanaTajenka(m_tajenka));
    for (int i = 0; i < PocetPismen; ++i) {
        cmdPismeno[i]->setVisible(true);
        NastavBarvuTlacitka(i, VychoziBarvaTlacitka());
    }
}

void frmHlavni::ZobrazCast()
{
    picScena[0]->setPicture(picCast[m_chyby]);
    lblCast->setText(QString::number(m_chyby) + QStringLiteral(" / ") + QString::number(Body::PosledniStadium));
}

void frmHlavni::PrictiBody(qint16 body)
{
    m_skore = Body::Pricti(m_skore, body);
    lblSkore->setText(TextSkore(m_skore));
}

void frmHlavni::OdectiBody(qint16 body)
{
    m_skore = Body::Odecti(m_skore, body);
    lblSkore->setText(TextSkore(m_skore));
}

void frmHlavni::cmdPismeno_Click(int Index)
{
    // The end of a word paints before its message; a guess queued meanwhile waits its turn.
    if (m_konciSlovo)
        return;
    cmdPismeno[Index]->setVisible(false);
    picProstor->setFocus();

    const VysledekTahu tah = VyhodnotTah(m_tajenka, lblTajenka->text(), QChar('A' + Index));
    lblTajenka->setText(tah.zobrazeni);
    if (tah.body > 0)
        PrictiBody(tah.body);
    if (tah.dokonceno) {
        SlovoDokonceno();
        return;
    }
    if (tah.zasah())
        return;

    ++m_chyby;
    if (m_chyby > Body::PosledniStadium && KonecHry())
        return;
    ZobrazCast();
    OdectiBody(Body::ZaChybu);
}

void frmHlavni::StiskniPismeno(int Index)
{
    if (cmdPismeno[Index]->isVisible())
        cmdPismeno_Click(Index);
}

void frmHlavni::ZpracujCekajiciUdalosti()
{
    // Paints and the like only: keys and clicks wait until this guess has been dealt with,
    // so that events are handled one at a time.
    m_konciSlovo = true;
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    m_konciSlovo = false;
}

void frmHlavni::SlovoDokonceno()
{
    QString textBodu;
    if (m_chyby != 0) {
        textBodu = QStringLiteral("Za vyplnění přičteno 50 bodů.");
        PrictiBody(Body::ZaSlovo);
    } else {
        textBodu = QStringLiteral("BONUS!\r\nZa BEZCHYBNÉ vyplnění přičteno 100 bodů!");
        PrictiBody(Body::ZaBezchybneSlovo);
    }
    // The last letter and the score are painted before the message covers them.
    ZpracujCekajiciUdalosti();
    MessageSeam::Ukaz({QStringLiteral("Výborně! Bylo uhodnuto \"") + m_tajenka + QStringLiteral("\".\r\r") + textBodu
                           + QStringLiteral("\r\rPokračujte kliknutím na OK..."),
                       QStringLiteral("Slovo dokončeno"), MessageSeam::Ikona::Informace, MessageSeam::Tlacitka::OK});
    DalsiTajenka();
    m_chyby = 0;
    ZobrazCast();
}

bool frmHlavni::KonecHry()
{
    ZpracujCekajiciUdalosti();
    const MessageSeam::Odpoved odpoved =
        MessageSeam::Ukaz({QStringLiteral("KONEC HRY - nebylo uhodnuto \"") + m_tajenka
                               + QStringLiteral("\".\r\rChcete hrát novou hru?"),
                           QStringLiteral("Konec hry"), MessageSeam::Ikona::Informace, MessageSeam::Tlacitka::AnoNe});
    if (odpoved == MessageSeam::Odpoved::Ano) {
        m_frmSkore.Zobraz(true, m_skore);
        NovaHra();
        return false;
    }
    close();
    return true;
}

// ---------------------------------------------------------------- keyboard

bool frmHlavni::eventFilter(QObject *objekt, QEvent *udalost)
{
    if (objekt != picProstor)
        return QMainWindow::eventFilter(objekt, udalost);
    if (udalost->type() == QEvent::KeyPress) {
        auto *klavesa = static_cast<QKeyEvent *>(udalost);
        const bool ctrl = klavesa->modifiers().testFlag(Qt::ControlModifier);
        picProstor_KeyDown(klavesa->key(), ctrl);
        picProstor_KeyPress(klavesa->text());
        return true;
    }
    if (udalost->type() == QEvent::KeyRelease) {
        auto *klavesa = static_cast<QKeyEvent *>(udalost);
        // Auto-repeat sends releases that the player never made.
        if (!klavesa->isAutoRepeat())
            picProstor_KeyUp(klavesa->key(), klavesa->modifiers().testFlag(Qt::ControlModifier));
        return true;
    }
    return QMainWindow::eventFilter(objekt, udalost);
}

void frmHlavni::picProstor_KeyDown(int klavesa, bool ctrl)
{
    if (m_klavesnice.KlavesaDolu(klavesa, ctrl))
        ZobrazNapovedu();
}

void frmHlavni::picProstor_KeyPress(const QString &text)
{
    if (text.size() != 1 || !m_klavesnice.ZnakyPovoleny())
        return;
    const int index = Klavesnice::IndexTlacitka(text.front());
    if (index >= 0)
        StiskniPismeno(index);
}

void frmHlavni::picProstor_KeyUp(int klavesa, bool ctrl)
{
    if (m_klavesnice.KlavesaNahoru(klavesa, ctrl))
        ZrusNapovedu();
}

void frmHlavni::ZobrazNapovedu()
{
    for (int index : Klavesnice::PismenaUvnitr(m_tajenka)) {
        if (!JeCervene(index))
            NastavBarvuTlacitka(index, CervenaNapovedy);
    }
}

void frmHlavni::ZrusNapovedu()
{
    const QColor vychozi = VychoziBarvaTlacitka();
    for (int i = 0; i < PocetPismen; ++i) {
        if (cmdPismeno[i]->palette().color(QPalette::Button) != vychozi)
            NastavBarvuTlacitka(i, vychozi);
    }
}

bool frmHlavni::JeCervene(int Index) const
{
    return cmdPismeno[Index]->palette().color(QPalette::Button) == CervenaNapovedy;
}

void frmHlavni::NastavBarvuTlacitka(int Index, const QColor &barva)
{
    QPalette barvy = cmdPismeno[Index]->palette();
    barvy.setColor(QPalette::Button, barva);
    cmdPismeno[Index]->setPalette(barvy);
}

// ---------------------------------------------------------------- menus

void frmHlavni::mnuNova_Click()
{
    m_frmSkore.Zobraz(true, m_skore);
    NovaHra();
}

void frmHlavni::mnuSkore_Click()
{
    m_frmSkore.Zobraz(false, m_skore);
}

void frmHlavni::mnuVzhled_Click()
{
    QPointer<frmVzhled> dialog = new frmVzhled(Vzhled, [this] { NactiVzhled(); }, this);
    dialog->exec();
    delete dialog;
}

QString frmHlavni::TextOProgramu()
{
    return Aplikace::Titul + QLatin1Char(' ') + Aplikace::PlnaVerze() + QStringLiteral("\r\r")
           + QStringLiteral("Hra se slovy pro český Linux, šibenice s tajenkami a tabulkou nejlepších.") + QStringLiteral("\r\n")
           + QStringLiteral("Napsali vývojáři projektu Kolovrat v C++ s knihovnou Qt.") + QStringLiteral("\r\r")
           + QStringLiteral("Další informace o tomto produktu naleznete v přiloženém souboru Readme.txt");
}

void frmHlavni::mnuOProgramu_Click()
{
    MessageSeam::Ukaz({TextOProgramu(), QStringLiteral("O programu"), MessageSeam::Ikona::Informace,
                       MessageSeam::Tlacitka::OK});
}
