// The baseline of the start-up and memory figures: what any Qt Widgets program pays for an
// empty window of the game's size with a menu bar, built exactly like the game.
#include <QApplication>
#include <QMainWindow>
#include <QMenuBar>
#include <QWidget>

int main(int argc, char *argv[])
{
    QApplication aplikace(argc, argv);
    QApplication::setStyle(QStringLiteral("Fusion"));
    QMainWindow okno;
    okno.setWindowTitle(QStringLiteral("Minimal 1.1"));
    okno.menuBar()->addMenu(QStringLiteral("Hra"))->addAction(QStringLiteral("Konec"), &okno, &QWidget::close);
    auto *plocha = new QWidget;
    plocha->setFixedSize(474, 375);
    okno.setCentralWidget(plocha);
    okno.show();
    return QApplication::exec();
}
