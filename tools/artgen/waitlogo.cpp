// The splash: a spinning wheel whose thread becomes the rope of a small
// gallows, with the title underneath.
#include "appearances.h"
#include "artkit.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <QtMath>

using namespace artkit;

namespace {

// The layout is drawn in these 400 by 300 units; every coordinate below, including paintBorder's
// diamonds and the gallows, is a fixed number in this space, so another size needs them moved too.
constexpr QSize LogoSize(400, 300);
const QColor Cream(248, 236, 206);
const QColor Gold(232, 192, 104);

// Stand, spokes, rim, hub and letters go in that order, each over the last; the stand's feet land
// r * 1.22 below c, which for c.y 96 and r 56 is y 164.3, just above the rule paintWaitLogo2x
// draws at 166.5.
void paintWheel(QPainter &p, QPointF c, double r)
{
    // Stand first, so the wheel sits in front of it.
    const QColor woodDark(120, 72, 36), woodLight(204, 146, 80);
    p.setPen(QPen(woodDark, 5, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(c, c + QPointF(-r * 0.7, r * 1.22));
    p.drawLine(c, c + QPointF(r * 0.7, r * 1.22));
    p.setPen(QPen(woodLight, 5, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(c + QPointF(-r * 0.95, r * 1.22), c + QPointF(r * 0.95, r * 1.22));

    // Spokes.
    for (int i = 0; i < 8; ++i) {
        // Spokes start at the top and step 45 degrees, eight in all; each is a wide dark stroke
        // under a narrow light one, leaving a dark edge (4.5 - 2.2) / 2 = 1.15 wide on each side.
        const double a = qDegreesToRadians(-90.0 + i * 45.0);
        const QPointF dir(qCos(a), qSin(a));
        p.setPen(QPen(woodDark, 4.5, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(c + dir * 8, c + dir * (r - 5));
        p.setPen(QPen(woodLight, 2.2, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(c + dir * 8, c + dir * (r - 5));
    }

    // Rim: a thick turned ring with a lighter inner edge.
    QRadialGradient rim(c, r + 5);
    // The gradient reaches r + 5 and this stop sits at r - 6, so for r 56 it is 50/61, about 0.82;
    // the ring runs from r - 5 to r + 4, so it starts light at its inner edge and darkens outward.
    rim.setColorAt((r - 6) / (r + 5), woodLight);
    rim.setColorAt(1.0, woodDark);
    QPainterPath ring;
    ring.addEllipse(c, r + 4, r + 4);
    QPainterPath hole;
    hole.addEllipse(c, r - 5, r - 5);
    p.setPen(QPen(QColor(90, 52, 24), 1.2));
    p.setBrush(rim);
    p.drawPath(ring.subtracted(hole));
    p.setPen(QPen(withAlpha(Gold, 200), 1.2));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(c, r, r);

    // Hub.
    QRadialGradient hub(c + QPointF(-2, -2), 10);
    hub.setColorAt(0.0, QColor(250, 214, 140));
    hub.setColorAt(1.0, QColor(150, 96, 46));
    p.setPen(QPen(QColor(90, 52, 24), 1));
    p.setBrush(hub);
    p.drawEllipse(c, 9, 9);

    // The letters of the name sit between the spokes, read clockwise.
    const QString letters = QStringLiteral("KOLOVRAT");
    p.setFont(font(15, true));
    p.setPen(Cream);
    for (int i = 0; i < letters.size(); ++i) {
        // The 22.5-degree offset puts each of the eight letters halfway between two spokes, the
        // first just right of the top one; at 0.62 r, 34.7 for r 56, they lie between hub and rim.
        const double a = qDegreesToRadians(-90.0 + 22.5 + i * 45.0);
        const QPointF at = c + QPointF(qCos(a), qSin(a)) * (r * 0.62);
        p.drawText(QRectF(at.x() - 12, at.y() - 11, 24, 22), Qt::AlignCenter, letters.at(i));
    }
}

// The rope ends at y 80, the top of the head circle (centre 89, radius 9), and the body starts at
// its bottom, y 98.
void paintGallows(QPainter &p, const QPointF &wheelTop)
{
    const QPen line(Cream, 4, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    p.setPen(line);
    p.setBrush(Qt::NoBrush);
    p.drawLine(QPointF(296, 165), QPointF(296, 52));
    p.drawLine(QPointF(290, 54), QPointF(348, 54));
    p.drawLine(QPointF(296, 78), QPointF(318, 54));

    // The spun thread leaves the wheel and ends up as the rope.
    QPainterPath thread(wheelTop);
    thread.cubicTo(wheelTop + QPointF(40, -30), QPointF(300, 20), QPointF(342, 54));
    thread.lineTo(342, 80);
    p.setPen(QPen(QColor(246, 222, 170), 1.6, Qt::SolidLine, Qt::RoundCap));
    p.drawPath(thread);

    const QPointF head(342, 89);
    p.setPen(QPen(Cream, 3.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(QColor(70, 48, 96));
    p.drawEllipse(head, 9, 9);
    p.setBrush(Qt::NoBrush);
    QPainterPath body;
    body.moveTo(342, 98);
    body.lineTo(342, 124);
    body.moveTo(330, 116);
    body.lineTo(342, 104);
    body.lineTo(354, 116);
    body.moveTo(333, 142);
    body.lineTo(342, 124);
    body.lineTo(351, 142);
    p.drawPath(body);
}

// The four diamonds sit at the midpoints of the outer frame's sides, the 8-unit inset of a 400 by
// 300 area.
void paintBorder(QPainter &p, const QRectF &all)
{
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(withAlpha(Gold, 220), 1.6));
    p.drawRoundedRect(all.adjusted(8, 8, -8, -8), 10, 10);
    p.setPen(QPen(withAlpha(Gold, 110), 1));
    p.drawRoundedRect(all.adjusted(13, 13, -13, -13), 7, 7);
    p.setPen(Qt::NoPen);
    p.setBrush(Gold);
    for (const QPointF &c : {QPointF(8, 150), QPointF(392, 150), QPointF(200, 8), QPointF(200, 292)}) {
        QPainterPath d(c + QPointF(0, -5));
        d.lineTo(c + QPointF(5, 0));
        d.lineTo(c + QPointF(0, 5));
        d.lineTo(c + QPointF(-5, 0));
        d.closeSubpath();
        p.drawPath(d);
    }
}

} // namespace

// After scaleToDouble everything is drawn in LogoSize units; the border goes last so it lies over
// every other layer.
QImage paintWaitLogo2x()
{
    QImage image = doubleCanvas(LogoSize, Qt::black);
    QPainter p(&image);
    prepare(p);
    scaleToDouble(p);
    const QRectF all(QPointF(0, 0), QSizeF(LogoSize));

    QLinearGradient sky(all.topLeft(), all.bottomLeft());
    sky.setColorAt(0.0, QColor(26, 38, 92));
    sky.setColorAt(0.6, QColor(46, 34, 92));
    sky.setColorAt(1.0, QColor(72, 28, 74));
    p.fillRect(all, sky);
    QRadialGradient glow(QPointF(175, 98), 130);
    glow.setColorAt(0.0, QColor(255, 214, 140, 70));
    glow.setColorAt(1.0, QColor(255, 214, 140, 0));
    p.fillRect(all, glow);
    // The speckled area ends at y 150, keeping them off the title below.
    speckle(p, all.adjusted(16, 16, -16, -150), 70, QColor(255, 250, 230, 170), 1.1, 17);

    const QPointF wheelCentre(170, 96);
    const double wheelRadius = 56;
    paintWheel(p, wheelCentre, wheelRadius);
    // 0.72 r along both axes is about r + 1 from the centre, so the thread leaves from the outer
    // part of the rim.
    paintGallows(p, wheelCentre + QPointF(wheelRadius * 0.72, -wheelRadius * 0.72));
    p.setPen(QPen(withAlpha(Gold, 150), 1.2));
    p.drawLine(QPointF(90, 166.5), QPointF(370, 166.5));

    // Title with a soft drop shadow.
    const QRectF titleBox(0, 168, all.width(), 64);
    p.setFont(font(54, true));
    p.setPen(QColor(10, 8, 30, 150));
    // The shadow goes first, offset (2, 3), so the gradient title covers all of it but a lower
    // right edge.
    p.drawText(titleBox.translated(2, 3), Qt::AlignCenter, QStringLiteral("Kolovrat"));
    QLinearGradient titleFill(0, titleBox.top() + 12, 0, titleBox.bottom() - 10);
    titleFill.setColorAt(0.0, QColor(255, 250, 238));
    titleFill.setColorAt(1.0, QColor(246, 214, 150));
    p.setPen(QPen(QBrush(titleFill), 1));
    p.drawText(titleBox, Qt::AlignCenter, QStringLiteral("Kolovrat"));

    p.setFont(font(18, false, true));
    p.setPen(Gold);
    p.drawText(QRectF(0, 230, all.width(), 26), Qt::AlignCenter, QStringLiteral("Šibenice po česku"));

    p.setFont(font(12));
    p.setPen(QColor(206, 200, 232));
    p.drawText(QRectF(0, 260, all.width(), 20), Qt::AlignCenter, QStringLiteral("verze 1.1"));

    paintBorder(p, all);
    return image;
}
