#include "app/frmHlavni.h"

#include "app/OznamChybu.h"
#include "app/VolbyTajenek.h"
#include "app/frmHraProDva.h"
#include "app/frmNavod.h"
#include "appearance/NazevVzhledu.h"
#include "appearance/frmVzhled.h"
#include "game/Abeceda.h"
#include "game/Hlaseni.h"
#include "game/HraProDva.h"
#include "platform/Aplikace.h"
#include "platform/HlasitaPlocha.h"
#include "platform/Klavesy.h"
#include "platform/Meritko.h"
#include "platform/PictureBox.h"
#include "platform/Slozky.h"
#include "platform/Texty.h"
#include "platform/Zpravy.h"
#include "words/frmTajenky.h"
#include "words/frmTemata.h"

#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QCloseEvent>
#include <QDir>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QLabel>
#include <QLayout>
#include <QMenuBar>
#include <QPointer>
#include <QPushButton>
#include <QtConcurrent/QtConcurrentRun>

namespace app {

namespace {

const QColor CervenaNapovedy(255, 0, 0);

constexpr QSize VelikostProstoru(474, 375);

QColor VychoziBarvaTlacitka()
{
    return QApplication::palette().color(QPalette::Button);
}

// The labels' and the buttons' type sizes in the design, in points.
constexpr qreal PismoPopisku = 12;
constexpr qreal PismoTlacitek = 9.75;

QLabel *Popisek(QWidget *rodic, const char *jmeno, const QRect &misto, Qt::Alignment zarovnani,
                const QString &pristupnyPopis)
{
    auto *label = new QLabel(rodic);
    label->setObjectName(QLatin1String(jmeno));
    platform::NastavNavrh(label, misto, PismoPopisku);
    label->setAlignment(zarovnani | Qt::AlignTop);
    label->setTextFormat(Qt::PlainText);
    label->setAttribute(Qt::WA_TranslucentBackground);
    // A screen reader reads a label's text as its name (the word, the score, the misses);
    // the description says what that text is.
    label->setAccessibleDescription(pristupnyPopis);
    return label;
}

// A size's caption with its access key: the first digit no other size has taken (100 and
// 300 their first, the rest their second); 150 and 250 share the 5, which moves between them.
QString KlavesaVelikosti(int volba)
{
    QString popis = PopisVelikosti(volba);
    popis.insert(volba == 100 || volba == 300 || volba == Nejvetsi ? 0 : 1, QLatin1Char('&'));
    return popis;
}

void NastavBarvuTextu(QLabel *label, const QColor &barva)
{
    QPalette barvy = label->palette();
    barvy.setColor(QPalette::WindowText, barva);
    label->setPalette(barvy);
}

} // namespace

frmHlavni::frmHlavni(QWidget *parent)
    : QMainWindow(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                              | Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint)
    , m_frmSkore(m_vzhled, this)
    , m_nahoda(&words::ZasobaTajenek::SystemoveNahodneCislo)
    , m_rozmery(this, VelikostProstoru)
{
    // The icon is decoded on another thread while the window is built: the first picture a
    // program reads makes Qt look through its picture plugins.
    QFuture<QImage> ikona = QtConcurrent::run([] { return QImage(QStringLiteral(":/ikony/kolovrat.png")); });
    setObjectName(QStringLiteral("frmHlavni"));
    setWindowTitle(QStringLiteral("Záhlaví"));
    VytvorOvladaci();
    VytvorNabidky();
    m_rozmery.ZmerNavrh();
    setWindowIcon(QIcon(QPixmap::fromImage(ikona.result())));
}

frmHlavni::~frmHlavni() = default;

void frmHlavni::VytvorOvladaci()
{
    picProstor = platform::HlasitaPlocha::Vytvor(this);
    picProstor->setObjectName(QStringLiteral("picProstor"));
    platform::NastavNavrh(picProstor, QRect(QPoint(0, 0), VelikostProstoru), 0, false, true);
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
        picScena[i] = new platform::PictureBox(picProstor);
        picScena[i]->setObjectName(QStringLiteral("picScena_%1").arg(i));
        platform::NastavNavrh(picScena[i], mistaScen[i]);
        picScena[i]->setBackground(barvyScen[i]);
        picScena[i]->setFocusPolicy(Qt::StrongFocus);
        picScena[i]->setAccessibleName(jmenaScen[i]);
        // The panels never keep the focus: typing always reaches the keyboard sink.
        connect(picScena[i], &platform::PictureBox::focusReceived, picProstor, [this] { picProstor->setFocus(); });
    }

