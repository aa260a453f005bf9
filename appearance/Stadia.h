#pragma once

#include <QImage>
#include <QList>
#include <QPoint>

namespace appearance {

// The stage pictures of an appearance, kept compact: each stage adds a piece to the same
// scene, so a stage is kept as the rectangle in which it differs from the one before, and
// only the first (or one that is no such continuation) whole. Each stage comes back pixel
// for pixel as it was loaded.
class Stadia
{
public:
    Stadia() = default;
    // The pictures of stages 0, 1, ... in order.
    explicit Stadia(const QList<QImage> &obrazy);

    // Adds the next stage; `predchozi` is the picture of the stage before it as it was added
    // (nothing for the first). Stadia keeps no reference to `predchozi`, and one to `obraz`
    // only where it keeps the picture whole, so a loader can decode the next stage into
    // the memory of a picture it no longer needs.
    void Pridej(const QImage &obraz, const QImage &predchozi);

    int Pocet() const { return int(m_stadia.size()); }
    // The picture of the stage; a null image outside 0 to Pocet() - 1.
    QImage Obraz(int stadium) const;
    // The bytes of pixels kept for all the stages.
    qsizetype Bajtu() const;

private:
    struct Stadium
    {
        QImage obraz; // the whole picture, or what changed (null when nothing did)
        QPoint kde;   // where the change goes
        bool cely = false;
    };
    QList<Stadium> m_stadia;
};

} // namespace appearance
