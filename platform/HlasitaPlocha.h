#pragma once

#include "platform/PictureBox.h"

#include <QAccessible>

#include <memory>

// A picture panel that holds the keyboard focus and can have a text spoken by a screen
// reader at once, while the focus stays where it is: the game's keyboard sink says what a
// guess did. Each text is a new child that exists only for the screen reader. Where Qt can
// send announcements (6.8 and later), the text goes out as one; with an older Qt the child
// takes the focus in the accessibility tree, the one thing older screen readers speak
// reliably (a changed name or description of the focused widget reaches Orca 43 without its
// text).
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
    // The event by which the newest text reaches a screen reader; none before the first.
    std::unique_ptr<QAccessibleEvent> UdalostOhlasu();

private:
    HlasitaPlocha() = default;
    QString m_posledni;
};

} // namespace platform
