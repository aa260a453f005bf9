// Zima: a snowy day in the mountains. A chalet with smoke from its chimney
// and a snowman on the left, the gallows on the right standing on a pile of
// firewood, snow on every timber, and a child in a bobble hat and a red
// anorak.
#include "scenekit.h"

#include <QLinearGradient>
#include <QRadialGradient>
#include <QtMath>

using namespace artkit;

namespace appearances {
namespace {

using namespace scene;

namespace at {
// The woodpile's bottom row is placed from Ground: its log centres sit at Ground - 7 + 2 = 213.
constexpr double Ground = 218;
// Beam runs from its right end at x 402 to its left end at x 190, so paintBeam takes x2 as the
// left and x1 as the right end; Post's second point is its top, where the snow cap goes.
constexpr QLineF Post(392, 206, 392, 44);
constexpr QLineF Beam(402, 48, 190, 48);
constexpr QLineF Brace(391, 96, 344, 50);
// The figure hangs from this line's lower end, (212, 92); paintBeam keeps icicles 8 units clear of
// its x.
constexpr QLineF Rope(212, 53, 212, 92);
} // namespace at

const QColor Ink(34, 30, 40);
const QColor Snow(248, 251, 255);
const QColor SnowShade(196, 214, 238);
const WoodPalette Spruce{QColor(132, 90, 56), QColor(80, 50, 28), QColor(40, 24, 12), QColor(64, 40, 20, 150)};
const QColor Anorak(206, 52, 46);
const QColor AnorakDark(150, 30, 30);
const QColor Skin(252, 222, 200);


// Six arms 60 degrees apart, the first pointing straight down; each forks at 0.55 r into two twigs
// along dir ± side times 0.25 r, about 0.35 r long at 45 degrees. save and restore keep this pen
// from reaching the caller.
void paintSnowflake(QPainter &p, QPointF c, double r, const QColor &colour, double width)
{
    p.save();
    p.setPen(QPen(colour, width, Qt::SolidLine, Qt::RoundCap));
    for (int i = 0; i < 6; ++i) {
        const double a = qDegreesToRadians(i * 60.0 + 90);
        const QPointF dir(qCos(a), qSin(a));
        const QPointF side(-dir.y(), dir.x());
        p.drawLine(c, c + dir * r);
        const QPointF fork = c + dir * (r * 0.55);
        p.drawLine(fork, fork + (dir + side) * (r * 0.25));
        p.drawLine(fork, fork + (dir - side) * (r * 0.25));
    }
    p.restore();
}

// A fir tree in layers, each with snow along its top.
void paintFir(QPainter &p, QPointF foot, double h, const QColor &needles, const QColor &snow)
{
    p.save();
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(86, 60, 40));
    p.drawRect(QRectF(foot.x() - h * 0.04, foot.y() - h * 0.12, h * 0.08, h * 0.12));
    // Tiers are 0.42 h tall with bottoms 0.27 h apart and half-widths 0.3, 0.23, 0.16 h; for h 70
    // the bottoms lie 7, 25.9 and 44.8 above the foot and the tip at 74.2, so each tier covers the
    // tip of the one below.
    for (int layer = 0; layer < 3; ++layer) {
        const double bottom = foot.y() - h * (0.1 + layer * 0.27);
        const double top = bottom - h * 0.42;
        const double half = h * (0.3 - layer * 0.07);
        QPainterPath tier(QPointF(foot.x() - half, bottom));
        tier.lineTo(foot.x(), top);
        tier.lineTo(foot.x() + half, bottom);
        tier.closeSubpath();
        p.setBrush(needles);
        p.drawPath(tier);
        // The snow runs along both slanted edges, and its lower edge bows up to 0.1 h above the
        // tier's bottom in the middle.
        QPainterPath cap(QPointF(foot.x() - half * 0.86, bottom - h * 0.04));
        cap.lineTo(foot.x(), top + 0.5);
        cap.lineTo(foot.x() + half * 0.86, bottom - h * 0.04);
        cap.quadTo(QPointF(foot.x() + half * 0.4, bottom - h * 0.14), QPointF(foot.x(), bottom - h * 0.1));
        cap.quadTo(QPointF(foot.x() - half * 0.4, bottom - h * 0.14), QPointF(foot.x() - half * 0.86, bottom - h * 0.04));
        p.setBrush(snow);
        p.drawPath(cap);
    }
    p.restore();
}

// Each override paints one picture in its own space: SceneSize for the backdrop and pieces,
// DownPartSize and ScoreSize for the other two. The pieces all read the at:: lines, so moving one
// moves every piece built on it.
class Zima final : public Appearance
{
public:
    QString name() const override { return QStringLiteral("Zima"); }

