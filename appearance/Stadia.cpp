#include "appearance/Stadia.h"

#include <QColorSpace>
#include <QRect>
#include <algorithm>
#include <cstring>

namespace appearance {

namespace {

// Only pictures of four bytes a pixel are kept as changes: their rows compare and copy
// byte for byte. Any other picture (a palette GIF, say) is simply kept whole.
bool LzeNavazat(const QImage &predchozi, const QImage &obraz)
{
    const QImage::Format format = obraz.format();
    const bool ctyriBajty = format == QImage::Format_RGB32 || format == QImage::Format_ARGB32
                            || format == QImage::Format_ARGB32_Premultiplied;
    return ctyriBajty && predchozi.format() == format && predchozi.size() == obraz.size()
           && predchozi.colorSpace() == obraz.colorSpace();
}

// The smallest rectangle outside which the two pictures are equal; empty when they are
// equal everywhere.
QRect Rozdil(const QImage &a, const QImage &b)
{
    const int sirka = a.width();
    int horni = -1;
    int dolni = -1;
    int levy = sirka;
    int pravy = -1;
    for (int y = 0; y < a.height(); ++y) {
        const auto *ra = reinterpret_cast<const quint32 *>(a.constScanLine(y));
        const auto *rb = reinterpret_cast<const quint32 *>(b.constScanLine(y));
        if (std::memcmp(ra, rb, size_t(sirka) * 4) == 0)
            continue;
        if (horni < 0)
            horni = y;
        dolni = y;
        int x = 0;
        while (ra[x] == rb[x])
            ++x;
        levy = std::min(levy, x);
        x = sirka - 1;
        while (ra[x] == rb[x])
            --x;
        pravy = std::max(pravy, x);
    }
    return horni < 0 ? QRect() : QRect(QPoint(levy, horni), QPoint(pravy, dolni));
}

} // namespace

Stadia::Stadia(const QList<QImage> &obrazy)
{
    for (qsizetype i = 0; i < obrazy.size(); ++i)
        Pridej(obrazy.at(i), i == 0 ? QImage() : obrazy.at(i - 1));
}

void Stadia::Pridej(const QImage &obraz, const QImage &predchozi)
{
    if (m_stadia.isEmpty() || !LzeNavazat(predchozi, obraz)) {
        m_stadia.append({obraz, QPoint(), true});
        return;
    }
    const QRect zmena = Rozdil(predchozi, obraz);
    m_stadia.append({zmena.isEmpty() ? QImage() : obraz.copy(zmena), zmena.topLeft(), false});
}

QImage Stadia::Obraz(int stadium) const
{
    if (stadium < 0 || stadium >= Pocet())
        return {};
    // From the last whole picture up to this stage, each change drawn over the one before.
    int od = stadium;
    while (!m_stadia.at(od).cely)
        --od;
    QImage obraz = m_stadia.at(od).obraz;
    for (int i = od + 1; i <= stadium; ++i) {
        const Stadium &zmena = m_stadia.at(i);
        if (zmena.obraz.isNull())
            continue;
        const qsizetype delka = qsizetype(zmena.obraz.width()) * 4;
        for (int y = 0; y < zmena.obraz.height(); ++y) {
            uchar *cil = obraz.scanLine(zmena.kde.y() + y) + qsizetype(zmena.kde.x()) * 4;
            std::memcpy(cil, zmena.obraz.constScanLine(y), size_t(delka));
        }
    }
    return obraz;
}

qsizetype Stadia::Bajtu() const
{
    qsizetype bajtu = 0;
    for (const Stadium &stadium : m_stadia)
        bajtu += stadium.obraz.sizeInBytes();
    return bajtu;
}

} // namespace appearance
