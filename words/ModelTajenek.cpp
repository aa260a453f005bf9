/*
 * Presents an editable word list as a two-level Qt item model: top-level rows are themes, and
 * their children are the entries, each with an entry column and a fault column. Every edit goes
 * first to the UpravySeznamu in m_seznam and then to m_radky, which holds each theme's id and one
 * fault sentence per entry; row notifications wrap changes where rows come or go. Each edit ends
 * with Zkontroluj, which re-checks the whole list and signals the entries whose sentence changed.
 * Theme indexes carry internal id 0 and entry indexes carry their theme's id, which m_temaPodleId
 * maps back to the theme's current row.
 */
#include "words/ModelTajenek.h"

#include "game/Abeceda.h"

#include <QIdentityProxyModel>

namespace words {

namespace {

// The top-level rows with the name alone in their first column.
class JenNazvy : public QIdentityProxyModel
{
public:
    using QIdentityProxyModel::QIdentityProxyModel;

    QVariant data(const QModelIndex &index, int role) const override
    {
        // A theme row asked for DisplayRole gets NazevRole instead, so the name comes without the
        // entry count that ModelTajenek::data appends. Entry rows pass through unchanged.
        if (role == Qt::DisplayRole && index.isValid() && !index.parent().isValid())
            role = ModelTajenek::NazevRole;
        return QIdentityProxyModel::data(index, role);
    }
};

} // namespace

// Keeps the first delka UTF-16 units and adds an ellipsis, dropping one more unit if a surrogate
// pair would be split. For example, with delka 5, "abcd", an emoji and "x" is seven units; unit 4
// is a high surrogate, so the result is "abcd…".
QString ZacatekTextu(const QString &text, qsizetype delka)
{
    if (text.size() <= delka)
        return text;
    qsizetype konec = delka;
    if (text.at(konec - 1).isHighSurrogate())
        --konec;
    return text.left(konec) + QChar(0x2026);
}

ModelTajenek::ModelTajenek(QObject *parent)
    : QAbstractItemModel(parent)
{
    // The proxy is this model's QObject child, so it lives exactly as long as the model.
    auto *nazvy = new JenNazvy(this);
    nazvy->setSourceModel(this);
    m_nazvyTemat = nazvy;
    // Checking the empty list sets m_kontrola and m_shrnuti before any view asks for them.
    Zkontroluj();
}

// ---------------------------------------------------------------- edits

void ModelTajenek::Nastav(UpravySeznamu seznam)
{
    // A full reset: each theme gets a new id and empty reasons sized to its entry count, and the
    // Zkontroluj afterwards fills them in.
    beginResetModel();
    m_seznam = std::move(seznam);
    m_radky.clear();
    m_radky.reserve(m_seznam.Temata().size());
    for (int tema = 0; tema < m_seznam.Temata().size(); ++tema)
        m_radky.append(NovyRadek(tema));
    ObnovIdentity();
    endResetModel();
    Zkontroluj();
}

int ModelTajenek::PridejTema(const QString &nazev)
{
    // The new theme goes last, so the current count is its row. NovyRadek reads that same position
    // in m_seznam, so UpravySeznamu must append it there too.
    const int tema = int(m_radky.size());
    beginInsertRows({}, tema, tema);
    m_seznam.PridejTema(nazev);
    m_radky.append(NovyRadek(tema));
    // The id map is rebuilt before the notification ends, so parent() already resolves every entry
    // index for views reacting to the change.
    ObnovIdentity();
    endInsertRows();
    Zkontroluj();
    return tema;
}

void ModelTajenek::PrejmenujTema(int tema, const QString &nazev)
{
    m_seznam.PrejmenujTema(tema, nazev);
    const QModelIndex radek = IndexTematu(tema);
    emit dataChanged(radek, radek);
    // Reasons name the theme of the other entry.
    Zkontroluj();
}

void ModelTajenek::OdeberTema(int tema)
{
    beginRemoveRows({}, tema, tema);
    m_seznam.OdeberTema(tema);
    m_radky.removeAt(tema);
    // Themes after the removed one move up a row; without the rebuild, their entries' parents
    // would point at the old rows.
    ObnovIdentity();
    endRemoveRows();
    Zkontroluj();
}

MistoTajenky ModelTajenek::PridejTajenku(int tema, const QString &zadani)
{
    // Entries are appended at the end of their theme, and the assertion below checks that m_seznam
    // placed it there.
    const int radek = int(m_radky.at(tema).duvody.size());
    beginInsertRows(IndexTematu(tema), radek, radek);
    const MistoTajenky misto = m_seznam.PridejTajenku(tema, zadani);
    m_radky[tema].duvody.append(QString());
    endInsertRows();
    Q_ASSERT(misto.tajenka == radek);
    // The theme's display text includes its entry count.
    ZmenenPocet(tema);
    Zkontroluj();
    return misto;
}

void ModelTajenek::PridejTajenky(int tema, const QStringList &zadani)
{
    // An empty insert would give beginInsertRows a last row before its first.
    if (zadani.isEmpty())
        return;
    const int radek = int(m_radky.at(tema).duvody.size());
    beginInsertRows(IndexTematu(tema), radek, radek + int(zadani.size()) - 1);
    m_seznam.PridejTajenky(tema, zadani);
    // The new rows start with empty reasons until Zkontroluj fills them.
    m_radky[tema].duvody.resize(radek + zadani.size());
    endInsertRows();
    ZmenenPocet(tema);
    Zkontroluj();
}

void ModelTajenek::ZmenTajenku(MistoTajenky misto, const QString &zadani)
{
    m_seznam.ZmenTajenku(misto, zadani);
    const QModelIndex radek = IndexTajenky(misto);
    emit dataChanged(radek, radek);
    Zkontroluj();
}

void ModelTajenek::OdeberTajenku(MistoTajenky misto)
{
    beginRemoveRows(IndexTematu(misto.tema), misto.tajenka, misto.tajenka);
    m_seznam.OdeberTajenku(misto);
    m_radky[misto.tema].duvody.removeAt(misto.tajenka);
    endRemoveRows();
    ZmenenPocet(misto.tema);
    Zkontroluj();
}

ModelTajenek::RadekTematu ModelTajenek::NovyRadek(int tema)
{
    RadekTematu radek;
    // Each row record takes a fresh id from the counter, so an index made for a removed theme does
    // not resolve to a later one.
    radek.id = m_dalsiId++;
    radek.duvody.resize(m_seznam.Temata().at(tema).PocetTajenek());
    return radek;
}

void ModelTajenek::ObnovIdentity()
{
    m_temaPodleId.clear();
    m_temaPodleId.reserve(m_radky.size());
    for (int tema = 0; tema < m_radky.size(); ++tema)
        m_temaPodleId.insert(m_radky.at(tema).id, tema);
}

void ModelTajenek::ZmenenPocet(int tema)
{
    const QModelIndex radek = IndexTematu(tema);
    emit dataChanged(radek, radek);
}

void ModelTajenek::Zkontroluj()
{
    // The summary stays empty while the list is fine.
    m_kontrola = m_seznam.Zkontroluj();
    m_shrnuti = m_kontrola.JeVPoradku() ? QString() : m_kontrola.Shrnuti(m_seznam.Temata());

    QList<QStringList> nove(m_radky.size());
    for (int tema = 0; tema < m_radky.size(); ++tema)
        nove[tema].resize(m_radky.at(tema).duvody.size());
    for (const ChybaTajenky &chyba : std::as_const(m_kontrola.chyby))
        nove[chyba.misto.tema][chyba.misto.tajenka] = chyba.chyba.Veta();

    // Runs of entries whose reason changed, told to the views once the new reasons stand.
    struct Usek
    {
        int tema, od, po;
    };
    QList<Usek> useky;
    for (int tema = 0; tema < m_radky.size(); ++tema) {
        const QStringList &stare = m_radky.at(tema).duvody;
        const QStringList &duvody = nove.at(tema);
        int od = -1;
        // The loop runs one past the end, so a run that reaches the last entry is closed too. For
        // example, old ["", "x", "y"] against new ["", "", "z"] gives a single run covering
        // entries 1–2.
        for (int i = 0; i <= stare.size(); ++i) {
            const bool zmena = i < stare.size() && stare.at(i) != duvody.at(i);
            if (zmena && od < 0)
                od = i;
            else if (!zmena && od >= 0) {
                useky.append({tema, od, i - 1});
                od = -1;
            }
        }
        // The new lists have the old sizes, so the comparison above stays in range.
        m_radky[tema].duvody = std::move(nove[tema]);
    }
    for (const Usek &usek : std::as_const(useky)) {
        // Signals go out only after the new reasons are stored, so views that re-read data see
        // them. Each signal covers both columns.
        emit dataChanged(IndexTajenky({usek.tema, usek.od}, SloupecTajenka),
                         IndexTajenky({usek.tema, usek.po}, SloupecChyba));
    }
}

// ---------------------------------------------------------------- places and rows

QModelIndex ModelTajenek::IndexTematu(int tema, int sloupec) const
{
    return index(tema, sloupec);
}

QModelIndex ModelTajenek::IndexTajenky(MistoTajenky misto, int sloupec) const
{
    return index(misto.tajenka, sloupec, IndexTematu(misto.tema));
}

int ModelTajenek::TemaRadku(const QModelIndex &index) const
{
    // Gives the theme for either kind of row, or -1 for an invalid or foreign index, or for an
    // entry whose theme id is no longer in the map.
    if (!index.isValid() || index.model() != this)
        return -1;
    if (index.internalId() == 0)
        return index.row();
    return m_temaPodleId.value(index.internalId(), -1);
}

std::optional<MistoTajenky> ModelTajenek::MistoRadku(const QModelIndex &index) const
{
    // Only entry rows have a place; theme rows give nullopt.
    if (!index.isValid() || index.model() != this || index.internalId() == 0)
        return std::nullopt;
    const int tema = TemaRadku(index);
    if (tema < 0)
        return std::nullopt;
    return MistoTajenky{tema, index.row()};
}

QModelIndex ModelTajenek::index(int row, int column, const QModelIndex &parent) const
{
    if (row < 0 || column < 0 || column >= PocetSloupcu)
        return {};
    if (!parent.isValid())
        return row < m_radky.size() ? createIndex(row, column, quintptr(0)) : QModelIndex();
    // Only a theme's first cell has children.
    if (parent.model() != this || parent.internalId() != 0 || parent.column() != SloupecTajenka)
        return {};
    const RadekTematu &tema = m_radky.at(parent.row());
    return row < tema.duvody.size() ? createIndex(row, column, tema.id) : QModelIndex();
}

QModelIndex ModelTajenek::parent(const QModelIndex &index) const
{
    if (!index.isValid() || index.internalId() == 0)
        return {};
    const int tema = m_temaPodleId.value(index.internalId(), -1);
    return tema < 0 ? QModelIndex() : createIndex(tema, SloupecTajenka, quintptr(0));
}

int ModelTajenek::rowCount(const QModelIndex &parent) const
{
    if (!parent.isValid())
        return int(m_radky.size());
    // Entries and a theme's other columns have no children.
    if (parent.internalId() != 0 || parent.column() != SloupecTajenka)
        return 0;
    return int(m_radky.at(parent.row()).duvody.size());
}

int ModelTajenek::columnCount(const QModelIndex &) const
{
    return PocetSloupcu;
}

QVariant ModelTajenek::data(const QModelIndex &index, int role) const
{
    if (!index.isValid())
        return {};
    if (index.internalId() == 0) {
        // A theme row shows only its name with the entry count in parentheses; its fault cell
        // stays empty.
        if (index.column() != SloupecTajenka)
            return {};
        const Tema &tema = m_seznam.Temata().at(index.row());
        if (role == NazevRole)
            return ZacatekTextu(NazevTematu(tema));
        if (role == Qt::DisplayRole)
            return ZacatekTextu(NazevTematu(tema)) + QStringLiteral(" (")
                   + CeskeCislo(m_radky.at(index.row()).duvody.size()) + QLatin1Char(')');
        return {};
    }
    const std::optional<MistoTajenky> misto = MistoRadku(index);
    if (!misto)
        return {};
    const QString &duvod = m_radky.at(misto->tema).duvody.at(misto->tajenka);
    switch (role) {
    case Qt::DisplayRole:
        // The fault column shows the reason; the entry column shows the entry in capitals.
        if (index.column() == SloupecChyba)
            return ZacatekTextu(duvod);
        // Cut first: upper-casing the whole of a line that is a whole file would cost.
        return game::VelkaPismena(ZacatekTextu(m_seznam.Tajenka(*misto)));
    case Qt::ToolTipRole:
        return duvod.isEmpty() ? QVariant() : QVariant(ZacatekTextu(duvod));
    case ChybnaRole:
        // True exactly when the entry has a fault.
        return !duvod.isEmpty();
    default:
        return {};
    }
}

QVariant ModelTajenek::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return {};
    switch (section) {
    case SloupecTajenka:
        return QStringLiteral("Tajenka");
    case SloupecChyba:
        return QStringLiteral("Chyba");
    default:
        return {};
    }
}

Qt::ItemFlags ModelTajenek::flags(const QModelIndex &index) const
{
    if (!index.isValid())
        return Qt::NoItemFlags;
    const Qt::ItemFlags vybratelny = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
    // No row is editable; entries are marked childless, so views draw no expander for them.
    return index.internalId() == 0 ? vybratelny : vybratelny | Qt::ItemNeverHasChildren;
}

} // namespace words
