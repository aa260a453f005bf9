/*
 * Provides the drawing helpers the appearances share. moodAt turns the game stage into a Mood, and
 * figureBelow lays out the figure's joints from the rope end. paintFace, paintSpinningWheel and
 * hangingRope then draw onto a caller's QPainter, using fillVertical, rollingHills and outlined as
 * building blocks, which the backdrops use as well. The painting helpers wrap their work in save
 * and restore, so the caller's pen, brush and transform come back unchanged, and fillVertical
 * changes none of them. Coordinates are scene units with y growing downward.
 */
#include "scenekit.h"

#include <QLinearGradient>
#include <QtMath>

using namespace artkit;

namespace appearances {

// Maps the stage to a mood. Stage 9 and above is alarmed, exactly 8 is worried, and every lower
// value, including zero and negatives, is calm. So stage 7 gives Calm, 8 gives Worried and 12
// gives Alarmed.
Mood moodAt(int stage)
{
    if (stage >= 9)
        return Mood::Alarmed;
    if (stage == 8)
        return Mood::Worried;
    return Mood::Calm;
}

namespace scene {

// The gradient runs from the rectangle's top-left to its bottom-left corner. Each stop position
// therefore maps to a height within r, with 0 at the top edge and 1 at the bottom, and the colour
// is constant along each row.
void fillVertical(QPainter &p, const QRectF &r, std::initializer_list<std::pair<double, QColor>> stops)
{
    QLinearGradient g(r.topLeft(), r.bottomLeft());
    for (const auto &[at, colour] : stops)
        g.setColorAt(at, colour);
    p.fillRect(r, g);
}

// Samples the wavy edge every 3 units and closes it down to `bottom`, giving a shape that can be
// filled. `base` is the mean height of the edge, so a larger base sits lower. The loop runs to
// int(width) + 3 so the last sample lands at or past the right edge: width 480 gives x = 0, 3, …,
// 483 (162 points), and width 481 also stops at 483.
QPainterPath rollingHills(double width, double bottom, double base, double amp1, double freq1,
                          double phase1, double amp2, double freq2, double phase2)
{
    QPainterPath path(QPointF(0, bottom));
    for (int x = 0; x <= int(width) + 3; x += 3) {
        const double y = base + amp1 * qSin(x * freq1 + phase1) + amp2 * qSin(x * freq2 + phase2);
        path.lineTo(x, y);
    }
    path.lineTo(width + 3, bottom);
    path.closeSubpath();
    return path;
}

// A width of zero or less fills the path with no outline.
void outlined(QPainter &p, const QPainterPath &path, const QBrush &fill, const QColor &outline, double width)
{
    p.save();
    p.setBrush(fill);
    if (width > 0)
        p.setPen(QPen(outline, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    else
        p.setPen(Qt::NoPen);
    p.drawPath(path);
    p.restore();
}

// Lays out the figure from top to bottom in multiples of the head radius r, starting 1 unit below
// the rope end so the top of the head just clears it. With r = 15 and the rope end at (228, 86):
// head (228, 102), neck y 117, shoulders 127.5, hip 166.5, hands at (206.25, 156) and (249.75,
// 156), feet at (213.75, 205.5) and (242.25, 205.5).
Figure figureBelow(QPointF ropeEnd, double r)
{
    Figure f;
    f.r = r;
    f.head = ropeEnd + QPointF(0, r + 1);
    f.neck = f.head + QPointF(0, r);
    f.shoulder = f.neck + QPointF(0, 0.7 * r);
    f.hip = f.shoulder + QPointF(0, 2.6 * r);
    f.leftHand = f.shoulder + QPointF(-1.45 * r, 1.9 * r);
    f.rightHand = f.shoulder + QPointF(1.45 * r, 1.9 * r);
    f.leftFoot = f.hip + QPointF(-0.95 * r, 2.6 * r);
    f.rightFoot = f.hip + QPointF(0.95 * r, 2.6 * r);
    return f;
}

void paintFace(QPainter &p, QPointF c, double r, Mood mood, const FaceStyle &s)
{
    p.save();
    const double k = r / 15.0;
    const double w = s.weight * k;
    // The seed depends only on the face centre and the mood, with the fractional parts dropped on
    // conversion. For example, (228, 103.5) adds 1596 + 1345.5, which becomes 2941. The line
    // lambda increments the seed after each chalk stroke, so the strokes of one face get
    // successive seeds.
    quint64 seed = 9000 + quint64(c.x() * 7 + c.y() * 13) + quint64(mood) * 101;
    // Strokes a path: through chalkStroke on the board colour when the style is chalk, otherwise
    // as a round-capped solid ink line with no fill.
    auto line = [&](const QPainterPath &path, double width) {
        if (s.chalk) {
            chalkStroke(p, path, width, s.ink, s.board, seed++);
        } else {
            p.setPen(QPen(s.ink, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
            p.setBrush(Qt::NoBrush);
            p.drawPath(path);
        }
    };
    // Leaves the pen off and the brush set. This is why line and the sweat drop set both again
    // before drawing.
    auto dot = [&](QPointF at, double rx, double ry, const QColor &colour) {
        p.setPen(Qt::NoPen);
        p.setBrush(colour);
        p.drawEllipse(at, rx, ry);
    };

    // Cheeks are drawn first so the eyes and mouth lie over them. They are skipped when the colour
    // is fully transparent or the face is alarmed.
    if (s.cheek.alpha() > 0 && mood != Mood::Alarmed) {
        dot(c + QPointF(-0.56 * r, 0.22 * r), 0.17 * r, 0.11 * r, s.cheek);
        dot(c + QPointF(0.56 * r, 0.22 * r), 0.17 * r, 0.11 * r, s.cheek);
    }

    const QPointF le = c + QPointF(-0.36 * r, -0.1 * r);
    const QPointF re = c + QPointF(0.36 * r, -0.1 * r);
    switch (mood) {
    case Mood::Calm: {
        dot(le, 0.11 * r, 0.13 * r, s.ink);
        dot(re, 0.11 * r, 0.13 * r, s.ink);
        QPainterPath smile(c + QPointF(-0.34 * r, 0.26 * r));
        smile.quadTo(c + QPointF(0, 0.58 * r), c + QPointF(0.34 * r, 0.26 * r));
        line(smile, w);
        break;
    }
    case Mood::Worried: {
        dot(le, 0.12 * r, 0.15 * r, s.ink);
        dot(re, 0.12 * r, 0.15 * r, s.ink);
        // Inner ends of the brows up: worry, not anger.
        QPainterPath brows(le + QPointF(-0.22 * r, -0.2 * r));
        brows.lineTo(le + QPointF(0.14 * r, -0.38 * r));
        brows.moveTo(re + QPointF(0.22 * r, -0.2 * r));
        brows.lineTo(re + QPointF(-0.14 * r, -0.38 * r));
        line(brows, w * 0.85);
        QPainterPath mouth(c + QPointF(-0.26 * r, 0.48 * r));
        mouth.quadTo(c + QPointF(-0.13 * r, 0.34 * r), c + QPointF(0, 0.42 * r));
        mouth.quadTo(c + QPointF(0.13 * r, 0.5 * r), c + QPointF(0.26 * r, 0.36 * r));
        line(mouth, w * 0.9);
        // A drop of sweat beside the brow.
        const QPointF d = c + QPointF(0.78 * r, -0.4 * r);
        QPainterPath drop(d + QPointF(0, -0.3 * r));
        drop.quadTo(d + QPointF(0.22 * r, 0.03 * r), d + QPointF(0, 0.13 * r));
        drop.quadTo(d + QPointF(-0.22 * r, 0.03 * r), d + QPointF(0, -0.3 * r));
        p.setBrush(s.sweat);
        p.setPen(s.chalk ? QPen(Qt::NoPen) : QPen(s.ink, 0.5 * w));
        p.drawPath(drop);
        break;
    }
    case Mood::Alarmed: {
        for (const QPointF &e : {le, re}) {
            const QPointF at = e + QPointF(0, -0.04 * r);
            if (s.chalk) {
                QPainterPath ring;
                ring.addEllipse(at, 0.19 * r, 0.23 * r);
                line(ring, w * 0.6);
            } else {
                p.setPen(QPen(s.ink, 0.5 * w));
                p.setBrush(s.eyeWhite);
                p.drawEllipse(at, 0.19 * r, 0.23 * r);
            }
            dot(at + QPointF(0, 0.03 * r), 0.09 * r, 0.1 * r, s.ink);
        }
        QPainterPath brows(le + QPointF(-0.22 * r, -0.4 * r));
        brows.quadTo(le + QPointF(0, -0.58 * r), le + QPointF(0.2 * r, -0.44 * r));
        brows.moveTo(re + QPointF(-0.2 * r, -0.44 * r));
        brows.quadTo(re + QPointF(0, -0.58 * r), re + QPointF(0.22 * r, -0.4 * r));
        line(brows, w * 0.85);
        // A small round "oh!".
        if (s.chalk) {
            QPainterPath o;
            o.addEllipse(c + QPointF(0, 0.44 * r), 0.12 * r, 0.16 * r);
            line(o, w * 0.8);
        } else {
            dot(c + QPointF(0, 0.44 * r), 0.14 * r, 0.18 * r, s.ink);
        }
        break;
    }
    }
    p.restore();
}

// Draws in a local frame whose origin is `ground`, with y negative upwards, scaled uniformly by
// `scale`; all coordinates below are in that frame. Parts are drawn back to front: legs, treadle,
// bench, upright, flyer end, distaff, and finally the wheel and hub on top.
void paintSpinningWheel(QPainter &p, QPointF ground, double scale, const WheelStyle &s)
{
    p.save();
    p.translate(ground);
    p.scale(scale, scale);
    const double edge = 1.1;
    // Each rod is drawn in two passes. First comes an outline stroke 2 × edge wider, then the
    // colour stroke over it, leaving an outline of `edge` on each side. A rod of width 4 gets an
    // outline stroke 6.2 wide.
    auto rod = [&](QPointF a, QPointF b, double width, const QColor &colour) {
        p.setPen(QPen(s.outline, width + 2 * edge, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(a, b);
        p.setPen(QPen(colour, width, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(a, b);
    };

    // Legs, splayed, behind the bench.
    rod(QPointF(-36, -27), QPointF(-46, 0), 4, s.woodDark);
    rod(QPointF(-8, -30), QPointF(-2, 0), 4, s.woodDark);
    rod(QPointF(32, -37), QPointF(42, 0), 4, s.woodDark);

    // Treadle and the footman rod up to the crank.
    const QPointF wheel(-24, -62);
    const double R = 27;
    rod(QPointF(-44, -5), QPointF(-2, -9), 3.5, s.wood);
    p.setPen(QPen(s.outline, 1.6, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(wheel + QPointF(6, 5), QPointF(-16, -7));

    // The slanted bench.
    QPainterPath bench(QPointF(-44, -31));
    bench.lineTo(42, -42);
    bench.lineTo(42, -36);
    bench.lineTo(-44, -25);
    bench.closeSubpath();
    QLinearGradient benchShade(0, -42, 0, -25);
    benchShade.setColorAt(0, s.wood);
    benchShade.setColorAt(1, s.woodDark);
    outlined(p, bench, benchShade, s.outline, edge * 1.2);

    // The upright holding the wheel.
    rod(QPointF(-24, -30), wheel, 5, s.woodDark);

    // Flyer end: tension post, the mother bar with its two maidens, the
    // flyer and bobbin between them.
    rod(QPointF(20, -39), QPointF(20, -58), 4, s.woodDark);
    rod(QPointF(6, -60), QPointF(36, -60), 5, s.wood);
    rod(QPointF(10, -62), QPointF(10, -72), 3.2, s.woodDark);
    rod(QPointF(32, -62), QPointF(32, -72), 3.2, s.woodDark);
    p.setPen(QPen(s.outline, 1.1));
    p.setBrush(s.wool);
    p.drawRoundedRect(QRectF(15, -75, 12, 6), 2.5, 2.5);
    p.setPen(QPen(s.outline, 1.2, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    QPainterPath flyer(QPointF(14, -77));
    flyer.lineTo(29, -77);
    flyer.moveTo(14, -67);
    flyer.lineTo(29, -67);
    p.drawPath(flyer);
    p.setBrush(s.woodDark);
    p.drawEllipse(QPointF(12, -72), 3.2, 3.2);

    // Distaff with a tuft of wool tied by a ribbon.
    rod(QPointF(38, -41), QPointF(47, -84), 2.4, s.woodDark);
    QPainterPath wool;
    wool.setFillRule(Qt::WindingFill);
    wool.addEllipse(QPointF(47, -88), 6.5, 9);
    wool.addEllipse(QPointF(44, -95), 5, 5.5);
    wool.addEllipse(QPointF(50, -94), 4.5, 5);
    wool.addEllipse(QPointF(47, -81), 5, 4);
    // The four ellipses overlap. simplified() merges them under the winding fill into one outline,
    // so only the tuft's outer edge is stroked.
    outlined(p, wool.simplified(), s.wool, s.outline, 1.0);
    p.setPen(QPen(QColor(196, 52, 44), 1.8, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(42, -86), QPointF(52, -89));

    // The wheel: rim, turned spokes, hub, and the drive band to the whorl.
    for (int i = 0; i < 10; ++i) {
        const double a = qDegreesToRadians(i * 36.0 + 9);
        const QPointF dir(qCos(a), qSin(a));
        p.setPen(QPen(s.outline, 2.6, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(wheel + dir * 4, wheel + dir * (R - 2));
        p.setPen(QPen(s.wood, 1.3, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(wheel + dir * 4, wheel + dir * (R - 2));
        p.setPen(QPen(s.outline, 0.7));
        p.setBrush(s.wood);
        p.drawEllipse(wheel + dir * (R * 0.55), 1.6, 1.6);
    }
    QPainterPath rim;
    rim.addEllipse(wheel, R + 2.6, R + 2.6);
    QPainterPath hole;
    hole.addEllipse(wheel, R - 2.2, R - 2.2);
    outlined(p, rim.subtracted(hole), s.wood, s.outline, edge);
    p.setPen(QPen(s.band, 1.0));
    p.setBrush(Qt::NoBrush);
    p.drawLine(wheel + QPointF(0, -R - 0.5), QPointF(12, -75));
    p.drawLine(wheel + QPointF(0, R + 0.5), QPointF(12, -69));
    p.setPen(QPen(s.outline, 1));
    p.setBrush(s.woodDark);
    p.drawEllipse(wheel, 4.5, 4.5);
    p.setBrush(s.wood);
    p.drawEllipse(wheel, 1.8, 1.8);
    p.restore();
}

void hangingRope(QPainter &p, QLineF axis, double width, const RopeStyle &s, QPointF tiedAround,
                 double timberWidth)
{
    p.save();
    // An outline with zero alpha turns off the edge pass. The wraps and the knot then take their
    // edges from the twist colour instead.
    const bool edged = s.outline.alpha() > 0;
    const QColor edge = edged ? s.outline : s.twist;
    if (edged) {
        p.setPen(QPen(s.outline, width + 2.4, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(axis);
    }
    rope(p, axis, width, s.colour, s.twist);
    // Turns round the timber where the rope is tied.
    for (int i = -1; i <= 1; ++i) {
        p.save();
        p.translate(tiedAround + QPointF(i * (width * 0.85), 0));
        p.rotate(14);
        p.setPen(QPen(edge, 1.1));
        p.setBrush(s.colour);
        p.drawRoundedRect(QRectF(-width * 0.45, -timberWidth / 2 - 2.2, width * 0.9, timberWidth + 4.4), 1.6, 1.6);
        p.restore();
    }
    // The knot: a few turns wrapped round the rope just above its end.
    const QPointF end = axis.p2();
    // The knot box is centred on the rope end and ends 0.6 × width above it. Width 5.2 gives a box
    // about 12 wide and 13.5 tall.
    const QRectF knot(end.x() - width * 1.15, end.y() - width * 3.2, width * 2.3, width * 2.6);
    p.setPen(QPen(edge, 1.1));
    p.setBrush(s.colour);
    p.drawRoundedRect(knot, width * 0.6, width * 0.6);
    p.setPen(QPen(s.twist, 0.9));
    for (int i = 1; i < 3; ++i) {
        const double y = knot.top() + knot.height() * i / 3;
        p.drawLine(QPointF(knot.left() + 0.8, y), QPointF(knot.right() - 0.8, y));
    }
    p.restore();
}

} // namespace scene
} // namespace appearances
