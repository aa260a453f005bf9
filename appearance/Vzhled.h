#pragma once

#include <QColor>
#include <QSize>
#include <QString>
#include <QStringList>
#include <optional>
#include <variant>

// The files of an appearance: Appearances/<name>/Part0.dat ... Part9.dat, DownPart.dat,
// ScoreBackground.dat and Colors.dat, each picture perhaps with a double-size copy. The
// player's folder of that name wins over the shipped one.
namespace appearance {

// The sizes the game shows the pictures at; only that much of each is kept.
inline constexpr QSize VelikostSceny(473, 249);
inline constexpr QSize VelikostDolniCasti(473, 122);
inline constexpr QSize VelikostPozadiSkore(454, 295);

QString SouborStadia(int stadium); // "Part3.dat"
inline const QString SouborDolniCasti = QStringLiteral("DownPart.dat");
inline const QString SouborPozadiSkore = QStringLiteral("ScoreBackground.dat");
inline const QString SouborBarev = QStringLiteral("Colors.dat");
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

// Colour line n of the appearance's Colors.dat, read afresh on every call.
std::variant<QColor, ChybaVzhledu> NactiBarvu(const QString &vzhled, int n);

QColor BarvaZHodnoty(quint32 hodnota);

} // namespace appearance
