#include "words/UpravySeznamu.h"

#include "game/Abeceda.h"
#include "platform/Soubory.h"
#include "platform/Texty.h"
#include "words/SeznamTajenek.h"

#include <QSet>
#include <QStringDecoder>

namespace words {

namespace {

const QString CrLf = QStringLiteral("\r\n");
// How many offending characters a reason names before it says "…".
constexpr int NejviceZnakuVDuvodu = 5;
// How much of an entry a sentence quotes.
constexpr int NejdelsiUkazka = 60;

using platform::VUvozovkach;

QString Ukazka(const QString &text)
{
    if (text.size() <= NejdelsiUkazka)
        return text;
    qsizetype konec = NejdelsiUkazka;
    if (text.at(konec - 1).isHighSurrogate())
        --konec;
    return text.left(konec) + QChar(0x2026);
}

bool JePovolenyZnak(char32_t kod)
{
    return kod == U' ' || (kod < 0x10000 && game::CeskaAbeceda.contains(QChar(char16_t(kod))));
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
    if (polozky.size() <= 1)
        return polozky.value(0);
    return polozky.mid(0, polozky.size() - 1).join(QStringLiteral(", ")) + QStringLiteral(" a ") + polozky.back();
}

// The characters of the text that fail the test, each once, in the order they come.
QList<char32_t> Znaky(const QString &text, bool (*vyhovuje)(char32_t))
{
    QList<char32_t> nalezene;
    for (char32_t kod : text.toUcs4()) {
        if (!vyhovuje(kod) && !nalezene.contains(kod))
            nalezene.append(kod);
    }
    return nalezene;
}

QString PopisZnaku(const QList<char32_t> &znaky)
{
    QStringList popisy;
    for (qsizetype i = 0; i < znaky.size() && i < NejviceZnakuVDuvodu; ++i)
        popisy << PopisZnaku(znaky.at(i));
    QString vycet = Vycet(popisy);
    if (znaky.size() > NejviceZnakuVDuvodu)
        vycet = popisy.join(QStringLiteral(", ")) + QStringLiteral(" a další");
    return vycet;
}

struct Rozbor
{
    QList<char32_t> nepovolene;
    bool dvojitaMezera = false;
    qsizetype pismen = 0;
};

Rozbor Rozeber(const QString &velka)
{
    Rozbor rozbor;
    bool predchoziMezera = false;
    for (QChar znak : velka) {
        const bool mezera = znak == QLatin1Char(' ');
        rozbor.dvojitaMezera = rozbor.dvojitaMezera || (mezera && predchoziMezera);
        rozbor.pismen += mezera ? 0 : 1;
        predchoziMezera = mezera;
    }
    // The common case, plain allowed capitals, needs no list of characters.
    const bool vsePovolene = std::all_of(velka.cbegin(), velka.cend(), [](QChar znak) { return JePovolenyZnak(znak.unicode()); });
    if (!vsePovolene)
        rozbor.nepovolene = Znaky(velka, JePovolenyZnak);
    return rozbor;
}

// The checks of one entry in the order of NactiSeznam: characters, an equal entry, a double
// space, the length, the letters. duvodShody is what to say when an equal entry exists.
std::optional<QString> Chyba(const QString &velka, const std::optional<QString> &duvodShody)
{
    if (velka.isEmpty())
        return QStringLiteral("Tajenka je prázdná.");
    const Rozbor rozbor = Rozeber(velka);
    if (!rozbor.nepovolene.isEmpty()) {
        const QString hlava = rozbor.nepovolene.size() == 1 ? QStringLiteral("Nepovolený znak ")
                                                             : QStringLiteral("Nepovolené znaky ");
        return hlava + PopisZnaku(rozbor.nepovolene)
               + QStringLiteral(". Povolena jsou jen písmena české abecedy a mezera.");
    }
    if (duvodShody)
        return duvodShody;
    if (rozbor.dvojitaMezera)
        return QStringLiteral("Tajenka obsahuje dvojitou mezeru.");
    if (velka.size() > NejdelsiTajenka)
        return QStringLiteral("Tajenka je delší než %1 znaků (má %2).").arg(NejdelsiTajenka).arg(velka.size());
    if (rozbor.pismen < NejkratsiTajenka)
        return QStringLiteral("Tajenka musí mít alespoň %1 písmena (mezery se nepočítají).").arg(NejkratsiTajenka);
    return std::nullopt;
}

QString VTematu(const QList<Tema> &temata, int tema, const QString &predlozka)
{
    const QString nazev = temata.at(tema).nazev;
    return nazev.isEmpty() ? QString() : QStringLiteral(" (") + predlozka + VUvozovkach(nazev) + QLatin1Char(')');
}

bool JePoznamka(QStringView radek)
{
    return radek.startsWith(QLatin1Char('!'));
}

QStringView BezUvodnichMezer(QStringView radek)
{
    qsizetype i = 0;
    while (i < radek.size() && radek.at(i) == QLatin1Char(' '))
        ++i;
    return radek.mid(i);
}

bool LzeUlozitZnak(char32_t kod)
{
    const QString znak = QString::fromUcs4(&kod, 1);
    return znak.size() == 1 && platform::LzeZapsatVeWindows1250(znak.front());
}

} // namespace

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
    return tema.nazev.isEmpty() ? QStringLiteral("(bez tématu)") : tema.nazev;
}

