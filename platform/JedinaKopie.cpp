#include "platform/JedinaKopie.h"

#include <QDir>
#include <QFileInfo>
#include <QLockFile>
#include <QStandardPaths>

#include <unistd.h>

namespace platform {

namespace {
QString &NastavenaSlozka()
{
    static QString slozka;
    return slozka;
}
} // namespace

JedinaKopie::JedinaKopie() = default;
JedinaKopie::~JedinaKopie() = default;

void JedinaKopie::NastavSlozku(const QString &slozka)
{
    NastavenaSlozka() = slozka;
}

QString JedinaKopie::CestaZamku()
{
    QString slozka = NastavenaSlozka();
    if (slozka.isEmpty())
        slozka = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    // Never a folder shared with other users, where one of them could block the game.
    if (slozka.isEmpty())
        slozka = QStandardPaths::writableLocation(QStandardPaths::CacheLocation);
    return QDir(slozka).filePath(QStringLiteral("kolovrat.lock"));
}

JedinaKopie::Vysledek JedinaKopie::Zamkni()
{
    if (m_zamek && m_zamek->isLocked())
        return Vysledek::Zamceno;
    const QString cesta = CestaZamku();
    QDir().mkpath(QFileInfo(cesta).absolutePath());
    m_zamek = std::make_unique<QLockFile>(cesta);
    // Only a lock whose process is gone counts as stale, however long the game has run.
    m_zamek->setStaleLockTime(0);
    if (m_zamek->tryLock(0))
        return Vysledek::Zamceno;
    if (m_zamek->error() != QLockFile::LockFailedError)
        return Vysledek::NelzeZamknout;

    const QFileInfo zamek(cesta);
    if (zamek.ownerId() != ::getuid())
        return Vysledek::NelzeZamknout;
    qint64 proces = 0;
    QString pocitac;
    QString program;
    if (!m_zamek->getLockInfo(&proces, &pocitac, &program)) {
        // Empty or unreadable: its owner died before writing it. A live owner still holds the
        // file's system lock, and then the removal fails and the lock stands.
        if (m_zamek->removeStaleLockFile() && m_zamek->tryLock(0))
            return Vysledek::Zamceno;
    }
    return Vysledek::JinaKopie;
}

} // namespace platform
