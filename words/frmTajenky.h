#pragma once

#include "platform/Oznameni.h"
#include "words/UpravySeznamu.h"

#include <QDialog>
#include <functional>

class QComboBox;
class QLabel;
class QLineEdit;
class QModelIndex;
class QPushButton;
class QTreeView;

namespace words {

class ModelTajenek;

// The shipped word list as built into the program: the way back even when the portable
// Data/Tajenky.txt has been overwritten.
QByteArray PuvodniSeznam();

// The word list window: the list the game uses, grouped by its themes, to add, change and
// remove words and themes, to take words from a text file, to save, and to go back to the
// shipped list. It shows what the model of UpravySeznamu says and decides nothing itself; the
// list is shown and edited through ModelTajenek.
class frmTajenky : public QDialog
{
    Q_OBJECT

public:
    // meritko draws it at the main window's size.
    explicit frmTajenky(QWidget *parent = nullptr, qreal meritko = 1.0);

    // True once the list on disk has changed (saved or restored): the game reads it again.
    bool Ulozeno() const { return m_ulozeno; }
    const UpravySeznamu &Seznam() const;

    // The file dialog of "Načíst ze souboru"; tests give the path instead.
    using VyberSouboru = std::function<QString(QWidget *)>;
    void NastavVyberSouboru(VyberSouboru vyber) { m_vyberSouboru = std::move(vyber); }

    void reject() override;

    QTreeView *trvSeznam;
    QLineEdit *txtTajenka;
    platform::Oznameni *lblDuvod;
    QComboBox *cboTema;
    QPushButton *cmdPridat;
    QPushButton *cmdZmenit;
    QPushButton *cmdOdebrat;
    QLineEdit *txtTema;
    platform::Oznameni *lblDuvodTematu;
    QPushButton *cmdNoveTema;
    QPushButton *cmdPrejmenovatTema;
    QPushButton *cmdOdebratTema;
    QPushButton *cmdNacist;
    QPushButton *cmdObnovit;
    platform::Oznameni *lblStav;
    QPushButton *cmdUlozit;
    QPushButton *cmdZavrit;

protected:
    void keyPressEvent(QKeyEvent *event) override;
    bool eventFilter(QObject *objekt, QEvent *udalost) override;

private:
    void VytvorOvladaci();
    void Nacti();
    void ObnovTlacitka();
    void Zmeneno(const QString &akce);

    std::optional<MistoTajenky> VybranaTajenka() const;
    int VybraneTema() const;
    void Vyber(const QModelIndex &radek);

    void trvSeznam_CurrentChanged(const QModelIndex &radek);
    void cboTema_Changed(int index);
    void cmdPridat_Click();
    void cmdZmenit_Click();
    void cmdOdebrat_Click();
    void cmdNoveTema_Click();
    void cmdPrejmenovatTema_Click();
    void cmdOdebratTema_Click();
    void cmdNacist_Click();
    void cmdObnovit_Click();
    void cmdUlozit_Click();

    ModelTajenek *m_model;
    QString m_akce; // what the last action did, for the status line
    bool m_zmeneno = false;
    bool m_ulozeno = false;
    VyberSouboru m_vyberSouboru;
};

} // namespace words