    std::array<QColor, LabelColourCount> labelColours() const override
    {
        return {QColor(20, 36, 84), QColor(22, 40, 88), QColor(150, 30, 30),
                QColor(150, 30, 30), QColor(22, 40, 88), QColor(20, 84, 60)};
    }

    // Snow is large flat areas, which PNG packs well.
    FileFormat stageFormat(int) const override { return {"png"}; }
    FileFormat downPartFormat() const override { return {"png"}; }
    FileFormat scoreBackgroundFormat() const override { return {"png"}; }
    FileFormat doubleSizeFormat() const override { return {"png"}; }

protected:
    // Layers go back to front, each covering what came before: sky, sun, mountains and caps, far
    // forest, snowfield, hollows, chalet, near firs, snowman, ski tracks, falling snow.
    void paintBackdrop(QPainter &p) const override
    {
        const QRectF all(QPointF(0, 0), QSizeF(SceneSize));
        fillVertical(p, all, {{0.0, QColor(142, 176, 216)}, {0.6, QColor(206, 222, 240)}, {1.0, QColor(232, 238, 248)}});
        // A pale winter sun behind thin haze.
        QRadialGradient sun(QPointF(300, 64), 40);
        sun.setColorAt(0.0, QColor(255, 252, 236, 230));
        sun.setColorAt(0.35, QColor(255, 250, 230, 160));
        sun.setColorAt(1.0, QColor(255, 250, 230, 0));
        // The disc has the gradient's radius and the last stop has zero alpha, so the sun fades
        // out with no edge.
        p.setPen(Qt::NoPen);
        p.setBrush(sun);
        p.drawEllipse(QPointF(300, 64), 40, 40);

        // Mountains with snowy tops.
        QPainterPath range(QPointF(0, 190));
        const QPointF peaks[] = {{0, 150}, {40, 118}, {78, 140}, {130, 96}, {182, 136}, {230, 120}, {268, 142},
                                 {318, 104}, {372, 138}, {420, 112}, {473, 146}};
        for (const QPointF &pk : peaks)
            range.lineTo(pk);
        range.lineTo(473, 190);
        range.closeSubpath();
        p.setBrush(QColor(150, 172, 206));
        p.drawPath(range);
        p.setBrush(QColor(236, 242, 252));
        // Only points higher than both neighbours (smaller y) get a cap, and the loop never
        // reaches the first or last point; with these peaks that caps x 40, 130, 230, 318 and 420.
        // A cap reaches 35% down each slope, its inner corners pulled in for a ragged lower edge.
        for (int i = 1; i + 1 < int(std::size(peaks)); ++i) {
            const QPointF a = peaks[i - 1], pk = peaks[i], b = peaks[i + 1];
            if (pk.y() > a.y() || pk.y() > b.y())
                continue;
            QPainterPath cap(pk);
            cap.lineTo(QLineF(pk, b).pointAt(0.35));
            cap.lineTo(QLineF(pk, b).pointAt(0.22) + QPointF(-3, 4));
            cap.lineTo(QLineF(pk, a).pointAt(0.28) + QPointF(2, 6));
            cap.lineTo(QLineF(pk, a).pointAt(0.35));
            cap.closeSubpath();
            p.drawPath(cap);
        }

        // Far forest, then the snowfield.
        Rng rng(1201);
        // The seed is fixed, and the same rng feeds the falling snow below, so drawing more or
        // fewer values here moves every flake.
        for (double x = -6; x < 480; x += rng.range(9, 16))
            paintFir(p, QPointF(x, 196 + rng.range(-2, 2)), rng.range(20, 30), QColor(70, 104, 108), QColor(226, 236, 248));
        QPainterPath field = rollingHills(all.width(), all.height(), 200, 4, 0.012, 1.2, 2, 0.05, 0.3);
        QLinearGradient snow(0, 194, 0, all.height());
        snow.setColorAt(0.0, QColor(232, 240, 252));
        snow.setColorAt(1.0, Snow);
        p.setBrush(snow);
        p.drawPath(field);
        // Soft blue hollows in the snow.
        p.setBrush(QColor(186, 206, 236, 120));
        for (const auto &[c, w] : {std::pair{QPointF(150, 238), 60.0}, {QPointF(300, 226), 46.0}, {QPointF(40, 244), 40.0}})
            p.drawEllipse(c, w, 5);

        // Chalet, near firs and snowman come after the field so they stand in front of it.
        paintChalet(p);
        for (const auto &[x, h] : {std::pair{14.0, 70.0}, {150.0, 58.0}, {288.0, 64.0}, {460.0, 54.0}})
            paintFir(p, QPointF(x, at::Ground + 4), h, QColor(40, 92, 70), Snow);
        paintSnowman(p, QPointF(112, at::Ground + 10));
        // Ski tracks across the field.
        p.setPen(QPen(QColor(170, 192, 226), 1.1));
        p.setBrush(Qt::NoBrush);
        for (double dy : {0.0, 4.0}) {
            QPainterPath track(QPointF(160, 249 - dy));
            track.cubicTo(QPointF(220, 236 - dy), QPointF(280, 240 - dy), QPointF(340, 226 - dy));
            p.drawPath(track);
        }

        // Falling snow, kept off the miss counter.
        for (int i = 0; i < 90; ++i) {
            // A position is drawn for each of the 90 tries; tries inside CounterKeepClear are
            // skipped before their radius is drawn, so fewer than 90 flakes appear.
            const QPointF f(rng.range(0, all.width()), rng.range(0, all.height()));
            if (CounterKeepClear.contains(f))
                continue;
            const double r = rng.range(0.8, 2.0);
            p.setPen(QPen(QColor(150, 176, 214), 0.5));
            p.setBrush(QColor(255, 255, 255, 235));
            p.drawEllipse(f, r, r);
        }
    }

