// Checks the application icon: square, transparent around the picture, the
// figure readable against the sky at every size, and the PNGs committed under
// packaging/icons still being what the generator paints.
#include "icon.h"

#include <QDir>
#include <QImage>
#include <QtTest>

#include <cmath>

namespace {

// Points on the 256-unit grid the icon is laid out on.
const QPointF OnFigureBody(202, 130);
const QPointF SkyBesideFigure(226, 118);
const QPointF WheelRimOutsideDisc(22, 162);

QPoint pixelAt(QPointF grid, int size)
{
    return QPoint(int(grid.x() * size / 256), int(grid.y() * size / 256));
}

double channel(int value)
{
    const double c = value / 255.0;
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

double luminance(QRgb c)
{
    return 0.2126 * channel(qRed(c)) + 0.7152 * channel(qGreen(c)) + 0.0722 * channel(qBlue(c));
}

double contrast(QRgb a, QRgb b)
{
    const double la = luminance(a), lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

QString committedPath(int size)
{
    return QDir(QStringLiteral(KOLOVRAT_PACKAGING_ICON_DIR))
        .filePath(QStringLiteral("hicolor/%1x%1/apps/%2.png").arg(size).arg(icon::Name));
}

} // namespace

class IconTest : public QObject
{
    Q_OBJECT

    static void sizes_data()
    {
        QTest::addColumn<int>("size");
        for (int size : icon::Sizes)
            QTest::addRow("%d", size) << size;
    }

private slots:
    void squareWithAlpha_data() { sizes_data(); }
    void squareWithAlpha()
    {
        QFETCH(int, size);
        const QImage image = icon::paint(size);
        QCOMPARE(image.size(), QSize(size, size));
        QVERIFY(image.hasAlphaChannel());
    }

    void transparentCorners_data() { sizes_data(); }
    void transparentCorners()
    {
        QFETCH(int, size);
        const QImage image = icon::paint(size).convertToFormat(QImage::Format_ARGB32);
        for (const QPoint &corner : {QPoint(0, 0), QPoint(size - 1, 0), QPoint(0, size - 1),
                                     QPoint(size - 1, size - 1)})
            QCOMPARE(qAlpha(image.pixel(corner)), 0);
    }

    // The figure is the smallest part; it must stand out of the sky even at
    // 48 pixels, and the wheel must be solid where it leaves the disc.
    void figureReadable_data() { sizes_data(); }
    void figureReadable()
    {
        QFETCH(int, size);
        const QImage image = icon::paint(size).convertToFormat(QImage::Format_ARGB32);
        const QRgb figure = image.pixel(pixelAt(OnFigureBody, size));
        const QRgb sky = image.pixel(pixelAt(SkyBesideFigure, size));
        QCOMPARE(qAlpha(figure), 255);
        QCOMPARE(qAlpha(sky), 255);
        QVERIFY2(contrast(figure, sky) >= 4.5,
                 qPrintable(QStringLiteral("contrast %1").arg(contrast(figure, sky))));
        QCOMPARE(qAlpha(image.pixel(pixelAt(WheelRimOutsideDisc, size))), 255);
    }

    // Catches icon code changed without regenerating the committed files.
    void committedIconsCurrent_data() { sizes_data(); }
    void committedIconsCurrent()
    {
        QFETCH(int, size);
        QImage committed(committedPath(size));
        QVERIFY2(!committed.isNull(), qPrintable(committedPath(size)));
        QCOMPARE(committed.size(), QSize(size, size));
        QVERIFY(committed.hasAlphaChannel());
        committed = committed.convertToFormat(QImage::Format_ARGB32);
        const QImage painted = icon::paint(size).convertToFormat(QImage::Format_ARGB32);
        int worst = 0;
        for (int y = 0; y < size; ++y) {
            for (int x = 0; x < size; ++x) {
                const QRgb a = committed.pixel(x, y), b = painted.pixel(x, y);
                worst = std::max({worst, std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)),
                                  std::abs(qBlue(a) - qBlue(b)), std::abs(qAlpha(a) - qAlpha(b))});
            }
        }
        // A little slack for rounding in another Qt build's rasteriser.
        QVERIFY2(worst <= 2, qPrintable(QStringLiteral("largest channel difference %1; run the "
                                                       "kolovrat-regenerate-icons target")
                                            .arg(worst)));
    }
};

QTEST_GUILESS_MAIN(IconTest)
#include "tst_icon.moc"
