#pragma once

#include <QString>
#include <functional>

// Only one copy of the game runs per user. The copy that runs holds a lock on the file
// kolovrat.lock in the user's runtime folder (or, without a usable one, in the user's cache
// folder). The system releases the lock when its process ends, however it ends, so a copy
// that crashed or was killed never blocks the next start, and no copy ever has to decide
// that someone else's lock is stale.
namespace platform {

class JedinaKopie
{
public:
    enum class Vysledek {
        Zamceno,        // this process holds the lock
        JinaKopie,      // another copy of the game runs
        NelzeZamknout,  // the lock's place cannot be used
    };

    JedinaKopie();
    ~JedinaKopie();
    JedinaKopie(const JedinaKopie &) = delete;
    JedinaKopie &operator=(const JedinaKopie &) = delete;

    Vysledek Zamkni();

    static QString CestaZamku();
    static void NastavSlozku(const QString &slozka); // tests only; empty restores the default
    // Tests only: runs between opening the lock file and locking it, where another copy may
    // come in between.
    static void NastavMeziKrok(std::function<void()> krok);

private:
    int m_popisovac = -1;
};

} // namespace platform
