#pragma once

#include <QString>
#include <memory>

class QLockFile;

// Only one copy of the game runs per user. The lock lives in the user's runtime folder; a lock
// left by a copy that crashed or was killed does not block the next start.
class SingleInstance
{
public:
    SingleInstance();
    ~SingleInstance();

    // True when this process now holds the lock (or held it already).
    bool Zamkni();

    static QString CestaZamku();
    static void NastavSlozku(const QString &slozka); // tests only; empty restores the default

private:
    std::unique_ptr<QLockFile> m_zamek;
};
