#include "platform/Soubory.h"

#include "platform/Texty.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSaveFile>
#include <QStorageInfo>
#include <QStringDecoder>
#include <QStringEncoder>

namespace platform {

QString TextZWindows1250(const QByteArray &bajty)
{
    QStringDecoder dekoder("windows-1250");
    return dekoder.decode(bajty);
}

std::optional<QByteArray> TextDoWindows1250(const QString &text)
{
    QStringEncoder koder("windows-1250");
    QByteArray bajty = koder.encode(text);
    if (koder.hasError())
        return std::nullopt;
    return bajty;
}

bool LzeZapsatVeWindows1250(QChar znak)
{
    // Half of a pair of surrogates is no character at all.
    return !znak.isSurrogate() && TextDoWindows1250(QString(znak)).has_value();
}

QString ChybaSouboru::Veta() const
{
    const QString nazev = VUvozovkach(QDir::toNativeSeparators(cesta));
    switch (druh) {
    case Druh::Chybi:
        return QStringLiteral("Soubor ") + nazev + QStringLiteral(" neexistuje.");
    case Druh::NeniSoubor:
        return nazev + QStringLiteral(" není obyčejný soubor.");
    case Druh::PrilisVelky:
        return QStringLiteral("Soubor ") + nazev + QStringLiteral(" je příliš velký.");
    case Druh::NelzeCist:
        return QStringLiteral("Soubor ") + nazev + QStringLiteral(" nelze přečíst.");
    case Druh::NelzeVytvoritSlozku:
        return QStringLiteral("Složku ") + nazev + QStringLiteral(" nelze vytvořit.");
    case Druh::NelzeZapisovat:
        return QStringLiteral("Do složky ") + nazev + QStringLiteral(" nelze zapisovat.");
    case Druh::PlnyDisk:
        return QStringLiteral("Na disku není dost místa.");
    case Druh::NelzeZapsat:
        break;
    case Druh::NelzeOdstranit:
        return QStringLiteral("Soubor ") + nazev + QStringLiteral(" nelze odstranit.");
    }
    return QStringLiteral("Soubor ") + nazev + QStringLiteral(" nelze zapsat.");
}

std::variant<QByteArray, ChybaSouboru> PrectiSoubor(const QString &cesta, qint64 nejvice)
{
    using Druh = ChybaSouboru::Druh;
    const QFileInfo info(cesta);
    if (!info.exists())
        return ChybaSouboru{Druh::Chybi, cesta};
    if (!info.isFile())
        return ChybaSouboru{Druh::NeniSoubor, cesta};
    if (info.size() > nejvice)
        return ChybaSouboru{Druh::PrilisVelky, cesta};
    QFile soubor(cesta);
    if (!soubor.open(QIODevice::ReadOnly))
        return ChybaSouboru{Druh::NelzeCist, cesta};
    QByteArray obsah = soubor.read(nejvice + 1);
    if (soubor.error() != QFileDevice::NoError)
        return ChybaSouboru{Druh::NelzeCist, cesta};
    // It grew between the look and the read.
    if (obsah.size() > nejvice)
        return ChybaSouboru{Druh::PrilisVelky, cesta};
    return obsah;
}

namespace {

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

std::optional<ChybaSouboru> ZapisAtomicky(const QString &cesta, const QByteArray &obsah)
{
    using Druh = ChybaSouboru::Druh;
    const QString slozka = QFileInfo(cesta).absolutePath();
    if (!QDir().mkpath(slozka))
        return ChybaSouboru{Druh::NelzeVytvoritSlozku, slozka};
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
        return ChybaSouboru{Druh::PlnyDisk, slozka};
    if (!QFileInfo(slozka).isWritable())
        return ChybaSouboru{Druh::NelzeZapisovat, slozka};
    return ChybaSouboru{Druh::NelzeZapsat, cesta};
}

std::optional<ChybaSouboru> OdstranSoubor(const QString &cesta)
{
    const QFileInfo soubor(cesta);
    if (!soubor.exists() && !soubor.isSymLink())
        return std::nullopt;
    if (QFile::remove(cesta))
        return std::nullopt;
    return ChybaSouboru{ChybaSouboru::Druh::NelzeOdstranit, cesta};
}

} // namespace platform
