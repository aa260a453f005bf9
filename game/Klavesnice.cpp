/*
 * Maps typed Czech letters to the 26 letter buttons and tracks the Ctrl+K, O, L, V hint chord.
 * KlavesaDolu records a chord key pressed with Ctrl and reports whether all four are down.
 * KlavesaNahoru releases a key. PismenaUvnitr names the letters the hint lights.
 */
#include "game/Klavesnice.h"

#include "game/Abeceda.h"

#include <Qt>
#include <algorithm>

namespace game {

namespace {
// The Czech letters that a key can type, capitals and small letters; each folds to its button.
const QString PismenaKlavesnice = CeskaAbeceda + CeskaAbeceda.toLower();

constexpr std::array<int, Klavesnice::PocetKlavesNapovedy> KlavesyNapovedy{Qt::Key_K, Qt::Key_O, Qt::Key_L,
                                                                           Qt::Key_V};
} // namespace

int Klavesnice::IndexTlacitka(QChar znak)
{
    if (!PismenaKlavesnice.contains(znak))
        return -1;
    // For example 'ů' folds to 'U', which is index 20.
    return ZakladniPismeno(znak).unicode() - 'A';
}

int Klavesnice::IndexKlavesyNapovedy(int klavesa)
{
    const auto it = std::find(KlavesyNapovedy.begin(), KlavesyNapovedy.end(), klavesa);
    return it == KlavesyNapovedy.end() ? -1 : int(it - KlavesyNapovedy.begin());
}

QList<int> Klavesnice::PismenaUvnitr(const QString &tajenka)
{
    const QString slozene = OdstranDiakritiku(tajenka);
    // The first and last characters are left out. For example "KOLO" leaves "OL", which gives
    // indexes 11 and 14.
    const QString uvnitr = slozene.mid(1, slozene.size() - 2);
    QList<int> indexy;
    for (int index = 0; index < 26; ++index) {
        if (uvnitr.contains(QChar('A' + index)))
            indexy.append(index);
    }
    return indexy;
}

bool Klavesnice::KlavesaDolu(int klavesa, bool ctrl)
{
    m_stiskCtrl = ctrl;
    const int index = IndexKlavesyNapovedy(klavesa);
    if (m_stiskCtrl && index >= 0)
        m_stiskKlaves[index] = true;
    // This is true on every key-down while all four keys stay recorded, not only on the one that
    // completes the chord.
    return std::all_of(m_stiskKlaves.begin(), m_stiskKlaves.end(), [](bool stisk) { return stisk; });
}

bool Klavesnice::KlavesaNahoru(int klavesa, bool ctrl)
{
    m_stiskCtrl = ctrl;
    const int index = IndexKlavesyNapovedy(klavesa);
    // Releasing K counts only while Ctrl is held. O, L and V count whatever Ctrl's state.
    const bool pocita = (index == 0 && m_stiskCtrl) || index > 0;
    if (pocita)
        m_stiskKlaves[index] = false;
    return pocita;
}

} // namespace game
