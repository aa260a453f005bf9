#pragma once

#include <QDialog>
#include <QList>
#include <QStringList>

class QLabel;
class QListWidget;
class QPushButton;

namespace words {

// Chooses the themes the game deals its words from: every theme of the list with the number
// of its words, each one ticked or not. At least one theme must stay chosen. The choice comes
// back after exec() by the themes' names.
class frmTemata : public QDialog
{
    Q_OBJECT

public:
    struct Polozka
    {
        QString nazev; // as the list names it; empty for words under no heading
        qsizetype pocet = 0;
    };

    // vybrana: the names chosen now; an empty list means all of them.
    frmTemata(const QList<Polozka> &temata, const QStringList &vybrana, QWidget *parent = nullptr, qreal meritko = 1.0);

    // The names chosen; empty when all are (the choice that also takes themes added later).
    QStringList Vybrana() const;

    // The name a theme is shown by: words under no heading are "Bez tématu".
    static QString ZobrazenyNazev(const QString &nazev);

    QLabel *lblTemata;
    QListWidget *lstTemata;
    QPushButton *cmdVse;
    QPushButton *cmdNic;
    QLabel *lblSouhrn;
    QPushButton *cmdOK;
    QPushButton *cmdStorno;

private:
    void ObnovSouhrn();
    void OznacVse(bool oznacit);

    QList<Polozka> m_temata;
};

} // namespace words
