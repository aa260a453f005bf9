#include "scores/UlozeniTabulky.h"

#include "platform/DataPaths.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSaveFile>
#include <QStorageInfo>

namespace scores {

namespace {
const QString Soubor = QStringLiteral("Main/HighScore.dat");

QString VUvozovkach(const QString &text)
{
    return QLatin1Char('"') + text + QLatin1Char('"');
}

// A write killed between creating its temporary file and renaming it leaves the temporary
// (the table's name and six characters) behind. Only one copy of the game runs, so any such
// file is a leftover.
void UklidPozustatky(const QString &cesta)
{
    const QFileInfo tabulka(cesta);
    const QRegularExpression pozustatek(QStringLiteral("^%1\\.[A-Za-z0-9]{6}$")
                                            .arg(QRegularExpression::escape(tabulka.fileName())));
    QDir slozka = tabulka.absoluteDir();
    for (const QString &nazev : slozka.entryList(QDir::Files | QDir::Hidden)) {
        if (pozustatek.match(nazev).hasMatch())
            slozka.remove(nazev);
    }
}
} // namespace

QString CestaCteniTabulky()
{
    return platform::NajdiSoubor(Soubor);
}

QString CestaZapisuTabulky()
{
    return platform::HracuvSoubor(Soubor);
}

std::optional<QString> ZapisTabulku(const QString &cesta, const QByteArray &obsah)
{
    const QString slozka = QFileInfo(cesta).absolutePath();
    if (!QDir().mkpath(slozka))
        return QStringLiteral("Složku ") + VUvozovkach(QDir::toNativeSeparators(slozka)) + QStringLiteral(" nelze vytvořit.");
    UklidPozustatky(cesta);

    // Unbuffered, so that a short write (a full disk) is seen here and not lost in a flush.
    // No writing in place where the folder refuses a new file: that could tear the table.
    QSaveFile soubor(cesta);
    if (soubor.open(QIODevice::WriteOnly | QIODevice::Unbuffered) && soubor.write(obsah) == obsah.size()
        && soubor.commit())
        return std::nullopt;
    soubor.cancelWriting();
    UklidPozustatky(cesta);

    const QStorageInfo disk(slozka);
    if (disk.isValid() && disk.bytesAvailable() < obsah.size())
        return QStringLiteral("Na disku není dost místa.");
    if (!QFileInfo(slozka).isWritable())
        return QStringLiteral("Do složky ") + VUvozovkach(QDir::toNativeSeparators(slozka))
               + QStringLiteral(" nelze zapisovat.");
    return QStringLiteral("Soubor ") + VUvozovkach(QDir::toNativeSeparators(cesta)) + QStringLiteral(" nelze zapsat.");
}

} // namespace scores
