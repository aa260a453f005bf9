#include "words/ZasobaTajenek.h"

#include <QRandomGenerator>
#include <algorithm>
#include <cmath>

namespace words {

float ZasobaTajenek::SystemoveNahodneCislo()
{
    // 24 random bits give every float step in [0, 1) and never 1 itself.
    constexpr quint32 Kroky = 1u << 24;
    return float(QRandomGenerator::global()->bounded(Kroky)) / float(Kroky);
}

int ZasobaTajenek::KandidatniIndex(float r, qint16 posledniIndex)
{
    // Single-precision product, rounded in the default mode: ties go to even.
    const float soucin = float(posledniIndex) * r;
    return int(std::nearbyint(soucin));
}

void ZasobaTajenek::NastavTajenky(const QStringList &tajenky)
{
    m_tajenky = tajenky;
    m_pouzito = QList<bool>(tajenky.size(), false);
}

void ZasobaTajenek::ObnovZasobu()
{
    std::fill(m_pouzito.begin(), m_pouzito.end(), false);
}

int ZasobaTajenek::DalsiIndex(const NahodneCislo &nahoda, const std::function<void()> &priVycerpani)
{
    for (;;) {
        const int k = std::clamp(KandidatniIndex(nahoda(), PosledniIndex()), 0, int(PosledniIndex()));
        if (!m_pouzito.at(k)) {
            m_pouzito[k] = true;
            return k;
        }
        if (std::all_of(m_pouzito.begin(), m_pouzito.end(), [](bool pouzito) { return pouzito; })) {
            ObnovZasobu();
            priVycerpani();
        }
    }
}

} // namespace words
