// Checks the application icon: square, transparent around the picture, the
// figure readable against the sky at every size, the small sizes crisp, and
// the PNGs committed under packaging/icons still being what the generator
// paints.
#include "icon.h"

#include <QDir>
#include <QImage>
#include <QFile>
#include <QPainter>
#include <QSvgRenderer>
#include <QtTest>

#include <cmath>

namespace {

// Points on the 256-unit grid the large icon is laid out on.
const QPointF OnFigureBody(202, 130);
const QPointF SkyBesideFigure(226, 118);
const QPointF WheelRimOutsideDisc(22, 162);

QPoint pixelAt(QPointF grid, int size)
{
    return QPoint(int(grid.x() * size / 256), int(grid.y() * size / 256));
}

struct Probes
{
    QPoint figure;
    QPoint sky;
    QPoint wheelRim; // outside the disc
};

// The small sizes are laid out pixel by pixel; their points are counted out
// on enlarged pictures.
Probes probesFor(int size)
{
    switch (size) {
    case 16: return {QPoint(12, 8), QPoint(14, 7), QPoint(1, 10)};
    case 24: return {QPoint(18, 13), QPoint(21, 12), QPoint(2, 15)};
    case 32: return {QPoint(24, 17), QPoint(29, 15), QPoint(2, 21)};
    default:
        return {pixelAt(OnFigureBody, size), pixelAt(SkyBesideFigure, size), pixelAt(WheelRimOutsideDisc, size)};
    }
}

double luma(QRgb c)
{
    return 0.299 * qRed(c) + 0.587 * qGreen(c) + 0.114 * qBlue(c);
}

// Sum of squared luma steps between neighbours, with the icon laid on grey.
double edgeEnergy(const QImage &icon)
{
    QImage flat(icon.size(), QImage::Format_RGB32);
    flat.fill(QColor(128, 128, 128));
    QPainter p(&flat);
    p.drawImage(0, 0, icon);
    p.end();
    double energy = 0;
    for (int y = 0; y + 1 < flat.height(); ++y) {
        for (int x = 0; x + 1 < flat.width(); ++x) {
            const double here = luma(flat.pixel(x, y));
            const double right = luma(flat.pixel(x + 1, y)) - here;
            const double down = luma(flat.pixel(x, y + 1)) - here;
            energy += right * right + down * down;
        }
    }
    return energy;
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

QString committedSvgPath()
{
    return QDir(QStringLiteral(KOLOVRAT_PACKAGING_ICON_DIR))
        .filePath(QStringLiteral("hicolor/scalable/apps/%1.svg").arg(icon::Name));
}

// The drawing as a desktop shows it: rendered by Qt's SVG renderer at the given size.
QImage rendered(const QByteArray &svg, int size)
{
    QSvgRenderer renderer(svg);
    if (!renderer.isValid())
        return {};
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter p(&image);
    renderer.render(&p);
    p.end();
    return image.convertToFormat(QImage::Format_ARGB32);
}

// Share of the pixels whose colour or coverage differs by more than a few steps.
double differingShare(const QImage &a, const QImage &b)
{
    int differing = 0;
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y), q = b.pixel(x, y);
            const int worst = std::max({std::abs(qRed(p) - qRed(q)), std::abs(qGreen(p) - qGreen(q)),
                                        std::abs(qBlue(p) - qBlue(q)), std::abs(qAlpha(p) - qAlpha(q))});
            differing += worst > 24;
        }
    }
    return double(differing) / (a.width() * a.height());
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
        const Probes at = probesFor(size);
        const QRgb figure = image.pixel(at.figure);
        const QRgb sky = image.pixel(at.sky);
        QCOMPARE(qAlpha(figure), 255);
        QCOMPARE(qAlpha(sky), 255);
        QVERIFY2(contrast(figure, sky) >= 4.5,
                 qPrintable(QStringLiteral("contrast %1").arg(contrast(figure, sky))));
        QCOMPARE(qAlpha(image.pixel(at.wheelRim)), 255);
    }

    // Panels and menus show 16 to 32 pixels. Scaling the large picture down
    // smears its thin lines into a blur; the small sizes are laid out on
    // whole pixels instead and must show it: their edges carry clearly more
    // energy than the large icon reduced to the same size.
    void smallSizesCrisp_data()
    {
        QTest::addColumn<int>("size");
        for (int size : icon::Sizes)
            if (size <= icon::LargestSmallSize)
                QTest::addRow("%d", size) << size;
    }
    void smallSizesCrisp()
    {
        QFETCH(int, size);
        const QImage own = icon::paint(size);
        const QImage reduced = icon::paint(256).scaled(size, size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        const double ratio = edgeEnergy(own) / edgeEnergy(reduced);
        qInfo("edge energy %.2f times that of the reduced large icon", ratio);
        QVERIFY2(ratio >= 1.5, qPrintable(QStringLiteral("only %1 times").arg(ratio, 0, 'f', 2)));
    }

    // The theme must offer the sizes panels ask for, not only the large ones.
    void themeSizes()
    {
        for (int wanted : {16, 24, 32, 48, 64, 128, 256})
            QVERIFY2(icon::Sizes.contains(wanted), qPrintable(QString::number(wanted)));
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

    // The scalable icon is the large picture itself: rendered at 256 pixels it shows what
    // the 256-pixel PNG shows, and nothing of it is lost on the way (no clip, no gradient
    // the drawing cannot carry).
    void scalableMatchesLargeIcon_data()
    {
        QTest::addColumn<bool>("committed");
        QTest::newRow("generated now") << false;
        QTest::newRow("committed file") << true;
    }
    void scalableMatchesLargeIcon()
    {
        QFETCH(bool, committed);
        QByteArray svg = icon::svg();
        if (committed) {
            QFile file(committedSvgPath());
            QVERIFY2(file.open(QIODevice::ReadOnly), qPrintable(committedSvgPath()));
            svg = file.readAll();
        }
        QVERIFY(svg.startsWith("<?xml"));
        QVERIFY(svg.contains("viewBox=\"0 0 256 256\""));
        const QImage drawing = rendered(svg, 256);
        QVERIFY2(!drawing.isNull(), "the SVG renderer refuses the drawing");
        const QImage painted = icon::paint(256).convertToFormat(QImage::Format_ARGB32);
        const double share = differingShare(drawing, painted);
        qInfo("%.2f %% of the pixels differ", share * 100);
        QVERIFY2(share < 0.01, qPrintable(QStringLiteral("%1 %% of the pixels differ; run the "
                                                         "kolovrat-regenerate-icons target")
                                              .arg(share * 100, 0, 'f', 2)));
        // Transparent around the disc and the wheel, as the PNGs are.
        QCOMPARE(qAlpha(drawing.pixel(0, 0)), 0);
        QCOMPARE(qAlpha(drawing.pixel(255, 255)), 0);
    }
};

QTEST_GUILESS_MAIN(IconTest)
#include "tst_icon.moc"
