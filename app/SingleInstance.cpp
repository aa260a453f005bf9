/*
 * Keeps one running copy per user through a lock file. CestaZamku picks the folder set for tests,
 * else the runtime folder, else the temporary one. Zamkni takes the lock and holds it for as long
 * as the object lives.
 */
#include "SingleInstance.h"

#include <QDir>
#include <QLockFile>
#include <QStandardPaths>

namespace {
QString &NastavenaSlozka()
{
    static QString slozka;
    return slozka;
}
} // namespace

SingleInstance::SingleInstance() = default;
SingleInstance::~SingleInstance() = default;

void SingleInstance::NastavSlozku(const QString &slozka)
{
    NastavenaSlozka() = slozka;
}

QString SingleInstance::CestaZamku()
{
    QString slozka = NastavenaSlozka();
    if (slozka.isEmpty())
        slozka = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (slozka.isEmpty())
        slozka = QDir::tempPath();
    return QDir(slozka).filePath(QStringLiteral("kolovrat.lock"));
}

bool SingleInstance::Zamkni()
{
    if (m_zamek && m_zamek->isLocked())
        return true;
    m_zamek = std::make_unique<QLockFile>(CestaZamku());
    // Only a lock whose process is gone counts as stale, however long the game has run.
    m_zamek->setStaleLockTime(0);
    // With a timeout of 0, a lock held by a live process fails at once instead of waiting.
    return m_zamek->tryLock(0);
}
