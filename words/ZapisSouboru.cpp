#include "words/ZapisSouboru.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSaveFile>
#include <QStorageInfo>

namespace words {

namespace {

QString VUvozovkach(const QString &cesta)
{
    return QLatin1Char('"') + QDir::toNativeSeparators(cesta) + QLatin1Char('"');
}

// A write killed between creating its temporary file (the file's name and six characters)
// and renaming it leaves that file behind; only one copy of the game runs, so any such file
// is a leftover.
void UklidPozustatky(const QString &cesta)
{
    const QFileInfo soubor(cesta);
    const QRegularExpression pozustatek(
        QStringLiteral("^%1\\.[A-Za-z0-9]{6}$").arg(QRegularExpression::escape(soubor.fileName())));
    QDir slozka = soubor.absoluteDir();
    for (const QString &nazev : slozka.entryList(QDir::Files | QDir::Hidden)) {
        if (pozustatek.match(nazev).hasMatch())
            slozka.remove(nazev);
    }
}

} // namespace

std::optional<QString> ZapisAtomicky(const QString &cesta, const QByteArray &obsah)
{
    const QString slozka = QFileInfo(cesta).absolutePath();
    if (!QDir().mkpath(slozka))
        return QStringLiteral("Složku ") + VUvozovkach(slozka) + QStringLiteral(" nelze vytvořit.");
    UklidPozustatky(cesta);

    // Unbuffered, so that a short write (a full disk) is seen here and not lost in a flush;
    // never written in place where the folder refuses a new file.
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
        return QStringLiteral("Do složky ") + VUvozovkach(slozka) + QStringLiteral(" nelze zapisovat.");
    return QStringLiteral("Soubor ") + VUvozovkach(cesta) + QStringLiteral(" nelze zapsat.");
}

std::optional<QString> OdstranSoubor(const QString &cesta)
{
    const QFileInfo soubor(cesta);
    if (!soubor.exists() && !soubor.isSymLink())
        return std::nullopt;
    if (QFile::remove(cesta))
        return std::nullopt;
    return QStringLiteral("Soubor ") + VUvozovkach(cesta) + QStringLiteral(" nelze odstranit.");
}

} // namespace words
