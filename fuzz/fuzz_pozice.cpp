// The "Pozice" value of the settings, "left,top".
#include "Kontrola.h"
#include "Nastaveni.h"

#include <cmath>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    for (const QString &text : Texty(Bajty(data, size))) {
        const std::optional<QPoint> pozice = Nastaveni::RozeberPozici(text);

        // Fewer than two fields is no position; fields after the second do not matter.
        if (!text.contains(QLatin1Char(',')))
            POZADUJ(!pozice);
        else
            POZADUJ(Nastaveni::RozeberPozici(text + QStringLiteral(",x")) == pozice);

        if (pozice) {
            POZADUJ(std::abs(pozice->x()) <= 1000000 && std::abs(pozice->y()) <= 1000000);
            // What the game writes back reads as the same position.
            POZADUJ(Nastaveni::RozeberPozici(Nastaveni::ZapisPozici(*pozice)) == pozice);
        }
    }
    return 0;
}
