// The icon repeats the splash in a square: a night-sky disc with the gallows
// and the figure, the wooden wheel standing in front of it and reaching over
// the disc's edge. Everything is laid out on a 256-unit grid and painted at
// the target size.
#include "icon.h"
#include "artkit.h"

#include <QBuffer>
#include <QFont>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <QSvgGenerator>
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

// A few stars in the sky, clear of the gallows and cut at the disc's edge.
void stars(QPainter &p, const QPainterPath &disc)
{
    const QRectF area(60, 10, 170, 110);
    const QRectF keepClear(136, 34, 90, 160);
    const QColor colour(255, 250, 230, 190);
    constexpr double maxRadius = 1.6;
    Rng rng(29);
    p.setPen(Qt::NoPen);
    for (int i = 0; i < 26; ++i) {
        const QPointF at(rng.range(area.left(), area.right()), rng.range(area.top(), area.bottom()));
        const double r = rng.range(0.3, maxRadius);
        const int alpha = int(rng.range(0.35, 1.0) * colour.alpha());
        if (keepClear.adjusted(-r - 1, -r - 1, r + 1, r + 1).contains(at))
            continue;
        const double fromCentre = QLineF(DiscCentre, at).length();
        if (fromCentre - r >= DiscRadius)
            continue;
        p.setBrush(withAlpha(colour, alpha));
        if (fromCentre + r <= DiscRadius) {
            p.drawEllipse(at, r, r);
        } else {
            QPainterPath star;
            star.addEllipse(at, r, r);
            p.drawPath(star.intersected(disc));
        }
    }
}

