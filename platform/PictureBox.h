#pragma once

#include <QPixmap>
#include <QWidget>

namespace platform {

// A panel that paints its picture unscaled at its top-left corner, clipped, over its
// background colour. Labels and buttons sit on it as children.
class PictureBox : public QWidget
{
    Q_OBJECT

public:
    explicit PictureBox(QWidget *parent = nullptr);

    void setPicture(const QPixmap &picture);
    const QPixmap &picture() const { return m_picture; }
    void setBackground(const QColor &color);

signals:
    void focusReceived();

protected:
    void paintEvent(QPaintEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;

private:
    QPixmap m_picture;
};

} // namespace platform
