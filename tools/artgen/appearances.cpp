#include "appearances.h"

#include "artkit.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <QtMath>

using namespace artkit;

namespace appearances {

namespace {

// Gallows and figure share one layout in every appearance, so a player who
// switches appearance sees the same game, only dressed differently.
namespace layout {
constexpr QPointF PostFoot(120, 206);
constexpr QPointF PostTop(120, 26);
constexpr QLineF Beam(110, 30, 300, 30);
constexpr QLineF Brace(121, 84, 170, 33);
constexpr QLineF Rope(280, 35, 280, 74);
constexpr QPointF HeadCentre(280, 87);
constexpr double HeadRadius = 15;
constexpr QPointF Neck(280, 102);
constexpr QPointF Shoulder(280, 113);
constexpr QPointF Hip(280, 152);
constexpr QPointF LeftHand(257, 139);
constexpr QPointF RightHand(303, 139);
constexpr QPointF LeftFoot(264, 191);
constexpr QPointF RightFoot(296, 191);
} // namespace layout

// A margin around the miss counter so speckles and stars stay off it.
const QRectF CounterKeepClear = QRectF(MissCounterArea).adjusted(-14, -8, 16, 10);

// Vertical gradient over a rectangle.
void fillVertical(QPainter &p, const QRectF &r, std::initializer_list<std::pair<double, QColor>> stops)
{
    QLinearGradient g(r.topLeft(), r.bottomLeft());
    for (const auto &[at, colour] : stops)
        g.setColorAt(at, colour);
    p.fillRect(r, g);
}

// A rolling skyline: sum of two sines, filled down to the bottom edge.
QPainterPath rollingHills(double width, double bottom, double base, double amp1, double freq1,
                          double phase1, double amp2, double freq2, double phase2)
{
    QPainterPath path(QPointF(0, bottom));
    for (int x = 0; x <= int(width); x += 3) {
        const double y = base + amp1 * qSin(x * freq1 + phase1) + amp2 * qSin(x * freq2 + phase2);
        path.lineTo(x, y);
    }
    path.lineTo(width, bottom);
    path.closeSubpath();
    return path;
}

QPainterPath armsPath()
{
    QPainterPath path(layout::LeftHand);
    path.lineTo(layout::Shoulder);
    path.lineTo(layout::RightHand);
    return path;
}

QPainterPath legsPath()
{
    QPainterPath path(layout::LeftFoot);
    path.lineTo(layout::Hip);
    path.lineTo(layout::RightFoot);
    return path;
}

QPainterPath bodyPath()
{
    QPainterPath path(layout::Neck);
    path.lineTo(layout::Hip);
    return path;
}

// Quiet, slightly sleepy face: the figure is not dead yet at stage 9.
void paintFace(QPainter &p, const QPointF &c, const QColor &ink)
{
    p.save();
    p.setPen(Qt::NoPen);
    p.setBrush(ink);
    p.drawEllipse(c + QPointF(-5, -3), 1.8, 1.8);
    p.drawEllipse(c + QPointF(5, -3), 1.8, 1.8);
    p.setPen(QPen(ink, 1.8, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    p.drawLine(c + QPointF(-4, 6), c + QPointF(4, 5));
    p.restore();
}

// Folk tulip, used as an ornament on the light paper backgrounds.
void paintTulip(QPainter &p, QPointF base, double h, const QColor &bloom, const QColor &leaf)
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

// The spinning wheel the game is named after, as a quiet line drawing.
void paintWheelOutline(QPainter &p, QPointF c, double r, const QColor &ink)
{
    p.save();
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(ink, 2.4));
    p.drawEllipse(c, r, r);
    p.setPen(QPen(ink, 1.2));
    p.drawEllipse(c, r - 4, r - 4);
    for (int i = 0; i < 8; ++i) {
        const double a = qDegreesToRadians(i * 45.0 + 10);
        p.drawLine(c + QPointF(qCos(a), qSin(a)) * 3.5, c + QPointF(qCos(a), qSin(a)) * (r - 4));
    }
    p.setBrush(ink);
    p.drawEllipse(c, 3.5, 3.5);
    // Legs and treadle.
    p.setPen(QPen(ink, 2.0, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(c, c + QPointF(-r * 0.75, r * 1.25));
    p.drawLine(c, c + QPointF(r * 0.75, r * 1.25));
    p.drawLine(c + QPointF(-r * 0.95, r * 1.25), c + QPointF(r * 0.95, r * 1.25));
    p.restore();
}

// ---------------------------------------------------------------------------
// Standard: a summer day on a meadow, wooden gallows, dark ink figure.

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

    QImage downPart() const override
    {
        QImage image = canvas(DownPartSize.width(), DownPartSize.height(), Qt::white);
        QPainter p(&image);
        prepare(p);
        const QRectF all(QPointF(0, 0), QSizeF(DownPartSize));
        fillVertical(p, all, {{0.0, QColor(251, 246, 232)}, {1.0, QColor(237, 227, 203)}});
        // The meadow of the scene above ends in a soft edge.
        fillVertical(p, QRectF(0, 0, all.width(), 4), {{0.0, QColor(70, 128, 52)}, {1.0, QColor(128, 168, 96)}});
        fillVertical(p, QRectF(0, 4, all.width(), 2), {{0.0, QColor(200, 206, 170)}, {1.0, QColor(246, 240, 224)}});

        paintWheelOutline(p, QPointF(410, 62), 22, QColor(214, 192, 150));
        paintFolkBand(p, 110, all.width());
        return image;
    }

    QImage scoreBackground() const override
    {
        QImage image = canvas(ScoreSize.width(), ScoreSize.height(), Qt::white);
        QPainter p(&image);
        prepare(p);
        const QRectF all(QPointF(0, 0), QSizeF(ScoreSize));
        QLinearGradient paper(all.topLeft(), all.bottomRight());
        paper.setColorAt(0.0, QColor(252, 247, 234));
        paper.setColorAt(1.0, QColor(239, 229, 204));
        p.fillRect(all, paper);
        speckle(p, all.adjusted(6, 6, -6, -6), 500, QColor(170, 140, 90, 30), 1.1, 71);

        // Every other row gets a faint band, which helps the eye along a line.
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(150, 112, 52, 22));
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
        p.drawLine(QPointF(40, 19), QPointF(205, 19));
        p.drawLine(QPointF(249, 19), QPointF(414, 19));
        p.setPen(Qt::NoPen);
        for (int i = 0; i < 6; ++i) {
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
        QPainterPath heart(QPointF(227, 26));
        heart.cubicTo(QPointF(214, 18), QPointF(218, 9), QPointF(227, 14));
        heart.cubicTo(QPointF(236, 9), QPointF(240, 18), QPointF(227, 26));
        p.drawPath(heart);

        // Tulips in the free corner below the list.
        paintTulip(p, QPointF(34, 286), 44, red, QColor(84, 132, 62));
        paintTulip(p, QPointF(62, 288), 52, QColor(214, 110, 56), QColor(84, 132, 62));
        paintTulip(p, QPointF(90, 286), 44, red, QColor(84, 132, 62));
        return image;
    }

protected:
    void paintBackdrop(QPainter &p) const override
    {
        const QRectF all(QPointF(0, 0), QSizeF(SceneSize));
        fillVertical(p, all, {{0.0, QColor(116, 176, 228)}, {0.78, QColor(198, 228, 245)}, {1.0, QColor(214, 236, 246)}});

        // Sun with a soft glow, top left, well away from the miss counter.
        QRadialGradient glow(QPointF(50, 46), 52);
        glow.setColorAt(0.0, QColor(255, 246, 190, 190));
        glow.setColorAt(1.0, QColor(255, 246, 190, 0));
        p.setPen(Qt::NoPen);
        p.setBrush(glow);
        p.drawEllipse(QPointF(50, 46), 52, 52);
        QRadialGradient disc(QPointF(46, 42), 22);
        disc.setColorAt(0.0, QColor(255, 236, 140));
        disc.setColorAt(1.0, QColor(250, 200, 80));
        p.setBrush(disc);
        p.drawEllipse(QPointF(50, 46), 19, 19);

        paintCloud(p, QPointF(196, 64), 1.0);
        paintCloud(p, QPointF(356, 104), 0.72);
        paintCloud(p, QPointF(72, 122), 0.55);

        // Far hills with a small village, in blue haze.
        p.setBrush(QColor(150, 192, 176));
        p.drawPath(rollingHills(all.width(), all.height(), 192, 7, 0.017, 0.6, 4, 0.041, 2.0));
        paintVillage(p, QColor(124, 160, 158));
        p.setBrush(QColor(124, 178, 110));
        p.drawPath(rollingHills(all.width(), all.height(), 206, 5, 0.012, 2.4, 3, 0.05, 0.3));

        // The meadow itself.
        QPainterPath meadow = rollingHills(all.width(), all.height(), 216, 2.5, 0.03, 1.0, 1.5, 0.09, 0.0);
        QLinearGradient grass(0, 212, 0, all.height());
        grass.setColorAt(0.0, QColor(108, 170, 74));
        grass.setColorAt(1.0, QColor(72, 134, 52));
        p.setBrush(grass);
        p.drawPath(meadow);

        Rng rng(11);
        p.setPen(QPen(QColor(64, 122, 46), 1.2, Qt::SolidLine, Qt::RoundCap));
        for (int i = 0; i < 140; ++i) {
            const QPointF at(rng.range(0, all.width()), rng.range(220, all.height() + 2));
            const double lean = rng.range(-2.5, 2.5);
            p.drawLine(at, at + QPointF(lean, -rng.range(3, 6)));
        }
        p.setPen(Qt::NoPen);
        const QColor petals[] = {QColor(255, 255, 255), QColor(250, 220, 80), QColor(220, 120, 170)};
        for (int i = 0; i < 36; ++i) {
            const QPointF at(rng.range(4, all.width() - 4), rng.range(224, all.height() - 3));
            p.setBrush(petals[rng.next() % 3]);
            p.drawEllipse(at, 1.6, 1.6);
        }
    }

    void paintHill(QPainter &p) const override
    {
        QPainterPath crest(QPointF(24, 232));
        crest.cubicTo(QPointF(58, 200), QPointF(96, 196), QPointF(122, 197));
        crest.cubicTo(QPointF(160, 198), QPointF(196, 206), QPointF(226, 232));
        QPainterPath hill = crest;
        hill.lineTo(226, 249);
        hill.lineTo(24, 249);
        hill.closeSubpath();
        QLinearGradient g(0, 196, 0, 249);
        g.setColorAt(0.0, QColor(132, 186, 88));
        g.setColorAt(1.0, QColor(84, 144, 58));
        p.setPen(QPen(QColor(66, 120, 46), 1.6));
        p.setBrush(g);
        p.drawPath(hill);
        // Grass along the crest and on the slopes.
        Rng rng(120);
        p.setPen(QPen(QColor(66, 124, 46), 1.2, Qt::SolidLine, Qt::RoundCap));
        for (int i = 0; i < 90; ++i) {
            const double t = rng.unit();
            const QPointF at = crest.pointAtPercent(t) + QPointF(0, rng.range(1, 14));
            p.drawLine(at, at + QPointF(rng.range(-2, 2), -rng.range(3, 6)));
        }
        // Two stones where the post will stand.
        p.setPen(QPen(QColor(104, 104, 100), 1));
        p.setBrush(QColor(160, 158, 150));
        p.drawEllipse(QPointF(104, 205), 7, 4);
        p.drawEllipse(QPointF(137, 206), 6, 3.5);
    }

    void paintTimber(QPainter &p, const QLineF &axis, quint64 seed) const override
    {
        const WoodPalette wood{QColor(182, 132, 80), QColor(112, 74, 40), QColor(72, 46, 24),
                               QColor(96, 62, 32, 150)};
        timber(p, axis, 11, wood, seed);
    }

    void paintRope(QPainter &p, const QLineF &axis) const override
    {
        noose(p, axis, QColor(200, 164, 106), QColor(130, 98, 58));
    }

    void paintLimbs(QPainter &p, const QPainterPath &path, quint64) const override
    {
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(QColor(40, 40, 52), 6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.drawPath(path);
    }

    void paintHead(QPainter &p, const QPointF &c, double r) const override
    {
        p.setPen(QPen(QColor(40, 40, 52), 4.5));
        p.setBrush(QColor(252, 236, 216));
        p.drawEllipse(c, r, r);
        paintFace(p, c, QColor(40, 40, 52));
    }

private:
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

    static void paintVillage(QPainter &p, const QColor &haze)
    {
        p.save();
        p.setPen(Qt::NoPen);
        p.setBrush(haze);
        // Church: nave, tower, onion-ish spire.
        p.drawRect(QRectF(396, 180, 24, 12));
        p.drawRect(QRectF(420, 166, 9, 26));
        QPainterPath spire(QPointF(418.5, 167));
        spire.quadTo(QPointF(424.5, 156), QPointF(424.5, 150));
        spire.quadTo(QPointF(424.5, 156), QPointF(430.5, 167));
        spire.closeSubpath();
        p.drawPath(spire);
        QPainterPath roof(QPointF(394, 181));
        roof.lineTo(408, 172);
        roof.lineTo(420, 181);
        roof.closeSubpath();
        p.drawPath(roof);
        // Cottages.
        for (double x : {360.0, 376.0, 438.0}) {
            p.drawRect(QRectF(x, 185, 12, 9));
            QPainterPath r(QPointF(x - 2, 186));
            r.lineTo(x + 6, 179);
            r.lineTo(x + 14, 186);
            r.closeSubpath();
            p.drawPath(r);
        }
        p.restore();
    }

    static void paintFolkBand(QPainter &p, double y, double width)
    {
        p.save();
        const QColor red(196, 96, 84, 200), blue(90, 112, 170, 200);
        p.setPen(QPen(QColor(196, 96, 84, 120), 1));
        p.drawLine(QPointF(8, y - 6), QPointF(width - 8, y - 6));
        p.drawLine(QPointF(8, y + 6), QPointF(width - 8, y + 6));
        p.setPen(Qt::NoPen);
        int i = 0;
        for (double x = 20; x < width - 10; x += 18, ++i) {
            p.setBrush(i % 2 ? red : blue);
            QPainterPath d(QPointF(x, y - 4));
            d.lineTo(x + 4, y);
            d.lineTo(x, y + 4);
            d.lineTo(x - 4, y);
            d.closeSubpath();
            p.drawPath(d);
        }
        p.restore();
    }
};

// ---------------------------------------------------------------------------
// Tabule: the school chalkboard, everything drawn in chalk.

class Tabule final : public Appearance
{
public:
    QString name() const override { return QStringLiteral("Tabule"); }

    std::array<QColor, LabelColourCount> labelColours() const override
    {
        return {QColor(252, 236, 150), QColor(246, 246, 238), QColor(252, 228, 140),
                QColor(252, 228, 140), QColor(246, 246, 238), QColor(190, 232, 255)};
    }

    // The empty board and both panels go out as BMP, the rest as PNG: the
    // game must take whatever an appearance author saved.
    FileFormat stageFormat(int k) const override { return {k == 0 ? "bmp" : "png"}; }
    FileFormat downPartFormat() const override { return {"bmp"}; }
    FileFormat scoreBackgroundFormat() const override { return {"bmp"}; }

    QImage downPart() const override
    {
        QImage image = canvas(DownPartSize.width(), DownPartSize.height(), Board);
        QPainter p(&image);
        prepare(p);
        const QRectF all(QPointF(0, 0), QSizeF(DownPartSize));
        fillVertical(p, all, {{0.0, BoardLow}, {1.0, QColor(34, 76, 58)}});
        speckle(p, all, 900, QColor(255, 255, 255, 16), 0.8, 303);
        paintSmudge(p, QRectF(348, 44, 110, 50), 304);

        // The chalk ledge closes the board at the bottom.
        const WoodPalette wood = frameWood();
        fillVertical(p, QRectF(0, 104, all.width(), 18), {{0.0, wood.light}, {0.35, wood.dark}, {1.0, QColor(86, 56, 30)}});
        p.setPen(QPen(wood.outline, 1));
        p.drawLine(QPointF(0, 104.5), QPointF(all.width(), 104.5));
        paintSideFrame(p, all.height(), all.width());

        // Chalk and a sponge lying on the ledge.
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(242, 242, 236));
        p.drawRoundedRect(QRectF(300, 100, 30, 6), 3, 3);
        p.setBrush(QColor(246, 228, 140));
        p.drawRoundedRect(QRectF(338, 100.5, 20, 5.5), 2.7, 2.7);
        p.setBrush(QColor(206, 172, 84));
        p.drawRoundedRect(QRectF(392, 92, 50, 14), 3, 3);
        p.setBrush(QColor(70, 70, 78));
        p.drawRoundedRect(QRectF(392, 100, 50, 6), 2, 2);
        return image;
    }

    QImage scoreBackground() const override
    {
        QImage image = canvas(ScoreSize.width(), ScoreSize.height(), Board);
        QPainter p(&image);
        prepare(p);
        const QRectF all(QPointF(0, 0), QSizeF(ScoreSize));
        fillVertical(p, all, {{0.0, Board}, {1.0, QColor(36, 80, 60)}});
        speckle(p, all, 1400, QColor(255, 255, 255, 16), 0.8, 401);
        paintSmudge(p, QRectF(110, 238, 220, 48), 402);

        // Column rules, as a teacher would draw them; none across the rows,
        // where they would run through the letters.
        const QColor faint(240, 242, 232, 70);
        chalkStroke(p, wobblyLine(QPointF(42, 36), QPointF(42, 230), 0.6, 431), 1.0, faint, Board, 432);
        chalkStroke(p, wobblyLine(QPointF(353, 36), QPointF(353, 230), 0.6, 433), 1.0, faint, Board, 434);
        chalkStroke(p, wobblyLine(QPointF(16, 29), QPointF(438, 29), 0.6, 435), 1.0, faint, Board, 436);
        chalkStroke(p, wobblyLine(QPointF(16, 238), QPointF(438, 238), 0.6, 437), 1.0, faint, Board, 438);

        // Chalk stars over the list and tally marks in the free corner.
        const QColor chalk(240, 242, 232);
        for (int i = 0; i < 3; ++i)
            chalkStroke(p, starPath(QPointF(197 + i * 30, 19), 8, 3.4, 5), 1.4, withAlpha(chalk, 200), Board, 440 + i);
        double x = 24;
        for (int group = 0; group < 3; ++group) {
            const int marks = group < 2 ? 4 : 3;
            for (int m = 0; m < marks; ++m) {
                chalkStroke(p, wobblyLine(QPointF(x + m * 7, 252), QPointF(x + m * 7 + 1, 280), 0.8, 450 + group * 10 + m),
                            2.0, chalk, Board, 460 + group * 10 + m);
            }
            if (group < 2)
                chalkStroke(p, wobblyLine(QPointF(x - 4, 274), QPointF(x + 25, 257), 0.8, 490 + group), 2.0,
                            chalk, Board, 495 + group);
            x += 44;
        }

        paintFullFrame(p, all);
        return image;
    }

protected:
    void paintBackdrop(QPainter &p) const override
    {
        const QRectF all(QPointF(0, 0), QSizeF(SceneSize));
        fillVertical(p, all, {{0.0, QColor(48, 98, 76)}, {1.0, BoardLow}});
        // Traces of earlier lessons, wiped but never quite gone.
        paintSmudge(p, QRectF(150, 40, 180, 70), 201);
        paintSmudge(p, QRectF(300, 120, 120, 50), 202);
        paintSmudge(p, QRectF(20, 120, 90, 40), 203);
        speckle(p, all, 2200, QColor(255, 255, 255, 16), 0.8, 204, CounterKeepClear);

        const QColor chalk(240, 242, 232);
        // Sun in the corner, as in every child's drawing.
        QPainterPath sun;
        sun.addEllipse(QPointF(52, 52), 14, 14);
        chalkStroke(p, sun, 2.4, QColor(250, 230, 140), Board, 210);
        for (int i = 0; i < 10; ++i) {
            const double a = qDegreesToRadians(i * 36.0 + 8);
            const QPointF dir(qCos(a), qSin(a));
            chalkStroke(p, wobblyLine(QPointF(52, 52) + dir * 20, QPointF(52, 52) + dir * 29, 0.5, 220 + i),
                        2.0, QColor(250, 230, 140), Board, 230 + i);
        }

        // Ground line with tufts of grass.
        chalkStroke(p, wobblyLine(QPointF(16, 222), QPointF(456, 219), 1.4, 240), 2.6, chalk, Board, 241);
        Rng rng(242);
        for (int i = 0; i < 16; ++i) {
            const double x = 24 + i * 27 + rng.range(-6, 6);
            if (x > 30 && x < 220)
                continue; // the hill will stand there
            const double y = 221;
            QPainterPath tuft(QPointF(x - 4, y - 7));
            tuft.lineTo(x, y);
            tuft.lineTo(x + 1, y - 9);
            tuft.moveTo(x + 1, y);
            tuft.lineTo(x + 5, y - 6);
            chalkStroke(p, tuft, 1.5, QColor(200, 236, 180), Board, 250 + i);
        }

        // A small house on the right.
        QPainterPath house;
        house.addRect(QRectF(384, 190, 36, 30));
        house.moveTo(380, 191);
        house.lineTo(402, 172);
        house.lineTo(424, 191);
        house.addRect(QRectF(396, 202, 10, 18));
        chalkStroke(p, house, 2.0, chalk, Board, 270);
        paintSideFrame(p, all.height(), all.width());
        // Top edge of the frame.
        const WoodPalette wood = frameWood();
        fillVertical(p, QRectF(0, 0, all.width(), 7), {{0.0, wood.light}, {1.0, wood.dark}});
        p.setPen(QPen(wood.outline, 1));
        p.drawLine(QPointF(7, 7.5), QPointF(all.width() - 7, 7.5));
    }

    void paintHill(QPainter &p) const override
    {
        QPainterPath hill(QPointF(32, 222));
        hill.cubicTo(QPointF(62, 200), QPointF(96, 196), QPointF(122, 197));
        hill.cubicTo(QPointF(156, 198), QPointF(192, 204), QPointF(222, 221));
        const QColor chalk(240, 242, 232);
        chalkStroke(p, hill, 2.6, chalk, Board, 300);

        // Hatching inside the hill, clipped to its outline.
        QPainterPath inside = hill;
        inside.lineTo(32, 222);
        p.save();
        p.setClipPath(inside);
        for (int i = 0; i < 20; ++i) {
            const double x = 36 + i * 10;
            chalkStroke(p, wobblyLine(QPointF(x, 224), QPointF(x + 18, 194), 0.6, 310 + i), 1.2,
                        withAlpha(chalk, 120), Board, 340 + i);
        }
        p.restore();
    }

    void paintTimber(QPainter &p, const QLineF &axis, quint64 seed) const override
    {
        chalkStroke(p, wobblyLine(axis.p1(), axis.p2(), 1.0, seed), 7, QColor(240, 242, 232), Board, seed + 1);
    }

    void paintRope(QPainter &p, const QLineF &axis) const override
    {
        const QColor yellow(250, 226, 140);
        chalkStroke(p, wobblyLine(axis.p1(), axis.p2(), 0.6, 501), 3.4, yellow, Board, 502);
        // The noose knot: a few wraps across the rope.
        QPainterPath knot;
        for (int i = 0; i < 3; ++i) {
            knot.moveTo(axis.x2() - 4.5, axis.y2() - 15 + i * 3.5);
            knot.lineTo(axis.x2() + 4.5, axis.y2() - 14 + i * 3.5);
        }
        chalkStroke(p, knot, 2.0, yellow, Board, 503);
    }

    void paintLimbs(QPainter &p, const QPainterPath &path, quint64 seed) const override
    {
        chalkStroke(p, path, 5.5, QColor(246, 246, 240), Board, seed);
    }

    void paintHead(QPainter &p, const QPointF &c, double r) const override
    {
        // Wipe the rope behind the head, as if drawn on top of it.
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(44, 92, 70));
        p.drawEllipse(c, r, r);
        QPainterPath head;
        head.addEllipse(c, r, r);
        chalkStroke(p, head, 4.2, QColor(246, 246, 240), Board, 601);
        paintFace(p, c, QColor(246, 246, 240, 230));
    }

private:
    static inline const QColor Board{44, 92, 70};
    static inline const QColor BoardLow{38, 82, 62};

    static WoodPalette frameWood()
    {
        return {QColor(170, 120, 70), QColor(118, 78, 42), QColor(70, 44, 22), QColor(92, 60, 30, 140)};
    }

    static void paintSideFrame(QPainter &p, double height, double width)
    {
        const WoodPalette wood = frameWood();
        QLinearGradient left(0, 0, 7, 0);
        left.setColorAt(0.0, wood.dark);
        left.setColorAt(1.0, wood.light);
        p.fillRect(QRectF(0, 0, 7, height), left);
        QLinearGradient right(width - 7, 0, width, 0);
        right.setColorAt(0.0, wood.light);
        right.setColorAt(1.0, wood.dark);
        p.fillRect(QRectF(width - 7, 0, 7, height), right);
        p.setPen(QPen(wood.outline, 1));
        p.drawLine(QPointF(7.5, 0), QPointF(7.5, height));
        p.drawLine(QPointF(width - 7.5, 0), QPointF(width - 7.5, height));
    }

    static void paintFullFrame(QPainter &p, const QRectF &all)
    {
        const WoodPalette wood = frameWood();
        const double w = 7;
        p.save();
        QPainterPath frame;
        frame.addRect(all);
        QPainterPath inner;
        inner.addRect(all.adjusted(w, w, -w, -w));
        QLinearGradient g(all.topLeft(), all.bottomRight());
        g.setColorAt(0.0, wood.light);
        g.setColorAt(1.0, wood.dark);
        p.setPen(Qt::NoPen);
        p.setBrush(g);
        p.drawPath(frame.subtracted(inner));
        p.setPen(QPen(wood.outline, 1));
        p.setBrush(Qt::NoBrush);
        p.drawRect(all.adjusted(w + 0.5, w + 0.5, -w - 0.5, -w - 0.5));
        p.restore();
    }

    // A wiped area: the zigzag of a sponge, leaving a faint veil of dust.
    static void paintSmudge(QPainter &p, const QRectF &area, quint64 seed)
    {
        Rng rng(seed);
        QPainterPath swipe(QPointF(area.left() + rng.range(0, 12), area.top() + rng.range(0, 8)));
        const int turns = 4 + int(rng.unit() * 3);
        for (int i = 1; i <= turns; ++i) {
            const double y = area.top() + area.height() * i / turns + rng.range(-5, 5);
            const double x = (i % 2) ? area.right() - rng.range(0, 16) : area.left() + rng.range(0, 16);
            const QPointF from = swipe.currentPosition();
            swipe.quadTo(QPointF((from.x() + x) / 2 + rng.range(-10, 10), (from.y() + y) / 2 - rng.range(4, 14)),
                         QPointF(x, y));
        }
        p.save();
        p.setBrush(Qt::NoBrush);
        for (const auto &[width, alpha] : {std::pair{26.0, 4}, {18.0, 5}, {10.0, 5}}) {
            p.setPen(QPen(QColor(255, 255, 255, alpha), width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
            p.drawPath(swipe);
        }
        p.restore();
    }
};

// ---------------------------------------------------------------------------
// Noc: a moonlit night, pale gallows and a glowing figure.

class Noc final : public Appearance
{
public:
    QString name() const override { return QStringLiteral("Noc"); }

    std::array<QColor, LabelColourCount> labelColours() const override
    {
        return {QColor(255, 224, 140), QColor(226, 232, 255), QColor(255, 212, 120),
                QColor(255, 212, 120), QColor(226, 232, 255), QColor(150, 222, 242)};
    }

    // Night pictures are smooth gradients, where JPEG does well.
    FileFormat stageFormat(int) const override { return {"jpeg", 92}; }
    FileFormat downPartFormat() const override { return {"jpeg", 92}; }
    FileFormat scoreBackgroundFormat() const override { return {"png"}; }

    QImage downPart() const override
    {
        QImage image = canvas(DownPartSize.width(), DownPartSize.height(), Qt::black);
        QPainter p(&image);
        prepare(p);
        const QRectF all(QPointF(0, 0), QSizeF(DownPartSize));
        fillVertical(p, all, {{0.0, QColor(13, 17, 36)}, {1.0, QColor(7, 9, 22)}});

        // Grass silhouettes against the slightly lighter ground.
        Rng rng(701);
        p.setPen(QPen(QColor(22, 28, 56), 1.4, Qt::SolidLine, Qt::RoundCap));
        for (int i = 0; i < 150; ++i) {
            const QPointF at(rng.range(0, all.width()), all.height() + 1);
            p.drawLine(at, at + QPointF(rng.range(-3, 3), -rng.range(5, 14)));
        }
        // Fireflies in the free corner.
        for (int i = 0; i < 7; ++i) {
            const QPointF at(rng.range(352, 460), rng.range(50, 100));
            QRadialGradient glow(at, 7);
            glow.setColorAt(0.0, QColor(255, 236, 130, 150));
            glow.setColorAt(1.0, QColor(255, 236, 130, 0));
            p.setPen(Qt::NoPen);
            p.setBrush(glow);
            p.drawEllipse(at, 7, 7);
            p.setBrush(QColor(255, 244, 180));
            p.drawEllipse(at, 1.3, 1.3);
        }
        return image;
    }

    QImage scoreBackground() const override
    {
        QImage image = canvas(ScoreSize.width(), ScoreSize.height(), Qt::black);
        QPainter p(&image);
        prepare(p);
        const QRectF all(QPointF(0, 0), QSizeF(ScoreSize));
        fillVertical(p, all, {{0.0, QColor(12, 16, 44)}, {1.0, QColor(30, 30, 72)}});

        // Stars only in the margins, never behind the list or the button.
        const QRectF list(4, 29, all.width() - 8, 208);
        Rng rng(801);
        p.setPen(Qt::NoPen);
        for (int i = 0; i < 160; ++i) {
            const QPointF at(rng.range(0, all.width()), rng.range(0, all.height()));
            const double r = rng.range(0.4, 1.3);
            if (list.adjusted(-3, -3, 3, 3).contains(at)
                || QRectF(CloseButtonArea).adjusted(-6, -6, 6, 6).contains(at))
                continue;
            p.setBrush(QColor(255, 255, 255, int(rng.range(90, 230))));
            p.drawEllipse(at, r, r);
        }

        p.setBrush(QColor(255, 255, 255, 9));
        p.setPen(QPen(QColor(150, 162, 230, 70), 1));
        p.drawRoundedRect(list, 8, 8);

        paintCrescent(p, QPointF(36, 262), 16);
        p.setBrush(QColor(255, 246, 210));
        p.setPen(Qt::NoPen);
        p.drawPath(starPath(QPointF(74, 252), 5, 2, 4));
        p.drawPath(starPath(QPointF(98, 276), 3.5, 1.4, 4));
        p.drawPath(starPath(QPointF(227, 15), 6, 2.2, 4));
        return image;
    }

protected:
    void paintBackdrop(QPainter &p) const override
    {
        const QRectF all(QPointF(0, 0), QSizeF(SceneSize));
        fillVertical(p, all, {{0.0, QColor(9, 13, 38)}, {0.8, QColor(34, 38, 84)}, {1.0, QColor(46, 44, 94)}});

        Rng rng(901);
        p.setPen(Qt::NoPen);
        for (int i = 0; i < 130; ++i) {
            const QPointF at(rng.range(0, all.width()), rng.range(0, 185));
            const double r = rng.range(0.4, 1.4);
            const int alpha = int(rng.range(80, 240) * (1.0 - at.y() / 260));
            if (CounterKeepClear.contains(at) || QLineF(at, QPointF(64, 52)).length() < 40)
                continue;
            p.setBrush(QColor(255, 255, 255, alpha));
            p.drawEllipse(at, r, r);
        }
        const QPointF sparkles[] = {{160, 26}, {342, 58}, {212, 118}, {376, 22}, {24, 140}, {446, 92}};
        for (const QPointF &s : sparkles) {
            p.setBrush(QColor(255, 250, 226, 230));
            p.drawPath(starPath(s, 5, 1.2, 4));
        }

        paintCrescent(p, QPointF(64, 52), 21);

        // Far hills and a forest edge in silhouette.
        p.setBrush(QColor(30, 34, 72));
        p.drawPath(rollingHills(all.width(), all.height(), 190, 8, 0.015, 1.3, 4, 0.047, 0.8));
        p.setBrush(QColor(18, 22, 50));
        for (const auto &[x, h] : {std::pair{318.0, 30.0}, {334.0, 40.0}, {350.0, 26.0}, {436.0, 44.0},
                                   {452.0, 34.0}, {466.0, 40.0}, {12.0, 24.0}}) {
            QPainterPath tree(QPointF(x, 206 - h));
            tree.lineTo(x + 9, 207);
            tree.lineTo(x - 9, 207);
            tree.closeSubpath();
            p.drawPath(tree);
        }
        p.setBrush(QColor(20, 24, 54));
        p.drawPath(rollingHills(all.width(), all.height(), 207, 4, 0.011, 0.2, 2, 0.06, 1.1));

        paintCottage(p, QPointF(384, 196));

        // Foreground with a faint moonlit rim.
        const QPainterPath ground = rollingHills(all.width(), all.height(), 218, 2, 0.025, 0.5, 1.2, 0.08, 2.0);
        p.setBrush(QColor(12, 16, 34));
        p.drawPath(ground);
        QPainterPath rim;
        for (int x = 0; x <= int(all.width()); x += 3) {
            const double y = 218 + 2 * qSin(x * 0.025 + 0.5) + 1.2 * qSin(x * 0.08 + 2.0);
            x == 0 ? rim.moveTo(x, y) : rim.lineTo(x, y);
        }
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(QColor(58, 66, 118), 1.2));
        p.drawPath(rim);
    }

    void paintHill(QPainter &p) const override
    {
        QPainterPath hill(QPointF(24, 232));
        hill.cubicTo(QPointF(58, 200), QPointF(96, 196), QPointF(122, 197));
        hill.cubicTo(QPointF(160, 198), QPointF(196, 206), QPointF(226, 232));
        hill.lineTo(226, 249);
        hill.lineTo(24, 249);
        hill.closeSubpath();
        QLinearGradient g(0, 196, 0, 249);
        g.setColorAt(0.0, QColor(44, 50, 98));
        g.setColorAt(1.0, QColor(16, 20, 44));
        p.setPen(Qt::NoPen);
        p.setBrush(g);
        p.drawPath(hill);
        // Moonlight from the upper left catches the crest.
        QPainterPath rim(QPointF(24, 232));
        rim.cubicTo(QPointF(58, 200), QPointF(96, 196), QPointF(122, 197));
        rim.cubicTo(QPointF(160, 198), QPointF(196, 206), QPointF(226, 232));
        QLinearGradient fade(30, 0, 210, 0);
        fade.setColorAt(0.0, QColor(128, 140, 200, 230));
        fade.setColorAt(0.45, QColor(128, 140, 200, 150));
        fade.setColorAt(1.0, QColor(128, 140, 200, 0));
        p.setPen(QPen(QBrush(fade), 1.6, Qt::SolidLine, Qt::RoundCap));
        p.setBrush(Qt::NoBrush);
        p.drawPath(rim);
    }

    void paintTimber(QPainter &p, const QLineF &axis, quint64 seed) const override
    {
        const WoodPalette wood{QColor(184, 190, 212), QColor(110, 118, 152), QColor(54, 60, 94),
                               QColor(90, 96, 130, 140)};
        timber(p, axis, 11, wood, seed);
    }

    void paintRope(QPainter &p, const QLineF &axis) const override
    {
        noose(p, axis, QColor(214, 200, 164), QColor(150, 136, 104));
    }

    void paintLimbs(QPainter &p, const QPainterPath &path, quint64) const override
    {
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(QColor(200, 214, 255, 40), 14, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.drawPath(path);
        p.setPen(QPen(QColor(238, 241, 252), 6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.drawPath(path);
    }

    void paintHead(QPainter &p, const QPointF &c, double r) const override
    {
        QRadialGradient glow(c, r + 9);
        glow.setColorAt(0.6, QColor(200, 214, 255, 60));
        glow.setColorAt(1.0, QColor(200, 214, 255, 0));
        p.setPen(Qt::NoPen);
        p.setBrush(glow);
        p.drawEllipse(c, r + 9, r + 9);
        p.setPen(QPen(QColor(238, 241, 252), 4.5));
        p.setBrush(QColor(206, 214, 240));
        p.drawEllipse(c, r, r);
        paintFace(p, c, QColor(36, 42, 80));
    }

private:
    static void paintCrescent(QPainter &p, QPointF c, double r)
    {
        p.save();
        QRadialGradient glow(c, r * 3);
        glow.setColorAt(0.0, QColor(240, 236, 200, 80));
        glow.setColorAt(1.0, QColor(240, 236, 200, 0));
        p.setPen(Qt::NoPen);
        p.setBrush(glow);
        p.drawEllipse(c, r * 3, r * 3);
        QPainterPath disc;
        disc.addEllipse(c, r, r);
        QPainterPath bite;
        bite.addEllipse(c + QPointF(r * 0.45, -r * 0.25), r * 0.9, r * 0.9);
        p.setBrush(QColor(252, 246, 216));
        p.drawPath(disc.subtracted(bite));
        p.restore();
    }

    static void paintCottage(QPainter &p, QPointF at)
    {
        p.save();
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(14, 18, 42));
        p.drawRect(QRectF(at.x(), at.y(), 30, 16));
        QPainterPath roof(at + QPointF(-4, 1));
        roof.lineTo(at + QPointF(15, -12));
        roof.lineTo(at + QPointF(34, 1));
        roof.closeSubpath();
        p.drawPath(roof);
        p.drawRect(QRectF(at.x() + 21, at.y() - 14, 4, 8));
        const QPointF window = at + QPointF(9, 5);
        QRadialGradient glow(window + QPointF(3, 3), 14);
        glow.setColorAt(0.0, QColor(255, 200, 100, 110));
        glow.setColorAt(1.0, QColor(255, 200, 100, 0));
        p.setBrush(glow);
        p.drawEllipse(window + QPointF(3, 3), 14, 14);
        p.setBrush(QColor(255, 212, 120));
        p.drawRect(QRectF(window, QSizeF(6, 6)));
        p.restore();
    }
};

} // namespace

QImage Appearance::stage(int k) const
{
    QImage image = canvas(SceneSize.width(), SceneSize.height(), Qt::black);
    QPainter p(&image);
    prepare(p);
    paintBackdrop(p);
    for (int piece = 1; piece <= k; ++piece)
        paintPiece(p, piece);
    return image;
}

void Appearance::paintPiece(QPainter &p, int piece) const
{
    p.save();
    switch (piece) {
    case 1: paintHill(p); break;
    case 2: paintTimber(p, QLineF(layout::PostFoot, layout::PostTop), 1002); break;
    case 3: paintTimber(p, layout::Beam, 1003); break;
    case 4: paintTimber(p, layout::Brace, 1004); break;
    case 5: paintRope(p, layout::Rope); break;
    case 6: paintHead(p, layout::HeadCentre, layout::HeadRadius); break;
    case 7: paintLimbs(p, bodyPath(), 1007); break;
    case 8: paintLimbs(p, armsPath(), 1008); break;
    case 9: paintLimbs(p, legsPath(), 1009); break;
    default: break;
    }
    p.restore();
}

std::vector<std::unique_ptr<Appearance>> all()
{
    std::vector<std::unique_ptr<Appearance>> list;
    list.push_back(std::make_unique<Standard>());
    list.push_back(std::make_unique<Tabule>());
    list.push_back(std::make_unique<Noc>());
    return list;
}

} // namespace appearances
