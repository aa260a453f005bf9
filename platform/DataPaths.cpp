/*
 * Chooses two folders and caches them: the shipped data and the player's writable data. Skutecne
 * decides from the disk, Aktualni keeps the result of its first call, and NastavData replaces it.
 * NajdiSoubor prefers the player's copy of a file over the shipped one.
 */
#include "platform/DataPaths.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace platform {

namespace {

struct Slozky
{
    QString dodana;
    QString hracova;
};

// Where an installed copy keeps its shipped data, relative to the executable's folder.
#ifndef KOLOVRAT_INSTALOVANA_DATA
#define KOLOVRAT_INSTALOVANA_DATA "../share/games/kolovrat"
#endif

Slozky Skutecne()
{
    const QDir programu(QCoreApplication::applicationDirPath());
    const QString prenosna = programu.filePath(QStringLiteral("Data"));
    const QString instalovana = QDir::cleanPath(programu.filePath(QStringLiteral(KOLOVRAT_INSTALOVANA_DATA)));
    // The folder "Data" beside the executable wins when it exists, and also when the installed
    // folder is missing.
    const bool jePrenosna = QFileInfo(prenosna).isDir() || !QFileInfo(instalovana).isDir();
    Slozky slozky;
    slozky.dodana = jePrenosna ? prenosna : instalovana;
    // The table is replaced atomically, which needs a folder the player may write to.
    const bool zapisovatelna = jePrenosna && QFileInfo(prenosna).isWritable()
                               && QFileInfo(QDir(prenosna).filePath(QStringLiteral("Main"))).isWritable();
    slozky.hracova = zapisovatelna ? prenosna : QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    return slozky;
}

Slozky &Aktualni()
{
    // Computed on first use. Later changes on disk are not seen until NastavData is called with an
    // empty shipped path.
    static Slozky slozky = Skutecne();
    return slozky;
}

} // namespace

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
    // An empty shipped path recomputes from the disk. An empty player path makes the player share
    // the shipped folder, so MaVlastniSlozku is false.
    if (dodana.isEmpty())
        Aktualni() = Skutecne();
    else
        Aktualni() = {dodana, hracova.isEmpty() ? dodana : hracova};
}

} // namespace platform
