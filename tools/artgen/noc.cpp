// Noc: a summer night under a full moon. Instead of a gallows an old tree
// grows piece by piece: the trunk, the long branch, an owl, a lantern, then
// the rope from the branch and a sleepyhead in striped pyjamas and a
// nightcap.
#include "scenekit.h"

#include <QLinearGradient>
#include <QRadialGradient>
#include <QtMath>

using namespace artkit;

namespace appearances {
namespace {

using namespace scene;

namespace at {
// Baseline y of the ground. The ground hill and the moonlit rim at the grass line both start from
// it. The trunk's roots start 4 below it, so they sink under the rim.
constexpr double Ground = 226;
// Centre of the backdrop moon. Stars closer to it than 2.4 radii (57.6) are skipped, so none sits
// on the disc or in most of its 62.4-wide glow.
constexpr QPointF Moon(196, 52);
constexpr double MoonRadius = 24;
constexpr double OwlX = 160;
// Only the x is read. The lantern's top is recomputed from the branch's lower edge at that x, so
// the string always leaves the bark.
constexpr QPointF Lantern(246, 73); // where its string hangs from the branch
// The rope runs straight down at x 304. Its lower end p2 is where the figure is hung, and its x is
// also where the rope is anchored into the branch.
constexpr QLineF Rope(304, 72, 304, 106);
} // namespace at

// Shared outline colour for the tree, owl, sleeper and the score panel's twig.
const QColor Outline(16, 18, 40);
const QColor BarkDark(58, 62, 98);
const QColor BarkLit(160, 170, 210);
const QColor Pyjama(186, 206, 244);
const QColor PyjamaStripe(84, 112, 196);


// The branch's upper edge, so that the owl, the lantern and the rope sit on it.
double branchTop(double x)
{
    // Maps x from the branch's root at 96 to its tip at 338 onto t in 0..1. A falling line with a
    // slight sag carries two sine ripples. At x 96, t is 0 and the top is at y 91. At x 304 the
    // top works out at about 73.8. There is no clamp here, so callers stay inside 96..338.
    const double t = (x - 96) / (338 - 96);
    return 91 - 28 * t + 10 * t * t - 6 * qSin(t * 3.1) + 2.2 * qSin(t * 9.0);
}

double branchHalfWidth(double x)
{
    // Clamped, unlike branchTop, so the thickness never goes negative or past the root. The branch
    // tapers from 17 thick at x 96 to 5 at x 338. At the rope's x 304, t ≈ 0.86 and the half width
    // is about 3.3.
    const double t = qBound(0.0, (x - 96) / (338 - 96), 1.0);
    return 8.5 - 6 * t;
}

// Night scene: the backdrop is painted once, and paintPiece adds one of nine stages. Stages 1–4
// build the tree, owl and lantern. Stage 5 is the rope, and stages 6–9 the sleeper hung under it.
class Noc final : public Appearance
{
public:
    QString name() const override { return QStringLiteral("Noc"); }

    // Six fixed colours in the slot order Appearance defines, light and warm so they read against
    // the dark sky.
    std::array<QColor, LabelColourCount> labelColours() const override
    {
        return {QColor(255, 224, 140), QColor(226, 232, 255), QColor(255, 212, 120),
                QColor(255, 212, 120), QColor(226, 232, 255), QColor(150, 222, 242)};
    }

