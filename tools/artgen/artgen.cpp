// kolovrat-artgen: paints the splash and the shipped appearances.
//
//   kolovrat-artgen <Data folder>
//   kolovrat-artgen --icons <folder>
//
// The first form rewrites Main/WaitLogo.dat and Appearances/<name>/... in the
// Data folder, each picture also as a copy of twice the size named
// <name>@2x.dat; the second writes the application icon into
// <folder>/hicolor/<size>x<size>/apps/ and as a drawing into
// <folder>/hicolor/scalable/apps/. The output depends only on this code
// and the DejaVu Sans font, so running it again gives the same bytes.
#include "appearances.h"
#include "artkit.h"
#include "icon.h"

#include <QByteArray>
#include <QDir>
#include <QGuiApplication>
#include <QImageWriter>
#include <QSaveFile>
#include <QStringList>

#include <cstdio>

namespace {

bool writePicture(const QImage &image, const QString &path, const appearances::FileFormat &format)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        std::fprintf(stderr, "cannot write %s: %s\n", qPrintable(path), qPrintable(file.errorString()));
        return false;
    }
    QImageWriter writer(&file, format.format);
    if (format.quality >= 0)
        writer.setQuality(format.quality);
    // Plain RGB: no alpha channel for the game to worry about.
    if (!writer.write(image.convertToFormat(QImage::Format_RGB32))) {
        std::fprintf(stderr, "cannot encode %s as %s: %s\n", qPrintable(path), format.format.constData(),
                     qPrintable(writer.errorString()));
        return false;
    }
    return file.commit();
}

// Writes the 2× drawing as <base>@2x.dat and its reduction as <base>.dat.
bool writeBothSizes(const QImage &doubleSize, const QDir &dir, const QString &base,
                    const appearances::FileFormat &single, const appearances::FileFormat &twice)
{
    bool ok = writePicture(artkit::halve(doubleSize), dir.filePath(base + QStringLiteral(".dat")), single);
    ok &= writePicture(doubleSize, dir.filePath(base + QStringLiteral("@2x.dat")), twice);
    return ok;
}

bool writeColours(const std::array<QColor, appearances::LabelColourCount> &colours, const QString &path)
{
    QByteArray text;
    for (const QColor &c : colours)
        text += QByteArray::number(c.red()) + ',' + QByteArray::number(c.green()) + ','
                + QByteArray::number(c.blue()) + "\r\n";
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(text) != text.size() || !file.commit()) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
        return false;
    }
    return true;
}

bool writeAppearance(const appearances::Appearance &look, const QDir &root)
{
    const QString folder = root.filePath(QStringLiteral("Appearances/") + look.name());
    if (!QDir().mkpath(folder)) {
        std::fprintf(stderr, "cannot create %s\n", qPrintable(folder));
        return false;
    }
    const QDir dir(folder);
    const appearances::FileFormat twice = look.doubleSizeFormat();
    bool ok = true;
    for (int k = 0; k < appearances::StageCount; ++k)
        ok &= writeBothSizes(look.stage2x(k), dir, QStringLiteral("Part%1").arg(k), look.stageFormat(k), twice);
    ok &= writeBothSizes(look.downPart2x(), dir, QStringLiteral("DownPart"), look.downPartFormat(), twice);
    ok &= writeBothSizes(look.scoreBackground2x(), dir, QStringLiteral("ScoreBackground"),
                         look.scoreBackgroundFormat(), twice);
    ok &= writeColours(look.labelColours(), dir.filePath(QStringLiteral("Colors.dat")));
    return ok;
}

// The icon keeps its alpha channel: desktops draw it on any background.
bool writeIcon(const QImage &image, const QString &path)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        std::fprintf(stderr, "cannot write %s: %s\n", qPrintable(path), qPrintable(file.errorString()));
        return false;
    }
    QImageWriter writer(&file, "png");
    if (!writer.write(image.convertToFormat(QImage::Format_ARGB32))) {
        std::fprintf(stderr, "cannot encode %s: %s\n", qPrintable(path), qPrintable(writer.errorString()));
        return false;
    }
    return file.commit();
}

bool writeIcons(const QDir &root)
{
    bool ok = true;
    for (int size : icon::Sizes) {
        const QString folder = root.filePath(QStringLiteral("hicolor/%1x%1/apps").arg(size));
        if (!QDir().mkpath(folder)) {
            std::fprintf(stderr, "cannot create %s\n", qPrintable(folder));
            return false;
        }
        ok &= writeIcon(icon::paint(size), QDir(folder).filePath(icon::Name + QStringLiteral(".png")));
    }
    const QString scalable = root.filePath(QStringLiteral("hicolor/scalable/apps"));
    QSaveFile file(QDir(scalable).filePath(icon::Name + QStringLiteral(".svg")));
    if (!QDir().mkpath(scalable) || !file.open(QIODevice::WriteOnly) || file.write(icon::svg()) < 0
        || !file.commit()) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(file.fileName()));
        return false;
    }
    return ok;
}

} // namespace

int main(int argc, char *argv[])
{
    // Text needs a GUI application, but never a display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);

    const QStringList args = app.arguments();
    if (args.size() == 3 && args.at(1) == QLatin1String("--icons"))
        return writeIcons(QDir(args.at(2))) ? 0 : 1;
    if (args.size() != 2 || args.at(1).startsWith(QLatin1Char('-'))) {
        std::fprintf(stderr, "usage: kolovrat-artgen <Data folder>\n"
                             "       kolovrat-artgen --icons <folder>\n");
        return 2;
    }
    const QDir root(args.at(1));
    if (!QDir().mkpath(root.filePath(QStringLiteral("Main")))) {
        std::fprintf(stderr, "cannot create %s\n", qPrintable(root.filePath(QStringLiteral("Main"))));
        return 1;
    }

    // BMP: the splash is decoded before anything else at every start, and an uncompressed
    // picture costs next to nothing to decode. Its 2× copy would be four times as large
    // uncompressed, so it goes out as PNG.
    bool ok = writeBothSizes(paintWaitLogo2x(), QDir(root.filePath(QStringLiteral("Main"))),
                             QStringLiteral("WaitLogo"), {"bmp"}, {"png"});
    for (const auto &look : appearances::all())
        ok &= writeAppearance(*look, root);
    return ok ? 0 : 1;
}