    void paintPiece(QPainter &p, int piece, Mood mood) const override
    {
        // All four figure pieces build on this one Figure from the rope's lower end, so they line
        // up with each other.
        const Figure f = figureBelow(at::Rope.p2(), 15);
        // Pieces 1 to 9 go woodpile, post, beam, brace, rope, head, anorak, arms, legs; any other
        // number draws nothing, and only the head uses mood.
        switch (piece) {
        case 1: paintWoodpile(p); break;
        case 2:
            timber(p, at::Post, 12, Spruce, 1202);
            paintSnowCap(p, QRectF(at::Post.x2() - 8, at::Post.y2() - 11, 16, 8));
            break;
        case 3: paintBeam(p); break;
        case 4: timber(p, at::Brace, 8, Spruce, 1204); break;
        case 5:
            // The rope's extra point lies on the beam's centre line at (212, 48), above the rope's
            // own start at y 53.
            hangingRope(p, at::Rope, 5.2, {QColor(120, 82, 46), QColor(72, 48, 24), Ink}, QPointF(at::Rope.x1(), at::Beam.y1()),
                        11);
            break;
        case 6: paintHead(p, f, mood); break;
        case 7: paintAnorak(p, f); break;
        case 8: paintArms(p, f); break;
        case 9: paintLegs(p, f); break;
        default: break;
        }
    }

