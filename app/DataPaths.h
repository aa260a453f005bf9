#pragma once

#include <QString>

// Where the game's Data folder is: beside the executable, or a fixture folder in tests.
namespace DataPaths {

QString Data();
void NastavData(const QString &slozka); // tests only; an empty text restores the default

// Data/<podcesta>
QString Soubor(const QString &podcesta);

} // namespace DataPaths