    lblCast = Popisek(picScena[0], "lblCast", QRect(408, 8, 49, 25), Qt::AlignRight, QStringLiteral("Chyby"));
    lblCast->setText(QStringLiteral("X / X"));
    lblTajenka = Popisek(picScena[1], "lblTajenka", QRect(16, 6, 313, 41), Qt::AlignLeft, QStringLiteral("Tajenka"));
    lblTajenka->setWordWrap(true);
    lblSkore = Popisek(picScena[1], "lblSkore", QRect(328, 6, 129, 25), Qt::AlignRight, QStringLiteral("Skóre"));
    lblSkore->setText(QStringLiteral("Skóre: X"));
    // At the foot of the scene, just above the word: only grass and ground lie there.
    lblTema = new PopisekTematu(picScena[0]);
    lblTema->setObjectName(QStringLiteral("lblTema"));
    platform::NastavNavrh(lblTema, QRect(8, 221, 457, 25), PismoPopisku);
    lblTema->setAccessibleDescription(QStringLiteral("Nápověda k tajence"));
    lblTema->hide();

    QWidget *predchozi = picProstor;
    for (int i = 0; i < PocetPismen; ++i) {
        const QString pismeno(QChar(u'A' + i));
        auto *tlacitko = new QPushButton(pismeno, picScena[1]);
        tlacitko->setObjectName(QStringLiteral("cmdPismeno_%1").arg(i));
        tlacitko->setAccessibleName(QStringLiteral("Písmeno ") + pismeno);
        const int sloupec = i < 18 ? i : i - 18;
        const int radek = i < 18 ? 0 : 1;
        platform::NastavNavrh(tlacitko, QRect(16 + 24 * sloupec, 48 + 24 * radek, 24, 24), PismoTlacitek, true);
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
    // Every menu and item has an access key (the & underlines it, the caption stays as
    // designed). A letter typed in an open menu never reaches the game; no shortcut is a
    // plain letter, nor Ctrl with a hint key, which would take the key from the hint.
    mnuHra = menuBar()->addMenu(QStringLiteral("&Hra"));
    mnuHra->setObjectName(QStringLiteral("mnuHra"));
    mnuNova = mnuHra->addAction(QStringLiteral("&Nová"), this, &frmHlavni::mnuNova_Click);
    mnuNova->setObjectName(QStringLiteral("mnuNova"));
    mnuNova->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_N));
    mnuSkore = mnuHra->addAction(QStringLiteral("Nejlepší &skóre"), this, &frmHlavni::mnuSkore_Click);
    mnuSkore->setObjectName(QStringLiteral("mnuSkore"));
    mnuSkore->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_H));
    mnuStav = mnuHra->addAction(QStringLiteral("S&tav hry"), this, &frmHlavni::mnuStav_Click);
    mnuStav->setObjectName(QStringLiteral("mnuStav"));
    mnuStav->setShortcut(QKeySequence(Qt::Key_F2));
    mnuHraProDva = mnuHra->addAction(QStringLiteral("Hra pro &dva..."), this, &frmHlavni::mnuHraProDva_Click);
    mnuHraProDva->setObjectName(QStringLiteral("mnuHraProDva"));
    mnuHra->addSeparator()->setObjectName(QStringLiteral("mnuMezera"));
    mnuKonec = mnuHra->addAction(QStringLiteral("&Konec"), this, &QWidget::close);
    mnuKonec->setObjectName(QStringLiteral("mnuKonec"));
    mnuKonec->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Q));

    mnuNastaveni = menuBar()->addMenu(QStringLiteral("&Nastavení"));
    mnuNastaveni->setObjectName(QStringLiteral("mnuNastaveni"));
    mnuVzhled = mnuNastaveni->addAction(QStringLiteral("&Vzhled..."), this, &frmHlavni::mnuVzhled_Click);
    mnuVzhled->setObjectName(QStringLiteral("mnuVzhled"));
    mnuVzhled->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_A));
    mnuTajenky = mnuNastaveni->addAction(QStringLiteral("&Tajenky..."), this, &frmHlavni::mnuTajenky_Click);
    mnuTajenky->setObjectName(QStringLiteral("mnuTajenky"));
    mnuTajenky->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_T));
    mnuVelikost = mnuNastaveni->addMenu(QStringLiteral("Velikost &okna"));
    mnuVelikost->setObjectName(QStringLiteral("mnuVelikost"));
    mnuZvetsit = mnuVelikost->addAction(QStringLiteral("&Větší"), this, [this] { ZmenVelikost(+1); });
    mnuZvetsit->setObjectName(QStringLiteral("mnuZvetsit"));
    // Ctrl with + or =: on many keyboards + needs Shift, and = is the same key without it.
    mnuZvetsit->setShortcuts({QKeySequence(Qt::CTRL | Qt::Key_Plus), QKeySequence(Qt::CTRL | Qt::Key_Equal)});
    mnuZmensit = mnuVelikost->addAction(QStringLiteral("&Menší"), this, [this] { ZmenVelikost(-1); });
    mnuZmensit->setObjectName(QStringLiteral("mnuZmensit"));
    mnuZmensit->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Minus));
    mnuVelikost->addSeparator();
    auto *velikosti = new QActionGroup(this);
    for (int volba : VolbyVelikosti) {
        QAction *polozka = mnuVelikost->addAction(KlavesaVelikosti(volba), this, [this, volba] { NastavVelikost(volba); });
        polozka->setObjectName(QStringLiteral("mnuVelikost_%1").arg(volba));
        polozka->setCheckable(true);
        polozka->setChecked(volba == m_rozmery.Volba());
        velikosti->addAction(polozka);
        mnuVelikosti << polozka;
    }
    mnuVelikosti.front()->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_0));
    mnuNastaveni->addSeparator();
    mnuTemata = mnuNastaveni->addAction(QStringLiteral("Té&mata..."), this, &frmHlavni::mnuTemata_Click);
    mnuTemata->setObjectName(QStringLiteral("mnuTemata"));
    mnuObtiznost = mnuNastaveni->addMenu(QStringLiteral("O&btížnost"));
    mnuObtiznost->setObjectName(QStringLiteral("mnuObtiznost"));
    auto *obtiznosti = new QActionGroup(this);
    const std::array<std::pair<QString, std::optional<game::Obtiznost>>, 4> volbyObtiznosti{{
        {QStringLiteral("&Lehká"), game::Obtiznost::Lehka},
        {QStringLiteral("&Střední"), game::Obtiznost::Stredni},
        {QStringLiteral("&Těžká"), game::Obtiznost::Tezka},
        {QStringLiteral("&Jakákoli"), std::nullopt},
    }};
    for (const auto &[popis, obtiznost] : volbyObtiznosti) {
        QAction *polozka = mnuObtiznost->addAction(popis, this, [this, obtiznost] { NastavObtiznost(obtiznost); });
        polozka->setObjectName(QStringLiteral("mnuObtiznost_") + ZapisObtiznost(obtiznost));
        polozka->setCheckable(true);
        polozka->setChecked(!obtiznost);
        obtiznosti->addAction(polozka);
        mnuObtiznosti << polozka;
    }
    mnuUkazovatTema = mnuNastaveni->addAction(QStringLiteral("&Ukazovat téma"));
    mnuUkazovatTema->setObjectName(QStringLiteral("mnuUkazovatTema"));
    mnuUkazovatTema->setCheckable(true);
    connect(mnuUkazovatTema, &QAction::triggered, this, &frmHlavni::mnuUkazovatTema_Click);

    mnuNapoveda = menuBar()->addMenu(QStringLiteral("Nápo&věda"));
    mnuNapoveda->setObjectName(QStringLiteral("mnuNapoveda"));
    mnuNavod = mnuNapoveda->addAction(QStringLiteral("&Návod ke hře"), this, &frmHlavni::mnuNavod_Click);
    mnuNavod->setObjectName(QStringLiteral("mnuNavod"));
    mnuNavod->setShortcut(QKeySequence(Qt::Key_F1));
    mnuOProgramu = mnuNapoveda->addAction(QStringLiteral("&O programu..."), this, &frmHlavni::mnuOProgramu_Click);
    mnuOProgramu->setObjectName(QStringLiteral("mnuOProgramu"));

    // Qt's menu bar has no key of its own under X11; a bare Alt reaches it without showing
    // where it is. F10 opens the first menu, its caption highlighted.
    mnuOtevritNabidku = new QAction(this);
    mnuOtevritNabidku->setObjectName(QStringLiteral("mnuOtevritNabidku"));
    mnuOtevritNabidku->setShortcut(QKeySequence(Qt::Key_F10));
    connect(mnuOtevritNabidku, &QAction::triggered, this, [this] { menuBar()->setActiveAction(mnuHra->menuAction()); });
    addAction(mnuOtevritNabidku);
}

