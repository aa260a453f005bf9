#pragma once

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

// Editing the word list inside the game: Tajenky.txt taken apart into its header, its themes
// and their words, the checks an entry must pass as it is typed, taking words from a plain
// text file, and the bytes written back. The checks are those of NactiSeznam, so a list the
// editor lets through is one the game starts with.
namespace words {

// One line of a theme's group: a word, or a comment kept where it stood.
struct RadekSkupiny
{
    QString text; // a word without its leading spaces; a comment exactly as written
    bool poznamka = false;
};

// A group of words headed by a comment line such as "! Zvířata".
struct Tema
{
    QString nazev; // the heading without "!"; empty for words that stand under no heading
    QList<RadekSkupiny> radky;

    qsizetype PocetTajenek() const;
    QStringList Tajenky() const;
};

// Where an entry is: its theme and its place among that theme's words (comments not counted).
struct MistoTajenky
{
    int tema = -1;
    int tajenka = -1;
    friend bool operator==(const MistoTajenky &, const MistoTajenky &) = default;
};

struct ChybaTajenky
{
    MistoTajenky misto;
    QString duvod;
};

// What stands in the way of saving the list: faults of entries in list order, and a fault of
// the list as a whole.
struct KontrolaSeznamu
{
    QList<ChybaTajenky> chyby;
    std::optional<QString> celkova;

    bool JeVPoradku() const { return chyby.isEmpty() && !celkova; }
    // One sentence for the player: why the list cannot be saved.
    QString Shrnuti(const QList<Tema> &temata) const;
};

// The entry as the game will show it: spaces at the ends dropped, upper-cased.
QString UpravZadani(const QString &zadani);

// The checks of one entry that need no other entry: allowed characters, a single space
// between words, 3 to 40 characters. The reason in Czech, or nothing.
std::optional<QString> ChybaZadani(const QString &tajenka);

// The theme shown for words under no heading.
QString NazevTematu(const Tema &tema);

class UpravySeznamu
{
public:
    // Takes apart the bytes of Tajenky.txt. Blocks of lines between empty lines are groups;
    // a group whose first line is a comment is headed by it. A first group of comments only
    // is the header. Nothing is lost: comments inside groups stay with their neighbours.
    static UpravySeznamu Rozeber(const QByteArray &obsah);

    const QStringList &Hlavicka() const { return m_hlavicka; }
    // A list without a header gets this one (the shipped list's): the file explains its
    // rules to whoever opens it, and a first theme without words is never taken for a header.
    void DoplnHlavicku(const QStringList &hlavicka);

    const QList<Tema> &Temata() const { return m_temata; }
    QString Tajenka(MistoTajenky misto) const;
    qsizetype PocetTajenek() const;
    int NajdiTema(const QString &nazev) const;

    // Themes: a new one goes to the end; removing one removes its words.
    int PridejTema(const QString &nazev);
    void PrejmenujTema(int tema, const QString &nazev);
    void OdeberTema(int tema);

    // Entries are stored as UpravZadani makes them.
    MistoTajenky PridejTajenku(int tema, const QString &zadani);
    void PridejTajenky(int tema, const QStringList &zadani);
    void ZmenTajenku(MistoTajenky misto, const QString &zadani);
    void OdeberTajenku(MistoTajenky misto);

    // The reason an entry (already upper-cased) cannot stand in the list, or nothing; krome
    // is the entry being changed, which the entry may equal.
    std::optional<QString> ChybaTajenky(const QString &tajenka, std::optional<MistoTajenky> krome = {}) const;
    // The reason a theme name cannot be used, or nothing; krome is the theme being renamed.
    std::optional<QString> ChybaNazvuTematu(const QString &nazev, int krome = -1) const;
    // Every entry and the list as a whole, with the rules of NactiSeznam.
    KontrolaSeznamu Zkontroluj() const;
    // Where an equal entry (upper-cased) stands, first of all, or nothing.
    std::optional<MistoTajenky> NajdiStejnou(const QString &tajenka, std::optional<MistoTajenky> krome = {}) const;

    // The file: Windows-1250, CR LF, the header, then each group after an empty line.
    // Nothing when a character cannot be written (a list that passed Zkontroluj always can).
    std::optional<QByteArray> Obsah() const;
    qsizetype PocetRadku() const;

private:
    int IndexRadku(MistoTajenky misto) const;
    void Zneplatni() { m_indexPlatny = false; }
    const QHash<QString, QList<MistoTajenky>> &Index() const;

    QStringList m_hlavicka;
    QList<Tema> m_temata;
    // The upper-cased entries and where they stand, built when first needed after a change.
    mutable QHash<QString, QList<MistoTajenky>> m_index;
    mutable bool m_indexPlatny = false;
};

// Taking words from a plain text file.
struct RadekDovozu
{
    int cislo = 0;   // line number from 1
    QString text;    // as it stands in the file, without the line end
    QString tajenka; // as it would be added
    std::optional<QString> duvod; // why it is refused; nothing: taken
};

struct Dovoz
{
    QString kodovani; // "UTF-8", "UTF-16" or "Windows-1250"
    QList<RadekDovozu> radky; // every line that is not empty
    std::optional<QString> chyba; // the whole file refused

    qsizetype PocetPrijatych() const;
    QStringList Prijate() const;
};

// Decodes a text file: a byte order mark decides; otherwise valid UTF-8 with other than
// ASCII characters is UTF-8, anything else Windows-1250. kodovani receives the name.
QString DekodujText(const QByteArray &obsah, QString *kodovani = nullptr);

// Splits the file (LF, CR LF or CR line ends) into lines, skips empty ones, and checks each
// against the rules and the list, and against the lines above it.
Dovoz RozeberDovoz(const QByteArray &obsah, const UpravySeznamu &seznam);

// The Czech count: 1 tajenka, 2 tajenky, 5 tajenek.
QString PocetTajenekText(qsizetype pocet);

} // namespace words