    // Night pictures are smooth gradients, where JPEG does well.
    FileFormat stageFormat(int) const override { return {"jpeg", 92}; }
    FileFormat downPartFormat() const override { return {"jpeg", 92}; }
    FileFormat scoreBackgroundFormat() const override { return {"png"}; }
    FileFormat doubleSizeFormat() const override { return {"jpeg", 90}; }

protected:
    // Painted back to front, and later layers cover earlier ones: sky gradient, stars, moon, far
    // hills, village, conifers, near hill, ground, rim, grass, fireflies.
    void paintBackdrop(QPainter &p) const override
    {
        const QRectF all(QPointF(0, 0), QSizeF(SceneSize));
        fillVertical(p, all, {{0.0, QColor(8, 12, 36)}, {0.75, QColor(28, 34, 80)}, {1.0, QColor(40, 42, 92)}});

        // Seeded with a constant. The same rng goes on to place the grass tufts at the end. Each
        // star iteration draws all four values before the skip test, so skipped stars do not shift
        // the grass.
        Rng rng(901);
        p.setPen(Qt::NoPen);
        for (int i = 0; i < 150; ++i) {
            // Stars only in the top 180 units, above the hills.
            const QPointF s(rng.range(0, all.width()), rng.range(0, 180));
            const double r = rng.range(0.4, 1.4);
            // Stars fade towards the horizon. A drawn value of 200 at y 130 becomes alpha 200 × (1
            // − 130/260) = 100. At y 180 only about 31% is kept.
            const int alpha = int(rng.range(80, 240) * (1.0 - s.y() / 260));
            // Keeps the area that CounterKeepClear covers free of stars, as well as the moon disc
            // and most of its glow.
            if (CounterKeepClear.contains(s) || QLineF(s, at::Moon).length() < at::MoonRadius * 2.4)
                continue;
            p.setBrush(QColor(255, 255, 255, alpha));
            p.drawEllipse(s, r, r);
        }
        // Five larger four-pointed stars at hand-picked places.
        for (const QPointF &s : {QPointF(372, 60), QPointF(440, 96), QPointF(32, 28), QPointF(276, 22), QPointF(402, 150)}) {
            p.setBrush(QColor(255, 250, 226, 230));
            p.drawPath(starPath(s, 5, 1.2, 4));
        }
        // The moon is painted after the small stars so its glow lies over any that sit near its
        // edge.
        paintMoon(p, at::Moon, at::MoonRadius);

        // Far hills, a village with lit windows, the near hill.
        p.setBrush(QColor(30, 36, 78));
        p.drawPath(rollingHills(all.width(), all.height(), 192, 9, 0.014, 2.3, 4, 0.045, 0.4));
        // The village comes after the far hills and before the conifers and near hill, so those
        // overlap the houses' feet.
        paintVillage(p);
        p.setBrush(QColor(20, 24, 56));
        // Each conifer is a triangle with its tip at 208 − h and a 16-wide base on y 209. For
        // example, x 366 with h 36 spans 358..374 with its tip at 172.
        for (const auto &[x, h] : {std::pair{352.0, 26.0}, {366.0, 36.0}, {380.0, 24.0}, {444.0, 40.0},
                                   {458.0, 30.0}, {470.0, 36.0}, {200.0, 20.0}, {212.0, 28.0}}) {
            QPainterPath tree(QPointF(x, 208 - h));
            tree.lineTo(x + 8, 209);
            tree.lineTo(x - 8, 209);
            tree.closeSubpath();
            p.drawPath(tree);
        }
        p.setBrush(QColor(22, 26, 58));
        p.drawPath(rollingHills(all.width(), all.height(), 210, 4, 0.011, 0.2, 2, 0.06, 1.1));

        // The ground is kept as a path so the rim below can be traced to match it.
        const QPainterPath ground = rollingHills(all.width(), all.height(), at::Ground, 2, 0.025, 0.5, 1.2, 0.08, 2.0);
        p.setBrush(QColor(12, 16, 34));
        p.drawPath(ground);
        QPainterPath rim;
        // Samples every 3 units and runs 3 past the width. For a width of 480, the last point is x
        // 483, so the line reaches beyond the right edge. The two sine terms repeat the wave
        // numbers passed to rollingHills for the ground.
        for (int x = 0; x <= int(all.width()) + 3; x += 3) {
            const double y = at::Ground + 2 * qSin(x * 0.025 + 0.5) + 1.2 * qSin(x * 0.08 + 2.0);
            // The first sample starts the path and every later one extends it.
            x == 0 ? rim.moveTo(x, y) : rim.lineTo(x, y);
        }
        // The brush is cleared so the open rim path is only stroked, not filled closed.
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(QColor(58, 66, 118), 1.2));
        p.drawPath(rim);
        // Grass against the rim and a few fireflies low over it.
        p.setPen(QPen(QColor(26, 32, 64), 1.2, Qt::SolidLine, Qt::RoundCap));
        // 120 tufts rooted between 2 below the rim and 2 past the bottom edge. Each leans up to
        // 2.5 sideways and stands 4–8 tall.
        for (int i = 0; i < 120; ++i) {
            const QPointF g(rng.range(0, all.width()), rng.range(at::Ground + 2, all.height() + 2));
            p.drawLine(g, g + QPointF(rng.range(-2.5, 2.5), -rng.range(4, 8)));
        }
        for (const QPointF &f : {QPointF(372, 214), QPointF(398, 200), QPointF(430, 222), QPointF(24, 238),
                                 QPointF(190, 236)})
            paintFirefly(p, f);
    }

