// Checks the shipped appearances in Data/Appearances and the splash: picture
// sizes and their double-size copies, the Colors.dat layout, that every
// label colour stays readable on the picture under it, that nothing is drawn
// where the letter buttons sit, and that the hanged-man stages build up one
// clearly visible piece at a time, with a face that changes at the end.
//
// Readability is measured as the WCAG 2 contrast ratio between the label
// colour and *every* pixel of the label's rectangle, and must be at least
// 4.5 : 1. Every pixel rather than a percentile, because a label may show any
// letter anywhere in its rectangle, and a single unlucky star or chalk mark
// under a thin glyph stroke is enough to lose it.
#include <QDir>
#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QRegularExpression>
#include <QSet>
#include <QtTest>

#include <algorithm>
#include <cmath>
#include <optional>

namespace {

const QSize StageSize(473, 249);
const QSize DownPartSize(473, 122);
const QSize ScoreBackgroundSize(454, 295);
const QSize WaitLogoSize(400, 300);
constexpr int StageCount = 10;
constexpr double MinimumContrast = 4.5;

// The appearances the chooser offers.
const QStringList ShippedAppearances{QStringLiteral("Noc"), QStringLiteral("Pohádka"), QStringLiteral("Standard"),
                                     QStringLiteral("Tabule"), QStringLiteral("Zima")};

// Label rectangles as the game lays them out (inclusive pixel ranges, a
// pixel of margin where the game's own rectangle ends).
const QRect MissCounterRect(QPoint(408, 8), QPoint(457, 33));
const QRect WordRect(QPoint(16, 6), QPoint(329, 47));
const QRect ScoreRect(QPoint(328, 6), QPoint(457, 31));
const QRect RanksRect(QPoint(10, 32), QPoint(35, 233));
const QRect NamesRect(QPoint(48, 32), QPoint(345, 233));
const QRect ScoresRect(QPoint(360, 32), QPoint(433, 233));
// The letter buttons: A..R from x = 16 in steps of 24, S..Z below them.
const QRect LetterRow0Rect(16, 48, 18 * 24, 24);
const QRect LetterRow1Rect(16, 72, 8 * 24, 24);

QDir dataDir()
{
    return QDir(QStringLiteral(KOLOVRAT_SOURCE_DATA_DIR));
}

QStringList appearanceNames()
{
    return QDir(dataDir().filePath(QStringLiteral("Appearances")))
        .entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name);
}

QString appearanceFile(const QString &appearance, const QString &file)
{
    return dataDir().filePath(QStringLiteral("Appearances/%1/%2").arg(appearance, file));
}

QString stageFile(int k)
{
    return QStringLiteral("Part%1.dat").arg(k);
}

// "Part3.dat" -> "Part3@2x.dat"
QString doubleName(const QString &file)
{
    QString name = file;
    return name.insert(name.lastIndexOf(QLatin1Char('.')), QStringLiteral("@2x"));
}

QRect scaled(const QRect &r, int factor)
{
    return QRect(r.x() * factor, r.y() * factor, r.width() * factor, r.height() * factor);
}

// Like the game: the .dat name says nothing, the content decides.
QImage loadPicture(const QString &path, QByteArray *format = nullptr)
{
    QImageReader reader(path);
    reader.setDecideFormatFromContent(true);
    // Ask before reading: once the data is consumed the reader cannot tell.
    if (format)
        *format = reader.format();
    return reader.read().convertToFormat(QImage::Format_RGB32);
}

