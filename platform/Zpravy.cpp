#include "platform/Zpravy.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>

namespace platform {

namespace {
Odpovidac &AktualniOdpovidac()
{
    static Odpovidac odpovidac;
    return odpovidac;
}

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

void NastavOdpovidac(Odpovidac odpovidac)
{
    AktualniOdpovidac() = std::move(odpovidac);
}

QString TextNaObrazovce(const QString &text)
{
    QString vysledek = text;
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
    return box.clickedButton() == ano ? Odpoved::Ano : Odpoved::Ne;
}

} // namespace platform
