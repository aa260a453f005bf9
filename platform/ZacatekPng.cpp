/*
 * Decodes only the top-left part of a non-interlaced PNG with libpng. NactiZacatekPng opens the
 * file, checks its 8-byte signature and creates libpng's structures inside a Cteni, whose
 * destructor frees them on every return path. Dekoduj then asks for 8-bit BGRA output and copies
 * at most vidno's rows and columns into a QImage, leaving the rest of the file unread.
 */
#include "platform/ZacatekPng.h"

#include <QFile>
#include <csetjmp>
#include <cstring>
#include <cstdio>
#include <png.h>

namespace platform {

namespace {

// Owns what a read allocates: libpng's read and info structures, the row buffer and the open file.
// Info is passed to png_destroy_read_struct only when it was made.
struct Cteni
{
    png_structp png = nullptr;
    png_infop info = nullptr;
    FILE *soubor = nullptr;
    png_bytep radek = nullptr;
    ~Cteni()
    {
        if (radek)
            png_free(png, radek);
        png_destroy_read_struct(&png, info ? &info : nullptr, nullptr);
        if (soubor)
            std::fclose(soubor);
    }
};

// libpng reports a fault by a long jump; nothing with a destructor may live across it, so
// the decoding itself is a plain function and what it allocates belongs to `cteni`.
bool Dekoduj(Cteni &cteni, QImage &obraz, const QSize &vidno)
{
    png_structp png = cteni.png;
    png_infop info = cteni.info;
    // A libpng error jumps back here, where setjmp then returns nonzero, so any fault while
    // reading ends as false.
    if (setjmp(png_jmpbuf(png)))
        return false;
    png_read_info(png, info);
    if (png_get_interlace_type(png, info) != PNG_INTERLACE_NONE)
        return false;
    const png_uint_32 sirka = png_get_image_width(png, info);
    const png_uint_32 vyska = png_get_image_height(png, info);
    const int druh = png_get_color_type(png, info);
    // Every kind of PNG becomes 8-bit BGRA, which is QImage's ARGB32 in memory.
    png_set_expand(png);
    png_set_scale_16(png);
    if (druh == PNG_COLOR_TYPE_GRAY || druh == PNG_COLOR_TYPE_GRAY_ALPHA)
        png_set_gray_to_rgb(png);
    png_set_bgr(png);
    png_set_filler(png, 0xff, PNG_FILLER_AFTER);
    png_read_update_info(png, info);
    // After the conversions a row must be exactly four bytes a pixel; any other layout is refused.
    if (png_get_rowbytes(png, info) != png_size_t(sirka) * 4)
        return false;

    // Example: a 5000 × 4000 picture with vidno 640 × 480 gives a 640 × 480 image, and only 480
    // rows are read from the file.
    const int radku = int(qMin<png_uint_32>(vyska, png_uint_32(vidno.height())));
    const int sloupcu = int(qMin<png_uint_32>(sirka, png_uint_32(vidno.width())));
    obraz = QImage(sloupcu, radku, png_get_valid(png, info, PNG_INFO_tRNS) || (druh & PNG_COLOR_MASK_ALPHA)
                                       ? QImage::Format_ARGB32
                                       : QImage::Format_RGB32);
    if (obraz.isNull())
        return false;
    cteni.radek = static_cast<png_bytep>(png_malloc(png, png_get_rowbytes(png, info)));
    // Each row is read whole into the buffer, but only its first sloupcu pixels are copied.
    for (int y = 0; y < radku; ++y) {
        png_read_row(png, cteni.radek, nullptr);
        std::memcpy(obraz.scanLine(y), cteni.radek, size_t(sloupcu) * 4);
    }
    return true;
}

} // namespace

std::optional<QImage> NactiZacatekPng(const QString &cesta, const QSize &vidno)
{
    Cteni cteni;
    cteni.soubor = std::fopen(QFile::encodeName(cesta).constData(), "rb");
    if (!cteni.soubor)
        return std::nullopt;
    png_byte podpis[8];
    if (std::fread(podpis, 1, sizeof podpis, cteni.soubor) != sizeof podpis || png_sig_cmp(podpis, 0, sizeof podpis))
        return std::nullopt;
    cteni.png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, [](png_structp, png_const_charp) {});
    if (!cteni.png)
        return std::nullopt;
    cteni.info = png_create_info_struct(cteni.png);
    if (!cteni.info)
        return std::nullopt;
    png_init_io(cteni.png, cteni.soubor);
    // The file position is already past the signature, so libpng is told those 8 bytes are
    // consumed.
    png_set_sig_bytes(cteni.png, sizeof podpis);
    QImage obraz;
    if (!Dekoduj(cteni, obraz, vidno))
        return std::nullopt;
    return obraz;
}

} // namespace platform
