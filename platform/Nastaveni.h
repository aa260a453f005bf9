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
std::optional<QString> CtiHodnotu(const QByteArray &obsah, const QString &skupina, const QString &klic);

// The file's bytes with the given keys of the section set to the given texts; every other
// line stays as it was. The values are written as QSettings would write them.
QByteArray ZapisHodnoty(const QByteArray &obsah, const QString &skupina,
                        const QList<std::pair<QString, QString>> &hodnoty);

// The settings file of one user.
class SouborNastaveni
{
public:
    explicit SouborNastaveni(const QString &cesta = VychoziCesta());

    static QString VychoziCesta(); // ~/.config/Kolovrat/Kolovrat.conf

    // Reads the file; a missing, unreadable or oversized file, or one that is not an
    // ordinary file, reads as empty.
    void Nacti();
    QString Text(const QString &klic) const;
    void Nastav(const QString &klic, const QString &hodnota);
    // Replaces the file atomically with the values set; false when that failed.
    bool Uloz();

private:
    QString m_cesta;
    QByteArray m_obsah;
    QList<std::pair<QString, QString>> m_zmeny;
};

} // namespace platform
