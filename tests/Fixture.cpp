/*
 * Gives each test a Data folder of its own in a temporary directory and points the program's data
 * path, single-instance folder, exit hook and message-box answerer at this fixture; the destructor
 * unhooks them all again. The constructor fills the folder with a word list, the "Standard"
 * appearance, a splash picture and a ten-row score table before any window is made.
 * SModalnimDialogem lets a test act on a modal dialog that the code under test opens and then
 * waits on.
 */
#include "Pomocnici.h"
#include "Fixture.h"

#include "app/frmHlavni.h"
#include "game/Bodovani.h"
#include "platform/JedinaKopie.h"
#include "platform/Slozky.h"
#include "platform/Soubory.h"
#include "platform/Ukonceni.h"

#include <QApplication>
#include <QDir>
#include <QPointer>
#include <QTimer>
#include <QGuiApplication>
#include <QFile>
#include <QImage>
#include <QTest>

using namespace app;
using namespace platform;
using namespace scores;
using namespace words;

void SModalnimDialogem(std::function<void(QWidget *)> akce)
{
    // The timer has no parent and deletes itself once a dialog is found; until then it checks
    // every 10 ms, for as long as no modal dialog appears.
    auto *casovac = new QTimer;
    casovac->setInterval(10);
    QObject::connect(casovac, &QTimer::timeout, casovac, [casovac, akce] {
        // A QPointer, because akce may close and delete the dialog; the check below then sees null
        // instead of a dangling pointer.
        QPointer<QWidget> dialog = QApplication::activeModalWidget();
        if (!dialog)
            return;
        // Stopped before akce runs, so that it cannot fire again on the same dialog while akce
        // processes events.
        casovac->stop();
        casovac->deleteLater();
        akce(dialog);
        if (dialog && dialog->isVisible())
            dialog->close();
    });
    casovac->start();
}

Fixture::Fixture(const QStringList &tajenky)
{
    NastavData(Data());
    platform::JedinaKopie::NastavSlozku(m_slozka.path());
    // A throw rather than an exit, so that a test can catch KonecProgramu and check its status.
    NastavUkonceni([](int status) { throw KonecProgramu{status}; });
    NastavOdpovidac([this](const Zprava &zprava) {
        Zpravy.append(zprava);
        Kurzory.append(QGuiApplication::overrideCursor() ? int(QGuiApplication::overrideCursor()->shape()) : -1);
        // Queued answers are used first, in order; once none are left, an OK-only box gets OK and
        // any other box gets Ano.
        if (!Odpovedi.isEmpty())
            return Odpovedi.takeFirst();
        return zprava.tlacitka == Tlacitka::OK ? Odpoved::OK : Odpoved::Ano;
    });

    ZapisTajenky(tajenky);
    VytvorVzhled(QStringLiteral("Standard"));
    QImage uvod(400, 300, QImage::Format_RGB32);
    uvod.fill(Qt::darkBlue);
    QDir().mkpath(Cesta(QStringLiteral("Main")));
    uvod.save(Cesta(QStringLiteral("Main/WaitLogo.dat")), "PNG");
    // The scores 100 down to 10, so that a score of 55 enters at place 6.
    ZapisTabulku(::TabulkaSBody({100, 90, 80, 70, 60, 50, 40, 30, 20, 10}));
}

Fixture::~Fixture()
{
    // The answerer captures this, so each hook is cleared before the fixture goes away.
    NastavOdpovidac({});
    NastavUkonceni({});
    NastavData({});
    platform::JedinaKopie::NastavSlozku({});
}

QString Fixture::Data() const
{
    return m_slozka.filePath(QStringLiteral("Data"));
}

QString Fixture::Cesta(const QString &podcesta) const
{
    return QDir(Data()).filePath(podcesta);
}

void Fixture::ZapisSoubor(const QString &podcesta, const QByteArray &obsah)
{
    const QString cesta = Cesta(podcesta);
    QDir().mkpath(QFileInfo(cesta).absolutePath());
    QFile soubor(cesta);
    if (!soubor.open(QIODevice::WriteOnly))
        qFatal("cannot write %s", qPrintable(cesta));
    soubor.write(obsah);
}

