// Tabule: the school blackboard. The picture grows one chalk stroke per
// miss: a hatched block, the post in the middle of the board, the beam
// reaching right, the brace, a yellow rope and a stick figure whose face is
// drawn anew as things get tight. The left half keeps the morning lesson.
#include "scenekit.h"

#include <QLinearGradient>
#include <QtMath>

using namespace artkit;

namespace appearances {
namespace {

using namespace scene;

// Board is the colour every chalk stroke and chalk text is given as its background, and the colour
// of the specks that break up chalk letters; BoardLow is the bottom stop of the backdrop gradient
// and the top stop of the down part, so the two images meet without a seam.
const QColor Board(44, 92, 70);
const QColor BoardLow(38, 82, 62);
const QColor Chalk(240, 242, 232);
const QColor YellowChalk(250, 226, 140);
const QColor PinkChalk(246, 170, 180);
const QColor BlueChalk(170, 214, 246);

namespace at {
// Fixed scene coordinates shared by the backdrop and the pieces. The post stands from y 204 up to
// y 42. The beam starts at x 226, 10 px left of the post, so it overhangs. The brace joins the
// post at y 94 to the beam at x 286. The figure hangs from the rope's lower end (380, 88).
constexpr double Ground = 222;
constexpr QLineF Post(236, 204, 236, 42);
constexpr QLineF Beam(226, 46, 400, 46);
constexpr QLineF Brace(237, 94, 286, 47);
constexpr QLineF Rope(380, 50, 380, 88);
} // namespace at


// Built fresh on each call, so the top rail, the side rails, the ledge and the full frame all
// share one wood look.
WoodPalette frameWood()
{
    return {QColor(170, 120, 70), QColor(118, 78, 42), QColor(70, 44, 22), QColor(92, 60, 30, 140)};
}

// Letters written in chalk: the filled outline of the text with the board
// showing through in specks.
void chalkText(QPainter &p, const QString &text, QPointF baseline, int pixelSize, const QColor &chalk,
               quint64 seed, double slant = 0)
{
    // The text is laid out at the origin and then moved, so the shear pivots on the baseline. The
    // shear is applied before the translation and maps x to x − slant·y. With slant 0.2, a point
    // 10 px above the baseline (y = −10) moves 2 px right, so the letters lean right. The default
    // slant of 0 leaves them upright.
    QPainterPath path;
    QFont f = font(pixelSize, false, true);
    path.addText(QPointF(0, 0), f, text);
    QTransform t;
    t.translate(baseline.x(), baseline.y());
    t.shear(-slant, 0);
    path = t.map(path);
    p.save();
    p.setPen(QPen(withAlpha(chalk, 60), 1.2));
    p.setBrush(withAlpha(chalk, 215));
    p.drawPath(path);
    // Clipping to the glyphs keeps the specks inside the letters; save/restore drops the clip, pen
    // and brush afterwards.
    p.setClipPath(path);
    // The speck count grows with both text width and size: a 150 px wide word at 20 px gets
    // 150·20/4 = 750 specks of half-opaque board colour.
    speckle(p, path.boundingRect(), int(path.boundingRect().width() * pixelSize / 4), withAlpha(Board, 150), 0.7,
            seed);
    p.restore();
}

// The blackboard appearance. paintBackdrop draws the static board, paintPiece adds one numbered
// piece of the hangman picture at a time, and the remaining overrides draw the lower panel and the
// score panel.
class Tabule final : public Appearance
{
public:
    QString name() const override { return QStringLiteral("Tabule"); }

