#include "kit/SkinButton.h"

#include "app/core/AppState.h"
#include "platform/ui/Fonts.h"
#include "platform/ui/Pictures.h"

#include <QMouseEvent>

namespace tav {

SkinButton::SkinButton(const QString &captionKey, QWidget *parent)
    : PictureBox(parent)
    , m_key(captionKey)
{
    setMouseTracking(true);
    setCursor(Qt::ArrowCursor);
    setBackColor(Qt::white);
}

void SkinButton::setCaptionText(const QString &text)
{
    m_text = text;
    m_fixedText = true;
}

void SkinButton::setCaptionKey(const QString &key)
{
    m_key = key;
    m_fixedText = false;
}

QString SkinButton::caption() const
{
    return m_fixedText ? m_text : getLanguageText(m_key);
}

void SkinButton::paintLook(const QString &code)
{
    const ButtonLook look = buttonLookFromCode(code);
    if (look == ButtonLook::Unknown)
        return;
    const QString text = caption();
    const double w = width();
    const double h = height();
    // The caption keeps 10 pixels free on each side; once made smaller it
    // never grows again.
    if (m_fitCaption)
        m_points = fitCaptionFont(text, QStringLiteral("Tahoma"), m_points, true, w - 20, MinCaptionPoints);
    CaptionStyle style;
    if (!m_pressedBlack)
        style.pressed = style.hover; // &H004040 on the stage buttons
    Canvas p(this);
    paintButton(p, 0, 0, w, h, look, text, tav::font(QStringLiteral("Tahoma"), m_points, true), style);
}

void SkinButton::setCommandStyle()
{
    m_points = 13;
    m_fitCaption = false;
    m_pressedBlack = true;
}

void SkinButton::paintPersistentNormal()
{
    setAutoRedraw(true);
    cls();
    paintLook(QStringLiteral("N"));
    refresh();
    setAutoRedraw(false);
}

void SkinButton::pointerMoved(QPointF pos, Qt::MouseButtons buttons)
{
    const bool inside = pos.x() > 0 && pos.x() <= width() && pos.y() > 0 && pos.y() <= height();
    if (!inside) {
        leave();
    } else if (!m_hover) {
        paintLook(buttons == Qt::LeftButton ? QStringLiteral("P") : QStringLiteral("H"));
        m_hover = true;
    }
    setCursor(m_hover ? handCursor() : QCursor(Qt::ArrowCursor));
}

void SkinButton::leave()
{
    if (!m_hover)
        return;
    paintLook(QStringLiteral("N"));
    m_hover = false;
    setCursor(Qt::ArrowCursor);
}

void SkinButton::mouseMoveEvent(QMouseEvent *e)
{
    pointerMoved(e->position(), e->buttons());
}

void SkinButton::leaveEvent(QEvent *e)
{
    // The pointer went away without a move inside us being reported outside.
    leave();
    PictureBox::leaveEvent(e);
}

void SkinButton::mousePressEvent(QMouseEvent *e)
{
    m_pressedInside = e->button() == Qt::LeftButton;
    if (m_hover)
        paintLook(QStringLiteral("P"));
}

void SkinButton::mouseReleaseEvent(QMouseEvent *e)
{
    const bool click = m_pressedInside && e->button() == Qt::LeftButton && rect().contains(e->position().toPoint());
    m_pressedInside = false;
    if (!click || !m_hover)
        return;
    paintPersistentNormal();
    m_hover = false;
    emit activated();
}

void SkinButton::resizeEvent(QResizeEvent *e)
{
    PictureBox::resizeEvent(e);
    paintPersistentNormal();
}

} // namespace tav
