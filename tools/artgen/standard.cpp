// Standard: a summer day in a Czech village. A log cottage on the right with
// a spinning wheel standing in front of it, the church of the next village
// on the hills, the gallows on a plank platform on the left, and a lad in a
// blue jacket.
#include "scenekit.h"

#include <QLinearGradient>
#include <QRadialGradient>
#include <QtMath>

using namespace artkit;

namespace appearances {
namespace {

using namespace scene;

namespace at {
// The meadow hills are based on this line, and the platform's trestle feet reach 3 below it.
constexpr double Ground = 214;
// Gallows timbers are given as centre lines in scene coordinates. The rope's lower end, (228, 86),
// is where figureBelow hangs the figure, and the rope's x together with the beam's y is where it
// is tied.
constexpr QLineF Post(64, 201, 64, 36);
constexpr QLineF Beam(54, 40, 248, 40);
constexpr QLineF Brace(65, 90, 113, 42);
constexpr QLineF Rope(228, 45, 228, 86);
// Footpoint of the spinning wheel, 3 below the meadow line, in front of the cottage.
constexpr QPointF Wheel(316, 217);
} // namespace at

const QColor Ink(48, 32, 26);
const WoodPalette GallowsWood{QColor(150, 100, 56), QColor(92, 58, 30), QColor(50, 30, 14), QColor(78, 48, 22, 150)};
const QColor Jacket(40, 66, 138);
const QColor JacketDark(26, 42, 96);
const QColor Skin(250, 220, 190);

class Standard final : public Appearance
{
public:
    QString name() const override { return QStringLiteral("Standard"); }

    std::array<QColor, LabelColourCount> labelColours() const override
    {
        return {QColor(22, 34, 80),  QColor(28, 38, 72),  QColor(132, 38, 24),
                QColor(122, 62, 18), QColor(28, 38, 72),  QColor(22, 92, 44)};
    }

    // The default appearance is what every first start decodes, and the start-up of the game
    // feels it: uncompressed BMP decodes many times faster than PNG or JPEG.
    FileFormat stageFormat(int) const override { return {"bmp"}; }
    FileFormat downPartFormat() const override { return {"bmp"}; }
    FileFormat scoreBackgroundFormat() const override { return {"bmp"}; }
    // Only the double-size images stay PNG; the stage, lower part and score images use BMP.
    FileFormat doubleSizeFormat() const override { return {"png"}; }

protected:
    // Painted back to front, each layer covering the one before: sky, sun, clouds, swallows, far
    // hills and village, near hills, trees, meadow, path, cottage, grass and flowers, and last the
    // spinning wheel on the meadow.
    void paintBackdrop(QPainter &p) const override
    {
        const QRectF all(QPointF(0, 0), QSizeF(SceneSize));
        fillVertical(p, all, {{0.0, QColor(104, 166, 226)}, {0.7, QColor(186, 222, 244)}, {1.0, QColor(214, 236, 246)}});

        // Sun with a soft glow, clear of the miss counter.
        QRadialGradient glow(QPointF(300, 44), 46);
        glow.setColorAt(0.0, QColor(255, 248, 200, 200));
        glow.setColorAt(1.0, QColor(255, 248, 200, 0));
        p.setPen(Qt::NoPen);
        p.setBrush(glow);
        p.drawEllipse(QPointF(300, 44), 46, 46);
        QRadialGradient disc(QPointF(296, 40), 20);
        disc.setColorAt(0.0, QColor(255, 238, 150));
        disc.setColorAt(1.0, QColor(250, 204, 84));
        p.setBrush(disc);
        p.drawEllipse(QPointF(300, 44), 17, 17);

        paintCloud(p, QPointF(150, 70), 0.95);
        paintCloud(p, QPointF(380, 78), 0.62);
        paintCloud(p, QPointF(28, 118), 0.5);
        // Two swallows.
        p.setPen(QPen(QColor(40, 48, 70), 1.3, Qt::SolidLine, Qt::RoundCap));
        p.setBrush(Qt::NoBrush);
        // Each swallow is two quadratics meeting at b, with wing tips 5 to either side and 1 above
        // it.
        for (const QPointF &b : {QPointF(350, 40), QPointF(366, 52)}) {
            QPainterPath bird(b + QPointF(-5, -1));
            bird.quadTo(b + QPointF(-2, -3), b);
            bird.quadTo(b + QPointF(2, -3), b + QPointF(5, -1));
            p.drawPath(bird);
        }

        // Far hills with the next village in blue haze.
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(150, 190, 180));
        // The village is painted on the far hills (base 178) and then partly covered by the nearer
        // hills (base 198), so only its upper part shows above the ridge.
        p.drawPath(rollingHills(all.width(), all.height(), 178, 8, 0.016, 0.2, 4, 0.043, 1.7));
        paintVillage(p, QColor(120, 156, 156));
        p.setBrush(QColor(126, 176, 110));
        p.drawPath(rollingHills(all.width(), all.height(), 198, 6, 0.013, 2.0, 3, 0.05, 0.7));
        // A line of trees along a field boundary.
        Rng trees(31);
        p.setBrush(QColor(86, 138, 78));
        // The tree height uses the near hills' two sines (amplitudes 6 and 3, frequencies 0.013
        // and 0.05, phases 2.0 and 0.7), but 2 higher, so the row follows that ridge. If either
        // changes, change both. Spacing and sizes come from the Rng with fixed seed 31.
        for (double x = 128; x < 300; x += trees.range(9, 15)) {
            const double y = 196 + 6 * qSin(x * 0.013 + 2.0) + 3 * qSin(x * 0.05 + 0.7);
            p.drawEllipse(QPointF(x, y - 4), trees.range(5, 8), trees.range(5, 8));
        }