    // Six colours in the order the base class assigns to its labels.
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
    // Chalk grain is noise to a lossless coder; JPEG keeps it small.
    FileFormat doubleSizeFormat() const override { return {"jpeg", 90}; }

protected:
    // Order matters here: the gradient first, then the smudges and grain, then the chalk drawings,
    // and the wooden frame last so it covers the ragged ends of the grain and the ground line.
    void paintBackdrop(QPainter &p) const override
    {
        const QRectF all(QPointF(0, 0), QSizeF(SceneSize));
        fillVertical(p, all, {{0.0, QColor(48, 98, 76)}, {1.0, BoardLow}});
        // Traces of earlier lessons, wiped but never quite gone.
        paintSmudge(p, QRectF(250, 60, 190, 70), 201);
        paintSmudge(p, QRectF(140, 130, 110, 50), 202);
        paintSmudge(p, QRectF(20, 70, 120, 40), 203);
        // 2200 white specks at alpha 16, from a fixed seed, give the board its grain.
        speckle(p, all, 2200, QColor(255, 255, 255, 16), 0.8, 204, CounterKeepClear);

        // This morning's lesson on the left.
        chalkText(p, QStringLiteral("Hádej slovo!"), QPointF(22, 38), 20, Chalk, 205);
        // The underline sits about 7 px below the baseline at y 38 and spans the width of the
        // heading.
        chalkStroke(p, wobblyLine(QPointF(22, 45), QPointF(146, 44), 0.8, 206), 1.6, YellowChalk, Board, 207);

        // A tree, a flower and a cat by the ground line.
        QPainterPath crown;
        // Winding fill merges the three overlapping ellipses, and simplified() reduces them to one
        // outline, so the chalk does not trace the arcs inside the crown.
        crown.setFillRule(Qt::WindingFill);
        crown.addEllipse(QPointF(62, 136), 30, 26);
        crown.addEllipse(QPointF(42, 150), 18, 15);
        crown.addEllipse(QPointF(84, 150), 18, 15);
        chalkStroke(p, crown.simplified(), 2.2, QColor(190, 232, 170), Board, 210);
        // Two trunk lines rise from the ground to y 162, just under the crown's lower edge.
        QPainterPath trunk(QPointF(56, Ground()));
        trunk.lineTo(58, 162);
        trunk.moveTo(70, Ground());
        trunk.lineTo(67, 162);
        chalkStroke(p, trunk, 2.2, QColor(226, 200, 160), Board, 211);
        for (const QPointF &apple : {QPointF(50, 130), QPointF(74, 124), QPointF(64, 148), QPointF(88, 146)}) {
            QPainterPath a;
            a.addEllipse(apple, 3.2, 3.2);
            // The seed is offset by the apple's x, giving 262, 286, 276 and 300, so no two apples
            // get the same wobble.
            chalkStroke(p, a, 2.0, PinkChalk, Board, 212 + quint64(apple.x()));
        }
        QPainterPath flower(QPointF(128, Ground()));
        flower.quadTo(QPointF(131, 206), QPointF(128, 192));
        chalkStroke(p, flower, 1.8, QColor(190, 232, 170), Board, 220);
        for (int i = 0; i < 5; ++i) {
            // Five petals 72° apart. Starting at −90° puts the first petal straight up in screen
            // coordinates, 5 px above the centre (128, 187), which itself sits 5 px above the stem
            // tip at y 192.
            const double a = qDegreesToRadians(i * 72.0 - 90);
            QPainterPath petal;
            petal.addEllipse(QPointF(128, 187) + QPointF(qCos(a), qSin(a)) * 5, 3, 3);
            chalkStroke(p, petal, 1.5, PinkChalk, Board, 221 + i);
        }
        paintCat(p, QPointF(160, Ground()));

        // Ground line with tufts of grass, right across the board.
        chalkStroke(p, wobblyLine(QPointF(14, Ground()), QPointF(459, Ground() - 2), 1.4, 240), 2.6, Chalk, Board, 241);
        Rng rng(242);
        for (int i = 0; i < 15; ++i) {
            // Tuft bases fall at 28, 57, … 434, each jittered by up to 6 px. Any tuft landing
            // between 186 and 290 is skipped, which leaves a margin around the block spanning
            // 196–276.
            const double x = 28 + i * 29 + rng.range(-6, 6);
            if (x > 186 && x < 290)
                continue; // the block will stand there
            const double y = Ground() - 1;
            QPainterPath tuft(QPointF(x - 4, y - 6));
            tuft.lineTo(x, y);
            tuft.lineTo(x + 1, y - 8);
            tuft.moveTo(x + 1, y);
            tuft.lineTo(x + 5, y - 5);
            chalkStroke(p, tuft, 1.5, QColor(200, 236, 180), Board, 250 + i);
        }

        // The side rails are painted before the top rail, so the top rail covers their upper ends.
        // The top rail's outline is drawn on the half-pixel row 7.5 so that a 1 px line fills
        // exactly pixel row 7.
        paintSideFrame(p, all.height(), all.width());
        const WoodPalette wood = frameWood();
        fillVertical(p, QRectF(0, 0, all.width(), 7), {{0.0, wood.light}, {1.0, wood.dark}});
        p.setPen(QPen(wood.outline, 1));
        p.drawLine(QPointF(7, 7.5), QPointF(all.width() - 7, 7.5));
    }