    void paintDownPart(QPainter &p) const override
    {
        const QRectF all(QPointF(0, 0), QSizeF(DownPartSize));
        fillVertical(p, all, {{0.0, QColor(240, 245, 252)}, {1.0, QColor(222, 232, 246)}});

        // Drifts along the bottom, below the keyboard.
        QPainterPath drift = rollingHills(all.width(), all.height() + 2, 112, 3, 0.03, 0.6, 2, 0.09, 1.4);
        p.setPen(Qt::NoPen);
        p.setBrush(Snow);
        p.drawPath(drift);
        // The crest works out 112 + 3 sin(0.03 x + 0.6) + 2 sin(0.09 x + 1.4), the same numbers
        // given to rollingHills above, as a line along the drift's top; keep the two in step.
        QPainterPath crest;
        // Steps of 3 up to width + 3 put the last point past the right edge; the first point opens
        // the path with moveTo.
        for (int x = 0; x <= int(all.width()) + 3; x += 3) {
            const double y = 112 + 3 * qSin(x * 0.03 + 0.6) + 2 * qSin(x * 0.09 + 1.4);
            x == 0 ? crest.moveTo(x, y) : crest.lineTo(x, y);
        }
        p.setPen(QPen(QColor(176, 198, 232), 1));
        p.setBrush(Qt::NoBrush);
        p.drawPath(crest);
        // A sledge and two small firs beside the second row of letters.
        paintSledge(p, QPointF(300, 108));
        paintFir(p, QPointF(416, 112), 36, QColor(40, 92, 70), Snow);
        paintFir(p, QPointF(444, 114), 28, QColor(40, 92, 70), Snow);
        for (const QPointF &c : {QPointF(236, 86), QPointF(352, 82), QPointF(384, 96)})
            paintSnowflake(p, c, 6, QColor(120, 160, 214), 1.2);
    }

    void paintScoreBackground(QPainter &p) const override
    {
        const QRectF all(QPointF(0, 0), QSizeF(ScoreSize));
        fillVertical(p, all, {{0.0, QColor(232, 240, 250)}, {1.0, QColor(214, 228, 246)}});
        // Frost creeping in from the corners, and snowflakes along the top.
        Rng rng(1301);
        p.setBrush(Qt::NoBrush);
        // Frost grows from both bottom corners; dir flips the x and y steps so each fan points
        // into the picture.
        for (const auto &[corner, dir] : {std::pair{QPointF(0, all.height()), QPointF(1, -1)},
                                          {QPointF(all.width(), all.height()), QPointF(-1, -1)}}) {
            for (int i = 0; i < 14; ++i) {
                const double a = rng.range(0.1, 1.45);
                // Angles from 0.1 to 1.45 radians keep each stroke between the bottom edge and the
                // side: for the left corner, a of 0.785 and length 40 put the tip about 28.3 right
                // and 28.3 up. Each stroke gets two 6-unit twigs at 60% of its length.
                const QPointF tip = corner + QPointF(dir.x() * qCos(a), dir.y() * qSin(a)) * rng.range(30, 56);
                p.setPen(QPen(QColor(170, 196, 232), 1.1, Qt::SolidLine, Qt::RoundCap));
                p.drawLine(corner, tip);
                const QPointF mid = QLineF(corner, tip).pointAt(0.6);
                p.drawLine(mid, mid + QPointF(dir.x() * 6, 0));
                p.drawLine(mid, mid + QPointF(0, dir.y() * 6));
            }
        }
        for (int i = 0; i < 7; ++i)
            paintSnowflake(p, QPointF(74 + i * 51, 16), 7 - (i % 2) * 2, QColor(110, 150, 206), 1.3);
        p.setPen(QPen(QColor(150, 180, 220), 2));
        p.setBrush(Qt::NoBrush);
        p.drawRoundedRect(all.adjusted(3, 3, -3, -3), 8, 8);
        // Scaled by 0.7 about its base, the snowman's pot top is about 54 units up instead of 77.
        paintSnowman(p, QPointF(88, 290), 0.7);
        paintFir(p, QPointF(150, 290), 44, QColor(40, 92, 70), Snow);
        paintFir(p, QPointF(180, 290), 34, QColor(40, 92, 70), Snow);
    }

private:
    // A dome from the bottom corners of r up to the middle of its top edge, closed flat along the
    // bottom.
    static void paintSnowCap(QPainter &p, const QRectF &r)
    {
        QPainterPath cap(QPointF(r.left(), r.bottom()));
        cap.quadTo(QPointF(r.left(), r.top()), QPointF(r.center().x(), r.top()));
        cap.quadTo(QPointF(r.right(), r.top()), QPointF(r.right(), r.bottom()));
        cap.closeSubpath();
        outlined(p, cap, Snow, SnowShade, 1);
    }