void frmHlavni::NastavNahodu(words::ZasobaTajenek::NahodneCislo nahoda)
{
    m_nahoda = std::move(nahoda);
}

void frmHlavni::NastavSouborNastaveni(const QString &cesta)
{
    m_nastaveni = platform::SouborNastaveni(cesta, {});
}

void frmHlavni::Zobraz()
{
    Form_Load();
    show();
    ZobrazVelikost(m_rozmery.PoZobrazeni());
    m_ohlasitPoAktivaci = true;
    picProstor->setFocus();
}

// ---------------------------------------------------------------- load and unload

void frmHlavni::Form_Load()
{
    switch (m_jedinaKopie.Zamkni()) {
    case platform::JedinaKopie::Vysledek::Zamceno:
        break;
    case platform::JedinaKopie::Vysledek::JinaKopie:
        OznamChybu(QStringLiteral("Nelze spustit současně více kopií tohoto programu."));
    case platform::JedinaKopie::Vysledek::NelzeZamknout:
        OznamChybu(QStringLiteral("Nelze zjistit, zda neběží jiná kopie tohoto programu.\r\rSoubor zámku \"")
                   + QDir::toNativeSeparators(platform::JedinaKopie::CestaZamku())
                   + QStringLiteral("\" nelze vytvořit ani použít."));
    }
    setWindowTitle(platform::Zahlavi());
    // The word list is read and checked on another thread while the appearance loads; a
    // fault in it is reported once the appearance has loaded, as if it were read afterwards.
    QFuture<words::VysledekSeznamu> seznam =
        QtConcurrent::run(words::NactiSouborSeznamu, platform::NajdiSoubor(QStringLiteral("Tajenky.txt")));
    NactiNastaveni();
    NastavTajenky(seznam.result());
    NovaHra();
}

