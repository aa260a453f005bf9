/*
 * Keeps each widget's design geometry and font size as dynamic properties. Rozmisti can then
 * reapply them at any factor from the design, never from values already scaled. Uplatni changes
 * only widgets that carry those properties.
 */
#include "platform/Meritko.h"

#include <QApplication>
#include <QScreen>
#include <QVariant>
#include <QWidget>
#include <cmath>

namespace platform {

namespace {
const char *const VlastnostMisto = "kolovratNavrhMisto";
const char *const VlastnostPismo = "kolovratNavrhPismo";
const char *const VlastnostTucne = "kolovratNavrhTucne";
const char *const VlastnostPevna = "kolovratNavrhPevna";

int Zaokrouhli(qreal hodnota)
{
    return int(std::lround(hodnota));
}

void Uplatni(QWidget *widget, qreal meritko)
{
    const QVariant misto = widget->property(VlastnostMisto);
    if (misto.isValid()) {
        const QRect obdelnik = VMeritku(misto.toRect(), meritko);
        // A fixed widget gets only its scaled size; its position is left to its layout.
        if (widget->property(VlastnostPevna).toBool())
            widget->setFixedSize(obdelnik.size());
        else
            widget->setGeometry(obdelnik);
    }
    const QVariant body = widget->property(VlastnostPismo);
    if (body.isValid())
        widget->setFont(Pismo(body.toReal(), widget->property(VlastnostTucne).toBool(), meritko));
}
} // namespace

QRect VMeritku(const QRect &navrh, qreal meritko)
{
    // Both edges are scaled, so that neighbours stay neighbours without gaps.
    const int vlevo = Zaokrouhli(navrh.x() * meritko);
    const int nahore = Zaokrouhli(navrh.y() * meritko);
    // Example at factor 1.5 with x 1 and width 1: left rounds 1.5 to 2, right rounds 3 to 3, so
    // the width is 1. A neighbour at x 2 then starts at 3; scaling the width alone would give 2
    // and overlap it.
    return QRect(vlevo, nahore, Zaokrouhli((navrh.x() + navrh.width()) * meritko) - vlevo,
                 Zaokrouhli((navrh.y() + navrh.height()) * meritko) - nahore);
}

void NastavVelikostOkna(QWidget *okno, const QSize &navrh, qreal meritko)
{
    // At factor 1 the window keeps whatever font it has.
    if (meritko != 1.0)
        okno->setFont(Pismo(QApplication::font().pointSizeF(), false, meritko));
    QSize velikost = VMeritku(navrh, meritko);
    const QScreen *obrazovka = okno->screen() ? okno->screen() : QGuiApplication::primaryScreen();
    // Example: a free area of 1920 by 1040 limits the window to 1728 by 936.
    if (obrazovka)
        velikost = velikost.boundedTo(obrazovka->availableGeometry().size() * 0.9);
    okno->resize(velikost);
}

QSize VMeritku(const QSize &navrh, qreal meritko)
{
    return VMeritku(QRect(QPoint(0, 0), navrh), meritko).size();
}

QFont Pismo(qreal body, bool tucne, qreal meritko)
{
    QFont pismo = QApplication::font();
    pismo.setPointSizeF(body * meritko);
    pismo.setBold(tucne);
    return pismo;
}

void NastavNavrh(QWidget *widget, const QRect &misto, qreal body, bool tucne, bool pevna)
{
    widget->setProperty(VlastnostMisto, misto);
    widget->setProperty(VlastnostPevna, pevna);
    if (body > 0) {
        widget->setProperty(VlastnostPismo, body);
        widget->setProperty(VlastnostTucne, tucne);
    }
    // Applied at once at factor 1, so the widget shows its design before any Rozmisti.
    Uplatni(widget, 1.0);
}

void Rozmisti(QWidget *koren, qreal meritko)
{
    Uplatni(koren, meritko);
    // findChildren searches recursively, so nested widgets are reached as well.
    for (QWidget *widget : koren->findChildren<QWidget *>())
        Uplatni(widget, meritko);
}

} // namespace platform