        // The meadow.
        QPainterPath meadow = rollingHills(all.width(), all.height(), at::Ground, 2.5, 0.03, 1.0, 1.5, 0.09, 0.0);
        // The gradient starts 4 above the meadow line so the lightest green falls on the crests.
        QLinearGradient grass(0, at::Ground - 4, 0, all.height());
        grass.setColorAt(0.0, QColor(112, 172, 76));
        grass.setColorAt(1.0, QColor(70, 132, 50));
        p.setBrush(grass);
        p.drawPath(meadow);

        // A trodden path from the cottage door.
        QPainterPath path(QPointF(430, 216));
        path.cubicTo(QPointF(420, 228), QPointF(380, 236), QPointF(330, 249));
        path.lineTo(388, 249);
        path.cubicTo(QPointF(420, 238), QPointF(444, 228), QPointF(452, 216));
        path.closeSubpath();
        p.setBrush(QColor(200, 176, 124));
        p.drawPath(path);

        // The cottage is painted over the path, so its wall hides the path's top end. It comes
        // before the grass so the blades and flowers drawn next lie in front of it.
        paintCottage(p);

        // One Rng with fixed seed 11 feeds both the 170 blades and the 48 flowers. Changing the
        // blade count, or the draws per blade, therefore moves every flower.
        Rng rng(11);
        p.setPen(QPen(QColor(62, 120, 44), 1.1, Qt::SolidLine, Qt::RoundCap));
        for (int i = 0; i < 170; ++i) {
            // Each blade starts between y 218 and 2 past the scene height, rises 3 to 6 and leans
            // up to 2.5 either way.
            const QPointF g(rng.range(0, all.width()), rng.range(218, all.height() + 2));
            p.drawLine(g, g + QPointF(rng.range(-2.5, 2.5), -rng.range(3, 6)));
        }
        p.setPen(Qt::NoPen);
        const QColor petals[] = {QColor(255, 255, 255), QColor(250, 220, 80), QColor(224, 112, 164), QColor(120, 140, 230)};
        for (int i = 0; i < 48; ++i) {
            const QPointF f(rng.range(4, all.width() - 4), rng.range(222, all.height() - 3));
            // The colour index comes from the same stream, modulo the four petal colours.
            p.setBrush(petals[rng.next() % 4]);
            p.drawEllipse(f, 1.7, 1.7);
        }

        // The spinning wheel has been carried out into the sun.
        paintSpinningWheel(p, at::Wheel, 0.9,
                           {QColor(196, 140, 78), QColor(128, 82, 40), QColor(58, 36, 18), QColor(252, 248, 236),
                            QColor(236, 222, 190)});
    }

