#include "platform/Slozky.h"

#include "platform/Aplikace.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace platform {

namespace {

// Where an installed copy keeps its shipped data, relative to the executable's folder.
#ifndef KOLOVRAT_INSTALOVANA_DATA
#define KOLOVRAT_INSTALOVANA_DATA "../share/games/kolovrat"
#endif

// The player's own folder is named after the game, whatever the process calls itself:
// ~/.local/share/Kolovrat.
QString VlastniSlozka()
{
    return QDir(QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation)).filePath(Titul);
}

Slozky Skutecne()
{
    return UrciSlozky(QCoreApplication::applicationDirPath(), QStringLiteral(KOLOVRAT_INSTALOVANA_DATA), VlastniSlozka(),
                      QStringLiteral(KOLOVRAT_INSTALOVANY_NAVOD));
}

Slozky &Aktualni()
{
    static Slozky slozky = Skutecne();
    return slozky;
}

} // namespace

Slozky UrciSlozky(const QString &slozkaProgramu, const QString &instalovanaData, const QString &vlastniSlozka,
                  const QString &instalovanyNavod)
{
    const QDir programu(slozkaProgramu);
    const QString prenosna = programu.filePath(QStringLiteral("Data"));
    const QString instalovana = QDir::cleanPath(programu.filePath(instalovanaData));
    const bool jePrenosna = QFileInfo(prenosna).isDir() || !QFileInfo(instalovana).isDir();
    Slozky slozky;
    slozky.dodana = jePrenosna ? prenosna : instalovana;
    // The table is replaced atomically, which needs a folder the player may create files in;
    // where that is impossible it goes to the player's own folder, never written in place.
    const bool zapisovatelna = jePrenosna && QFileInfo(prenosna).isWritable()
                               && QFileInfo(QDir(prenosna).filePath(QStringLiteral("Main"))).isWritable();
    slozky.hracova = zapisovatelna ? prenosna : vlastniSlozka;
    if (!jePrenosna && !instalovanyNavod.isEmpty())
        slozky.navod = QDir::cleanPath(programu.filePath(instalovanyNavod));
    return slozky;
}

QString DodanaData()
{
    return Aktualni().dodana;
}

QString HracovaData()
{
    return Aktualni().hracova;
}

bool MaVlastniSlozku()
{
    return QDir::cleanPath(Aktualni().hracova) != QDir::cleanPath(Aktualni().dodana);
}

QString InstalovanyNavod()
{
    return Aktualni().navod;
}

QString DodanySoubor(const QString &podcesta)
{
    return QDir(DodanaData()).filePath(podcesta);
}

QString HracuvSoubor(const QString &podcesta)
{
    return QDir(HracovaData()).filePath(podcesta);
}

QString NajdiSoubor(const QString &podcesta)
{
    const QString hracuv = HracuvSoubor(podcesta);
    return QFileInfo::exists(hracuv) ? hracuv : DodanySoubor(podcesta);
}

void NastavData(const QString &dodana, const QString &hracova)
{
    if (dodana.isEmpty())
        Aktualni() = Skutecne();
    else
        Aktualni() = {dodana, hracova.isEmpty() ? dodana : hracova, {}};
}

} // namespace platform
