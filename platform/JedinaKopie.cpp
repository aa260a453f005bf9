#include "platform/JedinaKopie.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QSysInfo>

#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {

namespace {

QString &NastavenaSlozka()
{
    static QString slozka;
    return slozka;
}

std::function<void()> &MeziKrok()
{
    static std::function<void()> krok;
    return krok;
}

// The session's runtime folder, when it has a usable one. Without one Qt offers a folder of
// its own in the temporary folder that every user shares; the cache folder in the player's
// home is the safer place then.
QString SlozkaBehu()
{
    const QString sezeni = qEnvironmentVariable("XDG_RUNTIME_DIR");
    if (sezeni.isEmpty())
        return {};
    const QString slozka = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    return QDir::cleanPath(slozka) == QDir::cleanPath(sezeni) ? slozka : QString();
}

} // namespace

JedinaKopie::JedinaKopie() = default;

JedinaKopie::~JedinaKopie()
{
    // The file stays: removing it could let a copy that opened it a moment ago lock a file
    // that no longer has a name while a third copy locks a new one.
    if (m_popisovac >= 0)
        ::close(m_popisovac);
}

void JedinaKopie::NastavSlozku(const QString &slozka)
{
    NastavenaSlozka() = slozka;
}

void JedinaKopie::NastavMeziKrok(std::function<void()> krok)
{
    MeziKrok() = std::move(krok);
}

QString JedinaKopie::CestaZamku()
{
    QString slozka = NastavenaSlozka();
    if (slozka.isEmpty())
        slozka = SlozkaBehu();
    // Never a folder shared with other users, where one of them could block the game.
    if (slozka.isEmpty())
        slozka = QStandardPaths::writableLocation(QStandardPaths::CacheLocation);
    return QDir(slozka).filePath(QStringLiteral("kolovrat.lock"));
}

JedinaKopie::Vysledek JedinaKopie::Zamkni()
{
    if (m_popisovac >= 0)
        return Vysledek::Zamceno;
    const QString cesta = CestaZamku();
    QDir().mkpath(QFileInfo(cesta).absolutePath());

    // Only an ordinary file of this user is a lock: a link is not followed, a pipe or a
    // device is never read, and nothing here waits.
    const int popisovac = ::open(QFile::encodeName(cesta).constData(),
                                 O_RDWR | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0600);
    if (popisovac < 0)
        return Vysledek::NelzeZamknout;
    struct stat udaje {};
    if (::fstat(popisovac, &udaje) != 0 || !S_ISREG(udaje.st_mode) || udaje.st_uid != ::geteuid()) {
        ::close(popisovac);
        return Vysledek::NelzeZamknout;
    }
    if (MeziKrok())
        MeziKrok()();
    if (::flock(popisovac, LOCK_EX | LOCK_NB) != 0) {
        const int chyba = errno;
        ::close(popisovac);
        return chyba == EWOULDBLOCK ? Vysledek::JinaKopie : Vysledek::NelzeZamknout;
    }
    // Who holds it, in the form Qt's own lock files use, for whoever looks.
    const QByteArray kdo = QByteArray::number(QCoreApplication::applicationPid()) + '\n'
                           + QCoreApplication::applicationName().toUtf8() + '\n'
                           + QSysInfo::machineHostName().toUtf8() + '\n';
    if (::ftruncate(popisovac, 0) == 0)
        [[maybe_unused]] const auto zapsano = ::pwrite(popisovac, kdo.constData(), size_t(kdo.size()), 0);
    m_popisovac = popisovac;
    return Vysledek::Zamceno;
}

} // namespace platform
