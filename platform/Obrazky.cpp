#include "platform/Obrazky.h"

#include "platform/ZacatekPng.h"

#include <QFileInfo>
#include <QImageReader>

namespace platform {

namespace {
// What a decoder may allocate for one picture, in megabytes: a picture twice the size of the
// largest box needs 2 MB. Formats that cannot stop at the visible part (an interlaced PNG, GIF,
// BMP) decode the whole picture first; one far larger than this is refused like a broken one
// instead of taking the memory of the machine.
constexpr int NejvetsiDekodovani = 16;
} // namespace

QImage NactiObraz(const QString &cesta, const QSize &vidno)
{
    // A link to a device or a folder is no picture; reading one could wait for ever.
    if (!QFileInfo(cesta).isFile())
        return {};
    QImageReader ctecka(cesta);
    ctecka.setDecideFormatFromContent(true);
    ctecka.setAllocationLimit(NejvetsiDekodovani);
    const QSize velikost = ctecka.size();
    if (vidno.isValid() && velikost.isValid()
        && (velikost.width() > vidno.width() || velikost.height() > vidno.height())) {
        // A PNG is read only down to its last visible row; JPEG's decoder skips by itself; the
        // others decode all of it and Qt keeps the corner, so an oversized picture never stays
        // in memory whole.
        if (ctecka.format() == "png") {
            if (std::optional<QImage> zacatek = NactiZacatekPng(cesta, vidno))
                return *zacatek;
        }
        ctecka.setClipRect(QRect(QPoint(0, 0), velikost.boundedTo(vidno)));
    }
    return ctecka.read();
}

} // namespace platform
