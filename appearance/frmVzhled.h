#pragma once

#include <QDialog>
#include <QStringList>

class QListWidget;
class QPushButton;

namespace appearance {

// Chooses one of the appearances: exec() returns Accepted when the player confirmed one,
// which VybranyVzhled() then names; Storno or closing the window choose nothing.
class frmVzhled : public QDialog
{
    Q_OBJECT

public:
    // nazvy are the appearances on offer; vzhled, the current one, is selected at first.
    // meritko draws the dialog at the main window's size.
    frmVzhled(const QStringList &nazvy, const QString &vzhled, QWidget *parent = nullptr, qreal meritko = 1.0);

    // The appearance confirmed by OK, Enter or a double-click.
    const QString &VybranyVzhled() const { return m_volba; }

    QListWidget *lstVzhledy;
    QPushButton *cmdOK;
    QPushButton *cmdStorno;

protected:
    void keyPressEvent(QKeyEvent *event) override;

private:
    void Form_Load(const QStringList &nazvy, const QString &vzhled);
    void lstVzhledy_Click();
    void cmdOK_Click();

    QString m_volba;
};

} // namespace appearance
