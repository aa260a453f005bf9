#include "platform/Obrazky.h"

#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <QTest>
#include <QtEndian>

namespace {

const QSize Box(473, 249);

// A 4100 × 4100 BMP of one colour, run-length encoded so that the file stays small while the
// picture would take 16 MB at one byte a pixel and 64 MB as the game draws it.
QByteArray VelkyBmp()
{
    constexpr int Strana = 4100;
    QByteArray data;
    for (int radek = 0; radek < Strana; ++radek) {
        for (int zbyva = Strana; zbyva > 0; zbyva -= 255) {
            data.append(char(qMin(zbyva, 255)));
            data.append(char(1)); // palette entry 1
        }
        data.append(char(0)).append(char(0)); // end of the row
    }
    data.append(char(0)).append(char(1)); // end of the picture
    QByteArray paleta;
    for (const QRgb barva : {qRgb(0, 0, 0), qRgb(90, 160, 220)})
        paleta.append(char(qBlue(barva))).append(char(qGreen(barva))).append(char(qRed(barva))).append(char(0));
    const auto u32 = [](quint32 hodnota) {
        QByteArray bajty(4, 0);
        qToLittleEndian(hodnota, bajty.data());
        return bajty;
    };
    const auto u16 = [](quint16 hodnota) {
        QByteArray bajty(2, 0);
        qToLittleEndian(hodnota, bajty.data());
        return bajty;
    };
    const quint32 odkud = 14 + 40 + quint32(paleta.size());
    QByteArray hlavicka = "BM" + u32(odkud + quint32(data.size())) + u32(0) + u32(odkud);
    hlavicka += u32(40) + u32(Strana) + u32(Strana) + u16(1) + u16(8) + u32(1 /* RLE8 */) + u32(quint32(data.size()))
                + u32(2835) + u32(2835) + u32(2) + u32(2);
    return hlavicka + paleta + data;
}

} // namespace

class TestObrazky : public QObject
{
    Q_OBJECT

private slots:
    void velkyObrazek_data();
    void velkyObrazek();
};

void TestObrazky::velkyObrazek_data()
{
    QTest::addColumn<QString>("soubor");
    QTest::addColumn<bool>("nacten"); // its visible corner is read; otherwise refused
    QTest::newRow("an interlaced PNG far larger than its box") << QFINDTESTDATA("obrazky/prokladany.png") << false;
    QTest::newRow("a GIF far larger than its box") << QFINDTESTDATA("obrazky/velky.gif") << false;
    QTest::newRow("a BMP far larger than its box") << "bmp" << false;
    QTest::newRow("a PNG far larger than its box") << "png" << true;
    QTest::newRow("a JPEG far larger than its box") << "jpg" << true;
}

void TestObrazky::velkyObrazek()
{
    // A picture far larger than its box is read only as far as it shows where its format
    // allows; where the format needs the whole picture decoded first, it is refused like a
    // broken picture rather than allowed to take the machine's memory.
    QFETCH(QString, soubor);
    QFETCH(bool, nacten);
    QTemporaryDir slozka;
    if (soubor == "bmp") {
        soubor = slozka.filePath("Part0.dat");
        QFile bmp(soubor);
        QVERIFY(bmp.open(QIODevice::WriteOnly));
        bmp.write(VelkyBmp());
    } else if (soubor == "png" || soubor == "jpg") {
        QImage obrazek(4100, 4100, QImage::Format_Grayscale8);
        obrazek.fill(160);
        const QString format = soubor;
        soubor = slozka.filePath("Part0.dat");
        QVERIFY(obrazek.save(soubor, qPrintable(format)));
    }
    QVERIFY2(QFile::exists(soubor), qPrintable(soubor));
    const QImage obrazek = platform::NactiObraz(soubor, Box);
    QCOMPARE(!obrazek.isNull(), nacten);
    if (nacten)
        QCOMPARE(obrazek.size(), Box);
}

QTEST_MAIN(TestObrazky)
#include "tst_obrazky.moc"
