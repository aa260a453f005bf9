// Pieces shared by the appearances: gradients and hills for backdrops, the
// friendly figure's proportions and face, the spinning wheel.
#pragma once

#include "appearances.h"
#include "artkit.h"

#include <initializer_list>
#include <memory>
#include <utility>

namespace appearances {

// The appearances, each in its own file.
std::unique_ptr<Appearance> makeStandard();
std::unique_ptr<Appearance> makeTabule();
std::unique_ptr<Appearance> makeNoc();
std::unique_ptr<Appearance> makeZima();
std::unique_ptr<Appearance> makePohadka();

namespace scene {

// Vertical gradient over a rectangle.
void fillVertical(QPainter &p, const QRectF &r, std::initializer_list<std::pair<double, QColor>> stops);

// A rolling skyline: sum of two sines, closed down to the bottom edge.
QPainterPath rollingHills(double width, double bottom, double base, double amp1, double freq1,
                          double phase1, double amp2, double freq2, double phase2);

// Fills a path and strokes its outline.
void outlined(QPainter &p, const QPainterPath &path, const QBrush &fill, const QColor &outline,
              double width);

// The figure hangs below the rope's end; every appearance dresses it
// differently, but the proportions are the same.
struct Figure
{
    QPointF head;
    double r = 15; // head radius
    QPointF neck, shoulder, hip;
    QPointF leftHand, rightHand, leftFoot, rightFoot;
};
Figure figureBelow(QPointF ropeEnd, double headRadius);

// The face: dot eyes and a smile when calm; raised brows, a small frown and a
// drop of sweat when worried; wide eyes and a round mouth when alarmed.
struct FaceStyle
{
    QColor ink;
    QColor eyeWhite;
    QColor cheek;            // transparent for none
    QColor sweat;
    double weight = 1.8;     // stroke width for a head of radius 15
    bool chalk = false;      // chalk strokes on a board of colour `board`
    QColor board;
};
void paintFace(QPainter &p, QPointF centre, double r, Mood mood, const FaceStyle &style);

// A spinning wheel seen from the side: a slanted bench on three legs, the
// big wheel at its low end with the treadle below, the flyer and a distaff
// with wool at the high end. `ground` is the middle of its footprint; the
// whole thing is about 100 × 96 at scale 1.
struct WheelStyle
{
    QColor wood;
    QColor woodDark;
    QColor outline;
    QColor wool;
    QColor band;
};
void paintSpinningWheel(QPainter &p, QPointF ground, double scale, const WheelStyle &style);

// Stars, specks and snowflakes keep this far from the miss counter.
inline const QRectF CounterKeepClear = QRectF(MissCounterArea).adjusted(-14, -8, 16, 10);

// Rope from the beam down to just above the head: a few turns round the
// timber (`tiedAround`, its centre and thickness), then the hanging part with
// a wrapped knot at its end. The outline keeps it visible on a light sky.
struct RopeStyle
{
    QColor colour;
    QColor twist;
    QColor outline; // transparent for none
};
void hangingRope(QPainter &p, QLineF axis, double width, const RopeStyle &style, QPointF tiedAround,
                 double timberWidth);

} // namespace scene
} // namespace appearances