    // The figure is derived from the rope's lower end on every call, so stages 6–9 line up under
    // the rope. Piece numbers outside 1..9 paint nothing.
    void paintPiece(QPainter &p, int piece, Mood mood) const override
    {
        const Figure f = figureBelow(at::Rope.p2(), 14);
        switch (piece) {
        case 1: paintTrunk(p); break;
        case 2: paintBranch(p); break;
        // The owl's feet sit 1 unit below the branch top at x 160, so its toes overlap the bark
        // rather than float.
        case 3: paintOwl(p, QPointF(at::OwlX, branchTop(at::OwlX) + 1), 1.0); break;
        case 4: paintLantern(p); break;
        case 5:
            // The rope's upper anchor is the branch's middle at x 304, about (304, 77.1), and its
            // width is the branch thickness there, about 6.7. That way the rope appears to wrap
            // the branch.
            hangingRope(p, at::Rope, 5.2, {QColor(230, 216, 176), QColor(150, 136, 104), QColor(0, 0, 0, 0)},
                        QPointF(at::Rope.x1(), branchTop(at::Rope.x1()) + branchHalfWidth(at::Rope.x1())),
                        2 * branchHalfWidth(at::Rope.x1()));
            break;
        case 6: paintHead(p, f, mood); break;
        case 7: paintTop(p, f); break;
        case 8: paintArms(p, f); break;
        case 9: paintLegs(p, f); break;
        default: break;
        }
    }

    // Panel under the scene. Its own seed and fixed firefly spots make it independent of the
    // backdrop.
    void paintDownPart(QPainter &p) const override
    {
        const QRectF all(QPointF(0, 0), QSizeF(DownPartSize));
        fillVertical(p, all, {{0.0, QColor(13, 17, 36)}, {1.0, QColor(7, 9, 22)}});

        // Grass silhouettes along the bottom, below the keyboard.
        Rng rng(701);
        // 150 blades, each rooted 1 unit below the bottom edge so the root end stays hidden. Each
        // leans up to 3 and stands 5–14 tall.
        p.setPen(QPen(QColor(24, 30, 60), 1.4, Qt::SolidLine, Qt::RoundCap));
        for (int i = 0; i < 150; ++i) {
            const QPointF g(rng.range(0, all.width()), all.height() + 1);
            p.drawLine(g, g + QPointF(rng.range(-3, 3), -rng.range(5, 14)));
        }
        // Fireflies beside the second row of letters.
        for (const QPointF &f : {QPointF(246, 90), QPointF(284, 82), QPointF(318, 100), QPointF(362, 86),
                                 QPointF(392, 106), QPointF(428, 88), QPointF(450, 104)})
            paintFirefly(p, f);
    }

