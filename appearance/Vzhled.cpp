#include "Vzhled.h"

#include "Barvy.h"
#include "CteniSouboru.h"
#include "DataPaths.h"
#include "MessageSeam.h"
#include "Nastaveni.h"
#include "Obrazky.h"

#include <QDir>
#include <QFile>
#include <QtConcurrent/QtConcurrentRun>

namespace Vzhled {

QString SlozkaVzhledu()
{
    return DataPaths::Soubor(QStringLiteral("Appearances"));
}

QString Soubor(const QString &vzhled, const QString &soubor)
{
    if (!Nastaveni::JeNazevVzhledu(vzhled))
        return {};
    return QDir(SlozkaVzhledu()).filePath(vzhled + QLatin1Char('/') + soubor);
}

QString SouborStadia(int stadium)
{
    return QStringLiteral("Part") + QString::number(stadium) + QStringLiteral(".dat");
}

QString ZpravaChyby(const QString &vzhled, const QString &soubor)
{
    return QStringLiteral("Ve složce \"") + vzhled + QStringLiteral("\" nelze načíst soubor \"") + soubor
           + QStringLiteral("\".\r\rZřejmě neexistuje, nebo je poškozen.");
}

Obrazky::Obrazky(const QString &vzhled)
    : m_vzhled(vzhled)
{
    QStringList soubory{QStringLiteral("DownPart.dat"), QStringLiteral("ScoreBackground.dat")};
    for (int stadium = 0; stadium < PocetStadii; ++stadium)
        soubory << SouborStadia(stadium);
    for (const QString &soubor : soubory) {
        const QString cesta = Soubor(vzhled, soubor);
        m_obrazky.insert(soubor, QtConcurrent::run([cesta] { return cesta.isEmpty() ? QImage() : NactiObraz(cesta); }));
    }
}

QPixmap Obrazky::Vezmi(const QString &soubor)
{
    const QImage obrazek = m_obrazky.value(soubor).result();
    if (obrazek.isNull())
        mdlHlavni::OznamChybu(ZpravaChyby(m_vzhled, soubor));
    return QPixmap::fromImage(obrazek);
}

QColor BarvaZHodnoty(quint32 hodnota)
{
    return QColor(int(hodnota & 0xff), int((hodnota >> 8) & 0xff), int((hodnota >> 16) & 0xff));
}

} // namespace Vzhled

namespace mdlHlavni {

QColor NactiBarvu(const QString &vzhled, int n)
{
    const QString soubor = QStringLiteral("Colors.dat");
    const QString cesta = Vzhled::Soubor(vzhled, soubor);
    // Six short lines; anything near this size is not a colour file.
    constexpr qint64 NejvetsiSouborBarev = 64 * 1024;
    std::optional<quint32> barva;
    if (const std::optional<QByteArray> obsah = cesta.isEmpty() ? std::nullopt : PrectiSoubor(cesta, NejvetsiSouborBarev))
        barva = BarvaZObsahu(*obsah, n);
    if (!barva)
        OznamChybu(Vzhled::ZpravaChyby(vzhled, soubor));
    return Vzhled::BarvaZHodnoty(*barva);
}

} // namespace mdlHlavni
