/*
 * Paints the picture from the top-left corner over the palette's Window colour: pixel for pixel at
 * scale 1, otherwise smoothly scaled, and from the double-size copy once scale times the screen's
 * pixel ratio reaches 1.5.
 */
#include "platform/PictureBox.h"

#include <QPainter>

namespace platform {

namespace {
// From here on a design pixel covers enough screen pixels for the double-size copy to show.
constexpr qreal DvojiteOd = 1.5;
}

PictureBox::PictureBox(QWidget *parent)
    : QWidget(parent)
{
    // Without this the Window colour set by setBackground is never painted behind the picture and
    // the children.
    setAutoFillBackground(true);
}

void PictureBox::setPicture(const QPixmap &picture, const QPixmap &doubleSize)
{
    m_picture = picture;
    m_doubleSize = doubleSize;
    update();
}

void PictureBox::setBackground(const QColor &color)
{
    QPalette barvy = palette();
    barvy.setColor(QPalette::Window, color);
    setPalette(barvy);
}

void PictureBox::setScale(qreal scale)
{
    m_scale = scale;
    update();
}

bool PictureBox::usesDoubleSize() const
{
    // Example: scale 1.0 on a screen with ratio 2.0 gives 2.0, so the copy is used; scale 1.25 at
    // ratio 1.0 gives 1.25, so it is not.
    return !m_doubleSize.isNull() && m_scale * devicePixelRatioF() >= DvojiteOd;
}

void PictureBox::paintEvent(QPaintEvent *)
{
    if (m_picture.isNull())
        return;
    QPainter painter(this);
    if (!usesDoubleSize() && m_scale == 1.0) {
        painter.drawPixmap(0, 0, m_picture);
        return;
    }
    const QPixmap &zdroj = usesDoubleSize() ? m_doubleSize : m_picture;
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    // The target is the single picture's size times the scale for either source, so the
    // double-size copy covers exactly the same area.
    painter.drawPixmap(QRectF(0, 0, m_picture.width() * m_scale, m_picture.height() * m_scale), zdroj,
                       QRectF(zdroj.rect()));
}

void PictureBox::focusInEvent(QFocusEvent *event)
{
    QWidget::focusInEvent(event);
    emit focusReceived();
}

} // namespace platform
