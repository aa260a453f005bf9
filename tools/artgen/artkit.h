// Small drawing toolkit shared by the splash and the appearances.
#pragma once

#include <QColor>
#include <QFont>
#include <QImage>
#include <QLineF>
#include <QPainter>
#include <QPainterPath>
#include <QPointF>
#include <QRectF>

namespace artkit {

// Own generator instead of <random> distributions: the standard leaves the
// distributions implementation-defined, and the pictures must come out the
// same with any standard library.
class Rng
{
public:
    explicit Rng(quint64 seed) : m_state(seed * 0x9E3779B97F4A7C15ull + 0x2545F4914F6CDD1Dull) {}

    quint32 next()
    {
        m_state ^= m_state << 13;
        m_state ^= m_state >> 7;
        m_state ^= m_state << 17;
        return quint32(m_state >> 32);
    }
    double unit() { return next() / 4294967296.0; }
    double range(double from, double to) { return from + (to - from) * unit(); }

private:
    quint64 m_state;
};

// A canvas in a fixed pixel format so every save path sees the same input.
QImage canvas(int width, int height, const QColor &fill);

// A canvas of twice the given size. Painters on it call scaleToDouble() and
// then draw in the coordinates of the 1× picture.
QImage doubleCanvas(QSize size, const QColor &fill);
void scaleToDouble(QPainter &p);

// Half the width and height: each pixel is the rounded mean of the 2 × 2
// block it covers. Written out rather than left to QImage::scaled so that the
// result never depends on the Qt version.
QImage halve(const QImage &image);

// Painter with the hints every picture wants.
void prepare(QPainter &p);

// Font by pixel size, so output does not depend on the screen DPI.
QFont font(int pixelSize, bool bold = false, bool italic = false);

QColor withAlpha(QColor c, int alpha);
QColor mix(const QColor &a, const QColor &b, double t);

// A squared timber from a to b: shaded across its width, with grain.
struct WoodPalette
{
    QColor light;
    QColor dark;
    QColor outline;
    QColor grain;
};
void timber(QPainter &p, QLineF axis, qreal width, const WoodPalette &wood, quint64 seed);

// A twisted rope along a line.
void rope(QPainter &p, QLineF axis, qreal width, const QColor &colour, const QColor &twist);

// A stroke that looks drawn with chalk on a board: slightly wobbly, with
// grainy gaps where the board shows through.
void chalkStroke(QPainter &p, const QPainterPath &path, qreal width, const QColor &chalk,
                 const QColor &board, quint64 seed);
QPainterPath wobblyLine(QPointF from, QPointF to, qreal wobble, quint64 seed);

// Fine speckles over a rectangle, skipping a rectangle that must stay calm.
void speckle(QPainter &p, const QRectF &area, int count, const QColor &colour,
             qreal maxRadius, quint64 seed, const QRectF &keepClear = QRectF());

// A five-pointed star or a four-pointed sparkle centred on c.
QPainterPath starPath(QPointF c, qreal outer, qreal inner, int points);

} // namespace artkit
