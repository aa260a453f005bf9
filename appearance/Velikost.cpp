/*
 * Converts the size choice between its stored text, its menu caption and a window scale factor.
 * RozeberVelikost and ZapisVelikost undo each other for every entry of VolbyVelikosti, with "max"
 * standing for Nejvetsi; Meritko caps the choice with NejvetsiMeritko.
 */
#include "appearance/Velikost.h"

#include <algorithm>
#include <cmath>

namespace appearance {

QString PopisVelikosti(int volba)
{
    if (volba == Nejvetsi)
        return QStringLiteral("Největší, která se vejde");
    return QString::number(volba) + QChar(0x00a0) + QLatin1Char('%');
}

std::optional<int> RozeberVelikost(const QString &text)
{
    const QString prosty = text.trimmed();
    if (prosty.compare(QLatin1String("max"), Qt::CaseInsensitive) == 0)
        return Nejvetsi;
    bool ok = false;
    const int procent = prosty.toInt(&ok);
    // A stored "0" is refused: only "max" selects the largest size, so 0 never arrives as a
    // percentage.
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
    const double sirka = double(volnaPlocha.width() - okno.ramecek.width()) / okno.klient.width();
    const double vyska = double(volnaPlocha.height() - okno.ramecek.height()) / (okno.klient.height() + okno.nabidka);
    // For a 1000×800 free area, a 10×30 frame, the 474×375 client and a menu bar of 20: width
    // gives 990/474 ≈ 2.088, height gives 770/395 ≈ 1.949, so the factor is 1.94.
    const double meritko = std::floor(std::min(sirka, vyska) * 100.0) / 100.0;
    return std::max(1.0, meritko);
}

double Meritko(int volba, const NavrhOkna &okno, const QSize &volnaPlocha)
{
    const double nejvetsi = NejvetsiMeritko(okno, volnaPlocha);
    if (volba == Nejvetsi)
        return nejvetsi;
    // With 1.94 fitting, a choice of 150 gives 1.5 and a choice of 250 gives 1.94.
    return std::min(volba / 100.0, std::max(1.0, nejvetsi));
}

} // namespace appearance