void frmHlavni::NactiTajenky()
{
    NastavTajenky(words::NactiSouborSeznamu(platform::NajdiSoubor(QStringLiteral("Tajenky.txt"))));
}

void frmHlavni::NastavTajenky(const words::VysledekSeznamu &vysledek)
{
    if (const auto *chyba = std::get_if<words::ChybaSeznamu>(&vysledek))
        OznamChybu(chyba->Zprava());
    const words::SeznamTajenek &seznam = std::get<words::SeznamTajenek>(vysledek);
    m_zasoba.NastavTajenky(seznam.Tajenky);
    m_radky = seznam.Radky;
    m_nabidka.reset();
    // The word on screen stays; its theme is found in the new list, if it is still there.
    m_indexTajenky = -1;
    if (!m_hraProDva && m_hra.StavHry() == game::Hra::Stav::VeHre) {
        for (qsizetype i = 0; i < seznam.Tajenky.size() && m_indexTajenky < 0; ++i) {
            if (game::VelkaPismena(seznam.Tajenky.at(i)) == m_hra.Tajenka())
                m_indexTajenky = int(i);
        }
    }
    // The choice of words is the player's for any list: read with the first one.
    if (!m_volbyNacteny) {
        m_volbyNacteny = true;
        NactiVolby();
    }
    UplatniVyber(false);
}

void frmHlavni::NactiVolby()
{
    m_temata = RozeberTemata(m_nastaveni.Text(KlicTemata));
    m_obtiznost = RozeberObtiznost(m_nastaveni.Text(KlicObtiznost));
    m_ukazovatTema = RozeberAnoNe(m_nastaveni.Text(KlicUkazovatTema));
    for (QAction *polozka : std::as_const(mnuObtiznosti))
        polozka->setChecked(polozka->objectName() == QStringLiteral("mnuObtiznost_") + ZapisObtiznost(m_obtiznost));
    mnuUkazovatTema->setChecked(m_ukazovatTema);
}

void frmHlavni::UlozVolbu(const QString &klic, const QString &hodnota, bool vychozi)
{
    // A player who never chose keeps a settings file without these keys.
    if (!vychozi || !m_nastaveni.Text(klic).isEmpty())
        m_nastaveni.Nastav(klic, hodnota);
}

const words::NabidkaTajenek &frmHlavni::Nabidka()
{
    if (!m_nabidka)
        m_nabidka.emplace(m_radky, m_zasoba.Tajenky());
    return *m_nabidka;
}

void frmHlavni::UplatniVyber(bool oznamit)
{
    // With every theme and any difficulty nothing needs working out: every word may come.
    if (m_temata.isEmpty() && !m_obtiznost) {
        m_zasoba.NastavVyber({});
        return;
    }
    QList<bool> vyber = Nabidka().Vyber(m_temata, m_obtiznost);
    if (!vyber.contains(true)) {
        // The chosen themes have no word of that difficulty: their words of any difficulty.
        vyber = Nabidka().Vyber(m_temata, std::nullopt);
        if (oznamit)
            platform::UkazZpravu({QStringLiteral("Ve zvolených tématech není žádná tajenka obtížnosti ")
                                      + platform::VUvozovkach(game::NazevObtiznosti(*m_obtiznost))
                                      + QStringLiteral(".\r\rTajenky se budou vybírat ze zvolených témat bez ohledu na "
                                                       "obtížnost."),
                                  QStringLiteral("Obtížnost"), platform::Ikona::Informace, platform::Tlacitka::OK});
    }
    m_zasoba.NastavVyber(vyber);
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
    NabidniSkore(true);
    UlozNastaveni();
    // The program ends as the window goes: it is the last one shown (the splash is hidden).
}

void frmHlavni::NabidniSkore(bool Konec)
{
    // A round for two plays a friend's word, not the game: it never enters the table.
    if (Konec && m_hraProDva)
        return;
    if (const std::optional<QString> chyba = m_frmSkore.Zobraz(Konec, m_hra.Skore()))
        OznamChybu(*chyba);
}

