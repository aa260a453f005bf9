// A small window for finding out what the Orca screen reader speaks: after a key press that
// changes something while the keyboard stays on one widget, as a letter typed into the game
// does; and how it reads a word with blanks, a table, a guide and a reason shown under an
// entry box. Each mode shows one way of doing it; a script drives the window under Orca and
// reads back what was spoken (zkoumej.sh reports, mechanismus.sh checks).
//
// usage: ukazka <mode> [variant]
//   stridani [popisek|odstavec|oddil|panel|oznameni]  two widgets take turns with the focus
//   potomek [popisek|panel]      the accessible focus moves to a new child of the focused
//                                widget, which keeps the keyboard
//   hra                          the game's own speaking panel, as the game uses it with this
//                                Qt: a new child taking the accessible focus, or an announcement
//                                where Qt has them (6.8 and later)
//   jmeno | popis                the focused widget's name or description changes
//   oznameni [oznameni|vystraha|stav]  a notification, alert or status bar is shown again
//   hodnota                      the focused widget's value changes
//   text                         the text of a focused read-only line edit is replaced
//   seznam                       a new item of a focused list becomes the current one
//   slovo                        as stridani, with ways of reading a word in turn
//   tabulka [tabulka|strom|seznam|dialog|dialogradky]  ten rows of place, name and score;
//                                dialog: a dialog of labels with a name box that says the place
//                                reached; dialogradky: the same, each row's place label named
//                                after the whole row
//   navod [prosty|bohaty]        a read-only guide with a keyboard caret
//   duvod [popisek|popis|oznameni]  a reason under an entry box changes as one types
//
// In the modes that announce, each letter key announces the next message, F2 announces a
// state, and Return shows a modal box "Slovo dokončeno" and announces a new word once the
// box is closed; other keys do what the focused widget does with them.

#include "platform/HlasitaPlocha.h"

#include <QAccessible>
#include <QAccessibleValueInterface>
#include <QAccessibleWidget>
#include <QApplication>
#include <QGridLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPointer>
#include <QTableWidget>
#include <QTextBrowser>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <cstdio>
#include <functional>

namespace {

// The n-th message: a number to tell the messages apart, the letter typed and Czech letters
// that must come through whole.
QString zprava(int poradi, QChar pismeno)
{
    return QStringLiteral("Zpráva %1: písmeno %2, žluťoučký kůň").arg(poradi).arg(pismeno.toUpper());
}

// Ways of reading the word SA__N (and the phrase SA__N V__A) aloud, one a key press.
const QStringList slova = {
    QStringLiteral("S A _ _ N"),
    QStringLiteral("S A _ _ N   V _ _ A"),
    QStringLiteral("S, A, prázdné, prázdné, N"),
    QStringLiteral("S, A, prázdné, prázdné, N, mezera, V, prázdné, prázdné, A"),
    QStringLiteral("S A nic nic N mezera V nic nic A"),
    QStringLiteral("Ř, prázdné, Ž, Ě, Ů"),
    QStringLiteral("S A · · N"),
};

// Hands the keys typed on the widgets it watches to one handler, as the game's keyboard sink
// does: a letter, F2 (the state again) and Return (the end of a word). Every other key goes
// on to the widget.
class FiltrKlaves : public QObject
{
public:
    FiltrKlaves(std::function<void(QChar)> naPismeno, std::function<void()> naStav, std::function<void()> naKonecSlova,
                QObject *parent)
        : QObject(parent), m_naPismeno(std::move(naPismeno)), m_naStav(std::move(naStav)),
          m_naKonecSlova(std::move(naKonecSlova)) {}

    void sleduj(QWidget *widget) { widget->installEventFilter(this); }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::KeyPress) {
            const auto *key = static_cast<QKeyEvent *>(event);
            const QString text = key->text();
            if (key->key() == Qt::Key_F2) {
                m_naStav();
                return true;
            }
            if (key->key() == Qt::Key_Return) {
                m_naKonecSlova();
                return true;
            }
            if (text.size() == 1 && text[0].isLetter() && !(key->modifiers() & Qt::ControlModifier)) {
                m_naPismeno(text[0]);
                return true;
            }
        }
        return QObject::eventFilter(watched, event);
    }

private:
    std::function<void(QChar)> m_naPismeno;
    std::function<void()> m_naStav;
    std::function<void()> m_naKonecSlova;
};

