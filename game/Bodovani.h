#pragma once

#include <QtGlobal>
#include <limits>

namespace game {

// The hanged man is drawn in ten stages, one for each number of misses a word survives.
inline constexpr int PocetStadii = 10;

// The scoring rules. The score is stored in 16 bits (the high-score file holds it in the same
// width), so additions stop at the largest value instead of wrapping to a negative score.
struct Bodovani
{
    static constexpr qint16 ZaPismeno = 10;
    static constexpr qint16 ZaChybu = 20;
    static constexpr qint16 ZaSlovo = 50;
    static constexpr qint16 ZaBezchybneSlovo = 100;
    static constexpr qint16 PosledniStadium = PocetStadii - 1; // the tenth miss on one word ends the game

    static qint16 Pricti(qint16 skore, qint16 body)
    {
        const int soucet = int(skore) + int(body);
        return qint16(qMin(soucet, int(std::numeric_limits<qint16>::max())));
    }

    // Misses never take the score below zero.
    static qint16 Odecti(qint16 skore, qint16 body)
    {
        const int rozdil = int(skore) - int(body);
        return qint16(rozdil > 0 ? rozdil : 0);
    }
};

} // namespace game
