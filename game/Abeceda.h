#pragma once

#include <QString>

// The Czech alphabet of the game and the folding of accented letters.
namespace game {

// 41 capitals: the 26 letters A to Z with the 15 Czech accented capitals.
inline const QString CeskaAbeceda = QStringLiteral("AÁBCČDĎEÉĚFGHIÍJKLMNŇOÓPQRŘSŠTŤUÚŮVWXYÝZŽ");
// The base letter of each character of CeskaAbeceda, position by position.
inline const QString ZakladniPismena = QStringLiteral("AABCCDDEEEFGHIIJKLMNNOOPQRRSSTTUUUVWXYYZZ");

// Upper-cases character by character with the simple mapping, so the length never changes
// (QString::toUpper would turn ß into SS and shift every later position).
QString VelkaPismena(const QString &text);

// True when upper-casing would not change the text.
bool JsouVelka(QStringView text);

// Upper-cases the text and maps each accented Czech capital to its base letter.
// The result has the length of the input; other characters are only upper-cased.
QString OdstranDiakritiku(const QString &text);

// The base letter of one character (upper-cased first); characters outside the alphabet
// come back upper-cased.
QChar ZakladniPismeno(QChar znak);

} // namespace game
