#pragma once

#include <QString>
#include <memory>

class QLockFile;

// Only one copy of the game runs per user. The lock lives in the user's runtime folder (or,
// without one, in the user's cache folder); a lock left by a copy that crashed or was killed,
// even one killed before it could write its process number, does not block the next start.
namespace platform {

class JedinaKopie
{
public:
    enum class Vysledek {
        Zamceno,        // this process holds the lock
        JinaKopie,      // another copy of the game runs
        NelzeZamknout,  // the lock's folder cannot be used
    };

    JedinaKopie();
    ~JedinaKopie();

    Vysledek Zamkni();

    static QString CestaZamku();
    static void NastavSlozku(const QString &slozka); // tests only; empty restores the default

private:
    std::unique_ptr<QLockFile> m_zamek;
};

} // namespace platform
