#pragma once

#include <QString>

// Where the game's files are.
//
// The shipped data is the portable folder Data beside the executable or, for an installed
// copy, its installed data folder. What the player writes or adds (the high-score table, own
// words, own appearances) lives in the same folder when the game may write there; otherwise
// (a package, a root-owned install) in the player's own data folder, which then overlays the
// shipped data: a file of the player's replaces the shipped file of the same name.
namespace platform {

// The shipped data.
QString DodanaData();
// The player's folder: the shipped folder itself in a writable portable copy.
QString HracovaData();
// True when the player's files live in a folder of their own.
bool MaVlastniSlozku();
// The guide as a text file where an installed copy puts it; empty in a portable copy, whose
// guide lies beside the program.
QString InstalovanyNavod();

// <folder>/<podcesta> of the shipped and of the player's data.
QString DodanySoubor(const QString &podcesta);
QString HracuvSoubor(const QString &podcesta);
// The player's file where it exists, otherwise the shipped one.
QString NajdiSoubor(const QString &podcesta);

// Which folders a copy of the game uses: its portable Data beside the executable when that
// exists (or the installed data folder does not), else the installed one; the player's
// files go beside the shipped ones only in a portable copy whose Data and Data/Main the
// player may write to, otherwise into `vlastniSlozka`.
struct Slozky
{
    QString dodana;
    QString hracova;
    QString navod; // empty in a portable copy
};
Slozky UrciSlozky(const QString &slozkaProgramu, const QString &instalovanaData, const QString &vlastniSlozka,
                  const QString &instalovanyNavod = {});

// Tests point the game at fixture folders; an empty hracova uses dodana for both, an empty
// dodana restores the real folders.
void NastavData(const QString &dodana, const QString &hracova = {});

} // namespace platform
