#include "app/frmNavod.h"

#include "platform/Meritko.h"
#include "platform/Soubory.h"

#include <QApplication>
#include <QFile>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

namespace app {

QString frmNavod::Text()
{
    // Built into the program, so the guide opens wherever the game runs from.
    QFile soubor(QStringLiteral(":/navod/Readme.txt"));
    if (!soubor.open(QIODevice::ReadOnly))
        return {};
    return platform::TextZWindows1250(soubor.readAll()).replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
}

frmNavod::frmNavod(qreal meritko, QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
{
    setObjectName(QStringLiteral("frmNavod"));
    setWindowTitle(QStringLiteral("Návod ke hře"));
    if (meritko != 1.0)
        setFont(platform::Pismo(QApplication::font().pointSizeF(), false, meritko));

    txtNavod = new QPlainTextEdit(this);
    txtNavod->setObjectName(QStringLiteral("txtNavod"));
    txtNavod->setAccessibleName(QStringLiteral("Návod ke hře"));
    txtNavod->setReadOnly(true);
    // A caret that the arrows move, so that a screen reader reads the guide line by line;
    // lines wrap to the window, so that nothing hides to the right.
    txtNavod->setTextInteractionFlags(Qt::TextSelectableByKeyboard | Qt::TextSelectableByMouse);
    txtNavod->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    txtNavod->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The guide is laid out in columns of a fixed-width type.
    QFont pismo = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    pismo.setPointSizeF(pismo.pointSizeF() * meritko);
    txtNavod->setFont(pismo);
    txtNavod->setPlainText(Text());

    cmdZavrit = new QPushButton(QStringLiteral("&Zavřít"), this);
    cmdZavrit->setObjectName(QStringLiteral("cmdZavrit"));
    cmdZavrit->setDefault(true);
    connect(cmdZavrit, &QPushButton::clicked, this, &QDialog::accept);

    auto *rozvrzeni = new QVBoxLayout(this);
    rozvrzeni->addWidget(txtNavod);
    rozvrzeni->addWidget(cmdZavrit, 0, Qt::AlignRight);

    // Wide enough for the guide's 78 columns, as tall as the screen allows.
    const QFontMetrics miry(pismo);
    const QSize chtena(miry.horizontalAdvance(QString(82, QLatin1Char('m'))), miry.lineSpacing() * 36);
    const QScreen *obrazovka = parent && parent->screen() ? parent->screen() : QGuiApplication::primaryScreen();
    resize(chtena.boundedTo(obrazovka->availableGeometry().size() * 0.9));
    txtNavod->setFocus();
}

} // namespace app
