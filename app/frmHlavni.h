#pragma once

#include "appearance/Nastaveni.h"
#include "game/Hra.h"
#include "platform/JedinaKopie.h"
#include "scores/frmSkore.h"
#include "words/ZasobaTajenek.h"

#include <QMainWindow>
#include <QPixmap>
#include <array>

class QAction;
class QMenu;
class QLabel;
class QPushButton;

namespace platform {
class PictureBox;
}

namespace app {

// The game's window: the scene with the hanged man, the masked word, the score and the 26
// letter buttons. It shows the game model, runs the game's dialogs and messages, and keeps
// no game state in a widget.
class frmHlavni : public QMainWindow
{
    Q_OBJECT

public:
    static constexpr int PocetPismen = game::Hra::PocetPismen;

    explicit frmHlavni(QWidget *parent = nullptr);
    ~frmHlavni() override;

    // The load step, then the window is shown.
    void Zobraz();

    // Seams for tests: the random source of the word supply and the settings file.
    void NastavNahodu(words::ZasobaTajenek::NahodneCislo nahoda);
    void NastavSouborNastaveni(const QString &cesta);

    // The appearance: its name, and loading its pictures and colours into the window.
    const QString &Vzhled() const { return m_vzhled; }
    void NactiVzhled();

    // The window's size: one of appearance::VolbyVelikosti, applied at once and kept at the
    // close. The factor is the choice where it fits the screen, else the largest that fits.
    void NastavVelikost(int volba);
    int VolbaVelikosti() const { return m_volbaVelikosti; }
    qreal Meritko() const { return m_meritko; }

    void NovaHra();
    void ZobrazCast();
    void PrictiBody(qint16 body);
    void cmdPismeno_Click(int Index);
    void StiskniPismeno(int Index);

    const game::Hra &Hra() const { return m_hra; }
    const words::ZasobaTajenek &Zasoba() const { return m_zasoba; }
    scores::frmSkore &NejlepsiSkore() { return m_frmSkore; }

    // Controls, addressed as the game addresses them.
    platform::PictureBox *picProstor;
    std::array<platform::PictureBox *, 2> picScena;
    QLabel *lblCast;
    QLabel *lblTajenka;
    QLabel *lblSkore;
    std::array<QPushButton *, PocetPismen> cmdPismeno;
    std::array<QPixmap, 10> picCast; // the stage pictures, never shown themselves
    QPixmap picPozadiSkore;          // the background of the high-score dialog

    QAction *mnuNova;
    QAction *mnuSkore;
    QAction *mnuKonec;
    QAction *mnuVzhled;
    QAction *mnuTajenky;
    QMenu *mnuVelikost;
    QList<QAction *> mnuVelikosti; // in the order of appearance::VolbyVelikosti
    QAction *mnuNavod;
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
    void KonecHry();
    void ZpracujCekajiciUdalosti();
    void NabidniSkore(bool Konec);

    // Lays the window out at the factor of the chosen size, its pictures and menus included.
    void UplatniMeritko();
    qreal UrciMeritko() const;
    void PrizpusobTajenku();
    void UdrzNaObrazovce();
    void NactiVzhledVMeritku(bool dvojite);

    // Shows what the model holds: the word, the score, the buttons and their colours.
    void ZobrazTajenku();
    void ZobrazSkore();
    void ZobrazTlacitka();

    void picProstor_KeyDown(int klavesa, bool ctrl);
    void picProstor_KeyPress(const QString &text);
    void picProstor_KeyUp(int klavesa, bool ctrl);

    void mnuNova_Click();
    void mnuSkore_Click();
    void mnuVzhled_Click();
    void mnuNavod_Click();
    void mnuTajenky_Click();
    void mnuOProgramu_Click();

    game::Hra m_hra;
    words::ZasobaTajenek m_zasoba;
    QString m_vzhled;
    platform::JedinaKopie m_jedinaKopie;
    scores::frmSkore m_frmSkore;
    words::ZasobaTajenek::NahodneCislo m_nahoda;
    appearance::SouborNastaveni m_nastaveni;
    // The double-size copies: their files, and the pictures once first shown.
    std::array<QString, 10> m_souboryCastiDvojite;
    std::array<QPixmap, 10> m_castiDvojite;
    QString m_souborPozadiDvojiteho;
    int m_volbaVelikosti = 100;
    qreal m_meritko = 1.0;
    bool m_dvojiteNacteno = false; // the appearance's double-size copies are loaded
    int m_vyskaNabidky = 0;        // the menu bar at 100 %
    bool m_uzavreno = false;
    bool m_vycentrovat = false; // no stored position: centre once the frame is known
};

} // namespace app
