#pragma once

#include <QColor>
#include <QPixmap>
#include <QString>
#include <QStringList>
#include <array>
#include <variant>

// The files of an appearance: Appearances/<name>/Part0.dat ... Part9.dat, DownPart.dat,
// ScoreBackground.dat and Colors.dat. The player's folder of that name wins over the
// shipped one. Loading returns the pictures and colours or the first file that cannot be
// used; the caller decides what a fault means.
namespace appearance {

inline constexpr int PocetStadii = 10;

// The sizes the game shows the pictures at; only that much of each is kept.
inline constexpr QSize VelikostSceny(473, 249);
inline constexpr QSize VelikostDolniCasti(473, 122);
inline constexpr QSize VelikostPozadiSkore(454, 295);

QString SouborStadia(int stadium); // "Part3.dat"
// The name of a picture's double-size copy: "Part3@2x.dat".
QString DvojityNazev(const QString &soubor);

// A file of the appearance that cannot be used.
struct ChybaVzhledu
{
    QString vzhled;
    QString soubor;
    QString Zprava() const;
};

// The folder of the appearance: the player's where it exists, else the shipped one; empty
// when the name is not a plain folder name.
QString SlozkaVzhledu(const QString &vzhled);

// The appearances on offer, the player's and the shipped ones, in Czech alphabetical order
// whatever the case of a letter; nothing when there is no folder of appearances at all.
std::optional<QStringList> SeznamVzhledu();

struct NactenyVzhled
{
    std::array<QPixmap, PocetStadii> casti;
    QPixmap dolniCast;
    QPixmap pozadiSkore;
    // The double-size copies, where the appearance has them and they were asked for: their
    // files, checked to be pictures of the right size and decoded when first shown
    // (NactiDvojity), so that a large window starts as fast as a small one.
    std::array<QString, PocetStadii> castiDvojite;
    QString dolniCastDvojita;
    QString pozadiSkoreDvojite;
    QColor barvaCasti;
    QColor barvaTajenky;
    QColor barvaSkore;
};

// Loads the pictures (decoded side by side on the machine's cores) and the three colours of
// the main window, and reports the first bad file in the order: stages 0 to 9, DownPart.dat,
// ScoreBackground.dat, Colors.dat. With `dvojite`, the double-size copies are checked too: a
// missing copy is no fault (the picture is then scaled), one that is no picture of twice
// the size is.
std::variant<NactenyVzhled, ChybaVzhledu> NactiVzhled(const QString &vzhled, bool dvojite = false);

// A double-size copy checked by NactiVzhled; a null pixmap when it cannot be decoded after
// all, and the picture is then scaled instead.
QPixmap NactiDvojity(const QString &cesta, const QSize &velikost);

// Colour line n of the appearance's Colors.dat, read afresh on every call.
std::variant<QColor, ChybaVzhledu> NactiBarvu(const QString &vzhled, int n);

QColor BarvaZHodnoty(quint32 hodnota);

} // namespace appearance