    void paintScoreBackground(QPainter &p) const override
    {
        const QRectF all(QPointF(0, 0), QSizeF(ScoreSize));
        fillVertical(p, all, {{0.0, QColor(12, 16, 44)}, {1.0, QColor(30, 30, 72)}});

        // Stars only in the margins, never behind the list or the button.
        const QRectF list(4, 29, all.width() - 8, 208);
        // Seeded separately from the backdrop. Nothing after the star loop reads it, so skipping
        // stars changes only the stars.
        Rng rng(801);
        p.setPen(Qt::NoPen);
        for (int i = 0; i < 160; ++i) {
            const QPointF s(rng.range(0, all.width()), rng.range(0, all.height()));
            const double r = rng.range(0.4, 1.3);
            // Skips stars near the list, within 6 of the close button, or within 30 of the small
            // moon at (60, 262).
            if (list.adjusted(-3, -3, 3, 3).contains(s) || QRectF(CloseButtonArea).adjusted(-6, -6, 6, 6).contains(s)
                || QLineF(s, QPointF(60, 262)).length() < 30)
                continue;
            p.setBrush(QColor(255, 255, 255, int(rng.range(90, 230))));
            p.drawEllipse(s, r, r);
        }

        // An almost clear white fill with a faint blue rim marks the list's panel. It is drawn
        // after the stars so none can show inside it.
        p.setBrush(QColor(255, 255, 255, 9));
        p.setPen(QPen(QColor(150, 162, 230, 70), 1));
        p.drawRoundedRect(list, 8, 8);

        // The owl from the scene on a twig before the moon, bottom left.
        paintMoon(p, QPointF(60, 262), 20);
        // The twig is two strokes: a wide dark one, then a narrower lighter one 1 unit higher,
        // which leaves a lit upper edge.
        p.setPen(QPen(Outline, 2.4, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(18, 284), QPointF(120, 280));
        p.setPen(QPen(QColor(96, 104, 150), 1.4, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(18, 283), QPointF(120, 279));
        // At x 90 the twig's centre is at y ≈ 284 − 4 × 72/102 ≈ 281.2. Feet at y 281 therefore
        // stand on it, with the owl at 0.8 scale.
        paintOwl(p, QPointF(90, 281), 0.8);
        p.setBrush(QColor(255, 246, 210));
        p.setPen(Qt::NoPen);
        p.drawPath(starPath(QPointF(150, 256), 5, 2, 4));
        p.drawPath(starPath(QPointF(227, 15), 6, 2.2, 4));
    }

private:
    // The painter is saved and restored so callers keep their pen and brush. The glow reaches 2.6
    // r and fades to fully transparent.
    static void paintMoon(QPainter &p, QPointF c, double r)
    {
        p.save();
        QRadialGradient glow(c, r * 2.6);
        glow.setColorAt(0.0, QColor(240, 236, 200, 90));
        glow.setColorAt(1.0, QColor(240, 236, 200, 0));
        p.setPen(Qt::NoPen);
        p.setBrush(glow);
        p.drawEllipse(c, r * 2.6, r * 2.6);
        // The disc's gradient centre is moved up and left by 0.3 r, so that side reads brightest.
        QRadialGradient disc(c + QPointF(-r * 0.3, -r * 0.3), r * 1.2);
        disc.setColorAt(0.0, QColor(255, 252, 232));
        disc.setColorAt(1.0, QColor(232, 226, 190));
        p.setBrush(disc);
        p.drawEllipse(c, r, r);
        // Seas on the moon.
        p.setBrush(QColor(206, 200, 168, 150));
        p.drawEllipse(c + QPointF(-r * 0.3, -r * 0.2), r * 0.26, r * 0.2);
        p.drawEllipse(c + QPointF(r * 0.25, r * 0.25), r * 0.32, r * 0.22);
        p.drawEllipse(c + QPointF(r * 0.3, -r * 0.38), r * 0.14, r * 0.12);
        p.restore();
    }

    // Unlike paintMoon, this does not save the painter. It leaves the pen off and the brush set to
    // the bright core, so callers set their own before drawing again.
    static void paintFirefly(QPainter &p, QPointF at)
    {
        QRadialGradient glow(at, 7);
        glow.setColorAt(0.0, QColor(255, 236, 130, 150));
        glow.setColorAt(1.0, QColor(255, 236, 130, 0));
        p.setPen(Qt::NoPen);
        p.setBrush(glow);
        p.drawEllipse(at, 7, 7);
        p.setBrush(QColor(255, 244, 180));
        p.drawEllipse(at, 1.3, 1.3);
    }

    // Three houses. Each sits on y = 194 + 3 sin(0.045x + 0.4), the same wave number and phase as
    // one term of the far hills. At x 392 that gives y ≈ 191.8. The wall runs from y − 10 to y +
    // 1, the roof overhangs 3 each side, and one lit window is drawn.
    static void paintVillage(QPainter &p)
    {
        p.save();
        p.setPen(Qt::NoPen);
        for (const auto &[x, w] : {std::pair{392.0, 22.0}, {420.0, 16.0}, {270.0, 18.0}}) {
            const double y = 194 + 3 * qSin(x * 0.045 + 0.4);
            p.setBrush(QColor(18, 22, 50));
            p.drawRect(QRectF(x, y - 10, w, 11));
            QPainterPath roof(QPointF(x - 3, y - 9));
            roof.lineTo(x + w / 2, y - 18);
            roof.lineTo(x + w + 3, y - 9);
            roof.closeSubpath();
            p.drawPath(roof);
            p.setBrush(QColor(255, 206, 110));
            p.drawRect(QRectF(x + 4, y - 6, 3.5, 3.5));
        }
        p.restore();
    }

    // Stage 1: the old trunk with its roots and two stubby limbs at the top.
    static void paintTrunk(QPainter &p)
    {
        // One closed outline. It goes up the left root and side, out and back along the left limb,
        // up and back along the top limb, then down the right side to the right root. Both roots
        // end 4 below the ground line.
        QPainterPath trunk(QPointF(44, at::Ground + 4));
        trunk.cubicTo(QPointF(62, at::Ground - 4), QPointF(72, at::Ground - 20), QPointF(74, 170));
        trunk.cubicTo(QPointF(76, 130), QPointF(70, 90), QPointF(62, 60));
        trunk.cubicTo(QPointF(56, 40), QPointF(40, 26), QPointF(26, 18));   // left limb
        trunk.lineTo(34, 12);
        trunk.cubicTo(QPointF(52, 22), QPointF(66, 36), QPointF(76, 52));
        trunk.cubicTo(QPointF(80, 34), QPointF(78, 18), QPointF(86, 4));     // top limb
        trunk.lineTo(96, 8);
        trunk.cubicTo(QPointF(90, 24), QPointF(92, 44), QPointF(98, 66));
        trunk.cubicTo(QPointF(102, 100), QPointF(104, 140), QPointF(108, 176));
        trunk.cubicTo(QPointF(112, at::Ground - 18), QPointF(122, at::Ground - 4), QPointF(142, at::Ground + 4));
        trunk.closeSubpath();
        // A horizontal gradient, dark on the left and lit on the right, the moon's side.
        QLinearGradient lit(60, 0, 110, 0);
        lit.setColorAt(0.0, BarkDark);
        lit.setColorAt(0.5, QColor(104, 112, 156));
        lit.setColorAt(1.0, BarkLit);
        outlined(p, trunk, lit, Outline, 1.4);
        // Bark furrows and a hollow.
        Rng rng(1001);
        p.setPen(QPen(QColor(40, 44, 78), 1.2, Qt::SolidLine, Qt::RoundCap));
        for (int i = 0; i < 9; ++i) {
            const double x = 76 + i * 3 + rng.range(-1, 1);
            const double y = rng.range(70, 190);
            QPainterPath furrow(QPointF(x, y));
            furrow.cubicTo(QPointF(x + rng.range(-2, 2), y + 10), QPointF(x + rng.range(-2, 2), y + 18),
                           QPointF(x + rng.range(-1.5, 1.5), y + rng.range(20, 34)));
            p.drawPath(furrow);
        }
        p.setPen(QPen(Outline, 1.2));
        p.setBrush(QColor(14, 14, 30));
        p.drawEllipse(QPointF(88, 134), 5, 8);

        // Leaves over the top limbs, their edges silvered by the moon.
        p.setPen(Qt::NoPen);
        // Each clump is a pale ellipse covered by a darker one 2.2 down-left and 1.2 smaller. Only
        // a thin pale rim stays visible on the upper right, the moonlit edge.
        for (const auto &[c, r] : {std::pair{QPointF(14, 40), 17.0}, {QPointF(36, 22), 19.0}, {QPointF(66, 12), 20.0},
                                   {QPointF(100, 16), 18.0}, {QPointF(124, 34), 14.0}, {QPointF(46, 50), 15.0},
                                   {QPointF(84, 40), 15.0}}) {
            p.setBrush(QColor(112, 150, 150));
            p.drawEllipse(c, r, r * 0.8);
            p.setBrush(QColor(34, 56, 66));
            p.drawEllipse(c + QPointF(-2.2, 2.2), r - 1.2, r * 0.8 - 1.2);
        }
        // 60 small leaf dots scattered over the crown, x 2..136 and y 0..62.
        Rng leaves(1011);
        p.setBrush(QColor(70, 104, 110));
        for (int i = 0; i < 60; ++i) {
            const QPointF at(leaves.range(2, 136), leaves.range(0, 62));
            p.drawEllipse(at, 2.2, 1.4);
        }
    }

    // Traces the upper edge every 6 units from x 96 to 334. It rounds the tip with a quad ending 3
    // below the top at x 340. It then walks back along the lower edge (top plus twice the half
    // width) from 338 down to 98, and closes.
    static QPainterPath branchPath()
    {
        QPainterPath path(QPointF(96, branchTop(96)));
        for (double x = 100; x <= 338; x += 6)
            path.lineTo(x, branchTop(x));
        path.quadTo(QPointF(344, branchTop(338) + 1), QPointF(340, branchTop(338) + 3));
        for (double x = 338; x >= 96; x -= 6)
            path.lineTo(x, branchTop(x) + 2 * branchHalfWidth(x));
        path.closeSubpath();
        return path;
    }

    // Stage 2: the long branch, lit along its top by the moon, with twigs.
    static void paintBranch(QPainter &p)
    {
        // Twigs are painted before the branch so the branch body covers their bases. Each is a
        // dark wide stroke with a lighter narrow stroke on top.
        p.setPen(QPen(Outline, 3.2, Qt::SolidLine, Qt::RoundCap));
        for (const auto &[from, to] : {std::pair{QPointF(200, 78), QPointF(214, 58)},
                                      {QPointF(276, 70), QPointF(292, 86)},
                                      {QPointF(326, 66), QPointF(346, 56)}}) {
            p.drawLine(from, to);
        }
        p.setPen(QPen(QColor(126, 134, 178), 1.8, Qt::SolidLine, Qt::RoundCap));
        for (const auto &[from, to] : {std::pair{QPointF(200, 78), QPointF(214, 58)},
                                      {QPointF(276, 70), QPointF(292, 86)},
                                      {QPointF(326, 66), QPointF(346, 56)}}) {
            p.drawLine(from, to);
        }
        // A vertical gradient: lit at the branch's top around y 60, darker by y 100.
        QLinearGradient lit(0, 60, 0, 100);
        lit.setColorAt(0.0, BarkLit);
        lit.setColorAt(1.0, QColor(86, 94, 136));
        outlined(p, branchPath(), lit, Outline, 1.3);
        // Leaves on the twigs.
        p.setPen(QPen(Outline, 0.8));
        p.setBrush(QColor(120, 168, 150));
        // Leaves placed beside the free ends of the three twigs.
        for (const QPointF &leaf : {QPointF(214, 56), QPointF(208, 60), QPointF(292, 88), QPointF(286, 90),
                                    QPointF(346, 54), QPointF(340, 58)}) {
            p.drawEllipse(leaf, 3.6, 2.2);
        }
    }

    // Drawn in local coordinates with the feet at the origin and up as negative y. The ear tufts
    // reach y −36, so at scale s the owl stands 36 × s tall.
    static void paintOwl(QPainter &p, QPointF feet, double s)
    {
        p.save();
        p.translate(feet);
        p.scale(s, s);
        QPainterPath body(QPointF(-11, -10));
        body.cubicTo(QPointF(-13, -24), QPointF(-10, -32), QPointF(-9, -36));
        body.lineTo(-5, -31);
        body.quadTo(QPointF(0, -33), QPointF(5, -31));
        body.lineTo(9, -36);
        body.cubicTo(QPointF(10, -32), QPointF(13, -24), QPointF(11, -10));
        body.quadTo(QPointF(8, 0), QPointF(0, 0));
        body.quadTo(QPointF(-8, 0), QPointF(-11, -10));
        QLinearGradient feather(0, -36, 0, 0);
        feather.setColorAt(0.0, QColor(176, 150, 122));
        feather.setColorAt(1.0, QColor(120, 98, 80));
        outlined(p, body, feather, Outline, 1.3);
        // Pale belly with a few chevrons.
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(230, 216, 186));
        p.drawEllipse(QPointF(0, -9), 6.5, 8);
        p.setPen(QPen(QColor(150, 124, 96), 0.9));
        // Three small chevrons at y −13, −9 and −5 on the belly.
        for (int i = 0; i < 3; ++i) {
            const double y = -13 + i * 4;
            p.drawLine(QPointF(-2, y), QPointF(0, y + 1.5));
            p.drawLine(QPointF(0, y + 1.5), QPointF(2, y));
        }
        // Big friendly eyes and a small beak.
        for (double x : {-5.0, 5.0}) {
            p.setPen(QPen(Outline, 1));
            p.setBrush(QColor(255, 214, 90));
            p.drawEllipse(QPointF(x, -24), 4.6, 4.6);
            p.setPen(Qt::NoPen);
            p.setBrush(QColor(20, 16, 20));
            p.drawEllipse(QPointF(x, -24), 2.2, 2.2);
            p.setBrush(Qt::white);
            p.drawEllipse(QPointF(x - 0.8, -25), 0.8, 0.8);
        }
        p.setBrush(QColor(232, 150, 60));
        QPainterPath beak(QPointF(-1.6, -20));
        beak.lineTo(1.6, -20);
        beak.lineTo(0, -16.5);
        beak.closeSubpath();
        p.drawPath(beak);
        // Feet on the branch.
        p.setPen(QPen(QColor(232, 160, 70), 1.4, Qt::SolidLine, Qt::RoundCap));
        // The toes run from 1 above to 1.5 below the feet point, so they overlap whatever the owl
        // stands on.
        for (double x : {-3.0, 3.0})
            p.drawLine(QPointF(x, -1), QPointF(x, 1.5));
        // Undoes the translate and scale as well as the pen and brush changes.
        p.restore();
    }

    // Stage 4: a paper lantern on a string, glowing warm.
    static void paintLantern(QPainter &p)
    {
        // Starts 1 unit inside the branch's lower edge. At x 246 the branch is about 9.6 thick.
        const QPointF top(at::Lantern.x(), branchTop(at::Lantern.x()) + 2 * branchHalfWidth(at::Lantern.x()) - 1);
        // The lantern hangs 24 below its string's top. Its glow, 30 in radius, is painted first so
        // the lantern body sits over it.
        const QPointF c = top + QPointF(0, 24);
        QRadialGradient glow(c, 30);
        glow.setColorAt(0.0, QColor(255, 210, 120, 130));
        glow.setColorAt(1.0, QColor(255, 210, 120, 0));
        p.setPen(Qt::NoPen);
        p.setBrush(glow);
        p.drawEllipse(c, 30, 30);
        p.setPen(QPen(QColor(200, 190, 170), 1));
        // The string stops at 11 above the centre, the top of the 11-high body, under the top cap.
        p.drawLine(top, c + QPointF(0, -11));
        QRadialGradient paper(c + QPointF(-2, -2), 12);
        paper.setColorAt(0.0, QColor(255, 246, 200));
        paper.setColorAt(1.0, QColor(244, 156, 70));
        // The lambda builds the ellipse as a path because outlined takes a path.
        outlined(p, [&] {
            QPainterPath body;
            body.addEllipse(c, 9, 11);
            return body;
        }(), paper, QColor(120, 56, 24), 1.1);
        p.setPen(QPen(QColor(196, 110, 50), 0.8));
        p.setBrush(Qt::NoBrush);
        for (double dx : {-4.5, 0.0, 4.5})
            p.drawLine(c + QPointF(dx, -10.5), c + QPointF(dx, 10.5));
        p.setPen(QPen(QColor(60, 40, 30), 1));
        p.setBrush(QColor(80, 56, 40));
        // Top and bottom caps, each 3 high, straddle the body's ends at ±11. They cover where the
        // ribs meet.
        p.drawRect(QRectF(c.x() - 4.5, c.y() - 13, 9, 3));
        p.drawRect(QRectF(c.x() - 4.5, c.y() + 10, 9, 3));
    }

    // Order matters: face circle, nightcap, its stripes, tassel, brim, then face. The brim covers
    // the cap's lower edge, and the face is moved 0.14 r down to sit below the brim.
    static void paintHead(QPainter &p, const Figure &f, Mood mood)
    {
        const double r = f.r;
        p.setPen(QPen(Outline, 1.6));
        p.setBrush(QColor(246, 226, 208));
        p.drawEllipse(f.head, r, r);
        // Nightcap with a tassel, flopping to the right.
        QPainterPath cap(f.head + QPointF(-r * 1.04, -r * 0.15));
        cap.cubicTo(f.head + QPointF(-r * 1.0, -r * 1.3), f.head + QPointF(r * 0.9, -r * 1.4),
                    f.head + QPointF(r * 1.7, -r * 0.4));
        cap.quadTo(f.head + QPointF(r * 1.9, r * 0.2), f.head + QPointF(r * 1.95, r * 0.45));
        cap.quadTo(f.head + QPointF(r * 1.5, -r * 0.1), f.head + QPointF(r * 1.02, -r * 0.2));
        cap.quadTo(f.head + QPointF(0, -r * 0.45), f.head + QPointF(-r * 1.04, -r * 0.15));
        outlined(p, cap, QColor(90, 120, 210), Outline, 1.3);
        // The clip is limited to this save/restore so the tassel, brim and face are not clipped to
        // the cap.
        p.save();
        p.setClipPath(cap);
        p.setPen(QPen(QColor(236, 240, 252), 2.2));
        // Diagonal stripes 6 apart, wide enough to cross the whole cap for any radius near the
        // figure's.
        for (int i = -3; i < 6; ++i)
            p.drawLine(f.head + QPointF(i * 6 - 6, -r * 1.6), f.head + QPointF(i * 6 + 8, r * 0.6));
        p.restore();
        p.setPen(QPen(Outline, 1.1));
        p.setBrush(QColor(250, 250, 255));
        p.drawEllipse(f.head + QPointF(r * 1.95, r * 0.55), 3.6, 3.6);
        p.setPen(QPen(Outline, 1.3));
        p.setBrush(QColor(236, 240, 252));
        p.drawRoundedRect(QRectF(f.head.x() - r * 1.08, f.head.y() - r * 0.42, r * 2.16, r * 0.34), 2, 2);
        paintFace(p, f.head + QPointF(0, r * 0.14), r, mood,
                  {QColor(30, 30, 60), Qt::white, QColor(236, 140, 150, 150), QColor(150, 200, 250), 1.7});
    }

    // Vertical stripes every 5 units from `from` to `to`, clipped to the given shape. The clip is
    // undone on return.
    static void stripes(QPainter &p, const QPainterPath &clip, double from, double to, double y0, double y1)
    {
        p.save();
        p.setClipPath(clip);
        p.setPen(QPen(PyjamaStripe, 1.6));
        for (double x = from; x <= to; x += 5)
            p.drawLine(QPointF(x, y0), QPointF(x, y1));
        p.restore();
    }

    static void paintTop(QPainter &p, const Figure &f)
    {
        const double r = f.r;
        p.setPen(QPen(Outline, 1.2));
        p.setBrush(QColor(246, 226, 208));
        // The neck runs from 2 above the neck point down to the shoulder line, so the top covers
        // its lower end.
        p.drawRect(QRectF(f.neck.x() - 3, f.neck.y() - 2, 6, f.shoulder.y() - f.neck.y() + 2));
        QPainterPath top(f.shoulder + QPointF(-r * 0.8, r * 0.05));
        top.quadTo(f.shoulder + QPointF(0, -r * 0.45), f.shoulder + QPointF(r * 0.8, r * 0.05));
        top.lineTo(f.hip + QPointF(r * 0.72, r * 0.2));
        top.lineTo(f.hip + QPointF(-r * 0.72, r * 0.2));
        top.closeSubpath();
        // Filled, then striped, then stroked again with no brush. The stripes, drawn over the
        // fill, would otherwise cover the outline's inner half.
        outlined(p, top, Pyjama, Outline, 1.4);
        stripes(p, top, f.hip.x() - r, f.hip.x() + r, f.shoulder.y() - r, f.hip.y() + r);
        outlined(p, top, Qt::NoBrush, Outline, 1.4);
        p.setPen(QPen(Outline, 0.8));
        p.setBrush(Qt::white);
        // Three buttons down the middle at 0.5 r, 1.15 r and 1.8 r below the shoulder.
        for (int i = 0; i < 3; ++i)
            p.drawEllipse(f.shoulder + QPointF(0, r * (0.5 + i * 0.65)), 1.3, 1.3);
    }

    static void paintArms(QPainter &p, const Figure &f)
    {
        const double r = f.r;
        for (const QPointF &hand : {f.leftHand, f.rightHand}) {
            // The side comes from the hand's x against the shoulder. A hand straight below the
            // shoulder counts as right.
            const double side = hand.x() < f.shoulder.x() ? -1 : 1;
            const QPointF from = f.shoulder + QPointF(side * r * 0.55, r * 0.15);
            QPainterPath sleeve(from);
            sleeve.lineTo(hand);
            QPainterPathStroker stroker;
            // The sleeve is a 7-wide stroke turned into a path. It can then be outlined like any
            // shape and used as a clip for its stripes.
            stroker.setWidth(7);
            stroker.setCapStyle(Qt::RoundCap);
            const QPainterPath shape = stroker.createStroke(sleeve);
            outlined(p, shape, Pyjama, Outline, 1.3);
            p.save();
            p.setClipPath(shape);
            p.setPen(QPen(PyjamaStripe, 1.5));
            for (int i = 1; i < 6; ++i) {
                // Five stripes at sixths along the sleeve. Each is tilted by ±1.5 according to the
                // side, so both arms mirror.
                const QPointF m = QLineF(from, hand).pointAt(i / 6.0);
                p.drawLine(m + QPointF(-5, 1.5 * side), m + QPointF(5, -1.5 * side));
            }
            p.restore();
            p.setPen(QPen(Outline, 1.2));
            p.setBrush(QColor(246, 226, 208));
            // The hand is drawn last, 2.5 below the hand point, so it covers the sleeve's rounded
            // end.
            p.drawEllipse(hand + QPointF(0, 2.5), 3.4, 3.4);
        }
    }

    static void paintLegs(QPainter &p, const Figure &f)
    {
        const double r = f.r;
        for (const QPointF &foot : {f.leftFoot, f.rightFoot}) {
            const double side = foot.x() < f.hip.x() ? -1 : 1;
            const QPointF from = f.hip + QPointF(side * r * 0.38, r * 0.05);
            QPainterPath leg(from);
            leg.lineTo(foot);
            QPainterPathStroker stroker;
            // Flat caps end the leg square at the foot, where the slipper covers it. Seven
            // horizontal stripes are placed at eighths of its length.
            stroker.setWidth(8);
            stroker.setCapStyle(Qt::FlatCap);
            const QPainterPath shape = stroker.createStroke(leg);
            outlined(p, shape, Pyjama, Outline, 1.3);
            p.save();
            p.setClipPath(shape);
            p.setPen(QPen(PyjamaStripe, 1.5));
            for (int i = 1; i < 8; ++i) {
                const QPointF m = QLineF(from, foot).pointAt(i / 8.0);
                p.drawLine(m + QPointF(-6, 0), m + QPointF(6, 0));
            }
            p.restore();
            // Red slippers.
            QPainterPath slipper(foot + QPointF(-4.5, -1));
            slipper.lineTo(foot + QPointF(4.5, -1));
            // The toe bulges out by `side`, so each slipper points away from the body.
            slipper.quadTo(foot + QPointF(side * 10, 0), foot + QPointF(side * 9, 4));
            slipper.lineTo(foot + QPointF(-side * 4.5, 4));
            slipper.closeSubpath();
            outlined(p, slipper, QColor(214, 60, 60), Outline, 1.1);
        }
    }
};

} // namespace

// Factory for this appearance. The caller owns the returned object.
std::unique_ptr<Appearance> makeNoc()
{
    return std::make_unique<Noc>();
}

} // namespace appearances
