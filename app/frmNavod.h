#pragma once

#include <QDialog>

class QPlainTextEdit;
class QPushButton;

namespace app {

// The player's guide, the same Readme.txt that ships beside the game, in a window of the
// game: read-only, scrollable, at the main window's size.
class frmNavod : public QDialog
{
    Q_OBJECT

public:
    explicit frmNavod(qreal meritko = 1.0, QWidget *parent = nullptr);

    // The guide's text, decoded from the Windows-1250 of the shipped file.
    static QString Text();

    QPlainTextEdit *txtNavod;
    QPushButton *cmdZavrit;
};

} // namespace app