    // Pieces 1–9 each add one part of the picture; any other number draws nothing. The figure is
    // recomputed from the rope's lower end on every call, so head, body, arms and legs line up
    // whichever piece is asked for.
    void paintPiece(QPainter &p, int piece, Mood mood) const override
    {
        const Figure f = figureBelow(at::Rope.p2(), 14);
        switch (piece) {
        case 1: paintBlock(p); break;
        // The post starts at y 204, between the block's top (198) and the ground (222), so it
        // appears to stand in the block. Each piece seeds its wobble with 1000 plus the piece
        // number and its stroke with 1100 plus the piece number.
        case 2: chalkStroke(p, wobblyLine(at::Post.p1(), at::Post.p2(), 1.0, 1002), 7.5, Chalk, Board, 1102); break;
        case 3: chalkStroke(p, wobblyLine(at::Beam.p1(), at::Beam.p2(), 1.0, 1003), 7, Chalk, Board, 1103); break;
        case 4: chalkStroke(p, wobblyLine(at::Brace.p1(), at::Brace.p2(), 0.8, 1004), 6, Chalk, Board, 1104); break;
        case 5: paintRope(p); break;
        case 6: paintHead(p, f, mood); break;
        case 7: {
            // The body starts 1 px below the neck. The bow is two crossing diagonals closed into a
            // pair of triangles, 12 px wide and 7 px tall.
            QPainterPath body(f.neck + QPointF(0, 1));
            body.lineTo(f.hip);
            chalkStroke(p, body, 7, Chalk, Board, 1107);
            // A bow tie, for the school photograph.
            QPainterPath bow(f.neck + QPointF(-6, 1));
            bow.lineTo(f.neck + QPointF(6, 8));
            bow.lineTo(f.neck + QPointF(6, 1));
            bow.lineTo(f.neck + QPointF(-6, 8));
            bow.closeSubpath();
            chalkStroke(p, bow, 2.2, PinkChalk, Board, 1117);
            break;
        }
        case 8: {
            // The arms are one polyline through the shoulder. Each hand is a small circle hung 2.5
            // px below its hand point, seeded by its x so the two hands differ.
            QPainterPath arms(f.leftHand);
            arms.lineTo(f.shoulder);
            arms.lineTo(f.rightHand);
            chalkStroke(p, arms, 6.5, Chalk, Board, 1108);
            for (const QPointF &h : {f.leftHand, f.rightHand}) {
                QPainterPath hand;
                hand.addEllipse(h + QPointF(0, 2.5), 3, 3);
                chalkStroke(p, hand, 2.2, Chalk, Board, 1118 + quint64(h.x()));
            }
            break;
        }
        case 9: {
            // Each leg runs from foot to hip; a 9 px stroke then turns outwards from each foot.
            QPainterPath legs(f.leftFoot);
            legs.lineTo(f.hip);
            legs.lineTo(f.rightFoot);
            legs.moveTo(f.leftFoot);
            legs.lineTo(f.leftFoot + QPointF(-9, 1));
            legs.moveTo(f.rightFoot);
            legs.lineTo(f.rightFoot + QPointF(9, 1));
            chalkStroke(p, legs, 6.5, Chalk, Board, 1109);
            break;
        }
        default: break;
        }
    }

