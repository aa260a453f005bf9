#pragma once

#include "scores/TabulkaSkore.h"

#include <QDialog>
#include <optional>

class QLabel;
class QLineEdit;
class QPushButton;

namespace appearance {
class AktivniVzhled;
}

namespace platform {
class PictureBox;
}

namespace scores {

// The top-ten table. The object lives for the whole run and keeps the table between calls;
// its window is built for each call of Zobraz and destroyed afterwards.
class frmSkore
{
public:
    // vzhled is the appearance in use, whose background the dialog shows and whose colours
    // its columns take; rodic is the main window, over which the dialog is centred.
    explicit frmSkore(const appearance::AktivniVzhled &vzhled, QWidget *rodic = nullptr);

    // The dialog is drawn at the main window's size.
    void NastavMeritko(qreal meritko) { m_meritko = meritko; }

    // Konec: a game has ended and Skore is offered to the table (the dialog shows only if it
    // enters); otherwise the table is only shown. Returns when the dialog has closed, or the
    // message of a fault that makes the table or the colours unusable; then nothing was
    // shown and nothing written.
    [[nodiscard]] std::optional<QString> Zobraz(bool Konec, qint16 Skore);

    // A new entry waits to be written: set when a score is placed, cleared once the table has
    // been written after it (or the write has failed and said so).
    bool Zmeneno() const { return m_zmeneno; }

    // The dialog window of one call; public so that tests can drive it.
    class Okno;

private:
    void Zapis();

    QStringList m_radkyTabulky;
    TabulkaSkore m_tabulka;
    // The table as read before the new entry was placed, for placing it again into the table
    // as another copy of the game may have left it in the meantime.
    TabulkaSkore m_predUmistenim;
    int m_novaPozice = 0;
    bool m_zmeneno = false;
    const appearance::AktivniVzhled &m_vzhled;
    qreal m_meritko = 1.0;
    QWidget *m_rodic;
};

class frmSkore::Okno : public QDialog
{
    Q_OBJECT

public:
    explicit Okno(QWidget *parent = nullptr, qreal meritko = 1.0);

    platform::PictureBox *picSkore;
    QLineEdit *txtJmeno;
    QPushButton *cmdZavrit;
    QLabel *lblPoradi;
    QLabel *lblJmeno;
    QLabel *lblSkore;
    // The ranks, one label a row, each named for a screen reader after its whole row
    // ("3. místo: Řehoř, 820 bodů"), so that the table is heard row by row, not column by
    // column. They draw the rank column.
    std::array<QLabel *, TabulkaSkore::PocetMist> lblRadek;

    // The name box placed over row k of the names column, its text selected; a screen reader
    // hears which place the score reached.
    void UkazJmeno(int k, qint16 skore);
    // The rows as a screen reader reads them, from the table shown.
    void PojmenujRadky(const TabulkaSkore &tabulka);

private:
    qreal m_meritko;
};

} // namespace scores
