// The appearances the game ships: each paints its ten scene stages, the
// lower panel, the high-score background and names its label colours.
#pragma once

#include <QByteArray>
#include <QColor>
#include <QImage>
#include <QRect>
#include <QSize>
#include <QString>

#include <array>
#include <memory>
#include <vector>

class QPainter;
class QPainterPath;
class QLineF;
class QPointF;

namespace appearances {

inline constexpr QSize SceneSize(473, 249);
inline constexpr QSize DownPartSize(473, 122);
inline constexpr QSize ScoreSize(454, 295);
inline constexpr int StageCount = 10;

// Where the game puts its labels; painters keep these areas plain.
inline constexpr QRect MissCounterArea(QPoint(408, 8), QPoint(457, 33));
inline constexpr QRect WordArea(QPoint(16, 6), QPoint(329, 47));
inline constexpr QRect ScoreLabelArea(QPoint(328, 6), QPoint(457, 31));
inline constexpr QRect LetterButtonsArea(QPoint(16, 48), QPoint(328, 96));
inline constexpr QRect RankColumn(QPoint(10, 32), QPoint(35, 233));
inline constexpr QRect NameColumn(QPoint(48, 32), QPoint(345, 233));
inline constexpr QRect ScoreColumn(QPoint(360, 32), QPoint(433, 233));
inline constexpr QRect CloseButtonArea(QPoint(352, 256), QPoint(441, 278));

// Order of the lines in Colors.dat.
enum LabelColour { MissCounter, Word, Score, Ranks, Names, Scores, LabelColourCount };

struct FileFormat
{
    QByteArray format; // as understood by QImageWriter
    int quality = -1;
};

class Appearance
{
public:
    virtual ~Appearance() = default;

    virtual QString name() const = 0;
    virtual std::array<QColor, LabelColourCount> labelColours() const = 0;

    // Stage k shows the pieces 1..k on top of the empty scene.
    QImage stage(int k) const;
    virtual QImage downPart() const = 0;
    virtual QImage scoreBackground() const = 0;

    virtual FileFormat stageFormat(int k) const = 0;
    virtual FileFormat downPartFormat() const = 0;
    virtual FileFormat scoreBackgroundFormat() const = 0;

protected:
    virtual void paintBackdrop(QPainter &p) const = 0;
    virtual void paintHill(QPainter &p) const = 0;
    virtual void paintTimber(QPainter &p, const QLineF &axis, quint64 seed) const = 0;
    virtual void paintRope(QPainter &p, const QLineF &axis) const = 0;
    virtual void paintLimbs(QPainter &p, const QPainterPath &path, quint64 seed) const = 0;
    virtual void paintHead(QPainter &p, const QPointF &centre, double radius) const = 0;

private:
    void paintPiece(QPainter &p, int piece) const;
};

std::vector<std::unique_ptr<Appearance>> all();

} // namespace appearances

// The splash shown while the game starts.
QImage paintWaitLogo();
