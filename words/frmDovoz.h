#pragma once

#include "words/UpravySeznamu.h"

#include <QDialog>

class QComboBox;
class QLabel;
class QPushButton;
class QTreeWidget;

namespace words {

// Shows which lines of a text file would be taken and which are refused, and why, before
// anything changes; OK adds the taken ones to the theme chosen here.
class frmDovoz : public QDialog
{
    Q_OBJECT

public:
    frmDovoz(const QString &cesta, const Dovoz &dovoz, const UpravySeznamu &seznam, QWidget *parent = nullptr);

    // The theme chosen: an existing one or the name of a new one.
    QString Tema() const;

    QLabel *lblShrnuti;
    QTreeWidget *trvRadky;
    QComboBox *cboTema;
    QLabel *lblDuvodTematu;
    QPushButton *cmdPridat;
    QPushButton *cmdStorno;

    static QString VychoziTema() { return QStringLiteral("Moje slova"); }

protected:
    void keyPressEvent(QKeyEvent *event) override;
    bool eventFilter(QObject *objekt, QEvent *udalost) override;

private:
    void ObnovTlacitka();

    const UpravySeznamu &m_seznam;
    qsizetype m_prijatych = 0;
};

} // namespace words
