#include "platform/Soubory.h"

#include "platform/Texty.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QStorageInfo>
#include <QStringDecoder>
#include <QStringEncoder>
#include <QTemporaryFile>
#include <QThread>

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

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

// The game's own temporary files beside the file they replace: a name no person would give
// a file, so that tidying up never touches a player's "HighScore.dat.zaloha".
QString VzorDocasneho(const QString &nazev)
{
    return QLatin1Char('.') + nazev + QStringLiteral(".kolovrat-");
}

// A write killed between creating its temporary file and renaming it leaves that file
// behind; it is the game's own, and the next write of the same file removes it.
void UklidPozustatky(const QFileInfo &soubor)
{
    const QRegularExpression pozustatek(QLatin1Char('^') + QRegularExpression::escape(VzorDocasneho(soubor.fileName()))
                                        + QStringLiteral("[A-Za-z0-9]{6}$"));
    QDir slozka = soubor.absoluteDir();
    for (const QString &nazev : slozka.entryList({VzorDocasneho(soubor.fileName()) + QLatin1Char('*')},
                                                 QDir::Files | QDir::Hidden | QDir::System)) {
        if (pozustatek.match(nazev).hasMatch())
            slozka.remove(nazev);
    }
}

// The permissions the new file gets: those of the file it replaces, or what a newly created
// file gets, so that a table in a folder shared by several players stays readable by all.
QFileDevice::Permissions Opravneni(const QFileInfo &soubor)
{
    if (soubor.exists())
        return soubor.permissions();
    const mode_t maska = ::umask(0);
    ::umask(maska);
    const mode_t rezim = 0666 & ~maska;
    QFileDevice::Permissions opravneni;
    const std::pair<mode_t, QFileDevice::Permissions> bity[] = {
        {S_IRUSR, QFileDevice::ReadOwner | QFileDevice::ReadUser},
        {S_IWUSR, QFileDevice::WriteOwner | QFileDevice::WriteUser},
        {S_IRGRP, QFileDevice::ReadGroup},
        {S_IWGRP, QFileDevice::WriteGroup},
        {S_IROTH, QFileDevice::ReadOther},
        {S_IWOTH, QFileDevice::WriteOther},
    };
    for (const auto &[bit, pravo] : bity) {
        if (rezim & bit)
            opravneni |= pravo;
    }
    return opravneni;
}

bool Zapis(QTemporaryFile &docasny, const QByteArray &obsah, QFileDevice::Permissions opravneni)
{
    // Flushed, so that a short write (a full disk) is seen here, and on the disk before the
    // rename, so that a power cut leaves one whole file or the other.
    return docasny.open() && docasny.write(obsah) == obsah.size() && docasny.flush()
           && ::fsync(docasny.handle()) == 0 && docasny.setPermissions(opravneni);
}

} // namespace

std::optional<ChybaSouboru> ZapisAtomicky(const QString &cesta, const QByteArray &obsah)
{
    using Druh = ChybaSouboru::Druh;
    // A link is followed: the file it names is the one replaced.
    QFileInfo cil(cesta);
    if (cil.isSymLink() && !cil.symLinkTarget().isEmpty())
        cil = QFileInfo(cil.symLinkTarget());
    const QString slozka = cil.absolutePath();
    if (!QDir().mkpath(slozka))
        return ChybaSouboru{Druh::NelzeVytvoritSlozku, slozka};
    UklidPozustatky(cil);

    // Never written in place: where the folder refuses a new file, nothing is written.
    QTemporaryFile docasny(QDir(slozka).filePath(VzorDocasneho(cil.fileName()) + QStringLiteral("XXXXXX")));
    docasny.setAutoRemove(true);
    if (Zapis(docasny, obsah, Opravneni(cil))
        && ::rename(QFile::encodeName(docasny.fileName()).constData(), QFile::encodeName(cil.absoluteFilePath()).constData())
               == 0) {
        docasny.setAutoRemove(false);
        return std::nullopt;
    }
    docasny.remove();
    UklidPozustatky(cil);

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

ZamekSlozky::ZamekSlozky(const QString &slozka, int cekatMs)
{
    QDir().mkpath(slozka);
    const int popisovac = ::open(QFile::encodeName(slozka).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (popisovac < 0)
        return;
    QElapsedTimer cas;
    cas.start();
    for (;;) {
        if (::flock(popisovac, LOCK_EX | LOCK_NB) == 0) {
            m_popisovac = popisovac;
            return;
        }
        if (errno != EWOULDBLOCK || cas.elapsed() >= cekatMs)
            break;
        QThread::msleep(20);
    }
    ::close(popisovac);
}

ZamekSlozky::~ZamekSlozky()
{
    if (m_popisovac >= 0)
        ::close(m_popisovac);
}

} // namespace platform
