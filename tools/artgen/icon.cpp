// The icon repeats the splash in a square: a night-sky disc with the gallows
// and the figure, the wooden wheel standing in front of it and reaching over
// the disc's edge. Everything is laid out on a 256-unit grid and painted at
// the target size.
#include "icon.h"
#include "artkit.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <QtMath>

#include <tuple>

using namespace artkit;

namespace {

constexpr double Grid = 256;

const QColor Cream(248, 236, 206);
const QColor Gold(232, 192, 104);
const QColor WoodDark(120, 72, 36);
const QColor WoodLight(214, 156, 88);
const QColor WoodEdge(78, 44, 20);

const QPointF DiscCentre(142, 108);
constexpr double DiscRadius = 106;
const QPointF WheelCentre(84, 162);
constexpr double WheelRadius = 62;

// Line widths grow as the icon shrinks, so nothing thins below a pixel.
struct Detail
{
    double boldness; // multiplies the main strokes
    bool fine;       // stars, rim highlight and pegs, two-tone spokes
};

Detail detailFor(int size)
{
    if (size <= 48)
        return {1.45, false};
    if (size <= 64)
        return {1.3, false};
    if (size <= 128)
        return {1.1, true};
    return {1.0, true};
}

// One gradient for the disc and the inside of the wheel, so the wheel reads
// as standing in front of the same sky even where it leaves the disc.
QLinearGradient sky()
{
    QLinearGradient g(0, DiscCentre.y() - DiscRadius, 0, Grid);
    g.setColorAt(0.0, QColor(30, 44, 104));
    g.setColorAt(0.55, QColor(50, 36, 98));
    g.setColorAt(1.0, QColor(80, 30, 78));
    return g;
}

// The sky with a warm glow, as on the splash.
void paintSky(QPainter &p, const QPainterPath &area)
{
    p.setPen(Qt::NoPen);
    p.setBrush(sky());
    p.drawPath(area);
    QRadialGradient glow(WheelCentre + QPointF(10, -30), 120);
    glow.setColorAt(0.0, QColor(255, 214, 140, 80));
    glow.setColorAt(1.0, QColor(255, 214, 140, 0));
    p.setBrush(glow);
    p.drawPath(area);
}

void paintDisc(QPainter &p, const Detail &d)
{
    QPainterPath disc;
    disc.addEllipse(DiscCentre, DiscRadius, DiscRadius);
    paintSky(p, disc);

    p.save();
    p.setClipPath(disc);
    if (d.fine)
        speckle(p, QRectF(60, 10, 170, 110), 26, QColor(255, 250, 230, 190), 1.6, 29,
                QRectF(136, 34, 90, 160));
    // A low hill for the gallows to stand on.
    QPainterPath hill(QPointF(40, 206));
    hill.cubicTo(QPointF(110, 184), QPointF(190, 184), QPointF(250, 200));
    hill.lineTo(250, 220);
    hill.lineTo(40, 220);
    hill.closeSubpath();
    p.setBrush(QColor(42, 26, 62));
    p.drawPath(hill);
    p.restore();

    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(Gold, 4.5 * d.boldness));
    p.drawEllipse(DiscCentre, DiscRadius - 2.5 * d.boldness, DiscRadius - 2.5 * d.boldness);
}

