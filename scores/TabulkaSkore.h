#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <array>
#include <optional>

namespace scores {

// The top-ten table and its file HighScore.dat: a header line naming the game and ten
// "name,score" records, CR LF after each, scrambled as one text, then a plain CR LF.
class TabulkaSkore
{
public:
    static constexpr int PocetMist = 10;
    static constexpr int NejdelsiJmeno = 30;

    enum class ChybaCteni {
        Nelze,          // missing, unreadable or too long
        BezHlavicky,    // the first line is not "[compatibility=...]"
        Nekompatibilni, // the header names another program
    };

    std::array<QString, PocetMist> jmena;
    std::array<qint16, PocetMist> body{};

    // Unscrambles the file's bytes into its lines, or nothing when that fails.
    static std::optional<QStringList> RozsifrujRadky(const QByteArray &obsah);

    // Checks the header (line 0); nothing when it is good.
    static std::optional<ChybaCteni> ZkontrolujHlavicku(const QStringList &radky);

    // Fills the entries from records 1 to 10. A line that is missing or cannot be read
    // leaves its entry as it was; name and score are read independently.
    void NactiZaznamy(const QStringList &radky);

    // The plain text of the table, and the file's bytes (scrambled text, then CR LF), with
    // every name cut to NejdelsiJmeno characters, so that what is written can always be read
    // back; nothing when a name has a character that Windows-1250 cannot hold.
    QString ProstyText() const;
    std::optional<QByteArray> ObsahSouboru() const;

    // The index where the score enters the table (below equal scores) with the later
    // entries moved down, or nothing when it does not beat the tenth score.
    std::optional<int> Umisti(qint16 skore, const QString &jmeno);

    static QString Zprava(ChybaCteni chyba);

    // A character a name may hold: the file has no escaping for commas and line breaks, holds
    // only Windows-1250 characters, and a control character is no part of a name.
    static bool PovolenyZnakJmena(QChar znak);

    // What the name box keeps when an edit turns `stare` into `nove`: the edit refused whole
    // (nothing) when a character is not allowed; of what it inserted, only as much as fits
    // NejdelsiJmeno characters, so a key typed into a full box changes nothing wherever the
    // cursor stands and a pasted text is cut. konecVlozeneho receives where the kept
    // insertion ends, for the cursor.
    static std::optional<QString> UpravJmeno(const QString &stare, const QString &nove,
                                             qsizetype *konecVlozeneho = nullptr);
};

// Where the table is read from and written to: the player's copy where it exists, otherwise
// the shipped one; it is always written to the player's folder.
QString CestaCteniTabulky();
QString CestaZapisuTabulky();

} // namespace scores