double channelToLinear(int value)
{
    const double c = value / 255.0;
    return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

double relativeLuminance(QRgb rgb)
{
    return 0.2126 * channelToLinear(qRed(rgb)) + 0.7152 * channelToLinear(qGreen(rgb))
           + 0.0722 * channelToLinear(qBlue(rgb));
}

double contrastRatio(QRgb a, QRgb b)
{
    double la = relativeLuminance(a), lb = relativeLuminance(b);
    if (la < lb)
        std::swap(la, lb);
    return (la + 0.05) / (lb + 0.05);
}

int channelDistance(QRgb a, QRgb b)
{
    return std::max({qAbs(qRed(a) - qRed(b)), qAbs(qGreen(a) - qGreen(b)), qAbs(qBlue(a) - qBlue(b))});
}

// Strict reading of Colors.dat: exactly six "R,G,B" lines, each ended by
// CR LF, plain ASCII decimals 0..255, nothing else in the file.
std::optional<QList<QColor>> parseColours(const QByteArray &bytes, QString *error)
{
    static const QRegularExpression line(QStringLiteral("^(\\d{1,3}),(\\d{1,3}),(\\d{1,3})$"));
    if (!bytes.endsWith("\r\n")) {
        *error = QStringLiteral("last line does not end with CR LF");
        return std::nullopt;
    }
    QList<QByteArray> lines = bytes.split('\n');
    lines.removeLast(); // empty remainder after the final line end
    if (lines.size() != 6) {
        *error = QStringLiteral("expected 6 lines, found %1").arg(lines.size());
        return std::nullopt;
    }
    QList<QColor> colours;
    for (int i = 0; i < lines.size(); ++i) {
        QByteArray text = lines.at(i);
        if (!text.endsWith('\r')) {
            *error = QStringLiteral("line %1 ends with a bare LF").arg(i);
            return std::nullopt;
        }
        text.chop(1);
        const QRegularExpressionMatch m = line.match(QString::fromLatin1(text));
        if (!m.hasMatch()) {
            *error = QStringLiteral("line %1 is not R,G,B: \"%2\"").arg(i).arg(QString::fromLatin1(text));
            return std::nullopt;
        }
        int rgb[3];
        for (int c = 0; c < 3; ++c) {
            rgb[c] = m.captured(c + 1).toInt();
            if (rgb[c] > 255) {
                *error = QStringLiteral("line %1 has a component above 255").arg(i);
                return std::nullopt;
            }
        }
        colours.append(QColor(rgb[0], rgb[1], rgb[2]));
    }
    return colours;
}

// A pixel counts as changed when some channel moved by more than this; well
// above what JPEG at high quality does to an untouched area.
constexpr int ChangeThreshold = 48;

QVector<bool> changedPixels(const QImage &from, const QImage &to)
{
    QVector<bool> changed(from.width() * from.height(), false);
    for (int y = 0; y < from.height(); ++y)
        for (int x = 0; x < from.width(); ++x)
            changed[y * from.width() + x] = channelDistance(from.pixel(x, y), to.pixel(x, y)) > ChangeThreshold;
    return changed;
}

qsizetype countTrue(const QVector<bool> &v)
{
    return std::count(v.cbegin(), v.cend(), true);
}

// Pixels that went from one colour to another at least 3 : 1 apart in
// luminance, the WCAG contrast asked of graphics that must be made out.
// A piece drawn in a shade close to what lies under it scores (almost)
// nothing here, however large it is.
constexpr double VisibleContrast = 3.0;

qsizetype visiblyChanged(const QImage &from, const QImage &to, const QVector<bool> *within = nullptr)
{
    qsizetype count = 0;
    for (int y = 0; y < from.height(); ++y)
        for (int x = 0; x < from.width(); ++x)
            if ((!within || within->at(y * from.width() + x))
                && contrastRatio(from.pixel(x, y), to.pixel(x, y)) >= VisibleContrast)
                ++count;
    return count;
}

// Each pixel the rounded mean of the 2 × 2 block it covers.
QImage halved(const QImage &image)
{
    QImage out(image.width() / 2, image.height() / 2, QImage::Format_RGB32);
    for (int y = 0; y < out.height(); ++y) {
        for (int x = 0; x < out.width(); ++x) {
            int sum[3] = {0, 0, 0};
            for (int dy = 0; dy < 2; ++dy) {
                for (int dx = 0; dx < 2; ++dx) {
                    const QRgb c = image.pixel(2 * x + dx, 2 * y + dy);
                    sum[0] += qRed(c);
                    sum[1] += qGreen(c);
                    sum[2] += qBlue(c);
                }
            }
            out.setPixel(x, y, qRgb((sum[0] + 2) / 4, (sum[1] + 2) / 4, (sum[2] + 2) / 4));
        }
    }
    return out;
}

double luma(QRgb c)
{
    return 0.299 * qRed(c) + 0.587 * qGreen(c) + 0.114 * qBlue(c);
}

// Sum of the squared luma steps to the right and downward neighbours.
double edgeEnergy(const QImage &image)
{
    double energy = 0;
    for (int y = 0; y + 1 < image.height(); ++y) {
        for (int x = 0; x + 1 < image.width(); ++x) {
            const double here = luma(image.pixel(x, y));
            const double right = luma(image.pixel(x + 1, y)) - here;
            const double down = luma(image.pixel(x, y + 1)) - here;
            energy += right * right + down * down;
        }
    }
    return energy;
}

// The largest step between neighbouring pixels inside a rectangle: a smooth
// gradient stays at a few levels, the edge of anything drawn does not.
int largestStep(const QImage &image, const QRect &area, QPoint *where)
{
    int worst = 0;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            const QRgb here = image.pixel(x, y);
            for (const QPoint &next : {QPoint(x + 1, y), QPoint(x, y + 1)}) {
                if (!area.contains(next))
                    continue;
                const int step = channelDistance(here, image.pixel(next));
                if (step > worst) {
                    worst = step;
                    *where = QPoint(x, y);
                }
            }
        }
    }
    return worst;
}

