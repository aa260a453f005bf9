#pragma once

#include <QList>
#include <QStringList>
#include <functional>

namespace words {

// Hands out the words of the list at random, none twice until all have been drawn.
class ZasobaTajenek
{
public:
    // A uniform random number r with 0 <= r < 1.
    using NahodneCislo = std::function<float()>;

    // The default random source: the system's generator, seeded once.
    static float SystemoveNahodneCislo();

    // The candidate index for r: PosledniIndex * r rounded to the nearest whole number,
    // a half going to the even neighbour (so the end words come half as often).
    static int KandidatniIndex(float r, qint16 posledniIndex);

    // A new list: every word available, all of them chosen.
    void NastavTajenky(const QStringList &tajenky);

    // Which words may be drawn, one flag per word; empty, or no word chosen at all, means
    // every word. The draw is then among the chosen words only, and the supply runs dry
    // when each of them has been drawn.
    void NastavVyber(const QList<bool> &vybrane);
    qsizetype PocetVybranych() const { return m_vybrane.size(); }
    const QStringList &Tajenky() const { return m_tajenky; }
    qint16 PosledniIndex() const { return qint16(m_tajenky.size() - 1); }
    bool JePouzito(int index) const { return m_pouzito.at(index); }

    // Every word becomes available again.
    void ObnovZasobu();

    // Draws the index of the next word and marks it used. When every chosen word has been used
    // the supply is renewed first and priVycerpani is called (it shows the message).
    int DalsiIndex(const NahodneCislo &nahoda, const std::function<void()> &priVycerpani);

private:
    QStringList m_tajenky;
    QList<bool> m_pouzito;
    QList<int> m_vybrane; // the indexes that may be drawn, in list order
};

} // namespace words
