/*
 * Shows one stored picture over the whole control and reports the mouse as signals. setPicture
 * stores the image and schedules a repaint, and paintEvent draws it 1:1 or scaled to the control's
 * rect. m_leftDown is set on a left press and cleared on a left release, so clicked fires only
 * when a left press is followed by a left release that ends inside the control.
 */
#include "kit/ImageControl.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPointer>

namespace tav {

ImageControl::ImageControl(QWidget *parent)
    : QWidget(parent)
{
    setFocusPolicy(Qt::NoFocus);
    setAutoFillBackground(false);
}

void ImageControl::setPicture(const QImage &picture)
{
    m_picture = picture;
    // A picture covers the whole control: nothing behind it needs painting.
    setAttribute(Qt::WA_OpaquePaintEvent, !m_picture.isNull() && !m_picture.hasAlphaChannel());
    update();
}

void ImageControl::clearPicture()
{
    setPicture(QImage());
}

void ImageControl::paintEvent(QPaintEvent *)
{
    if (m_picture.isNull() || width() <= 0 || height() <= 0)
        return;
    QPainter p(this);
    if (m_picture.size() == size()) {
        p.drawImage(0, 0, m_picture);
    } else {
        p.setRenderHint(QPainter::SmoothPixmapTransform, true);
        p.drawImage(rect(), m_picture);
    }
}

void ImageControl::mousePressEvent(QMouseEvent *e)
{
    if (e->button() == Qt::LeftButton)
        m_leftDown = true;
    emit pressed(e);
}

void ImageControl::mouseMoveEvent(QMouseEvent *e)
{
    emit moved(e);
}

void ImageControl::mouseReleaseEvent(QMouseEvent *e)
{
    const bool click = m_leftDown && e->button() == Qt::LeftButton && rect().contains(e->position().toPoint());
    if (e->button() == Qt::LeftButton)
        m_leftDown = false;
    // A released handler may destroy this control; the guard keeps clicked from being emitted
    // after that.
    QPointer<ImageControl> self(this);
    emit released(e);
    if (self && click)
        emit clicked();
}

} // namespace tav
