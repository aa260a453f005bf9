#pragma once

#include "platform/Soubory.h"

#include <QByteArray>
#include <QString>
#include <array>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

// What the fuzz targets share: a check that stops the run (libFuzzer then keeps the input)
// and the ways the bytes of a text input are read.

[[noreturn]] inline void Selhani(const char *podminka, const char *soubor, int radek)
{
    std::fprintf(stderr, "%s:%d: check failed: %s\n", soubor, radek, podminka);
    std::abort();
}

#define POZADUJ(podminka) ((podminka) ? void() : Selhani(#podminka, __FILE__, __LINE__))

// The bytes without a copy, so that reading past the end is caught by AddressSanitizer.
inline QByteArray Bajty(const uint8_t *data, size_t size)
{
    return QByteArray::fromRawData(reinterpret_cast<const char *>(data), qsizetype(size));
}

// A text value read the ways its bytes can reach the parser: UTF-8 (the settings file),
// Windows-1250 (the game's data files), and Latin-1, which gives every byte its own character,
// the C1 controls included.
inline std::array<QString, 3> Texty(const QByteArray &bajty)
{
    return {QString::fromUtf8(bajty), QString::fromLatin1(bajty), platform::TextZWindows1250(bajty)};
}