// ---------------------------------------------------------------- settings, size and appearance

void frmHlavni::NactiNastaveni()
{
    m_nastaveni.Nacti();
    ZobrazVelikost(m_rozmery.Nacti(m_nastaveni));
    NactiVzhled(appearance::UlozenyVzhled(m_nastaveni));
}

void frmHlavni::UlozNastaveni()
{
    m_nastaveni.Nastav(appearance::KlicVzhled, Vzhled());
    m_rozmery.Uloz(m_nastaveni);
    UlozVolbu(KlicTemata, ZapisTemata(m_temata), m_temata.isEmpty());
    UlozVolbu(KlicObtiznost, ZapisObtiznost(m_obtiznost), !m_obtiznost);
    UlozVolbu(KlicUkazovatTema, ZapisAnoNe(m_ukazovatTema), !m_ukazovatTema);
    // Settings that cannot be written are not worth a message: the next start uses defaults.
    m_nastaveni.Uloz();
}

void frmHlavni::NastavVelikost(int volba)
{
    ZobrazVelikost(m_rozmery.NastavVolbu(volba));
}

void frmHlavni::ZmenVelikost(int krok)
{
    // Sizes the screen cannot hold all give the largest that fits: they are stepped over.
    const int puvodni = m_rozmery.Volba();
    const qreal meritko = m_rozmery.Meritko();
    for (qsizetype i = VolbyVelikosti.indexOf(puvodni) + krok; i >= 0 && i < VolbyVelikosti.size(); i += krok) {
        NastavVelikost(VolbyVelikosti.at(i));
        if (m_rozmery.Meritko() != meritko)
            return;
    }
    NastavVelikost(puvodni);
}

void frmHlavni::ZobrazVelikost(bool zmenena)
{
    mnuVelikosti.at(VolbyVelikosti.indexOf(m_rozmery.Volba()))->setChecked(true);
    if (!zmenena)
        return;
    platform::NastavMeritkoZprav(m_rozmery.Meritko());
    PrizpusobTajenku();
    m_frmSkore.NastavMeritko(m_rozmery.Meritko());
    // The double-size copies are checked only once a size that shows them is chosen.
    if (!m_vzhled.MaDvojite() && !Vzhled().isEmpty() && m_rozmery.ChceDvojite())
        NactiVzhled(Vzhled());
}

void frmHlavni::PrizpusobTajenku()
{
    // The longest phrase may need more than the label's two lines at its design size: the
    // type then shrinks until the word fits above the buttons.
    const QRect misto(QPoint(0, 0), lblTajenka->size());
    QFont pismo = platform::Pismo(PismoPopisku, false, m_rozmery.Meritko());
    for (qreal body = pismo.pointSizeF(); body > 4; body -= 0.25) {
        pismo.setPointSizeF(body);
        const QRect potreba = QFontMetrics(pismo).boundingRect(misto, Qt::TextWordWrap | Qt::AlignLeft | Qt::AlignTop,
                                                               lblTajenka->text());
        if (potreba.height() <= misto.height() && potreba.width() <= misto.width())
            break;
    }
    if (lblTajenka->font() != pismo)
        lblTajenka->setFont(pismo);
}

void frmHlavni::NactiVzhled(const QString &nazev)
{
    // The files are read on other threads while the pointer turns busy, which with an
    // animated pointer theme takes about as long.
    appearance::CteniVzhledu cteni = appearance::CtiVzhled(nazev, m_rozmery.ChceDvojite(), m_hra.Stadium());
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    // The error box ends the program while the pointer is busy; otherwise it comes back.
    struct ObnovKurzor
    {
        ~ObnovKurzor() { QGuiApplication::restoreOverrideCursor(); }
    } obnov;
    if (const auto chyba = m_vzhled.Nacti(std::move(cteni)))
        OznamChybu(chyba->Zprava());
    ZobrazCast();
    picScena[1]->setPicture(m_vzhled.DolniCast(), m_vzhled.DolniCastDvojita());
    NastavBarvuTextu(lblCast, m_vzhled.Barvy().cast);
    NastavBarvuTextu(lblTajenka, m_vzhled.Barvy().tajenka);
    NastavBarvuTextu(lblSkore, m_vzhled.Barvy().skore);
}

// ---------------------------------------------------------------- the game

void frmHlavni::NovaHra()
{
    m_hraProDva = false;
    m_napovedaProDva.clear();
    ObnovZasobu();
    m_hra.NovaHra();
    ZobrazSkore();
    DalsiTajenka();
    ZobrazCast();
}

void frmHlavni::ObnovZasobu()
{
    m_zasoba.ObnovZasobu();
}

