#pragma once

#include "app/PopisekTematu.h"
#include "app/RozmeryOkna.h"
#include "appearance/AktivniVzhled.h"
#include "game/Hra.h"
#include "platform/HlasitaPlocha.h"
#include "platform/JedinaKopie.h"
#include "platform/Nastaveni.h"
#include "scores/frmSkore.h"
#include "words/NabidkaTajenek.h"
#include "words/SeznamTajenek.h"
#include "words/ZasobaTajenek.h"

#include <QMainWindow>
#include <array>
#include <optional>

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

    // The appearance: its name, and loading the named one into the window at once (the
    // program ends with a message when one of its files cannot be used).
    const QString &Vzhled() const { return m_vzhled.Nazev(); }
    const appearance::AktivniVzhled &AktivniVzhled() const { return m_vzhled; }
    void NactiVzhled(const QString &nazev);

    // The window's size: one of VolbyVelikosti, applied at once and kept at the close. The
    // factor is the choice where it fits the screen, else the largest that fits.
    void NastavVelikost(int volba);
    int VolbaVelikosti() const { return m_rozmery.Volba(); }
    qreal Meritko() const { return m_rozmery.Meritko(); }

    void NovaHra();
    void ZobrazCast();
    void PrictiBody(qint16 body);
    void cmdPismeno_Click(int Index);
    void StiskniPismeno(int Index);

    const game::Hra &Hra() const { return m_hra; }
    const words::ZasobaTajenek &Zasoba() const { return m_zasoba; }
    // The player's choice of words: the themes by name (empty: all), the difficulty (none:
    // any), the theme shown as a clue; and whether a round for two is being played.
    const QStringList &Temata() const { return m_temata; }
    std::optional<game::Obtiznost> Obtiznost() const { return m_obtiznost; }
    bool UkazovatTema() const { return m_ukazovatTema; }
    bool JeHraProDva() const { return m_hraProDva; }
    scores::frmSkore &NejlepsiSkore() { return m_frmSkore; }

    // Controls, addressed as the game addresses them. The keyboard sink also says what
    // happened to a screen reader.
    platform::HlasitaPlocha *picProstor;
    std::array<platform::PictureBox *, 2> picScena;
    QLabel *lblCast;
    QLabel *lblTajenka;
    QLabel *lblSkore;
    std::array<QPushButton *, PocetPismen> cmdPismeno;
    // The word's theme or a friend's hint, on the scene above the word; hidden without one.
    PopisekTematu *lblTema;

    QMenu *mnuHra;
    QAction *mnuNova;
    QAction *mnuSkore;
    QAction *mnuStav;
    QAction *mnuHraProDva;
    QAction *mnuKonec;
    QMenu *mnuNastaveni;
    QAction *mnuVzhled;
    QAction *mnuTajenky;
    QMenu *mnuVelikost;
    QAction *mnuZvetsit;
    QAction *mnuZmensit;
    QList<QAction *> mnuVelikosti; // in the order of VolbyVelikosti
    QAction *mnuTemata;
    QMenu *mnuObtiznost;
    QList<QAction *> mnuObtiznosti; // Lehká, Střední, Těžká, Jakákoli
    QAction *mnuUkazovatTema;
    QMenu *mnuNapoveda;
    QAction *mnuNavod;
    QAction *mnuOProgramu;
    // F10 opens the first menu, as on the desktops the game runs on.
    QAction *mnuOtevritNabidku;

    // The About text; `navod` is the installed guide's file, empty in a portable copy.
    static QString TextOProgramu(const QString &navod);

protected:
    void closeEvent(QCloseEvent *event) override;
    bool eventFilter(QObject *objekt, QEvent *udalost) override;

private:
    void VytvorOvladaci();
    void VytvorNabidky();

    void Form_Load();
    void Form_Unload();
    void NactiTajenky();
    void NastavTajenky(const words::VysledekSeznamu &vysledek);
    void NactiNastaveni();
    void UlozNastaveni();

    void ObnovZasobu();
    void DalsiTajenka();
    void SlovoDokonceno();
    void KonecHry();
    void ZpracujCekajiciUdalosti();
    void NabidniSkore(bool Konec);

    // What the window shows at a new size: the size ticked in the menu, the word fitted to
    // its line, the double-size pictures where they now show.
    void ZobrazVelikost(bool zmenena);
    void PrizpusobTajenku();

    // Shows what the model holds: the word, the score, the buttons and their colours.
    void ZobrazTajenku();
    void ZobrazSkore();
    void ZobrazTlacitka();

    void picProstor_KeyDown(int klavesa, bool ctrl);
    void picProstor_KeyPress(const QString &text);
    void picProstor_KeyUp(int klavesa, bool ctrl);

    // What the screen reader says: the guess's result, a new word, the state.
    void Ohlas(const QString &text);
    void OhlasTajenku();
    void mnuStav_Click();
    // One size larger (+1) or smaller (-1) than the window has now.
    void ZmenVelikost(int krok);

    // The choice of words: read with the list it chooses from, kept at the close; the words it
    // lets through, worked out only once a choice needs them.
    void NactiVolby();
    void UlozVolbu(const QString &klic, const QString &hodnota, bool vychozi);
    const words::NabidkaTajenek &Nabidka();
    void UplatniVyber(bool oznamit);
    void NastavObtiznost(std::optional<game::Obtiznost> obtiznost);
    // The clue above the word, and as the screen reader says it.
    void ZobrazTema();
    QString NapovedaNahlas();
    void KonecHryProDva();

    void mnuNova_Click();
    void mnuSkore_Click();
    void mnuHraProDva_Click();
    void mnuTemata_Click();
    void mnuUkazovatTema_Click(bool ukazovat);
    void mnuVzhled_Click();
    void mnuNavod_Click();
    void mnuTajenky_Click();
    void mnuOProgramu_Click();

    game::Hra m_hra;
    words::ZasobaTajenek m_zasoba;
    appearance::AktivniVzhled m_vzhled;
    platform::JedinaKopie m_jedinaKopie;
    scores::frmSkore m_frmSkore;
    words::ZasobaTajenek::NahodneCislo m_nahoda;
    platform::SouborNastaveni m_nastaveni;
    RozmeryOkna m_rozmery;
    bool m_uzavreno = false;
    // The first word is spoken once the window has the keyboard: before, nobody hears it.
    bool m_ohlasitPoAktivaci = false;

    QStringList m_radky; // the list's lines, for its themes
    std::optional<words::NabidkaTajenek> m_nabidka;
    QStringList m_temata;
    std::optional<game::Obtiznost> m_obtiznost;
    bool m_ukazovatTema = false;
    bool m_volbyNacteny = false;
    int m_indexTajenky = -1; // the word in play in the list; -1 for a friend's word
    bool m_hraProDva = false;
    QString m_napovedaProDva;
};

} // namespace app
