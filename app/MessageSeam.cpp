/*
 * Shows a message box, or hands the message to a responder installed with NastavOdpovidac, which
 * replaces every box while it is set. The mdlHlavni::OznamChybu function uses this for a fatal
 * message and then ends the program with exit code 1.
 */
#include "MessageSeam.h"

#include "ProgramExit.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>

namespace MessageSeam {

namespace {
Odpovidac &AktualniOdpovidac()
{
    static Odpovidac odpovidac;
    return odpovidac;
}
} // namespace

void NastavOdpovidac(Odpovidac odpovidac)
{
    AktualniOdpovidac() = std::move(odpovidac);
}

QString TextNaObrazovce(const QString &text)
{
    QString vysledek = text;
    // Windows pairs go first, so "\r\n" becomes one line break rather than two; any lone "\r" left
    // afterwards is a break too.
    vysledek.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    vysledek.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return vysledek;
}

Odpoved Ukaz(const Zprava &zprava)
{
    // An empty responder means nothing is replaced, so the real box follows.
    if (AktualniOdpovidac())
        return AktualniOdpovidac()(zprava);

    QMessageBox box(zprava.ikona == Ikona::Kriticka ? QMessageBox::Critical : QMessageBox::Information, zprava.titulek,
                    TextNaObrazovce(zprava.text), QMessageBox::NoButton, QApplication::activeWindow());
    box.setTextFormat(Qt::PlainText);
    if (zprava.tlacitka == Tlacitka::OK) {
        box.setDefaultButton(box.addButton(QStringLiteral("OK"), QMessageBox::AcceptRole));
        box.exec();
        return Odpoved::OK;
    }
    QPushButton *ano = box.addButton(QStringLiteral("Ano"), QMessageBox::YesRole);
    QPushButton *ne = box.addButton(QStringLiteral("Ne"), QMessageBox::NoRole);
    box.setDefaultButton(ano);
    box.setEscapeButton(ne);
    box.exec();
    // Anything other than a click on Ano, such as Esc on the escape button, reads as Ne.
    return box.clickedButton() == ano ? Odpoved::Ano : Odpoved::Ne;
}

} // namespace MessageSeam

namespace mdlHlavni {

void OznamChybu(const QString &zprava)
{
    MessageSeam::Ukaz({zprava, QStringLiteral("Chyba"), MessageSeam::Ikona::Kriticka, MessageSeam::Tlacitka::OK});
    ProgramExit::UkonciIhned(1);
}

} // namespace mdlHlavni