// A focusable area, like the game's keyboard sink; what it tells the accessibility tree is
// set by the mode. Made without a parent, and so with the accessible interface of its own:
// one asked for while a widget is still being constructed is the plain one, and stays.
class Plocha : public QWidget
{
public:
    explicit Plocha(QAccessible::Role role) : role(role)
    {
        setFocusPolicy(Qt::StrongFocus);
        setMinimumSize(60, 40);
    }

    QAccessible::Role role;
    QString jmeno;        // the accessible name, when set
    QString popis;        // the accessible description
    double hodnota = 0;   // the value, in mode hodnota
    bool maHodnotu = false;
    QAccessible::Role roleDeti = QAccessible::StaticText; // mode potomek

    // Makes a new virtual child with the text and gives it the accessible focus.
    void ohlasDitetem(const QString &text);

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.fillRect(rect(), hasFocus() ? QColor(255, 230, 150) : QColor(220, 220, 220));
        painter.drawText(rect(), Qt::AlignCenter | Qt::TextWordWrap, jmeno);
    }
};

class DitePlochyIface;

// What a Plocha tells the accessibility tree.
class PlochaIface : public QAccessibleWidget, public QAccessibleValueInterface
{
public:
    explicit PlochaIface(Plocha *plocha) : QAccessibleWidget(plocha, plocha->role) {}
    ~PlochaIface() override;

    Plocha *plocha() const { return static_cast<Plocha *>(widget()); }

    QAccessible::Role role() const override { return plocha()->role; }
    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Name && !plocha()->jmeno.isEmpty())
            return plocha()->jmeno;
        if (t == QAccessible::Description)
            return plocha()->popis;
        return QAccessibleWidget::text(t);
    }

    // The one child is the newest message; the one before it stays registered for a while,
    // as the screen reader may still ask about it.
    int childCount() const override { return m_deti.isEmpty() ? 0 : 1; }
    QAccessibleInterface *child(int index) const override
    {
        return index == 0 && !m_deti.isEmpty() ? QAccessible::accessibleInterface(m_deti.last()) : nullptr;
    }
    int indexOfChild(const QAccessibleInterface *child) const override
    {
        return child && child == PlochaIface::child(0) ? 0 : -1;
    }
    QAccessibleInterface *focusChild() const override { return child(0); }
    QAccessibleInterface *noveDite(const QString &text);

    void *interface_cast(QAccessible::InterfaceType type) override
    {
        if (type == QAccessible::ValueInterface && plocha()->maHodnotu)
            return static_cast<QAccessibleValueInterface *>(this);
        return QAccessibleWidget::interface_cast(type);
    }
    QVariant currentValue() const override { return plocha()->hodnota; }
    void setCurrentValue(const QVariant &) override {}
    QVariant maximumValue() const override { return 100.0; }
    QVariant minimumValue() const override { return 0.0; }
    QVariant minimumStepSize() const override { return 1.0; }

private:
    QList<QAccessible::Id> m_deti;
};

// A child of a Plocha that exists only in the accessibility tree: a text that takes the
// accessible focus while the keyboard stays on the Plocha. A new one for every message, so
// that the focus always moves to an object the screen reader has not presented yet.
class DitePlochyIface : public QAccessibleInterface
{
public:
    DitePlochyIface(Plocha *plocha, const QString &text) : m_plocha(plocha), m_text(text) {}

    bool isValid() const override { return m_plocha; }
    QObject *object() const override { return nullptr; }
    QWindow *window() const override { return m_plocha ? m_plocha->window()->windowHandle() : nullptr; }
    QList<QPair<QAccessibleInterface *, QAccessible::Relation>>
    relations(QAccessible::Relation = QAccessible::AllRelations) const override { return {}; }
    QAccessibleInterface *focusChild() const override { return nullptr; }
    QAccessibleInterface *childAt(int, int) const override { return nullptr; }
    QAccessibleInterface *parent() const override { return QAccessible::queryAccessibleInterface(m_plocha); }
    QAccessibleInterface *child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface *) const override { return -1; }
    QString text(QAccessible::Text t) const override { return t == QAccessible::Name ? m_text : QString(); }
    void setText(QAccessible::Text, const QString &) override {}
    QRect rect() const override
    {
        return m_plocha ? QRect(m_plocha->mapToGlobal(QPoint(0, 0)), m_plocha->size()) : QRect();
    }
    QAccessible::Role role() const override { return m_plocha ? m_plocha->roleDeti : QAccessible::StaticText; }
    QAccessible::State state() const override
    {
        QAccessible::State s;
        s.focusable = true;
        s.focused = m_plocha && m_plocha->hasFocus() && parent()->child(0) == this;
        s.invisible = !m_plocha || !m_plocha->isVisible();
        return s;
    }