void paintGallows(QPainter &p, const Detail &d)
{
    const double w = 8.5 * d.boldness;
    p.setPen(QPen(Cream, w, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    p.drawLine(QPointF(148, 192), QPointF(148, 42));
    p.drawLine(QPointF(140, 44), QPointF(214, 44));
    p.drawLine(QPointF(148, 76), QPointF(180, 44));
}

void paintFigure(QPainter &p, const Detail &d)
{
    const QPointF head(202, 88);
    const double headRadius = 14;
    const double w = 6.5 * d.boldness;
    p.setPen(QPen(Cream, w, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(QColor(70, 48, 96));
    p.drawEllipse(head, headRadius, headRadius);

    p.setBrush(Qt::NoBrush);
    QPainterPath body;
    body.moveTo(head + QPointF(0, headRadius + w / 2));
    body.lineTo(202, 146);
    body.moveTo(186, 132);
    body.lineTo(202, 112);
    body.lineTo(218, 132);
    body.moveTo(190, 176);
    body.lineTo(202, 146);
    body.lineTo(214, 176);
    p.drawPath(body);
}

// The spun thread runs from the wheel over the beam and becomes the rope.
void paintThread(QPainter &p, const Detail &d)
{
    const double a = qDegreesToRadians(-62.0);
    const QPointF start = WheelCentre + QPointF(qCos(a), qSin(a)) * WheelRadius;
    QPainterPath thread(start);
    thread.cubicTo(start + QPointF(4, -56), QPointF(150, 6), QPointF(202, 30));
    thread.lineTo(202, 74);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(252, 230, 178), 3.6 * d.boldness, Qt::SolidLine, Qt::RoundCap,
                  Qt::RoundJoin));
    p.drawPath(thread);
}

void paintWheel(QPainter &p, const Detail &d)
{
    const QPointF c = WheelCentre;
    const double r = WheelRadius;

    // The stand: two legs and a foot, drawn with a dark edge so they show on
    // a light panel as well as on a dark one.
    const QPointF footLeft = c + QPointF(-r * 0.92, r * 1.2);
    const QPointF footRight = c + QPointF(r * 0.92, r * 1.2);
    const QPointF legLeft = c + QPointF(-r * 0.66, r * 1.2);
    const QPointF legRight = c + QPointF(r * 0.66, r * 1.2);
    const double leg = 8 * d.boldness;
    for (const auto &[from, to, colour] :
         {std::tuple{c, legLeft, WoodDark}, std::tuple{c, legRight, WoodDark},
          std::tuple{footLeft, footRight, WoodLight}}) {
        p.setPen(QPen(WoodEdge, leg + 3, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(from, to);
        p.setPen(QPen(colour, leg, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(from, to);
    }

    // The sky behind the spokes.
    QPainterPath inside;
    inside.addEllipse(c, r, r);
    paintSky(p, inside);

    // Spokes: dark body and light face where there is room for both; at the
    // small sizes fewer, plain light spokes, which stay apart from each other.
    const double spoke = 7.5 * d.boldness;
    const int spokes = d.fine ? 8 : 6;
    for (int i = 0; i < spokes; ++i) {
        const double a = qDegreesToRadians(-90.0 + 180.0 / spokes + i * 360.0 / spokes);
        const QPointF dir(qCos(a), qSin(a));
        if (d.fine) {
            p.setPen(QPen(WoodDark, spoke, Qt::SolidLine, Qt::RoundCap));
            p.drawLine(c + dir * 10, c + dir * (r - 6));
            p.setPen(QPen(WoodLight, spoke * 0.45, Qt::SolidLine, Qt::RoundCap));
        } else {
            p.setPen(QPen(QColor(232, 176, 104), spoke * 0.8, Qt::SolidLine, Qt::RoundCap));
        }
        p.drawLine(c + dir * 10, c + dir * (r - 6));
    }

    // Rim: a thick turned ring, lighter on its inner edge.
    const double half = 9 * d.boldness;
    QRadialGradient rim(c, r + half);
    rim.setColorAt((r - half) / (r + half), QColor(236, 182, 108));
    rim.setColorAt(0.5 + 0.5 * (r - half) / (r + half), WoodLight);
    rim.setColorAt(1.0, WoodDark);
    QPainterPath ring;
    ring.addEllipse(c, r + half, r + half);
    QPainterPath hole;
    hole.addEllipse(c, r - half, r - half);
    p.setPen(QPen(WoodEdge, 2.4 * d.boldness));
    p.setBrush(rim);
    p.drawPath(ring.subtracted(hole));
    if (d.fine) {
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(withAlpha(Gold, 210), 1.6));
        p.drawEllipse(c, r + 1, r + 1);
        // Short pegs around the rim, as on a turned wheel.
        p.setPen(QPen(withAlpha(WoodEdge, 170), 1.4, Qt::SolidLine, Qt::RoundCap));
        for (int i = 0; i < 16; ++i) {
            const double a = qDegreesToRadians(i * 22.5);
            const QPointF dir(qCos(a), qSin(a));
            p.drawLine(c + dir * (r + half * 0.35), c + dir * (r + half * 0.9));
        }
    }

    // Hub.
    QRadialGradient hub(c + QPointF(-3, -3), 15);
    hub.setColorAt(0.0, QColor(252, 220, 150));
    hub.setColorAt(1.0, QColor(150, 96, 46));
    p.setPen(QPen(WoodEdge, 2 * d.boldness));
    p.setBrush(hub);
    p.drawEllipse(c, 12 * d.boldness, 12 * d.boldness);
}

} // namespace

namespace icon {

QImage paint(int size)
{
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter p(&image);
    prepare(p);
    p.scale(size / Grid, size / Grid);

    const Detail d = detailFor(size);
    paintDisc(p, d);
    paintGallows(p, d);
    paintThread(p, d);
    paintFigure(p, d);
    paintWheel(p, d);
    p.end();
    return image;
}

} // namespace icon
