// Pohádka: a fairy-tale evening. A castle with pointed towers on the hill to
// the right, round trees and toadstools, stars coming out in a rose sky. The
// gallows grows from an old stump: a carved post, a beam ending in a curl, a
// curved bracket and a golden rope, and the figure is the king's jester.
#include "scenekit.h"

#include <QLinearGradient>
#include <QRadialGradient>
#include <QtMath>

using namespace artkit;

namespace appearances {
namespace {

using namespace scene;

namespace at {
// Baseline y of the meadow. The stump's roots, the meadow top, and the band the flowers are
// scattered in all depend on it.
constexpr double Ground = 220;
// Runs from the bottom (y 204) up to the top (y 42). paintPost relies on y1 being the lower end
// and y2 the upper.
constexpr QLineF Post(130, 204, 130, 42);
// The beam starts at x 120, so it overlaps the post's top at x 130, and ends at 306, where the
// curl continues it.
constexpr QLineF Beam(120, 46, 306, 46);
// The rope starts 5 below the beam's centre line. Its lower end is where the figure hangs.
constexpr QLineF Rope(288, 51, 288, 96);
} // namespace at

// Dark plum used for every outline in this scene.
const QColor Ink(44, 26, 40);
const QColor JesterRed(210, 44, 56);
const QColor JesterGold(250, 196, 52);
const QColor JesterGreen(44, 150, 96);
const QColor Skin(252, 224, 198);
// Golden carved wood, light enough to stand out of the evening sky.
const WoodPalette Carved{QColor(246, 204, 128), QColor(206, 146, 78), QColor(70, 36, 24), QColor(170, 110, 50, 150)};


// foot is the ground point and h the overall height. The stem reaches 0.62 h. The cap spans 0.56 h
// and, through its cubic, peaks near 0.95 h. Outlines are 0.05 h wide, so an 18-high toadstool
// gets 0.9. The spots are placed as fractions of h.
void paintToadstool(QPainter &p, QPointF foot, double h)
{
    p.save();
    QPainterPath stem(foot + QPointF(-h * 0.16, 0));
    stem.quadTo(foot + QPointF(-h * 0.2, -h * 0.4), foot + QPointF(-h * 0.12, -h * 0.62));
    stem.lineTo(foot + QPointF(h * 0.12, -h * 0.62));
    stem.quadTo(foot + QPointF(h * 0.2, -h * 0.4), foot + QPointF(h * 0.16, 0));
    stem.closeSubpath();
    outlined(p, stem, QColor(250, 244, 226), Ink, h * 0.05);
    QPainterPath cap(foot + QPointF(-h * 0.5, -h * 0.56));
    cap.cubicTo(foot + QPointF(-h * 0.5, -h * 1.08), foot + QPointF(h * 0.5, -h * 1.08), foot + QPointF(h * 0.5, -h * 0.56));
    cap.quadTo(foot + QPointF(0, -h * 0.64), foot + QPointF(-h * 0.5, -h * 0.56));
    outlined(p, cap, QColor(214, 40, 40), Ink, h * 0.05);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 250, 240));
    for (const QPointF &d : {QPointF(-0.26, -0.74), QPointF(0.04, -0.88), QPointF(0.3, -0.72), QPointF(-0.04, -0.68)})
        p.drawEllipse(foot + d * h, h * 0.07, h * 0.055);
    p.restore();
}

