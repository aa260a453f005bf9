#pragma once

#include <QLabel>

// A label whose every new text a screen reader speaks at once, wherever the keyboard focus
// is: the reason under an entry box as the player types, a status line. Orca speaks a shown
// object whose role is a notification, and ignores a label whose text merely changes.
namespace platform {

class Oznameni : public QLabel
{
    Q_OBJECT

public:
    // Made without a parent and then put in place: a screen reader that asks about the label
    // while it is still being built would keep taking it for a plain label.
    static Oznameni *Vytvor(QWidget *rodic);

    // Shows the text, and has it spoken when it differs from the text shown.
    void Oznam(const QString &text);

private:
    Oznameni() = default;
};

} // namespace platform