    static void paintWoodpile(QPainter &p)
    {
        // Logs seen end-on, stacked four, three, two, with snow on top.
        const double r = 7;
        const QPointF base(392, at::Ground - r + 2);
        // Rows of 4, 3 and 2 logs of radius 7, each centred on x 392 and raised r * 1.72 = 12.04,
        // less than a log's 14 width, so each upper log sits in the gap between two below; the
        // bottom centres are x 371, 385, 399, 413.
        for (int row = 0; row < 3; ++row) {
            const int count = 4 - row;
            for (int i = 0; i < count; ++i) {
                const QPointF c = base + QPointF((i - (count - 1) / 2.0) * 2 * r, -row * r * 1.72);
                p.setPen(QPen(Ink, 1.3));
                p.setBrush(QColor(96, 62, 34));
                p.drawEllipse(c, r, r);
                p.setBrush(QColor(178, 118, 62));
                p.setPen(Qt::NoPen);
                p.drawEllipse(c + QPointF(0.4, -0.4), r - 2, r - 2);
                p.setBrush(Qt::NoBrush);
                p.setPen(QPen(QColor(110, 70, 36), 0.8));
                p.drawEllipse(c + QPointF(0.4, -0.4), r * 0.45, r * 0.45);
                p.drawEllipse(c + QPointF(0.4, -0.4), 1, 1);
            }
        }
        // 3.44 r is the two row steps, so the 7-unit rect spans y 177.9 to 184.9, from 4 above the
        // top logs' edge to 3 onto them, and its 4 r width covers both top logs, x 378 to 406.
        paintSnowCap(p, QRectF(base.x() - 2 * r, base.y() - 3.44 * r - r - 4, 4 * r, 7));
    }

    static void paintBeam(QPainter &p)
    {
        timber(p, at::Beam, 11, Spruce, 1203);
        // Snow along the top and icicles along the bottom.
        QPainterPath snow(QPointF(at::Beam.x2() - 5, at::Beam.y1() - 4));
        for (double x = at::Beam.x2() - 5; x <= at::Beam.x1() + 4; x += 8)
            snow.quadTo(QPointF(x + 4, at::Beam.y1() - 11 - 2 * qSin(x * 0.3)), QPointF(x + 8, at::Beam.y1() - 4));
        snow.closeSubpath();
        outlined(p, snow, Snow, SnowShade, 1);
        Rng rng(1210);
        // A seed of its own keeps the icicles apart from the backdrop's random values. They hang
        // from y 53, below the beam's centre line, and skip x within 8 of the rope so none crosses
        // it.
        for (double x = at::Beam.x2() + 8; x < at::Beam.x1() - 8; x += rng.range(9, 16)) {
            if (qAbs(x - at::Rope.x1()) < 8)
                continue;
            const double len = rng.range(5, 12);
            QPainterPath icicle(QPointF(x - 2, at::Beam.y1() + 5));
            icicle.lineTo(x + 2, at::Beam.y1() + 5);
            icicle.lineTo(x, at::Beam.y1() + 5 + len);
            icicle.closeSubpath();
            outlined(p, icicle, QColor(226, 240, 255), QColor(120, 160, 210), 0.8);
        }
    }

