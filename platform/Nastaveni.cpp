/*
 * Reads and writes a QSettings-style INI file line by line, so comments, unknown keys and other
 * sections survive a save. SouborNastaveni holds the main file's bytes and those of the fallback
 * files as loaded by Nacti. Nastav queues changes in memory. Text looks in the queued changes,
 * then the main file, then the fallbacks. Uloz merges the changes into the loaded bytes through
 * ZapisHodnoty and writes the result with ZapisAtomicky.
 */
#include "platform/Nastaveni.h"

#include "platform/Soubory.h"

#include <QDir>
#include <QStandardPaths>
#include <QStringList>
#include <cctype>

namespace platform {

namespace {

// Section and key names as QSettings writes them: plain letters, digits and "_.-" as they
// are, other characters of Latin-1 as %XX and the rest as %UXXXX.
QString ZakodujNazev(const QString &nazev)
{
    QString vysledek;
    for (QChar znak : nazev) {
        const char16_t kod = znak.unicode();
        const bool prosty = (kod >= u'a' && kod <= u'z') || (kod >= u'A' && kod <= u'Z') || (kod >= u'0' && kod <= u'9')
                            || kod == u'_' || kod == u'.' || kod == u'-';
        // Example: "é" (0xE9) becomes "%E9", "ř" (0x159) becomes "%U0159" and a space becomes
        // "%20".
        if (prosty)
            vysledek += znak;
        else if (kod <= 0xff)
            vysledek += QStringLiteral("%%1").arg(int(kod), 2, 16, QLatin1Char('0')).toUpper();
        else
            vysledek += QStringLiteral("%U%1").arg(int(kod), 4, 16, QLatin1Char('0')).toUpper();
    }
    return vysledek;
}

// The reverse; a name typed by hand may also hold the characters themselves.
QString RozkodujNazev(const QString &nazev)
{
    QString vysledek;
    for (qsizetype i = 0; i < nazev.size(); ++i) {
        if (nazev.at(i) == QLatin1Char('%')) {
            const bool siroky = nazev.mid(i + 1, 1) == QLatin1String("U");
            const qsizetype delka = siroky ? 4 : 2;
            bool ok = false;
            const uint kod = nazev.mid(i + 1 + (siroky ? 1 : 0), delka).toUInt(&ok, 16);
            // toUInt can succeed on too few digits when the name ends early, as with a trailing
            // "%E". The length check then keeps "%" as a literal, as it does when the digits are
            // not hex.
            if (ok && nazev.size() >= i + 1 + (siroky ? 1 : 0) + delka) {
                // "%U" takes four hex digits, a plain "%" takes two. Example: "%U0159" gives ř,
                // and i moves past the five characters after "%".
                vysledek += QChar(char16_t(kod));
                i += delka + (siroky ? 1 : 0);
                continue;
            }
        }
        vysledek += nazev.at(i);
    }
    return vysledek;
}

struct Radek
{
    enum class Druh { Jiny, Sekce, Klic } druh = Druh::Jiny;
    QString nazev;   // the section or key, decoded
    QString hodnota; // the raw value text after "="
};

Radek Rozeber(const QString &radek)
{
    const QString text = radek.trimmed();
    Radek vysledek;
    // Comment lines come back as Jiny, like blank lines, so the writer leaves them untouched.
    if (text.startsWith(QLatin1Char(';')) || text.startsWith(QLatin1Char('#')))
        return vysledek;
    if (text.startsWith(QLatin1Char('[')) && text.endsWith(QLatin1Char(']'))) {
        vysledek.druh = Radek::Druh::Sekce;
        vysledek.nazev = RozkodujNazev(text.mid(1, text.size() - 2).trimmed());
        return vysledek;
    }
    const qsizetype rovnitko = text.indexOf(QLatin1Char('='));
    // A line without "=", or one that starts with "=", has no key name.
    if (rovnitko <= 0)
        return vysledek;
    vysledek.druh = Radek::Druh::Klic;
    vysledek.nazev = RozkodujNazev(text.left(rovnitko).trimmed());
    // The value stays raw, with its spaces and quotes, for Rozbal.
    vysledek.hodnota = text.mid(rovnitko + 1);
    return vysledek;
}

// Undoes the quotes and escapes of a value. Unlike QSettings, commas outside quotes stay in
// the text: a name typed as Noc, tmavá reads as exactly that, not as a list.
std::optional<QString> Rozbal(QString hodnota)
{
    // An unquoted ";" starts a comment; whitespace around the value is not part of it.
    bool vUvozovkach = false;
    for (qsizetype i = 0; i < hodnota.size(); ++i) {
        const QChar znak = hodnota.at(i);
        // A backslash skips the next character, so an escaped quote or ";" neither toggles quoting
        // nor cuts off the value.
        if (znak == QLatin1Char('\\'))
            ++i;
        else if (znak == QLatin1Char('"'))
            vUvozovkach = !vUvozovkach;
        else if (znak == QLatin1Char(';') && !vUvozovkach) {
            hodnota.truncate(i);
            break;
        }
    }
    hodnota = hodnota.trimmed();

    QString text;
    for (qsizetype i = 0; i < hodnota.size(); ++i) {
        const QChar znak = hodnota.at(i);
        if (znak == QLatin1Char('"'))
            continue;
        if (znak != QLatin1Char('\\') || i + 1 >= hodnota.size()) {
            text += znak;
            continue;
        }
        const QChar dalsi = hodnota.at(++i);
        switch (dalsi.unicode()) {
        case u'a': text += QChar(0x07); break;
        case u'b': text += QChar(0x08); break;
        case u'f': text += QChar(0x0c); break;
        case u'n': text += QLatin1Char('\n'); break;
        case u'r': text += QLatin1Char('\r'); break;
        case u't': text += QLatin1Char('\t'); break;
        case u'v': text += QChar(0x0b); break;
        case u'x': {
            qsizetype konec = i + 1;
            // Reads at most four hex digits, as Zabal writes them: "\x00015" is character 0x0001
            // followed by "5".
            while (konec < hodnota.size() && konec < i + 5 && std::isxdigit(hodnota.at(konec).toLatin1()))
                ++konec;
            text += QChar(char16_t(hodnota.mid(i + 1, konec - i - 1).toUInt(nullptr, 16)));
            i = konec - 1;
            break;
        }
        default: text += dalsi; break;
        }
    }
    // "@@" is how Zabal protects a leading "@": "@@x" reads back as "@x".
    if (text.startsWith(QLatin1String("@@")))
        return text.mid(1);
    if (text.startsWith(QLatin1String("@String(")) && text.endsWith(QLatin1Char(')')))
        return text.mid(8, text.size() - 9);
    if (text.startsWith(QLatin1Char('@')))
        return std::nullopt; // a serialised variant or some other type, never a name or position
    return text;
}

// A text as QSettings writes it.
QString Zabal(const QString &text)
{
    // A leading "@" is doubled, because Rozbal rejects any other leading "@" as a non-text value.
    QString vysledek = text.startsWith(QLatin1Char('@')) ? QStringLiteral("@") : QString();
    // Unquoted edge whitespace would be lost to the trim in Rozbal.
    bool uvozovky = text.isEmpty() ? false : (text.front().isSpace() || text.back().isSpace());
    for (QChar znak : text) {
        switch (znak.unicode()) {
        case u'"': vysledek += QLatin1String("\\\""); break;
        case u'\\': vysledek += QLatin1String("\\\\"); break;
        case u'\n': vysledek += QLatin1String("\\n"); break;
        case u'\r': vysledek += QLatin1String("\\r"); break;
        case u'\t': vysledek += QLatin1String("\\t"); break;
        case u',':
        case u';':
        case u'=':
            uvozovky = true;
            vysledek += znak;
            break;
        default:
            if (znak.unicode() < 0x20)
                vysledek += QStringLiteral("\\x%1").arg(int(znak.unicode()), 4, 16, QLatin1Char('0'));
            else
                vysledek += znak;
        }
    }
    return uvozovky ? QLatin1Char('"') + vysledek + QLatin1Char('"') : vysledek;
}

// The lines of the file, whatever its line ends: LF, CR LF or a lone CR.
QStringList Radky(const QByteArray &obsah)
{
    QString text = QString::fromUtf8(obsah);
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    // Content ending in a newline yields a last empty element, which ZapisHodnoty drops.
    return text.split(QLatin1Char('\n'));
}

QByteArray PrectiNastaveni(const QString &cesta)
{
    const auto obsah = PrectiSoubor(cesta, NejvetsiSouborNastaveni);
    const auto *bajty = std::get_if<QByteArray>(&obsah);
    // A file that PrectiSoubor does not return as bytes reads as empty content.
    return bajty ? *bajty : QByteArray();
}

} // namespace

std::optional<QString> CtiHodnotu(const QByteArray &obsah, const QString &skupina, const QString &klic)
{
    bool vSekci = false;
    std::optional<QString> hodnota;
    for (const QString &radek : Radky(obsah)) {
        const Radek rozbor = Rozeber(radek);
        // Every section of that name counts, wherever it repeats, and a later key line replaces an
        // earlier one. A line that Rozbal rejects sets the result back to nullopt.
        if (rozbor.druh == Radek::Druh::Sekce)
            vSekci = rozbor.nazev == skupina;
        else if (vSekci && rozbor.druh == Radek::Druh::Klic && rozbor.nazev == klic)
            hodnota = Rozbal(rozbor.hodnota);
    }
    return hodnota;
}

QByteArray ZapisHodnoty(const QByteArray &obsah, const QString &skupina,
                        const QList<std::pair<QString, QString>> &hodnoty)
{
    QStringList radky = obsah.isEmpty() ? QStringList() : Radky(obsah);
    if (!radky.isEmpty() && radky.back().isEmpty())
        radky.removeLast();

    qsizetype sekce = -1;
    qsizetype konecSekce = radky.size();
    // Finds the first section of that name; it ends at the next section header or at the end of
    // the file.
    for (qsizetype i = 0; i < radky.size(); ++i) {
        const Radek rozbor = Rozeber(radky.at(i));
        if (rozbor.druh != Radek::Druh::Sekce)
            continue;
        if (sekce >= 0) {
            konecSekce = i;
            break;
        }
        if (rozbor.nazev == skupina)
            sekce = i;
    }
    if (sekce < 0) {
        // A missing section is appended after one blank line. Example: empty content, group G and
        // key k set to v give "[G]\nk=v\n".
        if (!radky.isEmpty() && !radky.back().trimmed().isEmpty())
            radky << QString();
        radky << QLatin1Char('[') + ZakodujNazev(skupina) + QLatin1Char(']');
        sekce = radky.size() - 1;
        konecSekce = radky.size();
    }

    for (const auto &[klic, hodnota] : hodnoty) {
        const QString novy = ZakodujNazev(klic) + QLatin1Char('=') + Zabal(hodnota);
        // Wherever the key stands in the section (a file written by hand may name it twice,
        // or the section twice), so that reading it back gives the new value.
        bool nahrazeno = false;
        bool vSekci = false;
        for (qsizetype i = 0; i < radky.size(); ++i) {
            const Radek rozbor = Rozeber(radky.at(i));
            if (rozbor.druh == Radek::Druh::Sekce) {
                vSekci = rozbor.nazev == skupina;
            } else if (vSekci && rozbor.druh == Radek::Druh::Klic && rozbor.nazev == klic) {
                radky[i] = novy;
                nahrazeno = true;
            }
        }
        if (nahrazeno)
            continue;
        // After the section's last key, before the blank lines that part it from the next.
        qsizetype kam = konecSekce;
        // Steps back over trailing blank lines but never above the header, so the key follows the
        // section's last non-blank line.
        while (kam > sekce + 1 && radky.at(kam - 1).trimmed().isEmpty())
            --kam;
        radky.insert(kam, novy);
        // Keeps the section end past the inserted line, so several new keys go in the order given.
        ++konecSekce;
    }
    // Lines are joined with LF, so a file read with CR LF or CR ends is written with LF, always
    // ending in a newline.
    return (radky.join(QLatin1Char('\n')) + QLatin1Char('\n')).toUtf8();
}

SouborNastaveni::SouborNastaveni(const QString &cesta, const QStringList &zalozni)
    : m_cesta(cesta)
    , m_zalozni(zalozni)
{
}

QStringList SouborNastaveni::ZalozniCesty()
{
    const QStringList slozky = QStandardPaths::standardLocations(QStandardPaths::GenericConfigLocation);
    QStringList cesty;
    for (qsizetype i = 0; i < slozky.size(); ++i) {
        // In the first folder, the user's own, only the plain Kolovrat.conf is a fallback. Each
        // later folder lists both names, the one in the subfolder first.
        const QDir slozka(slozky.at(i));
        // The user's own file for the game is the one read and written, not a fallback.
        if (i > 0)
            cesty << slozka.filePath(QStringLiteral("Kolovrat/Kolovrat.conf"));
        cesty << slozka.filePath(QStringLiteral("Kolovrat.conf"));
    }
    return cesty;
}

QString SouborNastaveni::VychoziCesta()
{
    return QDir(QStandardPaths::writableLocation(QStandardPaths::ConfigLocation))
        .filePath(QStringLiteral("Kolovrat/Kolovrat.conf"));
}

void SouborNastaveni::Nacti()
{
    // Rereading drops queued changes, so Nastav calls not yet saved are lost.
    m_zmeny.clear();
    m_obsah = PrectiNastaveni(m_cesta);
    m_zalozniObsah.clear();
    for (const QString &cesta : m_zalozni)
        m_zalozniObsah << PrectiNastaveni(cesta);
}

QString SouborNastaveni::Text(const QString &klic) const
{
    // Lookup order is queued change, main file, then fallbacks in list order; an empty string when
    // none has the key.
    for (const auto &[zmeneny, hodnota] : m_zmeny) {
        if (zmeneny == klic)
            return hodnota;
    }
    if (const std::optional<QString> hodnota = CtiHodnotu(m_obsah, Skupina, klic))
        return *hodnota;
    for (const QByteArray &obsah : m_zalozniObsah) {
        if (const std::optional<QString> hodnota = CtiHodnotu(obsah, Skupina, klic))
            return *hodnota;
    }
    return {};
}

void SouborNastaveni::Nastav(const QString &klic, const QString &hodnota)
{
    // A key set twice keeps one queued entry, with the latest value at its first position.
    for (auto &[zmeneny, stara] : m_zmeny) {
        if (zmeneny == klic) {
            stara = hodnota;
            return;
        }
    }
    m_zmeny.append({klic, hodnota});
}

bool SouborNastaveni::Uloz()
{
    // Changes merge into the content read by the last Nacti, not into the file as it is now on
    // disk.
    const QByteArray novy = ZapisHodnoty(m_obsah, Skupina, m_zmeny);
    // When this branch returns false, m_zmeny and m_obsah stay as they were, so a later Uloz tries
    // the same changes again.
    if (ZapisAtomicky(m_cesta, novy))
        return false;
    // Later Text calls and saves start from the written content.
    m_obsah = novy;
    m_zmeny.clear();
    return true;
}

} // namespace platform
