#include "app/LinkLabel.h"

#include <QMouseEvent>

namespace tav {

AutoLabel::AutoLabel(QWidget *parent)
    : QLabel(parent)
{
    setContentsMargins(0, 0, 0, 0);
    setMargin(0);
    setIndent(0);
    setAutoFillBackground(false);
    setAttribute(Qt::WA_TranslucentBackground);
    setTextFormat(Qt::PlainText);
}

void AutoLabel::setCaption(const QString &text)
{
    setText(text);
    adjustSize();
}

void AutoLabel::setLabelFont(const QFont &f)
{
    setFont(f);
    adjustSize();
}

void AutoLabel::setTextColor(const QColor &c)
{
    QPalette pal = palette();
    pal.setColor(QPalette::WindowText, c);
    pal.setColor(QPalette::Disabled, QPalette::WindowText, QColor(150, 150, 150));
    setPalette(pal);
}

void AutoLabel::setRightAligned(bool on)
{
    setAlignment((on ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter);
}

LinkLabel::LinkLabel(QWidget *parent)
    : AutoLabel(parent)
{
}

void LinkLabel::mousePressEvent(QMouseEvent *e)
{
    m_pressed = e->button() == Qt::LeftButton;
}

void LinkLabel::mouseReleaseEvent(QMouseEvent *e)
{
    const bool click = m_pressed && e->button() == Qt::LeftButton && rect().contains(e->position().toPoint());
    m_pressed = false;
    if (click)
        emit clicked();
}

} // namespace tav
