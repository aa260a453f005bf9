#pragma once

// Typing into a widget as a keyboard would, any character: QTest::keyClicks takes ASCII only.

#include <QApplication>
#include <QKeyEvent>
#include <QString>
#include <QWidget>

inline void Pis(QWidget *cil, const QString &text)
{
    for (QChar znak : text) {
        QKeyEvent stisk(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(znak));
        QApplication::sendEvent(cil, &stisk);
        QKeyEvent pusteni(QEvent::KeyRelease, Qt::Key_unknown, Qt::NoModifier, QString(znak));
        QApplication::sendEvent(cil, &pusteni);
    }
}
