#pragma once

#include <QColor>
#include <QFuture>
#include <QHash>
#include <QImage>
#include <QPixmap>
#include <QString>

// The files of an appearance: Data/Appearances/<name>/Part0.dat ... Part9.dat, DownPart.dat,
// ScoreBackground.dat and Colors.dat. A file that cannot be used ends the program with a
// message naming the appearance and the file.
namespace Vzhled {

inline constexpr int PocetStadii = 10;

QString SlozkaVzhledu(); // Data/Appearances
// The path of a file of the appearance; empty when the name is not a plain folder name.
QString Soubor(const QString &vzhled, const QString &soubor);
QString SouborStadia(int stadium); // "Part3.dat"

QString ZpravaChyby(const QString &vzhled, const QString &soubor);

// The pictures of one appearance, decoded side by side on the machine's cores as soon as
// this is made. Vezmi hands them out in the caller's order, so the first bad file in that
// order is the one reported; a picture that cannot be used ends the program.
class Obrazky
{
public:
    explicit Obrazky(const QString &vzhled);
    QPixmap Vezmi(const QString &soubor);

private:
    QString m_vzhled;
    QHash<QString, QFuture<QImage>> m_obrazky;
};

QColor BarvaZHodnoty(quint32 hodnota);

} // namespace Vzhled

namespace mdlHlavni {
// Colour line n of the appearance's Colors.dat, read afresh on every call; ends the program
// when the file or the line cannot be used.
QColor NactiBarvu(const QString &vzhled, int n);
} // namespace mdlHlavni
