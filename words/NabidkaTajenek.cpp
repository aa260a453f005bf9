#include "words/NabidkaTajenek.h"

#include "words/UpravySeznamu.h"

#include <QHash>

namespace words {

NabidkaTajenek::NabidkaTajenek(const QStringList &radky, const QStringList &tajenky)
    : m_obtiznost(game::RozdelNaTretiny(tajenky))
{
    // The themes as the word list window takes the list apart; their words come in file order.
    QHash<QString, int> indexy;
    const UpravySeznamu seznam = UpravySeznamu::ZRadku(radky);
    for (const words::Tema &tema : seznam.Temata()) {
        const qsizetype pocet = tema.PocetTajenek();
        if (pocet == 0)
            continue;
        auto existujici = indexy.constFind(tema.nazev);
        const int index = existujici != indexy.cend() ? *existujici : int(m_temata.size());
        if (existujici == indexy.cend()) {
            indexy.insert(tema.nazev, index);
            m_temata.append({tema.nazev, 0});
        }
        m_temata[index].pocet += pocet;
        for (qsizetype i = 0; i < pocet; ++i)
            m_temaTajenky.append(index);
    }
    // The loader and the window read the same lines; should they ever disagree, every word
    // stands under no theme rather than under a wrong one.
    if (m_temaTajenky.size() != tajenky.size()) {
        m_temata = {{QString(), tajenky.size()}};
        m_temaTajenky = QList<int>(tajenky.size(), 0);
    }
}

QString NabidkaTajenek::TemaTajenky(qsizetype index) const
{
    return index >= 0 && index < m_temaTajenky.size() ? m_temata.at(m_temaTajenky.at(index)).nazev : QString();
}

game::Obtiznost NabidkaTajenek::ObtiznostTajenky(qsizetype index) const
{
    return m_obtiznost.value(index, game::Obtiznost::Lehka);
}

QList<bool> NabidkaTajenek::Vyber(const QStringList &temata, std::optional<game::Obtiznost> obtiznost) const
{
    QList<bool> vybrane(m_temaTajenky.size(), false);
    QList<bool> vybranaTemata(m_temata.size(), temata.isEmpty());
    for (qsizetype i = 0; i < m_temata.size(); ++i) {
        if (temata.contains(m_temata.at(i).nazev))
            vybranaTemata[i] = true;
    }
    // Only names the list no longer has: as if nothing were chosen.
    if (!vybranaTemata.contains(true))
        vybranaTemata.fill(true);
    for (qsizetype i = 0; i < vybrane.size(); ++i)
        vybrane[i] = vybranaTemata.at(m_temaTajenky.at(i)) && (!obtiznost || m_obtiznost.at(i) == *obtiznost);
    return vybrane;
}

} // namespace words
