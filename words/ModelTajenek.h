#pragma once

#include "platform/Texty.h"
#include "words/UpravySeznamu.h"

#include <QAbstractItemModel>
#include <QHash>

namespace words {

using platform::CeskeCislo;

// How much of a line a row shows: more than any word or theme name a player writes, and a
// bound for a line that is not one (a whole file without line ends).
inline constexpr qsizetype NejdelsiRadek = 200;

// The start of a text as a row shows it: at most delka characters, then "…".
QString ZacatekTextu(const QString &text, qsizetype delka = NejdelsiRadek);

// The word list as a tree: the themes are the top-level rows, "Zvířata (255)", and their
// entries the children, as the game shows them, with the reason an entry cannot stay in the
// second column and as its tooltip. Every edit of the list goes through here, so that views
// follow each change; after each one the whole list is checked again. The rows show a bounded
// start of a line; the list keeps the line whole.
class ModelTajenek : public QAbstractItemModel
{
    Q_OBJECT

public:
    enum Sloupec { SloupecTajenka, SloupecChyba, PocetSloupcu };
    // True on both cells of an entry with a fault.
    static constexpr int ChybnaRole = Qt::UserRole + 1;
    // A theme's name without its count.
    static constexpr int NazevRole = Qt::UserRole + 2;

    explicit ModelTajenek(QObject *parent = nullptr);

    const UpravySeznamu &Seznam() const { return m_seznam; }
    const KontrolaSeznamu &Kontrola() const { return m_kontrola; }
    // Why the list cannot be saved, in one sentence; empty when it can.
    const QString &Shrnuti() const { return m_shrnuti; }

    // A whole new list: views start afresh.
    void Nastav(UpravySeznamu seznam);

    int PridejTema(const QString &nazev);
    void PrejmenujTema(int tema, const QString &nazev);
    void OdeberTema(int tema);
    MistoTajenky PridejTajenku(int tema, const QString &zadani);
    void PridejTajenky(int tema, const QStringList &zadani);
    void ZmenTajenku(MistoTajenky misto, const QString &zadani);
    void OdeberTajenku(MistoTajenky misto);

    QModelIndex IndexTematu(int tema, int sloupec = SloupecTajenka) const;
    QModelIndex IndexTajenky(MistoTajenky misto, int sloupec = SloupecTajenka) const;
    // The theme of a row: its own or its entry's; -1 for none.
    int TemaRadku(const QModelIndex &index) const;
    // The entry of a row; nothing for a theme.
    std::optional<MistoTajenky> MistoRadku(const QModelIndex &index) const;

    // The themes' names alone, one row each, for a box that chooses a theme; owned by this model.
    QAbstractItemModel *NazvyTemat() const { return m_nazvyTemat; }

    QModelIndex index(int row, int column, const QModelIndex &parent = {}) const override;
    QModelIndex parent(const QModelIndex &index) const override;
    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;

private:
    // What the model keeps beside each theme: a number that stays while the themes before it
    // come and go (its entries' indexes point to their theme by it), and its entries' reasons.
    struct RadekTematu
    {
        quintptr id = 0;
        QStringList duvody; // one for each entry, empty for none
    };

    RadekTematu NovyRadek(int tema);
    void ObnovIdentity();
    void ZmenenPocet(int tema);
    // Checks the list again and tells the views of every reason that changed.
    void Zkontroluj();

    UpravySeznamu m_seznam;
    KontrolaSeznamu m_kontrola;
    QString m_shrnuti;
    QList<RadekTematu> m_radky;
    QHash<quintptr, int> m_temaPodleId;
    quintptr m_dalsiId = 1;
    QAbstractItemModel *m_nazvyTemat;
};

} // namespace words