    // The gradient continues from BoardLow, where the backdrop's gradient ends. The side rails are
    // drawn after the ledge, so they overlap its ends.
    void paintDownPart(QPainter &p) const override
    {
        const QRectF all(QPointF(0, 0), QSizeF(DownPartSize));
        fillVertical(p, all, {{0.0, BoardLow}, {1.0, QColor(34, 76, 58)}});
        // Chalk only beside the second row of letters: under a button it
        // would never be seen, under a label it would fight the text.
        chalkText(p, QStringLiteral("a b c d"), QPointF(236, 95), 17, Chalk, 306);
        chalkStroke(p, wobblyLine(QPointF(234, 99), QPointF(318, 98), 0.6, 307), 1.4, YellowChalk, Board, 308);

        // The chalk ledge closes the board at the bottom.
        const WoodPalette wood = frameWood();
        fillVertical(p, QRectF(0, 104, all.width(), 18), {{0.0, wood.light}, {0.35, wood.dark}, {1.0, QColor(86, 56, 30)}});
        p.setPen(QPen(wood.outline, 1));
        p.drawLine(QPointF(0, 104.5), QPointF(all.width(), 104.5));
        paintSideFrame(p, all.height(), all.width());

        // Chalk and a sponge lying on the ledge.
        p.setPen(Qt::NoPen);
        // The chalk sticks start at y 100–101, above the ledge top at 104, so they appear to rest
        // on it.
        p.setBrush(QColor(242, 242, 236));
        p.drawRoundedRect(QRectF(300, 100, 30, 6), 3, 3);
        p.setBrush(QColor(246, 228, 140));
        p.drawRoundedRect(QRectF(338, 100.5, 20, 5.5), 2.7, 2.7);
        p.setBrush(QColor(240, 170, 180));
        p.drawRoundedRect(QRectF(364, 101, 16, 5), 2.5, 2.5);
        p.setBrush(QColor(206, 172, 84));
        // The sponge is a 10 px tall block whose lower half is then painted over in dark grey as
        // its base.
        p.drawRoundedRect(QRectF(398, 98, 50, 10), 3, 3);
        p.setBrush(QColor(70, 70, 78));
        p.drawRoundedRect(QRectF(398, 103, 50, 5), 2, 2);
    }

    // The frame is painted last, over the edges of the gradient and the grain.
    void paintScoreBackground(QPainter &p) const override
    {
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
        for (int i = 0; i < 3; ++i)
            chalkStroke(p, starPath(QPointF(197 + i * 30, 19), 8, 3.4, 5), 1.4, withAlpha(Chalk, 200), Board, 440 + i);
        // Tally groups 44 px apart hold 4, 4 and 3 upright marks spaced 7 px. The first two groups
        // get a diagonal strike as their fifth mark, so the tally reads 5 + 5 + 3 = 13. Seeds are
        // group·10 + m, so every mark gets its own.
        double x = 24;
        for (int group = 0; group < 3; ++group) {
            const int marks = group < 2 ? 4 : 3;
            for (int m = 0; m < marks; ++m) {
                chalkStroke(p, wobblyLine(QPointF(x + m * 7, 252), QPointF(x + m * 7 + 1, 280), 0.8, 450 + group * 10 + m),
                            2.0, Chalk, Board, 460 + group * 10 + m);
            }
            if (group < 2)
                chalkStroke(p, wobblyLine(QPointF(x - 4, 274), QPointF(x + 25, 257), 0.8, 490 + group), 2.0,
                            Chalk, Board, 495 + group);
            x += 44;
        }

        paintFullFrame(p, all);
    }

private:
    // A constexpr wrapper, so path code can call Ground() alongside the other Qt calls.
    static constexpr double Ground() { return at::Ground; }

