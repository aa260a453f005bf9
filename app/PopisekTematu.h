#pragma once

#include <QLabel>

namespace app {

// A clue on the scene: the current word's theme or a friend's hint. It lies over pictures of
// any appearance, so its text sits on a plate of its own, as wide as the text, in a shade that
// keeps the text readable; a text too long for its place is drawn smaller, then shortened.
class PopisekTematu : public QLabel
{
    Q_OBJECT

public:
    explicit PopisekTematu(QWidget *parent = nullptr);

    // The text colour; the plate is light under dark text and dark under light text.
    void NastavBarvu(const QColor &barva);

protected:
    void paintEvent(QPaintEvent *event) override;
};

} // namespace app
