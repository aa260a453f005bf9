/*
 * Renders each appearance's double-size pictures: a black canvas from doubleCanvas, a painter
 * passed through prepare and scaleToDouble, then the subclass's paint hooks. all() gathers the
 * shipped appearances in a fixed order.
 */
#include "appearances.h"

#include "artkit.h"
#include "scenekit.h"

#include <QPainter>

using namespace artkit;

namespace appearances {

QImage Appearance::stage2x(int k) const
{
    QImage image = doubleCanvas(SceneSize, Qt::black);
    QPainter p(&image);
    prepare(p);
    scaleToDouble(p);
    p.save();
    paintBackdrop(p);
    p.restore();
    const Mood mood = moodAt(k);
    // For k = 3 this paints pieces 1, 2 and 3, all with moodAt(3); k = 0 leaves only the backdrop.
    // Saving and restoring around each piece keeps one piece's painter state from reaching the
    // next.
    for (int piece = 1; piece <= k; ++piece) {
        p.save();
        paintPiece(p, piece, mood);
        p.restore();
    }
    return image;
}

QImage Appearance::downPart2x() const
{
    QImage image = doubleCanvas(DownPartSize, Qt::black);
    QPainter p(&image);
    prepare(p);
    scaleToDouble(p);
    paintDownPart(p);
    return image;
}

QImage Appearance::scoreBackground2x() const
{
    QImage image = doubleCanvas(ScoreSize, Qt::black);
    QPainter p(&image);
    prepare(p);
    scaleToDouble(p);
    paintScoreBackground(p);
    return image;
}

std::vector<std::unique_ptr<Appearance>> all()
{
    std::vector<std::unique_ptr<Appearance>> list;
    list.push_back(makeStandard());
    list.push_back(makeTabule());
    list.push_back(makeNoc());
    list.push_back(makeZima());
    list.push_back(makePohadka());
    return list;
}

} // namespace appearances
