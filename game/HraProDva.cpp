/*
 * Builds the end-of-round text for two players: Vyreseno means the guesser won, and any other
 * state means the word's setter won. The quoted word and the score follow.
 */
#include "game/HraProDva.h"

#include "platform/Texty.h"

namespace game {

QString ZpravaHryProDva(const Hra &hra)
{
    const bool uhodnuto = hra.StavHry() == Hra::Stav::Vyreseno;
    const QString vysledek = uhodnuto ? QStringLiteral("Vyhrál hádající! Bylo uhodnuto ")
                                      : QStringLiteral("Vyhrál zadávající! Nebylo uhodnuto ");
    return vysledek + platform::VUvozovkach(hra.Tajenka()) + QStringLiteral(".\r\r") + hra.TextSkore()
           + QStringLiteral("\r\rPo kliknutí na OK začne nová hra se slovy ze seznamu.");
}

} // namespace game
