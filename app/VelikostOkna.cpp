/*
 * Converts the window-size choice and the position to and from settings text, and computes the
 * scale factor from the design size, menu bar, frame and free screen area. Meritko caps a chosen
 * percentage at the largest factor that fits. JePoziceNaObrazovce decides whether a stored
 * position still shows enough of the window.
 */
#include "app/VelikostOkna.h"

#include <QStringList>
#include <algorithm>
#include <cmath>

namespace app {

QString PopisVelikosti(int volba)
{
    if (volba == Nejvetsi)
        return QStringLiteral("Největší, která se vejde");
    // A no-break space keeps the number and "%" together on one line, as in "150 %".
    return QString::number(volba) + QChar(0x00a0) + QLatin1Char('%');
}

std::optional<int> RozeberVelikost(const QString &text)
{
    const QString prosty = text.trimmed();
    if (prosty.compare(QLatin1String("max"), Qt::CaseInsensitive) == 0)
        return Nejvetsi;
    bool ok = false;
    const int procent = prosty.toInt(&ok);
    // A plain "0" is refused, so the largest size reads only from "max"; a number outside the
    // list, such as 175, gives nothing.
    if (!ok || procent == Nejvetsi || !VolbyVelikosti.contains(procent))
        return std::nullopt;
    return procent;
}

QString ZapisVelikost(int volba)
{
    return volba == Nejvetsi ? QStringLiteral("max") : QString::number(volba);
}

double NejvetsiMeritko(const NavrhOkna &okno, const QSize &volnaPlocha)
{
    // Only the client area and the menu bar scale, and the frame is subtracted unscaled. For
    // example, with a free area of 1920×1040, no frame and a menu bar of 20: 1920/474 ≈ 4.05 and
    // 1040/395 ≈ 2.633, floored to 2.63.
    const double sirka = double(volnaPlocha.width() - okno.ramecek.width()) / okno.klient.width();
    const double vyska = double(volnaPlocha.height() - okno.ramecek.height()) / (okno.klient.height() + okno.nabidka);
    const double meritko = std::floor(std::min(sirka, vyska) * 100.0) / 100.0;
    return std::max(1.0, meritko);
}

double Meritko(int volba, const NavrhOkna &okno, const QSize &volnaPlocha)
{
    const double nejvetsi = NejvetsiMeritko(okno, volnaPlocha);
    if (volba == Nejvetsi)
        return nejvetsi;
    // For example, on a screen that fits 2.63, a choice of 300 % gives 2.63, while 125 % stays
    // 1.25.
    return std::min(volba / 100.0, std::max(1.0, nejvetsi));
}

std::optional<QPoint> RozeberPozici(const QString &text)
{
    const QStringList pole = text.split(QLatin1Char(','));
    if (pole.size() < 2)
        return std::nullopt;
    bool okX = false;
    bool okY = false;
    const double x = pole.at(0).trimmed().toDouble(&okX);
    const double y = pole.at(1).trimmed().toDouble(&okY);
    if (!okX || !okY || !std::isfinite(x) || !std::isfinite(y) || std::abs(x) > 1e6 || std::abs(y) > 1e6)
        return std::nullopt;
    // Fractions are rounded, so "10.6,20" gives (11,20); the bound of 1e6 keeps the rounded value
    // within int.
    return QPoint(int(std::lround(x)), int(std::lround(y)));
}

QString ZapisPozici(QPoint pozice)
{
    return QString::number(pozice.x()) + QLatin1Char(',') + QString::number(pozice.y());
}

bool JePoziceNaObrazovce(const QRect &okno, const QList<QRect> &obrazovky)
{
    // X11 keeps window positions in 16 bits: 40000 would land at -25536.
    constexpr int Nejmene = -32768;
    constexpr int Nejvice = 32767;
    if (okno.left() < Nejmene || okno.top() < Nejmene || okno.right() > Nejvice || okno.bottom() > Nejvice)
        return false;
    // Enough of it to see and to take with the mouse: a corner of a few pixels is no window.
    constexpr int Viditelne = 50;
    // A window smaller than 50 pixels in a direction needs its whole extent visible in that
    // direction.
    const int sirka = std::min(Viditelne, okno.width());
    const int vyska = std::min(Viditelne, okno.height());
    for (const QRect &obrazovka : obrazovky) {
        const QRect videt = okno.intersected(obrazovka);
        if (videt.width() >= sirka && videt.height() >= vyska)
            return true;
    }
    return false;
}

} // namespace app