    static void paintHead(QPainter &p, const Figure &f, Mood mood)
    {
        const double r = f.r;
        p.setPen(QPen(Ink, 1.8));
        p.setBrush(Skin);
        p.drawEllipse(f.head, r, r);
        // Knitted bobble hat with a folded brim.
        QPainterPath hat(f.head + QPointF(-r * 1.02, -r * 0.2));
        hat.cubicTo(f.head + QPointF(-r * 1.0, -r * 1.35), f.head + QPointF(r * 1.0, -r * 1.35),
                    f.head + QPointF(r * 1.02, -r * 0.2));
        hat.closeSubpath();
        outlined(p, hat, QColor(56, 96, 186), Ink, 1.5);
        p.save();
        p.setClipPath(hat);
        p.setPen(QPen(QColor(236, 242, 252), 1.6));
        for (int i = -4; i <= 4; ++i) {
            const QPointF c = f.head + QPointF(i * 4.2, -r * 0.78);
            p.drawLine(c + QPointF(-2, -2), c + QPointF(0, 1));
            p.drawLine(c + QPointF(0, 1), c + QPointF(2, -2));
        }
        p.restore();
        p.setPen(QPen(Ink, 1.4));
        p.setBrush(QColor(236, 242, 252));
        p.drawRoundedRect(QRectF(f.head.x() - r * 1.08, f.head.y() - r * 0.45, r * 2.16, r * 0.36), 2.5, 2.5);
        p.setPen(QPen(Ink, 1.2));
        p.setBrush(Snow);
        QPainterPath bobble;
        bobble.addEllipse(f.head + QPointF(r * 0.5, -r * 1.12), 4.6, 4.6);
        p.drawPath(bobble);
        paintFace(p, f.head + QPointF(0, r * 0.14), r, mood,
                  {Ink, Qt::white, QColor(240, 110, 110, 170), QColor(120, 180, 240), 1.8});
    }

    static void paintAnorak(QPainter &p, const Figure &f)
    {
        const double r = f.r;
        QPainterPath coat(f.shoulder + QPointF(-r * 0.9, r * 0.1));
        coat.quadTo(f.shoulder + QPointF(0, -r * 0.5), f.shoulder + QPointF(r * 0.9, r * 0.1));
        coat.lineTo(f.hip + QPointF(r * 0.8, r * 0.3));
        coat.lineTo(f.hip + QPointF(-r * 0.8, r * 0.3));
        coat.closeSubpath();
        QLinearGradient shade(coat.boundingRect().topLeft(), coat.boundingRect().topRight());
        shade.setColorAt(0.0, Anorak);
        shade.setColorAt(1.0, AnorakDark);
        outlined(p, coat, shade, Ink, 1.8);
        p.setPen(QPen(Ink, 1.2));
        p.drawLine(f.shoulder + QPointF(0, r * 0.2), f.hip + QPointF(0, r * 0.3));
        // Striped scarf with one end hanging down.
        QPainterPath scarf(f.neck + QPointF(-r * 0.6, -r * 0.05));
        scarf.quadTo(f.neck + QPointF(0, r * 0.45), f.neck + QPointF(r * 0.6, -r * 0.05));
        scarf.lineTo(f.neck + QPointF(r * 0.62, r * 0.55));
        scarf.quadTo(f.neck + QPointF(0, r * 0.95), f.neck + QPointF(-r * 0.62, r * 0.55));
        scarf.closeSubpath();
        QPainterPath tail(f.neck + QPointF(r * 0.15, r * 0.5));
        tail.lineTo(f.neck + QPointF(r * 0.55, r * 0.5));
        tail.lineTo(f.neck + QPointF(r * 0.6, r * 1.9));
        tail.lineTo(f.neck + QPointF(r * 0.22, r * 1.9));
        tail.closeSubpath();
        // The tail is painted first so the scarf loop lies over it; each part is filled, striped
        // inside a clip of its own shape, then outlined again with no fill so the stripes leave
        // its edge visible.
        for (const QPainterPath &part : {tail, scarf}) {
            outlined(p, part, QColor(52, 150, 90), Ink, 1.3);
            p.save();
            p.setClipPath(part);
            p.setPen(QPen(QColor(240, 246, 236), 2));
            for (int i = -6; i < 8; ++i)
                p.drawLine(f.neck + QPointF(-r, i * 4.5), f.neck + QPointF(r, i * 4.5 - 3));
            p.restore();
            outlined(p, part, Qt::NoBrush, Ink, 1.3);
        }
    }

