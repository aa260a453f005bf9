// Checks the shipped appearances in Data/Appearances: picture sizes, the
// Colors.dat layout, that every label colour stays readable on the picture
// under it, and that the hanged-man stages build up piece by piece.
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

#include <cmath>
#include <optional>

namespace {

const QSize StageSize(473, 249);
const QSize DownPartSize(473, 122);
const QSize ScoreBackgroundSize(454, 295);
const QSize WaitLogoSize(400, 300);
constexpr int StageCount = 10;
constexpr double MinimumContrast = 4.5;

// Label rectangles as the game lays them out (inclusive pixel ranges).
const QRect MissCounterRect(QPoint(408, 8), QPoint(457, 33));
const QRect WordRect(QPoint(16, 6), QPoint(329, 47));
const QRect ScoreRect(QPoint(328, 6), QPoint(457, 31));
const QRect RanksRect(QPoint(10, 32), QPoint(35, 233));
const QRect NamesRect(QPoint(48, 32), QPoint(345, 233));
const QRect ScoresRect(QPoint(360, 32), QPoint(433, 233));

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

// Like the game: the .dat name says nothing, the content decides.
QImage loadPicture(const QString &path, QByteArray *format = nullptr)
{
    QImageReader reader(path);
    reader.setDecideFormatFromContent(true);
    // Ask before reading: once the data is consumed the reader cannot tell.
    if (format)
        *format = reader.format();
    return reader.read();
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
    for (int y = 0; y < from.height(); ++y) {
        for (int x = 0; x < from.width(); ++x) {
            const QRgb a = from.pixel(x, y), b = to.pixel(x, y);
            changed[y * from.width() + x] = qAbs(qRed(a) - qRed(b)) > ChangeThreshold
                                            || qAbs(qGreen(a) - qGreen(b)) > ChangeThreshold
                                            || qAbs(qBlue(a) - qBlue(b)) > ChangeThreshold;
        }
    }
    return changed;
}

qsizetype countTrue(const QVector<bool> &v)
{
    return std::count(v.cbegin(), v.cend(), true);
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

    void pictureSizes_data();
    void pictureSizes();
    void coloursFile_data();
    void coloursFile();
    void labelContrast_data();
    void labelContrast();
    void stagesBuildUp_data();
    void stagesBuildUp();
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

void AppearanceContrast::pictureSizes_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QSize>("expected");
    for (const QString &look : appearanceNames()) {
        for (int k = 0; k < StageCount; ++k) {
            QTest::addRow("%s/%s", qPrintable(look), qPrintable(stageFile(k)))
                << appearanceFile(look, stageFile(k)) << StageSize;
        }
        QTest::addRow("%s/DownPart.dat", qPrintable(look))
            << appearanceFile(look, QStringLiteral("DownPart.dat")) << DownPartSize;
        QTest::addRow("%s/ScoreBackground.dat", qPrintable(look))
            << appearanceFile(look, QStringLiteral("ScoreBackground.dat")) << ScoreBackgroundSize;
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

    for (const QString &look : appearanceNames()) {
        const QByteArray l = look.toUtf8();
        QTest::addRow("%s/miss counter", l.constData()) << look << 0 << stages << MissCounterRect;
        QTest::addRow("%s/masked word", l.constData()) << look << 1 << downPart << WordRect;
        QTest::addRow("%s/score", l.constData()) << look << 2 << downPart << ScoreRect;
        QTest::addRow("%s/ranks", l.constData()) << look << 3 << score << RanksRect;
        QTest::addRow("%s/names", l.constData()) << look << 4 << score << NamesRect;
        QTest::addRow("%s/scores", l.constData()) << look << 5 << score << ScoresRect;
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
    QList<QImage> stages;
    for (int k = 0; k < StageCount; ++k) {
        const QImage image = loadPicture(appearanceFile(appearance, stageFile(k)));
        QVERIFY2(!image.isNull(), qPrintable(stageFile(k)));
        QCOMPARE(image.size(), StageSize);
        stages << image.convertToFormat(QImage::Format_RGB32);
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