    // Pieces 1 to 5 build the gallows (platform, post, beam, brace, rope) and 6 to 9 the figure
    // (head, jacket, arms, legs). Any other number draws nothing. The joints are recomputed from
    // the rope end on each call with head radius 15, and only the head uses the mood.
    void paintPiece(QPainter &p, int piece, Mood mood) const override
    {
        const Figure f = figureBelow(at::Rope.p2(), 15);
        switch (piece) {
        case 1: paintPlatform(p); break;
        case 2: timber(p, at::Post, 12, GallowsWood, 1002); break;
        case 3: timber(p, at::Beam, 11, GallowsWood, 1003); break;
        case 4: timber(p, at::Brace, 8, GallowsWood, 1004); break;
        case 5:
            // Tied at (228, 40), right above the rope on the beam's line, round a timber 11 thick
            // to match the 11 passed for the beam. The Ink outline keeps the rope visible against
            // the sky.
            hangingRope(p, at::Rope, 5.2, {QColor(118, 80, 44), QColor(70, 46, 24), Ink}, QPointF(at::Rope.x1(), at::Beam.y1()),
                        11);
            break;
        case 6: paintHead(p, f, mood); break;
        case 7: paintJacket(p, f); break;
        case 8: paintArms(p, f); break;
        case 9: paintLegs(p, f); break;
        default: break;
        }
    }

    void paintDownPart(QPainter &p) const override
    {
        const QRectF all(QPointF(0, 0), QSizeF(DownPartSize));
        // A paper gradient, then a 3-unit strip in meadow green and a 2-unit strip fading into the
        // paper, so this part continues the scene's grass edge.
        fillVertical(p, all, {{0.0, QColor(251, 246, 232)}, {1.0, QColor(238, 228, 204)}});
        // The meadow of the scene above ends in a soft edge, above the word.
        fillVertical(p, QRectF(0, 0, all.width(), 3), {{0.0, QColor(70, 132, 50)}, {1.0, QColor(150, 180, 110)}});
        fillVertical(p, QRectF(0, 3, all.width(), 2), {{0.0, QColor(210, 214, 176)}, {1.0, QColor(251, 246, 232)}});

        // Below and beside the keyboard only: an embroidered band, a folk
        // bouquet and the spinning wheel.
        paintFolkBand(p, 110, 8, 386);
        paintTulip(p, QPointF(262, 100), 20, QColor(196, 60, 48), QColor(84, 132, 62));
        paintTulip(p, QPointF(282, 101), 24, QColor(214, 120, 50), QColor(84, 132, 62));
        paintTulip(p, QPointF(302, 100), 20, QColor(196, 60, 48), QColor(84, 132, 62));
        paintSpinningWheel(p, QPointF(428, 120), 0.47,
                           {QColor(196, 140, 78), QColor(128, 82, 40), QColor(78, 50, 26), QColor(252, 250, 242),
                            QColor(214, 192, 150)});
    }

    // Layers in order: diagonal paper gradient, speckles inset by 6, row bands, double frame,
    // header ornament, then the wheel and tulips in the lower left.
    void paintScoreBackground(QPainter &p) const override
    {
        const QRectF all(QPointF(0, 0), QSizeF(ScoreSize));
        QLinearGradient paper(all.topLeft(), all.bottomRight());
        paper.setColorAt(0.0, QColor(252, 247, 234));
        paper.setColorAt(1.0, QColor(239, 229, 204));
        p.fillRect(all, paper);
        speckle(p, all.adjusted(6, 6, -6, -6), 500, QColor(170, 140, 90, 30), 1.1, 71);

        // Every other row gets a faint band, which helps the eye along a line.
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(150, 112, 52, 22));
        // Bands fall on rows 1, 3, 5, 7 and 9, each 20 tall and starting at y 33 + row × 20. Row 1
        // covers 53 to 73 and row 9 covers 213 to 233.
        for (int row = 1; row < 10; row += 2)
            p.drawRoundedRect(QRectF(7, 33 + row * 20, all.width() - 14, 20), 4, 4);

        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(QColor(150, 108, 64), 2));
        p.drawRoundedRect(all.adjusted(3, 3, -3, -3), 6, 6);
        p.setPen(QPen(QColor(150, 108, 64, 150), 1));
        p.drawRoundedRect(all.adjusted(7, 7, -7, -7), 4, 4);

