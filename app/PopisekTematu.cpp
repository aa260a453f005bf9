#include "app/PopisekTematu.h"

#include <QPainter>

namespace app {

namespace {
// The smallest type a long clue shrinks to, as a part of the label's own.
constexpr qreal NejmensiPismo = 0.7;
} // namespace

PopisekTematu::PopisekTematu(QWidget *parent)
    : QLabel(parent)
{
    setTextFormat(Qt::PlainText);
    setAttribute(Qt::WA_TranslucentBackground);
}

void PopisekTematu::NastavBarvu(const QColor &barva)
{
    QPalette barvy = palette();
    barvy.setColor(QPalette::WindowText, barva);
    setPalette(barvy);
}

void PopisekTematu::paintEvent(QPaintEvent *)
{
    if (text().isEmpty())
        return;
    const QColor barva = palette().color(QPalette::WindowText);
    // Nearly opaque: text and plate differ as much as black and white on any picture beneath.
    const QColor deska = barva.lightnessF() < 0.5 ? QColor(255, 255, 255, 225) : QColor(0, 0, 0, 225);
    const qreal okraj = height() * 0.25;
    const qreal mistoTextu = width() - 2 * okraj;

    QFont pismo = font();
    const qreal plne = pismo.pointSizeF();
    QFontMetricsF miry(pismo);
    while (miry.horizontalAdvance(text()) > mistoTextu && pismo.pointSizeF() > plne * NejmensiPismo) {
        pismo.setPointSizeF(pismo.pointSizeF() - plne * 0.05);
        miry = QFontMetricsF(pismo);
    }
    const QString zobrazeny = miry.elidedText(text(), Qt::ElideRight, mistoTextu);

    QPainter malir(this);
    malir.setRenderHint(QPainter::Antialiasing);
    malir.setPen(Qt::NoPen);
    malir.setBrush(deska);
    const QRectF plocha(0, 0, miry.horizontalAdvance(zobrazeny) + 2 * okraj, height());
    malir.drawRoundedRect(plocha, okraj, okraj);
    malir.setFont(pismo);
    malir.setPen(barva);
    malir.drawText(plocha.adjusted(okraj, 0, -okraj, 0), Qt::AlignLeft | Qt::AlignVCenter, zobrazeny);
}

} // namespace app
