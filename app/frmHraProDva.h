#pragma once

#include <QDialog>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace platform {
class Oznameni;
}

namespace app {

// A word from a friend: one player types a word or phrase, hidden as it is typed unless they
// choose to see it, and may add a clue; the other then guesses it. The entry follows the
// rules of the word list and says why not as the word list window does. The word and the
// clue come back after exec().
class frmHraProDva : public QDialog
{
    Q_OBJECT

public:
    explicit frmHraProDva(QWidget *parent = nullptr, qreal meritko = 1.0);

    // The word as the game will show it (upper-cased, spaces at its ends dropped).
    QString Tajenka() const;
    QString Napoveda() const;

    static constexpr int NejdelsiNapoveda = 80;

    QLineEdit *txtTajenka;
    QCheckBox *chkUkazat;
    platform::Oznameni *lblDuvod;
    QLineEdit *txtNapoveda;
    QPushButton *cmdHrat;
    QPushButton *cmdStorno;

private:
    void ObnovDuvod();
};

} // namespace app