        // Header ornament: a chain of diamonds either side of a heart.
        const QColor red(192, 74, 60), blue(74, 98, 160);
        p.setPen(QPen(withAlpha(red, 170), 1));
        // The two rules leave a gap from x 205 to 249 for the heart centred at x 227.
        p.drawLine(QPointF(40, 19), QPointF(205, 19));
        p.drawLine(QPointF(249, 19), QPointF(414, 19));
        p.setPen(Qt::NoPen);
        for (int i = 0; i < 6; ++i) {
            // Each i places a pair mirrored about x 227 (52 + 28i and 402 − 28i, since 52 + 402 =
            // 454), so the chains run from 52 to 192 and from 262 to 402. Even i is blue and odd i
            // is red.
            for (double x : {52.0 + i * 28, 402.0 - i * 28}) {
                p.setBrush(i % 2 ? red : blue);
                QPainterPath d(QPointF(x, 14));
                d.lineTo(x + 5, 19);
                d.lineTo(x, 24);
                d.lineTo(x - 5, 19);
                d.closeSubpath();
                p.drawPath(d);
            }
        }
        p.setBrush(red);
        // Two cubics run from the bottom point (227, 26) up to the notch (227, 14) and back, one
        // on each side.
        QPainterPath heart(QPointF(227, 26));
        heart.cubicTo(QPointF(214, 18), QPointF(218, 9), QPointF(227, 14));
        heart.cubicTo(QPointF(236, 9), QPointF(240, 18), QPointF(227, 26));
        p.drawPath(heart);

        // The spinning wheel and tulips in the free corner below the list.
        paintSpinningWheel(p, QPointF(60, 287), 0.5,
                           {QColor(196, 140, 78), QColor(128, 82, 40), QColor(78, 50, 26), QColor(252, 250, 242),
                            QColor(214, 192, 150)});
        paintTulip(p, QPointF(132, 287), 40, red, QColor(84, 132, 62));
        paintTulip(p, QPointF(158, 289), 46, QColor(214, 110, 56), QColor(84, 132, 62));
        paintTulip(p, QPointF(184, 287), 40, red, QColor(84, 132, 62));
    }

