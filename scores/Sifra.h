#pragma once

#include <QByteArray>
#include <optional>

// The scrambling of the high-score file: each byte shifted by a byte of a repeating key.
namespace scores {

// The key of the high-score file, as Windows-1250 bytes: k%5R!m$t^0(e)z+9?P= then t with
// caron (0x9D) and the currency sign (0xA4). It is part of the file format.
inline const QByteArray KlicSkore = QByteArrayLiteral("k%5R!m$t^0(e)z+9?P=\x9d\xa4");

// Texts longer than this cannot be scrambled (positions are 16-bit numbers).
inline constexpr qsizetype NejdelsiSifrovanyText = 32766;

// Byte i (from 0) is combined with key byte (i + 1) mod m; sums and differences wrap
// modulo 256. An empty key leaves the text unchanged. Nothing for a text that is too long.
std::optional<QByteArray> Zakoduj(const QByteArray &text, const QByteArray &klic);
std::optional<QByteArray> Dekoduj(const QByteArray &text, const QByteArray &klic);

} // namespace scores