    static void paintArms(QPainter &p, const Figure &f)
    {
        const double r = f.r;
        for (const QPointF &hand : {f.leftHand, f.rightHand}) {
            // side is -1 for a hand left of the shoulder, +1 otherwise, so each sleeve starts 0.65
            // r to its own side.
            const double side = hand.x() < f.shoulder.x() ? -1 : 1;
            const QPointF from = f.shoulder + QPointF(side * r * 0.65, r * 0.15);
            // The 9.6 ink stroke under the 7 sleeve leaves a 1.3 edge each side; mitten and thumb
            // come after to cover the sleeve's end, the thumb at -side on the body's side.
            p.setPen(QPen(Ink, 9.6, Qt::SolidLine, Qt::RoundCap));
            p.drawLine(from, hand);
            p.setPen(QPen(Anorak, 7, Qt::SolidLine, Qt::RoundCap));
            p.drawLine(from, hand);
            // Blue mittens.
            p.setPen(QPen(Ink, 1.3));
            p.setBrush(QColor(56, 96, 186));
            p.drawEllipse(hand + QPointF(0, 3), 4.2, 4.8);
            p.drawEllipse(hand + QPointF(-side * 3.4, 1.5), 1.8, 2.6);
        }
    }

    static void paintLegs(QPainter &p, const Figure &f)
    {
        const double r = f.r;
        for (const QPointF &foot : {f.leftFoot, f.rightFoot}) {
            const double side = foot.x() < f.hip.x() ? -1 : 1;
            const QPointF from = f.hip + QPointF(side * r * 0.4, r * 0.2);
            // Flat caps end the trousers at foot, where the boot drawn next covers them; the ink
            // stroke shows 1.3 beyond the trouser colour each side.
            p.setPen(QPen(Ink, 10, Qt::SolidLine, Qt::FlatCap));
            p.drawLine(from, foot);
            p.setPen(QPen(QColor(44, 52, 88), 7.4, Qt::SolidLine, Qt::FlatCap));
            p.drawLine(from, foot);
            QPainterPath boot(foot + QPointF(-5, -7));
            boot.lineTo(foot + QPointF(5, -7));
            boot.lineTo(foot + QPointF(5, 0));
            boot.quadTo(foot + QPointF(side * 11, 0), foot + QPointF(side * 10, 4.5));
            boot.lineTo(foot + QPointF(-side * 5, 4.5));
            boot.closeSubpath();
            outlined(p, boot, QColor(120, 76, 42), Ink, 1.2);
            p.setPen(QPen(Snow, 2));
            p.drawLine(foot + QPointF(-4.5, -6), foot + QPointF(4.5, -6));
        }
    }

