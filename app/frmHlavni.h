#pragma once

#include "Klavesnice.h"
#include "SingleInstance.h"
#include "ZasobaTajenek.h"
#include "frmSkore.h"

#include <QMainWindow>
#include <QPixmap>
#include <array>
#include <functional>
#include <memory>

class QAction;
class QLabel;
class QPushButton;
class QSettings;
class PictureBox;

// The game's window: the scene with the hanged man, the masked word, the score and the 26
// letter buttons. It owns the state of the game.
class frmHlavni : public QMainWindow
{
    Q_OBJECT

public:
    static constexpr int PocetPismen = 26;

    explicit frmHlavni(QWidget *parent = nullptr);
    ~frmHlavni() override;

    // The load step, then the window is shown.
    void Zobraz();

    // Seams for tests: the random source of the word supply and the settings store.
    void NastavNahodu(ZasobaTajenek::NahodneCislo nahoda);
    void NastavNastaveni(std::function<std::unique_ptr<QSettings>()> nastaveni);

    // The appearance: its name, and loading its pictures and colours into the window.
    QString Vzhled;
    void NactiVzhled();

    void NovaHra();
    void ZobrazCast();
    void PrictiBody(qint16 body);
    void OdectiBody(qint16 body);
    void cmdPismeno_Click(int Index);
    void StiskniPismeno(int Index);

    const QString &Tajenka() const { return m_tajenka; }
    qint16 Skore() const { return m_skore; }
    qint16 Chyby() const { return m_chyby; }
    const ZasobaTajenek &Zasoba() const { return m_zasoba; }
    frmSkore &NejlepsiSkore() { return m_frmSkore; }
    bool JeCervene(int Index) const;

    // Controls, addressed as the game addresses them.
    PictureBox *picProstor;
    std::array<PictureBox *, 2> picScena;
    QLabel *lblCast;
    QLabel *lblTajenka;
    QLabel *lblSkore;
    std::array<QPushButton *, PocetPismen> cmdPismeno;
    std::array<QPixmap, 10> picCast;  // the stage pictures, never shown themselves
    QPixmap picPozadiSkore;           // the background of the high-score dialog

    QAction *mnuNova;
    QAction *mnuSkore;
    QAction *mnuKonec;
    QAction *mnuVzhled;
    QAction *mnuOProgramu;

    static QString TextOProgramu();

protected:
    void closeEvent(QCloseEvent *event) override;
    bool eventFilter(QObject *objekt, QEvent *udalost) override;

private:
    void VytvorOvladaci();
    void VytvorNabidky();

    void Form_Load();
    void Form_Unload();
    void NactiTajenky();
    void NactiNastaveni();
    void UlozNastaveni();
    void Vycentruj();

    void ObnovZasobu();
    void DalsiTajenka();
    void SlovoDokonceno();
    bool KonecHry(); // true when the player chose to end the program
    void ZpracujCekajiciUdalosti();

    void picProstor_KeyDown(int klavesa, bool ctrl);
    void picProstor_KeyPress(const QString &text);
    void picProstor_KeyUp(int klavesa, bool ctrl);
    void ZobrazNapovedu();
    void ZrusNapovedu();
    void NastavBarvuTlacitka(int Index, const QColor &barva);

    void mnuNova_Click();
    void mnuSkore_Click();
    void mnuVzhled_Click();
    void mnuOProgramu_Click();

    ZasobaTajenek m_zasoba;
    QString m_tajenka;
    Klavesnice m_klavesnice;
    qint16 m_skore = 0;
    qint16 m_chyby = 0;

    SingleInstance m_jedinaKopie;
    frmSkore m_frmSkore;
    ZasobaTajenek::NahodneCislo m_nahoda;
    std::function<std::unique_ptr<QSettings>()> m_nastaveni;
    bool m_uzavreno = false;
    bool m_konciSlovo = false; // the end of a word is painting: no guess now
    bool m_vycentrovat = false; // no stored position: centre once the frame is known
};
