// The quick bitmap reader of the appearances' pictures. Whatever it accepts must be the
// picture Qt's own reader makes of the same bytes, pixel for pixel; anything else it must
// leave to Qt without reading past the file or allocating beyond the size it was given.
#include "Kontrola.h"
#include "appearance/ObrazBmp.h"

#include <QFile>
#include <QImage>
#include <QTemporaryDir>

using namespace appearance;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    static QTemporaryDir slozka;
    const QString cesta = slozka.filePath(QStringLiteral("obraz.dat"));
    {
        QFile soubor(cesta);
        POZADUJ(soubor.open(QIODevice::WriteOnly | QIODevice::Truncate));
        POZADUJ(soubor.write(reinterpret_cast<const char *>(data), qint64(size)) == qint64(size));
    }
    const QSize vidno(64, 64);
    const std::optional<QImage> rychly = NactiBmp(cesta, vidno);
    if (!rychly)
        return 0;
    POZADUJ(rychly->width() <= vidno.width() && rychly->height() <= vidno.height());
    POZADUJ(rychly->format() == QImage::Format_RGB32);
    const QImage odQt = QImage::fromData(Bajty(data, size), "BMP").convertToFormat(QImage::Format_RGB32);
    POZADUJ(!odQt.isNull());
    POZADUJ(odQt.size() == rychly->size());
    for (int y = 0; y < odQt.height(); ++y) {
        for (int x = 0; x < odQt.width(); ++x)
            POZADUJ(odQt.pixel(x, y) == rychly->pixel(x, y));
    }
    // Read into a picture of the same size held nowhere else: the same pixels again.
    QImage volna = rychly->copy();
    const std::optional<QImage> znovu = NactiBmp(cesta, vidno, std::move(volna));
    POZADUJ(znovu && *znovu == *rychly);
    return 0;
}
