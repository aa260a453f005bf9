/*
 * Shows a fatal error with a critical icon and a single OK button, then ends the program with code
 * 1.
 */
#include "app/OznamChybu.h"

#include "platform/Ukonceni.h"
#include "platform/Zpravy.h"

namespace app {

void OznamChybu(const QString &zprava)
{
    platform::UkazZpravu({zprava, QStringLiteral("Chyba"), platform::Ikona::Kriticka, platform::Tlacitka::OK});
    platform::UkonciIhned(1);
}

} // namespace app
