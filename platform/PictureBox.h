#pragma once

#include <QPixmap>
#include <QWidget>

namespace platform {

// A panel that paints its picture from its top-left corner, clipped, over its background
// colour; labels and buttons sit on it as children. At the design size the picture is
// painted pixel for pixel; a window drawn larger scales it smoothly, from its double-size
// copy where there is one and the screen has the pixels for it.
class PictureBox : public QWidget
{
    Q_OBJECT

public:
    explicit PictureBox(QWidget *parent = nullptr);

    void setPicture(const QPixmap &picture, const QPixmap &doubleSize = {});
    const QPixmap &picture() const { return m_picture; }
    const QPixmap &doubleSizePicture() const { return m_doubleSize; }
    void setBackground(const QColor &color);

    // Design pixels to the widget's pixels.
    void setScale(qreal scale);
    qreal scale() const { return m_scale; }

    // True when painting now would use the double-size copy.
    bool usesDoubleSize() const;

signals:
    void focusReceived();

protected:
    void paintEvent(QPaintEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;

private:
    QPixmap m_picture;
    QPixmap m_doubleSize;
    qreal m_scale = 1.0;
};

} // namespace platform