private:
    QPointer<Plocha> m_plocha;
    QString m_text;
};

PlochaIface::~PlochaIface()
{
    for (QAccessible::Id id : std::as_const(m_deti))
        QAccessible::deleteAccessibleInterface(id);
}

QAccessibleInterface *PlochaIface::noveDite(const QString &text)
{
    if (m_deti.size() == 2)
        QAccessible::deleteAccessibleInterface(m_deti.takeFirst());
    m_deti.append(QAccessible::registerAccessibleInterface(new DitePlochyIface(plocha(), text)));
    return child(0);
}

void Plocha::ohlasDitetem(const QString &text)
{
    auto *iface = dynamic_cast<PlochaIface *>(QAccessible::queryAccessibleInterface(this));
    if (!iface)
        return;
    QAccessibleEvent fokus(iface->noveDite(text), QAccessible::Focus);
    QAccessible::updateAccessibility(&fokus);
}

// A label that stands for a role of its own (a notification, an alert, a status bar) with its
// accessible name as the text. Made without a parent, as Plocha is.
class Zvestovatel : public QLabel
{
public:
    explicit Zvestovatel(QAccessible::Role role) : role(role) {}
    QAccessible::Role role;
};

QAccessibleInterface *tovarna(const QString &, QObject *object)
{
    // A window that stands for a dialog, as the high-score table is one.
    if (auto *okno = qobject_cast<QWidget *>(object); okno && okno->isWindow() && okno->property("dialog").toBool())
        return new QAccessibleWidget(okno, QAccessible::Dialog);
    if (auto *plocha = dynamic_cast<Plocha *>(object))
        return new PlochaIface(plocha);
    if (auto *zvestovatel = dynamic_cast<Zvestovatel *>(object))
        return new QAccessibleWidget(zvestovatel, zvestovatel->role);
    return nullptr;
}

QAccessible::Role roleZJmena(const QString &jmeno)
{
    if (jmeno == QLatin1String("odstavec"))
        return QAccessible::Paragraph;
    if (jmeno == QLatin1String("oddil"))
        return QAccessible::Section;
    if (jmeno == QLatin1String("panel"))
        return QAccessible::Client;
    if (jmeno == QLatin1String("oznameni"))
        return QAccessible::Notification;
    if (jmeno == QLatin1String("vystraha"))
        return QAccessible::AlertMessage;
    if (jmeno == QLatin1String("stav"))
        return QAccessible::StatusBar;
    return QAccessible::StaticText;
}

// The window of one mode.
class Okno : public QWidget
{
public:
    Okno(const QString &rezim, const QString &varianta);
    bool platny = true;

private:
    void stridani(const QString &varianta);
    void potomek(const QString &varianta);
    void hra();
    void zmenaNaPlose(const QString &rezim);
    void oznameni(const QString &varianta);
    void text();
    void seznam();
    void tabulka(const QString &varianta);
    void navod(const QString &varianta);
    void duvod(const QString &varianta);

    void naPismeno(QChar pismeno)
    {
        ++m_poradi;
        m_ohlas(m_slovy ? slova[(m_poradi - 1) % slova.size()] : zprava(m_poradi, pismeno));
    }
    void naKonecSlova()
    {
        QMessageBox box(QMessageBox::Information, QStringLiteral("Slovo dokončeno"),
                        QStringLiteral("Uhodli jste slovo ŽELVA."), QMessageBox::Ok, this);
        box.exec();
        m_ohlas(QStringLiteral("Nové slovo: K, prázdné, prázdné, Ň"));
    }

    QVBoxLayout *m_sloupec;
    FiltrKlaves *m_filtr;
    std::function<void(const QString &)> m_ohlas = [](const QString &) {};
    bool m_slovy = false;
    int m_poradi = 0;
};

