#pragma once

#include <QDialog>
#include <functional>

class QListWidget;
class QListWidgetItem;
class QPushButton;

// Chooses one of the appearances, the folders under Data/Appearances. OK makes the chosen
// one current and loads it at once; Storno changes nothing.
class frmVzhled : public QDialog
{
    Q_OBJECT

public:
    // vzhled is the main window's current appearance name; nactiVzhled loads it.
    frmVzhled(QString &vzhled, std::function<void()> nactiVzhled, QWidget *parent = nullptr);

    QListWidget *lstVzhledy;
    QPushButton *cmdOK;
    QPushButton *cmdStorno;

protected:
    void keyPressEvent(QKeyEvent *event) override;

private:
    void Form_Load();
    void lstVzhledy_Click();
    void cmdOK_Click();

    QString &m_vzhled;
    std::function<void()> m_nactiVzhled;
};
