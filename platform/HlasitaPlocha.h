#pragma once

#include "platform/PictureBox.h"

// A picture panel that holds the keyboard focus and can have a text spoken by a screen
// reader at once, while the focus stays where it is: the game's keyboard sink says what a
// guess did. Orca speaks a new object taking the accessible focus, and nothing else reliably
// (a changed name or description of the focused widget reaches it without its text); so each
// text is a new child that exists only for the screen reader and takes the focus in the
// accessibility tree.
namespace platform {

class HlasitaPlocha : public PictureBox
{
    Q_OBJECT

public:
    // Made without a parent and then put in place: a screen reader that asks about the panel
    // while it is still being built would keep taking it for a plain one.
    static HlasitaPlocha *Vytvor(QWidget *rodic);

    // The text a screen reader speaks now. Nothing happens without one.
    void Ohlas(const QString &text);
    // The newest text, as the accessibility tree holds it.
    QString PosledniOhlas() const { return m_posledni; }

private:
    HlasitaPlocha() = default;
    QString m_posledni;
};

} // namespace platform