Okno::Okno(const QString &rezim, const QString &varianta)
    : m_sloupec(new QVBoxLayout(this)),
      m_filtr(new FiltrKlaves([this](QChar pismeno) { naPismeno(pismeno); },
                              [this] { m_ohlas(QStringLiteral("Stav: skóre 120, 3 chyby z 9, šibenice bez oběšence")); },
                              [this] { naKonecSlova(); }, this))
{
    setWindowTitle(QStringLiteral("Ukázka %1").arg(rezim));
    resize(420, 320);
    m_sloupec->addWidget(new QLabel(QStringLiteral("Okno na zkoušku"), this));
    m_slovy = rezim == QLatin1String("slovo");
    if (rezim == QLatin1String("stridani") || rezim == QLatin1String("slovo"))
        stridani(varianta);
    else if (rezim == QLatin1String("potomek"))
        potomek(varianta);
    else if (rezim == QLatin1String("hra"))
        hra();
    else if (rezim == QLatin1String("jmeno") || rezim == QLatin1String("popis") || rezim == QLatin1String("hodnota"))
        zmenaNaPlose(rezim);
    else if (rezim == QLatin1String("oznameni"))
        oznameni(varianta);
    else if (rezim == QLatin1String("text"))
        text();
    else if (rezim == QLatin1String("seznam"))
        seznam();
    else if (rezim == QLatin1String("tabulka"))
        tabulka(varianta);
    else if (rezim == QLatin1String("navod"))
        navod(varianta);
    else if (rezim == QLatin1String("duvod"))
        duvod(varianta);
    else
        platny = false;
}

// Two focusable widgets take turns: a key press on either names the other after the message
// and moves the focus there, which Orca presents as a focus change.
void Okno::stridani(const QString &varianta)
{
    const QAccessible::Role role = roleZJmena(varianta);
    auto *prvni = new Plocha(role);
    auto *druha = new Plocha(role);
    prvni->jmeno = QStringLiteral("Hra");
    m_sloupec->addWidget(prvni);
    m_sloupec->addWidget(druha);
    m_filtr->sleduj(prvni);
    m_filtr->sleduj(druha);
    m_ohlas = [prvni, druha](const QString &text) {
        Plocha *dalsi = prvni->hasFocus() ? druha : prvni;
        dalsi->jmeno = text;
        dalsi->update();
        dalsi->setFocus(Qt::OtherFocusReason);
    };
    prvni->setFocus();
}

// The keyboard stays on one widget; the accessible focus moves to a new virtual child of it
// named after the message.
void Okno::potomek(const QString &varianta)
{
    auto *plocha = new Plocha(QAccessible::Client);
    plocha->jmeno = QStringLiteral("Hra");
    plocha->roleDeti = roleZJmena(varianta);
    m_sloupec->addWidget(plocha);
    m_filtr->sleduj(plocha);
    m_ohlas = [plocha](const QString &text) { plocha->ohlasDitetem(text); };
    plocha->setFocus();
}

// The game's panel, platform::HlasitaPlocha, says each message.
void Okno::hra()
{
    auto *plocha = platform::HlasitaPlocha::Vytvor(this);
    plocha->setAccessibleName(QStringLiteral("Hra"));
    plocha->setMinimumSize(60, 40);
    m_sloupec->addWidget(plocha);
    m_filtr->sleduj(plocha);
    m_ohlas = [plocha](const QString &text) { plocha->Ohlas(text); };
    plocha->setFocus();
}

// The focused widget's own name, description or value changes and says so.
void Okno::zmenaNaPlose(const QString &rezim)
{
    const bool hodnota = rezim == QLatin1String("hodnota");
    auto *plocha = new Plocha(hodnota ? QAccessible::Slider : QAccessible::Client);
    plocha->jmeno = QStringLiteral("Hra");
    plocha->maHodnotu = hodnota;
    m_sloupec->addWidget(plocha);
    m_filtr->sleduj(plocha);
    m_ohlas = [this, plocha, rezim](const QString &text) {
        if (rezim == QLatin1String("jmeno")) {
            plocha->jmeno = text;
            QAccessibleEvent zmena(plocha, QAccessible::NameChanged);
            QAccessible::updateAccessibility(&zmena);
        } else if (rezim == QLatin1String("popis")) {
            plocha->popis = text;
            QAccessibleEvent zmena(plocha, QAccessible::DescriptionChanged);
            QAccessible::updateAccessibility(&zmena);
        } else {
            plocha->hodnota = m_poradi;
            QAccessibleValueChangeEvent zmena(plocha, plocha->hodnota);
            QAccessible::updateAccessibility(&zmena);
        }
        plocha->update();
    };
    plocha->setFocus();
}