QString UpravZadani(const QString &zadani)
{
    return game::VelkaPismena(zadani.trimmed());
}

std::optional<QString> ChybaZadani(const QString &tajenka)
{
    return Chyba(tajenka, std::nullopt);
}

QString PocetTajenekText(qsizetype pocet)
{
    const QString cislo = QString::number(pocet);
    if (pocet == 1)
        return cislo + QStringLiteral(" tajenka");
    if (pocet >= 2 && pocet <= 4)
        return cislo + QStringLiteral(" tajenky");
    return cislo + QStringLiteral(" tajenek");
}

QString KontrolaSeznamu::Shrnuti(const QList<Tema> &temata) const
{
    const QString hlava = QStringLiteral("Seznam nelze uložit. ");
    if (chyby.isEmpty())
        return celkova ? hlava + *celkova : QString();
    const ChybaTajenky &prvni = chyby.front();
    const Tema &tema = temata.at(prvni.misto.tema);
    const QString tajenka = VUvozovkach(Ukazka(game::VelkaPismena(tema.Tajenky().at(prvni.misto.tajenka))))
                            + VTematu(temata, prvni.misto.tema, QStringLiteral("téma "));
    // The reason goes on the sentence after a dash, so it starts in lower case.
    QString duvod = prvni.duvod;
    duvod[0] = duvod.at(0).toLower();
    const qsizetype pocet = chyby.size();
    if (pocet == 1)
        return hlava + QStringLiteral("Chybu má 1 tajenka: ") + tajenka + QStringLiteral(" – ") + duvod;
    const QString kolik = pocet <= 4 ? QStringLiteral("Chybu mají ") : QStringLiteral("Chybu má ");
    return hlava + kolik + PocetTajenekText(pocet) + QStringLiteral(", první z nich je ") + tajenka
           + QStringLiteral(" – ") + duvod;
}

// ---------------------------------------------------------------- taking the file apart

UpravySeznamu UpravySeznamu::Rozeber(const QByteArray &obsah)
{
    UpravySeznamu seznam;
    const QStringList radky = platform::TextZWindows1250(obsah).split(CrLf);
    QStringList blok;
    bool prvniBlok = true;
    const auto uzavriBlok = [&] {
        if (blok.isEmpty())
            return;
        const bool jenPoznamky = std::all_of(blok.cbegin(), blok.cend(),
                                             [](const QString &radek) { return JePoznamka(BezUvodnichMezer(radek)); });
        if (prvniBlok && jenPoznamky) {
            seznam.m_hlavicka = blok;
        } else {
            Tema tema;
            qsizetype od = 0;
            const QStringView prvni = BezUvodnichMezer(blok.front());
            if (JePoznamka(prvni) && !prvni.mid(1).trimmed().isEmpty()) {
                tema.nazev = prvni.mid(1).trimmed().toString();
                od = 1;
            }
            for (qsizetype i = od; i < blok.size(); ++i) {
                const QStringView radek = BezUvodnichMezer(blok.at(i));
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
        prvniBlok = false;
        blok.clear();
    };
    for (const QString &radek : radky) {
        if (BezUvodnichMezer(radek).isEmpty())
            uzavriBlok();
        else
            blok.append(radek);
    }
    uzavriBlok();
    return seznam;
}

void UpravySeznamu::DoplnHlavicku(const QStringList &hlavicka)
{
    if (m_hlavicka.isEmpty())
        m_hlavicka = hlavicka;
}

// ---------------------------------------------------------------- reading and editing

int UpravySeznamu::IndexRadku(MistoTajenky misto) const
{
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
    return int(m_temata.size() - 1);
}

void UpravySeznamu::PrejmenujTema(int tema, const QString &nazev)
{
    m_temata[tema].nazev = nazev.trimmed();
}

void UpravySeznamu::OdeberTema(int tema)
{
    m_temata.removeAt(tema);
    Zneplatni();
}

MistoTajenky UpravySeznamu::PridejTajenku(int tema, const QString &zadani)
{
    m_temata[tema].radky.append({UpravZadani(zadani), false});
    Zneplatni();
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
    for (const MistoTajenky &misto : *nalez) {
        if (!krome || misto != *krome)
            return misto;
    }
    return std::nullopt;
}

std::optional<QString> UpravySeznamu::ChybaTajenky(const QString &tajenka, std::optional<MistoTajenky> krome) const
{
    std::optional<QString> shoda;
    if (const std::optional<MistoTajenky> stejna = NajdiStejnou(tajenka, krome))
        shoda = QStringLiteral("Tajenka už v seznamu je") + VTematu(m_temata, stejna->tema, QStringLiteral("téma "))
                + QLatin1Char('.');
    return Chyba(tajenka, shoda);
}

std::optional<QString> UpravySeznamu::ChybaNazvuTematu(const QString &nazev, int krome) const
{
    const QString upraveny = nazev.trimmed();
    if (upraveny.isEmpty())
        return QStringLiteral("Zadejte název tématu.");
    const QList<char32_t> neulozitelne = Znaky(upraveny, LzeUlozitZnak);
    if (!neulozitelne.isEmpty()) {
        const bool jeden = neulozitelne.size() == 1;
        return (jeden ? QStringLiteral("Znak ") : QStringLiteral("Znaky ")) + PopisZnaku(neulozitelne)
               + QStringLiteral(" nelze v souboru tajenek uložit.");
    }
    const QList<char32_t> ridici = Znaky(upraveny, [](char32_t kod) { return kod >= 0x20 && kod != 0x7F; });
    if (!ridici.isEmpty())
        return QStringLiteral("Název tématu nesmí obsahovat ") + PopisZnaku(ridici) + QLatin1Char('.');
    const int stejne = NajdiTema(upraveny);
    if (stejne >= 0 && stejne != krome)
        return QStringLiteral("Téma ") + VUvozovkach(m_temata.at(stejne).nazev) + QStringLiteral(" už v seznamu je.");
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
            std::optional<QString> shoda;
            const QList<MistoTajenky> &stejne = index.find(velka).value();
            if (stejne.size() > 1) {
                const MistoTajenky jina = stejne.front() == misto ? stejne.at(1) : stejne.front();
                shoda = QStringLiteral("Tajenka je v seznamu vícekrát")
                        + VTematu(m_temata, jina.tema, QStringLiteral("také v tématu ")) + QLatin1Char('.');
            }
            if (std::optional<QString> duvod = Chyba(velka, shoda))
                kontrola.chyby.append({misto, *duvod});
        }
    }
    if (PocetTajenek() == 0)
        kontrola.celkova = QStringLiteral("V seznamu není žádná tajenka.");
    else if (PocetRadku() > NejviceRadku)
        kontrola.celkova = QStringLiteral("Seznam má více než %1 řádků.").arg(NejviceRadku);
    else if (kontrola.chyby.isEmpty() && !Obsah())
        kontrola.celkova = QStringLiteral("Poznámka v seznamu obsahuje znak, který nelze uložit.");
    return kontrola;
}