// A round storybook tree on a thin trunk.
void paintRoundTree(QPainter &p, QPointF foot, double h, const QColor &leaves)
{
    // The trunk is 0.55 h with a width of 0.07 h. Three ellipses form the crown: a darker one
    // offset right as shade, the main one, and a small lighter highlight up and to the left. The
    // crown's top ends up near h.
    p.save();
    p.setPen(QPen(QColor(92, 60, 46), h * 0.07, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(foot, foot + QPointF(0, -h * 0.55));
    p.setPen(Qt::NoPen);
    p.setBrush(leaves.darker(120));
    p.drawEllipse(foot + QPointF(h * 0.04, -h * 0.7), h * 0.32, h * 0.3);
    p.setBrush(leaves);
    p.drawEllipse(foot + QPointF(-h * 0.02, -h * 0.73), h * 0.29, h * 0.27);
    p.setBrush(leaves.lighter(125));
    p.drawEllipse(foot + QPointF(-h * 0.1, -h * 0.82), h * 0.11, h * 0.08);
    p.restore();
}

void paintCrown(QPainter &p, QPointF base, double w)
{
    QPainterPath crown(base + QPointF(-w / 2, 0));
    crown.lineTo(base + QPointF(-w / 2, -w * 0.45));
    crown.lineTo(base + QPointF(-w / 4, -w * 0.2));
    crown.lineTo(base + QPointF(0, -w * 0.55));
    crown.lineTo(base + QPointF(w / 4, -w * 0.2));
    crown.lineTo(base + QPointF(w / 2, -w * 0.45));
    crown.lineTo(base + QPointF(w / 2, 0));
    crown.closeSubpath();
    outlined(p, crown, QColor(246, 200, 60), Ink, qMax(0.8, w * 0.05));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(210, 40, 60));
    p.drawEllipse(base + QPointF(0, -w * 0.14), w * 0.07, w * 0.07);
}

// Fairy-tale evening. The backdrop is painted once, and paintPiece adds one of nine stages. Stages
// 1–4 build the stump and carved gallows. Stage 5 is the golden rope with its bow, and stages 6–9
// the jester.
class Pohadka final : public Appearance
{
public:
    QString name() const override { return QStringLiteral("Pohádka"); }

    std::array<QColor, LabelColourCount> labelColours() const override
    {
        return {QColor(255, 230, 160), QColor(70, 26, 34), QColor(120, 30, 60),
                QColor(120, 30, 60), QColor(60, 30, 24), QColor(24, 90, 60)};
    }

    // Soft gradients and painted shapes: JPEG for the stages, PNG for the
    // panels with their fine lines.
    FileFormat stageFormat(int) const override { return {"jpeg", 92}; }
    FileFormat downPartFormat() const override { return {"png"}; }
    FileFormat scoreBackgroundFormat() const override { return {"png"}; }
    FileFormat doubleSizeFormat() const override { return {"jpeg", 90}; }

protected:
    void paintBackdrop(QPainter &p) const override
    {
        const QRectF all(QPointF(0, 0), QSizeF(SceneSize));
        fillVertical(p, all, {{0.0, QColor(30, 30, 84)}, {0.3, QColor(84, 60, 134)}, {0.62, QColor(226, 140, 150)},
                              {0.85, QColor(252, 212, 146)}, {1.0, QColor(252, 226, 170)}});
        // The first stars, little golden sparkles.
        Rng rng(1401);
        p.setPen(Qt::NoPen);
        for (int i = 0; i < 40; ++i) {
            // Only the top 70 units, the darkest part of the sky.
            const QPointF s(rng.range(0, all.width()), rng.range(0, 70));
            if (CounterKeepClear.contains(s))
                continue;
            p.setBrush(QColor(255, 240, 190, int(rng.range(120, 230))));
            p.drawPath(starPath(s, rng.range(1.4, 3.2), 0.6, 4));
        }
        // Three larger five-pointed stars at fixed places.
        for (const QPointF &s : {QPointF(210, 22), QPointF(60, 40), QPointF(360, 30)}) {
            p.setBrush(QColor(255, 244, 200));
            p.drawPath(starPath(s, 6, 2.4, 5));
        }
        paintCurlyCloud(p, QPointF(196, 96), 1.0);
        paintCurlyCloud(p, QPointF(40, 112), 0.7);

        // The castle hill, far hills and the meadow with its path.
        p.setBrush(QColor(160, 120, 170));
        p.drawPath(rollingHills(all.width(), all.height(), 188, 6, 0.018, 1.0, 3, 0.05, 0.2));
        // The castle first: its walls run down behind the hill.
        paintCastle(p, QPointF(396, 176), 1.0, true);
        p.setPen(Qt::NoPen);
        QPainterPath hill(QPointF(286, 250));
        hill.cubicTo(QPointF(320, 196), QPointF(350, 168), QPointF(396, 166));
        hill.cubicTo(QPointF(440, 166), QPointF(470, 186), QPointF(480, 200));
        hill.lineTo(480, 250);
        hill.closeSubpath();
        p.setBrush(QColor(110, 150, 110));
        p.drawPath(hill);
        // These trees stand at y 204 and are drawn before the meadow, so the meadow covers their
        // feet.
        for (const auto &[x, h] : {std::pair{24.0, 40.0}, {52.0, 32.0}, {214.0, 36.0}, {246.0, 44.0}})
            paintRoundTree(p, QPointF(x, 204), h, QColor(90, 150, 100));

        QPainterPath meadow = rollingHills(all.width(), all.height(), at::Ground - 8, 3, 0.02, 0.4, 2, 0.07, 1.6);
        QLinearGradient grass(0, at::Ground - 12, 0, all.height());
        grass.setColorAt(0.0, QColor(120, 178, 96));
        grass.setColorAt(1.0, QColor(74, 140, 76));
        p.setBrush(grass);
        p.drawPath(meadow);
        // A winding path. It is 10 wide at y 178 below the castle hill and widens to 40 at the
        // bottom edge through two mirrored cubics.
        QPainterPath path(QPointF(372, 178));
        path.cubicTo(QPointF(340, 200), QPointF(420, 214), QPointF(360, 249));
        path.lineTo(400, 249);
        path.cubicTo(QPointF(450, 214), QPointF(370, 200), QPointF(382, 178));
        path.closeSubpath();
        p.setBrush(QColor(236, 210, 150));
        p.drawPath(path);

        paintToadstool(p, QPointF(28, 236), 18);
        paintToadstool(p, QPointF(44, 240), 12);
        paintToadstool(p, QPointF(446, 238), 16);
        p.setPen(Qt::NoPen);
        // Flower colours. rng.next() % 3 picks one per flower, and the flowers are kept 4 from the
        // sides and 3 from the bottom.
        const QColor petals[] = {QColor(255, 246, 250), QColor(250, 212, 70), QColor(190, 130, 230)};
        for (int i = 0; i < 36; ++i) {
            const QPointF f(rng.range(4, all.width() - 4), rng.range(at::Ground + 2, all.height() - 3));
            p.setBrush(petals[rng.next() % 3]);
            p.drawEllipse(f, 1.8, 1.8);
        }
    }

    void paintPiece(QPainter &p, int piece, Mood mood) const override
    {
        // The figure is derived from the rope's end on every call, so stages 6–9 hang under it.
        // Piece numbers outside 1..9 paint nothing.
        const Figure f = figureBelow(at::Rope.p2(), 14.5);
        switch (piece) {
        case 1: paintStump(p); break;
        case 2: paintPost(p); break;
        case 3: paintBeam(p); break;
        case 4: paintBracket(p); break;
        case 5:
            // Anchored on the beam's centre line at the rope's x, with width 11, the beam's
            // thickness given to timber. The rope's top therefore meets the beam.
            hangingRope(p, at::Rope, 5.2, {QColor(250, 206, 84), QColor(176, 120, 30), Ink}, QPointF(at::Rope.x1(), at::Beam.y1()),
                        11);
            // The bow is painted after the rope, 1 below the beam's centre, so it covers the
            // rope's top.
            paintBow(p, QPointF(at::Rope.x1(), at::Beam.y1() + 1));
            break;
        case 6: paintHead(p, f, mood); break;
        case 7: paintTunic(p, f); break;
        case 8: paintArms(p, f); break;
        case 9: paintLegs(p, f); break;
        default: break;
        }
    }

    void paintDownPart(QPainter &p) const override
    {
        const QRectF all(QPointF(0, 0), QSizeF(DownPartSize));
        fillVertical(p, all, {{0.0, QColor(250, 242, 222)}, {1.0, QColor(238, 224, 192)}});
        // A storybook border in the margins round the keyboard and labels.
        const QColor gold(196, 146, 50), red(170, 50, 60);
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(gold, 1.6));
        p.drawLine(QPointF(3, 2.5), QPointF(470, 2.5));
        p.drawLine(QPointF(4.5, 2), QPointF(4.5, 119));
        p.drawLine(QPointF(468.5, 2), QPointF(468.5, 119));
        p.drawLine(QPointF(3, 119), QPointF(470, 119));
        p.setPen(QPen(red, 1));
        p.drawLine(QPointF(9.5, 8), QPointF(9.5, 112));
        p.drawLine(QPointF(463.5, 8), QPointF(463.5, 112));
        // A vine along the bottom.
        QPainterPath vine(QPointF(14, 108));
        // A wave of 24-wide cubics from x 14 while x < 380. That is 16 waves ending at x 398, each
        // swinging between controls at y 100 and 116.
        for (double x = 14; x < 380; x += 24)
            vine.cubicTo(QPointF(x + 8, 100), QPointF(x + 16, 116), QPointF(x + 24, 108));
        p.setPen(QPen(QColor(70, 130, 80), 1.6));
        p.drawPath(vine);
        p.setPen(Qt::NoPen);
        // Fifteen leaf and flower pairs at x = 20 + 24 i. Each has a leaf 4 to the right and a
        // flower 14 to the right. Odd i gives red and even gives pink.
        for (int i = 0; i < 15; ++i) {
            const double x = 20 + i * 24;
            p.setBrush(QColor(90, 150, 90));
            p.drawEllipse(QPointF(x + 4, 103), 3.6, 2);
            p.setBrush(i % 2 ? red : QColor(220, 120, 170));
            p.drawEllipse(QPointF(x + 14, 112), 2.4, 2.4);
        }
        // The frog prince beside the second row of letters.
        paintFrog(p, QPointF(420, 106));
        paintToadstool(p, QPointF(372, 98), 20);
        for (const QPointF &s : {QPointF(240, 84), QPointF(300, 78), QPointF(340, 90)}) {
            p.setBrush(gold);
            p.drawPath(starPath(s, 4.5, 1.8, 5));
        }
    }

    void paintScoreBackground(QPainter &p) const override
    {
        const QRectF all(QPointF(0, 0), QSizeF(ScoreSize));
        // A diagonal paper gradient, lighter at the top left.
        QLinearGradient paper(all.topLeft(), all.bottomRight());
        paper.setColorAt(0.0, QColor(252, 244, 224));
        paper.setColorAt(1.0, QColor(238, 222, 188));
        p.fillRect(all, paper);
        const QColor gold(196, 146, 50), red(170, 50, 60);
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(gold, 2));
        // A double frame: a gold line inset 3 and a red line inset 7.5.
        p.drawRect(all.adjusted(3, 3, -3, -3));
        p.setPen(QPen(red, 1));
        p.drawRect(all.adjusted(7.5, 7.5, -7.5, -7.5));
        // A ribbon across the top with a crown on it.
        QPainterPath ribbon(QPointF(120, 10));
        ribbon.quadTo(QPointF(227, 18), QPointF(334, 10));
        ribbon.lineTo(334, 24);
        ribbon.quadTo(QPointF(227, 32), QPointF(120, 24));
        ribbon.closeSubpath();
        outlined(p, ribbon, QColor(200, 60, 70), Ink, 1);
        // Each tail starts at a ribbon end and reaches 17 further out, with a notch cut 6 back
        // from its tip. The tails are drawn after the ribbon so they overlap its ends.
        for (const double side : {-1.0, 1.0}) {
            QPainterPath tail(QPointF(227 + side * 107, 12));
            tail.lineTo(227 + side * 124, 12);
            tail.lineTo(227 + side * 118, 19);
            tail.lineTo(227 + side * 124, 26);
            tail.lineTo(227 + side * 107, 26);
            tail.closeSubpath();
            outlined(p, tail, QColor(170, 44, 56), Ink, 1);
        }
        // The crown sits on the ribbon's centre. Its base at y 23 lies within the sagging band.
        paintCrown(p, QPointF(227, 23), 20);
        // The castle and toadstools below the list.
        paintCastle(p, QPointF(64, 292), 0.44);
        paintToadstool(p, QPointF(140, 288), 22);
        paintToadstool(p, QPointF(160, 290), 14);
        paintFrog(p, QPointF(210, 286), 0.8);
    }