// The keyboard stays on the area; a widget with a role of its own is hidden, takes the
// message as its name and is shown again.
void Okno::oznameni(const QString &varianta)
{
    auto *plocha = new Plocha(QAccessible::Client);
    plocha->jmeno = QStringLiteral("Hra");
    auto *zvestovatel = new Zvestovatel(roleZJmena(varianta.isEmpty() ? QStringLiteral("oznameni") : varianta));
    m_sloupec->addWidget(plocha);
    m_sloupec->addWidget(zvestovatel);
    zvestovatel->hide();
    m_filtr->sleduj(plocha);
    m_ohlas = [zvestovatel](const QString &text) {
        zvestovatel->hide();
        zvestovatel->setText(text);
        zvestovatel->setAccessibleName(text);
        zvestovatel->show();
        if (zvestovatel->role == QAccessible::AlertMessage) {
            QAccessibleEvent vystraha(zvestovatel, QAccessible::Alert);
            QAccessible::updateAccessibility(&vystraha);
        }
    };
    plocha->setFocus();
}

// A focused read-only line edit whose whole text is replaced by the message.
void Okno::text()
{
    auto *radek = new QLineEdit(this);
    radek->setReadOnly(true);
    radek->setAccessibleName(QStringLiteral("Hra"));
    m_sloupec->addWidget(radek);
    m_filtr->sleduj(radek);
    m_ohlas = [radek](const QString &text) {
        radek->setText(text);
        radek->setCursorPosition(0);
    };
    radek->setFocus();
}

// A focused list: each message is a new item that becomes the current one.
void Okno::seznam()
{
    auto *seznam = new QListWidget(this);
    seznam->setAccessibleName(QStringLiteral("Hra"));
    seznam->addItem(QStringLiteral("Začátek"));
    seznam->setCurrentRow(0);
    m_sloupec->addWidget(seznam);
    m_filtr->sleduj(seznam);
    m_ohlas = [seznam](const QString &text) {
        seznam->addItem(text);
        seznam->setCurrentRow(seznam->count() - 1);
    };
    seznam->setFocus();
}

// Ten rows of place, name and score, as the high-score table has them.
void Okno::tabulka(const QString &varianta)
{
    const QStringList jmena = {QStringLiteral("Žofie"), QStringLiteral("Čeněk"), QStringLiteral("Řehoř"),
                               QStringLiteral("Dana"),  QStringLiteral("Emil"),  QStringLiteral("Filip"),
                               QStringLiteral("Hana"),  QStringLiteral("Ivan"),  QStringLiteral("Jana"),
                               QStringLiteral("Karel")};
    const QStringList hlavicky = {QStringLiteral("Pořadí"), QStringLiteral("Jméno"), QStringLiteral("Skóre")};
    auto skore = [](int radek) { return QString::number(1000 - 90 * radek); };
    QWidget *prvek = nullptr;
    if (varianta.startsWith(QLatin1String("dialog"))) {
        // A grid of labels, as the table is shown today, and the box for the name.
        setProperty("dialog", true);
        auto *mrizka = new QGridLayout;
        for (int r = 0; r < 10; ++r) {
            auto *misto = new QLabel(QStringLiteral("%1.").arg(r + 1), this);
            if (varianta == QLatin1String("dialogradky"))
                misto->setAccessibleName(QStringLiteral("%1. místo: %2, %3 bodů").arg(r + 1).arg(jmena[r], skore(r)));
            mrizka->addWidget(misto, r, 0);
            mrizka->addWidget(new QLabel(jmena[r], this), r, 1);
            mrizka->addWidget(new QLabel(skore(r), this), r, 2);
        }
        m_sloupec->addLayout(mrizka);
        auto *popisek = new QLabel(QStringLiteral("&Jméno:"), this);
        auto *jmeno = new QLineEdit(this);
        popisek->setBuddy(jmeno);
        jmeno->setAccessibleDescription(QStringLiteral("Skóre 860 patří na 3. místo"));
        m_sloupec->addWidget(popisek);
        m_sloupec->addWidget(jmeno);
        jmeno->setFocus();
        return;
    }
    if (varianta == QLatin1String("strom")) {
        auto *strom = new QTreeWidget(this);
        strom->setColumnCount(3);
        strom->setHeaderLabels(hlavicky);
        strom->setRootIsDecorated(false);
        for (int r = 0; r < 10; ++r)
            strom->addTopLevelItem(new QTreeWidgetItem({QStringLiteral("%1.").arg(r + 1), jmena[r], skore(r)}));
        strom->setCurrentItem(strom->topLevelItem(0));
        prvek = strom;
    } else if (varianta == QLatin1String("seznam")) {
        auto *seznam = new QListWidget(this);
        for (int r = 0; r < 10; ++r)
            seznam->addItem(QStringLiteral("%1. místo: %2, %3 bodů").arg(r + 1).arg(jmena[r], skore(r)));
        seznam->setCurrentRow(0);
        prvek = seznam;
    } else {
        auto *tabulka = new QTableWidget(10, 3, this);
        tabulka->setHorizontalHeaderLabels(hlavicky);
        tabulka->verticalHeader()->hide();
        tabulka->setSelectionBehavior(QAbstractItemView::SelectRows);
        tabulka->setSelectionMode(QAbstractItemView::SingleSelection);
        tabulka->setEditTriggers(QAbstractItemView::NoEditTriggers);
        for (int r = 0; r < 10; ++r) {
            tabulka->setItem(r, 0, new QTableWidgetItem(QStringLiteral("%1.").arg(r + 1)));
            tabulka->setItem(r, 1, new QTableWidgetItem(jmena[r]));
            tabulka->setItem(r, 2, new QTableWidgetItem(skore(r)));
        }
        tabulka->setCurrentCell(0, 0);
        prvek = tabulka;
    }
    prvek->setAccessibleName(QStringLiteral("Nejlepší skóre"));
    m_sloupec->addWidget(prvek);
    prvek->setFocus();
}

