/*
 * Scrambles and unscrambles bytes with a repeating key; Zakoduj and Dekoduj share one loop that
 * differs only in the sign of the shift.
 */
#include "scores/Sifra.h"

namespace scores {

namespace {
std::optional<QByteArray> Posun(const QByteArray &text, const QByteArray &klic, int smer)
{
    if (text.size() > NejdelsiSifrovanyText)
        return std::nullopt;
    if (klic.isEmpty())
        return text;
    QByteArray vysledek(text.size(), Qt::Uninitialized);
    const qsizetype m = klic.size();
    for (qsizetype i = 0; i < text.size(); ++i) {
        // Example with key "ab" (m = 2): byte 0 takes key byte 1, 'b' (0x62), so 0xF0 becomes 0x52
        // after wrapping.
        const int kod = quint8(text.at(i)) + smer * quint8(klic.at((i + 1) % m));
        vysledek[i] = char(quint8(kod & 0xff));
    }
    return vysledek;
}
} // namespace

std::optional<QByteArray> Zakoduj(const QByteArray &text, const QByteArray &klic)
{
    return Posun(text, klic, +1);
}

std::optional<QByteArray> Dekoduj(const QByteArray &text, const QByteArray &klic)
{
    return Posun(text, klic, -1);
}

} // namespace scores