struct PictureKind
{
    QString file;
    QSize size;
};

// Every picture of an appearance, with its 1× size.
QList<PictureKind> appearancePictures()
{
    QList<PictureKind> list;
    for (int k = 0; k < StageCount; ++k)
        list.append({stageFile(k), StageSize});
    list.append({QStringLiteral("DownPart.dat"), DownPartSize});
    list.append({QStringLiteral("ScoreBackground.dat"), ScoreBackgroundSize});
    return list;
}

QList<QImage> loadStages(const QString &appearance, const QString &suffix = QString())
{
    QList<QImage> stages;
    for (int k = 0; k < StageCount; ++k) {
        const QString file = suffix.isEmpty() ? stageFile(k) : doubleName(stageFile(k));
        stages << loadPicture(appearanceFile(appearance, file));
    }
    return stages;
}

} // namespace

class AppearanceContrast : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();

    void contrastFormula_data();
    void contrastFormula();
    void colourParser_data();
    void colourParser();
    void visibilityMeasure_data();
    void visibilityMeasure();

    void shippedAppearances();
    void pictureSizes_data();
    void pictureSizes();
    void coloursFile_data();
    void coloursFile();
    void labelContrast_data();
    void labelContrast();
    void keyboardAndLabelsPlain_data();
    void keyboardAndLabelsPlain();
    void stagesBuildUp_data();
    void stagesBuildUp();
    void everyPieceClearlyVisible_data();
    void everyPieceClearlyVisible();
    void faceChangesAtTheEnd_data();
    void faceChangesAtTheEnd();
    void compositionsDiffer();
    void doubleSizeCopies_data();
    void doubleSizeCopies();
    void waitLogo();
    void formatsAreMixed();
};

void AppearanceContrast::initTestCase()
{
    QVERIFY2(dataDir().exists(), qPrintable(dataDir().absolutePath()));
    const QStringList names = appearanceNames();
    QVERIFY2(!names.isEmpty(), "no appearances in Data/Appearances");
    QVERIFY2(names.contains(QStringLiteral("Standard")), "the Standard appearance is missing");
}

// The checker itself must be right before its verdict on the pictures means
// anything; these are the reference values of the WCAG formula.
void AppearanceContrast::contrastFormula_data()
{
    QTest::addColumn<QRgb>("a");
    QTest::addColumn<QRgb>("b");
    QTest::addColumn<double>("expected");
    QTest::newRow("black on white") << qRgb(0, 0, 0) << qRgb(255, 255, 255) << 21.0;
    QTest::newRow("white on black, order free") << qRgb(255, 255, 255) << qRgb(0, 0, 0) << 21.0;
    QTest::newRow("same colour") << qRgb(90, 140, 30) << qRgb(90, 140, 30) << 1.0;
    QTest::newRow("#777 on white") << qRgb(0x77, 0x77, 0x77) << qRgb(255, 255, 255) << 4.4781;
    QTest::newRow("#767676 on white") << qRgb(0x76, 0x76, 0x76) << qRgb(255, 255, 255) << 4.5415;
    QTest::newRow("pure red on white") << qRgb(255, 0, 0) << qRgb(255, 255, 255) << 3.9985;
    QTest::newRow("pure blue on black") << qRgb(0, 0, 255) << qRgb(0, 0, 0) << 2.4440;
}

void AppearanceContrast::contrastFormula()
{
    QFETCH(QRgb, a);
    QFETCH(QRgb, b);
    QFETCH(double, expected);
    QVERIFY2(qAbs(contrastRatio(a, b) - expected) < 0.001,
             qPrintable(QStringLiteral("got %1").arg(contrastRatio(a, b), 0, 'f', 4)));
}