void paintDisc(QPainter &p, const Detail &d)
{
    QPainterPath disc;
    disc.addEllipse(DiscCentre, DiscRadius, DiscRadius);
    paintSky(p, disc);

    // What leaves the disc is cut off by the shapes themselves rather than by a clip, which
    // an SVG drawing could not carry.
    if (d.fine)
        stars(p, disc);
    // A low hill for the gallows to stand on.
    QPainterPath hill(QPointF(40, 206));
    hill.cubicTo(QPointF(110, 184), QPointF(190, 184), QPointF(250, 200));
    hill.lineTo(250, 220);
    hill.lineTo(40, 220);
    hill.closeSubpath();
    p.setBrush(QColor(42, 26, 62));
    p.drawPath(hill.intersected(disc));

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

// The small icons, laid out pixel by pixel for each size: the sky disc with a
// gold rim, the gallows as solid one- or two-pixel bars, a stick figure set
// pixel by pixel, and the wheel in front at the lower left with its spokes
// on whole pixels. Only the round parts are antialiased.
struct SmallLayout
{
    QPointF disc;
    double discRadius;
    QRect post, beam;
    QLineF brace;           // null for none
    QList<QPoint> figure;   // cream pixels: rope, head ring, body, limbs
    QList<QPoint> face;     // the dark inside of the head
    QList<QPoint> softened; // head corners, half covered
    QPointF wheel;
    double wheelOuter, wheelInner, hub;
    QList<QRect> spokes;
    bool diagonalSpokes;
};

SmallLayout smallLayout(int size)
{
    switch (size) {
    case 16:
        return {QPointF(9, 7), 7, QRect(8, 3, 1, 9), QRect(8, 3, 6, 1), QLineF(),
                {{12, 4}, {12, 5}, {11, 6}, {13, 6}, {12, 7}, {12, 8}, {12, 9}, {11, 9}, {13, 9}, {11, 10}, {13, 10}},
                {{12, 6}},
                {{11, 5}, {13, 5}, {11, 7}, {13, 7}},
                QPointF(5.5, 10.5), 5, 3.4, 1.1, {QRect(5, 7, 1, 7), QRect(2, 10, 7, 1)}, false};
    case 24:
        return {QPointF(13.5, 10.5), 10.5, QRect(12, 4, 2, 14), QRect(12, 4, 9, 2), QLineF(13.5, 10, 17.5, 6),
                {{18, 6}, {17, 7}, {18, 7}, {19, 7}, {16, 8}, {20, 8}, {16, 9}, {20, 9}, {16, 10}, {20, 10},
                 {17, 11}, {18, 11}, {19, 11}, {18, 12}, {18, 13}, {18, 14}, {17, 13}, {16, 14}, {19, 13}, {20, 14},
                 {17, 15}, {16, 16}, {19, 15}, {20, 16}},
                {{17, 8}, {18, 8}, {19, 8}, {17, 9}, {18, 9}, {19, 9}, {17, 10}, {18, 10}, {19, 10}},
                {{16, 7}, {20, 7}, {16, 11}, {20, 11}},
                QPointF(8.5, 15.5), 7.5, 5.2, 1.5, {QRect(8, 10, 1, 11), QRect(3, 15, 11, 1)}, false};
    default: // 32
        return {QPointF(18, 13.5), 13.25, QRect(16, 6, 2, 18), QRect(16, 6, 11, 2), QLineF(17, 14, 22, 8),
                {{24, 8}, {25, 8}, {23, 9}, {24, 9}, {25, 9}, {26, 9}, {22, 10}, {27, 10}, {22, 11}, {27, 11},
                 {22, 12}, {27, 12}, {22, 13}, {27, 13}, {23, 14}, {24, 14}, {25, 14}, {26, 14},
                 {24, 15}, {25, 15}, {24, 16}, {25, 16}, {24, 17}, {25, 17}, {24, 18}, {25, 18},
                 {23, 16}, {22, 17}, {21, 18}, {26, 16}, {27, 17}, {28, 18},
                 {23, 19}, {22, 20}, {21, 21}, {26, 19}, {27, 20}, {28, 21}},
                {{23, 10}, {24, 10}, {25, 10}, {26, 10}, {23, 11}, {24, 11}, {25, 11}, {26, 11},
                 {23, 12}, {24, 12}, {25, 12}, {26, 12}, {23, 13}, {24, 13}, {25, 13}, {26, 13}},
                {{23, 9}, {26, 9}, {22, 9}, {27, 9}, {22, 14}, {27, 14}},
                QPointF(11, 21), 10, 7, 2.2, {QRect(10, 14, 2, 14), QRect(4, 20, 14, 2)}, true};
    }
}

QImage paintSmall(int size)
{
    const SmallLayout l = smallLayout(size);
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter p(&image);
    prepare(p);

    QLinearGradient sky(0, 0, 0, size);
    sky.setColorAt(0.0, QColor(34, 44, 108));
    sky.setColorAt(1.0, QColor(72, 34, 84));
    p.setPen(Qt::NoPen);
    p.setBrush(sky);
    p.drawEllipse(l.disc, l.discRadius, l.discRadius);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(Gold, 1.0));
    p.drawEllipse(l.disc, l.discRadius - 0.5, l.discRadius - 0.5);

    p.fillRect(l.post, Cream);
    p.fillRect(l.beam, Cream);
    if (!l.brace.isNull()) {
        p.setPen(QPen(Cream, size >= 32 ? 2.0 : 1.5, Qt::SolidLine, Qt::FlatCap));
        p.drawLine(l.brace);
    }
    for (const QPoint &px : l.face)
        p.fillRect(QRect(px, QSize(1, 1)), QColor(70, 48, 96));
    for (const QPoint &px : l.figure)
        p.fillRect(QRect(px, QSize(1, 1)), Cream);
    for (const QPoint &px : l.softened)
        p.fillRect(QRect(px, QSize(1, 1)), mix(QColor(70, 48, 96), Cream, 0.5));

    // The wheel: sky inside, spokes, the rim over their ends, the hub.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(58, 40, 96));
    p.drawEllipse(l.wheel, l.wheelInner + 0.5, l.wheelInner + 0.5);
    const QColor spoke(232, 176, 104);
    for (const QRect &r : l.spokes)
        p.fillRect(r, spoke);
    if (l.diagonalSpokes) {
        p.setPen(QPen(spoke, 1.5, Qt::SolidLine, Qt::FlatCap));
        for (int i = 0; i < 4; ++i) {
            const double a = qDegreesToRadians(45.0 + 90 * i);
            p.drawLine(l.wheel, l.wheel + QPointF(qCos(a), qSin(a)) * l.wheelInner);
        }
    }
    QPainterPath ring;
    ring.addEllipse(l.wheel, l.wheelOuter, l.wheelOuter);
    QPainterPath hole;
    hole.addEllipse(l.wheel, l.wheelInner, l.wheelInner);
    p.setPen(QPen(WoodEdge, 1.0));
    p.setBrush(WoodLight);
    p.drawPath(ring.subtracted(hole));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(252, 220, 150));
    p.drawEllipse(l.wheel, l.hub, l.hub);
    p.end();
    return image;
}

void paintLarge(QPainter &p, const Detail &d)
{
    paintDisc(p, d);
    paintGallows(p, d);
    paintThread(p, d);
    paintFigure(p, d);
    paintWheel(p, d);
}

} // namespace

namespace icon {

QImage paint(int size)
{
    if (size <= LargestSmallSize)
        return paintSmall(size);

    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter p(&image);
    prepare(p);
    p.scale(size / Grid, size / Grid);
    paintLarge(p, detailFor(size));
    p.end();
    return image;
}

QByteArray svg()
{
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    QSvgGenerator generator;
    generator.setOutputDevice(&buffer);
    generator.setSize(QSize(int(Grid), int(Grid)));
    generator.setViewBox(QRectF(0, 0, Grid, Grid));
    generator.setTitle(QStringLiteral("Kolovrat"));
    generator.setDescription(QStringLiteral("The Kolovrat icon: a spinning wheel in front of a gallows"));
    QPainter p(&generator);
    prepare(p);
    // The drawing has no text, yet every group names a font: a fixed one, so that the file
    // does not depend on the desktop's default font.
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPointSize(9);
    p.setFont(font);
    paintLarge(p, detailFor(int(Grid)));
    p.end();
    return buffer.data();
}

} // namespace icon
