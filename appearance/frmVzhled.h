#pragma once

#include <QDialog>
#include <QStringList>
#include <functional>

class QListWidget;
class QPushButton;

namespace appearance {

// Chooses one of the appearances. OK makes the chosen one current and loads it at once;
// Storno changes nothing.
class frmVzhled : public QDialog
{
    Q_OBJECT

public:
    // nazvy are the appearances on offer; vzhled is the main window's current appearance
    // name, which OK sets before calling nactiVzhled to load it.
    // meritko draws it at the main window's size.
    frmVzhled(const QStringList &nazvy, QString &vzhled, std::function<void()> nactiVzhled, QWidget *parent = nullptr,
              qreal meritko = 1.0);

    QListWidget *lstVzhledy;
    QPushButton *cmdOK;
    QPushButton *cmdStorno;

protected:
    void keyPressEvent(QKeyEvent *event) override;

private:
    void Form_Load(const QStringList &nazvy);
    void lstVzhledy_Click();
    void cmdOK_Click();

    QString &m_vzhled;
    std::function<void()> m_nactiVzhled;
};

} // namespace appearance