void AppearanceContrast::colourParser_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<bool>("valid");
    const QByteArray good = "0,0,0\r\n1,2,3\r\n255,255,255\r\n10,20,30\r\n40,50,60\r\n70,80,90\r\n";
    QTest::newRow("six CR LF lines") << good << true;
    QTest::newRow("bare LF") << QByteArray(good).replace("1,2,3\r\n", "1,2,3\n") << false;
    QTest::newRow("no final line end") << good.left(good.size() - 2) << false;
    QTest::newRow("five lines") << good.left(good.lastIndexOf("70,")) << false;
    QTest::newRow("seven lines") << good + "1,1,1\r\n" << false;
    QTest::newRow("component above 255") << QByteArray(good).replace("255,255,255", "256,0,0") << false;
    QTest::newRow("spaces") << QByteArray(good).replace("1,2,3", "1, 2, 3") << false;
    QTest::newRow("semicolons") << QByteArray(good).replace("1,2,3", "1;2;3") << false;
    QTest::newRow("two components") << QByteArray(good).replace("1,2,3", "1,2") << false;
    QTest::newRow("trailing blank line") << good + "\r\n" << false;
}

void AppearanceContrast::colourParser()
{
    QFETCH(QByteArray, bytes);
    QFETCH(bool, valid);
    QString error;
    const auto colours = parseColours(bytes, &error);
    QCOMPARE(colours.has_value(), valid);
    if (valid) {
        QCOMPARE(colours->size(), 6);
        QCOMPARE(colours->at(1), QColor(1, 2, 3));
        QCOMPARE(colours->at(2), QColor(255, 255, 255));
    }
}

// The piece measure on made-up scenes: a block in a colour close to the
// ground it lies on must not count, the same block in a dark colour must.
void AppearanceContrast::visibilityMeasure_data()
{
    QTest::addColumn<QRgb>("ground");
    QTest::addColumn<QRgb>("piece");
    QTest::addColumn<bool>("counts");
    QTest::newRow("green mound on a meadow") << qRgb(108, 170, 74) << qRgb(132, 186, 88) << false;
    QTest::newRow("dark blue mound at night") << qRgb(20, 24, 54) << qRgb(44, 50, 98) << false;
    QTest::newRow("dark planks on a meadow") << qRgb(108, 170, 74) << qRgb(84, 52, 26) << true;
    QTest::newRow("moonlit bark at night") << qRgb(20, 24, 54) << qRgb(150, 160, 200) << true;
    QTest::newRow("chalk on the board") << qRgb(44, 92, 70) << qRgb(240, 242, 232) << true;
}

void AppearanceContrast::visibilityMeasure()
{
    QFETCH(QRgb, ground);
    QFETCH(QRgb, piece);
    QFETCH(bool, counts);
    QImage before(40, 30, QImage::Format_RGB32);
    before.fill(ground);
    QImage after = before;
    after.fill(ground);
    for (int y = 10; y < 20; ++y)
        for (int x = 5; x < 35; ++x)
            after.setPixel(x, y, piece);
    QCOMPARE(visiblyChanged(before, after), counts ? 300 : 0);
}

// The chooser is worth opening: all five appearances are there.
void AppearanceContrast::shippedAppearances()
{
    const QStringList names = appearanceNames();
    for (const QString &wanted : ShippedAppearances)
        QVERIFY2(names.contains(wanted), qPrintable(wanted + QStringLiteral(" is missing")));
}

void AppearanceContrast::pictureSizes_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QSize>("expected");
    for (const QString &look : appearanceNames()) {
        for (const PictureKind &picture : appearancePictures()) {
            QTest::addRow("%s/%s", qPrintable(look), qPrintable(picture.file))
                << appearanceFile(look, picture.file) << picture.size;
        }
    }
}

void AppearanceContrast::pictureSizes()
{
    QFETCH(QString, path);
    QFETCH(QSize, expected);
    QByteArray format;
    const QImage image = loadPicture(path, &format);
    QVERIFY2(!image.isNull(), qPrintable(path + QStringLiteral(" does not load")));
    QCOMPARE(image.size(), expected);
}

