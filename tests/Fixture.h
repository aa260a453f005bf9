#pragma once

#include "platform/Zpravy.h"
#include "scores/TabulkaSkore.h"

#include <QColor>
#include <QList>
#include <QSettings>
#include <QStringList>
#include <QTemporaryDir>
#include <functional>
#include <memory>

namespace app {
class frmHlavni;
}

// What the error box would have ended: tests see it as an exception instead.
struct KonecProgramu
{
    int status;
};

// Runs akce on the first modal dialog that opens from now on, then closes it if akce has not;
// a polling timer, because the game may process events before the dialog exists.
void SModalnimDialogem(std::function<void(QWidget *)> akce);

// A Data folder of the test's own: a word list, one appearance "Standard" whose stage k is
// filled with the colour BarvaStadia(k), a splash picture and a high-score table.
class Fixture
{
public:
    explicit Fixture(const QStringList &tajenky = {QStringLiteral("SLOVO")});
    ~Fixture();

    QString Data() const;
    QString Cesta(const QString &podcesta) const;

    void ZapisTajenky(const QStringList &radky);
    void ZapisSoubor(const QString &podcesta, const QByteArray &obsah);
    void Smaz(const QString &podcesta);
    void VytvorVzhled(const QString &nazev);
    void ZapisTabulku(const scores::TabulkaSkore &tabulka);
    scores::TabulkaSkore CtiTabulku() const;

    static QColor BarvaStadia(const QString &vzhled, int stadium);

    // The settings file of this fixture, and QSettings on it: the game's file is one that
    // QSettings reads and writes alike.
    QString CestaNastaveni() const;
    std::unique_ptr<QSettings> Nastaveni() const;

    // A main window wired to this fixture, not yet loaded.
    std::unique_ptr<app::frmHlavni> Okno(QList<float> nahoda = {}) const;

    // Every message box shown so far; the answers given come from Odpovedi (OK or Ano by default).
    QList<platform::Zprava> Zpravy;
    QList<platform::Odpoved> Odpovedi;
    // The application's pointer shape when each message was shown (-1: none set).
    QList<int> Kurzory;
    QStringList Tituly() const;

private:
    QTemporaryDir m_slozka;
};