    static void paintSnowman(QPainter &p, QPointF base, double s = 1.0)
    {
        // translate then scale makes s scale the whole snowman about base, and restore undoes
        // both; at s 1 the bottom ball reaches 1 unit below base.
        p.save();
        p.translate(base);
        p.scale(s, s);
        // Balls bottom to top, each lapping the one below by 3 and 2 units, lit from the upper
        // left.
        for (const auto &[y, r] : {std::pair{-16.0, 17.0}, {-42.0, 12.0}, {-61.0, 9.0}}) {
            QRadialGradient ball(QPointF(-r * 0.3, y - r * 0.3), r * 1.3);
            ball.setColorAt(0.0, Snow);
            ball.setColorAt(1.0, QColor(206, 222, 244));
            p.setPen(QPen(QColor(140, 170, 214), 1.1));
            p.setBrush(ball);
            p.drawEllipse(QPointF(0, y), r, r);
        }
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(30, 30, 36));
        for (const QPointF &c : {QPointF(-3.2, -63), QPointF(3.2, -63), QPointF(0, -46), QPointF(0, -39), QPointF(0, -32)})
            p.drawEllipse(c, 1.4, 1.4);
        p.setBrush(QColor(240, 130, 40));
        // The nose points right to x 11; the pot's brim at y -69 laps the top ball's crown at -70.
        QPainterPath carrot(QPointF(0, -60.5));
        carrot.lineTo(11, -58.5);
        carrot.lineTo(0, -57.5);
        carrot.closeSubpath();
        p.drawPath(carrot);
        // A pot for a hat and a broom.
        p.setPen(QPen(QColor(30, 30, 36), 1));
        p.setBrush(QColor(120, 80, 60));
        p.drawRect(QRectF(-7, -77, 14, 9));
        p.drawRect(QRectF(-9, -69, 18, 2.5));
        p.setPen(QPen(QColor(120, 84, 44), 2, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(12, -46), QPointF(26, -72));
        p.setPen(QPen(QColor(196, 160, 80), 1.2, Qt::SolidLine, Qt::RoundCap));
        for (int i = -3; i <= 3; ++i)
            p.drawLine(QPointF(26, -72), QPointF(26 + i * 1.6, -84));
        p.restore();
    }

    static void paintChalet(QPainter &p)
    {
        // Smoke goes first, so the lowest puff at (78, 142) sits behind the chimney top; the roof
        // then covers the chimney below about y 151.
        p.save();
        const QPointF at(34, 186);
        // Smoke from the chimney.
        p.setPen(Qt::NoPen);
        // Each puff moves 4 right and 9 up, grows, and fades from alpha 200 to 80.
        for (int i = 0; i < 5; ++i) {
            p.setBrush(QColor(236, 240, 248, 200 - i * 30));
            p.drawEllipse(at + QPointF(44 + i * 4, -44 - i * 9), 4 + i * 1.5, 3.5 + i * 1.2);
        }
        p.setBrush(QColor(150, 96, 60));
        p.drawRect(QRectF(at.x(), at.y() - 18, 62, 34));
        p.setBrush(QColor(110, 70, 44));
        p.drawRect(QRectF(at.x() + 40, at.y() - 44, 8, 18));
        QPainterPath roof(at + QPointF(-8, -16));
        roof.lineTo(at + QPointF(31, -40));
        roof.lineTo(at + QPointF(70, -16));
        roof.closeSubpath();
        p.setBrush(Snow);
        p.setPen(QPen(SnowShade, 1));
        p.drawPath(roof);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(255, 212, 120));
        p.drawRect(QRectF(at.x() + 8, at.y() - 10, 10, 9));
        p.drawRect(QRectF(at.x() + 44, at.y() - 10, 10, 9));
        p.setBrush(QColor(90, 56, 34));
        p.drawRect(QRectF(at.x() + 25, at.y() - 8, 11, 24));
        p.restore();
    }

    static void paintSledge(QPainter &p, QPointF c)
    {
        p.save();
        p.setPen(QPen(QColor(60, 30, 24), 2.2, Qt::SolidLine, Qt::RoundCap));
        p.setBrush(Qt::NoBrush);
        // Runner from 36 left of c, curling up at the front right, three struts up to y -4 and the
        // red seat over them from -9 to -3.
        QPainterPath runner(c + QPointF(-36, 6));
        runner.lineTo(c + QPointF(30, 6));
        runner.quadTo(c + QPointF(40, 6), c + QPointF(38, -2));
        p.drawPath(runner);
        for (double x : {-26.0, 0.0, 24.0})
            p.drawLine(c + QPointF(x, 6), c + QPointF(x, -4));
        p.setPen(QPen(QColor(60, 30, 24), 1));
        p.setBrush(QColor(200, 54, 44));
        p.drawRoundedRect(QRectF(c.x() - 34, c.y() - 9, 64, 6), 2, 2);
        p.restore();
    }
};

} // namespace

std::unique_ptr<Appearance> makeZima()
{
    return std::make_unique<Zima>();
}

} // namespace appearances