void AppearanceContrast::coloursFile_data()
{
    QTest::addColumn<QString>("path");
    for (const QString &look : appearanceNames())
        QTest::newRow(qPrintable(look)) << appearanceFile(look, QStringLiteral("Colors.dat"));
}

void AppearanceContrast::coloursFile()
{
    QFETCH(QString, path);
    QFile file(path);
    QVERIFY2(file.open(QIODevice::ReadOnly), qPrintable(path));
    QString error;
    QVERIFY2(parseColours(file.readAll(), &error).has_value(), qPrintable(error));
}

void AppearanceContrast::labelContrast_data()
{
    QTest::addColumn<QString>("appearance");
    QTest::addColumn<int>("colourLine");
    QTest::addColumn<QStringList>("pictures");
    QTest::addColumn<QRect>("area");

    QStringList stages;
    for (int k = 0; k < StageCount; ++k)
        stages << stageFile(k);
    const QStringList downPart{QStringLiteral("DownPart.dat")};
    const QStringList score{QStringLiteral("ScoreBackground.dat")};

    // On a screen of two device pixels per picture pixel the labels stand on
    // the double-size copies, so those must keep the contrast as well.
    for (const QString &look : appearanceNames()) {
        const QByteArray l = look.toUtf8();
        for (const int factor : {1, 2}) {
            auto files = [factor](QStringList list) {
                if (factor == 2)
                    std::transform(list.begin(), list.end(), list.begin(), doubleName);
                return list;
            };
            const char *size = factor == 1 ? "1x" : "2x";
            QTest::addRow("%s/%s/miss counter", l.constData(), size)
                << look << 0 << files(stages) << scaled(MissCounterRect, factor);
            QTest::addRow("%s/%s/masked word", l.constData(), size)
                << look << 1 << files(downPart) << scaled(WordRect, factor);
            QTest::addRow("%s/%s/score", l.constData(), size) << look << 2 << files(downPart) << scaled(ScoreRect, factor);
            QTest::addRow("%s/%s/ranks", l.constData(), size) << look << 3 << files(score) << scaled(RanksRect, factor);
            QTest::addRow("%s/%s/names", l.constData(), size) << look << 4 << files(score) << scaled(NamesRect, factor);
            QTest::addRow("%s/%s/scores", l.constData(), size) << look << 5 << files(score) << scaled(ScoresRect, factor);
        }
    }
}

void AppearanceContrast::labelContrast()
{
    QFETCH(QString, appearance);
    QFETCH(int, colourLine);
    QFETCH(QStringList, pictures);
    QFETCH(QRect, area);

    QFile coloursFile(appearanceFile(appearance, QStringLiteral("Colors.dat")));
    QVERIFY(coloursFile.open(QIODevice::ReadOnly));
    QString error;
    const auto colours = parseColours(coloursFile.readAll(), &error);
    QVERIFY2(colours.has_value(), qPrintable(error));
    const QRgb label = colours->at(colourLine).rgb();

    double worst = 21.0;
    QString worstWhere;
    for (const QString &picture : pictures) {
        const QImage image = loadPicture(appearanceFile(appearance, picture));
        QVERIFY2(!image.isNull(), qPrintable(picture));
        QVERIFY2(image.rect().contains(area), qPrintable(picture + QStringLiteral(" is smaller than the label area")));
        for (int y = area.top(); y <= area.bottom(); ++y) {
            for (int x = area.left(); x <= area.right(); ++x) {
                const double ratio = contrastRatio(label, image.pixel(x, y));
                if (ratio < worst) {
                    worst = ratio;
                    worstWhere = QStringLiteral("%1 at (%2,%3)").arg(picture).arg(x).arg(y);
                }
            }
        }
    }
    qInfo("worst contrast %.2f : 1 (%s)", worst, qPrintable(worstWhere));
    QVERIFY2(worst >= MinimumContrast,
             qPrintable(QStringLiteral("contrast %1 : 1 in %2").arg(worst, 0, 'f', 2).arg(worstWhere)));
}

void AppearanceContrast::keyboardAndLabelsPlain_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QRect>("area");
    for (const QString &look : appearanceNames()) {
        const QByteArray l = look.toUtf8();
        for (const int factor : {1, 2}) {
            const QString file = factor == 1 ? QStringLiteral("DownPart.dat") : QStringLiteral("DownPart@2x.dat");
            const char *size = factor == 1 ? "1x" : "2x";
            const QString path = appearanceFile(look, file);
            QTest::addRow("%s/%s/letters A-R", l.constData(), size) << path << scaled(LetterRow0Rect, factor);
            QTest::addRow("%s/%s/letters S-Z", l.constData(), size) << path << scaled(LetterRow1Rect, factor);
            QTest::addRow("%s/%s/masked word", l.constData(), size) << path << scaled(WordRect, factor);
            QTest::addRow("%s/%s/score", l.constData(), size) << path << scaled(ScoreRect, factor);
        }
    }
}

