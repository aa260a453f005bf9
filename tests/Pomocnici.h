#pragma once

// Small helpers that several test programs share.

#include "scores/TabulkaSkore.h"

#include <QString>
#include <csignal>
#include <initializer_list>
#include <sys/resource.h>

// A disk that fills up after `bajtu` more bytes of any one file: writes beyond it fail as on
// a full disk, for root as well. The limit holds until Uvolni() or the end of the scope.
class PlnyDisk
{
public:
    explicit PlnyDisk(rlim_t bajtu)
    {
        getrlimit(RLIMIT_FSIZE, &m_puvodni);
        m_puvodniSignal = std::signal(SIGXFSZ, SIG_IGN);
        rlimit omezeni = m_puvodni;
        omezeni.rlim_cur = bajtu;
        setrlimit(RLIMIT_FSIZE, &omezeni);
    }
    ~PlnyDisk() { Uvolni(); }
    PlnyDisk(const PlnyDisk &) = delete;
    PlnyDisk &operator=(const PlnyDisk &) = delete;

    void Uvolni()
    {
        if (m_uvolneno)
            return;
        m_uvolneno = true;
        setrlimit(RLIMIT_FSIZE, &m_puvodni);
        std::signal(SIGXFSZ, m_puvodniSignal);
    }

private:
    rlimit m_puvodni{};
    void (*m_puvodniSignal)(int) = SIG_DFL;
    bool m_uvolneno = false;
};

// A table with these scores, best first, and the names "Hráč 1" to "Hráč 10".
inline scores::TabulkaSkore TabulkaSBody(std::initializer_list<int> body)
{
    scores::TabulkaSkore tabulka;
    int k = 0;
    for (int b : body) {
        tabulka.jmena[k] = QStringLiteral("Hráč %1").arg(k + 1);
        tabulka.body[k++] = qint16(b);
    }
    return tabulka;
}