// A read-only guide whose lines can be read with the caret, wrapped to the window.
void Okno::navod(const QString &varianta)
{
    const QString text = QStringLiteral(
        "Kolovrat na zkoušku\n"
        "První řádek návodu: hádejte písmena.\n"
        "Druhý řádek je tak dlouhý, že se do okna nevejde celý, a proto se zalomí.\n"
        "Třetí řádek: žluťoučký kůň úpěl ďábelské ódy.\n"
        "Čtvrtý řádek.");
    QWidget *prvek = nullptr;
    if (varianta == QLatin1String("bohaty")) {
        auto *prohlizec = new QTextBrowser(this);
        prohlizec->setPlainText(text);
        prohlizec->setTextInteractionFlags(Qt::TextSelectableByKeyboard | Qt::TextSelectableByMouse);
        prvek = prohlizec;
    } else {
        auto *pole = new QPlainTextEdit(this);
        pole->setPlainText(text);
        pole->setReadOnly(true);
        pole->setTextInteractionFlags(Qt::TextSelectableByKeyboard | Qt::TextSelectableByMouse);
        pole->setLineWrapMode(QPlainTextEdit::WidgetWidth);
        prvek = pole;
    }
    prvek->setAccessibleName(QStringLiteral("Návod"));
    m_sloupec->addWidget(prvek);
    prvek->setFocus();
}

// An entry box with a reason under it that changes as one types; the variant is how the
// reason reaches the screen reader.
void Okno::duvod(const QString &varianta)
{
    auto *popisek = new QLabel(QStringLiteral("&Nové slovo:"), this);
    auto *pole = new QLineEdit(this);
    popisek->setBuddy(pole);
    auto *duvod = new QLabel(this);
    m_sloupec->addWidget(popisek);
    m_sloupec->addWidget(pole);
    m_sloupec->addWidget(duvod);
    Zvestovatel *zvestovatel = nullptr;
    if (varianta == QLatin1String("oznameni")) {
        zvestovatel = new Zvestovatel(QAccessible::Notification);
        m_sloupec->addWidget(zvestovatel);
        zvestovatel->hide();
    }
    QObject::connect(pole, &QLineEdit::textChanged, this, [=, this](const QString &napsano) {
        ++m_poradi;
        const QString text = QStringLiteral("Důvod %1: slovo „%2“ má %3 znaků, žluťoučký kůň")
                                 .arg(m_poradi).arg(napsano).arg(napsano.size());
        duvod->setText(text);
        if (varianta == QLatin1String("popis")) {
            pole->setAccessibleDescription(text);
        } else if (zvestovatel) {
            zvestovatel->hide();
            zvestovatel->setText(text);
            zvestovatel->setAccessibleName(text);
            zvestovatel->show();
        }
    });
    pole->setFocus();
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QAccessible::installFactory(tovarna);
    const QStringList args = app.arguments();
    Okno okno(args.value(1), args.value(2));
    if (!okno.platny) {
        std::fprintf(stderr, "usage: ukazka <mode> [variant] (see the top of ukazka.cpp)\n");
        return 2;
    }
    okno.show();
    return app.exec();
}