    // Stage 1: a solid block for the post, outlined and hatched hard.
    static void paintBlock(QPainter &p)
    {
        // The block is a trapezoid, 80 px wide at the ground and 60 px at y 198. The path is left
        // open, so no chalk runs along the ground line, which already marks that edge.
        QPainterPath block(QPointF(196, Ground()));
        block.lineTo(206, 198);
        block.lineTo(266, 198);
        block.lineTo(276, Ground());
        chalkStroke(p, block, 3.6, Chalk, Board, 300);
        p.save();
        // A closed copy serves as the clip, so the hatching stays inside the trapezoid.
        QPainterPath inside = block;
        inside.closeSubpath();
        p.setClipPath(inside);
        for (int i = 0; i < 12; ++i) {
            // Twelve diagonals start at x 192–280, 8 px apart, each rising 24 px right over 26 px
            // up. They start beyond the block on both sides, and the clip trims them.
            const double x = 192 + i * 8;
            chalkStroke(p, wobblyLine(QPointF(x, Ground() + 2), QPointF(x + 24, 196), 0.5, 310 + i), 2.2,
                        withAlpha(Chalk, 200), Board, 340 + i);
        }
        p.restore();
    }

    static void paintRope(QPainter &p)
    {
        chalkStroke(p, wobblyLine(at::Rope.p1(), at::Rope.p2(), 0.6, 501), 5, YellowChalk, Board, 502);
        // Turns round the beam and the knot: a few wraps across the rope.
        QPainterPath knot;
        for (int i = 0; i < 3; ++i) {
            // Three short, slightly sloping strokes across the rope's lower end at y 75, 79 and 83
            // form the knot.
            knot.moveTo(at::Rope.x2() - 6, at::Rope.y2() - 13 + i * 4);
            knot.lineTo(at::Rope.x2() + 6, at::Rope.y2() - 12 + i * 4);
            // Three steep strokes at x 374, 378.5 and 383 run from 7 px below to 7 px above the
            // beam's line (y 46) and form the turns round the beam.
            knot.moveTo(at::Rope.x1() - 6 + i * 4.5, at::Beam.y1() + 7);
            knot.lineTo(at::Rope.x1() - 3 + i * 4.5, at::Beam.y1() - 7);
        }
        chalkStroke(p, knot, 2.6, YellowChalk, Board, 503);
    }

    static void paintHead(QPainter &p, const Figure &f, Mood mood)
    {
        // Wipe the rope behind the head, as if drawn on top of it.
        p.setPen(Qt::NoPen);
        // A disc close to the board's top colour covers the rope inside the head before the
        // outline is drawn.
        p.setBrush(QColor(46, 94, 72));
        p.drawEllipse(f.head, f.r, f.r);
        QPainterPath head;
        head.addEllipse(f.head, f.r, f.r);
        chalkStroke(p, head, 4.2, Chalk, Board, 601);
        paintFace(p, f.head + QPointF(0, 1), f.r, mood,
                  {Chalk, Chalk, QColor(0, 0, 0, 0), BlueChalk, 2.2, true, Board});
    }

