#pragma once

#include <QList>
#include <QString>
#include <array>

namespace game {

// Keyboard guesses and the hidden hint.
//
// The hint shows, while Ctrl and the four hint keys K, O, L and V (the first letters of the
// game's name) are held together, which letters still occur inside the word.
class Klavesnice
{
public:
    static constexpr int PocetKlavesNapovedy = 4;

    // The button index (0 = A ... 25 = Z) of a typed character: the 82 letters of the Czech
    // alphabet in both cases. -1 for every other character.
    static int IndexTlacitka(QChar znak);

    // The hint key number 0 to 3 of a Qt key code, or -1.
    static int IndexKlavesyNapovedy(int klavesa);

    // Indexes of the buttons whose letters occur between the first and the last character
    // of the word.
    static QList<int> PismenaUvnitr(const QString &tajenka);

    // Key-down: records Ctrl and a hint key held with Ctrl. True when all four hint keys
    // are held, so the hint is to be shown (again, on auto-repeat too).
    bool KlavesaDolu(int klavesa, bool ctrl);

    // A real key-up (not auto-repeat): true when it ends the hint, so the button colours
    // are to be restored. Hint key 1 counts only while Ctrl is held; keys 2 to 4 always.
    bool KlavesaNahoru(int klavesa, bool ctrl);

    // Typed characters guess nothing while Ctrl was down at the last key event.
    bool ZnakyPovoleny() const { return !m_stiskCtrl; }

    bool JeStisknuta(int indexKlavesy) const { return m_stiskKlaves.at(indexKlavesy); }

private:
    bool m_stiskCtrl = false;
    std::array<bool, PocetKlavesNapovedy> m_stiskKlaves{};
};

} // namespace game
