/*
 * Shows a modal message box for a Zprava, or hands it to the function a test installed, which
 * answers instead. That function and the font scale live in function-local statics set through
 * NastavOdpovidac and NastavMeritkoZprav. The text has its line ends turned into single newlines
 * and is shown as plain text, so nothing in it is read as markup.
 */
#include "platform/Zpravy.h"

#include "platform/Meritko.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMessageBox>
#include <QPushButton>

namespace platform {

namespace {
Odpovidac &AktualniOdpovidac()
{
    static Odpovidac odpovidac;
    return odpovidac;
}

qreal &MeritkoZprav()
{
    static qreal meritko = 1.0;
    return meritko;
}

// A question that must be answered: Esc and the close box do nothing.
class BezZruseni : public QObject
{
public:
    // Installed on the box itself: a close request is ignored and swallowed, and an Esc key press
    // is swallowed before QMessageBox can treat it as a cancel.
    bool eventFilter(QObject *objekt, QEvent *udalost) override
    {
        if (udalost->type() == QEvent::Close) {
            udalost->ignore();
            return true;
        }
        if (udalost->type() == QEvent::KeyPress && static_cast<QKeyEvent *>(udalost)->key() == Qt::Key_Escape)
            return true;
        return QObject::eventFilter(objekt, udalost);
    }
};

// Informace and any value outside the enumeration fall through to the Information icon.
QMessageBox::Icon Ikonka(Ikona ikona)
{
    switch (ikona) {
    case Ikona::Kriticka:
        return QMessageBox::Critical;
    case Ikona::Varovani:
        return QMessageBox::Warning;
    case Ikona::Informace:
        break;
    }
    return QMessageBox::Information;
}
} // namespace

void NastavMeritkoZprav(qreal meritko)
{
    MeritkoZprav() = meritko;
}

void NastavOdpovidac(Odpovidac odpovidac)
{
    AktualniOdpovidac() = std::move(odpovidac);
}

QString TextNaObrazovce(const QString &text)
{
    QString vysledek = text;
    // CR LF is replaced first so that its CR does not become a second break: "a\r\nb" becomes
    // "a\nb", not "a\n\nb".
    vysledek.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    vysledek.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return vysledek;
}

Odpoved UkazZpravu(const Zprava &zprava)
{
    if (AktualniOdpovidac())
        return AktualniOdpovidac()(zprava);

    QMessageBox box(Ikonka(zprava.ikona), zprava.titulek, TextNaObrazovce(zprava.text), QMessageBox::NoButton,
                    QApplication::activeWindow());
    box.setTextFormat(Qt::PlainText);
    if (MeritkoZprav() != 1.0)
        box.setFont(Pismo(QApplication::font().pointSizeF(), false, MeritkoZprav()));
    if (zprava.tlacitka == Tlacitka::OK) {
        box.setDefaultButton(box.addButton(QStringLiteral("OK"), QMessageBox::AcceptRole));
        box.exec();
        return Odpoved::OK;
    }
    QPushButton *ano = box.addButton(QStringLiteral("&Ano"), QMessageBox::YesRole);
    QPushButton *ne = box.addButton(QStringLiteral("&Ne"), QMessageBox::NoRole);
    box.setDefaultButton(zprava.vychozi == Odpoved::Ne ? ne : ano);
    BezZruseni bezZruseni;
    if (zprava.lzeZrusit)
        box.setEscapeButton(ne);
    else
        box.installEventFilter(&bezZruseni);
    // Only a click on one of the two answers ends the box.
    do
        box.exec();
    while (box.clickedButton() != ano && box.clickedButton() != ne && !zprava.lzeZrusit);
    // Any end other than a click on Ano, such as Esc or the close box of a question that may be
    // cancelled, gives Ne.
    return box.clickedButton() == ano ? Odpoved::Ano : Odpoved::Ne;
}

} // namespace platform