private:
    static void paintPlatform(QPainter &p)
    {
        // Trestle legs, then three planks with their ends showing.
        const QColor dark(84, 52, 26), face(104, 66, 34), light(150, 104, 60);
        p.setPen(QPen(Ink, 1.2));
        // Legs left of x 70 splay left at the foot and the others splay right. Each widens from 6
        // at y 206 to 8 at the ground, 217.
        for (double x : {30.0, 58.0, 96.0, 122.0}) {
            QPainterPath leg(QPointF(x - 3, 206));
            leg.lineTo(x + 3, 206);
            leg.lineTo(x + 4 + (x < 70 ? -4 : 4), at::Ground + 3);
            leg.lineTo(x - 4 + (x < 70 ? -4 : 4), at::Ground + 3);
            leg.closeSubpath();
            p.setBrush(dark);
            p.drawPath(leg);
        }
        QLinearGradient plank(0, 196, 0, 207);
        plank.setColorAt(0.0, light);
        plank.setColorAt(0.3, face);
        plank.setColorAt(1.0, dark);
        p.setBrush(plank);
        // The plank top spans x 20 to 132. Seams at 56 and 94 split it into three planks, and the
        // nail heads sit 5 inside each plank's ends.
        p.drawRoundedRect(QRectF(20, 196, 112, 11), 2, 2);
        p.setPen(QPen(QColor(62, 38, 18), 1));
        for (double x : {56.0, 94.0})
            p.drawLine(QPointF(x, 197), QPointF(x, 206));
        p.setBrush(QColor(60, 36, 18));
        p.setPen(Qt::NoPen);
        for (double x : {25.0, 51.0, 61.0, 89.0, 99.0, 127.0})
            p.drawEllipse(QPointF(x, 201.5), 1.1, 1.1);
        // A step up on the left.
        p.setPen(QPen(Ink, 1.2));
        p.setBrush(plank);
        p.drawRoundedRect(QRectF(6, 206, 22, 9), 2, 2);
    }

    // Ears go first so the head circle covers their inner halves. The hair then goes over the
    // head, and the face last, centred 0.1r below the head centre.
    static void paintHead(QPainter &p, const Figure &f, Mood mood)
    {
        const double r = f.r;
        p.setPen(QPen(Ink, 2));
        p.setBrush(Skin);
        p.drawEllipse(f.head + QPointF(-r * 0.98, r * 0.05), r * 0.2, r * 0.26); // ears
        p.drawEllipse(f.head + QPointF(r * 0.98, r * 0.05), r * 0.2, r * 0.26);
        p.drawEllipse(f.head, r, r);
        // Straw-blond hair combed to one side.
        QPainterPath hair(f.head + QPointF(-r * 0.98, -r * 0.05));
        hair.cubicTo(f.head + QPointF(-r * 1.05, -r * 1.1), f.head + QPointF(r * 0.9, -r * 1.25),
                     f.head + QPointF(r * 0.99, -r * 0.1));
        hair.cubicTo(f.head + QPointF(r * 0.6, -r * 0.55), f.head + QPointF(0, -r * 0.5),
                     f.head + QPointF(-r * 0.3, -r * 0.62));
        hair.cubicTo(f.head + QPointF(-r * 0.5, -r * 0.3), f.head + QPointF(-r * 0.8, -r * 0.3),
                     f.head + QPointF(-r * 0.98, -r * 0.05));
        outlined(p, hair, QColor(226, 176, 74), Ink, 1.6);
        // Fields in order: ink, eye white, half-transparent cheeks (non-zero alpha, so they are
        // drawn), sweat and stroke weight 1.8. Chalk keeps its default of false.
        paintFace(p, f.head + QPointF(0, r * 0.1), r, mood,
                  {Ink, Qt::white, QColor(236, 124, 112, 150), QColor(120, 180, 240), 1.8});
    }

    static void paintJacket(QPainter &p, const Figure &f)
    {
        const double r = f.r;
        // The jacket runs from a shoulder curve whose control point is 0.45r up, down to 0.15r
        // below the hip. It narrows from 1.7r to 1.4r wide.
        QPainterPath jacket(f.shoulder + QPointF(-r * 0.85, r * 0.1));
        jacket.quadTo(f.shoulder + QPointF(0, -r * 0.45), f.shoulder + QPointF(r * 0.85, r * 0.1));
        jacket.lineTo(f.hip + QPointF(r * 0.7, r * 0.15));
        jacket.lineTo(f.hip + QPointF(-r * 0.7, r * 0.15));
        jacket.closeSubpath();
        // The shading runs left to right across the jacket's bounding box, from the lighter blue
        // to the darker one.
        QLinearGradient shade(jacket.boundingRect().topLeft(), jacket.boundingRect().topRight());
        shade.setColorAt(0.0, Jacket);
        shade.setColorAt(1.0, JacketDark);
        outlined(p, jacket, shade, Ink, 1.8);
        // White shirt front, a red sash, brass buttons.
        QPainterPath shirt(f.neck + QPointF(-r * 0.3, r * 0.25));
        shirt.lineTo(f.neck + QPointF(r * 0.3, r * 0.25));
        shirt.lineTo(f.shoulder + QPointF(0, r * 1.3));
        shirt.closeSubpath();
        outlined(p, shirt, QColor(250, 248, 240), Ink, 1.0);
        p.setPen(QPen(Ink, 1.0));
        p.setBrush(QColor(200, 46, 40));
        // The sash is 1.44r wide and spans from 0.55r to 0.1r above the hip.
        p.drawRect(QRectF(f.hip.x() - r * 0.72, f.hip.y() - r * 0.55, r * 1.44, r * 0.45));
        p.setBrush(QColor(240, 200, 90));
        // With r = 15 the two buttons fall 23.25 and 29.25 below the shoulder.
        for (int i = 0; i < 2; ++i)
            p.drawEllipse(f.shoulder + QPointF(0, r * (1.55 + i * 0.4)), 1.4, 1.4);
    }

    static void paintArms(QPainter &p, const Figure &f)
    {
        const double r = f.r;
        for (const QPointF &hand : {f.leftHand, f.rightHand}) {
            // Each arm starts 0.62r from the shoulder centre on the hand's side. The side is
            // chosen by comparing the hand's x with the shoulder's.
            const QPointF from = f.shoulder + QPointF(hand.x() < f.shoulder.x() ? -r * 0.62 : r * 0.62, r * 0.15);
            // An ink stroke 8.6 wide under a jacket stroke 6 wide leaves a 1.3 outline on each
            // side. The hand is drawn afterwards so it covers the sleeve end.
            p.setPen(QPen(Ink, 8.6, Qt::SolidLine, Qt::RoundCap));
            p.drawLine(from, hand);
            p.setPen(QPen(Jacket, 6, Qt::SolidLine, Qt::RoundCap));
            p.drawLine(from, hand);
            p.setPen(QPen(Ink, 1.4));
            p.setBrush(Skin);
            p.drawEllipse(hand + QPointF(0, 2), 3.6, 3.6);
        }
    }

    static void paintLegs(QPainter &p, const Figure &f)
    {
        const double r = f.r;
        for (const QPointF &foot : {f.leftFoot, f.rightFoot}) {
            // side is −1 for a foot left of the hip and 1 otherwise. It decides where the leg
            // leaves the hip and which way the boot's toe points.
            const double side = foot.x() < f.hip.x() ? -1 : 1;
            const QPointF from = f.hip + QPointF(side * r * 0.38, r * 0.1);
            // The same two-stroke outline as the arms: 9 under 6.4 leaves 1.3 on each side.
            p.setPen(QPen(Ink, 9, Qt::SolidLine, Qt::RoundCap));
            p.drawLine(from, foot);
            p.setPen(QPen(QColor(92, 66, 44), 6.4, Qt::SolidLine, Qt::RoundCap));
            p.drawLine(from, foot);
            // Black boots.
            p.setPen(QPen(Ink, 1));
            p.setBrush(QColor(30, 24, 22));
            // The boot runs from 9 above the foot to 3.5 below it, with the toe reaching 8 to 9
            // outward on the foot's side and the heel 4 inward.
            QPainterPath boot(foot + QPointF(-4, -9));
            boot.lineTo(foot + QPointF(4, -9));
            boot.lineTo(foot + QPointF(4, 0));
            boot.quadTo(foot + QPointF(side * 9, 0), foot + QPointF(side * 8, 3.5));
            boot.lineTo(foot + QPointF(-side * 4, 3.5));
            boot.closeSubpath();
            p.drawPath(boot);
        }
    }

    // Drawn around c in a frame scaled by s. The pale blue base shows under the white puffs as the
    // cloud's shaded underside.
    static void paintCloud(QPainter &p, QPointF c, double s)
    {
        p.save();
        p.translate(c);
        p.scale(s, s);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(214, 228, 242));
        p.drawRoundedRect(QRectF(-44, 2, 88, 14), 7, 7);
        p.setBrush(QColor(255, 255, 255, 240));
        p.drawEllipse(QPointF(-22, 2), 20, 13);
        p.drawEllipse(QPointF(2, -6), 24, 18);
        p.drawEllipse(QPointF(26, 2), 18, 12);
        p.drawRoundedRect(QRectF(-42, 0, 84, 13), 6, 6);
        p.restore();
    }

    // A flat silhouette in one haze colour: a church at (150, 184) with nave roof, tower, onion
    // spire and cross, plus five houses whose bases rise and fall by up to 3 along x.
    static void paintVillage(QPainter &p, const QColor &haze)
    {
        p.save();
        p.setPen(Qt::NoPen);
        p.setBrush(haze);
        // Church with an onion spire, a few roofs around it.
        const double x = 150, y = 184;
        p.drawRect(QRectF(x - 14, y - 12, 26, 14));
        p.drawRect(QRectF(x + 10, y - 30, 9, 32));
        QPainterPath onion(QPointF(x + 8.5, y - 30));
        onion.cubicTo(QPointF(x + 6, y - 36), QPointF(x + 14.5, y - 38), QPointF(x + 14.5, y - 44));
        onion.cubicTo(QPointF(x + 14.5, y - 38), QPointF(x + 23, y - 36), QPointF(x + 20.5, y - 30));
        onion.closeSubpath();
        p.drawPath(onion);
        p.drawRect(QRectF(x + 14, y - 50, 1, 7));
        QPainterPath nave(QPointF(x - 16, y - 11));
        nave.lineTo(x - 1, y - 20);
        nave.lineTo(x + 12, y - 11);
        nave.closeSubpath();
        p.drawPath(nave);
        for (double hx : {96.0, 114.0, 188.0, 206.0, 262.0}) {
            const double hy = 186 + 3 * qSin(hx * 0.05);
            p.drawRect(QRectF(hx, hy - 8, 12, 9));
            QPainterPath roof(QPointF(hx - 2, hy - 7));
            roof.lineTo(hx + 6, hy - 14);
            roof.lineTo(hx + 14, hy - 7);
            roof.closeSubpath();
            p.drawPath(roof);
        }
        p.restore();
    }

    // A log cottage with its gable to the viewer, partly off the right edge.
    static void paintCottage(QPainter &p)
    {
        p.save();
        const double left = 386, right = 482, eaves = 150, apex = 103, mid = 434, ground = 216;
        // Log walls: dark logs with white clay between them.
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(244, 240, 226));
        p.drawRect(QRectF(left, eaves, right - left, ground - eaves));
        // Logs are spaced every 8 and are 6.4 tall, so 1.6 of white clay shows between them. They
        // overhang each wall by 3.
        for (double y = eaves + 1; y < ground; y += 8) {
            QLinearGradient log(0, y, 0, y + 6.4);
            log.setColorAt(0.0, QColor(150, 98, 54));
            log.setColorAt(1.0, QColor(100, 62, 32));
            p.setBrush(log);
            p.drawRoundedRect(QRectF(left - 3, y, right - left + 6, 6.4), 3, 3);
        }
        // Gable of upright boards.
        QPainterPath gable(QPointF(left - 2, eaves));
        gable.lineTo(mid, apex);
        gable.lineTo(right + 2, eaves);
        gable.closeSubpath();
        p.setBrush(QColor(196, 150, 94));
        p.drawPath(gable);
        // This nested save ends the clip to the gable triangle before the heart and roof are
        // drawn.
        p.save();
        p.setClipPath(gable);
        p.setPen(QPen(QColor(132, 90, 50), 1));
        for (double x = left; x < right; x += 6)
            p.drawLine(QPointF(x, apex), QPointF(x, eaves));
        p.restore();
        // A heart cut into the gable.
        p.setBrush(QColor(70, 44, 24));
        QPainterPath heart(QPointF(mid, 140));
        heart.cubicTo(QPointF(mid - 8, 133), QPointF(mid - 5, 124), QPointF(mid, 128));
        heart.cubicTo(QPointF(mid + 5, 124), QPointF(mid + 8, 133), QPointF(mid, 140));
        p.drawPath(heart);
        // Shingle roof edges.
        p.setPen(QPen(QColor(70, 40, 30), 1.2));
        p.setBrush(QColor(150, 62, 44));
        // The roof is a band. Its outer edge runs from 14 beyond each wall up to 9 above the apex,
        // and its inner edge returns from 8 beyond the walls to 2 below the apex.
        QPainterPath roof(QPointF(left - 14, eaves + 8));
        roof.lineTo(mid, apex - 9);
        roof.lineTo(right + 14, eaves + 8);
        roof.lineTo(right + 8, eaves + 12);
        roof.lineTo(mid, apex + 2);
        roof.lineTo(left - 8, eaves + 12);
        roof.closeSubpath();
        p.drawPath(roof);
        // Window with geraniums, and the door.
        p.setPen(QPen(QColor(60, 40, 24), 1.2));
        p.setBrush(QColor(250, 250, 244));
        p.drawRect(QRectF(398, 166, 24, 22));
        p.setBrush(QColor(64, 92, 120));
        p.drawRect(QRectF(401, 169, 18, 16));
        p.setPen(QPen(QColor(250, 250, 244), 2));
        p.drawLine(QPointF(410, 169), QPointF(410, 185));
        p.drawLine(QPointF(401, 177), QPointF(419, 177));
        p.setPen(QPen(QColor(60, 40, 24), 1));
        p.setBrush(QColor(120, 78, 40));
        p.drawRect(QRectF(396, 188, 28, 5));
        // Fixed seed 55 jitters the window box's leaves first and then its flowers.
        Rng rng(55);
        p.setPen(Qt::NoPen);
        for (int i = 0; i < 9; ++i) {
            p.setBrush(QColor(72, 132, 56));
            const QPointF leaf(398 + i * 3, 186.5 + rng.range(-1, 1));
            p.drawEllipse(leaf, 2.2, 1.6);
        }
        for (int i = 0; i < 5; ++i) {
            p.setBrush(QColor(222, 40, 48));
            p.drawEllipse(QPointF(400 + i * 5, 184 + rng.range(-1.5, 0.5)), 2.1, 2.1);
        }
        p.setPen(QPen(QColor(50, 30, 16), 1.2));
        p.setBrush(QColor(104, 64, 34));
        // The door is 22 by 50 and rests on the ground line at 216, with a cross rail and a
        // diagonal brace.
        p.drawRect(QRectF(440, 166, 22, 50));
        p.setPen(QPen(QColor(70, 44, 24), 1));
        p.drawLine(QPointF(440, 190), QPointF(462, 190));
        p.drawLine(QPointF(441, 167), QPointF(461, 189));
        p.setBrush(QColor(230, 196, 90));
        p.drawEllipse(QPointF(457, 192), 1.4, 1.4);
        p.restore();
    }

    // h sets the whole tulip: the stem top is 0.72h above the base, the petals reach 0.32h higher
    // and the bloom is 2w = 0.4h wide. So h 40 gives a stem 28.8 tall and a bloom 16 wide.
    static void paintTulip(QPainter &p, QPointF base, double h, const QColor &bloom, const QColor &leaf)
    {
        p.save();
        p.setPen(QPen(leaf, 2.2, Qt::SolidLine, Qt::RoundCap));
        p.setBrush(Qt::NoBrush);
        QPainterPath stem(base);
        stem.quadTo(base + QPointF(3, -h * 0.5), base + QPointF(0, -h * 0.72));
        p.drawPath(stem);

        p.setPen(Qt::NoPen);
        p.setBrush(leaf);
        QPainterPath leftLeaf(base + QPointF(0, -h * 0.12));
        leftLeaf.quadTo(base + QPointF(-h * 0.35, -h * 0.25), base + QPointF(-h * 0.32, -h * 0.5));
        leftLeaf.quadTo(base + QPointF(-h * 0.08, -h * 0.34), base + QPointF(0, -h * 0.12));
        p.drawPath(leftLeaf);
        QPainterPath rightLeaf(base + QPointF(1, -h * 0.2));
        rightLeaf.quadTo(base + QPointF(h * 0.34, -h * 0.3), base + QPointF(h * 0.3, -h * 0.56));
        rightLeaf.quadTo(base + QPointF(h * 0.1, -h * 0.4), base + QPointF(1, -h * 0.2));
        p.drawPath(rightLeaf);

        const QPointF top = base + QPointF(0, -h * 0.72);
        const double w = h * 0.2;
        QPainterPath bloomPath(top + QPointF(-w, 0));
        bloomPath.cubicTo(top + QPointF(-w * 1.3, -h * 0.2), top + QPointF(-w * 0.9, -h * 0.28),
                          top + QPointF(-w * 0.7, -h * 0.3));
        bloomPath.lineTo(top + QPointF(-w * 0.25, -h * 0.17));
        bloomPath.lineTo(top + QPointF(0, -h * 0.32));
        bloomPath.lineTo(top + QPointF(w * 0.25, -h * 0.17));
        bloomPath.lineTo(top + QPointF(w * 0.7, -h * 0.3));
        bloomPath.cubicTo(top + QPointF(w * 0.9, -h * 0.28), top + QPointF(w * 1.3, -h * 0.2),
                          top + QPointF(w, 0));
        bloomPath.quadTo(top + QPointF(0, h * 0.08), top + QPointF(-w, 0));
        p.setBrush(bloom);
        p.drawPath(bloomPath);
        p.setBrush(QColor(246, 206, 92));
        p.drawEllipse(top + QPointF(0, -h * 0.1), w * 0.28, w * 0.28);
        p.restore();
    }

    static void paintFolkBand(QPainter &p, double y, double from, double to)
    {
        p.save();
        const QColor red(196, 72, 60), blue(70, 96, 168);
        p.setPen(QPen(withAlpha(red, 150), 1));
        p.drawLine(QPointF(from, y - 7), QPointF(to, y - 7));
        p.drawLine(QPointF(from, y + 7), QPointF(to, y + 7));
        p.setPen(Qt::NoPen);
        int i = 0;
        // Diamonds are spaced every 16, starting at from + 10 and stopping before to − 6. They
        // alternate blue then red, each followed by a gold dot 8 to its right. From 8 to 386 this
        // gives 23 diamonds, the last at x 370.
        for (double x = from + 10; x < to - 6; x += 16, ++i) {
            p.setBrush(i % 2 ? red : blue);
            QPainterPath d(QPointF(x, y - 4.5));
            d.lineTo(x + 4.5, y);
            d.lineTo(x, y + 4.5);
            d.lineTo(x - 4.5, y);
            d.closeSubpath();
            p.drawPath(d);
            p.setBrush(QColor(226, 178, 70));
            p.drawEllipse(QPointF(x + 8, y), 1.3, 1.3);
        }
        p.restore();
    }
};

} // namespace

// Each call returns a new Standard, owned by the caller.
std::unique_ptr<Appearance> makeStandard()
{
    return std::make_unique<Standard>();
}

} // namespace appearances
