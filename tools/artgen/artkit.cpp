/*
 * Implements the shared drawing helpers: fixed-format canvases, the 2×-to-1× reduction, painter
 * and font setup, colour blending, and textured strokes for timber, rope, chalk, speckles and
 * stars. Pictures are painted on a double canvas after scaleToDouble, and halve then gives the 1×
 * copy. Each textured helper builds its own Rng from the caller's seed, so a seed always yields
 * the same marks, and the order of rng calls inside a helper fixes the picture: reordering them
 * changes the output. The painting helpers wrap their work in save/restore, so the caller's pen,
 * brush and transform come back unchanged.
 */
#include "artkit.h"

#include <QLinearGradient>
#include <QtMath>

namespace artkit {

QImage canvas(int width, int height, const QColor &fill)
{
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(fill);
    return image;
}

QImage doubleCanvas(QSize size, const QColor &fill)
{
    return canvas(size.width() * 2, size.height() * 2, fill);
}

void scaleToDouble(QPainter &p)
{
    p.scale(2, 2);
}

// With an odd width or height the last column or row is dropped by the integer division. The +2
// rounds the mean to nearest: channels 10, 11, 11, 11 sum to 43, and (43 + 2) / 4 = 11. qRgb makes
// every result opaque.
QImage halve(const QImage &image)
{
    // The conversion guarantees 32-bit QRgb scanlines, which the casts below rely on.
    const QImage in = image.convertToFormat(QImage::Format_RGB32);
    QImage out(in.width() / 2, in.height() / 2, QImage::Format_RGB32);
    for (int y = 0; y < out.height(); ++y) {
        const QRgb *upper = reinterpret_cast<const QRgb *>(in.constScanLine(2 * y));
        const QRgb *lower = reinterpret_cast<const QRgb *>(in.constScanLine(2 * y + 1));
        QRgb *line = reinterpret_cast<QRgb *>(out.scanLine(y));
        for (int x = 0; x < out.width(); ++x) {
            const QRgb a = upper[2 * x], b = upper[2 * x + 1], c = lower[2 * x], d = lower[2 * x + 1];
            line[x] = qRgb((qRed(a) + qRed(b) + qRed(c) + qRed(d) + 2) / 4,
                           (qGreen(a) + qGreen(b) + qGreen(c) + qGreen(d) + 2) / 4,
                           (qBlue(a) + qBlue(b) + qBlue(c) + qBlue(d) + 2) / 4);
        }
    }
    return out;
}

void prepare(QPainter &p)
{
    p.setRenderHint(QPainter::Antialiasing, true);
    p.setRenderHint(QPainter::TextAntialiasing, true);
    p.setRenderHint(QPainter::SmoothPixmapTransform, true);
}

QFont font(int pixelSize, bool bold, bool italic)
{
    QFont f(QStringLiteral("DejaVu Sans"));
    f.setPixelSize(pixelSize);
    f.setBold(bold);
    f.setItalic(italic);
    // Full hinting changes glyph shapes with the FreeType build; keep it off.
    f.setHintingPreference(QFont::PreferNoHinting);
    return f;
}

QColor withAlpha(QColor c, int alpha)
{
    c.setAlpha(alpha);
    return c;
}

QColor mix(const QColor &a, const QColor &b, double t)
{
    // Alpha is blended as well: t = 0 gives a, t = 1 gives b, t = 0.5 the midpoint.
    return QColor::fromRgbF(float(a.redF() + (b.redF() - a.redF()) * t),
                            float(a.greenF() + (b.greenF() - a.greenF()) * t),
                            float(a.blueF() + (b.blueF() - a.blueF()) * t),
                            float(a.alphaF() + (b.alphaF() - a.alphaF()) * t));
}

void timber(QPainter &p, QLineF axis, qreal width, const WoodPalette &wood, quint64 seed)
{
    p.save();
    p.translate(axis.p1());
    // QLineF::angle counts counterclockwise with y pointing down, so rotating by its negative lays
    // the local x axis along the timber from p1.
    p.rotate(-axis.angle());
    const qreal length = axis.length();
    // The body reaches width / 2 past each end so the square ends cover both endpoints.
    const QRectF body(-width / 2, -width / 2, length + width, width);

    QLinearGradient shade(0, -width / 2, 0, width / 2);
    shade.setColorAt(0.0, wood.light);
    shade.setColorAt(0.55, mix(wood.light, wood.dark, 0.5));
    shade.setColorAt(1.0, wood.dark);
    p.setPen(Qt::NoPen);
    p.setBrush(shade);
    p.drawRoundedRect(body, 1.5, 1.5);

    // Grain: a few long, gently waving lines along the timber.
    Rng rng(seed);
    p.setBrush(Qt::NoBrush);
    // One grain line per 3.5 units of width, at least two: width 14 gives 4, width 5 gives 2.
    const int lines = qMax(2, int(width / 3.5));
    for (int i = 0; i < lines; ++i) {
        // Each line sits in the middle of its band, shifted by up to a fifth of the band.
        const qreal y = -width / 2 + width * (i + 0.5 + rng.range(-0.2, 0.2)) / lines;
        QPainterPath grain;
        qreal x = body.left() + rng.range(2, 10);
        grain.moveTo(x, y);
        const qreal end = body.right() - rng.range(2, 10);
        while (x < end) {
            const qreal step = rng.range(14, 30);
            // The last curve is clamped to end, so no grain runs past the body.
            grain.quadTo(x + step / 2, y + rng.range(-0.9, 0.9), qMin(end, x + step), y);
            x += step;
        }
        p.setPen(QPen(wood.grain, 0.8, Qt::SolidLine, Qt::RoundCap));
        p.drawPath(grain);
    }
    // A knot or two makes it read as wood rather than a bar.
    if (length > 60) {
        const qreal kx = rng.range(length * 0.25, length * 0.75);
        p.setPen(QPen(wood.grain, 0.9));
        p.drawEllipse(QPointF(kx, rng.range(-width / 6, width / 6)), width * 0.22, width * 0.14);
    }

    // The outline goes last so it covers the grain ends.
    p.setPen(QPen(wood.outline, 1.2));
    p.setBrush(Qt::NoBrush);
    p.drawRoundedRect(body, 1.5, 1.5);
    p.restore();
}

void rope(QPainter &p, QLineF axis, qreal width, const QColor &colour, const QColor &twist)
{
    p.save();
    p.setPen(QPen(colour, width, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(axis);
    p.translate(axis.p1());
    p.rotate(-axis.angle());
    p.setPen(QPen(twist, 1.0, Qt::SolidLine, Qt::RoundCap));
    const qreal pitch = width * 0.9;
    // Twist marks slant across the rope every 0.9 widths, inset 0.6 from each edge.
    for (qreal x = pitch / 2; x < axis.length(); x += pitch)
        p.drawLine(QPointF(x - width * 0.35, -width / 2 + 0.6), QPointF(x + width * 0.35, width / 2 - 0.6));
    p.restore();
}

QPainterPath wobblyLine(QPointF from, QPointF to, qreal wobble, quint64 seed)
{
    Rng rng(seed);
    const QLineF line(from, to);
    // One wobble per 18 units, at least one; a zero-length line gets a zero normal instead of a
    // division by zero.
    const int segments = qMax(1, int(line.length() / 18));
    const QPointF normal = QPointF(-line.dy(), line.dx()) / qMax<qreal>(1, line.length());
    QPainterPath path(from);
    for (int i = 1; i <= segments; ++i) {
        const QPointF on = line.pointAt(double(i) / segments);
        const QPointF control = line.pointAt((i - 0.5) / segments) + normal * rng.range(-wobble, wobble);
        // The final point is exactly to, so consecutive wobbly lines meet.
        path.quadTo(control, i == segments ? to : on + normal * rng.range(-wobble / 2, wobble / 2));
    }
    return path;
}

void chalkStroke(QPainter &p, const QPainterPath &path, qreal width, const QColor &chalk,
                 const QColor &board, quint64 seed)
{
    Rng rng(seed);
    p.save();
    p.setBrush(Qt::NoBrush);
    // Soft dusty halo, then the body of the stroke.
    p.setPen(QPen(withAlpha(chalk, 45), width + 2.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPath(path);
    p.setPen(QPen(withAlpha(chalk, 225), width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPath(path);

    // Grain: the board shows through in tiny spots along the stroke.
    const qreal length = path.length();
    // Spot count grows with stroke area: length 100, width 3 gives 60 spots.
    const int spots = int(length * width / 5);
    p.setPen(Qt::NoPen);
    for (int i = 0; i < spots; ++i) {
        const qreal t = rng.unit();
        const QPointF at = path.pointAtPercent(t);
        // Adding 90° to the tangent gives the normal; its y is negated below because y points
        // down.
        const qreal angle = qDegreesToRadians(path.angleAtPercent(t) + 90);
        const qreal off = rng.range(-width / 2, width / 2);
        const QPointF spot = at + QPointF(qCos(angle), -qSin(angle)) * off;
        p.setBrush(withAlpha(board, int(rng.range(60, 150))));
        const qreal r = rng.range(0.35, 0.9);
        p.drawEllipse(spot, r, r);
    }
    p.restore();
}

void speckle(QPainter &p, const QRectF &area, int count, const QColor &colour,
             qreal maxRadius, quint64 seed, const QRectF &keepClear)
{
    Rng rng(seed);
    p.save();
    p.setPen(Qt::NoPen);
    for (int i = 0; i < count; ++i) {
        const QPointF at(rng.range(area.left(), area.right()), rng.range(area.top(), area.bottom()));
        const qreal r = rng.range(0.3, maxRadius);
        const int alpha = int(rng.range(0.35, 1.0) * colour.alpha());
        // The position, radius and alpha are drawn before this test, so skipped speckles still use
        // their draws and the rest of the pattern stays put whatever keepClear is; a null
        // keepClear clears nothing.
        if (!keepClear.isNull() && keepClear.adjusted(-r - 1, -r - 1, r + 1, r + 1).contains(at))
            continue;
        p.setBrush(withAlpha(colour, alpha));
        p.drawEllipse(at, r, r);
    }
    p.restore();
}

QPainterPath starPath(QPointF c, qreal outer, qreal inner, int points)
{
    QPainterPath path;
    for (int i = 0; i < points * 2; ++i) {
        const qreal r = (i % 2 == 0) ? outer : inner;
        // Vertices alternate outer and inner radius, 180 / points degrees apart, starting straight
        // up: five points give ten vertices 36° apart.
        const qreal a = qDegreesToRadians(-90.0 + 180.0 * i / points);
        const QPointF v = c + QPointF(qCos(a) * r, qSin(a) * r);
        if (i == 0)
            path.moveTo(v);
        else
            path.lineTo(v);
    }
    path.closeSubpath();
    return path;
}

} // namespace artkit