// ---------------------------------------------------------------- writing

qsizetype UpravySeznamu::PocetRadku() const
{
    qsizetype radku = m_hlavicka.size();
    qsizetype bloku = m_hlavicka.isEmpty() ? 0 : 1;
    for (const Tema &tema : m_temata) {
        const qsizetype vTematu = (tema.nazev.isEmpty() ? 0 : 1) + tema.radky.size();
        radku += vTematu;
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
    return std::count_if(radky.cbegin(), radky.cend(), [](const RadekDovozu &radek) { return !radek.duvod; });
}

QStringList Dovoz::Prijate() const
{
    QStringList prijate;
    for (const RadekDovozu &radek : radky) {
        if (!radek.duvod)
            prijate << radek.tajenka;
    }
    return prijate;
}

QString DekodujText(const QByteArray &obsah, QString *kodovani)
{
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
    nazvi(jenAscii ? QStringLiteral("ASCII") : QStringLiteral("Windows-1250"));
    return platform::TextZWindows1250(obsah);
}

Dovoz RozeberDovoz(const QByteArray &obsah, const UpravySeznamu &seznam)
{
    Dovoz dovoz;
    QString text = DekodujText(obsah, &dovoz.kodovani);
    text.replace(CrLf, QStringLiteral("\n"));
    text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    const QStringList radky = text.split(QLatin1Char('\n'));
    if (radky.size() > NejviceRadku) {
        dovoz.chyba = QStringLiteral("Soubor má více než %1 řádků.").arg(NejviceRadku);
        return dovoz;
    }
    // The first taken line of each entry: a later equal line is refused in its favour.
    QHash<QString, int> prijate;
    for (int i = 0; i < radky.size(); ++i) {
        const QString upraveny = radky.at(i).trimmed();
        if (upraveny.isEmpty())
            continue;
        RadekDovozu radek;
        radek.cislo = i + 1;
        radek.text = radky.at(i);
        radek.tajenka = game::VelkaPismena(upraveny);
        if (JePoznamka(upraveny)) {
            radek.duvod = QStringLiteral("Řádek je poznámka (začíná znakem \"!\").");
        } else if (seznam.NajdiStejnou(radek.tajenka)) {
            radek.duvod = seznam.ChybaTajenky(radek.tajenka);
        } else {
            std::optional<QString> shoda;
            if (const auto drive = prijate.constFind(radek.tajenka); drive != prijate.cend())
                shoda = QStringLiteral("Stejná tajenka už je na řádku %1.").arg(*drive);
            radek.duvod = Chyba(radek.tajenka, shoda);
            if (!radek.duvod)
                prijate.insert(radek.tajenka, radek.cislo);
        }
        dovoz.radky.append(radek);
    }
    return dovoz;
}

} // namespace words