void frmHlavni::DalsiTajenka()
{
    const int k = m_zasoba.DalsiIndex(m_nahoda, [] {
        platform::UkazZpravu({QStringLiteral("Zásoba tajenek byla vyčerpána a bude znovu náhodně načtena."),
                              QStringLiteral("Vyčerpaná zásoba"), platform::Ikona::Informace, platform::Tlacitka::OK});
    });
    m_hra.NovaTajenka(m_zasoba.Tajenky().at(k));
    m_indexTajenky = k;
    ZobrazTajenku();
    ZobrazTlacitka();
    ZobrazTema();
}

void frmHlavni::ZobrazTema()
{
    QString text;
    if (m_hraProDva)
        text = m_napovedaProDva.isEmpty() ? QString() : QStringLiteral("Nápověda: ") + m_napovedaProDva;
    else if (m_ukazovatTema && m_indexTajenky >= 0) {
        const QString tema = Nabidka().TemaTajenky(m_indexTajenky);
        text = tema.isEmpty() ? words::frmTemata::ZobrazenyNazev(tema) : QStringLiteral("Téma: ") + tema;
    }
    // The word's colour: the clue belongs to the word.
    lblTema->NastavBarvu(m_vzhled.Barvy().tajenka);
    lblTema->setText(text);
    lblTema->setVisible(!text.isEmpty());
}

QString frmHlavni::NapovedaNahlas()
{
    if (m_hraProDva)
        return m_napovedaProDva.isEmpty() ? QStringLiteral("Hra pro dva")
                                          : QStringLiteral("Hra pro dva. Nápověda, ") + m_napovedaProDva;
    if (!m_ukazovatTema || m_indexTajenky < 0)
        return {};
    // Without the colon, which a screen reader may name.
    const QString tema = Nabidka().TemaTajenky(m_indexTajenky);
    return tema.isEmpty() ? words::frmTemata::ZobrazenyNazev(tema) : QStringLiteral("Téma ") + tema;
}

void frmHlavni::ZobrazCast()
{
    const int stadium = m_hra.Stadium();
    picScena[0]->setPicture(m_vzhled.Cast(stadium), m_vzhled.CastDvojita(stadium));
    picScena[0]->setAccessibleDescription(game::PopisStadia(stadium));
    lblCast->setText(m_hra.TextChyb());
}

void frmHlavni::ZobrazTajenku()
{
    lblTajenka->setText(m_hra.Zobrazeni());
    // Read as letters and blanks, never as the symbols the label draws.
    lblTajenka->setAccessibleName(game::TajenkaNahlas(m_hra.Zobrazeni()));
    PrizpusobTajenku();
}

void frmHlavni::ZobrazSkore()
{
    lblSkore->setText(m_hra.TextSkore());
}

void frmHlavni::ZobrazTlacitka()
{
    const QColor vychozi = VychoziBarvaTlacitka();
    for (int i = 0; i < PocetPismen; ++i) {
        cmdPismeno[i]->setVisible(!m_hra.JeHadano(i));
        const QColor barva = m_hra.JeCervene(i) ? CervenaNapovedy : vychozi;
        if (cmdPismeno[i]->palette().color(QPalette::Button) != barva) {
            QPalette barvy = cmdPismeno[i]->palette();
            barvy.setColor(QPalette::Button, barva);
            cmdPismeno[i]->setPalette(barvy);
        }
    }
}

void frmHlavni::PrictiBody(qint16 body)
{
    m_hra.PrictiBody(body);
    ZobrazSkore();
}

void frmHlavni::cmdPismeno_Click(int Index)
{
    // While a word ends (its last letter painting, its message open) no guess is taken.
    if (m_hra.StavHry() != game::Hra::Stav::VeHre)
        return;
    picProstor->setFocus();
    const game::Hra::Vysledek vysledek = m_hra.Hadej(Index);
    if (vysledek == game::Hra::Vysledek::Nic)
        return;
    ZobrazTlacitka();
    ZobrazTajenku();
    ZobrazSkore();
    switch (vysledek) {
    case game::Hra::Vysledek::Vyreseno:
        if (m_hraProDva)
            KonecHryProDva();
        else
            SlovoDokonceno();
        break;
    case game::Hra::Vysledek::Prohra:
        if (m_hraProDva)
            KonecHryProDva();
        else
            KonecHry();
        break;
    case game::Hra::Vysledek::Chyba:
        ZobrazCast();
        Ohlas(game::HlaseniTahu(m_hra, Index, vysledek));
        break;
    case game::Hra::Vysledek::Zasah:
        Ohlas(game::HlaseniTahu(m_hra, Index, vysledek));
        break;
    case game::Hra::Vysledek::Nic:
        break;
    }
}

