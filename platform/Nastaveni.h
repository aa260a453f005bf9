#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <optional>
#include <utility>

// The values kept per user between runs (the appearance, the window's position and size), in
// the section "Nastavení" of Kolovrat.conf, a file in the INI format that QSettings reads and
// writes. The file is read and written here rather than through QSettings: a file that is
// not an ordinary one (a pipe) must not stall the start, a lock file left behind must not
// freeze the close, a hand-typed value must read as typed, and no stored value may reach
// Qt's own deserialisation of variants.
namespace platform {

inline const QString Skupina = QStringLiteral("Nastavení");

// Larger files are no settings of this game and are treated as absent.
inline constexpr qint64 NejvetsiSouborNastaveni = 64 * 1024;

// The text of key `klic` in section `skupina` of the file's bytes; nothing when absent or
// when the value is not a text (such as a serialised variant). Quotes and escapes are
// undone; a value typed by hand without quotes reads exactly as typed, commas included.
// Lines end with LF, CR LF or CR alone; a key given twice counts as given last, as QSettings
// reads it.
std::optional<QString> CtiHodnotu(const QByteArray &obsah, const QString &skupina, const QString &klic);

// The file's bytes with the given keys of the section set to the given texts (every time a
// key stands there); every other line stays as it was. The values are written as QSettings
// would write them.
QByteArray ZapisHodnoty(const QByteArray &obsah, const QString &skupina,
                        const QList<std::pair<QString, QString>> &hodnoty);

// The settings file of one user, over the files a system may give every user (as QSettings
// reads them): a key the user's file does not have is taken from the first of those that has
// it. Only the user's file is written.
class SouborNastaveni
{
public:
    explicit SouborNastaveni(const QString &cesta = VychoziCesta(), const QStringList &zalozni = ZalozniCesty());

    static QString VychoziCesta(); // ~/.config/Kolovrat/Kolovrat.conf
    // ~/.config/Kolovrat.conf, then Kolovrat/Kolovrat.conf and Kolovrat.conf in each of
    // $XDG_CONFIG_DIRS (/etc/xdg).
    static QStringList ZalozniCesty();

    // Reads the files; a missing, unreadable or oversized file, or one that is not an
    // ordinary file, reads as empty.
    void Nacti();
    QString Text(const QString &klic) const;
    void Nastav(const QString &klic, const QString &hodnota);
    // Replaces the file atomically with the values set; false when that failed.
    bool Uloz();

private:
    QString m_cesta;
    QStringList m_zalozni;
    QByteArray m_obsah;
    QList<QByteArray> m_zalozniObsah;
    QList<std::pair<QString, QString>> m_zmeny;
};

} // namespace platform
