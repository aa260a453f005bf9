/*
 * Turns the word list's lines into an editable list, edits it, checks it, writes it back as file
 * bytes, and sorts another file's lines into words to take or refuse. ZRadku splits lines at empty
 * lines into a header of comment lines and themes, each headed by a comment; entries are addressed
 * by theme and by their number among the theme's non-comment rows. The edits that add, remove or
 * reorder entries call Zneplatni, and Index() rebuilds its cache of upper-cased entries whenever
 * m_indexPlatny is false; the duplicate checks in NajdiStejnou, Zkontroluj and RozeberDovoz read
 * that cache. Each fault is a ChybaUpravy, which Veta turns into one Czech sentence.
 */
#include "words/UpravySeznamu.h"

#include "game/Abeceda.h"
#include "platform/Soubory.h"
#include "platform/Texty.h"

#include <QStringDecoder>

namespace words {

namespace {

const QString CrLf = QStringLiteral("\r\n");
// How many offending characters a reason names before it says "a další".
constexpr int NejviceZnakuVDuvodu = 5;
// How much of an entry a sentence quotes.
constexpr int NejdelsiUkazka = 60;

using platform::VUvozovkach;

// Shortens a quoted entry to NejdelsiUkazka characters plus "…": a 100-character text becomes its
// first 60 characters and the ellipsis.
QString Ukazka(const QString &text)
{
    if (text.size() <= NejdelsiUkazka)
        return text;
    qsizetype konec = NejdelsiUkazka;
    // If the 60th unit opens a surrogate pair, the cut falls one earlier, leaving 59 units, so
    // that no half character is shown.
    if (text.at(konec - 1).isHighSurrogate())
        --konec;
    return text.left(konec) + QChar(0x2026);
}

using platform::CeskeCislo;

// "40 znaků", "3 písmena": a count with its noun.
QString Pocet(qsizetype pocet, const QString &jeden, const QString &dva, const QString &pet)
{
    return CeskeCislo(pocet) + QLatin1Char(' ') + platform::TvarPoctu(pocet, jeden, dva, pet);
}

// A character as a reason names it: visible ones in quotes, the others by what they are.
QString PopisZnaku(char32_t kod)
{
    if (kod == U'\t')
        return QStringLiteral("tabulátor");
    if (kod == U'\r' || kod == U'\n')
        return QStringLiteral("konec řádku");
    if (kod == 0xA0)
        return QStringLiteral("pevná mezera");
    // fromUcs4 yields one unit or a surrogate pair; only the first unit's category is tested
    // below, so a character outside the basic plane, whose first unit is a high surrogate, is
    // quoted.
    const QString znak = QString::fromUcs4(&kod, 1);
    const QChar prvni = znak.front();
    if (prvni.isSpace() || prvni.category() == QChar::Other_Control || prvni.category() == QChar::Other_Format
        || kod == 0xFFFD)
        return QStringLiteral("neviditelný znak U+") + QString::number(uint(kod), 16).toUpper().rightJustified(4, u'0');
    return VUvozovkach(znak);
}

// "a", "a a b", "a, b a c": the Czech way of listing.
QString Vycet(const QStringList &polozky)
{
    // An empty list gives an empty string; {"a","b","c"} gives "a, b" + " a " + "c".
    if (polozky.size() <= 1)
        return polozky.value(0);
    return polozky.mid(0, polozky.size() - 1).join(QStringLiteral(", ")) + QStringLiteral(" a ") + polozky.back();
}

// The characters of the text that fail the test, each once, in the order they come. The
// search ends once there are more than a reason names, so that a text of a million different
// characters costs no more than a short one.
QList<char32_t> Znaky(QStringView text, bool (*vyhovuje)(char32_t))
{
    QList<char32_t> nalezene;
    // The loop stops once NejviceZnakuVDuvodu + 1 characters are found, which is just enough for
    // PopisZnaku to know it must add "a další".
    for (qsizetype i = 0; i < text.size() && nalezene.size() <= NejviceZnakuVDuvodu; ++i) {
        char32_t kod = text.at(i).unicode();
        // A valid pair counts as one character and i skips its low half; a surrogate without its
        // partner counts as U+FFFD.
        if (QChar::isSurrogate(kod)) {
            const bool dvojice = QChar::isHighSurrogate(kod) && i + 1 < text.size() && text.at(i + 1).isLowSurrogate();
            kod = dvojice ? QChar::surrogateToUcs4(text.at(i), text.at(i + 1)) : char32_t(0xFFFD);
            i += dvojice ? 1 : 0;
        }
        // contains is a linear search, but the list never holds more than six codes.
        if (!vyhovuje(kod) && !nalezene.contains(kod))
            nalezene.append(kod);
    }
    return nalezene;
}

QString PopisZnaku(const QList<char32_t> &znaky)
{
    QStringList popisy;
    // At most five are named; with six found the text is "a, b, c, d, e a další", otherwise the
    // Czech listing of Vycet.
    for (qsizetype i = 0; i < znaky.size() && i < NejviceZnakuVDuvodu; ++i)
        popisy << PopisZnaku(znaky.at(i));
    if (znaky.size() > NejviceZnakuVDuvodu)
        return popisy.join(QStringLiteral(", ")) + QStringLiteral(" a další");
    return Vycet(popisy);
}

QString VTematu(const QString &nazev, const QString &predlozka)
{
    // Entries under no theme have an empty name and get no theme note.
    return nazev.isEmpty() ? QString() : QStringLiteral(" (") + predlozka + VUvozovkach(nazev) + QLatin1Char(')');
}

ChybaUpravy Chyba(ChybaUpravy::Druh druh)
{
    ChybaUpravy chyba;
    chyba.druh = druh;
    return chyba;
}

// An equal entry, as the rule of equal lines reports it.
ChybaUpravy Shoda(ChybaUpravy::Shoda shoda, const QString &tema, int radek = 0)
{
    ChybaUpravy chyba;
    chyba.pravidlo = Pravidlo::Jedinecnost;
    chyba.shoda = shoda;
    chyba.tema = tema;
    chyba.radek = radek;
    return chyba;
}

// An entry checked with the rules of a word line, in their order; shoda is the fault to
// give when an equal entry exists.
std::optional<ChybaUpravy> PrvniChyba(const QString &velka, const std::optional<ChybaUpravy> &shoda)
{
    // An empty entry gets its own sentence; otherwise it would be reported only as too short,
    // since it breaks no earlier rule.
    if (velka.isEmpty())
        return Chyba(ChybaUpravy::Druh::PrazdnaTajenka);
    // Passing whether an equal entry exists ranks a duplicate by the Pravidlo order: after
    // forbidden characters, before a double space and the length rules.
    const std::optional<Pravidlo> pravidlo = RozeberTajenku(velka).PrvniPorusene(shoda.has_value());
    if (!pravidlo)
        return std::nullopt;
    // The caller's fault is returned as is, so it keeps the kind of match, the theme and the line
    // number the caller set.
    if (*pravidlo == Pravidlo::Jedinecnost)
        return shoda;
    ChybaUpravy chyba;
    chyba.pravidlo = *pravidlo;
    if (*pravidlo == Pravidlo::Znaky)
        chyba.znaky = Znaky(velka, JePovolenyZnak);
    chyba.delka = velka.size();
    return chyba;
}

bool LzeUlozitZnak(char32_t kod)
{
    const QString znak = QString::fromUcs4(&kod, 1);
    // A character outside the basic plane gives two units and is refused by the size test without
    // asking the encoder.
    return znak.size() == 1 && platform::LzeZapsatVeWindows1250(znak.front());
}

} // namespace

QString ChybaUpravy::Veta() const
{
    // Kinds with a fixed sentence return at once; PorusenePravidlo leaves the switch so that the
    // rule's own sentence is chosen below.
    switch (druh) {
    case Druh::PrazdnaTajenka:
        return QStringLiteral("Tajenka je prázdná.");
    case Druh::Poznamka:
        return QStringLiteral("Řádek je poznámka (začíná znakem \"!\").");
    case Druh::PorusenePravidlo:
        break;
    case Druh::ZadnyNazev:
        return QStringLiteral("Zadejte název tématu.");
    case Druh::NeulozitelneZnaky:
        return (znaky.size() == 1 ? QStringLiteral("Znak ") : QStringLiteral("Znaky ")) + PopisZnaku(znaky)
               + QStringLiteral(" nelze v souboru tajenek uložit.");
    case Druh::RidiciZnaky:
        return QStringLiteral("Název tématu nesmí obsahovat ") + PopisZnaku(znaky) + QLatin1Char('.');
    case Druh::ObsazenyNazev:
        return QStringLiteral("Téma ") + VUvozovkach(tema) + QStringLiteral(" už existuje.");
    case Druh::ZadnaTajenka:
        return QStringLiteral("V seznamu není žádná tajenka.");
    case Druh::SeznamPrilisDlouhy:
        return QStringLiteral("Seznam má více než ")
               + Pocet(NejviceRadku, QStringLiteral("řádek"), QStringLiteral("řádky"), QStringLiteral("řádků"))
               + QLatin1Char('.');
    case Druh::SouborPrilisDlouhy:
        return QStringLiteral("Soubor má více než ")
               + Pocet(NejviceRadku, QStringLiteral("řádek"), QStringLiteral("řádky"), QStringLiteral("řádků"))
               + QLatin1Char('.');
    case Druh::NeulozitelnaPoznamka:
        return QStringLiteral("Poznámka v seznamu obsahuje znak, který nelze uložit.");
    }
    switch (pravidlo) {
    case Pravidlo::Znaky:
        return (znaky.size() == 1 ? QStringLiteral("Nepovolený znak ") : QStringLiteral("Nepovolené znaky "))
               + PopisZnaku(znaky) + QStringLiteral(". Povolena jsou jen písmena české abecedy a mezera.");
    case Pravidlo::Jedinecnost:
        // VSeznamu comes from checking a typed entry against the list, Vicekrat from two equal
        // entries found by Zkontroluj, DrivejsiRadek from two equal lines of an imported file.
        switch (shoda) {
        case Shoda::VSeznamu:
            return QStringLiteral("Tajenka už je v seznamu") + VTematu(tema, QStringLiteral("téma ")) + QLatin1Char('.');
        case Shoda::Vicekrat:
            return QStringLiteral("Tajenka je v seznamu vícekrát") + VTematu(tema, QStringLiteral("také v tématu "))
                   + QLatin1Char('.');
        case Shoda::DrivejsiRadek:
            return QStringLiteral("Stejná tajenka už je na řádku %1.").arg(radek);
        }
        break;
    case Pravidlo::JednaMezera:
        return QStringLiteral("Tajenka obsahuje dvojitou mezeru.");
    case Pravidlo::NejvyseZnaku:
        return QStringLiteral("Tajenka je delší než ")
               + Pocet(NejdelsiTajenka, QStringLiteral("znak"), QStringLiteral("znaky"), QStringLiteral("znaků"))
               + QStringLiteral(" (má ") + CeskeCislo(delka) + QStringLiteral(").");
    case Pravidlo::AlesponPismen:
        break;
    }
    return QStringLiteral("Tajenka musí mít alespoň ")
           + Pocet(NejkratsiTajenka, QStringLiteral("písmeno"), QStringLiteral("písmena"), QStringLiteral("písmen"))
           + QStringLiteral(" (mezery se nepočítají).");
}

// ---------------------------------------------------------------- entries and themes

qsizetype Tema::PocetTajenek() const
{
    qsizetype pocet = 0;
    for (const RadekSkupiny &radek : radky)
        pocet += radek.poznamka ? 0 : 1;
    return pocet;
}

QStringList Tema::Tajenky() const
{
    QStringList tajenky;
    for (const RadekSkupiny &radek : radky) {
        if (!radek.poznamka)
            tajenky << radek.text;
    }
    return tajenky;
}

QString NazevTematu(const Tema &tema)
{
    // The placeholder shown for entries under no heading; the stored name stays empty.
    return tema.nazev.isEmpty() ? QStringLiteral("(bez tématu)") : tema.nazev;
}

QString UpravZadani(const QString &zadani)
{
    // Entries are stored trimmed and in capitals, so " pes " is kept as its capitals without the
    // spaces.
    return game::VelkaPismena(zadani.trimmed());
}

std::optional<ChybaUpravy> ChybaZadani(const QString &tajenka)
{
    // A lone entry is checked without looking for duplicates; ZkontrolujTajenku adds that check.
    return PrvniChyba(tajenka, std::nullopt);
}

QString PocetTajenekText(qsizetype pocet)
{
    return Pocet(pocet, QStringLiteral("tajenka"), QStringLiteral("tajenky"), QStringLiteral("tajenek"));
}

QString KontrolaSeznamu::Shrnuti(const QList<Tema> &temata) const
{
    const QString hlava = QStringLiteral("Seznam nelze uložit. ");
    // The overall fault appears only when no entry is faulty, so entry faults always lead the
    // summary.
    if (chyby.isEmpty())
        return celkova ? hlava + celkova->Veta() : QString();
    const ChybaTajenky &prvni = chyby.front();
    const Tema &tema = temata.at(prvni.misto.tema);
    // The first faulty entry is quoted in capitals and shortened by Ukazka, followed by its theme.
    const QString tajenka = VUvozovkach(Ukazka(game::VelkaPismena(tema.Tajenky().at(prvni.misto.tajenka))))
                            + VTematu(tema.nazev, QStringLiteral("téma "));
    // The reason goes on the sentence after a dash, so it starts in lower case.
    QString duvod = prvni.chyba.Veta();
    // Every Veta sentence is non-empty, so the first character always exists.
    duvod[0] = duvod.at(0).toLower();
    const qsizetype pocet = chyby.size();
    if (pocet == 1)
        return hlava + QStringLiteral("Chybu má 1 tajenka: ") + tajenka + QStringLiteral(" – ") + duvod;
    // Czech agreement: 2 to 4 take "mají" ("Chybu mají 3 tajenky"), 5 and more take "má" ("Chybu
    // má 7 tajenek"); a single fault is worded above.
    const QString kolik = pocet <= 4 ? QStringLiteral("Chybu mají ") : QStringLiteral("Chybu má ");
    return hlava + kolik + PocetTajenekText(pocet) + QStringLiteral(", první z nich je ") + tajenka
           + QStringLiteral(" – ") + duvod;
}

// ---------------------------------------------------------------- taking the file apart

UpravySeznamu UpravySeznamu::Rozeber(const QByteArray &obsah)
{
    return ZRadku(RadkySouboru(obsah));
}

UpravySeznamu UpravySeznamu::ZRadku(const QStringList &radky)
{
    UpravySeznamu seznam;
    QStringList blok;
    bool prvniBlok = true;
    // Closes the collected group of non-empty lines; it is also called for runs of empty lines,
    // where it does nothing.
    const auto uzavriBlok = [&] {
        if (blok.isEmpty())
            return;
        const bool jenPoznamky = std::all_of(blok.cbegin(), blok.cend(),
                                             [](const QString &radek) { return JePoznamka(BezUvodnichMezer(radek)); });
        // Only the first group can be the header, and only if every line in it is a comment; a
        // comment-only group later becomes a theme.
        if (prvniBlok && jenPoznamky) {
            seznam.m_hlavicka = blok;
        } else {
            Tema tema;
            qsizetype od = 0;
            const QStringView prvni = BezUvodnichMezer(blok.front());
            // The heading needs text after "!"; a bare "!" stays a comment row of an unnamed
            // group.
            if (JePoznamka(prvni) && !prvni.mid(1).trimmed().isEmpty()) {
                tema.nazev = prvni.mid(1).trimmed().toString();
                od = 1;
            }
            for (qsizetype i = od; i < blok.size(); ++i) {
                const QStringView radek = BezUvodnichMezer(blok.at(i));
                // Comment rows keep their leading spaces as written, while entries lose them.
                if (JePoznamka(radek))
                    tema.radky.append({blok.at(i), true});
                else
                    tema.radky.append({radek.toString(), false});
            }
            // A group under no heading after another group is that group's continuation: a
            // player left an empty line among the words.
            if (tema.nazev.isEmpty() && !seznam.m_temata.isEmpty())
                seznam.m_temata.back().radky.append(tema.radky);
            else
                seznam.m_temata.append(tema);
        }
        // Any closed group ends the chance of a header, including one that held words.
        prvniBlok = false;
        blok.clear();
    };
    for (const QString &radek : radky) {
        if (BezUvodnichMezer(radek).isEmpty())
            uzavriBlok();
        else
            blok.append(radek);
    }
    // The last group has no empty line after it, so it is closed here.
    uzavriBlok();
    return seznam;
}

void UpravySeznamu::DoplnHlavicku(const QStringList &hlavicka)
{
    // An existing header is never replaced; only a list without one takes the given lines.
    if (m_hlavicka.isEmpty())
        m_hlavicka = hlavicka;
}

// ---------------------------------------------------------------- reading and editing

int UpravySeznamu::IndexRadku(MistoTajenky misto) const
{
    // Turns an entry number into a row position by counting only non-comment rows: in [PES, !x,
    // KOČKA], entry 1 is row 2. The entry must exist; otherwise a debug build stops at the
    // assertion and a release build returns -1.
    const QList<RadekSkupiny> &radky = m_temata.at(misto.tema).radky;
    int tajenka = -1;
    for (int i = 0; i < radky.size(); ++i) {
        if (!radky.at(i).poznamka && ++tajenka == misto.tajenka)
            return i;
    }
    Q_ASSERT_X(false, "IndexRadku", "no such entry");
    return -1;
}

QString UpravySeznamu::Tajenka(MistoTajenky misto) const
{
    return m_temata.at(misto.tema).radky.at(IndexRadku(misto)).text;
}

qsizetype UpravySeznamu::PocetTajenek() const
{
    qsizetype pocet = 0;
    for (const Tema &tema : m_temata)
        pocet += tema.PocetTajenek();
    return pocet;
}

int UpravySeznamu::NajdiTema(const QString &nazev) const
{
    // Stored names are already trimmed, so trimming the query is enough for a case-insensitive
    // match.
    const QString hledany = nazev.trimmed();
    for (int i = 0; i < m_temata.size(); ++i) {
        if (m_temata.at(i).nazev.compare(hledany, Qt::CaseInsensitive) == 0)
            return i;
    }
    return -1;
}

int UpravySeznamu::PridejTema(const QString &nazev)
{
    m_temata.append(Tema{nazev.trimmed(), {}});
    Zneplatni();
    // The new theme goes at the end; its index is the last one.
    return int(m_temata.size() - 1);
}

void UpravySeznamu::PrejmenujTema(int tema, const QString &nazev)
{
    // No Zneplatni here: the index holds theme positions, not names, so a rename leaves it valid.
    m_temata[tema].nazev = nazev.trimmed();
}

void UpravySeznamu::OdeberTema(int tema)
{
    // Later themes shift down by one, which makes every cached position behind it stale.
    m_temata.removeAt(tema);
    Zneplatni();
}

MistoTajenky UpravySeznamu::PridejTajenku(int tema, const QString &zadani)
{
    m_temata[tema].radky.append({UpravZadani(zadani), false});
    Zneplatni();
    // The appended row is the theme's last non-comment row, so its entry number is the count minus
    // one.
    return {tema, int(m_temata.at(tema).PocetTajenek() - 1)};
}

void UpravySeznamu::PridejTajenky(int tema, const QStringList &zadani)
{
    QList<RadekSkupiny> &radky = m_temata[tema].radky;
    radky.reserve(radky.size() + zadani.size());
    for (const QString &tajenka : zadani)
        radky.append({UpravZadani(tajenka), false});
    Zneplatni();
}

void UpravySeznamu::ZmenTajenku(MistoTajenky misto, const QString &zadani)
{
    m_temata[misto.tema].radky[IndexRadku(misto)].text = UpravZadani(zadani);
    Zneplatni();
}

void UpravySeznamu::OdeberTajenku(MistoTajenky misto)
{
    m_temata[misto.tema].radky.removeAt(IndexRadku(misto));
    Zneplatni();
}

// ---------------------------------------------------------------- checks

const QHash<QString, QList<MistoTajenky>> &UpravySeznamu::Index() const
{
    // The cache is rebuilt only after an edit has called Zneplatni; until then every check reuses
    // it.
    if (m_indexPlatny)
        return m_index;
    m_index.clear();
    m_index.reserve(PocetTajenek());
    for (int t = 0; t < m_temata.size(); ++t) {
        int j = 0;
        for (const RadekSkupiny &radek : m_temata.at(t).radky) {
            if (!radek.poznamka)
                m_index[game::VelkaPismena(radek.text)].append({t, j++});
        }
    }
    m_indexPlatny = true;
    return m_index;
}

std::optional<MistoTajenky> UpravySeznamu::NajdiStejnou(const QString &tajenka, std::optional<MistoTajenky> krome) const
{
    const auto nalez = Index().constFind(game::VelkaPismena(tajenka));
    if (nalez == Index().cend())
        return std::nullopt;
    // krome lets an entry being edited not count as its own duplicate; the first other position in
    // list order is returned.
    for (const MistoTajenky &misto : *nalez) {
        if (!krome || misto != *krome)
            return misto;
    }
    return std::nullopt;
}

std::optional<ChybaUpravy> UpravySeznamu::ZkontrolujTajenku(const QString &tajenka,
                                                             std::optional<MistoTajenky> krome) const
{
    std::optional<ChybaUpravy> shoda;
    if (const std::optional<MistoTajenky> stejna = NajdiStejnou(tajenka, krome))
        shoda = Shoda(ChybaUpravy::Shoda::VSeznamu, m_temata.at(stejna->tema).nazev);
    return PrvniChyba(tajenka, shoda);
}

std::optional<ChybaUpravy> UpravySeznamu::ZkontrolujNazevTematu(const QString &nazev, int krome) const
{
    // Checked in order: no name, characters Windows-1250 cannot hold, control characters (below
    // 0x20 and DEL), then a name held by another theme.
    const QString upraveny = nazev.trimmed();
    if (upraveny.isEmpty())
        return Chyba(ChybaUpravy::Druh::ZadnyNazev);
    ChybaUpravy chyba = Chyba(ChybaUpravy::Druh::NeulozitelneZnaky);
    chyba.znaky = Znaky(upraveny, LzeUlozitZnak);
    if (!chyba.znaky.isEmpty())
        return chyba;
    chyba.druh = ChybaUpravy::Druh::RidiciZnaky;
    chyba.znaky = Znaky(upraveny, [](char32_t kod) { return kod >= 0x20 && kod != 0x7F; });
    if (!chyba.znaky.isEmpty())
        return chyba;
    const int stejne = NajdiTema(upraveny);
    // Passing the renamed theme's own index as krome lets "zvířata" become "Zvířata" although the
    // case-insensitive search finds the theme itself.
    if (stejne >= 0 && stejne != krome) {
        chyba = Chyba(ChybaUpravy::Druh::ObsazenyNazev);
        // The message quotes the existing theme's name as written, not as typed.
        chyba.tema = m_temata.at(stejne).nazev;
        return chyba;
    }
    return std::nullopt;
}

KontrolaSeznamu UpravySeznamu::Zkontroluj() const
{
    KontrolaSeznamu kontrola;
    const auto &index = Index();
    for (int t = 0; t < m_temata.size(); ++t) {
        int j = 0;
        for (const RadekSkupiny &radek : m_temata.at(t).radky) {
            if (radek.poznamka)
                continue;
            const MistoTajenky misto{t, j++};
            const QString velka = game::VelkaPismena(radek.text);
            std::optional<ChybaUpravy> shoda;
            const QList<MistoTajenky> stejne = index.value(velka);
            if (stejne.size() > 1) {
                // Every one of the equal entries is faulty and names another one's theme: with PES
                // first in theme A and again in B, A's PES names B and B's names A.
                const MistoTajenky jina = stejne.front() == misto ? stejne.at(1) : stejne.front();
                shoda = Shoda(ChybaUpravy::Shoda::Vicekrat, m_temata.at(jina.tema).nazev);
            }
            if (const std::optional<ChybaUpravy> chyba = PrvniChyba(velka, shoda))
                kontrola.chyby.append({misto, *chyba});
        }
    }
    // At most one overall fault, chosen in this order; the unsaveable comment is looked for only
    // when every entry passes, since faulty entries would also make Obsah fail.
    if (PocetTajenek() == 0)
        kontrola.celkova = Chyba(ChybaUpravy::Druh::ZadnaTajenka);
    else if (PocetRadku() > NejviceRadku)
        kontrola.celkova = Chyba(ChybaUpravy::Druh::SeznamPrilisDlouhy);
    else if (kontrola.chyby.isEmpty() && !Obsah())
        kontrola.celkova = Chyba(ChybaUpravy::Druh::NeulozitelnaPoznamka);
    return kontrola;
}

// ---------------------------------------------------------------- writing

qsizetype UpravySeznamu::PocetRadku() const
{
    // Counts the lines Obsah writes without building it: a two-line header and a theme "A" with
    // three rows give 6 lines in 2 groups, plus 1 line between groups and 1 after the last CR LF,
    // 8 in all.
    qsizetype radku = m_hlavicka.size();
    qsizetype bloku = m_hlavicka.isEmpty() ? 0 : 1;
    for (const Tema &tema : m_temata) {
        const qsizetype vTematu = (tema.nazev.isEmpty() ? 0 : 1) + tema.radky.size();
        radku += vTematu;
        // A theme with no name and no rows writes nothing, so it adds no group and no separating
        // line.
        bloku += vTematu > 0 ? 1 : 0;
    }
    // An empty line between groups, and the empty line after the last CR LF.
    return radku + qMax<qsizetype>(bloku - 1, 0) + 1;
}

std::optional<QByteArray> UpravySeznamu::Obsah() const
{
    QStringList bloky;
    if (!m_hlavicka.isEmpty())
        bloky << m_hlavicka.join(CrLf);
    for (const Tema &tema : m_temata) {
        QStringList radky;
        if (!tema.nazev.isEmpty())
            radky << QStringLiteral("! ") + tema.nazev;
        for (const RadekSkupiny &radek : tema.radky)
            radky << radek.text;
        if (!radky.isEmpty())
            bloky << radky.join(CrLf);
    }
    if (bloky.isEmpty())
        return QByteArray();
    return platform::TextDoWindows1250(bloky.join(CrLf + CrLf) + CrLf);
}

// ---------------------------------------------------------------- taking words from a file

qsizetype Dovoz::PocetPrijatych() const
{
    return std::count_if(radky.cbegin(), radky.cend(), [](const RadekDovozu &radek) { return !radek.odmitnuti; });
}

QStringList Dovoz::Prijate() const
{
    QStringList prijate;
    for (const RadekDovozu &radek : radky) {
        if (!radek.odmitnuti)
            prijate << radek.tajenka;
    }
    return prijate;
}

QString DekodujText(const QByteArray &obsah, QString *kodovani)
{
    // The encoding's name is reported only when the caller passes somewhere to put it.
    const auto nazvi = [kodovani](const QString &nazev) {
        if (kodovani)
            *kodovani = nazev;
    };
    // A byte order mark decides (Qt looks for nothing else here); the decoder drops it.
    if (const std::optional<QStringConverter::Encoding> podleZnacky = QStringConverter::encodingForData(obsah)) {
        switch (*podleZnacky) {
        case QStringConverter::Utf8:
            nazvi(QStringLiteral("UTF-8"));
            break;
        case QStringConverter::Utf16LE:
        case QStringConverter::Utf16BE:
            nazvi(QStringLiteral("UTF-16"));
            break;
        default:
            nazvi(QStringLiteral("UTF-32"));
            break;
        }
        QStringDecoder dekoder(*podleZnacky);
        return dekoder.decode(obsah);
    }
    // Pure ASCII goes to the Windows-1250 decoder below, which gives the same characters for bytes
    // below 0x80.
    const bool jenAscii = std::all_of(obsah.cbegin(), obsah.cend(), [](char bajt) { return uchar(bajt) < 0x80; });
    if (!jenAscii) {
        // Stateless: a sequence cut off by the end of the file is an error, not a wait for more.
        QStringDecoder utf8(QStringConverter::Utf8, QStringConverter::Flag::Stateless);
        const QString text = utf8.decode(obsah);
        if (!utf8.hasError()) {
            nazvi(QStringLiteral("UTF-8"));
            return text;
        }
    }
    // Text that is neither pure ASCII nor valid UTF-8 is read as Windows-1250, the encoding of the
    // list itself.
    nazvi(jenAscii ? QStringLiteral("ASCII") : QStringLiteral("Windows-1250"));
    return platform::TextZWindows1250(obsah);
}

Dovoz RozeberDovoz(const QByteArray &obsah, const UpravySeznamu &seznam)
{
    Dovoz dovoz;
    QString text = DekodujText(obsah, &dovoz.kodovani);
    // CR LF is replaced first; otherwise its two characters would become two line ends and an
    // extra empty line.
    text.replace(CrLf, QStringLiteral("\n"));
    text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    const QStringList radky = text.split(QLatin1Char('\n'));
    // An imported file may have no more lines than the list itself.
    if (radky.size() > NejviceRadku) {
        dovoz.odmitnuti = Chyba(ChybaUpravy::Druh::SouborPrilisDlouhy);
        return dovoz;
    }
    // The first taken line of each entry: a later equal line is refused in its favour.
    QHash<QString, int> prijate;
    for (int i = 0; i < radky.size(); ++i) {
        // Trimming drops all surrounding whitespace, tabs included; text keeps the line as written
        // for display.
        const QString upraveny = radky.at(i).trimmed();
        if (upraveny.isEmpty())
            continue;
        RadekDovozu radek;
        // Line numbers count the empty lines too, so they match the file as the player sees it.
        radek.cislo = i + 1;
        radek.text = radky.at(i);
        radek.tajenka = game::VelkaPismena(upraveny);
        if (JePoznamka(upraveny)) {
            radek.odmitnuti = Chyba(ChybaUpravy::Druh::Poznamka);
        } else if (seznam.NajdiStejnou(radek.tajenka)) {
            // A line equal to an entry already in the list is checked as a typed entry, so the
            // fault reported may still be a rule ranked before duplicates, such as forbidden
            // characters.
            radek.odmitnuti = seznam.ZkontrolujTajenku(radek.tajenka);
        } else {
            std::optional<ChybaUpravy> shoda;
            if (const auto drive = prijate.constFind(radek.tajenka); drive != prijate.cend())
                shoda = Shoda(ChybaUpravy::Shoda::DrivejsiRadek, QString(), *drive);
            radek.odmitnuti = PrvniChyba(radek.tajenka, shoda);
            if (!radek.odmitnuti)
                prijate.insert(radek.tajenka, radek.cislo);
        }
        dovoz.radky.append(radek);
    }
    return dovoz;
}

} // namespace words