    static void paintCat(QPainter &p, QPointF feet)
    {
        QPainterPath cat;
        cat.setFillRule(Qt::WindingFill);
        // The feet point is on the ground line, so the body ellipse, 8 px tall and centred 9 px
        // up, ends 1 px above the ground. The head ellipse overlaps the body's upper right, and
        // simplified() merges the two into one outline.
        cat.addEllipse(feet + QPointF(0, -9), 11, 8);
        cat.addEllipse(feet + QPointF(11, -20), 6.5, 6);
        QPainterPath ears(feet + QPointF(6, -24));
        ears.lineTo(feet + QPointF(7, -31));
        ears.lineTo(feet + QPointF(10, -26));
        ears.moveTo(feet + QPointF(13, -26));
        ears.lineTo(feet + QPointF(16, -31));
        ears.lineTo(feet + QPointF(17, -23));
        QPainterPath tail(feet + QPointF(-10, -8));
        tail.cubicTo(feet + QPointF(-22, -10), feet + QPointF(-20, -26), feet + QPointF(-13, -26));
        chalkStroke(p, cat.simplified(), 1.8, QColor(250, 200, 150), Board, 230);
        chalkStroke(p, ears, 1.6, QColor(250, 200, 150), Board, 231);
        chalkStroke(p, tail, 1.8, QColor(250, 200, 150), Board, 232);
    }

    static void paintSideFrame(QPainter &p, double height, double width)
    {
        const WoodPalette wood = frameWood();
        // Each 7 px rail shades from dark at the outer edge to light on the inside, mirrored on
        // the right. The outlines on x 7.5 and width − 7.5 mark the inner edges.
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
        // The frame is the full rectangle minus one inset by 7 px. A single diagonal gradient runs
        // across the whole ring, light at top left and dark at bottom right.
        inner.addRect(all.adjusted(w, w, -w, -w));
        QLinearGradient g(all.topLeft(), all.bottomRight());
        g.setColorAt(0.0, wood.light);
        g.setColorAt(1.0, wood.dark);
        p.setPen(Qt::NoPen);
        p.setBrush(g);
        p.drawPath(frame.subtracted(inner));
        p.setPen(QPen(wood.outline, 1));
        p.setBrush(Qt::NoBrush);
        // The extra 0.5 px inset places the 1 px outline on the first pixel inside the ring.
        p.drawRect(all.adjusted(w + 0.5, w + 0.5, -w - 0.5, -w - 0.5));
        p.restore();
    }

    // A wiped area: the zigzag of a sponge, leaving a faint veil of dust.
    static void paintSmudge(QPainter &p, const QRectF &area, quint64 seed)
    {
        Rng rng(seed);
        // The sponge starts within 12 px right and 8 px below the area's top-left corner.
        QPainterPath swipe(QPointF(area.left() + rng.range(0, 12), area.top() + rng.range(0, 8)));
        // Four zigzag turns plus int(unit·3), which gives 4 to 6 while unit() stays below 1.
        const int turns = 4 + int(rng.unit() * 3);
        for (int i = 1; i <= turns; ++i) {
            const double y = area.top() + area.height() * i / turns + rng.range(-5, 5);
            // Odd turns end near the right edge and even turns near the left, each one step of
            // height/turns lower. The control point is lifted 4–14 px above the midpoint, so every
            // pass arcs upward.
            const double x = (i % 2) ? area.right() - rng.range(0, 16) : area.left() + rng.range(0, 16);
            const QPointF from = swipe.currentPosition();
            swipe.quadTo(QPointF((from.x() + x) / 2 + rng.range(-10, 10), (from.y() + y) / 2 - rng.range(4, 14)),
                         QPointF(x, y));
        }
        p.save();
        p.setBrush(Qt::NoBrush);
        // Three passes of 26, 18 and 10 px at alpha 4, 5 and 5 share one centre line, so the dust
        // is densest along the middle of the swipe and fades towards its edges.
        for (const auto &[width, alpha] : {std::pair{26.0, 4}, {18.0, 5}, {10.0, 5}}) {
            p.setPen(QPen(QColor(255, 255, 255, alpha), width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
            p.drawPath(swipe);
        }
        p.restore();
    }
};

} // namespace

std::unique_ptr<Appearance> makeTabule()
{
    // The caller owns the returned appearance.
    return std::make_unique<Tabule>();
}

} // namespace appearances