// The lower panel keeps its decorations beside and below the keyboard: under
// a button they would never be seen, under a label they would fight the
// text. Plain here means no step between neighbouring pixels larger than a
// gentle gradient (and JPEG's faint noise) makes; a chalk speck, a firefly's
// glow or the outline of an emblem is far above it.
void AppearanceContrast::keyboardAndLabelsPlain()
{
    QFETCH(QString, path);
    QFETCH(QRect, area);
    constexpr int LargestPlainStep = 6;
    const QImage image = loadPicture(path);
    QVERIFY2(!image.isNull(), qPrintable(path));
    QVERIFY(image.rect().contains(area));
    QPoint where;
    const int step = largestStep(image, area, &where);
    QVERIFY2(step <= LargestPlainStep,
             qPrintable(QStringLiteral("a step of %1 at (%2,%3)").arg(step).arg(where.x()).arg(where.y())));
}

void AppearanceContrast::stagesBuildUp_data()
{
    QTest::addColumn<QString>("appearance");
    for (const QString &look : appearanceNames())
        QTest::newRow(qPrintable(look)) << look;
}

// Each miss adds a visible piece and keeps everything drawn so far: what
// differs from the empty scene at stage k still differs at stage k + 1.
void AppearanceContrast::stagesBuildUp()
{
    QFETCH(QString, appearance);
    const QList<QImage> stages = loadStages(appearance);
    for (int k = 0; k < StageCount; ++k) {
        QVERIFY2(!stages.at(k).isNull(), qPrintable(stageFile(k)));
        QCOMPARE(stages.at(k).size(), StageSize);
    }

    constexpr qsizetype MinimumNewPixels = 100; // half the smallest piece, far above codec noise
    QVector<bool> previous(StageSize.width() * StageSize.height(), false);
    for (int k = 1; k < StageCount; ++k) {
        const qsizetype added = countTrue(changedPixels(stages.at(k - 1), stages.at(k)));
        QVERIFY2(added >= MinimumNewPixels,
                 qPrintable(QStringLiteral("stage %1 adds only %2 changed pixels").arg(k).arg(added)));

        const QVector<bool> current = changedPixels(stages.at(0), stages.at(k));
        qsizetype lost = 0;
        for (qsizetype i = 0; i < current.size(); ++i)
            lost += previous.at(i) && !current.at(i);
        // Edge pixels of a lossy picture may flicker across the threshold; a
        // dozen on top of 2 % is still far below the smallest piece (~200).
        const qsizetype allowed = countTrue(previous) / 50 + 12;
        QVERIFY2(lost <= allowed,
                 qPrintable(QStringLiteral("stage %1 drops %2 pixels drawn by stage %3 (allowed %4)")
                                .arg(k).arg(lost).arg(k - 1).arg(allowed)));
        previous = current;
    }
}

void AppearanceContrast::everyPieceClearlyVisible_data()
{
    QTest::addColumn<QString>("appearance");
    QTest::addColumn<int>("factor");
    for (const QString &look : appearanceNames()) {
        QTest::addRow("%s/1x", qPrintable(look)) << look << 1;
        QTest::addRow("%s/2x", qPrintable(look)) << look << 2;
    }
}

// A piece must stand out of what it is drawn on, not merely be there: every
// stage, the first included, turns a good area from one colour into another
// at least 3 : 1 apart. A mound a shade lighter than the meadow, or dark blue
// on a dark sky, scores close to nothing; the smallest piece we draw, the
// rope, scores several hundred pixels.
void AppearanceContrast::everyPieceClearlyVisible()
{
    QFETCH(QString, appearance);
    QFETCH(int, factor);
    constexpr qsizetype MinimumVisiblePixels = 250; // at 1×; the area of a 5 × 50 stroke
    const QList<QImage> stages = loadStages(appearance, factor == 2 ? QStringLiteral("@2x") : QString());
    for (int k = 0; k < StageCount; ++k)
        QVERIFY2(stages.at(k).size() == StageSize * factor, qPrintable(stageFile(k)));
    for (int k = 1; k < StageCount; ++k) {
        const qsizetype visible = visiblyChanged(stages.at(k - 1), stages.at(k));
        qInfo("stage %d: %lld pixels", k, qlonglong(visible));
        QVERIFY2(visible >= MinimumVisiblePixels * factor * factor,
                 qPrintable(QStringLiteral("stage %1 adds only %2 pixels at 3 : 1").arg(k).arg(visible)));
    }
}

