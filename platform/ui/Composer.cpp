/*
 * Composes pictures off screen by copying sheet regions and drawing texts placed by their top-left
 * corner. Composer keeps one painter open on the picture for its lifetime, with the font and
 * colour that printAt uses.
 */
#include "platform/ui/Composer.h"

#include "platform/ui/Pictures.h"

#include <QFontMetricsF>

namespace tav {

void drawTextAt(QPainter &p, double x, double y, const QString &text, const QFont &font,
                const QColor &color)
{
    if (text.isEmpty())
        return;
    p.setFont(font);
    p.setPen(color);
    // QPainter draws text on its baseline, so adding the font's ascent puts the top of the text at
    // y.
    p.drawText(QPointF(x, y + QFontMetricsF(font).ascent()), text);
}

Composer::Composer(QImage &picture)
    : m_p(&picture)
{
    m_p.setRenderHint(QPainter::TextAntialiasing, true);
}

void Composer::draw(int x, int y, const QImage &picture)
{
    blit(m_p, QPoint(x, y), picture, picture.rect());
}

void Composer::draw(int x, int y, const QImage &sheet, const QRect &source)
{
    blit(m_p, QPoint(x, y), sheet, source);
}

void Composer::skin(int x, int y, const QRect &source)
{
    blit(m_p, QPoint(x, y), pictures::skinSheet(), source);
}

void Composer::setFont(const QFont &font)
{
    m_font = font;
}

double Composer::textWidth(const QString &text) const
{
    return QFontMetricsF(m_font).horizontalAdvance(text);
}

double Composer::textHeight(const QString &) const
{
    // The line height of the font is returned whatever the text, so every line in one font
    // measures the same.
    return QFontMetricsF(m_font).height();
}

void Composer::printAt(double x, double y, const QString &text)
{
    drawTextAt(m_p, x, y, text, m_font, m_color);
}

QImage newPicture(QSize size, const QColor &fill)
{
    // Expanding to at least 1 x 1 means a zero or negative size still gives a one-pixel picture.
    QImage img(size.expandedTo(QSize(1, 1)), QImage::Format_RGB32);
    img.fill(fill);
    return img;
}

} // namespace tav
