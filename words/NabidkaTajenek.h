#pragma once

#include "game/Obtiznost.h"

#include <QList>
#include <QStringList>
#include <optional>

// What the game may deal from its word list when the player chooses themes and a
// difficulty: the themes of the list (the groups the word list window shows, each headed by
// a comment line) with their counts, the theme and the difficulty of each word, and which
// words a choice lets through.
namespace words {

class NabidkaTajenek
{
public:
    struct Tema
    {
        QString nazev; // the heading; empty for words under none
        qsizetype pocet = 0;
    };

    NabidkaTajenek() = default;
    // radky: the lines of the list as the game read them; tajenky: its words in file order.
    NabidkaTajenek(const QStringList &radky, const QStringList &tajenky);

    // Every theme once, in the order of the list; two groups under one heading are one theme.
    const QList<Tema> &Temata() const { return m_temata; }
    QString TemaTajenky(qsizetype index) const;
    game::Obtiznost ObtiznostTajenky(qsizetype index) const;

    // One flag per word: in one of the themes (all when the list is empty; names the list no
    // longer has are left out) and of the difficulty (any when none).
    QList<bool> Vyber(const QStringList &temata, std::optional<game::Obtiznost> obtiznost) const;

private:
    QList<Tema> m_temata;
    QList<int> m_temaTajenky; // index into m_temata, per word
    QList<game::Obtiznost> m_obtiznost;
};

} // namespace words
