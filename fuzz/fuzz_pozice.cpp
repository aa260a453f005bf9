// The settings file and its "Pozice" value, "left,top".
#include "Kontrola.h"
#include "app/VelikostOkna.h"
#include "appearance/NazevVzhledu.h"
#include "platform/Nastaveni.h"

#include <cmath>

using namespace app;
using namespace appearance;
using namespace platform;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    for (const QString &text : Texty(Bajty(data, size))) {
        const std::optional<QPoint> pozice = RozeberPozici(text);

        // Fewer than two fields is no position; fields after the second do not matter.
        if (!text.contains(QLatin1Char(',')))
            POZADUJ(!pozice);
        else
            POZADUJ(RozeberPozici(text + QStringLiteral(",x")) == pozice);

        if (pozice) {
            POZADUJ(std::abs(pozice->x()) <= 1000000 && std::abs(pozice->y()) <= 1000000);
            // What the game writes back reads as the same position.
            POZADUJ(RozeberPozici(ZapisPozici(*pozice)) == pozice);
        }

        // Any value the game writes into any file reads back as written.
        const QByteArray obsah = ZapisHodnoty(Bajty(data, size), Skupina, {{KlicVzhled, text}});
        POZADUJ(CtiHodnotu(obsah, Skupina, KlicVzhled) == std::optional<QString>(text));
    }
    // The file as bytes: reading never fails hard, whatever it holds.
    (void)CtiHodnotu(Bajty(data, size), Skupina, KlicPozice);
    return 0;
}
