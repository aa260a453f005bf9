#pragma once

#include "words/PravidlaTajenky.h"

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

// Editing the word list inside the game: Tajenky.txt taken apart into its header, its themes
// and their words, the checks an entry must pass as it is typed, taking words from a plain
// text file, and the bytes written back. An entry is checked with the rules of a word line
// that the game's loader uses (PravidlaTajenky), so a list the editor lets through is one
// the game starts with.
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

// Why the editor refuses an entry, a theme name, an imported line or the list as a whole:
// the kind of fault and what it concerns. The sentence the window shows is built from it.
struct ChybaUpravy
{
    enum class Druh {
        // An entry, or a line of a file taken in.
        PrazdnaTajenka,
        Poznamka,             // a line taken in that starts with "!"
        PorusenePravidlo,     // it breaks a rule of a word line: `pravidlo`
        // A theme name.
        ZadnyNazev,
        NeulozitelneZnaky,    // `znaky` have no place in Windows-1250
        RidiciZnaky,          // `znaky` would break the comment line
        ObsazenyNazev,        // `tema` has the name already
        // The list, or a file taken in, as a whole.
        ZadnaTajenka,
        SeznamPrilisDlouhy,   // more lines than the game counts
        SouborPrilisDlouhy,   // the same of a file taken in
        NeulozitelnaPoznamka, // a comment holds a character Windows-1250 lacks
    };
    // For Pravidlo::Jedinecnost: what the equal entry is.
    enum class Shoda {
        VSeznamu,      // an entry of the list, in `tema`
        Vicekrat,      // the entry stands in the list more than once, also in `tema`
        DrivejsiRadek, // a line taken in before, line `radek` of the file
    };

    Druh druh = Druh::PorusenePravidlo;
    Pravidlo pravidlo = Pravidlo::Znaky;
    Shoda shoda = Shoda::VSeznamu;
    // The characters at fault, each once in the order they come: the first few, and one
    // more when there are more than a sentence names.
    QList<char32_t> znaky;
    QString tema;        // a theme's name; empty for words under no heading
    qsizetype delka = 0; // the entry's characters, for Pravidlo::NejvyseZnaku
    int radek = 0;

    // The sentence for the player, such as "Tajenka obsahuje dvojitou mezeru.".
    QString Veta() const;
};

struct ChybaTajenky
{
    MistoTajenky misto;
    ChybaUpravy chyba;
};

// What stands in the way of saving the list: faults of entries in list order, and a fault of
// the list as a whole.
struct KontrolaSeznamu
{
    QList<ChybaTajenky> chyby;
    std::optional<ChybaUpravy> celkova;

    bool JeVPoradku() const { return chyby.isEmpty() && !celkova; }
    // One sentence for the player: why the list cannot be saved.
    QString Shrnuti(const QList<Tema> &temata) const;
};

// The entry as the game will show it: spaces at the ends dropped, upper-cased.
QString UpravZadani(const QString &zadani);

// The checks of one entry (upper-cased) that need no other entry: not empty, and every rule
// of a word line except that of equal lines.
std::optional<ChybaUpravy> ChybaZadani(const QString &tajenka);

// The theme shown for words under no heading.
QString NazevTematu(const Tema &tema);

class UpravySeznamu
{
public:
    // Takes apart the bytes of Tajenky.txt. Blocks of lines between empty lines are groups;
    // a group whose first line is a comment is headed by it. A first group of comments only
    // is the header. Nothing is lost: comments inside groups stay with their neighbours.
    static UpravySeznamu Rozeber(const QByteArray &obsah);
    // The same from the file's lines, as the game's loader reads them.
    static UpravySeznamu ZRadku(const QStringList &radky);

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

    // Why an entry (already upper-cased) cannot stand in the list, or nothing; krome is the
    // entry being changed, which the entry may equal.
    std::optional<ChybaUpravy> ZkontrolujTajenku(const QString &tajenka, std::optional<MistoTajenky> krome = {}) const;
    // Why a theme name cannot be used, or nothing; krome is the theme being renamed.
    std::optional<ChybaUpravy> ZkontrolujNazevTematu(const QString &nazev, int krome = -1) const;
    // Every entry and the list as a whole, with the rules of a word line.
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
    std::optional<ChybaUpravy> odmitnuti; // why it is refused; nothing: taken
};

struct Dovoz
{
    QString kodovani; // "UTF-8", "UTF-16" or "Windows-1250"
    QList<RadekDovozu> radky; // every line that is not empty
    std::optional<ChybaUpravy> odmitnuti; // the whole file refused

    qsizetype PocetPrijatych() const;
    QStringList Prijate() const;
};

// Decodes a text file: a byte order mark decides; otherwise valid UTF-8 with other than
// ASCII characters is UTF-8, anything else Windows-1250. kodovani receives the name.
QString DekodujText(const QByteArray &obsah, QString *kodovani = nullptr);

// Splits the file (LF, CR LF or CR line ends) into lines, skips empty ones, and checks each
// against the rules and the list, and against the lines above it.
Dovoz RozeberDovoz(const QByteArray &obsah, const UpravySeznamu &seznam);

// The Czech count, its digits grouped: 1 tajenka, 2 tajenky, 5 tajenek, 3 865 tajenek.
QString PocetTajenekText(qsizetype pocet);

} // namespace words
