#pragma once

#include "appearance/Stadia.h"
#include "appearance/Vzhled.h"
#include "game/Bodovani.h"

#include <QColor>
#include <QFuture>
#include <QImage>
#include <QPixmap>
#include <QString>
#include <array>
#include <optional>
#include <variant>

namespace appearance {

// The main window's label colours: lines 0 to 2 of Colors.dat.
struct BarvyOkna
{
    QColor cast;    // the miss counter
    QColor tajenka; // the masked word
    QColor skore;   // the score line
};

// The files of an appearance, read and checked.
struct SouboryVzhledu
{
    Stadia stadia;
    QImage dolniCast;
    QImage pozadiSkore;
    BarvyOkna barvy;
    // The double-size copies that passed the check, where they were asked for.
    std::array<QString, game::PocetStadii> castiDvojite;
    QString dolniCastDvojita;
    QString pozadiSkoreDvojite;
};

// An appearance whose files are being read on other threads, begun by CtiVzhled, so that the
// caller can do something else meanwhile; AktivniVzhled::Nacti waits for it and takes it.
struct CteniVzhledu
{
    QString nazev;
    bool dvojite = false;
    int stadium = 0;
    QFuture<std::variant<SouboryVzhledu, ChybaVzhledu>> soubory;
    // The double-size copies that show as soon as the load is done, decoded beside the rest.
    QFuture<QImage> castDvojita;
    QFuture<QImage> dolniCastDvojita;
};

// Begins to read the appearance `nazev`: every picture is decoded, so that a damaged one is
// found now, and the first file that cannot be used is reported, in the order stages 0 to 9,
// DownPart.dat, ScoreBackground.dat, their double-size copies, Colors.dat. With `dvojite` the
// double-size copies are checked too: a missing one is no fault (the picture is then scaled),
// one that is no picture of twice the size is. They are decoded only when first shown, so
// that a large window starts as fast as a small one; those of the panel and of `stadium`,
// which show at once, now.
CteniVzhledu CtiVzhled(const QString &nazev, bool dvojite = false, int stadium = 0);

// The appearance in use: its name, its pictures and the colours of the main window's
// labels. The main window and the high-score dialog both take them from here. A load
// replaces them only when every file of the new appearance could be used.
class AktivniVzhled
{
public:
    // Waits for the reading and takes the appearance; nothing when it could be used,
    // otherwise the first file that could not, and the appearance in use stays.
    std::optional<ChybaVzhledu> Nacti(CteniVzhledu cteni);
    // Reads the appearance and takes it, as CtiVzhled and Nacti.
    std::optional<ChybaVzhledu> Nacti(const QString &nazev, bool dvojite = false, int stadium = 0);

    // Empty before the first load.
    const QString &Nazev() const { return m_nazev; }
    // The double-size copies were checked at the last load.
    bool MaDvojite() const { return m_dvojite; }

    QPixmap Cast(int stadium) const;
    const QPixmap &DolniCast() const { return m_dolniCast; }
    const QPixmap &PozadiSkore() const { return m_pozadiSkore; }
    // The double-size copies, decoded when first asked for; null where the appearance has
    // none or it cannot be decoded after all, and the picture is then scaled instead. The
    // stages and the panel keep theirs; the high-score dialog's is decoded for each showing.
    QPixmap CastDvojita(int stadium) const;
    QPixmap DolniCastDvojita() const;
    QPixmap PozadiSkoreDvojite() const;

    const BarvyOkna &Barvy() const { return m_barvy; }
    // Colour line n of the appearance's Colors.dat, read afresh on every call.
    std::variant<QColor, ChybaVzhledu> NactiBarvu(int n) const;

private:
    QString m_nazev;
    bool m_dvojite = false;
    Stadia m_stadia;
    QPixmap m_dolniCast;
    QPixmap m_pozadiSkore;
    BarvyOkna m_barvy;
    // The double-size copies' files, checked at the load, and those decoded so far.
    std::array<QString, game::PocetStadii> m_souboryCastiDvojite;
    QString m_souborDolniCastiDvojite;
    QString m_souborPozadiSkoreDvojiteho;
    mutable std::array<QPixmap, game::PocetStadii> m_castiDvojite;
    mutable QPixmap m_dolniCastDvojita;
};

} // namespace appearance