void AppearanceContrast::faceChangesAtTheEnd_data()
{
    QTest::addColumn<QString>("appearance");
    for (const QString &look : appearanceNames())
        QTest::newRow(qPrintable(look)) << look;
}

// The head appears at stage 6 with a calm face; at stage 8 the figure looks
// worried and at stage 9 alarmed. The head is found as the box round what
// stage 6 adds (a box, since a chalk head is a ring with the board inside);
// the face must change inside it from 7 to 8 and again from 8 to 9. The arms
// and legs added at those stages start below the head.
void AppearanceContrast::faceChangesAtTheEnd()
{
    QFETCH(QString, appearance);
    const QList<QImage> stages = loadStages(appearance, QStringLiteral("@2x"));
    const QVector<bool> added = changedPixels(stages.at(5), stages.at(6));
    const int width = stages.at(6).width();
    QRect box;
    for (qsizetype i = 0; i < added.size(); ++i)
        if (added.at(i))
            box |= QRect(int(i % width), int(i / width), 1, 1);
    QVERIFY2(countTrue(added) > 1000, "no head at stage 6");
    QVERIFY2(box.width() < 200 && box.height() < 200, "stage 6 adds more than a head");
    QVector<bool> head(added.size(), false);
    for (int y = box.top(); y <= box.bottom(); ++y)
        for (int x = box.left(); x <= box.right(); ++x)
            head[y * width + x] = true;

    constexpr qsizetype MinimumFacePixels = 100; // at 2×: about a pair of brows
    for (int k : {8, 9}) {
        const qsizetype face = visiblyChanged(stages.at(k - 1), stages.at(k), &head);
        qInfo("face at stage %d: %lld pixels", k, qlonglong(face));
        QVERIFY2(face >= MinimumFacePixels,
                 qPrintable(QStringLiteral("the face changes in only %1 pixels at stage %2").arg(face).arg(k)));
    }
}

// Each appearance has its own composition: the gallows and the figure of one
// must not stand on the pixels of another's. Measured as the overlap (shared
// over combined area) of what the nine pieces change in the empty scene.
void AppearanceContrast::compositionsDiffer()
{
    const QStringList names = appearanceNames();
    QList<QVector<bool>> drawn;
    for (const QString &look : names) {
        const QImage empty = loadPicture(appearanceFile(look, stageFile(0)));
        const QImage full = loadPicture(appearanceFile(look, stageFile(StageCount - 1)));
        QVERIFY2(!empty.isNull() && !full.isNull(), qPrintable(look));
        drawn << changedPixels(empty, full);
    }
    constexpr double LargestOverlap = 0.3;
    for (int a = 0; a < names.size(); ++a) {
        for (int b = a + 1; b < names.size(); ++b) {
            qsizetype shared = 0, combined = 0;
            for (qsizetype i = 0; i < drawn.at(a).size(); ++i) {
                shared += drawn.at(a).at(i) && drawn.at(b).at(i);
                combined += drawn.at(a).at(i) || drawn.at(b).at(i);
            }
            const double overlap = combined ? double(shared) / combined : 1.0;
            qInfo("%s and %s overlap %.2f", qPrintable(names.at(a)), qPrintable(names.at(b)), overlap);
            QVERIFY2(overlap <= LargestOverlap,
                     qPrintable(QStringLiteral("%1 and %2 share %3 of their pieces' pixels")
                                    .arg(names.at(a), names.at(b)).arg(overlap, 0, 'f', 2)));
        }
    }
}

void AppearanceContrast::doubleSizeCopies_data()
{
    QTest::addColumn<QString>("single");
    QTest::addColumn<QSize>("size");
    for (const QString &look : appearanceNames()) {
        for (const PictureKind &picture : appearancePictures()) {
            QTest::addRow("%s/%s", qPrintable(look), qPrintable(picture.file))
                << appearanceFile(look, picture.file) << picture.size;
        }
    }
    QTest::newRow("Main/WaitLogo.dat") << dataDir().filePath(QStringLiteral("Main/WaitLogo.dat")) << WaitLogoSize;
}

