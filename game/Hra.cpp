/*
 * Holds one game and moves it through NovaHra, NovaTajenka and Hadej. Each guess marks its letter,
 * lets VyhodnotTah uncover the display, and scores hits, the solving bonus and misses with
 * Bodovani's clamped arithmetic. Key events pass to Klavesnice. A completed hint chord lights the
 * letters inside the word in m_cervena until a counted key-up clears them.
 */
#include "game/Hra.h"

#include "game/Abeceda.h"
#include "game/Bodovani.h"
#include "game/Tah.h"
#include "platform/Texty.h"

#include <algorithm>

namespace game {

using platform::VUvozovkach;

void Hra::NovaHra()
{
    m_skore = 0;
    m_chyby = 0;
    // Vyreseno makes Hadej answer Nic until NovaTajenka puts a word in play.
    m_stav = Stav::Vyreseno;
}

void Hra::NovaTajenka(const QString &tajenka)
{
    m_tajenka = VelkaPismena(tajenka);
    m_zobrazeni = MaskovanaTajenka(m_tajenka);
    m_chyby = 0;
    m_bonus = 0;
    // The guessed letters and the red hint letters both start empty for each word.
    m_hadano.reset();
    m_cervena.reset();
    m_stav = Stav::VeHre;
}

Hra::Vysledek Hra::Hadej(int index)
{
    // A repeated, out-of-range or out-of-play guess changes nothing.
    if (m_stav != Stav::VeHre || index < 0 || index >= PocetPismen || m_hadano.test(index))
        return Vysledek::Nic;
    // The letter is marked before it is evaluated, so it counts as guessed whatever the outcome.
    m_hadano.set(index);

    const VysledekTahu tah = VyhodnotTah(m_tajenka, m_zobrazeni, QChar(u'A' + index));
    m_zobrazeni = tah.zobrazeni;
    PrictiBody(tah.body);
    if (tah.dokonceno) {
        // The bonus is 100 with no misses on this word and 50 otherwise. It is kept so that
        // ZpravaVyreseni can report it.
        m_bonus = m_chyby == 0 ? Bodovani::ZaBezchybneSlovo : Bodovani::ZaSlovo;
        PrictiBody(m_bonus);
        m_stav = Stav::Vyreseno;
        return Vysledek::Vyreseno;
    }
    if (tah.zasah())
        return Vysledek::Zasah;

    ++m_chyby;
    // PosledniStadium is 9. Misses 1 to 9 cost 20 each, never below zero, and the tenth returns
    // before anything is subtracted.
    if (m_chyby > Bodovani::PosledniStadium) {
        // The tenth miss costs nothing: the score offered to the table is the one before it.
        m_stav = Stav::Prohra;
        return Vysledek::Prohra;
    }
    OdectiBody(Bodovani::ZaChybu);
    return Vysledek::Chyba;
}

void Hra::PrictiBody(qint16 body)
{
    m_skore = Bodovani::Pricti(m_skore, body);
}

void Hra::OdectiBody(qint16 body)
{
    m_skore = Bodovani::Odecti(m_skore, body);
}

bool Hra::KlavesaDolu(int klavesa, bool ctrl)
{
    if (!m_klavesnice.KlavesaDolu(klavesa, ctrl))
        return false;
    const auto predtim = m_cervena;
    // The letters inside the word are added to those already red. The result is true only if a new
    // letter lit.
    for (int index : Klavesnice::PismenaUvnitr(m_tajenka))
        m_cervena.set(index);
    return m_cervena != predtim;
}

bool Hra::KlavesaNahoru(int klavesa, bool ctrl)
{
    // False when nothing was red, so a key-up that lights nothing asks for no redraw.
    if (!m_klavesnice.KlavesaNahoru(klavesa, ctrl) || m_cervena.none())
        return false;
    m_cervena.reset();
    return true;
}

int Hra::PismenoZnaku(QChar znak) const
{
    // While Ctrl is held, Klavesnice allows no character, so typing gives -1.
    return m_klavesnice.ZnakyPovoleny() ? Klavesnice::IndexTlacitka(znak) : -1;
}

int Hra::Stadium() const
{
    // After a loss m_chyby is 10. The clamp keeps the picture and the counter at stage 9.
    return std::min<int>(m_chyby, Bodovani::PosledniStadium);
}

QString Hra::TextChyb() const
{
    return QString::number(Stadium()) + QStringLiteral(" / ") + QString::number(Bodovani::PosledniStadium);
}

QString Hra::TextSkore() const
{
    return QStringLiteral("Skóre: ") + QString::number(m_skore);
}

QString Hra::ZpravaVyreseni() const
{
    const QString body = m_bonus == Bodovani::ZaBezchybneSlovo
                             ? QStringLiteral("BONUS!\r\nZa BEZCHYBNÉ vyplnění přičteno %1 bodů!").arg(m_bonus)
                             : QStringLiteral("Za vyplnění přičteno %1 bodů.").arg(m_bonus);
    return QStringLiteral("Výborně! Bylo uhodnuto ") + VUvozovkach(m_tajenka) + QStringLiteral(".\r\r") + body
           + QStringLiteral("\r\rPokračujte kliknutím na OK...");
}

QString Hra::ZpravaProhry() const
{
    return QStringLiteral("KONEC HRY - nebylo uhodnuto ") + VUvozovkach(m_tajenka)
           + QStringLiteral(".\r\rChcete hrát novou hru?");
}

} // namespace game
