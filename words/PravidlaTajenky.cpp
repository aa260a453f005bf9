#include "words/PravidlaTajenky.h"

#include "game/Abeceda.h"
#include "platform/Soubory.h"

#include <array>

namespace words {

namespace {

// The allowed characters as a table by character code (they all lie below U+0180), so that
// checking a word costs one look-up per character however long it is.
const std::array<bool, 0x180> PovoleneZnaky = [] {
    std::array<bool, 0x180> tabulka{};
    tabulka[' '] = true;
    for (QChar znak : game::CeskaAbeceda)
        tabulka[znak.unicode()] = true;
    return tabulka;
}();

} // namespace

QStringList RadkySouboru(const QByteArray &obsah)
{
    return platform::TextZWindows1250(obsah).split(QStringLiteral("\r\n"));
}

qsizetype PocetRadkuSouboru(const QByteArray &obsah, qsizetype nejvice)
{
    qsizetype pocet = 1;
    for (qsizetype od = obsah.indexOf("\r\n"); od >= 0 && pocet <= nejvice; od = obsah.indexOf("\r\n", od + 2))
        ++pocet;
    return pocet;
}

QStringView BezUvodnichMezer(QStringView radek)
{
    qsizetype i = 0;
    while (i < radek.size() && radek.at(i) == QLatin1Char(' '))
        ++i;
    return radek.mid(i);
}

bool JePoznamka(QStringView radek)
{
    return radek.startsWith(QLatin1Char('!'));
}

bool JeTajenka(QStringView radek)
{
    const QStringView bezMezer = BezUvodnichMezer(radek);
    return !bezMezer.isEmpty() && !JePoznamka(bezMezer);
}

bool JePovolenyZnak(char32_t kod)
{
    return kod < PovoleneZnaky.size() && PovoleneZnaky[kod];
}

RozborTajenky RozeberTajenku(QStringView velka)
{
    RozborTajenky rozbor;
    rozbor.znaku = velka.size();
    bool predchoziMezera = false;
    for (QChar znak : velka) {
        // Half of a pair outside the basic plane is never allowed, like the whole character.
        const char16_t kod = znak.unicode();
        rozbor.povoleneZnaky = rozbor.povoleneZnaky && JePovolenyZnak(kod);
        const bool mezera = kod == u' ';
        rozbor.dvojitaMezera = rozbor.dvojitaMezera || (mezera && predchoziMezera);
        rozbor.pismen += mezera ? 0 : 1;
        predchoziMezera = mezera;
    }
    return rozbor;
}

std::optional<Pravidlo> RozborTajenky::PrvniPorusene(bool maShodu) const
{
    if (!povoleneZnaky)
        return Pravidlo::Znaky;
    if (maShodu)
        return Pravidlo::Jedinecnost;
    if (dvojitaMezera)
        return Pravidlo::JednaMezera;
    if (znaku > NejdelsiTajenka)
        return Pravidlo::NejvyseZnaku;
    if (pismen < NejkratsiTajenka)
        return Pravidlo::AlesponPismen;
    return std::nullopt;
}

} // namespace words