void frmHlavni::StiskniPismeno(int Index)
{
    if (!m_hra.JeHadano(Index))
        cmdPismeno_Click(Index);
    else if (m_hra.StavHry() == game::Hra::Stav::VeHre)
        // Nothing shows that a key did nothing; the player who cannot see is told.
        Ohlas(game::HlaseniTahu(m_hra, Index, game::Hra::Vysledek::Nic));
}

void frmHlavni::ZpracujCekajiciUdalosti()
{
    // Paints and the like only: keys and clicks wait until this guess has been dealt with,
    // so that events are handled one at a time.
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

void frmHlavni::SlovoDokonceno()
{
    // The last letter and the score are painted before the message covers them.
    ZpracujCekajiciUdalosti();
    platform::UkazZpravu({m_hra.ZpravaVyreseni(), QStringLiteral("Slovo dokončeno"), platform::Ikona::Informace,
                          platform::Tlacitka::OK});
    DalsiTajenka();
    ZobrazCast();
    // The box was read out with the word solved; the next word is heard once it has gone.
    OhlasTajenku();
}

void frmHlavni::KonecHry()
{
    ZpracujCekajiciUdalosti();
    platform::Zprava otazka{m_hra.ZpravaProhry(), QStringLiteral("Konec hry"), platform::Ikona::Informace,
                            platform::Tlacitka::AnoNe};
    // A stray Esc must not end the program: the question waits for Ano or Ne.
    otazka.lzeZrusit = false;
    otazka.vychozi = platform::Odpoved::Ano;
    if (platform::UkazZpravu(otazka) == platform::Odpoved::Ano) {
        NabidniSkore(true);
        NovaHra();
        OhlasTajenku();
        return;
    }
    close();
}

void frmHlavni::KonecHryProDva()
{
    ZpracujCekajiciUdalosti();
    platform::UkazZpravu({game::ZpravaHryProDva(m_hra), QStringLiteral("Hra pro dva"), platform::Ikona::Informace,
                          platform::Tlacitka::OK});
    // Back to the list's words, in a game of its own.
    NovaHra();
    OhlasTajenku();
}

// ---------------------------------------------------------------- keyboard

bool frmHlavni::eventFilter(QObject *objekt, QEvent *udalost)
{
    if (objekt != picProstor)
        return QMainWindow::eventFilter(objekt, udalost);
    if (udalost->type() == QEvent::FocusIn && m_ohlasitPoAktivaci && isActiveWindow()) {
        m_ohlasitPoAktivaci = false;
        // After the screen reader has presented the window and its focused panel.
        QMetaObject::invokeMethod(this, &frmHlavni::OhlasTajenku, Qt::QueuedConnection);
    }
    if (udalost->type() == QEvent::KeyPress) {
        auto *klavesa = static_cast<QKeyEvent *>(udalost);
        const bool ctrl = klavesa->modifiers().testFlag(Qt::ControlModifier);
        picProstor_KeyDown(klavesa->key(), ctrl);
        // Alt with a letter is a command to the menus, never a typed character.
        if (!klavesa->modifiers().testFlag(Qt::AltModifier))
            picProstor_KeyPress(klavesa->text());
        return true;
    }
    if (udalost->type() == QEvent::KeyRelease) {
        auto *klavesa = static_cast<QKeyEvent *>(udalost);
        // Auto-repeat sends releases that the player never made; under X11 Qt marks only
        // some of them, the others come while the key is still held.
        if (!klavesa->isAutoRepeat() && !platform::JeKlavesaDrzena(klavesa->nativeScanCode()))
            picProstor_KeyUp(klavesa->key(), klavesa->modifiers().testFlag(Qt::ControlModifier));
        return true;
    }
    return QMainWindow::eventFilter(objekt, udalost);
}

void frmHlavni::picProstor_KeyDown(int klavesa, bool ctrl)
{
    if (m_hra.KlavesaDolu(klavesa, ctrl))
        ZobrazTlacitka();
}

void frmHlavni::picProstor_KeyPress(const QString &text)
{
    if (text.size() != 1)
        return;
    const int index = m_hra.PismenoZnaku(text.front());
    if (index >= 0)
        StiskniPismeno(index);
}

void frmHlavni::picProstor_KeyUp(int klavesa, bool ctrl)
{
    if (m_hra.KlavesaNahoru(klavesa, ctrl))
        ZobrazTlacitka();
}

// ---------------------------------------------------------------- menus

void frmHlavni::mnuNova_Click()
{
    NabidniSkore(true);
    NovaHra();
    OhlasTajenku();
}

void frmHlavni::Ohlas(const QString &text)
{
    picProstor->Ohlas(text);
}

void frmHlavni::OhlasTajenku()
{
    Ohlas(game::HlaseniTajenky(m_hra, NapovedaNahlas()));
}

void frmHlavni::mnuStav_Click()
{
    Ohlas(game::HlaseniStavu(m_hra, NapovedaNahlas()));
}

void frmHlavni::mnuHraProDva_Click()
{
    QPointer<frmHraProDva> dialog = new frmHraProDva(this, m_rozmery.Meritko());
    const bool hrat = dialog->exec() == QDialog::Accepted && dialog;
    const QString tajenka = hrat ? dialog->Tajenka() : QString();
    const QString napoveda = hrat ? dialog->Napoveda() : QString();
    delete dialog;
    if (!hrat)
        return;
    // The running game ends as "Nová" ends it; the friend's word is then played from 0.
    NabidniSkore(true);
    m_hraProDva = true;
    m_napovedaProDva = napoveda;
    m_indexTajenky = -1;
    m_hra.NovaHra();
    ZobrazSkore();
    m_hra.NovaTajenka(tajenka);
    ZobrazTajenku();
    ZobrazTlacitka();
    ZobrazCast();
    ZobrazTema();
    OhlasTajenku();
}

void frmHlavni::mnuTemata_Click()
{
    const words::NabidkaTajenek &nabidka = Nabidka();
    QList<words::frmTemata::Polozka> temata;
    QStringList vybrana;
    for (const words::NabidkaTajenek::Tema &tema : nabidka.Temata()) {
        temata.append({tema.nazev, tema.pocet});
        if (m_temata.contains(tema.nazev))
            vybrana << tema.nazev;
    }
    // Only names this list no longer has were chosen: that is every theme, and shows so.
    QPointer<words::frmTemata> dialog = new words::frmTemata(temata, vybrana, this, m_rozmery.Meritko());
    const bool zvoleno = dialog->exec() == QDialog::Accepted && dialog;
    const QStringList volba = zvoleno ? dialog->Vybrana() : QStringList();
    delete dialog;
    // The choice deals from the next word on; the word on screen stays.
    if (zvoleno) {
        m_temata = volba;
        UplatniVyber(true);
    }
}

void frmHlavni::NastavObtiznost(std::optional<game::Obtiznost> obtiznost)
{
    m_obtiznost = obtiznost;
    UplatniVyber(true);
}

void frmHlavni::mnuUkazovatTema_Click(bool ukazovat)
{
    m_ukazovatTema = ukazovat;
    ZobrazTema();
}

void frmHlavni::mnuSkore_Click()
{
    NabidniSkore(false);
}

void frmHlavni::mnuVzhled_Click()
{
    const std::optional<QStringList> nazvy = appearance::SeznamVzhledu();
    if (!nazvy)
        OznamChybu(QStringLiteral("Nebyla nalezena složka \"Appearances\"."));
    QPointer<appearance::frmVzhled> dialog = new appearance::frmVzhled(*nazvy, Vzhled(), this, m_rozmery.Meritko());
    const bool zvoleno = dialog->exec() == QDialog::Accepted && dialog;
    const QString volba = zvoleno ? dialog->VybranyVzhled() : QString();
    delete dialog;
    // The choice shows at once, in the middle of a game too.
    if (zvoleno) {
        NactiVzhled(volba);
        ZobrazTema();
    }
}

void frmHlavni::mnuTajenky_Click()
{
    QPointer<words::frmTajenky> dialog = new words::frmTajenky(this, m_rozmery.Meritko());
    dialog->exec();
    const bool ulozeno = dialog && dialog->Ulozeno();
    delete dialog;
    // A saved list deals from the next word on, with a fresh supply; the word on screen stays.
    if (ulozeno)
        NactiTajenky();
}

QString frmHlavni::TextOProgramu(const QString &navod)
{
    // An installed copy has no Readme.txt beside it: it names the guide's key and its file.
    const QString dalsi = navod.isEmpty()
                              ? QStringLiteral("Další informace o tomto produktu naleznete v přiloženém souboru Readme.txt")
                              : QStringLiteral("Další informace o tomto produktu naleznete v návodu ke hře (klávesa F1) "
                                               "a v souboru ")
                                    + navod;
    return platform::Titul + QLatin1Char(' ') + platform::PlnaVerze() + QStringLiteral("\r\r")
           + QStringLiteral("Šibenice s českými slovy a tabulkou nejlepších výsledků.") + QStringLiteral("\r\n")
           + QStringLiteral("Napsali vývojáři projektu Kolovrat v C++ s knihovnou Qt.") + QStringLiteral("\r\r")
           + dalsi;
}

void frmHlavni::mnuNavod_Click()
{
    QPointer<frmNavod> navod = new frmNavod(m_rozmery.Meritko(), this);
    navod->exec();
    delete navod;
}

void frmHlavni::mnuOProgramu_Click()
{
    platform::UkazZpravu({TextOProgramu(platform::InstalovanyNavod()), QStringLiteral("O programu"), platform::Ikona::Informace,
                          platform::Tlacitka::OK});
}

} // namespace app