void Fixture::Smaz(const QString &podcesta)
{
    QFile::remove(Cesta(podcesta));
}

void Fixture::ZapisTajenky(const QStringList &radky)
{
    ZapisSoubor(QStringLiteral("Tajenky.txt"), *platform::TextDoWindows1250(radky.join(QStringLiteral("\r\n"))));
}

QColor Fixture::BarvaStadia(const QString &vzhled, int stadium)
{
    // The hue comes from the name and moves 30 degrees a stage: if the hash mod 200 is 50, stage 3
    // gets hue 140.
    const int odstin = int(qHash(vzhled) % 200);
    return QColor::fromHsv((odstin + stadium * 30) % 360, 200, 200).toRgb();
}

void Fixture::VytvorVzhled(const QString &nazev)
{
    const QString slozka = QStringLiteral("Appearances/") + nazev + QLatin1Char('/');
    QDir().mkpath(Cesta(slozka));
    for (int stadium = 0; stadium < game::PocetStadii; ++stadium) {
        QImage obrazek(473, 249, QImage::Format_RGB32);
        obrazek.fill(BarvaStadia(nazev, stadium));
        // Odd stages are saved as BMP and even ones as PNG, so that loading is tested with both
        // formats.
        obrazek.save(Cesta(slozka + QStringLiteral("Part%1.dat").arg(stadium)), stadium % 2 ? "BMP" : "PNG");
    }
    QImage panel(473, 122, QImage::Format_RGB32);
    panel.fill(Qt::darkGray);
    panel.save(Cesta(slozka + QStringLiteral("DownPart.dat")), "JPEG");
    QImage pozadi(454, 295, QImage::Format_RGB32);
    pozadi.fill(Qt::darkGreen);
    pozadi.save(Cesta(slozka + QStringLiteral("ScoreBackground.dat")), "PNG");
    // Six colour lines, each an R,G,B triple ending in CRLF.
    ZapisSoubor(slozka + QStringLiteral("Colors.dat"), "255,255,0\r\n255,255,255\r\n0,255,255\r\n255,0,0\r\n0,255,0\r\n0,0,255\r\n");
}

void Fixture::ZapisTabulku(const TabulkaSkore &tabulka)
{
    ZapisSoubor(QStringLiteral("Main/HighScore.dat"), *tabulka.ObsahSouboru());
}

TabulkaSkore Fixture::CtiTabulku() const
{
    QFile soubor(Cesta(QStringLiteral("Main/HighScore.dat")));
    if (!soubor.open(QIODevice::ReadOnly))
        qFatal("no high-score table");
    TabulkaSkore tabulka;
    tabulka.NactiZaznamy(*TabulkaSkore::RozsifrujRadky(soubor.readAll()));
    return tabulka;
}

QString Fixture::CestaNastaveni() const
{
    return m_slozka.filePath(QStringLiteral("Kolovrat.conf"));
}

std::unique_ptr<QSettings> Fixture::Nastaveni() const
{
    return std::make_unique<QSettings>(CestaNastaveni(), QSettings::IniFormat);
}

std::unique_ptr<frmHlavni> Fixture::Okno(QList<float> nahoda) const
{
    auto okno = std::make_unique<frmHlavni>();
    okno->NastavSouborNastaveni(CestaNastaveni());
    // With an empty list the window keeps its own random source.
    if (!nahoda.isEmpty()) {
        // The given numbers in turn, then the last one again.
        okno->NastavNahodu([nahoda]() mutable { return nahoda.size() > 1 ? nahoda.takeFirst() : nahoda.front(); });
    }
    return okno;
}

QStringList Fixture::Tituly() const
{
    QStringList tituly;
    for (const Zprava &zprava : Zpravy)
        tituly << zprava.titulek;
    return tituly;
}
