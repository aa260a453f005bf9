// Colors.dat: one "red,green,blue" line per label colour, lines separated by CR LF.
#include "Kontrola.h"
#include "appearance/Barvy.h"

using namespace appearance;

namespace {

QString ZapisBarvy(quint32 barva)
{
    return QStringLiteral("%1,%2,%3").arg(barva & 0xff).arg((barva >> 8) & 0xff).arg((barva >> 16) & 0xff);
}

// Line n of the file cut out of the bytes, before decoding: CR and LF are single bytes in
// Windows-1250, so this must agree with splitting the decoded text.
QByteArray RadekBajtu(const QByteArray &obsah, int n)
{
    qsizetype zacatek = 0;
    for (int i = 0; i < n; ++i)
        zacatek = obsah.indexOf("\r\n", zacatek) + 2;
    const qsizetype konec = obsah.indexOf("\r\n", zacatek);
    return obsah.mid(zacatek, konec < 0 ? -1 : konec - zacatek);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray obsah = Bajty(data, size);

    for (const QString &radek : Texty(obsah)) {
        const std::optional<quint32> barva = TextNaBarvu(radek);
        if (radek.count(QLatin1Char(',')) < 2)
            POZADUJ(!barva);
        else
            POZADUJ(TextNaBarvu(radek + QStringLiteral(",x")) == barva);
        if (barva) {
            POZADUJ(*barva <= 0xffffff);
            POZADUJ(TextNaBarvu(ZapisBarvy(*barva)) == barva);
        }
    }

    const int radku = int(obsah.count("\r\n")) + 1;
    POZADUJ(!BarvaZObsahu(obsah, -1));
    POZADUJ(!BarvaZObsahu(obsah, radku));
    // A line appended to the file is read at its place and leaves the others as they were.
    const QByteArray delsi = obsah + QByteArrayLiteral("\r\n7,8,9");
    POZADUJ(BarvaZObsahu(delsi, radku) == 0x090807u);
    for (int n = 0; n < std::min(radku, 8); ++n) {
        const std::optional<quint32> barva = BarvaZObsahu(obsah, n);
        POZADUJ(barva == TextNaBarvu(platform::TextZWindows1250(RadekBajtu(obsah, n))));
        POZADUJ(BarvaZObsahu(delsi, n) == barva);
    }
    return 0;
}
