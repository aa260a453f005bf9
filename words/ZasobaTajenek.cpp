#include "words/ZasobaTajenek.h"

#include <QRandomGenerator>
#include <algorithm>
#include <cmath>
#include <numeric>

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
    NastavVyber({});
}

void ZasobaTajenek::NastavVyber(const QList<bool> &vybrane)
{
    m_vybrane.clear();
    for (int i = 0; i < m_tajenky.size() && i < vybrane.size(); ++i) {
        if (vybrane.at(i))
            m_vybrane.append(i);
    }
    if (m_vybrane.isEmpty()) {
        m_vybrane.resize(m_tajenky.size());
        std::iota(m_vybrane.begin(), m_vybrane.end(), 0);
    }
}

void ZasobaTajenek::ObnovZasobu()
{
    std::fill(m_pouzito.begin(), m_pouzito.end(), false);
}

int ZasobaTajenek::DalsiIndex(const NahodneCislo &nahoda, const std::function<void()> &priVycerpani)
{
    // With every word chosen, the candidate is the word's own index.
    const qint16 posledni = qint16(m_vybrane.size() - 1);
    for (;;) {
        const int k = m_vybrane.at(std::clamp(KandidatniIndex(nahoda(), posledni), 0, int(posledni)));
        if (!m_pouzito.at(k)) {
            m_pouzito[k] = true;
            return k;
        }
        if (std::all_of(m_vybrane.begin(), m_vybrane.end(), [this](int i) { return m_pouzito.at(i); })) {
            ObnovZasobu();
            priVycerpani();
        }
    }
}

} // namespace words
