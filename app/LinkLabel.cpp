#include "app/LinkLabel.h"

#include <QMouseEvent>
#include <QStyle>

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
    sizeToText();
}

void AutoLabel::setLabelFont(const QFont &f)
{
    setFont(f);
    // A label without its caption yet is sized once, when it gets one.
    if (!text().isEmpty())
        sizeToText();
}

void AutoLabel::sizeToText()
{
    if (text().isEmpty()) {
        adjustSize();
        return;
    }
    // The size the label's own size hint gives one line of plain text
    // without margins or indent, measured once (the hint measures it three
    // times over).
    ensurePolished();
    const int flags = QStyle::visualAlignment(layoutDirection(), alignment()) & ~(Qt::AlignVCenter | Qt::AlignHCenter);
    resize(fontMetrics().boundingRect(QRect(0, 0, 2000, 2000), flags, text()).size().expandedTo(minimumSize()));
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
