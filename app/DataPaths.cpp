/*
 * Resolves the game's Data folder: a folder set through NastavData takes precedence, otherwise the
 * Data folder beside the executable. Soubor joins a relative path onto whichever is in force.
 */
#include "DataPaths.h"

#include <QCoreApplication>
#include <QDir>

namespace DataPaths {

namespace {
QString &Nastavena()
{
    static QString slozka;
    return slozka;
}
} // namespace

QString Data()
{
    if (!Nastavena().isEmpty())
        return Nastavena();
    return QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("Data"));
}

void NastavData(const QString &slozka)
{
    Nastavena() = slozka;
}

QString Soubor(const QString &podcesta)
{
    return QDir(Data()).filePath(podcesta);
}

} // namespace DataPaths
