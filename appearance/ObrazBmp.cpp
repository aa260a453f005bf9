#include "appearance/ObrazBmp.h"

#include <QByteArray>
#include <QColorSpace>
#include <QFile>
#include <QFileInfo>
#include <QtEndian>
#include <algorithm>
#include <limits>

namespace appearance {

namespace {

quint32 Cislo32(const uchar *bajty)
{
    return quint32(bajty[0]) | quint32(bajty[1]) << 8 | quint32(bajty[2]) << 16 | quint32(bajty[3]) << 24;
}

quint16 Cislo16(const uchar *bajty)
{
    return quint16(bajty[0] | bajty[1] << 8);
}

// The file header (14 bytes) and the first 40 bytes of the picture's header, which every
// version of it shares.
constexpr int DelkaHlavicek = 54;

// What the rows are read in: a few dozen rows at a time.
constexpr qint64 Blok = 64 * 1024;

} // namespace

std::optional<QImage> NactiBmp(const QString &cesta, const QSize &vidno, QImage zasoba)
{
    // A link to a device or a folder is no picture; opening one could wait for ever.
    if (!QFileInfo(cesta).isFile())
        return std::nullopt;
    QFile soubor(cesta);
    if (!soubor.open(QIODevice::ReadOnly))
        return std::nullopt;
    uchar hlavicka[DelkaHlavicek];
    if (soubor.read(reinterpret_cast<char *>(hlavicka), DelkaHlavicek) != DelkaHlavicek)
        return std::nullopt;
    if (hlavicka[0] != 'B' || hlavicka[1] != 'M')
        return std::nullopt;

    const quint32 zacatekRadku = Cislo32(hlavicka + 10);
    const quint32 delkaHlavicky = Cislo32(hlavicka + 14);
    const qint32 sirka = qint32(Cislo32(hlavicka + 18));
    const qint32 vyska = qint32(Cislo32(hlavicka + 22));
    const quint16 roviny = Cislo16(hlavicka + 26);
    const quint16 bitu = Cislo16(hlavicka + 28);
    const quint32 komprese = Cislo32(hlavicka + 30);
    // The plain header and its two longer versions, which add only colour masks and colour
    // spaces that an uncompressed 24-bit picture does not use.
    if (delkaHlavicky != 40 && delkaHlavicky != 108 && delkaHlavicky != 124)
        return std::nullopt;
    if (roviny != 1 || bitu != 24 || komprese != 0)
        return std::nullopt;
    if (sirka <= 0 || vyska == 0 || vyska == std::numeric_limits<qint32>::min())
        return std::nullopt;
    const int radku = vyska > 0 ? vyska : -vyska;
    if (!vidno.isValid() || sirka > vidno.width() || radku > vidno.height())
        return std::nullopt;
    // Each row is padded to whole 32-bit words; all of them must be there.
    const qint64 delkaRadku = (qint64(sirka) * 3 + 3) / 4 * 4;
    if (zacatekRadku < 14 + delkaHlavicky || soubor.size() < qint64(zacatekRadku) + delkaRadku * radku)
        return std::nullopt;
    if (!soubor.seek(zacatekRadku))
        return std::nullopt;

    const bool lzePouzit = zasoba.size() == QSize(sirka, radku) && zasoba.format() == QImage::Format_RGB32
                           && !zasoba.colorSpace().isValid() && zasoba.isDetached();
    QImage obraz = lzePouzit ? std::move(zasoba) : QImage(sirka, radku, QImage::Format_RGB32);
    if (obraz.isNull())
        return std::nullopt;
    uchar *pixely = obraz.bits();
    const qsizetype krok = obraz.bytesPerLine();
    const int radkuNaBlok = int(std::max<qint64>(1, Blok / delkaRadku));
    // One byte more than the rows: a pixel is read as four bytes, the fourth then dropped.
    QByteArray blok(delkaRadku * radkuNaBlok + 1, Qt::Uninitialized);
    for (int prvni = 0; prvni < radku; prvni += radkuNaBlok) {
        const int pocet = std::min(radkuNaBlok, radku - prvni);
        if (soubor.read(blok.data(), delkaRadku * pocet) != delkaRadku * pocet)
            return std::nullopt;
        for (int i = 0; i < pocet; ++i) {
            // Rows run from the bottom up, unless the height is negative.
            const int y = vyska > 0 ? radku - 1 - (prvni + i) : prvni + i;
            const uchar *zdroj = reinterpret_cast<const uchar *>(blok.constData()) + i * delkaRadku;
            auto *cil = reinterpret_cast<QRgb *>(pixely + y * krok);
            // Blue, green, red in the file are the low three bytes of an RGB32 pixel.
            for (int x = 0; x < sirka; ++x, zdroj += 3)
                cil[x] = 0xff000000u | (qFromLittleEndian<quint32>(zdroj) & 0xffffffu);
        }
    }
    return obraz;
}

} // namespace appearance
