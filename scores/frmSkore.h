#pragma once

#include "TabulkaSkore.h"

#include <QColor>
#include <QDialog>
#include <QPixmap>
#include <functional>

class QLabel;
class QLineEdit;
class QPushButton;
class PictureBox;

// The top-ten table. The object lives for the whole run and keeps the table between calls;
// its window is built for each call of Zobraz and destroyed afterwards.
class frmSkore
{
public:
    // pozadi gives the appearance's background picture; barva the colour of a Colors.dat line
    // (it ends the program when the file is bad).
    // rodic is the main window, over which the dialog is centred.
    frmSkore(std::function<QPixmap()> pozadi, std::function<QColor(int)> barva, QWidget *rodic = nullptr);

    // Konec: a game has ended and Skore is offered to the table (the dialog shows only if it
    // enters); otherwise the table is only shown. Returns when the dialog has closed.
    void Zobraz(bool Konec, qint16 Skore);

    bool Zmeneno() const { return m_zmeneno; }

    static QString CestaSouboru(); // Data/Main/HighScore.dat

    // The dialog window of one call; public so that tests can drive it.
    class Okno;

private:
    void Zapis();

    QStringList RadkyTabulky;
    TabulkaSkore m_tabulka;
    int NovaPozice = 0;
    bool m_zmeneno = false;
    std::function<QPixmap()> m_pozadi;
    std::function<QColor(int)> m_barva;
    QWidget *m_rodic;
};

class frmSkore::Okno : public QDialog
{
    Q_OBJECT

public:
    explicit Okno(QWidget *parent = nullptr);

    PictureBox *picSkore;
    QLineEdit *txtJmeno;
    QPushButton *cmdZavrit;
    QLabel *lblPoradi;
    QLabel *lblJmeno;
    QLabel *lblSkore;

    // The name box placed over row k of the names column, its text selected.
    void UkazJmeno(int k);
};