private:
    // Drawn in local coordinates about c and scaled by s, with the painter restored after.
    static void paintCurlyCloud(QPainter &p, QPointF c, double s)
    {
        p.save();
        p.translate(c);
        p.scale(s, s);
        p.setPen(QPen(QColor(246, 196, 200), 1.4));
        p.setBrush(QColor(255, 226, 226, 230));
        QPainterPath cloud;
        // The ellipses and the base bar overlap. With winding fill, simplified() merges them into
        // one outline, so no inner seams are stroked.
        cloud.setFillRule(Qt::WindingFill);
        cloud.addEllipse(QPointF(-22, 2), 16, 10);
        cloud.addEllipse(QPointF(0, -5), 20, 14);
        cloud.addEllipse(QPointF(22, 2), 15, 10);
        cloud.addRoundedRect(QRectF(-36, 0, 72, 12), 6, 6);
        p.drawPath(cloud.simplified());
        p.setBrush(Qt::NoBrush);
        // Angles are in sixteenths of a degree. The arc starts at 200° and sweeps 220° as a curl
        // inside the cloud.
        p.drawArc(QRectF(-8, -10, 12, 10), 200 * 16, 220 * 16);
        p.restore();
    }

    // Local coordinates put the wall's bottom centre at base, with up as negative y. One pen, set
    // below, outlines every part.
    static void paintCastle(QPainter &p, QPointF base, double s = 1.0, bool onRock = false)
    {
        p.save();
        p.translate(base);
        p.scale(s, s);
        const QColor stone(236, 220, 236), shade(200, 176, 208), roof(120, 70, 170), window(255, 214, 110);
        p.setPen(QPen(QColor(120, 90, 130), 1));
        // A tower's body runs from `top` down to 0 (height −top, positive because top is
        // negative). Its cone overhangs 3 each side. A 7-tall pole and a flag sit above the cone,
        // and a window is placed 6 below the top. For example, tower(−40, 16, −58, 26) spans x
        // −48..−32 with its roof apex at −84.
        auto tower = [&](double x, double w, double top, double roofH) {
            p.setBrush(stone);
            p.drawRect(QRectF(x - w / 2, top, w, -top));
            QPainterPath cone(QPointF(x - w / 2 - 3, top));
            cone.lineTo(x, top - roofH);
            cone.lineTo(x + w / 2 + 3, top);
            cone.closeSubpath();
            p.setBrush(roof);
            p.drawPath(cone);
            p.drawLine(QPointF(x, top - roofH), QPointF(x, top - roofH - 7));
            QPainterPath flag(QPointF(x, top - roofH - 7));
            flag.lineTo(x + 8, top - roofH - 5);
            flag.lineTo(x, top - roofH - 3);
            flag.closeSubpath();
            p.setBrush(QColor(230, 60, 70));
            p.drawPath(flag);
            p.setBrush(window);
            p.drawRoundedRect(QRectF(x - 2, top + 6, 4, 6), 2, 2);
        };
        p.setBrush(shade);
        p.drawRect(QRectF(-40, -30, 80, 30));
        if (onRock)
            p.drawRect(QRectF(-48, -2, 96, 26)); // mostly hidden by the hill in front
        // Ten 5-wide merlons, 8 apart, from x −40 to 32, on top of the wall.
        for (double x = -40; x < 40; x += 8)
            p.drawRect(QRectF(x, -34, 5, 4));
        // The towers come after the wall and merlons so they cover the wall's ends.
        tower(-40, 16, -58, 26);
        tower(40, 16, -52, 24);
        tower(-6, 22, -82, 34);
        tower(16, 12, -64, 20);
        p.setBrush(QColor(110, 70, 60));
        QPainterPath gate(QPointF(-8, 0));
        gate.lineTo(-8, -12);
        gate.quadTo(QPointF(0, -20), QPointF(8, -12));
        gate.lineTo(8, 0);
        gate.closeSubpath();
        p.drawPath(gate);
        p.setBrush(window);
        for (double x : {-28.0, 24.0})
            p.drawRoundedRect(QRectF(x, -22, 4, 7), 2, 2);
        p.restore();
    }

    // Local coordinates with the feet line at base, scaled by s. The body ellipse is centred 9 up
    // with a 10 radius.
    static void paintFrog(QPainter &p, QPointF base, double s = 1.0)
    {
        p.save();
        p.translate(base);
        p.scale(s, s);
        const QColor green(90, 170, 80), dark(50, 110, 50);
        QPainterPath body;
        body.addEllipse(QPointF(0, -9), 14, 10);
        outlined(p, body, green, Ink, 1.1);
        for (double x : {-7.0, 7.0}) {
            p.setPen(QPen(Ink, 1.1));
            p.setBrush(green);
            p.drawEllipse(QPointF(x, -19), 5, 5);
            p.setBrush(Qt::white);
            p.drawEllipse(QPointF(x, -19.5), 3, 3);
            p.setPen(Qt::NoPen);
            p.setBrush(QColor(20, 20, 20));
            p.drawEllipse(QPointF(x, -19), 1.5, 1.5);
        }
        p.setPen(QPen(dark, 1.2, Qt::SolidLine, Qt::RoundCap));
        p.setBrush(Qt::NoBrush);
        // The span from 200° to 340° passes through 270°, the bottom of the ellipse, so the mouth
        // curves as a smile.
        p.drawArc(QRectF(-7, -15, 14, 8), 200 * 16, 140 * 16);
        p.setPen(QPen(Ink, 1));
        p.setBrush(green);
        p.drawEllipse(QPointF(-12, -1), 5, 2.5);
        p.drawEllipse(QPointF(12, -1), 5, 2.5);
        // The crown sits on top of the head at y −24, 12 wide before scaling.
        paintCrown(p, QPointF(0, -24), 12);
        p.restore();
    }

    // Stage 1: an old stump with roots, a toadstool growing at its foot.
    static void paintStump(QPainter &p)
    {
        // Roots flare out 4 below the ground line on both sides. The cut top is flat at y 196,
        // from x 110 to 150.
        QPainterPath stump(QPointF(96, at::Ground + 4));
        stump.cubicTo(QPointF(108, at::Ground), QPointF(112, at::Ground - 6), QPointF(110, 196));
        stump.lineTo(150, 196);
        stump.cubicTo(QPointF(148, at::Ground - 6), QPointF(152, at::Ground), QPointF(168, at::Ground + 4));
        stump.closeSubpath();
        QLinearGradient bark(100, 0, 160, 0);
        bark.setColorAt(0.0, QColor(92, 58, 34));
        bark.setColorAt(1.0, QColor(64, 38, 24));
        outlined(p, stump, bark, Ink, 1.4);
        p.setPen(QPen(QColor(46, 26, 18), 1));
        for (double x : {118.0, 128.0, 140.0})
            p.drawLine(QPointF(x, 200), QPointF(x + 1, at::Ground));
        // The cut, with its rings.
        p.setPen(QPen(Ink, 1.2));
        p.setBrush(QColor(232, 196, 138));
        // The cut's ellipse is 40 wide, the same as the stump's flat top, centred at x 130 under
        // the post.
        p.drawEllipse(QPointF(130, 196), 20, 5);
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(QColor(176, 128, 76), 0.8));
        p.drawEllipse(QPointF(130, 196), 13, 3.2);
        p.drawEllipse(QPointF(130, 196), 6, 1.5);
        // The toadstool grows 2 below the ground line at the stump's right root.
        paintToadstool(p, QPointF(160, at::Ground + 2), 16);
    }

    static void paintPost(QPainter &p)
    {
        // The post is 12 wide with its own seed for the grain.
        timber(p, at::Post, 12, Carved, 1402);
        // A carved spiral band up the post.
        p.save();
        // The clip is limited to the post's 12-wide body from top to bottom, so the diagonal lines
        // stop at its edges.
        p.setClipRect(QRectF(at::Post.x1() - 6, at::Post.y2(), 12, at::Post.y1() - at::Post.y2()));
        p.setPen(QPen(QColor(226, 176, 96), 1.6));
        // Lines every 10 units from 4 below the top, each rising 6 across the post. Together they
        // read as a spiral band.
        for (double y = at::Post.y2() + 4; y < at::Post.y1(); y += 10)
            p.drawLine(QPointF(at::Post.x1() - 6, y + 5), QPointF(at::Post.x1() + 6, y - 1));
        p.restore();
    }

    static void paintBeam(QPainter &p)
    {
        // The beam is 11 thick, and the rope's width in paintPiece matches it.
        timber(p, at::Beam, 11, Carved, 1403);
        // The end rolls up into a carved curl.
        const QPointF end(at::Beam.x2() + 4, at::Beam.y1());
        QPainterPath curl(end + QPointF(0, -5.5));
        curl.cubicTo(end + QPointF(16, -6), end + QPointF(18, 10), end + QPointF(8, 10));
        curl.cubicTo(end + QPointF(2, 10), end + QPointF(2, 3), end + QPointF(8, 3));
        // The curl is a 5-wide stroke turned into a path so it can be filled and outlined like the
        // timber.
        QPainterPathStroker stroker;
        stroker.setWidth(5);
        stroker.setCapStyle(Qt::RoundCap);
        outlined(p, stroker.createStroke(curl), Carved.light, Carved.outline, 1.1);
    }

    static void paintBracket(QPainter &p)
    {
        // From the post 52 below the beam, the bracket bends up under the beam and ends at x 182,
        // 5 below its centre line.
        QPainterPath arc(QPointF(at::Post.x1(), at::Beam.y1() + 52));
        arc.quadTo(QPointF(at::Post.x1() + 4, at::Beam.y1() + 6), QPointF(182, at::Beam.y1() + 5));
        QPainterPathStroker stroker;
        stroker.setWidth(8);
        stroker.setCapStyle(Qt::FlatCap);
        QLinearGradient wood(130, 60, 170, 100);
        wood.setColorAt(0.0, Carved.light);
        wood.setColorAt(1.0, Carved.dark);
        outlined(p, stroker.createStroke(arc), wood, Carved.outline, 1.2);
        // A heart cut into the bracket's corner.
        p.setPen(QPen(Carved.outline, 0.8));
        p.setBrush(QColor(230, 70, 80));
        // The heart sits 18 below the beam, inside the bracket's corner, drawn from two mirrored
        // cubics.
        const QPointF h(144, at::Beam.y1() + 18);
        QPainterPath heart(h + QPointF(0, 5));
        heart.cubicTo(h + QPointF(-6, 0), h + QPointF(-3, -5), h + QPointF(0, -2));
        heart.cubicTo(h + QPointF(3, -5), h + QPointF(6, 0), h + QPointF(0, 5));
        p.drawPath(heart);
    }

    // A red bow where the rope leaves the beam.
    static void paintBow(QPainter &p, QPointF c)
    {
        // Each side gets a loop and a tail mirrored by `side`. The knot is drawn last over where
        // they meet.
        for (const double side : {-1.0, 1.0}) {
            QPainterPath loop(c);
            loop.cubicTo(c + QPointF(side * 6, -7), c + QPointF(side * 12, -5), c + QPointF(side * 10, 1));
            loop.cubicTo(c + QPointF(side * 9, 5), c + QPointF(side * 4, 3), c);
            outlined(p, loop, QColor(176, 28, 44), Ink, 1);
            QPainterPath end(c);
            end.lineTo(c + QPointF(side * 5, 9));
            end.lineTo(c + QPointF(side * 2, 9.5));
            end.closeSubpath();
            outlined(p, end, QColor(176, 28, 44), Ink, 1);
        }
        p.setPen(QPen(Ink, 1));
        p.setBrush(QColor(200, 40, 56));
        p.drawEllipse(c, 2.6, 2.6);
    }

    // Order matters: face circle, cap points with bells, brow band, face. The band covers where
    // the points meet the head, and the face is moved 0.16 r down.
    static void paintHead(QPainter &p, const Figure &f, Mood mood)
    {
        const double r = f.r;
        p.setPen(QPen(Ink, 1.8));
        p.setBrush(Skin);
        p.drawEllipse(f.head, r, r);
        // A jester's cap: two floppy points, red and gold, with bells.
        for (const double side : {-1.0, 1.0}) {
            // Each point starts near the top centre, flops out to ±1.9 r and returns to the head's
            // side. A bell hangs at ±1.95 r. The left point is red and the right is gold.
            QPainterPath point(f.head + QPointF(side * r * 0.05, -r * 0.6));
            point.cubicTo(f.head + QPointF(side * r * 0.4, -r * 1.7), f.head + QPointF(side * r * 1.6, -r * 1.5),
                          f.head + QPointF(side * r * 1.9, -r * 0.55));
            point.quadTo(f.head + QPointF(side * r * 1.3, -r * 0.9), f.head + QPointF(side * r * 1.04, -r * 0.25));
            point.closeSubpath();
            outlined(p, point, side < 0 ? JesterRed : JesterGold, Ink, 1.4);
            p.setPen(QPen(Ink, 1.1));
            p.setBrush(QColor(252, 214, 80));
            p.drawEllipse(f.head + QPointF(side * r * 1.95, -r * 0.42), 3.2, 3.2);
        }
        QPainterPath band(f.head + QPointF(-r * 1.06, -r * 0.22));
        band.quadTo(f.head + QPointF(0, -r * 0.85), f.head + QPointF(r * 1.06, -r * 0.22));
        band.lineTo(f.head + QPointF(r * 0.96, -r * 0.02));
        band.quadTo(f.head + QPointF(0, -r * 0.6), f.head + QPointF(-r * 0.96, -r * 0.02));
        band.closeSubpath();
        outlined(p, band, JesterGreen, Ink, 1.3);
        paintFace(p, f.head + QPointF(0, r * 0.16), r, mood,
                  {Ink, Qt::white, QColor(240, 110, 120, 170), QColor(120, 180, 240), 1.8});
    }

    static void paintTunic(QPainter &p, const Figure &f)
    {
        const double r = f.r;
        // Shoulders and hips both reach ±0.85 r, so the tunic is nearly straight-sided.
        QPainterPath tunic(f.shoulder + QPointF(-r * 0.85, r * 0.1));
        tunic.quadTo(f.shoulder + QPointF(0, -r * 0.45), f.shoulder + QPointF(r * 0.85, r * 0.1));
        tunic.lineTo(f.hip + QPointF(r * 0.85, r * 0.2));
        // A zigzag hem.
        for (int i = 1; i <= 6; ++i)
            tunic.lineTo(f.hip + QPointF(r * 0.85 - i * r * 1.7 / 6, r * (i % 2 ? 0.55 : 0.2)));
        tunic.closeSubpath();
        outlined(p, tunic, JesterGold, Ink, 1.6);
        p.save();
        p.setClipPath(tunic);
        p.setPen(Qt::NoPen);
        // Harlequin diamonds.
        const double dw = r * 0.5, dh = r * 0.62;
        int row = 0;
        for (double y = f.shoulder.y() - r; y < f.hip.y() + r; y += dh / 2, ++row) {
            for (double x = f.hip.x() - r * 1.2 + (row % 2) * dw / 2; x < f.hip.x() + r * 1.2; x += dw) {
                p.setBrush(row % 4 < 2 ? JesterRed : JesterGreen);
                QPainterPath d(QPointF(x, y - dh / 4));
                d.lineTo(x + dw / 4, y);
                d.lineTo(x, y + dh / 4);
                d.lineTo(x - dw / 4, y);
                d.closeSubpath();
                p.drawPath(d);
            }
        }
        p.restore();
        // After the clip is undone, the outline is stroked again so the diamonds do not cover its
        // inner half.
        outlined(p, tunic, Qt::NoBrush, Ink, 1.6);
        // Ruffled collar.
        QPainterPath collar;
        collar.setFillRule(Qt::WindingFill);
        // Five ellipses side by side. Every other one is 1.2 lower, which gives the ruffle.
        // Winding fill and simplified() merge them into one outline.
        for (int i = 0; i < 5; ++i)
            collar.addEllipse(f.neck + QPointF((i - 2) * r * 0.32, r * 0.45 + (i % 2) * 1.2), r * 0.24, r * 0.2);
        outlined(p, collar.simplified(), QColor(252, 250, 244), Ink, 1.1);
    }

    static void paintArms(QPainter &p, const Figure &f)
    {
        const double r = f.r;
        for (const QPointF &hand : {f.leftHand, f.rightHand}) {
            const double side = hand.x() < f.shoulder.x() ? -1 : 1;
            const QPointF from = f.shoulder + QPointF(side * r * 0.62, r * 0.15);
            // A 9-wide dark stroke under a 6.4-wide colour stroke leaves a 1.3 outline on each
            // side. The left sleeve is red and the right is green.
            p.setPen(QPen(Ink, 9, Qt::SolidLine, Qt::RoundCap));
            p.drawLine(from, hand);
            p.setPen(QPen(side < 0 ? JesterRed : JesterGreen, 6.4, Qt::SolidLine, Qt::RoundCap));
            p.drawLine(from, hand);
            p.setPen(QPen(Ink, 1.1));
            p.setBrush(QColor(252, 250, 244));
            // The cuff comes first, then the hand 3 below the hand point, covering the sleeve's
            // end.
            p.drawEllipse(hand + QPointF(0, -0.5), 4.4, 2.6);
            p.setBrush(Skin);
            p.drawEllipse(hand + QPointF(0, 3), 3.4, 3.4);
        }
    }

    static void paintLegs(QPainter &p, const Figure &f)
    {
        const double r = f.r;
        for (const QPointF &foot : {f.leftFoot, f.rightFoot}) {
            const double side = foot.x() < f.hip.x() ? -1 : 1;
            const QPointF from = f.hip + QPointF(side * r * 0.38, r * 0.3);
            // 8.4 under 6 leaves a 1.2 outline. The colours are swapped from the arms: the left
            // leg is green and the right is red. Flat caps end square under the shoe.
            p.setPen(QPen(Ink, 8.4, Qt::SolidLine, Qt::FlatCap));
            p.drawLine(from, foot);
            p.setPen(QPen(side < 0 ? JesterGreen : JesterRed, 6, Qt::SolidLine, Qt::FlatCap));
            p.drawLine(from, foot);
            // Curly-toed shoes with a bell.
            QPainterPath shoe(foot + QPointF(-side * 4, -1.5));
            shoe.lineTo(foot + QPointF(side * 4, -1.5));
            // The toe curls up to 7 above the foot point, 12 outward by `side`, and a bell hangs
            // at its tip.
            shoe.cubicTo(foot + QPointF(side * 12, 0), foot + QPointF(side * 14, -4), foot + QPointF(side * 12, -7));
            shoe.cubicTo(foot + QPointF(side * 16, -4), foot + QPointF(side * 14, 5), foot + QPointF(side * 4, 5));
            shoe.lineTo(foot + QPointF(-side * 4, 5));
            shoe.closeSubpath();
            outlined(p, shoe, JesterGold, Ink, 1.1);
            p.setPen(QPen(Ink, 0.9));
            p.setBrush(QColor(252, 214, 80));
            p.drawEllipse(foot + QPointF(side * 12, -8.5), 2, 2);
        }
    }
};

} // namespace

// Factory for this appearance. The caller owns the returned object.
std::unique_ptr<Appearance> makePohadka()
{
    return std::make_unique<Pohadka>();
}

} // namespace appearances