// Every picture has a copy of exactly twice its width and height, the same
// drawing: reduced 2 × 2 to 1 it gives the 1× picture back, up to what JPEG
// changes. And it is a drawing of its own, not the 1× picture enlarged: that
// would be as soft as the game drawing the 1× picture at twice the size.
void AppearanceContrast::doubleSizeCopies()
{
    QFETCH(QString, single);
    QFETCH(QSize, size);
    const QString twice = doubleName(single);
    QVERIFY2(QFile::exists(twice), qPrintable(twice + QStringLiteral(" is missing")));
    const QImage small = loadPicture(single);
    const QImage large = loadPicture(twice);
    QVERIFY2(!small.isNull(), qPrintable(single));
    QVERIFY2(!large.isNull(), qPrintable(twice));
    QCOMPARE(small.size(), size);
    QCOMPARE(large.size(), size * 2);

    // Same drawing, compared in luma, which JPEG keeps at full resolution:
    // JPEG moves an edge pixel by a few levels, never by 32. The next stage
    // in place of this one, or the copy shifted by one pixel, puts dozens to
    // thousands of pixels beyond that.
    const QImage reduced = halved(large);
    double total = 0;
    qsizetype far = 0;
    for (int y = 0; y < size.height(); ++y) {
        for (int x = 0; x < size.width(); ++x) {
            const double d = qAbs(luma(reduced.pixel(x, y)) - luma(small.pixel(x, y)));
            total += d;
            far += d > 32;
        }
    }
    const double mean = total / (size.width() * size.height());
    qInfo("reduced copy: mean luma difference %.2f, %lld pixels off by more than 32", mean, qlonglong(far));
    QVERIFY2(mean <= 1.5, qPrintable(QStringLiteral("mean luma difference %1").arg(mean, 0, 'f', 2)));
    QVERIFY2(far <= 5, qPrintable(QStringLiteral("%1 pixels differ by more than 32").arg(far)));

    // Own detail: a sharp edge is a one-pixel step, an enlarged one a ramp
    // over two, which halves its share of the summed squared steps. A real
    // 2× drawing has well over twice the edge energy of the enlarged 1×
    // picture; an enlarged copy has the same.
    const QImage enlarged = small.scaled(size * 2, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    const double ratio = edgeEnergy(large) / edgeEnergy(enlarged);
    qInfo("edge energy against the enlarged 1x picture: %.2f", ratio);
    QVERIFY2(ratio >= 1.5, qPrintable(QStringLiteral("edge energy only %1 times that of the enlarged 1x picture")
                                          .arg(ratio, 0, 'f', 2)));
}

void AppearanceContrast::waitLogo()
{
    const QString path = dataDir().filePath(QStringLiteral("Main/WaitLogo.dat"));
    const QImage image = loadPicture(path);
    QVERIFY2(!image.isNull(), qPrintable(path));
    QCOMPARE(image.size(), WaitLogoSize);
    QSet<QRgb> colours;
    for (int y = 0; y < image.height(); y += 3)
        for (int x = 0; x < image.width(); x += 3)
            colours.insert(image.pixel(x, y));
    QVERIFY2(colours.size() > 200, "the splash looks blank");
}

// The game sniffs picture formats from content; the shipped files exercise
// that with all three common formats.
void AppearanceContrast::formatsAreMixed()
{
    QSet<QByteArray> formats;
    for (const QString &look : appearanceNames()) {
        const QDir dir(appearanceFile(look, QString()));
        for (const QString &file : dir.entryList({QStringLiteral("*.dat")}, QDir::Files)) {
            if (file == QLatin1String("Colors.dat"))
                continue;
            QByteArray format;
            QVERIFY2(!loadPicture(dir.filePath(file), &format).isNull(), qPrintable(file));
            formats.insert(format);
        }
    }
    for (const QByteArray &wanted : {QByteArray("png"), QByteArray("bmp"), QByteArray("jpeg")})
        QVERIFY2(formats.contains(wanted), wanted.constData());
}

QTEST_GUILESS_MAIN(AppearanceContrast)
#include "tst_appearancecontrast.moc"
