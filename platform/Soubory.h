#pragma once

#include <QByteArray>
#include <QString>
#include <optional>
#include <variant>

// The game's files: their Windows-1250 text, reading one in a piece within a bound, and
// replacing one so that it never tears. Every fault says why, so that no caller has to look
// at the file again to tell the player.
namespace platform {

QString TextZWindows1250(const QByteArray &bajty);

// Encodes the text, or nothing when a character has no Windows-1250 code: such a character
// is never written silently as a substitute.
std::optional<QByteArray> TextDoWindows1250(const QString &text);

bool LzeZapsatVeWindows1250(QChar znak);

// Why a file could not be read, written or removed.
struct ChybaSouboru
{
    enum class Druh {
        Chybi,              // there is no such file
        NeniSoubor,         // a folder, a device or a pipe: nothing the game reads
        PrilisVelky,        // larger than any file of its kind
        NelzeCist,          // it is there but cannot be opened or read
        NelzeVytvoritSlozku,
        NelzeZapisovat,     // the folder refuses new files
        PlnyDisk,
        NelzeZapsat,
        NelzeOdstranit,
    };

    Druh druh = Druh::Chybi;
    QString cesta; // the file, or the folder where the folder is at fault

    // One sentence for the player, naming the file or folder in quotation marks.
    QString Veta() const;
};

// Reads an ordinary file of at most `nejvice` bytes in one piece, so that a damaged
// installation (a huge file, a link to a device, a pipe) gives its message instead of
// exhausting memory or waiting for ever.
std::variant<QByteArray, ChybaSouboru> PrectiSoubor(const QString &cesta, qint64 nejvice);

// Replaces the file atomically, creating its folder when needed: a kill or a full disk leaves
// the old file or the new one, never a torn one. Nothing when it worked.
std::optional<ChybaSouboru> ZapisAtomicky(const QString &cesta, const QByteArray &obsah);

// Removes the file if it is there. Nothing when it is gone.
std::optional<ChybaSouboru> OdstranSoubor(const QString &cesta);

// An exclusive lock on a folder while the object lives, so that two copies of the game that
// share a folder (a portable copy on a family's or a classroom's disk) read, change and
// write a file there one after the other. It waits for the other copy a few seconds at most
// and then goes on unlocked rather than freeze the game.
class ZamekSlozky
{
public:
    explicit ZamekSlozky(const QString &slozka, int cekatMs = 3000);
    ~ZamekSlozky();
    ZamekSlozky(const ZamekSlozky &) = delete;
    ZamekSlozky &operator=(const ZamekSlozky &) = delete;

    bool JeZamceno() const { return m_popisovac >= 0; }

private:
    int m_popisovac = -1;
};

} // namespace platform
