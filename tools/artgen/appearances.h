// The appearances the game ships: each paints its ten scene stages, the
// lower panel, the high-score background and names its label colours.
//
// Everything is painted at twice the size the game shows at 100 %: the 2×
// picture is shipped as Name@2x.dat for high-density screens, and the 1×
// picture is the same drawing reduced, which gives cleaner edges than
// painting small.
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

namespace appearances {

inline constexpr QSize SceneSize(473, 249);
inline constexpr QSize DownPartSize(473, 122);
inline constexpr QSize ScoreSize(454, 295);
inline constexpr int StageCount = 10;

// Where the game puts its widgets, in picture pixels; painters keep these
// areas plain: labels must stay readable, and nothing under a button is ever
// seen while playing.
inline constexpr QRect MissCounterArea(408, 8, 49, 25);
inline constexpr QRect WordArea(16, 6, 313, 41);
inline constexpr QRect ScoreLabelArea(328, 6, 129, 25);
inline constexpr QRect LetterRow0Area(16, 48, 18 * 24, 24); // A..R
inline constexpr QRect LetterRow1Area(16, 72, 8 * 24, 24);  // S..Z
inline constexpr QRect RankColumn(11, 32, 25, 201);
inline constexpr QRect NameColumn(48, 32, 297, 201);
inline constexpr QRect ScoreColumn(360, 32, 73, 201);
inline constexpr QRect CloseButtonArea(352, 256, 89, 22);

// Order of the lines in Colors.dat.
enum LabelColour { MissCounter, Word, Score, Ranks, Names, Scores, LabelColourCount };

// How the figure looks at a given stage: calm at first, worried near the end,
// alarmed at the last miss. Never more than that.
enum class Mood { Calm, Worried, Alarmed };
Mood moodAt(int stage);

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

    // The pictures at twice the size. Stage k shows the pieces 1..k on top of
    // the empty scene, with the face of moodAt(k).
    QImage stage2x(int k) const;
    QImage downPart2x() const;
    QImage scoreBackground2x() const;

    // Formats of the 1× pictures and of the 2× copies.
    virtual FileFormat stageFormat(int k) const = 0;
    virtual FileFormat downPartFormat() const = 0;
    virtual FileFormat scoreBackgroundFormat() const = 0;
    virtual FileFormat doubleSizeFormat() const = 0;

protected:
    // All painting happens in 1× coordinates; the painter is already scaled.
    virtual void paintBackdrop(QPainter &p) const = 0;
    virtual void paintPiece(QPainter &p, int piece, Mood mood) const = 0; // piece 1..9
    virtual void paintDownPart(QPainter &p) const = 0;
    virtual void paintScoreBackground(QPainter &p) const = 0;
};

std::vector<std::unique_ptr<Appearance>> all();

} // namespace appearances

// The splash shown while the game starts, at twice its 400 × 300 size.
QImage paintWaitLogo2x();
